/*
 * Exercises the sheet check: scoreTip's hit rule, and Actions::check sorting, scoring,
 * cross-summing and tallying the rows of a Session's TipSheet. It also covers the ticket-number
 * comparison against the drawn Spiel77 digits and the generated hit-sound WAV file. Most tests
 * start from settled(), whose draw every expected hit count is traced against. Actions::check acts
 * only on a settled sheet, and the tests show it resetting the tally on each call. Marks are
 * copied into int arrays so QTEST can compare them with the data rows.
 */
#include "checking/CompleteCheck.h"
#include "checking/HitSound.h"
#include "session/Actions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using Row = TipSheet::Row;
using Marks = std::array<int, 7>;

// The complete check of the sheet against a fixed draw 1, 2, 3, 40, 41, 42, 43, bonus 7.
class TestCompleteCheck : public QObject
{
    Q_OBJECT

    Session settled()
    {
        // The sheet is marked settled so Actions::check acts on it, and the draw set here is the
        // one every expected hit count below is traced against.
        Session s(QStringLiteral("/home/"));
        s.sheetSettled = true;
        s.current.numbers = {1, 2, 3, 40, 41, 42, 43};
        s.current.bonus = 7;
        return s;
    }
    // Copies one row's marks into plain ints so QCOMPARE can match them against a Marks literal;
    // in the expected values 1 marks a main-number hit and 2 the bonus.
    static Marks marksOf(const Session& s, int row)
    {
        Marks m{};
        for (int k = 0; k < 7; ++k)
            m[k] = int(s.sheet.marks[row][k]);
        return m;
    }

private slots:
    void hitRule_data()
    {
        QTest::addColumn<Row>("tip");
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("bonusHit");
        QTest::addColumn<Marks>("marks");
        // Tip 1..7 against draw 1,2,3,40,41,42,43 with bonus 7: cells 1, 2 and 3 hit, and the 7 in
        // the last cell is the bonus, so its mark is 2 and it does not add to hits.
        QTest::addRow("three and bonus")
            << Row{1, 2, 3, 4, 5, 6, 7} << 3 << true << Marks{1, 1, 1, 0, 0, 0, 2};
        QTest::addRow("nothing") << Row{10, 11, 12, 13, 14, 15, 16} << 0 << false << Marks{};
        QTest::addRow("all seven") << Row{43, 42, 41, 40, 3, 2, 1} << 7 << false
                                   << Marks{1, 1, 1, 1, 1, 1, 1};
        // Both 1s match the drawn 1, so a repeated number in a tip is not removed before counting.
        QTest::addRow("number twice counts twice")
            << Row{1, 1, 8, 9, 10, 11, 12} << 2 << false << Marks{1, 1, 0, 0, 0, 0, 0};
        // The draw's slots are the outer loop: only slot 1 is compared before the stop.
        QTest::addRow("empty cell stops the comparison")
            << Row{1, 2, 0, 40, 41, 42, 7} << 1 << false << Marks{1, 0, 0, 0, 0, 0, 0};
    }
    void hitRule()
    {
        QFETCH(Row, tip);
        // Draw and bonus repeat those of settled(), so all data rows share one reference draw.
        const HitResult r = scoreTip(tip, {1, 2, 3, 40, 41, 42, 43}, 7);
        QTEST(r.hits, "hits");
        QTEST(r.bonusHit, "bonusHit");
        Marks t{};
        for (int k = 0; k < 7; ++k)
            t[k] = int(r.marks[k]);
        QTEST(t, "marks");
    }

    void bonusZeroIsNeverHit()
    {
        // With bonus 0 none of the tip's seven numbers is reported as the bonus.
        const HitResult r = scoreTip({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 40, 41, 42, 43}, 0);
        QVERIFY(!r.bonusHit);
    }

    void sortsChecksAndTalliesRows()
    {
        Session s = settled();
        s.sheet.cells[0] = {30, 5, 17, 1, 49, 22, 8}; // one hit
        s.sheet.cells[1] = {7, 2, 1, 10, 11, 12, 13}; // two hits and the bonus
        s.sheet.cells[3] = {43, 42, 41, 40, 3, 2, 1}; // seven hits
        // The result is the best row's hit count: the rows score 1, 2 and 7, so check returns 7.
        QCOMPARE(Actions::check(s), 7);

        QCOMPARE(s.sheet.cells[0], (Row{1, 5, 8, 17, 22, 30, 49}));
        // Cross sum of the sorted row: 1+5+8+17+22+30+49 = 132.
        QCOMPARE(s.sheet.crossSums[0], 132);
        QCOMPARE(s.sheet.hits[0], (TipSheet::RowHits{1, false}));
        QCOMPARE(marksOf(s, 0), (Marks{1, 0, 0, 0, 0, 0, 0}));

        QCOMPARE(s.sheet.cells[1], (Row{1, 2, 7, 10, 11, 12, 13}));
        QCOMPARE(s.sheet.hits[1], (TipSheet::RowHits{2, true}));
        // Sorting comes before marking: the bonus 7 moves from cell 0 to cell 2, and its mark 2
        // sits at the new place.
        QCOMPARE(marksOf(s, 1), (Marks{1, 1, 2, 0, 0, 0, 0}));

        QCOMPARE(s.sheet.hits[3], (TipSheet::RowHits{7, false}));
        // tally is indexed by hit count, then by bonus hit (0 or 1), with one count per filled
        // row.
        QCOMPARE(s.tally[1][0], 1);
        QCOMPARE(s.tally[2][1], 1);
        QCOMPARE(s.tally[7][0], 1);
        int total = 0;
        for (const auto& line : s.tally)
            total += line[0] + line[1];
        QCOMPARE(total, 3);  // the empty rows are not tallied
        QVERIFY(s.soundDue); // the row with 7 hits
    }

    void threeHitsAndBonusAreRedWithSound()
    {
        Session s = settled();
        s.sheet.cells[5] = {1, 2, 3, 7, 20, 21, 22};
        QCOMPARE(Actions::check(s), 3);
        QCOMPARE(s.sheet.hits[5], (TipSheet::RowHits{3, true}));
        // Three hits plus the bonus raise soundDue as well, not only seven hits.
        QVERIFY(s.soundDue);
    }

    void incompleteRowIsNeutralAndUntallied()
    {
        Session s = settled();
        s.sheet.cells[2] = {1, 2, 3, 40, 41, 42, 43};
        QCOMPARE(Actions::check(s), 7);
        s.sheet.cells[2][4] = 0; // the user emptied one cell
        s.sheet.cells[2][0] = 9;
        // The first check tallied this row as a 7; after emptying a cell the second returns 0, and
        // the final line shows the tally was reset rather than kept from the earlier call.
        QCOMPARE(Actions::check(s), 0);
        QCOMPARE(s.sheet.cells[2], (Row{9, 2, 3, 40, 0, 42, 43})); // left unsorted
        QCOMPARE(marksOf(s, 2), Marks{});
        QVERIFY(!s.sheet.hits[2]);
        QVERIFY(!s.sheet.crossSums[2]);
        QCOMPARE(s.tally, (std::array<std::array<int, 2>, 8>{}));
    }

    void unsettledSheetOnlyClearsTheTally()
    {
        Session s = settled();
        s.sheet.cells[0] = {30, 5, 17, 1, 49, 22, 8};
        s.tally[4][1] = 9;
        // With the flag off, check returns 0 and neither sorts nor scores, yet the tally value 9
        // set above is still wiped.
        s.sheetSettled = false;
        const TipSheet before = s.sheet;
        QCOMPARE(Actions::check(s), 0);
        QCOMPARE(s.sheet, before);
        QCOMPARE(s.tally, (std::array<std::array<int, 2>, 8>{}));
        QVERIFY(!s.soundDue);
    }

    void ticketNumber_data()
    {
        QTest::addColumn<QString>("ticketNumber");
        QTest::addColumn<QString>("spiel77");
        QTest::addColumn<int>("compareTicket");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("red");
        // 9934567 against 1234567: the last five digits agree, so the two differing leading digits
        // show as dashes and the caption is red.
        QTest::addRow("last digits agree") << "9934567"
                                           << "1234567" << 1 << "Spiel77: --34567" << true;
        QTest::addRow("all agree") << "1234567"
                                   << "1234567" << 1 << "Spiel77: 1234567" << true;
        QTest::addRow("last digit differs") << "1234560"
                                            << "1234567" << 1 << "Schein Nr : 1234560" << false;
        QTest::addRow("short ticket number") << "123456"
                                             << "1234567" << 1 << "Schein Nr : 123456" << false;
        // compareTicket 0 still yields a comparison, but only the plain ticket caption and not
        // red.
        QTest::addRow("not taking part") << "1234567"
                                         << "1234567" << 0 << "Schein Nr : 1234567" << false;
        // These two rows expect the Losnr. fallback used below, that is, no comparison at all when
        // either string is empty.
        QTest::addRow("no ENCORE digits") << "1234567"
                                          << "" << 1 << "Losnr." << false;
        QTest::addRow("no ticket number") << ""
                                          << "1234567" << 1 << "Losnr." << false;
    }
    void ticketNumber()
    {
        Session s = settled();
        QFETCH(QString, ticketNumber);
        QFETCH(QString, spiel77);
        QFETCH(int, compareTicket);
        // Without a comparison the label keeps what it showed ("Losnr." at first).
        const auto shown = Ticket::compare(s.messages, ticketNumber, spiel77, compareTicket == 1)
                               .value_or(Ticket::Comparison{QStringLiteral("Losnr."), false});
        QTEST(shown.caption, "caption");
        QTEST(shown.red, "red");
    }

    void enteringTicketNumber()
    {
        Session s = settled();
        QCOMPARE(Ticket::inputCaption(s.messages), QStringLiteral("Scheinnummer?"));
        QCOMPARE(Ticket::inputPrompt(s.messages), QStringLiteral("Schein Nr : "));
        QCOMPARE(Ticket::caption(s.messages, QStringLiteral("7654321")),
                 QStringLiteral("Schein Nr : 7654321"));
        // An empty ticket number makes the label show the input caption instead of the prompt
        // followed by nothing.
        QCOMPARE(Ticket::labelText(s.messages, QString()), QStringLiteral("Scheinnummer?"));
    }

    void hitSoundIsMadeOnlyWhenMissing()
    {
        const QByteArray wave = HitSound::chirpWave();
        // RIFF/WAVE header check: the RIFF size at offset 4 covers everything after the first 8
        // bytes, and the data size at offset 40 covers everything after a 44-byte header, so the
        // data chunk directly follows the fmt chunk.
        QVERIFY(wave.startsWith("RIFF") && wave.mid(8, 8) == "WAVEfmt ");
        QCOMPARE(qFromLittleEndian<quint32>(wave.constData() + 4), quint32(wave.size() - 8));
        QCOMPARE(qFromLittleEndian<quint32>(wave.constData() + 40), quint32(wave.size() - 44));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("yippee.wav"));
        // ensureFile writes the chirp only where no file exists; overwriting it with four bytes
        // and calling again shows that an existing file is left as it is.
        QVERIFY(HitSound::ensureFile(path));
        QCOMPARE(QFile(path).size(), wave.size());
        QFile own(path);
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("mine");
        own.close();
        QVERIFY(HitSound::ensureFile(path));
        QCOMPARE(QFile(path).size(), 4); // the user's file stays
        // A path whose folders do not exist makes ensureFile return false.
        QVERIFY(!HitSound::ensureFile(dir.filePath(QStringLiteral("no/such/yippee.wav"))));
    }
};

// Runs the slots without a GUI application object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCompleteCheck)
#include "TestCompleteCheck.moc"
