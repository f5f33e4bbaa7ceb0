/*
 * Tests that point XDG_CONFIG_HOME at a temporary folder, so SettingsStore::defaultFilePath()
 * lands there, and then check restoring and saving against the real window. Most tests write
 * values through a SettingsStore, commit them, start a window with startWindow() and compare the
 * session and its controls. Others close the window and read back what it stored. init() deletes
 * the settings file before each test, so no test sees another's values. startWindow() swaps
 * lookupAction for a counter kept in m_lookups, which init() resets.
 */
#include "draws/DrawDate.h"
#include "gui/LottoZahlen.h"
#include "session/SettingsStore.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The real window against a settings file in a temporary configuration folder.
class TestSettingsRestore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;
    QTemporaryDir m_home;
    // How often the window called lookupAction since the last init().
    int m_lookups = 0;

    // A fresh store on every call, so a read after a window has closed sees what that window
    // committed.
    static SettingsStore store() { return SettingsStore(SettingsStore::defaultFilePath()); }

    // The window is shown before startUp() and returned in a unique_ptr, so the end of a caller's
    // scope destroys it. frequencyAction is emptied, so that action does nothing during these
    // tests.
    std::unique_ptr<LottoZahlen> startWindow()
    {
        auto window =
            std::make_unique<LottoZahlen>(LottoZahlen::Options{m_home.path() + QLatin1Char('/'), false});
        window->lookupAction = [this] { ++m_lookups; };
        window->frequencyAction = {};
        window->show();
        window->startUp();
        return window;
    }
    template <typename T> static T* find(LottoZahlen& w, const QString& name)
    {
        auto* c = w.control<T>(name);
        // qFatal stops the whole run on a missing control name, instead of a later null
        // dereference.
        if (!c)
            qFatal("missing control %s", qPrintable(name));
        return c;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // Set before any call to defaultFilePath(); the check below confirms that the settings
        // path lies inside the temporary folder.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QVERIFY(SettingsStore::defaultFilePath().startsWith(m_config.path()));
    }
    void init()
    {
        // Tests that expect defaults depend on the file being absent when their window starts.
        QFile::remove(SettingsStore::defaultFilePath());
        m_lookups = 0;
    }

    void unreadableValueSkipsTheRestOfItsGroupOnly()
    {
        SettingsStore s = store();
        // Chekcbox1 and 2 are stored as true, 3 and 4 as false, each the opposite of the designed
        // state named here.
        for (int n = 1; n <= 4; ++n)
            s.writeBool(QStringLiteral("Chekcbox%1").arg(n), n <= 2); // designed: 1, 2 off; 3, 4 on
        // Text where a flag is expected. The checks below expect earlier flags to load, a later
        // one of that group and the values Spiel77Ja and height to be ignored, and the integers
        // and edits after them to load anyway.
        s.writeText(QStringLiteral("Chekcbox5"), QStringLiteral("true"));
        s.writeBool(QStringLiteral("Chekcbox6"), true);
        s.writeInteger(QStringLiteral("Spiel77Ja"), 1);
        s.writeInteger(QStringLiteral("height"), 900);
        s.writeInteger(QStringLiteral("UpDown7"), 300);
        s.writeInteger(QStringLiteral("UpDown8"), 9);
        s.writeInteger(QStringLiteral("UpDown12"), 500); // clamped to 75
        s.writeText(QStringLiteral("Edit1"), QStringLiteral("07"));
        s.writeText(QStringLiteral("Edit2"), QStringLiteral("53")); // no game has 53
        s.writeText(QStringLiteral("Edit3"), QStringLiteral("x"));
        s.writeText(QStringLiteral("Edit107"), QStringLiteral("49"));
        s.writeText(QStringLiteral("Edit36"), QStringLiteral("6"));
        s.commit();

        auto w = startWindow();
        const Session& session = w->session();
        QCOMPARE(session.options.pairs.frequent, true);
        QCOMPARE(session.options.preferFrequent.on, true);
        QCOMPARE(session.options.overlapWithSheet.maxOn, false);
        QCOMPARE(session.options.sharedWithDraw[0].on, false);
        QCOMPARE(session.options.sharedWithDraw[1].on, true); // designed state kept
        QCOMPARE(session.options.triples.frequent, false);    // skipped
        QCOMPARE(session.compareTicket, 0);
        QVERIFY(w->height() != 900);

        QCOMPARE(session.options.budgetThousands, 300);
        // budget() is budgetThousands times 1000: 300 gives 300000.
        QCOMPARE(session.options.budget(), 300000);
        QCOMPARE(session.options.preferFrequent.percent, 75);
        QCOMPARE(session.options.notInDatabase.hits, 6);
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("Edit36"))->text(), QStringLiteral("6"));
        QCOMPARE(find<QSpinBox>(*w, QStringLiteral("UpDown12"))->value(), 75);
        QVERIFY(find<QCheckBox>(*w, QStringLiteral("CheckBox1"))->isChecked());
        QVERIFY(!find<QCheckBox>(*w, QStringLiteral("CheckBox6"))->isChecked());
        QCOMPARE(session.sheet.tipCount, 9);
        QCOMPARE(find<QSpinBox>(*w, QStringLiteral("UpDown8"))->value(), 9);
        // "07" is read as 7 and shown back as "7", without the leading zero.
        QCOMPARE(session.sheet.cells[0], (TipSheet::Row{7, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("Edit1"))->text(), QStringLiteral("7"));
        // The rejected 53 leaves the cell empty instead of storing it.
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("Edit2"))->text(), QString());
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("Edit107"))->text(), QStringLiteral("49"));
    }

    void storedHeightScalesThePagesAndMaximisedKeepsTheNormalSize()
    {
        int designedHeight = 0;
        double designedFont = 0;
        {
            // Built without startUp(), in its own scope, only to read the designed height and the
            // tab font size before anything is stored.
            LottoZahlen probe(LottoZahlen::Options{m_home.path() + QLatin1Char('/'), false});
            designedHeight = probe.height();
            designedFont = find<QTabWidget>(probe, QStringLiteral("PageControl1"))->font().pointSizeF();
        }
        // As large as the screen allows.
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        // Capped at the screen height, so the window can really take the stored height; the
        // clamping of absurd values tested below would otherwise change it.
        const int height = std::min(2 * designedHeight, screen.height());
        const int width = screen.width();
        SettingsStore s = store();
        s.writeInteger(QStringLiteral("height"), height);
        s.writeInteger(QStringLiteral("width"), width);
        s.commit();
        QSize normal;
        {
            auto w = startWindow();
            QCOMPARE(w->height(), height);
            QCOMPARE(w->width(), width);
            // The font scales with height over designed height: with 600 px designed, 9 pt and
            // 1200 px stored, the tab font becomes 18 pt.
            QCOMPARE(find<QTabWidget>(*w, QStringLiteral("PageControl1"))->font().pointSizeF(),
                     designedFont * height / designedHeight);
            // Shrinking by 20 px makes the size on close differ from the one written, so the reads
            // below prove that close stored it.
            w->resize(w->width() - 20, w->height() - 20);
            normal = w->size();
            QVERIFY(w->close());
        }
        QCOMPARE(store().readInteger(QStringLiteral("height")), normal.height());
        QCOMPARE(store().readInteger(QStringLiteral("width")), normal.width());
        {
            auto w = startWindow();
            // After a maximised close the store still holds normal, neither this larger size set
            // before maximising nor the maximised size.
            w->resize(normal.width() + 100, normal.height() + 100);
            w->showMaximized();
            QVERIFY(w->windowState() & Qt::WindowMaximized);
            QVERIFY(w->size() != normal);
            QVERIFY(w->close());
        }
        QCOMPARE(store().readInteger(QStringLiteral("height")), normal.height());
        QCOMPARE(store().readInteger(QStringLiteral("width")), normal.width());
    }

    void absurdStoredValuesAreClampedAndSaidOnce()
    {
        SettingsStore s = store();
        s.writeInteger(QStringLiteral("height"), 2147483647);
        s.writeInteger(QStringLiteral("width"), 2147483647);
        // A ticket number of 2 Mi characters, stored together with the largest int for both
        // dimensions.
        s.writeText(QStringLiteral("Losnummer"), QString(2 * 1024 * 1024, QLatin1Char('1')));
        s.commit();
        auto w = startWindow();
        const QSize screen = w->screen()->availableGeometry().size();
        QVERIFY(w->height() <= screen.height() && w->width() <= screen.width());
        // The ticket is cut to MaxTicketNumber, and its label's size hint then fits the screen
        // width.
        QCOMPARE(w->session().ticketNumber.size(), StoredSettings::MaxTicketNumber);
        QVERIFY(find<QLabel>(*w, QStringLiteral("Losnummer"))->sizeHint().width() < screen.width());
        // Each adjusted key is named once, in one status line.
        QCOMPARE(w->statusText(),
                 QStringLiteral(
                     "Gespeicherte Einstellungen angepasst oder zurückgesetzt: height, width, Losnummer"));
    }

    void damagedStoreFileIsSaidInTheStatusBar()
    {
        QFile file(SettingsStore::defaultFilePath());
        // The settings path may lie in a subfolder of the temporary config folder that does not
        // exist yet.
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
        file.close();
        auto w = startWindow();
        QVERIFY2(w->statusText().contains(QStringLiteral("beiseitegelegt")), qPrintable(w->statusText()));
        // The status names the path of the damaged file, set aside under the settings path plus
        // ".corrupt-" and a suffix.
        QVERIFY(w->statusText().contains(SettingsStore::defaultFilePath() + QStringLiteral(".corrupt-")));
    }

    void firstCloseWritesEveryValue()
    {
        {
            auto w = startWindow();
            QVERIFY(w->close());
        }
        const SettingsStore s = store();
        // With no settings file, the first close writes the defaults: Chekcbox16 on, Chekcbox31
        // off, Edit36 "5", UpDown8 6, an empty ticket and port "80".
        QCOMPARE(s.readBool(QStringLiteral("Chekcbox16")), true);
        QCOMPARE(s.readBool(QStringLiteral("Chekcbox31")), false);
        QCOMPARE(s.readText(QStringLiteral("Edit36")), QStringLiteral("5"));
        QCOMPARE(s.readText(QStringLiteral("Edit1")), QString());
        QCOMPARE(s.readInteger(QStringLiteral("UpDown8")), 6);
        QCOMPARE(s.readText(QStringLiteral("ProxyPortEdit")), QStringLiteral("80"));
        QCOMPARE(s.readText(QStringLiteral("Losnummer")), QString());
        QVERIFY(s.exists(QStringLiteral("DateTimePicker2")));
        QVERIFY(!s.exists(QStringLiteral("Chekcbox17")));
        // 33 check boxes, the size, the language, 21 up-downs, 85 edits, ticket, proxy pair, date, two flags
        int count = 0;
        for (const QString& name :
             QStringList{QStringLiteral("height"), QStringLiteral("width"), QStringLiteral("Sprache"),
                         QStringLiteral("Losnummer"), QStringLiteral("ProxyHostEdit"),
                         QStringLiteral("ProxyPortEdit"), QStringLiteral("DateTimePicker2"),
                         QStringLiteral("Spiel77Ja"), QStringLiteral("Super6Ja")})
            count += s.exists(name);
        // The loops probe 35 box names and 107 edit names, and only names that exist add to the
        // count, so gaps in the numbering such as Chekcbox17 do not count.
        for (int n = 1; n <= 35; ++n)
            count += s.exists(QStringLiteral("Chekcbox%1").arg(n));
        for (int n = 1; n <= 21; ++n)
            count += s.exists(QStringLiteral("UpDown%1").arg(n));
        for (int n = 1; n <= 107; ++n)
            count += s.exists(QStringLiteral("Edit%1").arg(n));
        // 9 + 33 + 21 + 85 = 148 keys, so an extra or a missing key changes the total.
        QCOMPARE(count, 9 + 33 + 21 + 85);
    }

    void startDate_data()
    {
        const QDate today = QDate::currentDate();
        QTest::addColumn<QString>("stored"); // "" = absent, "text" = wrong type, else days before today
        QTest::addColumn<QDate>("expected");
        // An absent value gives a fixed default date, not earliestPickerDate().
        QTest::newRow("absent") << "" << QDate(2011, 5, 22);
        QTest::newRow("wrong type") << "text" << DrawDate::earliestPickerDate();
        // The rows with six and seven days mark the boundary: a stored date less than a week back
        // falls back to the earliest picker date, while a week or more back is kept, unless it
        // lies before the earliest.
        QTest::newRow("six days ago") << "6" << DrawDate::earliestPickerDate();
        QTest::newRow("seven days ago") << "7" << today.addDays(-7);
        QTest::newRow("a year ago") << "365" << today.addDays(-365);
        QTest::newRow("before the earliest") << "20000" << DrawDate::earliestPickerDate();
    }
    void startDate()
    {
        QFETCH(QString, stored);
        QFETCH(QDate, expected);
        SettingsStore s = store();
        if (stored == QLatin1String("text"))
            s.writeText(QStringLiteral("DateTimePicker2"), QStringLiteral("01.01.2015"));
        else if (!stored.isEmpty())
            s.writeDate(QStringLiteral("DateTimePicker2"),
                        DrawDate::fromQDate(QDate::currentDate().addDays(-stored.toInt())));
        s.commit();
        auto w = startWindow();
        QCOMPARE(w->session().startDate, expected);
        QCOMPARE(find<QDateEdit>(*w, QStringLiteral("DateTimePicker2"))->date(), expected);
    }

    void ticketNumberOfWrongTypeDoesNotStopStartUp()
    {
        SettingsStore s = store();
        // An integer where the ticket text is expected.
        s.writeInteger(QStringLiteral("Losnummer"), 1234567);
        s.writeText(QStringLiteral("ProxyHostEdit"), QStringLiteral("proxy.example"));
        s.writeText(QStringLiteral("ProxyPortEdit"), QStringLiteral("3128"));
        s.commit();
        auto w = startWindow();
        QCOMPARE(w->session().ticketNumber, QString());
        QCOMPARE(find<QLabel>(*w, QStringLiteral("Losnummer"))->text(),
                 w->session().messages.text(Msg::TicketNumberQuestion));
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("ProxyHostEdit"))->text(),
                 QStringLiteral("proxy.example"));
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("ProxyPortEdit"))->text(), QStringLiteral("3128"));
        // Start-up still reaches lookupAction, and calls it exactly once.
        QCOMPARE(m_lookups, 1);
    }

    void closingAndRestartingBringsTheStateBack()
    {
        GeneratorOptions options;
        TipSheet sheet;
        {
            auto w = startWindow();
            Session& s = w->session();
            find<QCheckBox>(*w, QStringLiteral("CheckBox2"))->setChecked(true);
            find<QCheckBox>(*w, QStringLiteral("CheckBox18"))->setChecked(false);
            find<QCheckBox>(*w, QStringLiteral("CheckBox33"))->setChecked(true);
            find<QSpinBox>(*w, QStringLiteral("UpDown1"))->setValue(60);
            find<QSpinBox>(*w, QStringLiteral("UpDown21"))->setValue(250);
            find<QSpinBox>(*w, QStringLiteral("UpDown6"))->setValue(4);
            find<QSpinBox>(*w, QStringLiteral("UpDown7"))->setValue(1200);
            s.ticketNumber = QStringLiteral("1234567");
            w->controller().everythingChanged();
            const int tip[] = {3, 12, 17, 25, 33, 41, 48};
            // Edit1 to Edit7 get the tip and Edit101 to Edit107 the tip plus one, so Edit101 holds
            // 3 + 1 = 4, checked after the restart.
            for (int c = 0; c < 7; ++c) {
                find<QLineEdit>(*w, QStringLiteral("Edit%1").arg(c + 1))->setText(QString::number(tip[c]));
                find<QLineEdit>(*w, QStringLiteral("Edit%1").arg(101 + c))
                    ->setText(QString::number(tip[c] + 1));
            }
            find<QSpinBox>(*w, QStringLiteral("UpDown8"))->setValue(11);
            find<QLineEdit>(*w, QStringLiteral("ProxyHostEdit"))->setText(QStringLiteral("proxy.example"));
            find<QLineEdit>(*w, QStringLiteral("ProxyPortEdit"))->setText(QStringLiteral("8080"));
            find<QDateEdit>(*w, QStringLiteral("DateTimePicker2"))->setDate(QDate(2014, 3, 8));
            find<QCheckBox>(*w, QStringLiteral("CheckBox31"))->setChecked(true);
            find<QCheckBox>(*w, QStringLiteral("CheckBox16"))->setChecked(false);
            // Taken after every change, so the comparison after the restart covers all of them.
            options = s.options;
            sheet = s.sheet;
            QVERIFY(w->close());
        }
        auto w = startWindow();
        const Session& s = w->session();
        QCOMPARE(s.options, options);
        QVERIFY(s.options.preferFrequent.on && !s.options.noRunsOfThree && s.options.bonusNumber.avoidRecent);
        QCOMPARE(s.options.notInDatabase.hits, 4);
        // 1200 thousands from UpDown7, so 1200000.
        QCOMPARE(s.options.budget(), 1200000);
        QVERIFY(find<QCheckBox>(*w, QStringLiteral("CheckBox2"))->isChecked());
        QVERIFY(!find<QCheckBox>(*w, QStringLiteral("CheckBox18"))->isChecked());
        QCOMPARE(find<QSpinBox>(*w, QStringLiteral("UpDown21"))->value(), 250);
        QCOMPARE(find<QSpinBox>(*w, QStringLiteral("UpDown7"))->value(), 1200);
        QCOMPARE(s.sheet.cells, sheet.cells);
        QCOMPARE(s.sheet.tipCount, 11);
        QCOMPARE(s.ticketNumber, QStringLiteral("1234567"));
        QCOMPARE(s.proxyHost, QStringLiteral("proxy.example"));
        QCOMPARE(s.proxyPort, QStringLiteral("8080"));
        QCOMPARE(s.startDate, QDate(2014, 3, 8));
        QCOMPARE(s.mainDrawOnly, false);
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("Edit101"))->text(), QStringLiteral("4"));
        QCOMPARE(find<QSpinBox>(*w, QStringLiteral("UpDown8"))->value(), 11);
        QCOMPARE(find<QDateEdit>(*w, QStringLiteral("DateTimePicker2"))->date(), QDate(2014, 3, 8));
        QVERIFY(find<QCheckBox>(*w, QStringLiteral("CheckBox31"))->isChecked());
    }

    // A cell of 50 stored under the classic rules (7 of 49) stays empty after a restart, whatever the
    // widest game of other rules holds; the rows' locks come back.
    void storedRulesAndLocksComeBack()
    {
        {
            // Under AsPlayed a cell may hold 50, and rows 0 and 7 are locked before the first
            // close.
            auto w = startWindow();
            Session& s = w->session();
            w->controller().setGameRules(GameRules::AsPlayed);
            s.sheet.cells[0] = {3, 12, 17, 25, 33, 41, 50};
            s.sheet.locked[0] = true;
            s.sheet.locked[7] = true;
            QVERIFY(w->close());
        }
        {
            auto w = startWindow();
            const Session& s = w->session();
            QCOMPARE(s.sheet.cells[0], (TipSheet::Row{3, 12, 17, 25, 33, 41, 50}));
            QVERIFY(s.sheet.locked[0] && s.sheet.locked[7] && !s.sheet.locked[1]);
            // The second run switches to Classic and clears every lock before closing, so the
            // store holds classic rules and no locks.
            w->controller().setGameRules(GameRules::Classic);
            w->session().sheet.locked = {};
            QVERIFY(w->close());
        }
        // The store now names the classic rules; the 50 is in it whatever the window did with the cell.
        {
            SettingsStore stored = store();
            // Written after that close, so the store holds the 50 whatever the window saved for
            // the cell.
            stored.writeText(QStringLiteral("Edit7"), QStringLiteral("50"));
            stored.commit();
        }
        auto w = startWindow();
        const Session& s = w->session();
        QCOMPARE(s.gameRules, GameRules::Classic);
        // Under the classic rules the stored 50 is rejected, leaving both the cell and Edit7
        // empty.
        QCOMPARE(s.sheet.cells[0][6], 0);
        QCOMPARE(find<QLineEdit>(*w, QStringLiteral("Edit7"))->text(), QString());
        QVERIFY(!s.sheet.locked[0] && !s.sheet.locked[7]);
    }
};

// QTEST_MAIN builds the application object, then runs initTestCase, and calls init before every
// test slot.
QTEST_MAIN(TestSettingsRestore)
#include "TestSettingsRestore.moc"
