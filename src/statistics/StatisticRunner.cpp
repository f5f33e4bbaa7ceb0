/*
 * Maps each statistic kind to its command-line name and computes a chart series for a kind from
 * draw records inside a window. computeStatistic makes the window's start closed or open for the
 * kind and works out which game the bars cover. For frequency and overdue counts it can take a
 * tally from RunningTallies; otherwise it scans the records itself, then hands off to the
 * Statistics function for the kind. remakeTexts runs computeStatistic again with other messages
 * and copies back only the texts.
 */
#include "statistics/StatisticRunner.h"

#include "draws/DrawDate.h"
#include "language/MessageTable.h"
#include "statistics/Statistics.h"

#include <algorithm>

namespace {

struct KindName
{
    StatisticKind kind;
    const char* name;
};

// The single table behind the name lookups and allStatisticKinds; its entry order is the order
// allStatisticKinds returns, and a kind left out of it gets an empty name.
constexpr KindName Names[] = {
    {StatisticKind::Frequency, "frequency"}, {StatisticKind::Overdue, "overdue"},
    {StatisticKind::Pairs, "pairs"},         {StatisticKind::Triples, "triples"},
    {StatisticKind::Quads, "quads"},         {StatisticKind::CrossSums, "crosssum"},
    {StatisticKind::Primes, "primes"},       {StatisticKind::Odd, "odd"},
    {StatisticKind::Even, "even"},           {StatisticKind::TipDistribution, "tipdistribution"},
};

} // namespace

QString statisticName(StatisticKind kind)
{
    // A linear scan; a kind missing from the table yields an empty QString.
    for (const auto& n : Names)
        if (n.kind == kind)
            return QLatin1String(n.name);
    return {};
}

std::optional<StatisticKind> statisticKindFromName(const QString& name)
{
    // The match is exact and case-sensitive, so "Frequency" yields nullopt.
    for (const auto& n : Names)
        if (name == QLatin1String(n.name))
            return n.kind;
    return std::nullopt;
}

const std::vector<StatisticKind>& allStatisticKinds()
{
    // Built once, on the first call, from the table's order.
    static const std::vector<StatisticKind> all = [] {
        std::vector<StatisticKind> v;
        for (const auto& n : Names)
            v.push_back(n.kind);
        return v;
    }();
    return all;
}

bool usesClosedStart(StatisticKind kind)
{
    // Every other kind gets an open start, so a draw dated on the start date is left out.
    return kind == StatisticKind::Frequency;
}

bool readsDraws(StatisticKind kind)
{
    return kind != StatisticKind::TipDistribution;
}

namespace {

// Per number, how many of the window's draws were of a game that has it.
StatisticSeries rateSeries(const std::vector<DrawRecord>& records, const StatisticWindow& window,
                           const MessageTable& messages, const QString& previousTitle, GameRules rules,
                           const Game& game)
{
    Statistics::NumberTally tally;
    // Indexed by number, with index 0 unused: how many accepted draws came from a game that has
    // that number. For example, with two accepted draws of a game whose highest number is 45 and
    // one of a game whose highest is 49, drawable[40] is 3 and drawable[47] is 1.
    std::array<qint64, Game::MaxHighestNumber + 1> drawable{};
    for (const DrawRecord& r : records) {
        if (!window.accepts(r))
            continue;
        tally.add(r);
        // The game is looked up per draw by its date, so a window spanning two games counts each
        // number only in the draws where it could appear.
        const int highest = GameEras::on(DrawDate::toQDate(r.datum), rules).highestNumber;
        for (int n = 1; n <= highest; ++n)
            ++drawable[std::size_t(n)];
    }
    return Statistics::frequencyRates(tally, drawable, messages, previousTitle, game);
}

std::optional<std::pair<Game, Game>> gamesOf(const DrawRecord* first, const DrawRecord* newest,
                                             GameRules rules)
{
    // A null first means no draw was counted. computeStatistic then has no pair and uses the game
    // in force on the window's end date.
    if (!first)
        return std::nullopt;
    return std::pair{GameEras::on(DrawDate::toQDate(first->datum), rules),
                     GameEras::on(DrawDate::toQDate(newest->datum), rules)};
}

} // namespace

std::optional<std::pair<Game, Game>> gamesInWindow(const std::vector<DrawRecord>& records,
                                                   const StatisticWindow& window, GameRules rules)
{
    const DrawRecord* first = nullptr;
    const DrawRecord* newest = nullptr;
    // first and newest are the first and last accepted records in vector order, so newest is the
    // latest draw only when the records are in date order.
    for (const DrawRecord& r : records) {
        if (!window.accepts(r))
            continue;
        if (!first)
            first = &r;
        newest = &r;
    }
    return gamesOf(first, newest, rules);
}

struct RunningTallies::Entry
{
    StatisticWindow window;
    std::size_t next = 0; // the first record not looked at yet
    Statistics::NumberTally tally;
};

RunningTallies::RunningTallies(const std::vector<DrawRecord>& records)
    : m_records(records)
{
}

RunningTallies::~RunningTallies() = default;

const Statistics::NumberTally& RunningTallies::tally(const StatisticWindow& window)
{
    // An entry can be continued only when it ends no later than the requested end. An entry with a
    // later end already holds draws past the new end and cannot be reused.
    auto continues = [&](const Entry& e) {
        return e.window.start == window.start && e.window.closedStart == window.closedStart &&
               e.window.mainDrawOnly == window.mainDrawOnly && e.window.end <= window.end;
    };
    auto entry = std::find_if(m_entries.begin(), m_entries.end(), continues);
    if (entry == m_entries.end()) {
        // At most four windows are kept; the oldest-added entry is dropped first.
        if (m_entries.size() >= 4)
            m_entries.erase(m_entries.begin());
        m_entries.push_back({window, 0, {}});
        // push_back may reallocate, so the iterator is taken afresh.
        entry = m_entries.end() - 1;
    }
    // Stops at the first record dated after the end, which relies on date order. Rejected records
    // are still passed over for good. For example, an entry that ended on the 10th with next at
    // 100 resumes at record 100 when asked for the 20th.
    for (; entry->next < m_records.size() && m_records[entry->next].datum <= window.end; ++entry->next)
        if (window.accepts(m_records[entry->next]))
            entry->tally.add(m_records[entry->next]);
    // Recording the new end lets a later call with a later end continue from here.
    entry->window.end = window.end;
    return entry->tally;
}

StatisticSeries computeStatistic(StatisticKind kind, const StatisticInputs& in)
{
    using namespace Statistics;
    StatisticWindow window = in.window;
    // Overrides whatever closedStart the caller set.
    window.closedStart = usesClosedStart(kind);
    const std::vector<DrawRecord>& records = in.records;
    const MessageTable& m = in.messages;
    const bool counted = kind == StatisticKind::Frequency || kind == StatisticKind::Overdue;
    const bool rates = in.rates && kind == StatisticKind::Frequency;
    // Only plain counts use the running tally; rates need each draw's game, so they scan the
    // records.
    const Statistics::NumberTally* running =
        in.running && counted && !rates ? &in.running->tally(window) : nullptr;
    const auto games = running ? gamesOf(running->first, running->newest, in.rules)
                               : gamesInWindow(records, window, in.rules);
    const QDate end = DrawDate::toQDate(window.end);
    // The newest counted draw's game, or with no draw counted, the game on the end date.
    const Game game = games ? games->second : GameEras::on(end, in.rules);

    StatisticSeries series;
    switch (kind) {
    case StatisticKind::Frequency:
        if (rates)
            series = rateSeries(records, window, m, in.previousTitle, in.rules, game);
        else
            series = running ? frequency(*running, m, in.previousTitle, game)
                             : frequency(records, window, m, in.previousTitle, game);
        break;
    case StatisticKind::Overdue:
        series = running ? overdue(*running, m, game) : overdue(records, window, m, game);
        break;
    case StatisticKind::Pairs:
        series = groups(records, window, m, GroupSize::Pairs, game);
        break;
    case StatisticKind::Triples:
        series = groups(records, window, m, GroupSize::Triples, game);
        break;
    case StatisticKind::Quads:
        series = groups(records, window, m, GroupSize::Quads, game);
        break;
    case StatisticKind::CrossSums:
        series = crossSums(records, window, m);
        break;
    case StatisticKind::Primes:
        series = composition(records, window, m, Composition::Primes);
        break;
    case StatisticKind::Odd:
        series = composition(records, window, m, Composition::Odd);
        break;
    case StatisticKind::Even:
        series = composition(records, window, m, Composition::Even);
        break;
    // Reads only the sheet, uses the game for tips after the end date, and returns before the
    // two-game title note.
    case StatisticKind::TipDistribution:
        series = tipDistribution(in.sheet, m, GameEras::forTipsAfter(end, in.rules));
        series.source = StatisticSeries::Source{kind, window, in.rules, false};
        return series;
    }
    // Notes in the title when the first and newest counted draws belong to different games.
    if (games && games->first != games->second)
        series.title +=
            QStringLiteral("   (") +
            say(Msg::ChartTwoGames).arg(GameEras::label(games->first), GameEras::label(games->second)) +
            QLatin1Char(')');
    // The source keeps the adjusted window, so remakeTexts can recompute the same series.
    series.source = StatisticSeries::Source{kind, window, in.rules, rates};
    return series;
}

void remakeTexts(StatisticSeries& series, const std::vector<DrawRecord>& records,
                 const MessageTable& messages, const TipSheet& sheet)
{
    if (!series.source)
        return;
    const StatisticSeries::Source& source = *series.source;
    StatisticSeries again;
    try {
        // The current title goes in as the previous title, which a frequency with no draw keeps.
        // No running tally is passed, so the records are scanned directly.
        again = computeStatistic(source.kind, {records, source.window, messages, sheet, series.title,
                                               source.rules, nullptr, source.rates});
    } catch (const StatisticError&) {
        return; // the draws changed under the chart: its texts stay as they were
    }
    series.title = again.title;
    series.categoryName = again.categoryName;
    series.valueName = again.valueName;
    series.legend = again.legend;
}
