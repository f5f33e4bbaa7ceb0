/*
 * Tests SettingsStore, a typed key-value store kept as a JSON file, and StoredSettings, which maps
 * a Session to and from its keys. Each value keeps its type, and reading it as another type throws
 * ReadError. A file that cannot be parsed is left alone by a read-only store, while a writable
 * store moves it aside to a ".corrupt-" path and starts empty. commit replaces the file whole; on
 * Linux a file-size limit stands in for a full disk. The restore steps keep stored values within
 * what the program shows and return the names they changed, and a reference file must load into a
 * known session and be written back byte for byte.
 */
#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "session/Session.h"
#include "session/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests, and init removes only the default file. Extra files left behind would
    // break the file-list checks in commitReplacesTheFileWholeOrNotAtAll.
    QTemporaryDir m_dir;
    QString path(const QString& name = QStringLiteral("Korvex.json")) const { return m_dir.filePath(name); }
    static QByteArray fileBytes(const QString& p)
    {
        QFile f(p);
        // An empty array stands for a missing or unreadable file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        // A failed QVERIFY here returns only from this helper, not from the calling test.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A session where every stored value differs from its default.
    static Session everyValueChanged()
    {
        Session s;
        s.today = QDate(2021, 6, 20);
        s.ticketNumber = QStringLiteral("7654321");
        s.mainDrawOnly = false;
        // Every field with a non-empty stored name gets a value unlike its default. Flags flip
        // between 0 and 1, and other fields take their minimum, or minimum+1 when the default
        // already is the minimum. For example, default 30 with minimum 10 gives 10, and default 10
        // with minimum 10 gives 11.
        for (const GeneratorOptions::Field& f : GeneratorOptions::fields())
            if (*f.stored != '\0')
                s.options.set(f, f.kind == GeneratorOptions::Kind::Flag ? 1 - f.defaultValue()
                                 : f.defaultValue() == f.minimum        ? f.minimum + 1
                                                                        : f.minimum);
        // Rows 0, 5 and 11, with rows 2 and 11 locked, so both filled and locked rows away from
        // the first are covered.
        s.sheet.cells[0] = {3, 12, 17, 25, 33, 41, 48};
        s.sheet.cells[5] = {1, 2, 3, 4, 5, 6, 7};
        s.sheet.cells[11] = {1, 2, 3, 4, 5, 6, 49};
        s.sheet.tipCount = 9;
        s.sheet.locked[2] = true;
        s.sheet.locked[11] = true;
        s.language = 1;
        s.gameRules = GameRules::Classic;
        s.proxyHost = QStringLiteral("proxy.local");
        s.proxyPort = QStringLiteral("3128");
        s.updateServer = QStringLiteral("http://draws.example/");
        s.csvUpdateUrl = QStringLiteral("https://draws.example/all.csv");
        s.updateFromCsv = false;
        s.startDate = QDate(2016, 2, 5);
        s.compareTicket = 1;
        s.compareSuper6 = 1;
        return s;
    }

private slots:
    void init() { QFile::remove(path()); }

    void typedValuesSurviveReopening()
    {
        {
            SettingsStore store(path());
            store.writeBool(QStringLiteral("Chekcbox1"), true);
            store.writeBool(QStringLiteral("Chekcbox2"), false);
            store.writeInteger(QStringLiteral("UpDown7"), -30000);
            // A text made of mixed bytes must come back exactly as written.
            store.writeText(QStringLiteral("Losnummer"), QString::fromUtf8("12 34 \x22\xc3\x9f\x5c"));
            store.writeDate(QStringLiteral("DateTimePicker2"), DrawDate::fromQDate(QDate(2011, 5, 22)));
            // The first store commits and goes out of scope before the second one opens the file.
            store.commit();
        }
        const SettingsStore store(path());
        QVERIFY(store.readBool(QStringLiteral("Chekcbox1")));
        QVERIFY(!store.readBool(QStringLiteral("Chekcbox2")));
        QCOMPARE(store.readInteger(QStringLiteral("UpDown7")), -30000);
        QCOMPARE(store.readText(QStringLiteral("Losnummer")), QString::fromUtf8("12 34 \x22\xc3\x9f\x5c"));
        QCOMPARE(DrawDate::toQDate(store.readDate(QStringLiteral("DateTimePicker2"))), QDate(2011, 5, 22));
        // A date is kept as an 8-byte binary value.
        QCOMPARE(store.value(QStringLiteral("DateTimePicker2")).bytes.size(), 8);
        // A key that was never written does not exist.
        QVERIFY(!store.exists(QStringLiteral("Sprache")));
        // A boolean is an integer: any value other than 0 reads as true.
        SettingsStore memory;
        memory.writeInteger(QStringLiteral("b"), 7);
        QVERIFY(memory.readBool(QStringLiteral("b")));
    }

    void readingAnotherTypeFails_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("readAs");
        // Each row pairs one entry with a read of the wrong kind. The binary rows are named by
        // what they hold: a date read as an integer, a 4-byte value read as a date, and a value
        // named NaN read as a date.
        QTest::newRow("text as boolean") << QByteArray(R"({"type":"text","value":"1"})") << "bool";
        QTest::newRow("text as integer") << QByteArray(R"({"type":"text","value":"1"})") << "int";
        QTest::newRow("integer as text") << QByteArray(R"({"type":"integer","value":1})") << "text";
        QTest::newRow("integer as date") << QByteArray(R"({"type":"integer","value":40000})") << "date";
        QTest::newRow("date as integer")
            << QByteArray(R"({"type":"binary","value":"0000000000d8e340"})") << "int";
        QTest::newRow("four bytes as date")
            << QByteArray(R"({"type":"binary","value":"00000000"})") << "date";
        QTest::newRow("NaN as date") << QByteArray(R"({"type":"binary","value":"000000000000f87f"})")
                                     << "date";
        // A non-whole number under the integer type, and below it a type name the store does not
        // know.
        QTest::newRow("fraction as integer") << QByteArray(R"({"type":"integer","value":1.5})") << "int";
        QTest::newRow("unknown type") << QByteArray(R"({"type":"qword","value":1})") << "int";
    }
    void readingAnotherTypeFails()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, readAs);
        // The row's entry is stored under the key "v", next to a valid integer "ok", inside the
        // values object.
        writeBytes(path(),
                   "\x7b\"values\":\x7b\"v\":" + entry + R"(,"ok":{"type":"integer","value":3}})" + "\x7d");
        const SettingsStore store(path());
        // The file as a whole parses, so nothing is kept aside. Only the read of v fails, and ok
        // still reads as 3.
        QVERIFY(store.keptAsidePath().isEmpty());
        QCOMPARE(store.readInteger(QStringLiteral("ok")), 3);
        const QString v = QStringLiteral("v");
        bool failed = false;
        try {
            // Any readAs other than bool, int or text reads as a date.
            if (readAs == QLatin1String("bool"))
                store.readBool(v);
            else if (readAs == QLatin1String("int"))
                store.readInteger(v);
            else if (readAs == QLatin1String("text"))
                store.readText(v);
            else
                store.readDate(v);
        } catch (const SettingsStore::ReadError&) {
            failed = true;
        }
        QVERIFY(failed);
    }

    void unparsableFileIsKeptAsideAndStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("\x00\x01garbage\x7b", 10);
        QTest::newRow("truncated") << QByteArray(
            "\x7b\"values\":\x7b\"Chekcbox1\":\x7b\"type\":\"integer\",\"val");
        QTest::newRow("empty file") << QByteArray();
        // Valid JSON without a values object counts as unparsable as well.
        QTest::newRow("no values") << QByteArray(R"([1,2,3])");
    }
    void unparsableFileIsKeptAsideAndStoreStartsEmpty()
    {
        QFETCH(QByteArray, content);
        writeBytes(path(), content);
        {
            // A read-only store sees an empty store and leaves the file where it is.
            const SettingsStore readOnly(path(), SettingsStore::Mode::ReadOnly);
            QVERIFY(readOnly.isEmpty());
            QCOMPARE(fileBytes(path()), content); // a reader never moves the user's file
        }
        // A writable store moves the file aside to a path beginning with the original path plus
        // ".corrupt-", keeps its bytes, and starts empty.
        SettingsStore store(path());
        QVERIFY(store.isEmpty());
        QVERIFY(!QFile::exists(path()));
        QVERIFY(store.keptAsidePath().startsWith(path() + QStringLiteral(".corrupt-")));
        QCOMPARE(fileBytes(store.keptAsidePath()), content);

        // A later commit writes a new file at the original path and leaves the kept copy
        // untouched.
        store.writeInteger(QStringLiteral("Sprache"), 1);
        store.commit();
        QCOMPARE(SettingsStore(path()).readInteger(QStringLiteral("Sprache")), 1);
        QCOMPARE(fileBytes(store.keptAsidePath()), content);
        // Removed because the folder is shared: the next test lists its files.
        QFile::remove(store.keptAsidePath());
    }

    void commitReplacesTheFileWholeOrNotAtAll()
    {
        {
            SettingsStore store(path());
            store.writeText(QStringLiteral("Losnummer"), QStringLiteral("old"));
            store.commit();
        }
        {
            SettingsStore store(path());
            store.writeText(QStringLiteral("Losnummer"), QStringLiteral("new"));
            store.commit();
        }
        QCOMPARE(SettingsStore(path()).readText(QStringLiteral("Losnummer")), QStringLiteral("new"));
        // After two commits only the settings file is left, with no temporary or backup file
        // beside it.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Korvex.json")});

#ifdef Q_OS_LINUX
        // A full disk: writes beyond a few bytes fail. The old file must stay as it was.
        {
            SettingsStore store(path());
            // 200 entries make the file far larger than the 64-byte limit set below, so the commit
            // has to fail partway.
            for (int i = 0; i < 200; ++i)
                store.writeText(QStringLiteral("Edit%1").arg(i), QStringLiteral("48"));
            const QByteArray good = fileBytes(path());
            // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process.
            // Ignoring it turns the write into a failing call instead.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            // The old limit is saved and put back right after commit, before any QVERIFY can end
            // the test with the limit still lowered.
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit tiny = old;
            tiny.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &tiny);
            bool threw = false;
            try {
                store.commit();
            } catch (const FileError&) {
                threw = true;
            }
            setrlimit(RLIMIT_FSIZE, &old);
            QVERIFY(threw);
            // The file still holds the bytes from before the commit, and no partial file remains
            // beside it.
            QCOMPARE(fileBytes(path()), good);
            QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Korvex.json")});
        }
#endif

        // A folder that cannot be made fails loudly instead of pretending to have saved.
        writeBytes(path(QStringLiteral("plainfile")), "x");
        SettingsStore blocked(path(QStringLiteral("plainfile/sub/Korvex.json")));
        blocked.writeInteger(QStringLiteral("x"), 1);
        QVERIFY_THROWS_EXCEPTION(FileError, blocked.commit());
    }

    void sessionSurvivesSaveAndRestore()
    {
        Session saved;
        saved.today = QDate(2021, 6, 20);
        saved.ticketNumber = QStringLiteral("1234567");
        saved.mainDrawOnly = false;
        saved.options.preferFrequent.on = true;
        saved.options.preferRare.on = false;
        // Kept in thousands: 300 reads back below as budget() 300000.
        saved.options.budgetThousands = 300;
        saved.options.notInDatabase.hits = 6;
        saved.options.lastDrawsLong.draws = 250;
        saved.sheet.cells[0] = {3, 12, 17, 25, 33, 41, 48};
        saved.sheet.cells[11] = {1, 2, 3, 4, 5, 6, 49};
        saved.sheet.tipCount = 11;
        saved.proxyHost = QStringLiteral("proxy.local");
        saved.proxyPort = QStringLiteral("3128");
        saved.startDate = QDate(2015, 1, 3);
        saved.language = 2;
        saved.compareTicket = 1;
        saved.gameRules = GameRules::Classic;
        SettingsStore store(path());
        // Saved with an empty window state.
        StoredSettings::save(store, saved, {});

        Session restored;
        restored.today = saved.today;
        StoredSettings::restoreAll(SettingsStore(path(), SettingsStore::Mode::ReadOnly), restored);
        QCOMPARE(restored.options, saved.options);
        QCOMPARE(restored.sheet, saved.sheet);
        QCOMPARE(restored.ticketNumber, saved.ticketNumber);
        QCOMPARE(restored.mainDrawOnly, false);
        QCOMPARE(restored.proxyHost, saved.proxyHost);
        QCOMPARE(restored.proxyPort, saved.proxyPort);
        QCOMPARE(restored.startDate, saved.startDate);
        QCOMPARE(restored.language, 2);
        QCOMPARE(restored.compareTicket, 1);
        QCOMPARE(restored.gameRules, GameRules::Classic);
        // Classic is stored as the integer 1.
        QCOMPARE(store.readInteger(QStringLiteral("Spielregeln")), 1);
        QCOMPARE(restored.options.budget(), 300000);
        // Some values are stored as text: these keys hold "6", "12" and an empty text.
        QCOMPARE(store.readText(QStringLiteral("Edit36")), QStringLiteral("6"));
        QCOMPARE(store.readText(QStringLiteral("Edit2")), QStringLiteral("12"));
        QCOMPARE(store.readText(QStringLiteral("Edit8")), QString());
        // These keys are not written for this session with an empty window state.
        QVERIFY(!store.exists(QStringLiteral("Chekcbox17")));
        QVERIFY(!store.exists(QStringLiteral("height")));
    }

    void unknownGameRulesKeepTheDefault()
    {
        // 2 and -1 match no known rules, so restoring keeps the default AsPlayed; so does a text
        // "1" stored where an integer belongs.
        for (int stored : {2, -1}) {
            SettingsStore store;
            store.writeInteger(QStringLiteral("Spielregeln"), stored);
            Session s;
            StoredSettings::restoreGameRules(store, s);
            QCOMPARE(s.gameRules, GameRules::AsPlayed);
        }
        SettingsStore wrongType;
        wrongType.writeText(QStringLiteral("Spielregeln"), QStringLiteral("1"));
        Session s;
        StoredSettings::restoreGameRules(wrongType, s);
        QCOMPARE(s.gameRules, GameRules::AsPlayed);
    }

    // Each value as a text, to compare whatever field it lands in.
    static QString restoredText(const Session& s, const QString& name)
    {
        // Maps a key to the session field it restores into. Any other name goes through
        // options.get, and -1 stands for no such option.
        if (name == QLatin1String("Losnummer"))
            return s.ticketNumber;
        if (name == QLatin1String("ProxyHostEdit"))
            return s.proxyHost;
        if (name == QLatin1String("ProxyPortEdit"))
            return s.proxyPort;
        if (name == QLatin1String("Sprache"))
            return QString::number(s.language);
        if (name == QLatin1String("Spiel77Ja"))
            return QString::number(s.compareTicket);
        if (name == QLatin1String("UpDown8"))
            return QString::number(s.sheet.tipCount);
        if (name == QLatin1String("Edit1"))
            return QString::number(s.sheet.cells[0][0]);
        return QString::number(s.options.get(name).value_or(-1));
    }

    void storedValuesAreKeptWithinWhatTheProgramShows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("stored"); // int or QString
        QTest::addColumn<QString>("restored");
        QTest::addColumn<bool>("noted");
        // A text of 2 MB.
        const QString huge(2 * 1024 * 1024, QLatin1Char('7'));
        // clang-format off
        QTest::addRow("2 MB ticket number") << "Losnummer" << QVariant(huge) << QString(40, QLatin1Char('7')) << true;
        QTest::addRow("long proxy host")    << "ProxyHostEdit" << QVariant(QString(1000, QLatin1Char('h')))
                                            << QString(255, QLatin1Char('h')) << true;
        QTest::addRow("long proxy port")    << "ProxyPortEdit" << QVariant(QStringLiteral("808080808080")) << "80808" << true;
        QTest::addRow("long tip cell text") << "Edit1" << QVariant(QStringLiteral("0000000000000000000000007")) << "0" << true;
        QTest::addRow("no such language")   << "Sprache" << QVariant(9) << "9" << false;
        QTest::addRow("negative language")  << "Sprache" << QVariant(-5) << "-5" << false;
        QTest::addRow("ticket comparison")  << "Spiel77Ja" << QVariant(7) << "1" << true;
        QTest::addRow("tip count")          << "UpDown8" << QVariant(-2147483647 - 1) << "1" << true;
        QTest::addRow("option above range") << "UpDown12" << QVariant(500) << "75" << true;
        QTest::addRow("wrong type")         << "UpDown12" << QVariant(QStringLiteral("50")) << "30" << true;
        QTest::addRow("sane ticket number") << "Losnummer" << QVariant(QStringLiteral("1234567")) << "1234567" << false;
        QTest::addRow("sane option")        << "UpDown12" << QVariant(40) << "40" << false;
        // clang-format on
    }
    void storedValuesAreKeptWithinWhatTheProgramShows()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, stored);
        QFETCH(QString, restored);
        QFETCH(bool, noted);
        SettingsStore store;
        // Int rows are written as integers and all others as text, which is how the wrong-type row
        // stores text under an integer key.
        if (stored.typeId() == QMetaType::Int)
            store.writeInteger(name, stored.toInt());
        else
            store.writeText(name, stored.toString());
        Session s;
        // The steps alone: start-up's own rules (no proxy host means port 80) come after them.
        const QStringList notes = StoredSettings::restoreGroup1(store, s) +
                                  StoredSettings::restoreGroup2(store, s) +
                                  StoredSettings::restoreTicketNumber(store, s) +
                                  StoredSettings::restoreProxyAndStartDate(store, s);
        // notes holds exactly this key when the row says it was corrected, and nothing otherwise.
        QCOMPARE(restoredText(s, name), restored);
        QCOMPARE(notes, noted ? QStringList{name} : QStringList{});
    }
    // The file an earlier version wrote: it loads into the same session and is written back byte for
    // byte, so an update keeps every user's settings and their file.
    void storedFileKeepsLoadingAndIsWrittenAlike()
    {
        // TEST_DATA_DIR names the reference file.
        const QByteArray stored = fileBytes(QStringLiteral(TEST_DATA_DIR "/settings-every-value.json"));
        QVERIFY(!stored.isEmpty());
        const Session expected = everyValueChanged();
        QMap<QString, bool> boxes;
        StoredSettings::WindowState window;
        // The callbacks record the check boxes the restore sets; height and width are returned
        // unchanged.
        window.setCheckBox = [&boxes](const QString& control, bool checked) { boxes[control] = checked; };
        window.setHeight = [](int height) { return height; };
        window.setWidth = [](int width) { return width; };
        writeBytes(path(), stored);
        const SettingsStore store(path(), SettingsStore::Mode::ReadOnly);
        Session restored;
        restored.today = expected.today;
        // The restore steps run in this order, each adding its notes.
        QStringList notes = StoredSettings::restoreGroup1(store, restored, window);
        StoredSettings::restoreGameRules(store, restored);
        notes += StoredSettings::restoreGroup2(store, restored);
        StoredSettings::restoreLocks(store, restored);
        notes += StoredSettings::restoreTicketNumber(store, restored);
        notes += StoredSettings::restoreProxyAndStartDate(store, restored);
        // No value in the reference file needed correcting.
        QCOMPARE(notes, QStringList());
        QCOMPARE(restored.options, expected.options);
        QCOMPARE(restored.sheet, expected.sheet);
        QCOMPARE(restored.mainDrawOnly, expected.mainDrawOnly);
        QCOMPARE(restored.ticketNumber, expected.ticketNumber);
        QCOMPARE(restored.language, expected.language);
        QCOMPARE(restored.gameRules, expected.gameRules);
        QCOMPARE(restored.proxyHost, expected.proxyHost);
        QCOMPARE(restored.proxyPort, expected.proxyPort);
        QCOMPARE(restored.updateServer, expected.updateServer);
        QCOMPARE(restored.csvUpdateUrl, expected.csvUpdateUrl);
        QCOMPARE(restored.updateFromCsv, expected.updateFromCsv);
        QCOMPARE(restored.startDate, expected.startDate);
        QCOMPARE(restored.compareTicket, expected.compareTicket);
        QCOMPARE(restored.compareSuper6, expected.compareSuper6);
        // The restore set exactly these three check boxes.
        QCOMPARE(boxes, (QMap<QString, bool>{{QStringLiteral("CheckBox31"), true},
                                             {QStringLiteral("CheckBox32"), false},
                                             {QStringLiteral("CheckBoxFundFragen"), true}}));

        // When saving, the window reports each check box from the map. QMap::value returns false
        // for a name not in it, so an unknown control reads as unchecked, not as missing.
        window.checkBox = [&boxes](const QString& control) -> std::optional<bool> {
            return boxes.value(control);
        };
        window.normalSize = QSize(1000, 700);
        SettingsStore rewritten(path(QStringLiteral("rewritten.json")));
        StoredSettings::save(rewritten, restored, window);
        // Saving the restored session writes the same bytes as the reference file.
        QCOMPARE(fileBytes(rewritten.filePath()), stored);
    }
};

// No widgets are needed here.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "TestSettingsStore.moc"
