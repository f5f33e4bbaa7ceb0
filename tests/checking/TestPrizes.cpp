#include "../TestDraws.h"
#include "checking/SheetHistory.h"
#include "checking/SheetPrizes.h"
#include "draws/DrawDate.h"

#include <QTest>
#include <cmath>

using Row = TipSheet::Row;

namespace {

Game era(int year, int month, int day)
{
    return GameEras::on(QDate(year, month, day), GameRules::AsPlayed);
}

// A line with `hits` of 1..7 and, with `bonus`, the bonus 8 among its other numbers.
Row lineWith(int hits, bool bonus)
{
    Row row{};
    int next = 20;
    for (int k = 0; k < 7; ++k)
        row[std::size_t(k)] = k < hits ? k + 1 : (bonus && k == hits ? 8 : next++);
    return row;
}

const Row Drawn{1, 2, 3, 4, 5, 6, 7};
constexpr int Bonus = 8;

} // namespace

class TestPrizes : public QObject
{
    Q_OBJECT

private slots:
    // The class of a line at the eras' boundaries: the bonus hit of 5 and 4 became a class of its own
    // with the game of 14.05.2019.
    void classOfLine_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<QString>("expected"); // empty: no prize
        const QDate lastOfEra1(2019, 5, 10), firstOfEra2(2019, 5, 14), firstOfEra3(2026, 4, 14);
        QTest::addRow("era 1: 5 with bonus is a plain 5/7") << lastOfEra1 << 5 << true << "5/7";
        QTest::addRow("era 1: 5 without bonus") << lastOfEra1 << 5 << false << "5/7";
        QTest::addRow("era 1: 4 with bonus is a plain 4/7") << lastOfEra1 << 4 << true << "4/7";
        QTest::addRow("era 1: 6 with bonus") << lastOfEra1 << 6 << true << "6/7+B";
        QTest::addRow("era 1: 3 with bonus") << lastOfEra1 << 3 << true << "3/7+B";
        QTest::addRow("era 2: 5 with bonus") << firstOfEra2 << 5 << true << "5/7+B";
        QTest::addRow("era 2: 5 without bonus") << firstOfEra2 << 5 << false << "5/7";
        QTest::addRow("era 2: 4 with bonus") << firstOfEra2 << 4 << true << "4/7+B";
        QTest::addRow("era 3: 7") << firstOfEra3 << 7 << false << "7/7";
        QTest::addRow("era 3: 3") << firstOfEra3 << 3 << false << "3/7";
        QTest::addRow("2 with bonus wins nothing") << firstOfEra3 << 2 << true << "";
        QTest::addRow("0 wins nothing") << lastOfEra1 << 0 << false << "";
    }
    void classOfLine()
    {
        QFETCH(QDate, date);
        QFETCH(int, hits);
        QFETCH(bool, bonus);
        QFETCH(QString, expected);
        const auto c = Prizes::classOf(era(date.year(), date.month(), date.day()), hits, bonus);
        QCOMPARE(c ? c->name() : QString(), expected);
    }

    void classTable()
    {
        QCOMPARE(Prizes::classes(era(2019, 5, 10)).size(), std::size_t(7));
        QCOMPARE(Prizes::classes(era(2019, 5, 14)).size(), std::size_t(9));
        QCOMPARE(Prizes::classes(era(2026, 4, 14)).size(), std::size_t(9));
        const auto four = *Prizes::classOf(era(2026, 4, 14), 4, false);
        QCOMPARE(four.kind, Prizes::Kind::Fixed);
        QCOMPARE(four.dollars, 20);
        QCOMPARE(Prizes::classOf(era(2026, 4, 14), 3, true)->dollars, 20);
        QCOMPARE(Prizes::classOf(era(2026, 4, 14), 3, false)->kind, Prizes::Kind::FreePlay);
        QCOMPARE(Prizes::classOf(era(2026, 4, 14), 4, true)->kind, Prizes::Kind::Share);
    }

    // Odds per line against the published exact figures (1 in X) and per play.
    void odds_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("perLine");
        QTest::addColumn<double>("perPlay");
        QTest::addRow("49 7/7") << 49 << "7/7" << 85900584.0 << 85900584.0 / 3;
        QTest::addRow("49 6/7+B") << 49 << "6/7+B" << 12271512.0 << 12271512.0 / 3;
        QTest::addRow("49 6/7") << 49 << "6/7" << 299305.0 << 299305.0 / 3;
        QTest::addRow("49 5/7 bonus or not") << 49 << "5/7" << 4750.9 << 4750.9 / 3;
        QTest::addRow("49 4/7 bonus or not") << 49 << "4/7" << 213.8 << 213.8 / 3;
        QTest::addRow("49 3/7+B") << 49 << "3/7+B" << 230.2 << 230.2 / 3;
        QTest::addRow("49 3/7") << 49 << "3/7" << 24.2 << 24.2 / 3;
        QTest::addRow("50 7/7") << 50 << "7/7" << 99884400.0 << 33294800.0;
        QTest::addRow("50 6/7+B") << 50 << "6/7+B" << 14269200.0 << 4756400.0;
        QTest::addRow("50 6/7") << 50 << "6/7" << 339743.0 << 113248.0;
        QTest::addRow("50 5/7+B") << 50 << "5/7+B" << 113248.0 << 37749.0;
        QTest::addRow("50 5/7") << 50 << "5/7" << 5524.0 << 1841.0;
        QTest::addRow("50 4/7+B") << 50 << "4/7+B" << 3315.0 << 1105.0;
        QTest::addRow("50 4/7") << 50 << "4/7" << 248.6 << 82.9;
        QTest::addRow("50 3/7+B") << 50 << "3/7+B" << 248.6 << 82.9;
        QTest::addRow("50 3/7") << 50 << "3/7" << 25.5 << 8.5;
        QTest::addRow("52 7/7") << 52 << "7/7" << 133784560.0 << 33446140.0;
        QTest::addRow("52 6/7+B") << 52 << "6/7+B" << 19112080.0 << 4778020.0;
        QTest::addRow("52 6/7") << 52 << "6/7" << 434366.0 << 108591.0;
        QTest::addRow("52 5/7+B") << 52 << "5/7+B" << 144789.0 << 36197.0;
        QTest::addRow("52 5/7") << 52 << "5/7" << 6734.0 << 1684.0;
        QTest::addRow("52 4/7+B") << 52 << "4/7+B" << 4041.0 << 1010.0;
        QTest::addRow("52 4/7") << 52 << "4/7" << 288.6 << 72.2;
        QTest::addRow("52 3/7") << 52 << "3/7" << 28.2 << 7.0;
        QTest::addRow("50 any prize") << 50 << "" << 20.94 << 7.0;
        QTest::addRow("52 any prize") << 52 << "" << 23.34 << 5.83;
    }
    void odds()
    {
        QFETCH(int, highest);
        QFETCH(QString, name);
        QFETCH(double, perLine);
        QFETCH(double, perPlay);
        const Game game = highest == 49 ? era(2010, 1, 1) : highest == 50 ? era(2020, 1, 1) : era(2026, 5, 1);
        QCOMPARE(game.highestNumber, highest);
        Prizes::Odds odds;
        if (name.isEmpty()) {
            odds = Prizes::anyPrize(game);
        } else {
            const auto& classes = Prizes::classes(game);
            const auto it = std::find_if(classes.begin(), classes.end(),
                                         [&](const Prizes::PrizeClass& c) { return c.name() == name; });
            QVERIFY(it != classes.end());
            odds = Prizes::odds(game, *it);
        }
        // The published figures are rounded (some up, some to the nearest): to the whole number or the
        // digits shown.
        QVERIFY2(std::abs(odds.perLine - perLine) <= (perLine > 1000 ? 1.0 : 0.05),
                 qPrintable(QString::number(odds.perLine, 'f', 3)));
        QVERIFY2(std::abs(odds.perPlay - perPlay) <= (perPlay > 1000 ? 1.0 : 0.05),
                 qPrintable(QString::number(odds.perPlay, 'f', 3)));
    }

    // Twelve rows in era 3 make three plays of four lines at $6; a missing row turns its play into
    // single lines, which still cost a play.
    void playsOfFourLines()
    {
        const Game game = era(2026, 4, 17);
        QCOMPARE(game.linesPerPlay, 4);
        TipSheet sheet;
        for (int row = 0; row < TipSheet::Rows; ++row)
            sheet.cells[std::size_t(row)] = lineWith(0, false);
        sheet.cells[0] = lineWith(4, false);  // $20
        sheet.cells[1] = lineWith(3, true);   // $20
        sheet.cells[2] = lineWith(3, false);  // free play
        sheet.cells[5] = lineWith(5, true);   // share
        sheet.cells[10] = {};                 // the third play is not whole
        sheet.cells[11] = lineWith(4, false); // a single line: $20
        CurrentDraw draw;
        draw.numbers = Drawn;
        draw.bonus = Bonus;
        const SheetPrizes prizes = evaluate(sheet, draw, game, {});

        QCOMPARE(prizes.plays.size(), std::size_t(2));
        QCOMPARE(prizes.plays[0].rows, (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(prizes.plays[0].price, 6);
        QCOMPARE(prizes.plays[0].won.dollars, 40LL);
        QCOMPARE(prizes.plays[0].won.freePlays, 1);
        QCOMPARE(prizes.plays[1].rows, (std::vector<int>{4, 5, 6, 7}));
        QCOMPARE(prizes.plays[1].won.shares, QStringList{QStringLiteral("5/7+B")});
        QCOMPARE(prizes.singleRows, (std::vector<int>{8, 9, 11}));
        QCOMPARE(prizes.lines[5]->prizeClass->name(), QStringLiteral("5/7+B"));
        QVERIFY(!prizes.lines[10]);
        QVERIFY(!prizes.lines[4]->prizeClass);
        QCOMPARE(prizes.won.dollars, 60LL);
        QCOMPARE(prizes.cost, 18); // two plays and one more for the three single lines
        QCOMPARE(prizes.won.text(), QStringLiteral("$60 + 1 Freispiel + Anteil 5/7+B"));
        // The same sheet in era 2: four plays of three, all twelve rows but row 11 in whole plays.
        const SheetPrizes era2 = evaluate(sheet, draw, era(2020, 1, 3), {});
        QCOMPARE(era2.plays.size(), std::size_t(3));
        QCOMPARE(era2.singleRows, (std::vector<int>{9, 11}));
        QCOMPARE(era2.cost, 20);
    }

    // A row equal to one of the date's extra draws, in any order of its numbers, is reported with it;
    // the extra draws end at the next main draw or the next date.
    void rowMatchesMaxMillionsDraw()
    {
        const QDate date(2024, 3, 1);
        const Row million{3, 9, 14, 22, 30, 41, 48};
        const std::vector<DrawRecord> records{
            drawRecord(date, Drawn, Bonus),
            drawRecord(date, {2, 9, 14, 22, 30, 41, 48}, 0),
            drawRecord(date, million, 0),
            drawRecord(date.addDays(4), {5, 6, 7, 8, 9, 10, 11}, 0), // a main draw stored without its bonus
            drawRecord(date.addDays(4), lineWith(0, false), 0),
        };
        const auto extras = ExtraDraws::of(records, 0);
        QCOMPARE(extras.size(), std::size_t(2));
        QCOMPARE(extras[1].series, QStringLiteral("MAXMILLIONS"));
        TipSheet sheet;
        sheet.cells[0] = lineWith(0, false);
        sheet.cells[4] = {48, 41, 30, 22, 14, 9, 3};
        const SheetPrizes prizes = evaluate(sheet, CurrentDraw::of(records[0], 0), era(2024, 3, 1), extras);
        QCOMPARE(prizes.extra.size(), std::size_t(1));
        QCOMPARE(prizes.extra[0].row, 4);
        QCOMPARE(prizes.extra[0].draw.index, 2);
        QCOMPARE(prizes.extra[0].text(), QStringLiteral("MAXMILLIONS 2/2: 7 Richtige – $1.000.000 geteilt"));
        QVERIFY(ExtraDraws::of(records, 3).size() == 1);
        QVERIFY(ExtraDraws::of(records, 2).empty()); // not a main draw's position: nothing follows it
    }

    void encore_data()
    {
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<long long>("prize");
        // Drawn: 1234567.
        QTest::addRow("all seven") << "1234567" << 7 << 7 << 1'000'000LL;
        QTest::addRow("last six") << "9234567" << 0 << 6 << 100'000LL;
        QTest::addRow("first six") << "1234560" << 6 << 0 << 10'000LL;
        QTest::addRow("first five and last one") << "1234507" << 5 << 1 << 502LL;
        QTest::addRow("first two and last two") << "1290067" << 2 << 2 << 10LL;
        QTest::addRow("last one") << "0000007" << 0 << 1 << 2LL;
        QTest::addRow("first digit only: nothing") << "1999999" << 1 << 0 << 0LL;
        QTest::addRow("nothing") << "0000000" << 0 << 0 << 0LL;
    }
    void encore()
    {
        QFETCH(QString, ticket);
        const Encore::Result r = Encore::check(ticket, QStringLiteral("1234567"));
        QTEST(r.left, "left");
        QTEST(r.right, "right");
        QVERIFY(r.prize.has_value());
        QTEST(*r.prize, "prize");
    }
    void encoreUnknown()
    {
        // The file's all-zero digits stand for a draw without ENCORE.
        for (const QString& drawn : {QString(), QStringLiteral("0000000")}) {
            const Encore::Result r = Encore::check(QStringLiteral("1234567"), drawn);
            QVERIFY(!r.prize);
            QCOMPARE(r.text(), QStringLiteral("ENCORE unbekannt"));
        }
        QVERIFY(!Encore::isTicket(QStringLiteral("12345")));
        QVERIFY(!Encore::isTicket(QStringLiteral("12345a7")));
    }

    // Three draws by hand: one in era 1 before the start, two after, one in era 2 with an extra draw the
    // second row matches. Sheet: row 1 = 1..7-like line, row 2 = the extra draw's numbers.
    void historyByHand()
    {
        const Row extra{10, 11, 12, 13, 14, 15, 16};
        const std::vector<DrawRecord> records{
            drawRecord(QDate(2019, 5, 3), Drawn, Bonus),                  // before `from`
            drawRecord(QDate(2019, 5, 10), {1, 2, 3, 4, 5, 30, 31}, 6),   // era 1: row 1 has 5 + B -> 5/7
            drawRecord(QDate(2019, 5, 14), {1, 2, 3, 30, 31, 32, 33}, 5), // era 2: row 1 has 3 + B -> $20
            drawRecord(QDate(2019, 5, 14), extra, 0),
            drawRecord(QDate(2019, 5, 17), {1, 2, 3, 4, 30, 31, 32}, 40), // after the last position
        };
        TipSheet sheet;
        sheet.cells[0] = {1, 2, 3, 4, 5, 6, 7};
        sheet.cells[1] = extra;
        const SheetHistory h = sheetHistory(records, sheet, QDate(2019, 5, 4), 3, GameRules::AsPlayed);
        QCOMPARE(h.draws, 2);
        QCOMPARE(h.count(QStringLiteral("5/7"))->count, 1);
        QCOMPARE(h.count(QStringLiteral("5/7+B"))->count, 0);
        QCOMPARE(h.count(QStringLiteral("3/7+B"))->count, 1);
        QCOMPARE(h.won.dollars, 20LL);
        QCOMPARE(h.cost, 10LL); // two lines: one play of $5 per draw
        QCOMPARE(h.extraMatches, 1);
        QCOMPARE(h.first, QDate(2019, 5, 10));
        QCOMPARE(h.last, QDate(2019, 5, 14));
        QCOMPARE(h.best.size(), std::size_t(2));
        QCOMPARE(h.best[0].date, QDate(2019, 5, 14)); // the extra draw's match ranks first
        QCOMPARE(h.best[1].bestClass, QStringLiteral("5/7"));
        // Expected: two lines in a 7-of-49 draw and two in a 7-of-50 draw.
        const double p49 =
            Prizes::probability(era(2019, 5, 10), *Prizes::classOf(era(2019, 5, 10), 3, false));
        const double p50 =
            Prizes::probability(era(2019, 5, 14), *Prizes::classOf(era(2019, 5, 14), 3, false));
        QVERIFY(std::abs(h.count(QStringLiteral("3/7"))->expected - 2 * (p49 + p50)) < 1e-12);
        QCOMPARE(h.count(QStringLiteral("5/7+B"))->expected,
                 2 * Prizes::probability(era(2019, 5, 14), *Prizes::classOf(era(2019, 5, 14), 5, true)));
    }

    void historyStops()
    {
        std::vector<DrawRecord> records;
        for (int i = 0; i < 200; ++i)
            records.push_back(drawRecord(QDate(2020, 1, 3).addDays(7 * i), Drawn, Bonus));
        TipSheet sheet;
        sheet.cells[0] = Drawn;
        int polls = 0;
        RunControl run;
        run.stopRequested = [&polls] { return ++polls > 1; };
        const SheetHistory h = sheetHistory(records, sheet, QDate(2000, 1, 1), 199, GameRules::AsPlayed, run);
        QVERIFY(h.stopped);
        QVERIFY(h.draws > 0 && h.draws < 200);
        QCOMPARE(h.count(QStringLiteral("7/7"))->count, h.draws);
    }
};

QTEST_GUILESS_MAIN(TestPrizes)
#include "TestPrizes.moc"
