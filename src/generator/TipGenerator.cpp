/*
 * Fills the unlocked rows of a tip sheet with random tips drawn from a weighted number pool until
 * each passes the row rules. run() picks the reference draws and the game, checks the locked rows
 * and builds the pool from statistics through NumberPool, with an optional review. It then lets
 * RowGenerator draw candidates row by row from one budget shared by the whole run. Carry keeps a
 * draw index, tallies and database filters between runs, so a later run can extend them instead of
 * rebuilding. Hooks report status, stage, charts, candidates and settled rows, and a stop request
 * ends the run between candidates.
 */
#include "generator/TipGenerator.h"

#include "draws/DrawDate.h"
#include "generator/RowRules.h"
#include "language/MessageTable.h"
#include "statistics/StatisticRunner.h"
#include "tips/TipSheetOps.h"

#include <algorithm>

namespace TipGenerator {

namespace {

StatisticKind kindOf(NumberPool::Source source)
{
    switch (source) {
    case NumberPool::Source::Frequency:
        return StatisticKind::Frequency;
    case NumberPool::Source::Overdue:
        return StatisticKind::Overdue;
    case NumberPool::Source::Pairs:
        return StatisticKind::Pairs;
    case NumberPool::Source::Triples:
        return StatisticKind::Triples;
    case NumberPool::Source::Quads:
        return StatisticKind::Quads;
    }
    // Reached only for a value outside the listed sources.
    return StatisticKind::Frequency;
}

struct RowGenerator
{
    GeneratorOptions& options;
    RandomSource& random;
    const Hooks& hooks;
    const std::vector<int>& pool;
    const RowRules& rules;
    const DatabaseFilters::Check& database;
    // budget and counter span all rows of a run: counter is never reset, so candidates spent on
    // one row are gone for the next.
    int budget = 0;
    int counter = 0;
    bool stopped = false;

    TipSheet::Row generate(int rowNumber)
    {
        Candidate c;
        c.row = rowNumber;
        auto& n = c.numbers;
        const int* entries = pool.data();
        const auto size = std::uint32_t(pool.size());
        bool passed = false;
        while (!passed && counter < budget) {
            if (hooks.stopRequested && hooks.stopRequested()) {
                stopped = true;
                break;
            }
            // options is the run's own copy, so dropping the forced pair leaves the caller's
            // options as they were; with a budget of 50000 it goes at the 25000th candidate.
            if (++counter == budget / 2)
                options.forcePair = false; // the forced pair is dropped for the rest of the run
            // Pool entries are numbers of the game, all below 64, so a repeat is caught by its bit.
            std::uint64_t mask = 0;
            int crossSum = 0;
            // Draws with replacement from the pool, where a number's weight is how many entries it
            // has, and redraws repeats. The loop ends only if the pool holds at least
            // TipSheet::Cells distinct numbers, which run() checks first.
            for (int p = 0; p < TipSheet::Cells;) {
                const int v = entries[random.random(size)];
                const std::uint64_t bit = std::uint64_t(1) << v;
                if (mask & bit)
                    continue;
                mask |= bit;
                n[std::size_t(p++)] = v;
                crossSum += v;
            }
            if (hooks.candidate) {
                // The hook gets the candidate sorted; the rules below accept any order, so sorting
                // here changes no result.
                std::sort(n.begin(), n.end());
                c.crossSum = crossSum;
                c.pairForced = options.forcePair;
                hooks.candidate(c);
            }
            // Most candidates end at the cheap rules, unsorted; the database rules need no order either.
            passed = rules.mayPass(mask, n, crossSum, options) && database.passes(n);
        }
        if (passed)
            std::sort(n.begin(), n.end());
        // Even a candidate accepted with the last count of the budget is dropped.
        return passed && counter < budget ? n : TipSheet::Row{};
    }
};

} // namespace

// Every occurrence of "12" in the text is replaced.
QString changeOptionsMessage(const MessageTable& messages, int tipCount)
{
    // The texts of older language files name twelve tips whatever was asked for.
    return messages.text(Msg::ChangeOptionsForAllTips)
        .replace(QLatin1String("12"), QString::number(tipCount));
}

QString stoppedMessage(const MessageTable& messages, int settledRows)
{
    const QString stopped = messages.text(Msg::Stopped);
    // With no settled rows only the stop text is shown; with three, it becomes the stop text, a
    // dash, the generated-tips text and 3.
    if (settledRows == 0)
        return stopped;
    return stopped + QStringLiteral(" – ") + messages.text(Msg::TipsGenerated) + QStringLiteral(": ") +
           QString::number(settledRows);
}

Carry::Carry(const std::vector<DrawRecord>& records)
    : index(records)
{
    // Tallies are kept only for records in date order; otherwise the statistics get none.
    if (index.inDateOrder())
        tallies.emplace(records);
}

const DatabaseFilters& Carry::filters(double end, bool mainDrawOnly, const Game& game, GameRules rules)
{
    // Filters from an earlier run are extended to the new end only when the records are in date
    // order and the filters agree to it. Otherwise they are built anew, which replaces the object
    // behind any reference handed out before.
    if (index.inDateOrder() && databaseFilters && databaseFilters->extends(end, mainDrawOnly, game, rules))
        databaseFilters->extendTo(index.records(), end);
    else
        databaseFilters.emplace(index.records(), end, mainDrawOnly, game, rules);
    return *databaseFilters;
}

QString statusLine(const MessageTable& messages, const Candidate& c)
{
    QString line =
        QString::number(c.row) + QLatin1Char('.') + messages.text(Msg::Tip) + QStringLiteral(":  ");
    // The first two numbers are set apart by one space and the later ones by two, so 4, 7, 12
    // gives "4 7  12".
    for (int i = 0; i < TipSheet::Cells; ++i) {
        if (i == 1)
            line += QLatin1Char(' ');
        else if (i > 1)
            line += QStringLiteral("  ");
        line += QString::number(c.numbers[std::size_t(i)]);
    }
    return line + QStringLiteral("  QS: ") + QString::number(c.crossSum);
}

Outcome run(const Inputs& in, RandomSource& random, const Hooks& hooks)
{
    Outcome outcome;
    auto status = [&](const QString& text) {
        outcome.status = text;
        if (hooks.status)
            hooks.status(text);
    };
    auto stage = [&](Stage next) {
        if (hooks.stage)
            hooks.stage(next);
    };

    // A copy, since the generator may drop forcePair during the run.
    GeneratorOptions options = in.options;
    const int budget = options.budget();
    const DrawHistory::ReferenceDraws reference =
        in.carry
            ? in.carry->index.referenceDraws(in.selectedDay, in.rules, in.mainDrawOnly, in.shown)
            : DrawHistory::referenceDraws(in.records, in.selectedDay, in.rules, in.mainDrawOnly, in.shown);
    outcome.selectedDay = reference.day;
    // The game is chosen by the date of the last reference draw.
    const Game game = GameEras::forTipsAfter(DrawDate::toQDate(reference.draws[0].date), in.rules);
    outcome.game = game;

    TipSheet& sheet = outcome.sheet;
    sheet = in.sheet;
    // A locked row holding a number outside the game ends the run with an exception before
    // anything is generated; the unlocked rows are cleared only after that check.
    for (int r = 0; r < TipSheet::Rows; ++r) {
        if (!sheet.locked[std::size_t(r)])
            continue;
        for (int v : sheet.cells[std::size_t(r)])
            if (v != 0 && !game.contains(v))
                throw LockedRowOutOfRange(
                    say(Msg::LockedRowOutOfGame).arg(r + 1).arg(v).arg(GameEras::label(game)));
    }
    clearUnlocked(sheet);

    StatisticWindow window{in.startDay, reference.day, true, in.mainDrawOnly};
    QString chartTitle = in.chartTitle;
    NumberPool::Inputs poolInputs;
    poolInputs.options = &options;
    poolInputs.messages = &in.messages;
    poolInputs.game = game;
    poolInputs.draws = reference.draws;
    poolInputs.status = status;
    poolInputs.statistic = [&](NumberPool::Source source) {
        stage(Stage::Statistic);
        outcome.chart =
            computeStatistic(kindOf(source), {in.records, window, in.messages, sheet, chartTitle, in.rules,
                                              in.carry && in.carry->tallies ? &*in.carry->tallies : nullptr});
        // Each statistic's title is handed to the next one, and outcome.chart keeps the last
        // chart.
        chartTitle = outcome.chart->title;
        if (hooks.chart)
            hooks.chart(*outcome.chart);
        return *outcome.chart;
    };
    NumberPool pool = NumberPool::build(poolInputs);
    outcome.poolSize = pool.size();

    if (options.reviewPool && hooks.reviewPool) {
        stage(Stage::Review);
        NumberPool::List list = pool.toList(game);
        switch (hooks.reviewPool(list, game)) {
        case ReviewAnswer::Ok:
            break;
        case ReviewAnswer::Recalculate:
            pool = NumberPool::rebuildFromList(list, game);
            break;
        // An aborted review returns the sheet with its unlocked rows already cleared.
        case ReviewAnswer::Abort:
            outcome.end = End::ReviewAborted;
            return outcome;
        }
    }

    status(in.messages.text(Msg::GenerationStarted));
    stage(Stage::Rows);

    // ownFilters holds the filters when no Carry does, so the reference stays valid for the whole
    // run.
    std::optional<DatabaseFilters> ownFilters;
    const DatabaseFilters& filters =
        in.carry ? in.carry->filters(reference.day, in.mainDrawOnly, game, in.rules)
                 : ownFilters.emplace(in.records, reference.day, in.mainDrawOnly, game, in.rules);
    RowRules rules(game, reference.draws);
    // The database options stay as they are for the whole run; only the forced pair is dropped.
    const DatabaseFilters::Check database = RowRules::databaseCheck(options, filters, in.startDay);
    RowGenerator generator{options, random, hooks, pool.entries(), rules, database, budget};
    // With fewer than TipSheet::Cells distinct numbers no candidate could be completed, so
    // generation is skipped and the run ends as PoolTooSmall.
    const bool poolUsable = pool.distinctNumbers() >= TipSheet::Cells;
    bool poolTooSmall = false;

    for (int r = 0; r < TipSheet::Rows; ++r) {
        TipSheet::Row row{};
        if (sheet.locked[std::size_t(r)]) {
            // Taken as it stands; empty cells stay empty and share nothing with other rows.
            for (int i = 0; i < TipSheet::Cells; ++i) {
                const int v = sheet.cells[std::size_t(r)][std::size_t(i)];
                row[std::size_t(i)] = game.contains(v) ? v : 0;
            }
        } else if (r < sheet.tipCount && generator.counter < budget && !generator.stopped) {
            if (poolUsable)
                row = generator.generate(r + 1);
            else
                poolTooSmall = true;
        }
        sheet.cells[std::size_t(r)] = row;
        // A locked row with a number twice is shown invalid and kept, but is no tip to keep apart from.
        if (!TipSheet::hasRepeat(row))
            rules.addSettled(row);
        if (hooks.rowSettled)
            hooks.rowSettled(sheet);
    }

    // A stop takes back only what the run had not settled yet: the rows it did not reach show what
    // the player had before, the rows it finished stay.
    int settled = 0;
    // Locked rows are neither counted nor restored.
    for (int r = 0; r < TipSheet::Rows; ++r) {
        const auto& row = sheet.cells[std::size_t(r)];
        if (sheet.locked[std::size_t(r)])
            continue;
        if (row != TipSheet::Row{})
            ++settled;
        else if (generator.stopped)
            sheet.cells[std::size_t(r)] = in.sheet.cells[std::size_t(r)];
    }
    outcome.settledRows = settled;
    outcome.candidates = generator.counter;
    outcome.poolSize = pool.size();
    // The budget outranks the other ends: a run that used it up and was also stopped reports
    // BudgetUsedUp. When none of the three applies, end keeps its default.
    if (generator.counter >= budget)
        outcome.end = End::BudgetUsedUp;
    else if (poolTooSmall)
        outcome.end = End::PoolTooSmall;
    else if (generator.stopped)
        outcome.end = End::Stopped;

    switch (outcome.end) {
    case End::BudgetUsedUp:
    case End::PoolTooSmall:
        status(changeOptionsMessage(in.messages, sheet.tipCount));
        break;
    case End::Stopped:
        status(stoppedMessage(in.messages, settled));
        break;
    default:
        status(in.messages.text(Msg::TipsGenerated));
        break;
    }
    return outcome;
}

} // namespace TipGenerator
