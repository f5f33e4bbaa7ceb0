/*
 * Checks that the operator's CSV download imports into the same draw file as the own layout, and
 * that OperatorCsv::write output parses back to the same records. It also checks that every rule
 * on a bad row stops the import with a message naming the line, while the existing draw file keeps
 * its bytes. Most inputs are kHeader plus rows built by row(), so each case differs only in its
 * draw fields. Tests run either DrawImport::parse on bytes or DrawImport::importFile on files in a
 * temporary folder.
 */
#include "../TestFiles.h"
#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "draws/DrawImport.h"
#include "draws/Error.h"
#include "draws/OperatorCsv.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The header as a download carries it, ending in CR LF like each row() below; cases about other
// line ends build their text by hand.
const QByteArray kHeader = OperatorCsv::header() + "\r\n";

// Adds the quoted product field and CR LF, so rest must hold the draw number, sequence, date,
// seven numbers and bonus: eleven fields, twelve with the product, which is why a row one number
// short reports "11 statt 12 Felder".
QByteArray row(const char* rest)
{
    return QByteArray("\"LOTTO MAX\",") + rest + "\r\n";
}

} // namespace

// The operator's download layout: the same draws as the own layout, its own checks, and the layout
// written back by the command line.
class TestOperatorCsv : public QObject
{
    Q_OBJECT

private slots:
    void sameDrawFileAsOwnLayout();
    void writtenLayoutReadsBack();
    void goodFiles_data();
    void goodFiles();
    void badRowLeavesDrawFileUnchanged_data();
    void badRowLeavesDrawFileUnchanged();
};

// Both imports must report 11 records, and the two draw files must match byte for byte, so the
// operator layout carries everything the own layout does.
void TestOperatorCsv::sameDrawFileAsOwnLayout()
{
    // The same six weeks in both layouts: MAXMILLIONS draws and the change to 7 of 50 on 14.05.2019.
    QTemporaryDir dir;
    const QString ownDat = dir.filePath(QStringLiteral("own.dat"));
    const QString operatorDat = dir.filePath(QStringLiteral("operator.dat"));
    QCOMPARE(DrawImport::importFile(QStringLiteral(TEST_DATA_DIR "/own-2019-04-12_to_2019-05-24.csv"),
                                    DrawFile(ownDat)),
             11);
    QCOMPARE(DrawImport::importFile(QStringLiteral(TEST_DATA_DIR "/operator-2019-04-12_to_2019-05-24.csv"),
                                    DrawFile(operatorDat)),
             11);
    QCOMPARE(fileBytes(operatorDat), fileBytes(ownDat));

    const auto records = DrawFile(operatorDat).readAll();
    // Record 4 is an extra draw that shares its date with record 3, which is the main draw.
    QCOMPARE(DrawDate::format(records[4].datum), QStringLiteral("03.05.2019"));
    QCOMPARE(records[4].bonus, std::uint8_t(0)); // MAXMILLIONS: same date, no bonus, after the main draw
    QVERIFY(records[3].isMainDraw());
    QCOMPARE(records[3].datum, records[4].datum);
}

// Parses the own layout, writes it in the operator layout and parses that again, so the writer and
// the reader must agree on every record.
void TestOperatorCsv::writtenLayoutReadsBack()
{
    const auto own =
        DrawImport::parse(fileBytes(QStringLiteral(TEST_DATA_DIR "/own-2019-04-12_to_2019-05-24.csv")));
    QVERIFY(own.ok());
    const QByteArray written = OperatorCsv::write(own.records);
    // The writer ends lines with LF only, unlike the CR LF of a download, and the header comes
    // first.
    QVERIFY(written.startsWith(OperatorCsv::header() + '\n'));
    // Pins one row's exact text: quoted product and date, draw number 4, sequence 1, bonus 0.
    QVERIFY2(written.contains("\"LOTTO MAX\",4,1,\"2019-05-03\",1,19,20,22,34,39,47,0\n"),
             written.constData());
    const auto back = DrawImport::parse(written);
    QVERIFY2(back.ok(), qPrintable(back.error));
    // Comparing the record vectors requires the round trip to keep order as well as every field.
    QCOMPARE(back.records, own.records);

    // A date without main draw (a draw typed in without bonus) leads with sequence 0; the operator never
    // writes such a row, so reading it back names the line.
    DrawRecord alone;
    alone.datum = DrawDate::fromQDate(QDate(2026, 4, 14));
    alone.zahlen = {1, 2, 3, 4, 5, 6, 52};
    const auto single = DrawImport::parse(OperatorCsv::write({alone}));
    QCOMPARE(single.errorLine, 2);
}

// Each case pairs a download text with the expected records, each shown as date and bonus; an
// extra draw shows as bonus 0.
void TestOperatorCsv::goodFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("draws"); // date and bonus of each record

    const QByteArray main = row("1,0,\"2019-05-10\",16,17,31,34,36,39,41,10");
    // clang-format off
    QTest::addRow("CR LF")             << kHeader + main << QStringList{"10.05.2019 10"};
    // chopped(2) strips the row's CR LF so it can end in LF, and the second LF gives a blank last
    // line that must be ignored; the leading bytes are the byte order mark the case name refers
    // to.
    QTest::addRow("LF, byte order mark, blank end") << "\xEF\xBB\xBF" + OperatorCsv::header() + "\n" + main.chopped(2) + "\n\n"
                                       << QStringList{"10.05.2019 10"};
    QTest::addRow("unquoted fields")   << kHeader + "LOTTO MAX,1,0,2019-05-10,16,17,31,34,36,39,41,10\n" << QStringList{"10.05.2019 10"};
    QTest::addRow("MAXMILLIONS after the main draw") << kHeader + main + row("1,1,\"2019-05-10\",1,2,3,4,5,6,7,0")
                                                        + row("1,2,\"2019-05-10\",8,9,10,11,12,13,14,0")
                                       << QStringList{"10.05.2019 10", "10.05.2019 0", "10.05.2019 0"};
    // The 50 as last number passes only because the row lies in the later range; the same 50 in an
    // earlier row fails in the bad-row data.
    QTest::addRow("50 from 14.05.2019") << kHeader + main + row("2,0,\"2019-05-14\",9,24,27,33,40,44,50,41")
                                       << QStringList{"10.05.2019 10", "14.05.2019 41"};
    QTest::addRow("52 from 14.04.2026") << kHeader + row("1,0,\"2026-04-14\",1,2,3,4,5,6,52,9")
                                       << QStringList{"14.04.2026 9"};
    // From 24.04.2026 MAXMILLIONS and MAXPLUS each count from 1, interleaved or one after the other.
    const QByteArray plus = row("1,0,\"2026-04-24\",2,6,8,33,35,43,44,21");
    // Sequences 1, 1, 2, 3 are accepted here because each number above 1 follows an earlier row of
    // the number below it; the bad-row case "second series ahead" shows that a second 2 without a
    // second 1 fails.
    QTest::addRow("two series interleaved") << kHeader + plus + row("1,1,\"2026-04-24\",1,3,19,36,37,44,50,0")
                                                + row("1,1,\"2026-04-24\",1,2,7,15,21,31,52,0")
                                                + row("1,2,\"2026-04-24\",4,5,6,7,8,9,10,0")
                                                + row("1,3,\"2026-04-24\",4,5,6,7,8,9,11,0")
                                       << QStringList{"24.04.2026 21", "24.04.2026 0", "24.04.2026 0", "24.04.2026 0", "24.04.2026 0"};
    QTest::addRow("two series in turn") << kHeader + plus + row("1,1,\"2026-04-24\",1,3,19,36,37,44,50,0")
                                                + row("1,2,\"2026-04-24\",4,5,6,7,8,9,10,0")
                                                + row("1,1,\"2026-04-24\",1,2,7,15,21,31,52,0")
                                       << QStringList{"24.04.2026 21", "24.04.2026 0", "24.04.2026 0", "24.04.2026 0"};
    // clang-format on
}

// Renders each record as date plus bonus, so one list comparison checks the count, the order, the
// dates and which records are main draws.
void TestOperatorCsv::goodFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, draws);
    const auto result = DrawImport::parse(text);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QStringList got;
    for (const DrawRecord& r : result.records)
        got << DrawDate::format(r.datum) + QLatin1Char(' ') + QString::number(r.bonus);
    QCOMPARE(got, draws);
}

void TestOperatorCsv::badRowLeavesDrawFileUnchanged_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("problem");

    const QByteArray main = row("1,0,\"2019-05-10\",16,17,31,34,36,39,41,10");
    const QByteArray next = row("2,0,\"2019-05-14\",9,24,27,33,40,44,48,41");
    // clang-format off
    QTest::addRow("other header")         << "\"PRODUCT\",\"DRAW NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\"\r\n" + main << 1 << "Kopfzeile";
    // An extra draw before any main draw of its date fails on its own line, 2.
    QTest::addRow("MAXMILLIONS first")    << kHeader + row("1,1,\"2019-05-10\",1,2,3,4,5,6,7,0") + main << 2 << "ohne die Hauptziehung";
    QTest::addRow("MAXMILLIONS of a date without main draw") << kHeader + main + row("2,1,\"2019-05-14\",1,2,3,4,5,6,7,0") << 3 << "ohne die Hauptziehung vom 14.05.2019";
    QTest::addRow("MAXMILLIONS with bonus") << kHeader + main + row("1,1,\"2019-05-10\",1,2,3,4,5,6,7,8") << 3 << "keine Bonuszahl";
    QTest::addRow("sequence backwards")   << kHeader + main + row("1,2,\"2019-05-10\",1,2,3,4,5,6,7,0")
                                             + row("1,1,\"2019-05-10\",8,9,10,11,12,13,14,0") << 3 << "Laufnummer 2 ohne eine Laufnummer 1";
    QTest::addRow("sequence gap")         << kHeader + main + row("1,1,\"2019-05-10\",1,2,3,4,5,6,7,0")
                                             + row("1,3,\"2019-05-10\",8,9,10,11,12,13,14,0") << 4 << "Laufnummer 3 ohne";
    QTest::addRow("second series ahead")  << kHeader + main + row("1,1,\"2019-05-10\",1,2,3,4,5,6,7,0")
                                             + row("1,2,\"2019-05-10\",8,9,10,11,12,13,14,0")
                                             + row("1,2,\"2019-05-10\",8,9,10,11,12,13,15,0") << 5 << "Laufnummer 2 ohne";
    QTest::addRow("main draw without bonus") << kHeader + main + row("2,0,\"2019-05-14\",9,24,27,33,40,44,48,0") << 3 << "Hauptziehung (Laufnummer 0) hat keine Bonuszahl";
    QTest::addRow("two main draws")       << kHeader + main + row("1,0,\"2019-05-10\",1,2,3,4,5,6,7,8") << 3 << "zweite Hauptziehung";
    QTest::addRow("date out of order")    << kHeader + next + main << 3 << "vor dem der Zeile davor (14.05.2019)";
    QTest::addRow("50 in 7 aus 49")       << kHeader + row("1,0,\"2019-05-10\",16,17,31,34,36,39,50,10") << 2 << "Feld 11: die Zahl 50 liegt nicht in 1..49";
    QTest::addRow("51 in 7 aus 50")       << kHeader + main + row("2,0,\"2019-05-14\",9,24,27,33,40,44,51,41") << 3 << "1..50";
    QTest::addRow("MAXMILLIONS out of range") << kHeader + main + row("1,1,\"2019-05-10\",0,2,3,4,5,6,7,0") << 3 << "die Zahl 0";
    QTest::addRow("bonus out of range")   << kHeader + row("1,0,\"2019-05-10\",16,17,31,34,36,39,41,60") << 2 << "Bonuszahl 60";
    QTest::addRow("repeated number")      << kHeader + main + row("2,0,\"2019-05-14\",9,9,27,33,40,44,48,41") << 3 << "wiederholt die Zahl 9";
    // The first bad row aborts the import, even though a good row follows it.
    QTest::addRow("bad row in the middle") << kHeader + main + row("2,0,\"2019-05-14\",9,x,27,33,40,44,48,41")
                                             + row("3,0,\"2019-05-17\",4,21,23,39,40,42,50,17") << 3 << "Feld 6 ist keine ganze Zahl";
    QTest::addRow("own date format")      << kHeader + row("1,0,\"10.05.2019\",16,17,31,34,36,39,41,10") << 2 << "Feld 4 ist kein Datum";
    QTest::addRow("other product")        << kHeader + "\"LOTTO 6/49\",1,0,\"2019-05-10\",16,17,31,34,36,39,41,10\r\n" << 2 << "Produkt";
    QTest::addRow("missing column")       << kHeader + row("1,0,\"2019-05-10\",16,17,31,34,36,39,41") << 2 << "11 statt 12 Felder";
    QTest::addRow("open quote")           << kHeader + row("1,0,\"2019-05-10,16,17,31,34,36,39,41,10") << 2 << "Anführungszeichen";
    // An empty line between rows is an error, unlike the blank last line accepted in goodFiles.
    QTest::addRow("empty line inside")    << kHeader + main + "\r\n" + next << 3 << "leere Zeile";
    // clang-format on
}

// The draw file starts as 32 fixed bytes plus a tail; after the failed import it must still hold
// exactly those bytes, so a bad row anywhere leaves nothing written.
void TestOperatorCsv::badRowLeavesDrawFileUnchanged()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("download.csv"));
    const QString dat = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    writeFile(csv, text);
    writeFile(dat, QByteArray(32, '\x11') + "tail");
    try {
        DrawImport::importFile(csv, DrawFile(dat));
        // Reaching this line means importFile returned normally for text that should fail.
        QFAIL("a bad row was imported");
    } catch (const FileError& e) {
        QVERIFY2(e.message.contains(QStringLiteral("Zeile %1 ").arg(line)), qPrintable(e.message));
        QVERIFY2(e.message.contains(problem), qPrintable(e.message));
    }
    QCOMPARE(fileBytes(dat), QByteArray(32, '\x11') + "tail");
}

QTEST_GUILESS_MAIN(TestOperatorCsv)
#include "TestOperatorCsv.moc"
