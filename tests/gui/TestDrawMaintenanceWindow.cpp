/*
 * Tests the main window's draw maintenance: the online update with its progress and stop button,
 * the CSV update, proxy checking, an unreadable server answer, typing a draw into the entry
 * dialog, deleting and restoring a date, and merging a dropped CSV file. For each test, init
 * rewrites the draw file to the three records in kStored, opens a fresh window, fixes the
 * session's today at 18.01.2020 and selects 03.01.2020, so every test starts from the same file
 * and date. UpdateServer is a local server whose url() the session is pointed at; it answers by
 * requested date and records what was asked. Prompts are answered from the queued nextAnswers and
 * collected in shown.
 */
#include "../TestFiles.h"
#include "../draws/UpdateServer.h"
#include "draws/DrawDate.h"
#include "gui/LoEingab.h"
#include "gui/LottoZahlen.h"
#include "language/LanguageFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Test dates are written as dd.mm.yyyy text, the same form the window's status lines show.
QDate d(const char* text)
{
    return DrawDate::parse(QLatin1String(text));
}

// encore defaults to seven zeros, so a record built without it compares equal to a stored record
// that carries no encore digits.
DrawRecord draw(const char* date, std::array<std::uint8_t, 7> numbers, std::uint8_t bonus,
                std::array<std::uint8_t, 7> encore = {})
{
    DrawRecord r;
    r.spiel77 = encore;
    r.datum = DrawDate::fromQDate(d(date));
    r.zahlen = numbers;
    r.bonus = bonus;
    return r;
}

// Two records share 03.01.2020. The first is the main draw, which the entry dialog prefills from.
// The one with bonus 0 belongs to the same date, so deleting or re-entering that date touches
// both.
const std::vector<DrawRecord> kStored{
    draw("27.12.2019", {3, 9, 14, 20, 33, 41, 44}, 5),
    draw("03.01.2020", {8, 18, 20, 24, 31, 37, 39}, 34),
    draw("03.01.2020", {1, 3, 8, 9, 15, 31, 36}, 0),
};

// Runs `check` once the entry dialog is on screen.
void whenEntryDialogShows(std::function<void(LoEingab&)> check)
{
    // The timer is queued before the click that opens the modal dialog, so it fires inside the
    // dialog's own event loop while the dialog is the active modal widget. A failed QVERIFY here
    // returns only from this lambda, but QTest still records the failure.
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<LoEingab*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        check(*dialog);
    });
}

// The entry dialog's spin boxes are named UpDown1 to UpDown8: 1 to 7 hold the numbers and 8 the
// bonus, as firstDrawIntoAnEmptyFile shows.
QSpinBox* spin(QWidget& parent, int index)
{
    return parent.findChild<QSpinBox*>(QStringLiteral("UpDown%1").arg(index));
}

} // namespace

class TestDrawMaintenanceWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<LottoZahlen> m_window;

    LottoZahlen& window() { return *m_window; }
    template <typename T = QAbstractButton> T* control(const char* name)
    {
        return window().control<T>(QLatin1String(name));
    }
    // Reads every record back from the session's draw file.
    std::vector<DrawRecord> stored() { return window().session().drawFile().readAll(); }

private slots:
    void init()
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray(m_home.path().toUtf8()));
        const QString home = m_home.path() + QLatin1Char('/');
        // Removing the file first leaves exactly kStored in it, whatever an earlier test stored,
        // deleted or restored.
        QFile::remove(home + QLatin1String(DrawFile::DefaultName));
        DrawFile(home + QLatin1String(DrawFile::DefaultName)).replaceAll(kStored);
        m_window = std::make_unique<LottoZahlen>(LottoZahlen::Options{home, false});
        Session& s = window().session();
        // With today fixed at 18.01.2020 and the newest stored draw on 03.01.2020, the online
        // update asks for 10.01.2020 and 17.01.2020, as updateShowsProgressAndStops checks.
        s.today = d("18.01.2020");
        s.gameRules = GameRules::Classic;
        s.updateFromCsv = false; // the maker's server, one request per date
        s.setSelectedDate(d("03.01.2020"));
        window().lookupAction();
    }
    void cleanup() { m_window.reset(); }

    void updateShowsProgressAndStops()
    {
        // The first date gets a usable answer line. The second answer gets an extra argument of
        // 20, and this test treats that request as hanging until it is stopped.
        UpdateServer server(
            {{QStringLiteral("20200110"),
              UpdateServer::answer(200, QStringLiteral("x,10,13,14,24,28,47,48,12,0471126;"))},
             {QStringLiteral("20200117"), UpdateServer::answer(200, QString(), 20)}});
        Session& s = window().session();
        s.updateServer = server.url();
        window().controller().everythingChanged();
        auto* stop = control("SpeedButton8");
        auto* menu = window().findChild<QAction*>(QStringLiteral("Aktualisieren1"));
        auto* generate = window().findChild<QAction*>(QStringLiteral("Berechnen1"));
        QVERIFY(stop->isHidden());

        // Once the second request hangs, look at the window, try a second start, then stop.
        QStringList seen;
        // Polls every 50 ms until the server has seen both requests, giving up waiting after 200
        // rounds (about ten seconds), then takes one snapshot of the window.
        QTimer poll;
        int rounds = 0;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, [&] {
            if (server.requestedDates().size() < 2 && ++rounds < 200)
                return;
            poll.stop();
            seen << window().progressText() << window().statusText() << window().drawLine();
            // The snapshot records, in order, the enabled states of both update buttons, the
            // update menu entry and the generate entry, then whether the stop button is shown and
            // usable. During the update only the stop button is expected to work.
            seen << QString::number(control("BitBtn1")->isEnabled())
                 << QString::number(control("SpeedButton10")->isEnabled())
                 << QString::number(menu->isEnabled()) << QString::number(generate->isEnabled())
                 << QString::number(!stop->isHidden() && stop->isEnabled());
            // Triggering the update menu while busy must start nothing: afterwards the requested
            // dates are still just the two.
            menu->trigger();
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        poll.start();
        QElapsedTimer clock;
        clock.start();
        // The click returns only when the update has ended, and the elapsed time proves that the
        // stop ended it within ten seconds.
        QTest::mouseClick(control("BitBtn1"), Qt::LeftButton);
        QVERIFY(clock.elapsed() < 10000);

        // Expected snapshot: the progress text, the date being fetched in the status line, the
        // draw line of the draw already received, four disabled controls and a usable stop button.
        QCOMPARE(seen, (QStringList{QStringLiteral("Loading"), QStringLiteral("17.01.2020"),
                                    DrawDate::shortDayLine(DrawDate::fromQDate(d("10.01.2020")),
                                                           LanguageFiles::localeOf(0)) +
                                        QStringLiteral(" 00:00     10  13  14  24  28  47  48  12  B: 12"),
                                    "0", "0", "0", "0", "1"}));
        QCOMPARE(server.requestedDates(),
                 (QStringList{QStringLiteral("20200110"), QStringLiteral("20200117")}));
        // The draw of 10.01.2020 was stored before the stop and the stopped one was not, which
        // gives four records.
        QCOMPARE(stored().size(), 4u);
        QVERIFY(control("BitBtn1")->isEnabled() && control("SpeedButton10")->isEnabled() &&
                menu->isEnabled() && generate->isEnabled());
        QVERIFY(stop->isHidden());
        QVERIFY(!window().isBusy());
        // The end looks up the newest draw.
        QCOMPARE(DrawDate::toQDate(s.current.date), d("10.01.2020"));
        QVERIFY(control<QLabel>("Label35")->text().contains(QLatin1String("10.01.20")));
    }

    void csvUpdateSaysWhatItAdded()
    {
        Session& s = window().session();
        s.updateFromCsv = true;
        // Without an address: where to get the file, and "Ziehungen ergänzen" offered.
        window().prompts().nextAnswers = {QStringLiteral("no")};
        control("BitBtn1")->click();
        QVERIFY2(window().prompts().shown.last().contains(QStringLiteral("\"Ziehungen ergänzen\"")),
                 qPrintable(window().prompts().shown.last()));
        // Answering "no" leaves the file as it was.
        QCOMPARE(stored(), kStored);

        // An empty date map with a default answer: every request gets the same two CSV lines.
        UpdateServer server({},
                            UpdateServer::answer(200, QStringLiteral("10.01.2020,10,13,14,24,28,47,48,12\n"
                                                                     "17.01.2020,5,6,36,39,40,46,48,34\n")));
        s.csvUpdateUrl = server.url() + QStringLiteral("/draws.csv");
        control("SpeedButton10")->click();
        // The status counts the records added and names the newest one, which also becomes the
        // current draw.
        QCOMPARE(window().statusText(), QStringLiteral("2 Ziehungen ergänzt, neueste vom 17.01.2020"));
        QCOMPARE(DrawDate::toQDate(s.current.date), d("17.01.2020"));
        QVERIFY(control("BitBtn1")->isEnabled());
    }

    void unusableProxyPortLeavesTheButtonsUsable()
    {
        UpdateServer server({});
        Session& s = window().session();
        s.updateServer = server.url();
        s.proxyHost = QStringLiteral("127.0.0.1");
        // A port that is not a number is refused before any request. The prompt names it, the
        // server sees nothing, and the buttons and hidden stop button stay as they were before the
        // click.
        s.proxyPort = QStringLiteral("acht");
        window().prompts().nextAnswers = {QStringLiteral("ok")};
        control("SpeedButton10")->click();
        QCOMPARE(window().prompts().shown.last(),
                 QStringLiteral("Der Proxy-Port \"acht\" ist keine ganze Zahl von 1 bis 65535."));
        QVERIFY(control("BitBtn1")->isEnabled() && control("SpeedButton10")->isEnabled());
        QVERIFY(control("SpeedButton8")->isHidden());
        QVERIFY(server.requests().isEmpty());
    }

    void unreadableAnswerIsShown()
    {
        // A 200 answer whose body is no draw line: the prompt ends with that body text and nothing
        // is stored.
        UpdateServer server(
            {{QStringLiteral("20200110"), UpdateServer::answer(200, QStringLiteral("Wartung bis 18 Uhr"))}});
        window().session().updateServer = server.url();
        window().prompts().nextAnswers = {QStringLiteral("ok")};
        window().findChild<QAction*>(QStringLiteral("Aktualisieren1"))->trigger();
        QVERIFY(window().prompts().shown.last().endsWith(QLatin1String("Wartung bis 18 Uhr")));
        QCOMPARE(stored(), kStored);
        QVERIFY(control("BitBtn1")->isEnabled());
    }

    void entryStoresTheTypedDrawSorted()
    {
        // The QPointer turns null once the dialog is deleted, which shows the entry dialog does
        // not outlive the entry.
        QPointer<LoEingab> first;
        QStringList problems;
        whenEntryDialogShows([&](LoEingab& dialog) {
            first = &dialog;
            // Prefilled from the draw of the selected date; its bonus field is visible.
            QCOMPARE(dialog.value(), DrawEntryValue::of(kStored[1]));
            QVERIFY(spin(dialog, 8)->isVisibleTo(&dialog));
            QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("S77_1"))->isVisibleTo(&dialog));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Edit8"))->text(), QStringLiteral("34"));
            // The range follows the game of the date (classic keeps 1..49).
            QCOMPARE(spin(dialog, 1)->maximum(), 49);
            dialog.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(d("10.01.2020"));
            // Typed unsorted, 40, 3, 17, 9, 1, 25, 11 is stored as 1, 3, 9, 11, 17, 25, 40.
            const int typed[] = {40, 3, 17, 9, 1, 25, 11};
            for (int i = 0; i < 7; ++i) {
                auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
                edit->selectAll();
                QTest::keyClicks(edit, QString::number(typed[i]));
            }
            // A letter is no number: the field keeps its value.
            auto* bonus = dialog.findChild<QLineEdit*>(QStringLiteral("Edit8"));
            bonus->selectAll();
            QTest::keyClicks(bonus, QStringLiteral("33x"));
            QCOMPARE(spin(dialog, 8)->value(), 33);
            auto* encore = dialog.findChild<QLineEdit*>(QStringLiteral("EncoreEdit"));
            QVERIFY(encore->isVisibleTo(&dialog));
            encore->setFocus();
            encore->selectAll();
            // Each typed encore digit lands in one element of spiel77, so 0471126 is stored as {0,
            // 4, 7, 1, 1, 2, 6}.
            QTest::keyClicks(encore, QStringLiteral("0471126"));
            dialog.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
        });
        control("BitBtn8")->click();
        QVERIFY(first.isNull()); // gone with the entry
        auto records = stored();
        // The new date lies after every stored one, so the new draw is the fourth record, at index
        // 3.
        QCOMPARE(records.size(), 4u);
        QCOMPARE(records[3], draw("10.01.2020", {1, 3, 9, 11, 17, 25, 40}, 33, {0, 4, 7, 1, 1, 2, 6}));
        // The newest main draw is shown, and the status line says what was stored.
        QCOMPARE(DrawDate::toQDate(window().session().current.date), d("10.01.2020"));
        QCOMPARE(window().statusText(),
                 QStringLiteral("Ziehung vom 10.01.2020 gespeichert, neueste vom 10.01.2020"));
        window().session().setSelectedDate(d("03.01.2020"));

        // Stored without bonus on purpose, replacing both records of 03.01.2020.
        whenEntryDialogShows([&](LoEingab& dialog) {
            // A second entry opens a new dialog, not the first one again.
            QVERIFY(&dialog != first.data());
            // CheckBox1 stores the draw without a bonus: the bonus spin box is disabled and the
            // record gets bonus 0.
            dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
            QVERIFY(!spin(dialog, 8)->isEnabled());
            dialog.accept();
        });
        control("BitBtn8")->click();
        records = stored();
        // Both records of 03.01.2020 were replaced by the one entered, so three records remain,
        // and no prompt was needed.
        QCOMPARE(records.size(), 3u);
        QCOMPARE(records[1], draw("03.01.2020", {8, 18, 20, 24, 31, 37, 39}, 0));
        QVERIFY(window().prompts().shown.isEmpty());
    }

    void firstDrawIntoAnEmptyFile()
    {
        window().session().drawFile().replaceAll({});
        window().prompts().nextAnswers = {QStringLiteral("ok")};
        whenEntryDialogShows([](LoEingab& dialog) {
            // With an empty file there is no draw to prefill from: the date is the selected one,
            // the number fields show a dash and the no-bonus box is unchecked.
            QCOMPARE(dialog.value().date, d("03.01.2020"));
            QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("–"));
            QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
            // OK with empty fields is refused and the dialog stays.
            dialog.accept();
            QVERIFY(dialog.isVisible());
            // Spin boxes 1 to 7 get 5, 10, …, 35, and spin box 8, the bonus, gets 40.
            for (int i = 1; i <= 8; ++i)
                spin(dialog, i)->setValue(i * 5);
            dialog.accept();
        });
        control("BitBtn8")->click();
        // The only prompt is the one raised by the refused OK.
        QCOMPARE(window().prompts().shown.size(), 1);
        QCOMPARE(stored(), std::vector{draw("03.01.2020", {5, 10, 15, 20, 25, 30, 35}, 40)});
        QVERIFY(window().drawLine().contains(QLatin1String("03.01.20")));
    }

    void deletionRemovesEveryRecordOfTheShownDate()
    {
        // Asked first, naming the date and its records; "no" keeps them.
        window().prompts().nextAnswers = {QStringLiteral("no")};
        control("BitBtn6")->click();
        QCOMPARE(
            window().prompts().shown.last(),
            QStringLiteral("Die Ziehung vom 03.01.2020 löschen? Das entfernt 2 Datensätze (die Hauptziehung "
                           "und ihre Extra-Ziehungen).\nDie bisherige Ziehungsdatei bleibt als "
                           "Sicherungskopie erhalten."));
        QCOMPARE(stored(), kStored);
        window().prompts().nextAnswers = {QStringLiteral("yes")};
        control("BitBtn6")->click();
        // "yes" removes both records of 03.01.2020, and the newest remaining draw, 27.12.2019,
        // becomes current.
        QCOMPARE(stored(), std::vector{kStored[0]});
        QCOMPARE(DrawDate::toQDate(window().session().current.date), d("27.12.2019"));
        QCOMPARE(window().statusText(),
                 QStringLiteral("Ziehung vom 03.01.2020 gelöscht (2 Datensätze), neueste vom 27.12.2019"));

        // Undone from the "Datenbank" page, after a question.
        window().prompts().nextAnswers = {QStringLiteral("yes")};
        // The restore brings back the copy kept by the deletion, all three records, and 03.01.2020
        // is current again.
        control("BitBtnRestore")->click();
        QCOMPARE(stored(), kStored);
        QVERIFY(window().statusText().startsWith(
            QStringLiteral("Ziehungsdatei wiederhergestellt (3 Datensätze)")));
        QCOMPARE(DrawDate::toQDate(window().session().current.date), d("03.01.2020"));
    }

    // A CSV file dropped onto the window is merged once the player says yes.
    void droppedCsvIsMergedAfterAQuestion()
    {
        const QString csv = QDir(window().session().home).filePath(QStringLiteral("new.csv"));
        writeFile(csv, "10.01.2020,10,13,14,24,28,47,48,12\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(csv)});
        window().prompts().nextAnswers = {QStringLiteral("yes")};
        // The enter event is sent first to check that the window accepts a drag carrying file
        // URLs.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &drop);
        // QTRY_COMPARE polls, so the merge may finish after the drop event has returned.
        QTRY_COMPARE(stored().size(), kStored.size() + 1);
        QVERIFY(window().prompts().shown.last().contains(QStringLiteral("new.csv")));
        QCOMPARE(window().statusText(), QStringLiteral("1 Ziehungen ergänzt, neueste vom 10.01.2020"));
    }
};

// QTEST_MAIN creates the QApplication that the window, the modal dialogs and the drag events need.
QTEST_MAIN(TestDrawMaintenanceWindow)
#include "TestDrawMaintenanceWindow.moc"
