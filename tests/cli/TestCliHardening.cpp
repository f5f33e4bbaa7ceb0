/*
 * Runs the command-line program as a child process against a temporary home folder, then checks
 * its exit code, standard output and standard error for hostile or broken input. initTestCase
 * fills the shared home m_home once, with a three-draw file and a tip file whose second tip
 * repeats a number. Later tests reach that home through run, which also swaps @home in arguments
 * for its path. Tests that need a missing, empty or other home, a redirected standard output or a
 * changed environment call runIn or runCli directly with their own temporary folder. Most checks
 * are table-driven: each _data slot lists arguments with the exit code and a text expected in one
 * stream.
 */
#include "../TestFiles.h"
#include "draws/DrawDate.h"
#include "draws/DrawFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

// The command line given what a careless or hostile user gives it: tips with a number twice, dates no
// picker shows, an output nobody can write, odd home folders, a draw file with damaged records.
class TestCliHardening : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // Outcome of one run. exitCode stays -1 when the process timed out or crashed, because runIn
    // then returns a default Result.
    struct Result
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // Prepends --home and the given home to the arguments. With stdoutFile set, standard output
    // goes to that file, so out comes back empty. The wait is capped at 30 seconds.
    static Result runIn(const QString& home, const QStringList& args, const QString& stdoutFile = {})
    {
        QProcess process;
        if (!stdoutFile.isEmpty())
            process.setStandardOutputFile(stdoutFile);
        process.start(QStringLiteral(NUMERANT_CLI_PATH), QStringList{QStringLiteral("--home"), home} + args);
        // A run that does not end in time, or ends abnormally, yields exit code -1 and empty
        // streams, which fails every exit-code comparison in these tests.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
    // Takes the arguments by value so the @home replacement changes only this copy, e.g.
    // "@home/repeat.tlt" becomes the tip file written by initTestCase.
    Result run(QStringList args) const
    {
        args.replaceInStrings(QStringLiteral("@home"), m_home.path());
        return runIn(m_home.path(), args);
    }

    // Builds a draw record from a date, seven numbers in the given order and a bonus, each
    // narrowed to one byte; the other fields keep their defaults.
    static DrawRecord record(const QDate& d, std::array<int, 7> numbers, int bonus)
    {
        DrawRecord r;
        r.datum = DrawDate::fromQDate(d);
        for (int k = 0; k < 7; ++k)
            r.zahlen[k] = std::uint8_t(numbers[k]);
        r.bonus = std::uint8_t(bonus);
        return r;
    }

private slots:
    void initTestCase()
    {
        // Later tests lean on these dates: 25.09.2009 is the first stored draw, 02.10.2009 the one
        // after it, and 14.06.2019 the damaged one.
        QVERIFY(m_home.isValid());
        // The last draw holds a number five times, as an import once let through.
        DrawFile(m_home.filePath(QStringLiteral("ZahlenMax.dat")))
            .replaceAll({record({2009, 9, 25}, {5, 12, 19, 23, 34, 38, 44}, 7),
                         record({2009, 10, 2}, {1, 2, 3, 40, 41, 42, 43}, 7),
                         record({2019, 6, 14}, {5, 5, 5, 5, 5, 10, 11}, 40)});
        // Lines end in CR LF. The first tip is valid and the second repeats 9, which the tip-file
        // rows expect to be reported as tip 2.
        writeFile(m_home.filePath(QStringLiteral("repeat.tlt")),
                  "1,2,3,4,5,6,7\r\n8,9,9,10,11,12,13\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n4711\r\n");
    }

    // Each row names the arguments, the expected exit code and a text that stderr must contain. A
    // bad tip given on the command line exits 2; one found in a tip file exits 1.
    void refusedBeforeAnyOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // Five fives: a repeated number in a tip given by --tip.
        const QString tip = QStringLiteral("5,5,5,5,5,5,10");
        // clang-format off
        QTest::addRow("check --tip")  << QStringList{"check", "--date", "14.06.2019", "--tip", tip} << 2 << tip;
        // Only the second tip repeats a number, so the message must name that one and not the
        // first --tip.
        QTest::addRow("second --tip") << QStringList{"check", "--tip", "1,2,3,4,5,6,7", "--tip", "1,2,3,4,5,6,1"}
                                      << 2 << "1,2,3,4,5,6,1";
        QTest::addRow("search --tip") << QStringList{"search", "--threshold", "1", "--tip", tip} << 2 << tip;
        QTest::addRow("stat --tip")   << QStringList{"stat", "tipdistribution", "--tip", tip} << 2 << tip;
        QTest::addRow("print --tip")  << QStringList{"print", "--tip", tip} << 2 << tip;
        // The text after "3=" is the locked tip, and the message quotes just that part.
        QTest::addRow("generate --lock") << QStringList{"generate", "--seed", "1", "--lock", "3=1,2,3,4,5,6,6"}
                                         << 2 << "1,2,3,4,5,6,6";
        QTest::addRow("check --tip-file") << QStringList{"check", "--tip-file", "@home/repeat.tlt"}
                                          << 1 << "Tipp 2";
        QTest::addRow("print --tip-file") << QStringList{"print", "--tip-file", "@home/repeat.tlt"}
                                          << 1 << "8,9,9,10,11,12,13";
        // Values no control and no draw file can hold: refused with what was wrong, not clamped.
        QTest::addRow("negative year")   << QStringList{"lookup", "--date", "01.01.-2020"} << 2 << "lies outside 01.01.1900 to 31.12.2199";
        // A year the date syntax allows but outside the supported span is refused, not moved to
        // the nearest end.
        QTest::addRow("year 9999")       << QStringList{"search", "--date", "31.12.9999", "--tip", "1,2,3,4,5,6,7"} << 2 << "lies outside";
        QTest::addRow("--set above")     << QStringList{"generate", "--seed", "1", "--set", "UpDown7=100000"} << 2 << "lies outside";
        QTest::addRow("--set below")     << QStringList{"generate", "--seed", "1", "--set", "UpDown7=-1"} << 2 << "lies outside";
        // A minimum above its maximum would let no tip pass; the old six-number bounds are gone.
        QTest::addRow("cross sum reversed") << QStringList{"generate", "--seed", "1", "--set", "crossSum.min=200", "--set", "UpDown2=150"} << 2 << "crossSum.min=200 lies above crossSum.max=150";
        // In the row above, UpDown2=150 is expected to appear in the message as crossSum.max=150.
        // Here only the minimum is set, and the message shows the maximum still at 2.
        QTest::addRow("overlap reversed")   << QStringList{"backtest", "--seed", "1", "--set", "overlapWithSheet.min=3"} << 2 << "overlapWithSheet.min=3 lies above overlapWithSheet.max=2";
        QTest::addRow("cross sum below 28") << QStringList{"generate", "--seed", "1", "--set", "crossSum.min=27"} << 2 << "lies outside 28..343";
        QTest::addRow("eight primes")       << QStringList{"generate", "--seed", "1", "--set", "minPrimes.min=8"} << 2 << "lies outside 0..7";
        // /dev/zero never ends, so the tip file must be refused once it passes the size limit
        // rather than read to the end; this counts as an input error, exit 1.
        QTest::addRow("endless tip file") << QStringList{"print", "--tip-file", "/dev/zero"} << 1 << "größer als 1048576 Bytes";
        // clang-format on
    }

    // Beyond the exit code and message, a refusal must leave standard output empty and write no
    // Tipp.txt into the home, so every argument is checked before a command starts producing
    // output.
    void refusedBeforeAnyOutput()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Result r = run(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("Tipp.txt"))));
    }

    // The 14.06.2019 draw holds 5 five times besides 10 and 11, and the tip shares 5, 10 and 11
    // with it. The JSON on stdout must still have a tally of exactly eight rows, indices 0 to 7,
    // with row 7 equal to [1, 0].
    void repeatedNumberInDrawCountsAtMostSeven()
    {
        const Result r = run({QStringLiteral("check"), QStringLiteral("--date"), QStringLiteral("14.06.2019"),
                              QStringLiteral("--tip"), QStringLiteral("5,6,7,8,9,10,11")});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject out = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(out.value(QStringLiteral("tally")).toArray().size(), 8);
        QCOMPARE(out.value(QStringLiteral("tally")).toArray().at(7).toArray(), (QJsonArray{1, 0}));
    }

    // Covers dates earlier than the first stored draw, 25.09.2009. search and stat accept them and
    // find the stored draws inside the window, while generate refuses them and names that first
    // draw. In the first row the tip shares 5, 12 and 19 with the 25.09.2009 draw, which meets
    // threshold 3.
    void datesBeforeThePickers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected"); // in stdout for exit 0, in stderr otherwise
        // clang-format off
        QTest::addRow("search from 2000 finds 2009") << QStringList{"search", "--threshold", "3", "--start",
                                                        "01.01.2000", "--date", "31.12.2009", "--tip", "5,12,19,1,2,8,9"}
                                                     << 0 << "25.09.2009";
        // No stored draw falls between 01.01.1999 and 01.01.2000, so even threshold 0 gives an
        // empty JSON array.
        QTest::addRow("search up to 2000 finds nothing") << QStringList{"search", "--threshold", "0", "--start",
                                                            "01.01.1999", "--date", "01.01.2000", "--tip", "1,2,3,4,5,6,7"}
                                                         << 0 << "[]";
        // 25.09.2009 and 02.10.2009 fall inside the window and 14.06.2019 does not, hence 2 draws.
        QTest::addRow("stat counts from 2000") << QStringList{"stat", "frequency", "--start", "01.01.2000",
                                                  "--end", "31.12.2009"}
                                               << 0 << "Ziehungen: 2";
        // Exit 2: for generate, a date before the first draw is a usage error.
        QTest::addRow("generate --date refused") << QStringList{"generate", "--seed", "1", "--date", "01.01.2000"}
                                                 << 2 << "25.09.2009";
        // 24.09.2009 is one day before the first stored draw, and that is enough to be refused.
        QTest::addRow("generate --start refused") << QStringList{"generate", "--seed", "1", "--start", "24.09.2009"}
                                                  << 2 << "25.09.2009";
        // clang-format on
    }

    void datesBeforeThePickers()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        const Result r = run(args);
        QCOMPARE(r.exitCode, exitCode);
        // Successful runs are judged on stdout, refused ones on stderr.
        const QByteArray& where = exitCode == 0 ? r.out : r.err;
        QVERIFY2(QString::fromUtf8(where).contains(expected), where.constData());
    }

    // Points XDG_CONFIG_HOME at a folder whose settings store is not valid JSON. The options
    // command must still succeed, report the store exactly once on stderr with its full path, and
    // leave its bytes as they were. runCli is used because it takes an environment, which runIn
    // does not.
    void unreadableSettingsStoreSaidOnce()
    {
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Torvane")));
        const QString store = config.filePath(QStringLiteral("Torvane/Korvex.json"));
        writeFile(store, "{ not json");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        const CliResult r = runCli({QStringLiteral("--home"), m_home.path(), QStringLiteral("options")}, env);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err.count("cannot be read"), 1);
        QVERIFY2(r.err.contains(store.toUtf8()), r.err.constData());
        // The command line never moves the store aside: that is the window's to do.
        QCOMPARE(fileBytes(store), QByteArray("{ not json"));
    }

    // 24.09.2009 lies before the first stored draw, yet print succeeds and writes Tipp.txt into
    // the shared home.
    void printBeforeFirstDrawLoadsIt()
    {
        const Result r = run({QStringLiteral("print"), QStringLiteral("--date"), QStringLiteral("24.09.2009"),
                              QStringLiteral("--tip"), QStringLiteral("1,2,3,4,5,6,7")});
        QCOMPARE(r.exitCode, 0);
        const QString path = m_home.filePath(QStringLiteral("Tipp.txt"));
        // Decoded as Latin-1, so the ü in the expected heading matches only if the printout is
        // written in that encoding.
        const QString printout = QString::fromLatin1(fileBytes(path));
        // Removed before the check, so a failing comparison does not leave Tipp.txt in the shared
        // home, where refusedBeforeAnyOutput expects none.
        QFile::remove(path);
        // The draw after the one loaded for 24.09.2009, i.e. after 25.09.2009.
        QVERIFY2(printout.startsWith(QStringLiteral("Torvanes Numerant Tipp für Freitag 02.10.09")),
                 qPrintable(printout));
    }

    // Commands whose only work is writing to standard output, --help included.
    void failedOutputIsAnError_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("draws") << QStringList{"draws"};
        QTest::addRow("lookup") << QStringList{"lookup", "--date", "01.10.2009"};
        QTest::addRow("options") << QStringList{"options"};
        QTest::addRow("help") << QStringList{"--help"};
    }

    // Standard output goes to /dev/full, where every write fails for lack of space. The program
    // must notice, exit 1 and say so on stderr instead of ending as if it had printed. The test is
    // skipped where that device does not exist.
    void failedOutputIsAnError()
    {
        QFETCH(QStringList, args);
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        const Result r = runIn(m_home.path(), args, QStringLiteral("/dev/full"));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("cannot write to standard output"), r.err.constData());
    }

    // The byte count is passed because the literal holds a NUL that the char-pointer constructor
    // would stop at. The tip repeats 1, so check refuses it with exit 1. stderr must then carry
    // the 15 bytes from 6 through the NUL to the text after it, so the message is not cut at the
    // NUL.
    void messageWithNulArrivesWhole()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("nul.tlt"));
        writeFile(file, QByteArray("1,1,2,3,4,5,6\0after the NUL\r\n", 30));
        const Result r = run({QStringLiteral("check"), QStringLiteral("--tip-file"), file});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QByteArray("6\0after the NUL", 15)), r.err.constData());
    }

    void readOnlyCommandCreatesNoHome_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("created");
        // clang-format off
        QTest::addRow("lookup")   << QStringList{"lookup"} << false;
        QTest::addRow("check")    << QStringList{"check", "--tip", "1,2,3,4,5,6,7"} << false;
        QTest::addRow("draws")    << QStringList{"draws"} << false;
        QTest::addRow("stat")     << QStringList{"stat", "frequency"} << false;
        QTest::addRow("search")   << QStringList{"search", "--tip", "1,2,3,4,5,6,7"} << false;
        QTest::addRow("options")  << QStringList{"options"} << false;
        QTest::addRow("generate") << QStringList{"generate", "--seed", "1"} << false;
        QTest::addRow("print writes Tipp.txt") << QStringList{"print", "--date", "01.10.2009", "--tip", "1,2,3,4,5,6,7"} << true;
        // clang-format on
    }

    // The home is missing/home inside a fresh temporary folder, so neither level exists at the
    // start. Read-only commands must create neither folder. print must create both, since it
    // writes Tipp.txt there, and it must also succeed.
    void readOnlyCommandCreatesNoHome()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, created);
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("missing/home"));
        const Result r = runIn(home, args);
        QCOMPARE(QDir(home).exists(), created);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("missing"))).exists(), created);
        // For read-only commands any exit code from a normal finish passes, because this test is
        // about folders, not success.
        QVERIFY2(created ? r.exitCode == 0 : r.exitCode >= 0, r.err.constData());
    }

    // An empty --home value is a usage error: exit 2, with --home named in the message.
    void emptyHomeIsUsageError()
    {
        const Result r = runIn(QString(), {QStringLiteral("lookup")});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("--home"), r.err.constData());
    }

    // Writes a draw file with one good record and one whose date is NaN. Both draws and generate
    // must succeed and warn exactly once per run, with the count 1.
    void skippedRecordsWarnedOnce()
    {
        QTemporaryDir dir;
        DrawRecord absurd = record({2009, 10, 9}, {1, 2, 3, 4, 5, 6, 7}, 8);
        absurd.datum = std::numeric_limits<double>::quiet_NaN();
        writeFile(dir.filePath(QStringLiteral("ZahlenMax.dat")),
                  record({2009, 9, 25}, {5, 12, 19, 23, 34, 38, 44}, 7).toBytes() + absurd.toBytes());
        for (const QStringList& args :
             {QStringList{QStringLiteral("draws")},
              QStringList{QStringLiteral("generate"), QStringLiteral("--seed"), QStringLiteral("1")}}) {
            const Result r = runIn(dir.path(), args);
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(r.err.count("warning: 1 record(s)"), 1);
        }
        // The shared home has no skipped records, even with its repeated fives, so draws there
        // prints nothing on stderr.
        const Result clean = run({QStringLiteral("draws")});
        QCOMPARE(clean.exitCode, 0);
        QVERIFY(clean.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliHardening)
#include "TestCliHardening.moc"
