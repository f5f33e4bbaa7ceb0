#include "../generator/GeneratorFixture.h"
#include "analysis/RuleAudit.h"
#include "checking/DatabaseFilters.h"

#include <QTest>
#include <numeric>

namespace {

using Line = std::array<int, 7>;
const QDate kFirst(2000, 1, 7); // a Friday

int countOf(int v, const std::array<int, 7>& numbers)
{
    return int(std::count(numbers.begin(), numbers.end(), v));
}

// The options of a table row: "key=value key=value ...".
GeneratorOptions optionsOf(const QString& settings)
{
    GeneratorOptions o;
    for (const QString& s : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!o.set(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1).toInt()))
            qFatal("unknown option %s", qPrintable(s));
    return o;
}

// Every line of 7 of `highest`, smallest first.
template <typename F> void forEveryLine(int highest, F f)
{
    Line l{};
    for (l[0] = 1; l[0] <= highest; ++l[0])
        for (l[1] = l[0] + 1; l[1] <= highest; ++l[1])
            for (l[2] = l[1] + 1; l[2] <= highest; ++l[2])
                for (l[3] = l[2] + 1; l[3] <= highest; ++l[3])
                    for (l[4] = l[3] + 1; l[4] <= highest; ++l[4])
                        for (l[5] = l[4] + 1; l[5] <= highest; ++l[5])
                            for (l[6] = l[5] + 1; l[6] <= highest; ++l[6])
                                f(l);
}

} // namespace

// The rule audit: exact counts over all lines against counts done plainly, and the real draws judged as
// of the draw before each.
class TestRuleAudit : public QObject
{
    Q_OBJECT

private slots:
    // 7 of 12: every line judged by the rules as written out here, by the generator's own row rules, and
    // counted by the audit; the three must agree rule by rule. The draws hold one number twice in places,
    // which the generator counts twice.
    void smallGameMatchesBruteForce_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::newRow("defaults") << QString();
        QTest::newRow("every rule") << QStringLiteral(
            "forcePair=1 crossSum.min=38 crossSum.max=52 sharedWithLastDraw.max=1 "
            "sharedWithSecondLastDraw.max=2 "
            "sharedWithThirdLastDraw.max=3 minEven.on=1 minEven.min=3 minOdd.on=1 minOdd.min=2 "
            "minPrimes.on=1 "
            "minPrimes.min=3 lastDrawsShort.hits=4 lastDrawsShort.draws=4 lastDrawsLong.hits=5 "
            "lastDrawsLong.draws=6 notInDatabase.hits=6");
        QTest::newRow("bonus counts, low thresholds") << QStringLiteral(
            "bonusCountsAsHit=1 lastDrawsShort.hits=2 lastDrawsLong.hits=3 notInDatabase.hits=4 "
            "crossSum.min=21 crossSum.max=279");
        QTest::newRow("high thresholds, bonus counts")
            << QStringLiteral("bonusCountsAsHit=1 lastDrawsShort.hits=6 lastDrawsLong.hits=6 "
                              "lastDrawsLong.draws=8 notInDatabase.hits=6 crossSum.min=40");
        QTest::newRow("other bounds, primes, odd numbers")
            << QStringLiteral("sharedWithLastDraw.max=2 sharedWithSecondLastDraw.on=0 minPrimes.on=1 "
                              "minPrimes.min=4 minOdd.on=1 minOdd.min=5 noRunsOfThree=0 notInDatabase.on=0");
    }
    void smallGameMatchesBruteForce()
    {
        QFETCH(QString, settings);
        const GeneratorOptions o = optionsOf(settings);
        Game game;
        game.highestNumber = 12;
        const std::vector<Line> mains{{1, 2, 3, 4, 5, 6, 7},   {2, 4, 6, 8, 10, 11, 12},
                                      {2, 3, 5, 7, 8, 9, 12},  {5, 6, 7, 8, 9, 10, 11},
                                      {1, 2, 6, 7, 11, 12, 4}, {3, 4, 5, 9, 10, 11, 12},
                                      {1, 3, 3, 5, 7, 9, 11},  {1, 4, 6, 8, 9, 10, 12}};
        const std::vector<int> bonuses{8, 1, 12, 2, 3, 6, 11, 5};
        std::vector<DrawRecord> records;
        for (std::size_t i = 0; i < mains.size(); ++i)
            records.push_back(Fixture::draw(kFirst.addDays(7 * qint64(i)), mains[i], bonuses[i]));
        const double end = records.back().datum;
        const double statisticStart = records[1].datum; // the database rule sees draws 3 to 8
        const DatabaseFilters filters(records, end, true, game, GameRules::AsPlayed);
        RuleAudit::LineInputs in{game, o, {}, &filters, statisticStart};
        for (std::size_t i = 0; i < 3; ++i)
            in.draws[i].numbers = mains[mains.size() - 1 - i];

        // The draws of a window, newest last, and the most hits a line reaches in one of them.
        const auto bestHits = [&](const Line& line, std::size_t firstDraw) {
            int best = 0;
            for (std::size_t d = firstDraw; d < mains.size(); ++d) {
                int hits = 0;
                for (int v : line)
                    hits += countOf(v, mains[d]) + (o.bonusCountsAsHit && v == bonuses[d]);
                best = std::max(best, hits);
            }
            return best;
        };
        const auto recent = [&](int draws) {
            return mains.size() - std::min<std::size_t>(mains.size(), draws);
        };

        std::array<std::int64_t, RuleAudit::RuleSlots> rejected{};
        std::int64_t kept = 0, total = 0;
        forEveryLine(game.highestNumber, [&](const Line& l) {
            std::array<bool, RuleAudit::RuleSlots> no{};
            std::uint64_t mask = 0;
            for (int v : l)
                mask |= std::uint64_t(1) << v;
            const int sum = std::accumulate(l.begin(), l.end(), 0);
            int even = 0, primes = 0;
            for (int i = 0; i < 6; ++i)
                even += l[std::size_t(i)] % 2 == 0;
            for (int v : l) {
                bool prime = v > 1;
                for (int d = 2; d < v; ++d)
                    prime = prime && v % d != 0;
                primes += prime;
            }
            no[2] = o.forcePair && !(mask & (mask >> 1));
            no[3] = o.noRunsOfThree && (mask & (mask >> 1) & (mask >> 2));
            no[4] = sum < o.crossSum.min || sum > o.crossSum.max;
            for (std::size_t i = 0; i < 3; ++i) {
                int shared = 0;
                for (int v : l)
                    shared += countOf(v, in.draws[i].numbers);
                no[5 + i] = o.sharedWithDraw[i].on && shared > o.sharedWithDraw[i].max;
            }
            no[8] = o.minEven.on && even < o.minEven.min;
            no[9] = o.minOdd.on && 6 - even < o.minOdd.min;
            no[10] =
                o.lastDrawsShort.on && bestHits(l, recent(o.lastDrawsShort.draws)) >= o.lastDrawsShort.hits;
            no[11] = o.lastDrawsLong.on && bestHits(l, recent(o.lastDrawsLong.draws)) >= o.lastDrawsLong.hits;
            no[12] = o.notInDatabase.on && bestHits(l, 2) >= o.notInDatabase.hits;
            no[13] = o.minPrimes.on && primes < o.minPrimes.min;

            const auto judged = RuleAudit::judge(l, in);
            bool any = false;
            for (int r = RuleAudit::FirstRule; r <= RuleAudit::LastRule; ++r) {
                QVERIFY2(judged[std::size_t(r)] == no[std::size_t(r)],
                         qPrintable(QStringLiteral("rule %1").arg(r)));
                rejected[std::size_t(r)] += no[std::size_t(r)];
                any = any || no[std::size_t(r)];
            }
            QCOMPARE(judged[0], any);
            kept += !any;
            ++total;
        });

        const RuleAudit::LineCounts counts = RuleAudit::countLines(in);
        QCOMPARE(counts.total, total);
        QCOMPARE(counts.kept, kept);
        for (int r = RuleAudit::FirstRule; r <= RuleAudit::LastRule; ++r)
            QCOMPARE(counts.rejected[std::size_t(r)],
                     RuleAudit::inForce(r, o) ? rejected[std::size_t(r)] : 0);
    }

    // 7 of 49, the cross sum alone: the lines kept are the 7-subsets of 1..49 with a sum in the range,
    // whose counts are the coefficients of the Gaussian binomial coefficient [49 over 7] shifted by 28.
    void crossSumMatchesClosedForm()
    {
        const int n = 49, k = 7, spread = k * (n - k);
        // g[i][j]: the Gaussian binomial [i over j] as coefficients of q^0..q^spread.
        std::vector<std::vector<std::vector<std::int64_t>>> g(
            std::size_t(n + 1), std::vector<std::vector<std::int64_t>>(std::size_t(k + 1)));
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= k; ++j) {
                auto& c = g[std::size_t(i)][std::size_t(j)];
                c.assign(std::size_t(spread + 1), 0);
                if (j == 0 || j == i) {
                    c[0] = j <= i ? 1 : 0;
                    continue;
                }
                if (j > i)
                    continue;
                // [i, j] = [i-1, j-1] + q^j [i-1, j]
                for (int e = 0; e <= spread; ++e) {
                    c[std::size_t(e)] += g[std::size_t(i - 1)][std::size_t(j - 1)][std::size_t(e)];
                    if (e >= j)
                        c[std::size_t(e)] += g[std::size_t(i - 1)][std::size_t(j)][std::size_t(e - j)];
                }
            }
        const auto& bySum = g[std::size_t(n)][std::size_t(k)];
        GeneratorOptions o =
            optionsOf(QStringLiteral("noRunsOfThree=0 sharedWithLastDraw.on=0 "
                                     "sharedWithSecondLastDraw.on=0 sharedWithThirdLastDraw.on=0"));
        o.crossSum = {120, 230};
        std::int64_t inRange = 0;
        for (int sum = o.crossSum.min; sum <= o.crossSum.max; ++sum)
            inRange += bySum[std::size_t(sum - 28)];
        const RuleAudit::LineCounts counts = RuleAudit::countLines({Game::classic(), o});
        QCOMPARE(counts.total, std::int64_t(85900584));
        QCOMPARE(counts.kept, inRange);
        QCOMPARE(counts.rejected[4], counts.total - inRange);
    }

    // Two draws with no number in common, bonus numbers included: the lines that reached the threshold in
    // one of them are twice the lines with that many numbers of one draw's seven (eight with the bonus).
    void databaseRuleOnTwoDraws_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("bonusCounts");
        for (int hits : {4, 5, 6})
            for (bool bonus : {false, true})
                QTest::addRow("%d hits%s", hits, bonus ? ", bonus counts" : "") << hits << bonus;
    }
    void databaseRuleOnTwoDraws()
    {
        QFETCH(int, hits);
        QFETCH(bool, bonusCounts);
        Game game;
        game.highestNumber = 30;
        const std::vector<DrawRecord> records{
            Fixture::draw(kFirst, {3, 5, 8, 13, 21, 22, 29}, 1),
            Fixture::draw(kFirst.addDays(7), {2, 4, 9, 10, 16, 25, 30}, 27)};
        const DatabaseFilters filters(records, records.back().datum, true, game, GameRules::AsPlayed);
        GeneratorOptions o =
            optionsOf(QStringLiteral("noRunsOfThree=0 sharedWithLastDraw.on=0 "
                                     "sharedWithSecondLastDraw.on=0 sharedWithThirdLastDraw.on=0 "
                                     "lastDrawsShort.on=0 lastDrawsLong.on=0"));
        o.crossSum = {21, 279};
        o.notInDatabase.hits = hits;
        o.bonusCountsAsHit = bonusCounts;
        const int drawn = bonusCounts ? 8 : 7;
        const auto c = [](int a, int b) {
            std::int64_t r = 1;
            for (int i = 1; i <= b; ++i)
                r = r * (a - b + i) / i;
            return b < 0 || b > a ? 0 : r;
        };
        std::int64_t one = 0;
        for (int j = hits; j <= 7; ++j)
            one += c(drawn, j) * c(game.highestNumber - drawn, 7 - j);
        const RuleAudit::LineCounts counts =
            RuleAudit::countLines({game, o, {}, &filters, records.front().datum - 1});
        QCOMPARE(counts.rejected[12], 2 * one);
        QCOMPARE(counts.kept, counts.total - 2 * one);
        // With the start after the first draw only the second one is left.
        QCOMPARE(RuleAudit::countLines({game, o, {}, &filters, records.front().datum}).rejected[12], one);
    }

    // Six weekly draws, classic rules: each judged with the draws before it only. Rule 5 (bound 1) rejects
    // the third draw, which shares two numbers with the second; rule 12 (6 hits) rejects the sixth, a repeat
    // of the fourth, and no draw for matching itself; the cross sum rejects the fifth.
    void realDrawsJudgedAsOfTheDrawBefore()
    {
        const std::vector<DrawRecord> records{
            Fixture::draw(kFirst, {1, 9, 17, 25, 33, 41, 49}, 5),
            Fixture::draw(kFirst.addDays(7), {2, 10, 18, 26, 34, 42, 48}, 6),
            Fixture::draw(kFirst.addDays(14), {2, 10, 19, 27, 35, 43, 47}, 7),
            Fixture::draw(kFirst.addDays(21), {3, 11, 20, 28, 36, 44, 46}, 8),
            Fixture::draw(kFirst.addDays(28), {1, 2, 4, 5, 6, 7, 8}, 16),
            Fixture::draw(kFirst.addDays(35), {3, 11, 20, 28, 36, 44, 46}, 9)};
        GeneratorOptions o =
            optionsOf(QStringLiteral("noRunsOfThree=0 sharedWithLastDraw.max=1 "
                                     "sharedWithSecondLastDraw.on=0 sharedWithThirdLastDraw.on=0 "
                                     "lastDrawsShort.on=0 lastDrawsLong.on=0 notInDatabase.hits=6"));
        const RuleAudit::Result r = RuleAudit::run(
            {records, o, GameRules::Classic, records.back().datum, records.front().datum - 1, -1, true, {}});
        QCOMPARE(r.game, Game::classic());
        QCOMPARE(r.fromDay, records.front().datum);
        QCOMPARE(r.drawsTested, 5); // the first has no draw before it
        QCOMPARE(r.rules.size(), std::size_t(3));
        QCOMPARE(r.rules[0].rule, 4);
        QCOMPARE(r.rules[0].drawsRejected, 1);
        QCOMPARE(r.rules[1].rule, 5);
        QCOMPARE(r.rules[1].drawsRejected, 1);
        QCOMPARE(r.rules[2].rule, 12);
        QCOMPARE(r.rules[2].drawsRejected, 1);
        QCOMPARE(r.drawsKept, 2);
        QCOMPARE(r.lines.total, std::int64_t(85900584));
        QVERIFY(r.rules[0].expectedRejected > 0 && r.rules[0].expectedRejected < 5);
    }

    void twoSidedPValue_data()
    {
        QTest::addColumn<int>("trials");
        QTest::addColumn<double>("chance");
        QTest::addColumn<int>("observed");
        QTest::addColumn<double>("expected");
        QTest::newRow("fair coin, the middle") << 10 << 0.5 << 5 << 1.0;
        QTest::newRow("fair coin, none") << 10 << 0.5 << 0 << 2.0 / 1024;
        QTest::newRow("fair coin, all") << 10 << 0.5 << 10 << 2.0 / 1024;
        QTest::newRow("never happens, seen once") << 5 << 0.0 << 1 << 0.0;
        QTest::newRow("one in ten, none in ten") << 10 << 0.1 << 0 << 2 * std::pow(0.9, 10);
    }
    void twoSidedPValue()
    {
        QFETCH(int, trials);
        QFETCH(double, chance);
        QFETCH(int, observed);
        QFETCH(double, expected);
        const double p =
            RuleAudit::twoSidedPValue(std::vector<double>(std::size_t(trials), chance), observed);
        QVERIFY2(std::abs(p - expected) < 1e-12, qPrintable(QString::number(p)));
    }

    // A stop request ends the count early and says so.
    void stopEndsTheCount()
    {
        int asked = 0;
        RunControl control;
        control.stopRequested = [&] { return ++asked > 3; };
        const RuleAudit::LineCounts counts =
            RuleAudit::countLines({Game::classic(), GeneratorOptions{}}, control);
        QVERIFY(counts.stopped);
        QVERIFY(counts.kept < counts.total / 2);
    }
};

QTEST_GUILESS_MAIN(TestRuleAudit)
#include "TestRuleAudit.moc"
