/*
 * Runs numerant-cli as a separate process with its own temporary home and config folders, and
 * checks what the print and generate commands produce. print is tested taking tips from a tip file
 * or from the sheet held in a SettingsStore, and refusing conflicting or malformed options. With
 * --pdf it must write a PDF whose page size and text are read back, a test that is skipped without
 * pdftotext. generate must write a tip file matching the rows it reports as JSON, and fail on a
 * device it cannot write to.
 */
#include "../TestFiles.h"
#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "session/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// numerant-cli print: the printout from a tip file, from --tip, and from the sheet the window stored.
class TestTipFilesCli : public QObject
{
    Q_OBJECT

private:
    // Both folders live as long as the test object, so files left by one test slot are still there
    // for the next.
    QTemporaryDir m_config;
    QTemporaryDir m_home;

    CliResult run(const QStringList& args) { return runCliIn(m_home.path(), m_config.path(), args); }
    // Yields empty bytes when Tipp.txt is missing, so a comparison also shows whether a failing
    // run wrote anything.
    QByteArray printout() const
    {
        QFile f(m_home.filePath(QStringLiteral("Tipp.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void printsFromFileTipsOrStoredSheet()
    {
        const QString tipFile = m_home.filePath(QStringLiteral("t.tlt"));
        QFile f(tipFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Rows 1 and 3 are filled and row 2 is empty; there is no ticket-number line.
        f.write("3,12,17,25,33,41,48\r\n\r\n1,2,3,4,5,6,7\r\n");
        f.close();

        CliResult r = run({QStringLiteral("print"), QStringLiteral("--tip-file"), tipFile,
                           QStringLiteral("--date"), QStringLiteral("11.06.2021")});
        QCOMPARE(r.code, 0);
        // On success the only output is the path of the printout.
        QCOMPARE(r.out.trimmed(), m_home.filePath(QStringLiteral("Tipp.txt")).toUtf8());
        // The expected printout is Latin-1 text with CR LF line ends and a rule of 46 tildes. For
        // the date 11.06.2021 the heading names Dienstag 15.06.21. The empty row 2 is left out,
        // and the others keep their numbers.
        QCOMPARE(printout(), QByteArray("Torvanes Numerant Tipp f\xfcr Dienstag 15.06.21\r\n") +
                                 QByteArray(46, '~') +
                                 "\r\n\r\n 1. Tipp:  3   12   17   25   33   41   48\r\n"
                                 " 3. Tipp:  1    2    3    4    5    6    7\r\n");

        // The sheet of the last closed window.
        SettingsStore store(m_config.filePath(QStringLiteral("Torvane/Korvex.json")));
        // Keys Edit101 to Edit107 are filled with 40 to 46. Without --tip-file, print reads this
        // stored sheet, and the numbers appear as the twelfth row.
        for (int c = 0; c < 7; ++c)
            store.writeText(QStringLiteral("Edit%1").arg(101 + c), QString::number(40 + c));
        store.commit();
        r = run({QStringLiteral("print"), QStringLiteral("--date"), QStringLiteral("11.06.2021")});
        QCOMPARE(r.code, 0);
        QVERIFY(printout().endsWith("\r\n\r\n12. Tipp: 40   41   42   43   44   45   46\r\n"));

        const QByteArray before = printout();
        r = run({QStringLiteral("print"), QStringLiteral("--date"), QStringLiteral("11.06.2021"),
                 QStringLiteral("--tip"), QStringLiteral("1,2,3,4,5,6,7"), QStringLiteral("--tip-file"),
                 tipFile});
        // Giving --tip and --tip-file together is a usage error with exit code 2.
        QCOMPARE(r.code, 2);
        r = run({QStringLiteral("print"), QStringLiteral("--tip-file"),
                 m_home.filePath(QStringLiteral("no.tlt")), QStringLiteral("--date"),
                 QStringLiteral("11.06.2021")});
        // A tip file that cannot be read exits with 1. Tipp.txt must then still hold the printout
        // made before both failures.
        QCOMPARE(r.code, 1);
        QCOMPARE(printout(), before);
    }

    // print --pdf: the ticket as PDF on either paper; the text printout is left alone. A row begun but
    // not complete is left out and named, the complete ones are printed.
    void pdfHoldsTheTicket_data()
    {
        QTest::addColumn<QString>("paper"); // empty: from the locale
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("pageSize");
        // clang-format off
        QTest::addRow("--paper a4")      << "a4"     << "en_US.UTF-8" << "(A4)";
        QTest::addRow("--paper letter")  << "letter" << "C.UTF-8"     << "(letter)";
        // Without --paper the locale decides: Canadian English gives letter and German gives A4.
        QTest::addRow("Canadian locale") << ""       << "en_CA.UTF-8" << "(letter)";
        QTest::addRow("German locale")   << ""       << "de_DE.UTF-8" << "(A4)";
        // clang-format on
    }

    void pdfHoldsTheTicket()
    {
        QFETCH(QString, paper);
        QFETCH(QString, lang);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString tipFile = m_home.filePath(QStringLiteral("pdf.tlt"));
        // Row 2 lacks its third number, so it is left out and named. The four complete rows make
        // two games of up to three rows, labelled A to C.
        writeFile(tipFile, "3,12,17,25,33,41,48\r\n1,2,,4,5,6,7\r\n9,18,27,36,45,50,2\r\n"
                           "10,20,30,40,44,46,49\r\n5,6,7,8,9,10,11\r\n");
        const QString pdf = m_home.filePath(QStringLiteral("ticket.pdf"));
        // Removed first so that the later check shows --pdf did not write the text printout.
        QFile::remove(m_home.filePath(QStringLiteral("Tipp.txt")));
        QStringList args{
            QStringLiteral("print"),      QStringLiteral("--tip-file"), tipFile, QStringLiteral("--date"),
            QStringLiteral("11.06.2021"), QStringLiteral("--pdf"),      pdf};
        if (!paper.isEmpty())
            args << QStringLiteral("--paper") << paper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), lang);
        // LC_ALL would override LANG, so it is dropped to let the row's locale take effect.
        env.remove(QStringLiteral("LC_ALL"));
        const CliResult r = runCliIn(m_home.path(), m_config.path(), args, env);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out.trimmed(), pdf.toUtf8());
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("Tipp.txt"))));
        QFETCH(QString, pageSize);
        QVERIFY2(pdfPageSize(pdf).endsWith(pageSize), qPrintable(pdfPageSize(pdf)));
        const QString text = pdfText(pdf);
        // Four complete rows make two games at $5 each, $10 in total. Row 5 opens game 2 with the
        // label A again.
        for (const char* expected :
             {"Lottoschein für Dienstag, 15.06.2021", "Lotto Max 7 aus 50", "Spiel 1", "Spiel 2",
              "A Tipp 1 3 12 17 25 33 41 48", "B Tipp 3 9 18 27 36 45 50 2", "C Tipp 4 10 20 30 40 44 46 49",
              "A Tipp 5 5 6 7 8 9 10 11", "Tipp 2 ist unvollständig",
              "Preis je Spiel: $5 · 2 Spiele · Gesamt: $10", "Quick Pick", "Seite 1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)),
                     qPrintable(QString::fromUtf8(expected) + "\n" + text));
        // The incomplete row's numbers must not be printed.
        QVERIFY(!text.contains(QStringLiteral("1 2 4 5 6 7")));
    }

    void pdfRefusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addRow("no file name") << QStringList{"--pdf", ""} << "--pdf needs a file name";
        QTest::addRow("unknown paper") << QStringList{"--pdf", "x.pdf", "--paper", "a5"} << "a4 or letter";
        QTest::addRow("paper without pdf") << QStringList{"--paper", "a4"} << "--paper needs --pdf";
    }

    void pdfRefusals()
    {
        QFETCH(QStringList, args);
        // Every refused option follows a valid --tip, so only the PDF options can cause exit code
        // 2 and the message on stderr.
        const CliResult r =
            run(QStringList{QStringLiteral("print"), QStringLiteral("--date"), QStringLiteral("11.06.2021"),
                            QStringLiteral("--tip"), QStringLiteral("1,2,3,4,5,6,7")} +
                args);
        QCOMPARE(r.code, 2);
        QFETCH(QString, message);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    }

    void generateWritesTheSheetAsTipFile()
    {
        QTemporaryDir home;
        std::vector<DrawRecord> draws;
        // 120 weekly draws starting 02.01.2015. For i = 0, the formula gives 1, 12, 23, 34, 45, 7
        // and 18, because 55 % 49 = 6 and 66 % 49 = 17; the bonus is 1 + 3i % 49.
        for (int i = 0; i < 120; ++i) {
            DrawRecord r;
            r.datum = DrawDate::fromQDate(QDate(2015, 1, 2).addDays(7 * i));
            for (int k = 0; k < 7; ++k)
                r.zahlen[std::size_t(k)] = std::uint8_t(1 + (i * 7 + k * 11) % 49);
            r.bonus = std::uint8_t(1 + (i * 3) % 49);
            draws.push_back(r);
        }
        DrawFile(home.filePath(QStringLiteral("ZahlenMax.dat"))).replaceAll(draws);
        const QString out = home.filePath(QStringLiteral("gen.tlt"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the configuration at the temporary home, so the run does not read the user's own
        // settings.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(NUMERANT_CLI_PATH),
                {QStringLiteral("--home"), home.path(), QStringLiteral("generate"), QStringLiteral("--seed"),
                 QStringLiteral("4711"), QStringLiteral("--date"), QStringLiteral("01.01.2017"),
                 QStringLiteral("--out"), out});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Standard output is a JSON object whose "rows" array has one entry per sheet row: an
        // array of numbers, or something else for an empty row.
        const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput())
                                    .object()
                                    .value(QStringLiteral("rows"))
                                    .toArray();
        QCOMPARE(rows.size(), 12);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 14); // thirteen lines and the end of the last
        for (int r = 0; r < 12; ++r) {
            QByteArray expected = ",,,,,,";
            if (rows[r].isArray()) {
                QStringList numbers;
                for (const auto& v : rows[r].toArray())
                    numbers << QString::number(v.toInt());
                expected = numbers.join(QLatin1Char(',')).toLatin1();
            }
            // Splitting on LF leaves each CR in place. A row without a number array must be
            // written as six commas.
            QCOMPARE(lines[r], expected + '\r');
        }
        QVERIFY(rows[0].isArray());

        // A device as the output is written, not replaced by a file (as root its folder is writable).
        if (QFileInfo(QStringLiteral("/dev/full")).exists()) {
            const CliResult full =
                runCliIn(home.path(), home.path(),
                         {QStringLiteral("generate"), QStringLiteral("--seed"), QStringLiteral("4711"),
                          QStringLiteral("--date"), QStringLiteral("01.01.2017"), QStringLiteral("--out"),
                          QStringLiteral("/dev/full")});
            // Writing to /dev/full fails with exit code 1, and the error names the path.
            QCOMPARE(full.code, 1);
            QVERIFY2(full.err.contains("/dev/full"), full.err.constData());
            // The device must still be a device afterwards, not a regular file put in its place.
            QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
        }
    }
};

QTEST_GUILESS_MAIN(TestTipFilesCli)
#include "TestTipFilesCli.moc"
