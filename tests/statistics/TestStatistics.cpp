/*
 * Tests the statistics themselves, without a window. It covers rounding, which draws a
 * StatisticWindow counts, each statistic's bars, axis bounds, colours, titles and axis names,
 * rates for a number added later, and texts remade in another language. It also covers
 * Actions::runStatistic, which stores its result as the session's chart. The helpers build draws
 * from a date and numbers, read a series' values, and look up one bar by its category. Most tests
 * use a window over 2020 whose start date counts only when closedStart is true.
 */
#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "session/Actions.h"
#include "statistics/StatisticRunner.h"
#include "statistics/Statistics.h"

#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>

using Bars = QList<double>;
// Lets StatisticKind be a column of the data-driven tests.
Q_DECLARE_METATYPE(StatisticKind)

namespace {

// Fills zahlen from the list in order. The bonus defaults to 49; a bonus of 0 makes the record one
// that the main-draw filter skips, as mainDrawFilter shows.
DrawRecord draw(const QDate& date, std::initializer_list<int> numbers, int bonus = 49)
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(date);
    int i = 0;
    for (int n : numbers)
        r.zahlen[i++] = std::uint8_t(n);
    r.bonus = std::uint8_t(bonus);
    return r;
}

Bars values(const StatisticSeries& s)
{
    Bars v;
    for (const auto& b : s.bars)
        v << b.y;
    return v;
}

// Returns the value of the bar whose category is x, or -1 when no bar has it. No expected value in
// these tests equals -1.
double y(const StatisticSeries& s, int x)
{
    for (const auto& b : s.bars)
        if (int(b.x) == x)
            return b.y;
    return -1;
}

const QDate Start(2020, 1, 1);
const QDate End(2020, 12, 31);

// closedStart decides whether a draw on the start date counts; a draw on the end date counts
// either way.
StatisticWindow window(bool closedStart, bool mainDrawOnly = true)
{
    return {DrawDate::fromQDate(Start), DrawDate::fromQDate(End), closedStart, mainDrawOnly};
}

// Two draws inside the window: 1..7 (cross sum 28) and 8..14 (cross sum 77).
std::vector<DrawRecord> twoDraws()
{
    return {draw(QDate(2020, 1, 3), {1, 2, 3, 4, 5, 6, 7}),
            draw(QDate(2020, 1, 10), {8, 9, 10, 11, 12, 13, 14})};
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void windowStart();
    void mainDrawFilter();
    void frequency();
    void frequencyWithoutDraws();
    void overdue();
    void groups();
    void crossSums();
    void composition();
    void noDrawsIsAnError();
    void tipDistribution();
    void titles_data();
    void titles();
    void everyChartNamesItsAxes_data();
    void everyChartNamesItsAxes();
    void rateOfANumberThatJoinedLater();
    void textsMadeAgainInAnotherLanguage();
    void runnerReplacesChartAndKeepsCurrentDraw();
    void runnerErrorsKeepChart();
};

void TestStatistics::roundHalfEven_data()
{
    // Ties go to the even neighbour, so 150.5 becomes 150 and 0.5 becomes 0; other values round to
    // the nearest whole number.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::addRow("below half") << 57.142857 << 57.0;
    QTest::addRow("above half") << 42.857142 << 43.0;
    QTest::addRow("half to even below") << 150.5 << 150.0;
    QTest::addRow("half to even above") << 151.5 << 152.0;
    QTest::addRow("whole") << 28.0 << 28.0;
    QTest::addRow("zero half") << 0.5 << 0.0;
}

void TestStatistics::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(Statistics::roundHalfEven(value), rounded);
}

void TestStatistics::windowStart()
{
    // On the start date, on the end date, and a day after the end.
    const std::vector<DrawRecord> records{draw(Start, {1, 2, 3, 4, 5, 6, 7}),
                                          draw(End, {8, 9, 10, 11, 12, 13, 14}),
                                          draw(End.addDays(1), {15, 16, 17, 18, 19, 20, 21})};
    MessageTable m;
    // Closed window: the draws on Start and End count, and the one a day later does not.
    const auto freq = Statistics::frequency(records, window(true), m, {}, Game::classic());
    QCOMPARE(y(freq, 1), 1.0);
    QCOMPARE(y(freq, 8), 1.0);
    QCOMPARE(y(freq, 15), 0.0);

    // Open window: only the draw on End counts, so m is 1 and a number never drawn gets m + 1 = 2.
    const auto late = Statistics::overdue(records, window(false), m, Game::classic());
    QCOMPARE(y(late, 8), 1.0);
    QCOMPARE(y(late, 1), 2.0); // not counted: the same as never drawn in one window draw
    QCOMPARE(y(late, 15), 2.0);
}

void TestStatistics::mainDrawFilter()
{
    // With a bonus of 0 and mainDrawOnly set, the record is skipped.
    const std::vector<DrawRecord> records{draw(QDate(2020, 2, 1), {1, 2, 3, 4, 5, 6, 7}, 0)};
    MessageTable m;
    const auto filtered =
        Statistics::frequency(records, window(true, true), m, QStringLiteral("old"), Game::classic());
    QCOMPARE(y(filtered, 1), 0.0);
    QCOMPARE(filtered.title, QStringLiteral("old"));
    const auto all = Statistics::frequency(records, window(true, false), m, {}, Game::classic());
    QCOMPARE(y(all, 1), 1.0);
    QVERIFY(all.title.contains(QStringLiteral("Ziehungen: 1")));
    // A skipped record neither ages nor resets a number.
    const auto late = Statistics::overdue(records, window(false, true), m, Game::classic());
    // No draw is counted, so m is 0 and every number gets the never-drawn value m + 1 = 1.
    QCOMPARE(values(late), Bars(49, 1.0));
}

void TestStatistics::frequency()
{
    // Seven draws cover every number 1..49 once; the bonus numbers must not count.
    std::vector<DrawRecord> records;
    // Draw d holds 7d+1..7d+7, so draws 0..6 cover 1..49 once each. Their bonus of 1 would raise
    // number 1 to 2 if it counted.
    for (int d = 0; d < 7; ++d) {
        const int b = d * 7;
        records.push_back(
            draw(QDate(2020, 3, 1).addDays(7 * d), {b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7}, 1));
    }
    const auto s = Statistics::frequency(records, window(true), MessageTable(), {}, Game::classic());
    QCOMPARE(values(s), Bars(49, 1.0));
    // Fixed bounds are the smallest and largest count: 1 and 1 here.
    QCOMPARE(s.scale, StatisticSeries::Scale::Fixed);
    QCOMPARE(s.axisMinimum, 1.0);
    QCOMPARE(s.axisMaximum, 1.0);
    for (int i = 0; i < 49; ++i) {
        QCOMPARE(s.bars[i].x, double(i + 1));
        QCOMPARE(*s.bars[i].colour, Game::isPrime(i + 1) ? StatisticSeries::Red : StatisticSeries::Green);
    }

    // Adds 1..6 and 8. The counts become 2 for 1..6 and 8 and stay 1 for the rest, so the bounds
    // become 1..2.
    records.push_back(draw(QDate(2020, 6, 1), {1, 2, 3, 4, 5, 6, 8}));
    const auto t = Statistics::frequency(records, window(true), MessageTable(), {}, Game::classic());
    QCOMPARE(t.axisMinimum, 1.0);
    QCOMPARE(t.axisMaximum, 2.0);
    QCOMPARE(y(t, 7), 1.0);
    QCOMPARE(y(t, 8), 2.0);
}

void TestStatistics::frequencyWithoutDraws()
{
    // No records: 49 zeros, bounds of 0..0, and the previous title kept.
    const auto s =
        Statistics::frequency({}, window(true), MessageTable(), QStringLiteral("vorher"), Game::classic());
    QCOMPARE(values(s), Bars(49, 0.0));
    QCOMPARE(s.axisMinimum, 0.0);
    QCOMPARE(s.axisMaximum, 0.0);
    QCOMPARE(s.title, QStringLiteral("vorher"));
}

void TestStatistics::overdue()
{
    const std::vector<DrawRecord> records{draw(QDate(2020, 1, 3), {1, 2, 3, 4, 5, 6, 7}),
                                          draw(QDate(2020, 1, 10), {1, 9, 10, 11, 12, 13, 14}, 8),
                                          draw(QDate(2020, 1, 17), {15, 16, 17, 18, 19, 20, 21})};
    // Each value counts draws back from the latest window draw, which counts as 1. Here m is 3
    // window draws.
    const auto s = Statistics::overdue(records, window(false), MessageTable(), Game::classic());
    QCOMPARE(s.bars.size(), size_t(49));
    QCOMPARE(y(s, 15), 1.0); // latest draw
    QCOMPARE(y(s, 9), 2.0);  // the draw before it
    QCOMPARE(y(s, 1), 2.0);  // drawn twice: the later draw counts
    QCOMPARE(y(s, 2), 3.0);
    QCOMPARE(y(s, 8), 4.0); // bonus only: never drawn, m + 1
    QCOMPARE(y(s, 49), 4.0);
    QCOMPARE(s.axisMinimum, 1.0);
    QCOMPARE(s.axisMaximum, 4.0);
    // bars[1] is number 2, a prime, so it is red.
    QCOMPARE(*s.bars[1].colour, StatisticSeries::Red);
}

void TestStatistics::groups()
{
    using Statistics::GroupSize;
    // A pair is two consecutive numbers drawn together, counted under the smaller one. The bonus
    // never completes a group.
    const std::vector<DrawRecord> records{
        draw(QDate(2020, 1, 3), {5, 6, 7, 20, 30, 40, 45}),
        draw(QDate(2020, 1, 10), {12, 33, 35, 37, 39, 41, 46}, 13), // bonus 13 would complete 12-13
        draw(QDate(2020, 1, 17), {46, 47, 48, 49, 1, 3, 10}),
    };
    MessageTable m;
    const auto pairs = Statistics::groups(records, window(false), m, GroupSize::Pairs, Game::classic());
    // 48 bars, for categories 1..48.
    QCOMPARE(pairs.bars.size(), size_t(48));
    // The first draw gives 5-6 and 6-7. Number 7 has no partner because 8 is missing. 48 comes
    // from 48-49 in the third draw.
    QCOMPARE(y(pairs, 5), 1.0);
    QCOMPARE(y(pairs, 6), 1.0);
    QCOMPARE(y(pairs, 7), 0.0);
    QCOMPARE(y(pairs, 12), 0.0);
    QCOMPARE(y(pairs, 48), 1.0);
    QCOMPARE(pairs.scale, StatisticSeries::Scale::Fixed);
    QCOMPARE(pairs.axisMaximum, 1.0);
    // Groups carry no per-bar colour.
    QVERIFY(!pairs.bars[0].colour);

    const auto triples = Statistics::groups(records, window(false), m, GroupSize::Triples, Game::classic());
    // Triples are 5-6-7, 46-47-48 and 47-48-49. In 47 bars, 5 and 47 are counted; 6 is not,
    // because 8 is missing.
    QCOMPARE(triples.bars.size(), size_t(47));
    QCOMPARE(y(triples, 5), 1.0);
    QCOMPARE(y(triples, 6), 0.0);
    QCOMPARE(y(triples, 47), 1.0);

    const auto quads = Statistics::groups(records, window(false), m, GroupSize::Quads, Game::classic());
    // Only 46-47-48-49 forms a quad, and the quad statistic uses automatic bounds from 0.
    QCOMPARE(quads.bars.size(), size_t(49));
    QCOMPARE(y(quads, 46), 1.0);
    QCOMPARE(y(quads, 47), 0.0);
    QCOMPARE(y(quads, 48), 0.0);
    QCOMPARE(y(quads, 49), 0.0);
    QCOMPARE(quads.scale, StatisticSeries::Scale::Automatic);
    QCOMPARE(quads.axisMinimum, 0.0);
    QCOMPARE(quads.axisMaximum, 1.0);
}

void TestStatistics::crossSums()
{
    // Cross sums 150 and 160; the one on the start date (28) is outside the open window.
    const std::vector<DrawRecord> records{draw(Start, {1, 2, 3, 4, 5, 6, 7}),
                                          draw(QDate(2020, 5, 1), {10, 15, 20, 25, 30, 1, 49}),
                                          draw(End, {10, 15, 20, 25, 30, 11, 49})};
    // The window is open, so the start-date draw with cross sum 28 is left out. That leaves 150
    // (10+15+20+25+30+1+49) and 160 (10+15+20+25+30+11+49).
    const auto s = Statistics::crossSums(records, window(false), MessageTable());
    // The bars span only the drawn cross sums, 150..160: 11 bars, with the nine between them at 0.
    QCOMPARE(s.bars.size(), size_t(11));
    QCOMPARE(s.bars.front().x, 150.0);
    QCOMPARE(s.bars.back().x, 160.0);
    Bars expected(11, 0.0);
    expected.front() = expected.back() = 1;
    QCOMPARE(values(s), expected);
    QCOMPARE(s.scale, StatisticSeries::Scale::Automatic);
    QCOMPARE(s.axisMinimum, 0.0);
    QCOMPARE(s.axisMaximum, 1.0);
    // The title ends with the mean cross sum, (150 + 160) / 2 = 155.
    QVERIFY(s.title.endsWith(QStringLiteral("Quersumme: 155")));

    // A single draw gives a single bar.
    const auto one = Statistics::crossSums({records[1]}, window(false), MessageTable());
    QCOMPARE(one.bars.size(), size_t(1));
    QCOMPARE(one.bars[0].x, 150.0);
}

void TestStatistics::composition()
{
    using Statistics::Composition;
    MessageTable m;
    // Seven primes; the bonus 19, also prime, must not make it eight.
    const std::vector<DrawRecord> primes{draw(QDate(2020, 1, 3), {2, 3, 5, 7, 11, 13, 17}, 19)};
    const auto p = Statistics::composition(primes, window(false), m, Composition::Primes);
    // There is one bar for each count of 0..7 primes per draw, and the draw lands in bar 7.
    QCOMPARE(values(p), (Bars{0, 0, 0, 0, 0, 0, 0, 1}));
    QCOMPARE(p.bars.front().x, 0.0);
    QCOMPARE(p.axisMaximum, 1.0);
    // 7 of 7 numbers prime gives 100%. The percentage is padded to three characters, so 100
    // follows one blank and 57 follows two.
    QVERIFY(p.title.contains(QStringLiteral(". 100% waren")));

    const std::vector<DrawRecord> low{draw(QDate(2020, 1, 3), {1, 2, 3, 4, 5, 6, 7})};
    const auto odd = Statistics::composition(low, window(false), m, Composition::Odd);
    QCOMPARE(y(odd, 4), 1.0);
    // 1..7 holds four odd numbers: 4/7 = 57.14% rounds to 57. The three even numbers give 42.86%,
    // which rounds to 43.
    QVERIFY(odd.title.contains(QStringLiteral(".  57% waren")));
    const auto even = Statistics::composition(low, window(false), m, Composition::Even);
    QCOMPARE(y(even, 3), 1.0);
    QVERIFY(even.title.contains(QStringLiteral(".  43% waren")));
}

void TestStatistics::noDrawsIsAnError()
{
    const std::vector<DrawRecord> onStart{draw(Start, {1, 2, 3, 4, 5, 6, 7})};
    // Unlike frequency, which returns zeros, cross sums and composition refuse a window with no
    // draw. The only draw sits on the excluded start date.
    QVERIFY_THROWS_EXCEPTION(StatisticError, Statistics::crossSums(onStart, window(false), MessageTable()));
    QVERIFY_THROWS_EXCEPTION(StatisticError, Statistics::composition(onStart, window(false), MessageTable(),
                                                                     Statistics::Composition::Even));
}

void TestStatistics::tipDistribution()
{
    // Tips are read cell by cell. A tip with a repeated number is skipped whole. A 0 ends the
    // reading, keeping only what came before it in that tip.
    TipSheet sheet;
    sheet.cells[0] = {1, 2, 3, 4, 5, 6, 7};
    sheet.cells[1] = {7, 7, 8, 9, 10, 11, 12}; // 7 twice in one tip: left out, as on the sheet
    sheet.cells[2] = {13, 14, 0, 15, 16, 17, 18};
    sheet.cells[3] = {40, 41, 42, 43, 44, 45, 46}; // after the first empty cell
    const auto s = Statistics::tipDistribution(sheet, MessageTable(), Game::classic());
    QCOMPARE(s.bars.size(), size_t(49));
    QCOMPARE(y(s, 7), 1.0);
    QCOMPARE(y(s, 8), 0.0);
    QCOMPARE(y(s, 14), 1.0);
    QCOMPARE(y(s, 15), 0.0);
    QCOMPARE(y(s, 40), 0.0);
    QCOMPARE(s.axisMinimum, 0.0);
    QCOMPARE(s.axisMaximum, 1.0);
    // bars[6] is number 7, a prime.
    QCOMPARE(*s.bars[6].colour, StatisticSeries::Red);
    QCOMPARE(s.title, QStringLiteral("Zahlenverteilung des Tippes"));
}

void TestStatistics::titles_data()
{
    QTest::addColumn<StatisticKind>("kind");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::addRow("frequency") << StatisticKind::Frequency << QStringLiteral("Zahlenverteilung     Ziehungen: 2    Quersumme: 52");
    QTest::addRow("overdue")   << StatisticKind::Overdue   << QStringLiteral("Welche Zahl ist überfällig, wurde also seit wie vielen Ziehungen nicht gezogen?");
    // Each draw of seven consecutive numbers holds 6 pairs, 5 triples and 4 quads; over two draws
    // that makes 12, 10 and 8.
    QTest::addRow("pairs")     << StatisticKind::Pairs     << QStringLiteral("Ziehungen: 2     Paare gefunden : 12");
    QTest::addRow("triples")   << StatisticKind::Triples   << QStringLiteral("Ziehungen: 2     Dreier gefunden : 10");
    QTest::addRow("quads")     << StatisticKind::Quads     << QStringLiteral("Ziehungen: 2     Vierer gefunden : 8");
    QTest::addRow("crosssum")  << StatisticKind::CrossSums << QStringLiteral("Quersummenverteilung     Ziehungen: 2    Quersumme: 52");
    // The primes among 1..14 are 2, 3, 5, 7, 11 and 13: 6/14 = 42.86%, which gives 43. Odd and
    // even are 7 of 14 each, so 50%.
    QTest::addRow("primes")    << StatisticKind::Primes    << QStringLiteral("Anzahl der Primzahlen pro Tipp bei 2 Ziehungen. 43% waren Primzahlen.");
    QTest::addRow("odd")       << StatisticKind::Odd       << QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei 2 Ziehungen.  50% waren Ungerade.");
    QTest::addRow("even")      << StatisticKind::Even      << QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei 2 Ziehungen.  50% waren Gerade.");
    QTest::addRow("tips")      << StatisticKind::TipDistribution << QStringLiteral("Zahlenverteilung des Tippes");
    // clang-format on
}

void TestStatistics::titles()
{
    QFETCH(StatisticKind, kind);
    QFETCH(QString, title);
    // A default Session supplies the messages, tip sheet, previous title and game rules; only the
    // window's dates are set.
    Session s;
    s.startDate = Start;
    s.selectedDate = End;
    QCOMPARE(
        computeStatistic(kind, {twoDraws(), s.window(true), s.messages, s.sheet, s.chart.title, s.gameRules})
            .title,
        title);
}

void TestStatistics::everyChartNamesItsAxes_data()
{
    QTest::addColumn<StatisticKind>("kind");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("primesInRed");
    // clang-format off
    QTest::addRow("frequency") << StatisticKind::Frequency       << QStringLiteral("Zahl") << true;
    QTest::addRow("overdue")   << StatisticKind::Overdue         << QStringLiteral("Zahl") << true;
    QTest::addRow("pairs")     << StatisticKind::Pairs           << QStringLiteral("Kleinste Zahl der Gruppe") << false;
    QTest::addRow("quads")     << StatisticKind::Quads           << QStringLiteral("Kleinste Zahl der Gruppe") << false;
    QTest::addRow("crosssum")  << StatisticKind::CrossSums       << QStringLiteral("Quersumme") << false;
    QTest::addRow("even")      << StatisticKind::Even            << QStringLiteral("Gerade Zahlen pro Ziehung") << false;
    QTest::addRow("tips")      << StatisticKind::TipDistribution << QStringLiteral("Zahl") << true;
    // clang-format on
}

// Both axes say what they show; a legend explains the colours where the colours mean something.
void TestStatistics::everyChartNamesItsAxes()
{
    QFETCH(StatisticKind, kind);
    QFETCH(QString, category);
    QFETCH(bool, primesInRed);
    Session s;
    s.startDate = Start;
    s.selectedDate = End;
    const auto series =
        computeStatistic(kind, {twoDraws(), s.window(true), s.messages, s.sheet, {}, s.gameRules});
    QCOMPARE(series.categoryName, category);
    QVERIFY(!series.valueName.isEmpty());
    using Legend = std::vector<StatisticSeries::LegendEntry>;
    const Legend primes{{StatisticSeries::Red, QStringLiteral("Primzahl")},
                        {StatisticSeries::Green, QStringLiteral("keine Primzahl")}};
    // Kinds that colour by primality carry both legend entries in this order; the others carry
    // none.
    QVERIFY(series.legend == (primesInRed ? primes : Legend{}));
}

// Over the 49 and 50 eras, 50 could be drawn only in the later draws: its rate is taken over those.
void TestStatistics::rateOfANumberThatJoinedLater()
{
    // Two draws of 7 of 49 (Fridays before 14.05.2019), two of 7 of 50.
    const std::vector<DrawRecord> records{draw(QDate(2019, 5, 3), {1, 2, 3, 4, 5, 6, 7}),
                                          draw(QDate(2019, 5, 10), {1, 9, 10, 11, 12, 13, 14}),
                                          draw(QDate(2019, 5, 14), {1, 2, 20, 21, 22, 23, 50}),
                                          draw(QDate(2019, 5, 17), {30, 31, 32, 33, 34, 35, 36})};
    const MessageTable messages;
    const TipSheet sheet;
    // A closed window over all of 2019, counting main draws only.
    const StatisticWindow all{DrawDate::fromQDate(QDate(2019, 1, 1)),
                              DrawDate::fromQDate(QDate(2019, 12, 31)), true, true};
    // GameRules::AsPlayed takes each draw's game from its date, so the draws of the 49 era do not
    // offer 50.
    StatisticInputs in{records, all, messages, sheet, {}, GameRules::AsPlayed};
    const auto counts = computeStatistic(StatisticKind::Frequency, in);
    in.rates = true;
    const auto rates = computeStatistic(StatisticKind::Frequency, in);

    QCOMPARE(y(counts, 50), 1.0); // half as often as 2 ...
    QCOMPARE(y(counts, 2), 2.0);
    // Rates divide by the draws a number could appear in: 50 in 1 of 2 gives 50%, 2 in 2 of 4
    // gives 50%, 1 in 3 of 4 gives 75%, and 9 in 1 of 4 gives 25%.
    QCOMPARE(y(rates, 50), 50.0); // ... but as often per draw it could be in
    QCOMPARE(y(rates, 2), 50.0);
    QCOMPARE(y(rates, 1), 75.0);
    QCOMPARE(y(rates, 8), 0.0);
    QCOMPARE(y(rates, 9), 25.0);
    // There are 50 bars because the window reaches into the 7 of 50 era, and the bounds are the
    // rates' range of 0..75.
    QCOMPARE(rates.bars.size(), size_t(50));
    QCOMPARE(rates.axisMinimum, 0.0);
    QCOMPARE(rates.axisMaximum, 75.0);
    QVERIFY(
        rates.title.startsWith(messages.text(Msg::RateDistribution) + QStringLiteral("     Ziehungen: 4")));
    // The title names the 7 aus 49 era.
    QVERIFY(rates.title.contains(QStringLiteral("7 aus 49")));
    QCOMPARE(rates.valueName, QStringLiteral("Anteil der Ziehungen in %"));
    QVERIFY(!counts.title.startsWith(messages.text(Msg::RateDistribution)));

    // Rates are for the eye: every other statistic, and so the generator's pool, keeps its counts.
    QCOMPARE(
        computeStatistic(StatisticKind::Overdue, in).bars,
        computeStatistic(StatisticKind::Overdue, {records, all, messages, sheet, {}, GameRules::AsPlayed})
            .bars);
}

void TestStatistics::textsMadeAgainInAnotherLanguage()
{
    const std::vector<DrawRecord> records = twoDraws();
    const TipSheet sheet;
    const MessageTable german;
    MessageTable english;
    // The English table prefixes every default message with EN, so each remade text can be traced
    // to the new table.
    QStringList lines = MessageTable::defaults();
    for (QString& line : lines)
        line = QStringLiteral("EN ") + line;
    english.replaceAll(lines);

    for (auto kind : {StatisticKind::Frequency, StatisticKind::Pairs, StatisticKind::TipDistribution}) {
        const StatisticInputs in{records, window(true),        german,  sheet,
                                 {},      GameRules::AsPlayed, nullptr, true};
        StatisticSeries series = computeStatistic(kind, in);
        const StatisticSeries before = series;
        // remakeTexts swaps only texts. The bars and bounds stay, and the title must equal one
        // computed from scratch with the English table.
        remakeTexts(series, records, english, sheet);
        QCOMPARE(series.bars, before.bars);
        QCOMPARE(series.axisMaximum, before.axisMaximum);
        QCOMPARE(series.title,
                 computeStatistic(
                     kind, {records, window(true), english, sheet, {}, GameRules::AsPlayed, nullptr, true})
                     .title);
        QVERIFY(series.title.startsWith(QStringLiteral("EN ")));
        QVERIFY(series.categoryName.startsWith(QStringLiteral("EN ")));
        QVERIFY(series.valueName.startsWith(QStringLiteral("EN ")));
    }
    StatisticSeries made{}; // a chart no statistic made (a search) keeps its texts
    made.title = QStringLiteral("Tipp-Test");
    remakeTexts(made, records, english, sheet);
    QCOMPARE(made.title, QStringLiteral("Tipp-Test"));
}

void TestStatistics::runnerReplacesChartAndKeepsCurrentDraw()
{
    QTemporaryDir dir;
    // A Session over a temporary folder, whose draw file receives twoDraws.
    Session s(dir.path() + QLatin1Char('/'));
    s.drawFile().replaceAll(twoDraws());
    s.startDate = Start;
    s.selectedDate = End;
    // A current draw unrelated to the statistics; every run must leave it equal to before.
    s.current.numbers = {40, 41, 42, 43, 44, 45, 46};
    s.current.bonus = 47;
    const CurrentDraw before = s.current;

    const auto first = Actions::runStatistic(s, StatisticKind::Pairs);
    QCOMPARE(s.chart, first);
    QCOMPARE(s.current, before);
    QCOMPARE(Actions::runStatistic(s, StatisticKind::Pairs), first); // replaced, never appended
    QCOMPARE(s.chart.bars.size(), size_t(49));                       // pairs of 7 of 50, the game of 2020

    Actions::runStatistic(s, StatisticKind::Primes);
    QCOMPARE(s.current, before);
    QCOMPARE(Actions::runStatistic(s, StatisticKind::Frequency).bars.size(), size_t(50));
    // Classic rules limit the game to 7 of 49, so frequency drops to 49 bars.
    s.gameRules = GameRules::Classic;
    QCOMPARE(Actions::runStatistic(s, StatisticKind::Frequency).bars.size(), size_t(49));
}

void TestStatistics::runnerErrorsKeepChart()
{
    QTemporaryDir dir;
    Session s(dir.path() + QLatin1Char('/'));
    s.startDate = Start;
    s.selectedDate = End;
    // No draw file exists yet, so the run fails with FileError.
    QVERIFY_THROWS_EXCEPTION(FileError, Actions::runStatistic(s, StatisticKind::Frequency));

    s.drawFile().replaceAll({draw(Start, {1, 2, 3, 4, 5, 6, 7})}); // only on the (open) start date
    const auto chart = Actions::runStatistic(s, StatisticKind::Frequency);
    QCOMPARE(chart.bars.size(), size_t(50)); // no draw counted: the game at the window's end
    for (auto kind :
         {StatisticKind::CrossSums, StatisticKind::Primes, StatisticKind::Odd, StatisticKind::Even}) {
        // Each of these kinds throws StatisticError and leaves the chart from the frequency run in
        // place.
        QVERIFY_THROWS_EXCEPTION(StatisticError, Actions::runStatistic(s, kind));
        QCOMPARE(s.chart, chart);
    }
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "TestStatistics.moc"
