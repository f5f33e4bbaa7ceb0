/*
 * Tests the backtest and the draw similarity analysis on small made-up draw series. The backtest()
 * helper builds the inputs with classic rules and fixed dates and values, so a test varies only
 * the records, start, sheet, options and recompute flag. The similarity tests check tables counted
 * by hand, a stop through the goOn hook, the RTF report, and agreement with a plain comparison of
 * every pair in the test itself.
 */
#include "../generator/GeneratorFixture.h"
#include "analysis/Backtest.h"
#include "analysis/Similarity.h"

#include <QFile>
#include <QTest>
#include <bit>

namespace {
const QDate kFirst(2024, 1, 5); // a Friday
// Draws one week apart, starting on kFirst, all with the same numbers and bonus 8.
std::vector<DrawRecord> fridays(int count, std::array<int, 7> numbers = {1, 2, 3, 4, 5, 6, 7})
{
    std::vector<DrawRecord> r;
    for (int i = 0; i < count; ++i)
        r.push_back(Fixture::draw(kFirst.addDays(7 * i), numbers, 8));
    return r;
}
double day(const QDate& d)
{
    return DrawDate::fromQDate(d);
}
} // namespace

// The parameter backtest and the draw similarity analysis as the model computes them, classic rules.
class TestAnalyses : public QObject
{
    Q_OBJECT

    MessageTable m_messages;

    Backtest::Result backtest(const std::vector<DrawRecord>& records, const QDate& start,
                              const TipSheet& sheet = {}, GeneratorOptions options = {},
                              bool recompute = false)
    {
        TipSheet s = sheet;
        // An untouched sheet gets three tips, which is where the "three tips a step" counts below
        // come from.
        if (s.tipCount == 6 && sheet == TipSheet{})
            s.tipCount = 3;
        // The values are positional; fixing all but the parameters keeps two calls with equal
        // arguments fully alike.
        const Backtest::Inputs in{records,
                                  m_messages,
                                  options,
                                  s,
                                  GameRules::Classic,
                                  day(start),
                                  day(QDate(2030, 1, 1)),
                                  day(QDate(2011, 5, 22)),
                                  true,
                                  4711,
                                  recompute};
        return Backtest::run(in);
    }

private slots:
    void stepsFromTheStartToTheLastDraw_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("steps");
        // Ten Fridays put the last draw at week 9. A start there gives one step, and a start at
        // week 6 gives four.
        QTest::addRow("on the last draw: one step") << kFirst.addDays(7 * 9) << 1;
        QTest::addRow("earlier: the last draw twice") << kFirst.addDays(7 * 6) << 4;
    }
    void stepsFromTheStartToTheLastDraw()
    {
        QFETCH(QDate, start);
        QFETCH(int, steps);
        const auto r = backtest(fridays(10), start);
        QCOMPARE(r.steps, steps);
        int checked = 0, weekend = 0;
        for (const auto& line : r.counts) {
            // Columns 0 and 1 of a counts line are the weekend columns and 2 and 3 the others, as
            // this test and the Saturday test below check.
            checked += line[0] + line[1] + line[2] + line[3];
            weekend += line[0] + line[1];
        }
        QCOMPARE(checked, 3 * steps); // three tips a step, none with seven hits
        QCOMPARE(weekend, 0);         // Fridays only
        QCOMPARE(Backtest::report(r, m_messages).split(QStringLiteral("\r\n")).at(17),
                 QString::number(steps) + QStringLiteral(" Ziehungen"));
    }

    void startOnTodayRunsNoStep()
    {
        const QDate today(2030, 1, 1);
        const std::vector<DrawRecord> records = fridays(10);
        // Start and end are the same day, so no step runs. Empty options and sheet are passed
        // directly here, so the tip count stays at the sheet's default.
        const Backtest::Inputs in{records, m_messages, {}, {},   GameRules::Classic, day(today), day(today),
                                  0,       true,       1,  false};
        const auto r = Backtest::run(in);
        QCOMPARE(r.steps, 0);
        QCOMPARE(Backtest::report(r, m_messages),
                 QStringLiteral("Die aktuellen Einstellungen brachten für Di. und Fr.\r\n"
                                "0x\t=>\t0\t=>\t0\r\n0x + Bonus\t=>\t0\t=>\t0\r\n1x\t=>\t0\t=>\t0\r\n"
                                "1x + Bonus\t=>\t0\t=>\t0\r\n2x\t=>\t0\t=>\t0\r\n2x + Bonus\t=>\t0\t=>\t0\r\n"
                                "3x\t=>\t0\t=>\t0\r\n3x + Bonus\t=>\t0\t=>\t0\r\n4x\t=>\t0\t=>\t0\r\n"
                                "4x + Bonus\t=>\t0\t=>\t0\r\n5x\t=>\t0\t=>\t0\r\n5x + Bonus\t=>\t0\t=>\t0\r\n"
                                "6x\t=>\t0\t=>\t0\r\n6x + Bonus\t=>\t0\t=>\t0\r\n7x\t=>\t0\t=>\t0\r\n"
                                "\r\n0 Ziehungen\r\n"));
    }

    void weekendDrawsFillTheFirstColumn()
    {
        std::vector<DrawRecord> saturdays;
        // kFirst + 1 is a Saturday, so all six draws fall on the weekend.
        for (int i = 0; i < 6; ++i)
            saturdays.push_back(Fixture::draw(kFirst.addDays(1 + 7 * i), {1, 2, 3, 4, 5, 6, 7}, 8));
        const auto r = backtest(saturdays, kFirst.addDays(1));
        int weekday = 0;
        for (const auto& line : r.counts)
            weekday += line[2] + line[3];
        QCOMPARE(weekday, 0);
    }

    // New tips only after a step with three hits: a locked row that never hits keeps the first tips; one
    // that always hits seven recomputes at every step.
    void recomputeOnlyAfterThreeHits()
    {
        GeneratorOptions impossible; // no generated tip passes: only the locked row is checked
        impossible.budgetThousands = 1;
        impossible.crossSum = {279, 21};
        TipSheet sheet;
        sheet.locked[0] = true;
        sheet.cells[0] = {40, 41, 42, 43, 44, 45, 46};
        const auto never = backtest(fridays(8), kFirst, sheet, impossible, true);
        QCOMPARE(never.computations, 1);
        QCOMPARE(never.counts[0][2], never.steps);
        // Now the row equals every draw, giving seven hits at each step, so a new computation
        // follows every step.
        sheet.cells[0] = {1, 2, 3, 4, 5, 6, 7};
        const auto always = backtest(fridays(8), kFirst, sheet, impossible, true);
        QCOMPARE(always.computations, always.steps);
        // Without the recompute flag the count is the same, so under these options the flag does
        // not change how often tips are computed.
        QCOMPARE(backtest(fridays(8), kFirst, sheet, impossible, false).computations, always.steps);
    }

    void sameSeedSameReport()
    {
        const auto draws = Fixture::weeklyDraws(60, QDate(2016, 6, 3));
        const auto a = backtest(draws, QDate(2016, 3, 1));
        const auto b = backtest(draws, QDate(2016, 3, 1));
        QCOMPARE(Backtest::report(a, m_messages), Backtest::report(b, m_messages));
        // Two runs with equal inputs must agree in their report and their random counts, and more
        // than ten steps ensure the comparison covers enough steps.
        QCOMPARE(a.random, b.random);
        QVERIFY(a.steps > 10);
    }

    void expectedCountsFollowTheOdds()
    {
        // 7 of 49: C(7,k) C(42,7-k) / C(49,7)
        QCOMPARE(Backtest::hitProbability(7, 49), 1.0 / 85900584.0);
        // C(7,3) = 35 and C(42,4) = 111930, so three hits have probability 35 × 111930 / 85900584.
        QVERIFY(qFuzzyCompare(Backtest::hitProbability(3, 49), 35.0 * 111930.0 / 85900584.0));
        double total = 0;
        for (int k = 0; k <= 7; ++k)
            total += Backtest::hitProbability(k, 49);
        // The probabilities for 0 to 7 hits cover every case, so they add up to one.
        QVERIFY(qFuzzyCompare(total, 1.0));
        // Over a run the expected counts add up to the tickets checked.
        const auto r = backtest(fridays(10), kFirst);
        double expected = 0, random = 0;
        for (const auto& line : r.expected)
            expected += line[0] + line[1];
        for (const auto& line : r.random)
            random += line[0] + line[1];
        QVERIFY(qFuzzyCompare(expected, 3.0 * r.steps));
        QCOMPARE(random, 3.0 * r.steps);
        QVERIFY(Backtest::verdict(r).text.startsWith(QStringLiteral("Nicht besser")) ||
                Backtest::verdict(r).text.startsWith(QStringLiteral("Besser")));
    }

    // Four draws counted by hand; the last base draw has no next draw.
    void similarityTables()
    {
        // Five records, the fourth an extra draw (bonus 0) on the third draw's day.
        const std::vector<DrawRecord> records{
            Fixture::draw(kFirst, {1, 2, 3, 4, 5, 6, 7}, 8),
            Fixture::draw(kFirst.addDays(7), {1, 2, 3, 10, 11, 12, 13}, 8),
            Fixture::draw(kFirst.addDays(14), {1, 2, 20, 21, 22, 23, 24}, 8),
            Fixture::draw(kFirst.addDays(14), {1, 2, 3, 4, 5, 6, 30}, 0), // no main draw: not looked at
            Fixture::draw(kFirst.addDays(21), {1, 30, 31, 32, 33, 34, 35}, 8),
        };
        // Start is draw 2's day, main draws only, threshold 7. Table index k counts the pairs
        // sharing k numbers: three pairs share one, two share two, and one shares three.
        const auto r = Similarity::run(records, day(kFirst.addDays(7)), true, 7);
        // Base draws 2, 3 and 4 against every earlier draw: 2-1: 3; 3-1: 2, 3-2: 2; 4-1: 1, 4-2: 1, 4-3: 1
        QCOMPARE(r.database, (Similarity::Table{0, 3, 2, 1, 0, 0, 0}));
        // Draw 2 shares {1, 2} with draw 3, and draw 3 shares {1} with draw 4; draw 4 has no
        // following draw.
        QCOMPARE(r.next, (Similarity::Table{0, 1, 1, 0, 0, 0, 0}));   // 2-3: 2, 3-4: 1
        QCOMPARE(r.second, (Similarity::Table{0, 1, 0, 0, 0, 0, 0})); // 2-4: 1
        // No base draw has a draw three places after it.
        QCOMPARE(r.third, Similarity::Table{});
        QVERIFY(!r.stoppedAt);

        int asked = 0;
        Similarity::Hooks no;
        // The hook answers false at once (1 > 5 fails), so the first question ends the run.
        no.goOn = [&](const QDate&) { return ++asked > 5; };
        // From kFirst with threshold 3, draw 1 has no earlier draw; draw 2 shares {1, 2, 3} with
        // draw 1, so the question names kFirst, the run stops there, and the hook is asked once.
        const auto stopped = Similarity::run(records, day(kFirst), true, 3, no);
        QCOMPARE(stopped.stoppedAt, std::optional<QDate>(kFirst)); // base draw 2 shares three with draw 1
        QCOMPARE(asked, 1);

        const QByteArray rtf = Similarity::reportRtf(r, m_messages);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(
            rtf.contains("Treffer von Ziehungen in der Datenbank\\par\r\n0x    =>0\\par\r\n1x    =>3\\par"));
        QVERIFY(rtf.contains("Wie oft gab es bei der n\\u228?chsten Ziehung"));
    }

    // The database table is counted by shared subsets; every pair compared one by one must give the
    // same tables, the same stops and the same questions, for files with days of several draws, a draw
    // holding a number twice, draws alike in all numbers and records out of date order.
    void similarityAgreesWithComparingEveryPair_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("mainDrawOnly");
        QTest::newRow("in order") << 0 << 7 << true;
        QTest::newRow("extra draws counted") << 0 << 7 << false;
        QTest::newRow("threshold 5, going on") << 0 << 5 << false;
        QTest::newRow("threshold 4, stop at the third") << 1 << 4 << true;
        QTest::newRow("repeats and twins") << 2 << 7 << false;
        QTest::newRow("out of order") << 3 << 6 << false;
    }
    void similarityAgreesWithComparingEveryPair()
    {
        QFETCH(int, variant);
        QFETCH(int, threshold);
        QFETCH(bool, mainDrawOnly);
        std::vector<DrawRecord> records;
        // Each weekly draw is followed by an extra draw on its day whose last three numbers are
        // moved up by one, with 49 wrapping to 1.
        for (const DrawRecord& r : Fixture::weeklyDraws(400, kFirst.addDays(7 * 400), 5)) {
            records.push_back(r);
            DrawRecord extra = r; // an extra draw on the same day, sharing four numbers
            extra.bonus = 0;
            for (int k = 4; k < 7; ++k)
                extra.zahlen[std::size_t(k)] = std::uint8_t(r.zahlen[std::size_t(k)] % 49 + 1);
            records.push_back(extra);
        }
        if (variant == 2) {
            // Variant 2 gives record 101 a number twice, makes record 300 equal to record 200 in
            // every number, and puts a 0 into record 301.
            records[101].zahlen[3] = records[101].zahlen[4]; // one number twice
            records[300].zahlen = records[200].zahlen;       // alike in every number
            records[301].zahlen[0] = 0;
        }
        // Variant 3 swaps two records far apart, so file order no longer follows date order.
        if (variant == 3)
            std::swap(records[50], records[600]);
        const double start = day(kFirst.addDays(7 * 100));

        // Every pair, as the analysis was first written.
        Similarity::Result expected;
        std::vector<QDate> expectedQuestions;
        const int stopAt = variant == 1 ? 3 : -1;
        [&] {
            std::vector<const DrawRecord*> draws;
            for (const DrawRecord& r : records)
                if (!mainDrawOnly || r.isMainDraw())
                    draws.push_back(&r);
            // Each draw becomes a 64-bit set, so a number held twice counts once; the & 63 keeps
            // every shift below 64.
            auto shared = [](const DrawRecord& a, const DrawRecord& b) {
                std::uint64_t ma = 0, mb = 0;
                for (int k = 0; k < 7; ++k) {
                    ma |= std::uint64_t(1) << (a.zahlen[std::size_t(k)] & 63);
                    mb |= std::uint64_t(1) << (b.zahlen[std::size_t(k)] & 63);
                }
                return std::popcount(ma & mb);
            };
            auto tally = [](Similarity::Table& t, int n) { ++t[std::size_t(n)]; };
            // The reference compares each base draw on or after start with the draws listed before
            // it. The scan ends at the first of them not strictly earlier in date, so same-day
            // draws and out-of-order records end it.
            for (std::size_t b = 0; b < draws.size(); ++b) {
                if (draws[b]->datum < start)
                    continue;
                for (std::size_t e = 0; e < b && draws[e]->datum < draws[b]->datum; ++e) {
                    const int n = shared(*draws[b], *draws[e]);
                    tally(expected.database, n);
                    if (n >= threshold) {
                        expectedQuestions.push_back(DrawDate::toQDate(draws[e]->datum));
                        // Only variant 1 stops, at the third question; stopAt -1 never matches.
                        if (int(expectedQuestions.size()) == stopAt) {
                            expected.stoppedAt = expectedQuestions.back();
                            return;
                        }
                    }
                }
                // The next, second and third tables pair the base draw with the draws one, two and
                // three places later in the list.
                Similarity::Table* following[] = {&expected.next, &expected.second, &expected.third};
                for (std::size_t k = 1; k <= 3 && b + k < draws.size(); ++k)
                    tally(*following[k - 1], shared(*draws[b], *draws[b + k]));
            }
        }();

        std::vector<QDate> questions;
        Similarity::Hooks hooks;
        // The hook notes every date asked about and refuses at the same count as the reference, so
        // both runs must stop after the same question.
        hooks.goOn = [&](const QDate& found) {
            questions.push_back(found);
            return int(questions.size()) != stopAt;
        };
        const auto r = Similarity::run(records, start, mainDrawOnly, threshold, hooks);
        QCOMPARE(r.database, expected.database);
        QCOMPARE(r.next, expected.next);
        QCOMPARE(r.second, expected.second);
        QCOMPARE(r.third, expected.third);
        QCOMPARE(r.stoppedAt, expected.stoppedAt);
        QCOMPARE(questions, expectedQuestions);
    }
};

// Runs the test class with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestAnalyses)
#include "TestAnalyses.moc"
