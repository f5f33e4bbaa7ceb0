/*
 * Runs the tip generator through Actions::generate on a session in a fixture home with 300 weekly
 * draws ending at kLast. It checks the rows filled, the outcome's end reason and counts, and the
 * status text. Hooks let tests watch status lines, stages, candidates and settled rows, answer the
 * pool review or request a stop. Fixed seeds make runs repeatable, so two runs can be compared.
 * Locked rows are set before a run and kept, while unlocked rows are regenerated, cleared or
 * restored depending on how the run ends.
 */
#include "GeneratorFixture.h"
#include "generator/RowRules.h"
#include "generator/TipGenerator.h"

#include <QTest>
#include <numeric>

using TipGenerator::End;
using Row = TipSheet::Row;

namespace {
// The date of the last fixture draw; the session must show it again after a run.
const QDate kLast(2024, 6, 1);

// True when the row equals a value-initialized Row, as the generator leaves rows it clears.
bool empty(const Row& r)
{
    return r == Row{};
}
} // namespace

class TestGenerator : public QObject
{
    Q_OBJECT

    std::vector<DrawRecord> m_draws = Fixture::weeklyDraws(300, kLast);

    // Copies the main numbers, without the bonus, of the draw weeksBack before the newest; 0 is
    // the newest draw.
    Row mainNumbers(int weeksBack) const
    {
        Row r{};
        const auto& z = m_draws[m_draws.size() - 1 - std::size_t(weeksBack)].zahlen;
        std::copy(z.begin(), z.end(), r.begin());
        return r;
    }

private slots:
    void defaultsFillTheTipCount()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.random.seed = 4711;
        QStringList status;
        QList<TipGenerator::Stage> stages;
        TipGenerator::Hooks hooks;
        hooks.status = [&](const QString& t) { status << t; };
        hooks.stage = [&](TipGenerator::Stage stage) { stages << stage; };
        const auto outcome = Actions::generate(s, hooks);

        QCOMPARE(outcome.end, End::Completed);
        QCOMPARE(s.status, QStringLiteral("Tipps wurden neu berechnet"));
        QVERIFY(status.contains(QStringLiteral("Beginn der Tippberechnung")));
        QVERIFY(status.contains(QStringLiteral("Berechnung der  aussetzenden Zahlen")));
        QCOMPARE(stages.first(), TipGenerator::Stage::Statistic);
        QCOMPARE(stages.last(), TipGenerator::Stage::Rows);
        QVERIFY(s.sheetSettled);
        QCOMPARE(s.options.budget(), 50000);
        QCOMPARE(s.current.date, DrawDate::fromQDate(kLast)); // the selected draw is shown again
        for (int r = 0; r < TipSheet::Rows; ++r) {
            // Rows 0 to 5 are filled and every row after them stays incomplete.
            QCOMPARE(s.sheet.rowComplete(r), r < 6);
            if (r >= 6)
                continue;
            const Row& row = s.sheet.cells[std::size_t(r)];
            QVERIFY(std::is_sorted(row.begin(), row.end()));
            const int sum = std::accumulate(row.begin(), row.end(), 0);
            // Each row must be sorted, with a sum from 50 to 250, no number from the last draw, at
            // most one from the draw before and two from the third last.
            QVERIFY(sum >= 50 && sum <= 250);
            QCOMPARE(RowRules::sharedCount(row, mainNumbers(0)), 0);
            QVERIFY(RowRules::sharedCount(row, mainNumbers(1)) <= 1);
            QVERIFY(RowRules::sharedCount(row, mainNumbers(2)) <= 2);
            // In a sorted row without repeats, row[i+2] == row[i]+2 means three consecutive
            // numbers, such as 5, 6, 7, so this rejects runs of three.
            for (int i = 0; i + 2 < 7; ++i)
                QVERIFY(row[std::size_t(i + 2)] != row[std::size_t(i)] + 2);
            for (int other = 0; other < r; ++other)
                QVERIFY(RowRules::sharedCount(row, s.sheet.cells[std::size_t(other)]) <= 2);
        }

        // Running again with the same seed must give the same cells, so nothing outside the seed
        // changes the result.
        const TipSheet first = s.sheet;
        s.random.seed = 4711;
        Actions::generate(s);
        QCOMPARE(s.sheet.cells, first.cells);
    }

    void lockedRowStaysAndCounts_data()
    {
        QTest::addColumn<int>("tipCount");
        QTest::addRow("two tips") << 2;
        QTest::addRow("four tips") << 4;
    }
    // Rows below tipCount are filled and the rest left incomplete, apart from the locked row. With
    // 4 tips, rows 0, 1 and 3 are generated around it; with 2 tips only rows 0 and 1 are, and
    // locked row 2 stays beyond them.
    void lockedRowStaysAndCounts()
    {
        QFETCH(int, tipCount);
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.sheet.tipCount = tipCount;
        s.sheet.cells[2] = {30, 5, 17, 1, 49, 22, 8};
        s.sheet.locked[2] = true;
        s.sheet.cells[8] = {1, 2, 3, 4, 5, 6, 7}; // unlocked: cleared
        s.random.seed = 12;
        Actions::generate(s);
        QCOMPARE(s.sheet.cells[2], (Row{1, 5, 8, 17, 22, 30, 49})); // checked, so sorted
        for (int r = 0; r < TipSheet::Rows; ++r)
            if (r != 2)
                QCOMPARE(s.sheet.rowComplete(r), r < tipCount);
        // Only with 4 tips is row 3 generated, and it must also keep to the overlap limit against
        // the locked row.
        if (tipCount == 4)
            QVERIFY(RowRules::sharedCount(s.sheet.cells[3], s.sheet.cells[2]) <= 2);
    }

    // A budget of 1 thousand ends the run after 1000 candidates when no row can pass; the locked
    // row 5 survives, and the status names the 6 tips still wanted.
    void budgetRunsOut()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.options.budgetThousands = 1;
        s.options.minPrimes.on = true; // six primes and six even numbers: impossible
        s.options.minPrimes.min = 6;
        s.options.minEven.on = true;
        s.options.minEven.min = 6;
        s.options.forcePair = true;
        s.sheet.cells[5] = {3, 9, 14, 20, 33, 41, 44};
        s.sheet.locked[5] = true;
        std::vector<bool> forcedPair;
        TipGenerator::Hooks hooks;
        hooks.candidate = [&](const TipGenerator::Candidate& c) { forcedPair.push_back(c.pairForced); };
        const auto outcome = Actions::generate(s, hooks);

        QCOMPARE(outcome.end, End::BudgetUsedUp);
        QCOMPARE(outcome.candidates, 1000);
        QCOMPARE(s.status, QStringLiteral("Ändern Sie die Parameter, um 6 Tipps zu berechnen"));
        // The hook runs once per candidate, so the whole budget is used.
        QCOMPARE(forcedPair.size(), std::size_t(1000));
        QVERIFY(forcedPair[498] && !forcedPair[499]); // dropped from candidate 500 on
        QVERIFY(s.options.forcePair);                 // the option itself stays
        // Only the locked row stays filled; every other row is left empty.
        for (int r = 0; r < TipSheet::Rows; ++r)
            QCOMPARE(empty(s.sheet.cells[std::size_t(r)]), r != 5);
    }

    // The window watches every candidate sorted; without that hook most candidates are judged unsorted.
    // Both ways must keep the same rows and counts, whichever rule rejects.
    void watchedAndUnwatchedRunsAgree_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("cross sum") << QStringList{"crossSum.min=170", "crossSum.max=172"};
        QTest::newRow("pair, no runs") << QStringList{"forcePair=1", "noRunsOfThree=1", "budgetThousands=2"};
        QTest::newRow("even, odd") << QStringList{"minEven.on=1", "minEven.min=4", "minOdd.on=1",
                                                  "minOdd.min=2"};
        QTest::newRow("primes") << QStringList{"minPrimes.on=1", "minPrimes.min=4"};
        QTest::newRow("sheet overlap") << QStringList{"overlapWithSheet.max=0", "budgetThousands=3"};
        QTest::newRow("last draws") << QStringList{
            "sharedWithLastDraw.max=1", "sharedWithSecondLastDraw.max=1", "sharedWithThirdLastDraw.max=2"};
        QTest::newRow("database") << QStringList{"notInDatabase.hits=4", "lastDrawsShort.draws=200",
                                                 "lastDrawsLong.hits=2", "bonusCountsAsHit=1"};
    }
    void watchedAndUnwatchedRunsAgree()
    {
        QFETCH(QStringList, settings);
        Fixture::Home home(m_draws);
        Session& s = home.session;
        for (const QString& setting : settings)
            QVERIFY(s.options.set(setting.section(QLatin1Char('='), 0, 0),
                                  setting.section(QLatin1Char('='), 1).toInt()));
        // Caps the budget at 20 thousand, so no case runs more than 20000 candidates for each
        // seed.
        s.options.budgetThousands = std::min(s.options.budgetThousands, 20);
        s.sheet.cells[4] = {2, 3, 5, 7, 11, 13, 17};
        s.sheet.locked[4] = true;
        const TipSheet start = s.sheet;
        // Each seed runs twice from the same sheet, once without hooks and once counting
        // candidates; the cells, count and end must match, and the hook must see every candidate.
        for (std::int32_t seed : {1, 4711, -77}) {
            s.sheet = start;
            s.random.seed = seed;
            const auto unwatched = Actions::generate(s);
            const TipSheet unwatchedSheet = s.sheet;
            s.sheet = start;
            s.random.seed = seed;
            int seen = 0;
            TipGenerator::Hooks hooks;
            hooks.candidate = [&](const TipGenerator::Candidate&) { ++seen; };
            const auto watched = Actions::generate(s, hooks);
            QCOMPARE(s.sheet.cells, unwatchedSheet.cells);
            QCOMPARE(watched.candidates, unwatched.candidates);
            QCOMPARE(watched.end, unwatched.end);
            QCOMPARE(seen, watched.candidates);
        }
    }

    void stopRequestEndsTheRun()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.options.minPrimes.on = true;
        s.options.minPrimes.min = 6; // nothing passes, so the stop decides
        for (int r = 0; r < TipSheet::Rows; ++r)
            s.sheet.cells[std::size_t(r)] = {1, 2, 3, 4, 5, 6, 8 + r};
        const TipSheet before = s.sheet;
        int asked = 0;
        TipGenerator::Hooks hooks;
        // Returns true on the fourth call; with three candidates made, the generator asks once
        // before each candidate.
        hooks.stopRequested = [&] { return ++asked > 3; };
        const auto outcome = Actions::generate(s, hooks);
        QCOMPARE(outcome.end, End::Stopped);
        QCOMPARE(outcome.candidates, 3);
        QCOMPARE(asked, 4); // not asked again for the rows that follow
        // Nothing was settled: the player's rows are back, and the status says the run was stopped.
        QCOMPARE(s.status, QStringLiteral("gestoppt"));
        QCOMPARE(outcome.settledRows, 0);
        QCOMPARE(s.sheet.cells, before.cells);
    }

    // Rows settled before the stop stay; the rows not reached get the player's rows back.
    void stopKeepsTheSettledRows()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.random.seed = 4711;
        s.sheet.tipCount = 6;
        for (int r = 0; r < TipSheet::Rows; ++r)
            s.sheet.cells[std::size_t(r)] = {1, 2, 3, 4, 5, 6, 8 + r};
        s.sheet.cells[1] = {};
        s.sheet.cells[3] = {9, 10, 11, 12, 13, 14, 15};
        s.sheet.locked[3] = true;
        const TipSheet before = s.sheet;
        int settledSeen = 0;
        TipGenerator::Hooks hooks;
        hooks.rowSettled = [&](const TipSheet&) { ++settledSeen; };
        hooks.stopRequested = [&] { return settledSeen >= 2; };
        const auto outcome = Actions::generate(s, hooks);
        QCOMPARE(outcome.end, End::Stopped);
        QCOMPARE(outcome.settledRows, 2);
        // The status carries the number of settled rows after the stop text.
        QCOMPARE(s.status, QStringLiteral("gestoppt – Tipps wurden neu berechnet: 2"));
        for (int r : {0, 1}) {
            QVERIFY(s.sheet.rowComplete(r));
            QVERIFY(s.sheet.cells[std::size_t(r)] != before.cells[std::size_t(r)]);
        }
        for (int r = 2; r < TipSheet::Rows; ++r)
            QCOMPARE(s.sheet.cells[std::size_t(r)], before.cells[std::size_t(r)]);
    }

    // Open-ended cases: each ends orderly with the state put back.
    void poolTooSmall()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.options.preferRare.on = s.options.preferOverdue.on = false;
        s.options.onlyPreferredNumbers = true; // only preferred numbers, and none are preferred
        s.sheet.cells[0] = {1, 2, 3, 4, 5, 6, 7};
        s.sheet.locked[0] = true;
        const auto outcome = Actions::generate(s);
        QCOMPARE(outcome.end, End::PoolTooSmall);
        QCOMPARE(outcome.candidates, 0);
        QCOMPARE(s.status, QStringLiteral("Ändern Sie die Parameter, um 6 Tipps zu berechnen"));
        QCOMPARE(s.sheet.cells[0], (Row{1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(empty(s.sheet.cells[1]));
        QVERIFY(s.sheetSettled);
    }

    // The locked row with zeros comes back in its original order, unlike the full locked row
    // sorted in lockedRowStaysAndCounts, while two more rows are generated.
    void lockedRowWithEmptyCellsIsKept()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.sheet.tipCount = 3;
        s.sheet.cells[0] = {9, 5, 0, 0, 0, 0, 0};
        s.sheet.locked[0] = true;
        const auto outcome = Actions::generate(s);
        QCOMPARE(outcome.end, End::Completed);
        QCOMPARE(s.sheet.cells[0], (Row{9, 5, 0, 0, 0, 0, 0}));
        QVERIFY(s.sheet.rowComplete(1) && s.sheet.rowComplete(2));
    }

    // Aborting the review ends the run before any candidate: options stay as they were, unlocked
    // row 3 is cleared, and the status is neither a completion nor a give-up text.
    void reviewAbortEndsBeforeAnyRow()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.options.reviewPool = true;
        s.status = QStringLiteral("vorher");
        int boxZeroChecked = 0;
        TipGenerator::Hooks hooks;
        hooks.reviewPool = [&](NumberPool::List& list, const Game&) {
            boxZeroChecked = int(list[0].checked); // the list arrives with box 0 unused
            return TipGenerator::ReviewAnswer::Abort;
        };
        const GeneratorOptions before = s.options;
        s.sheet.cells[3] = {1, 2, 3, 4, 5, 6, 7};
        const auto outcome = Actions::generate(s, hooks);
        QCOMPARE(outcome.end, End::ReviewAborted);
        QCOMPARE(boxZeroChecked, 0);
        QCOMPARE(s.options, before);
        QVERIFY(s.sheetSettled);
        QVERIFY(!s.status.startsWith(QStringLiteral("Tipps")) &&
                !s.status.startsWith(QStringLiteral("Ändern")));
        for (const Row& r : s.sheet.cells)
            QVERIFY(empty(r));
    }

    void reviewRecalculateRebuildsThePool()
    {
        Fixture::Home home(m_draws);
        Session& s = home.session;
        s.sheet.tipCount = 1;
        for (const char* option :
             {"CheckBox18", "CheckBox4", "CheckBox5", "CheckBox23", "CheckBox9", "CheckBox28", "CheckBox34"})
            s.options.set(QLatin1String(option), 0);
        s.options.crossSum.min = 21;
        s.options.reviewPool = true;
        TipGenerator::Hooks hooks;
        // Ticks only 1 to 7 and asks for a recalculation, so the single tip must be 1 to 7, whose
        // sum 28 passes the cross-sum minimum of 21.
        hooks.reviewPool = [](NumberPool::List& list, const Game&) {
            for (int v = 1; v <= 49; ++v)
                list[std::size_t(v)] = {v <= 7, QStringLiteral("1")};
            return TipGenerator::ReviewAnswer::Recalculate;
        };
        const auto outcome = Actions::generate(s, hooks);
        QCOMPARE(outcome.poolSize, 14);
        QCOMPARE(s.sheet.cells[0], (Row{1, 2, 3, 4, 5, 6, 7}));
    }

    // The candidate's index, its numbers and its last member 168 appear in that order, with the
    // spacing pinned exactly.
    void statusLine()
    {
        const MessageTable messages;
        TipGenerator::Candidate c{3, {4, 11, 17, 23, 30, 38, 45}, 168};
        QCOMPARE(TipGenerator::statusLine(messages, c),
                 QStringLiteral("3.Tipp:  4 11  17  23  30  38  45  QS: 168"));
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "TestGenerator.moc"
