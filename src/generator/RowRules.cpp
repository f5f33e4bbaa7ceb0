/*
 * Turns rows and draws into 64-bit number masks and checks candidates against them. The
 * constructor makes number sets of the three reference draws and a mask of the game's primes;
 * addSettled adds each settled row. firstFailingOfSet runs the rules that need neither order nor
 * the database. mayPass pairs them with the prime rule as a prefilter. firstFailing adds the
 * database rules before the prime rule, and databaseCheck collects those database limits for use
 * next to mayPass.
 */
#include "generator/RowRules.h"

#include <bit>
#include <vector>

template <typename Numbers>
RowRules::NumberSet RowRules::NumberSet::of(const Numbers& numbers, int size, const Game& game)
{
    NumberSet s;
    for (int i = 0; i < size; ++i) {
        const int v = numbers[std::size_t(i)];
        if (!game.contains(v))
            continue; // an empty cell or a number no candidate can hold
        // Numbers the game holds are taken to be below 64, as the shift and the 64 counts need.
        const std::uint64_t bit = std::uint64_t(1) << v;
        // A number seen before marks the set as holding repeats, which switches shared() to the
        // exact counts.
        s.repeats = s.repeats || (s.mask & bit);
        s.mask |= bit;
        ++s.counts[std::size_t(v)];
    }
    return s;
}

int RowRules::NumberSet::shared(std::uint64_t candidateMask, const Row& candidate) const
{
    if (!repeats)
        return std::popcount(mask & candidateMask);
    // With repeats, each candidate number adds how often the set holds it: a set holding 5 twice
    // shares 2 with a candidate holding 5. The & 63 keeps the index inside counts.
    int n = 0;
    for (int v : candidate)
        n += counts[std::size_t(v) & 63];
    return n;
}

RowRules::RowRules(const Game& game, const std::array<CurrentDraw, 3>& draws)
    : m_game(game)
{
    for (int n = 1; n <= game.highestNumber; ++n)
        if (Game::isPrime(n))
            m_primes |= std::uint64_t(1) << n;
    for (std::size_t i = 0; i < draws.size(); ++i)
        m_draws[i] = NumberSet::of(draws[i].numbers, Game::NumbersPerDraw, game);
}

void RowRules::addSettled(const Row& row)
{
    // Rows beyond TipSheet::Rows are ignored, so m_settled never exceeds the history's size.
    if (m_settled < TipSheet::Rows)
        m_history[std::size_t(m_settled++)] = NumberSet::of(row, TipSheet::Cells, m_game);
}

std::uint64_t RowRules::maskOf(const Row& row)
{
    // Candidates hold numbers of the game only, so no range check is needed on this hot path.
    std::uint64_t mask = 0;
    for (int v : row)
        mask |= std::uint64_t(1) << (v & 63);
    return mask;
}

int RowRules::sharedCount(const Row& a, const Row& b)
{
    int n = 0;
    for (int x : a)
        for (int y : b)
            n += x != 0 && x == y;
    return n;
}

int RowRules::primeCount(const Row& row)
{
    int n = 0;
    for (int v : row)
        n += Game::isPrime(v);
    return n;
}

RowRules::Rule RowRules::firstFailingOfSet(std::uint64_t mask, const Row& c, int crossSum,
                                           const GeneratorOptions& o) const
{
    if (m_settled > 0) {
        const auto& overlap = o.overlapWithSheet;
        // With maxOn alone the rule fails only when even the closest settled row shares more than
        // max, and with minOn alone only when every settled row shares fewer than min. everyPair
        // tests both bounds against each row, whatever maxOn and minOn say: with max 2 and shares
        // {3, 1}, maxOn passes but everyPair fails.
        int lowest = TipSheet::Cells + 1, highest = -1;
        bool outside = false;
        for (int r = 0; r < m_settled; ++r) {
            const int shared = m_history[std::size_t(r)].shared(mask, c);
            lowest = std::min(lowest, shared);
            highest = std::max(highest, shared);
            outside = outside || shared > overlap.max || shared < overlap.min;
        }
        if ((overlap.maxOn && lowest > overlap.max) || (overlap.minOn && highest < overlap.min) ||
            (overlap.everyPair && outside))
            return Rule::OverlapWithSheet;
    }
    const std::uint64_t pairs = mask & (mask >> 1); // bit n: n and n + 1 both in the row
    if (o.forcePair && pairs == 0)
        return Rule::NoPair;
    // A bit set in both pairs and pairs shifted marks n, n + 1 and n + 2: a row holding 4, 5 and 6
    // has pairs bits 4 and 5, and their overlap at bit 4 is a run.
    if (o.noRunsOfThree && (pairs & (pairs >> 1)) != 0)
        return Rule::RunOfThree;
    if (crossSum < o.crossSum.min || crossSum > o.crossSum.max)
        return Rule::CrossSum;
    constexpr Rule drawRules[] = {Rule::SharedWithLastDraw, Rule::SharedWithSecondLastDraw,
                                  Rule::SharedWithThirdLastDraw};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& bound = o.sharedWithDraw[i];
        // A bound of 0 took the draw's numbers out of the pool instead.
        if (bound.on && bound.max > 0 && m_draws[i].shared(mask, c) > bound.max)
            return drawRules[i];
    }
    if (o.minEven.on || o.minOdd.on) {
        // The largest number is not counted.
        constexpr std::uint64_t evenBits = 0x5555555555555555u;
        // even counts the even numbers below the largest, and the odd count is the rest below it.
        // For 2, 4, 7, 10, 15, 20, 33 the largest is odd, so even is 4 and the odd count is 6 − 4
        // = 2.
        const int largest = 63 - std::countl_zero(mask);
        const int even = std::popcount(mask & evenBits) - (largest % 2 == 0 ? 1 : 0);
        if (o.minEven.on && even < o.minEven.min)
            return Rule::TooFewEven;
        if (o.minOdd.on && TipSheet::Cells - 1 - even < o.minOdd.min)
            return Rule::TooFewOdd;
    }
    return Rule::None;
}

bool RowRules::enoughPrimes(std::uint64_t mask, const GeneratorOptions& o) const
{
    // Counts primes across the whole row, the largest number included.
    return !o.minPrimes.on || std::popcount(mask & m_primes) >= o.minPrimes.min;
}

bool RowRules::mayPass(std::uint64_t mask, const Row& c, int crossSum, const GeneratorOptions& o) const
{
    return firstFailingOfSet(mask, c, crossSum, o) == Rule::None && enoughPrimes(mask, o);
}

DatabaseFilters::Check RowRules::databaseCheck(const GeneratorOptions& o, const DatabaseFilters& filters,
                                               double statisticStart)
{
    std::vector<DatabaseFilters::Limit> limits;
    // Limits go in the order short window, long window, statistics start; with all three off the
    // list is empty.
    for (const auto* window : {&o.lastDrawsShort, &o.lastDrawsLong})
        if (window->on)
            limits.push_back({window->hits, filters.recentStart(window->draws)});
    if (o.notInDatabase.on)
        limits.push_back({o.notInDatabase.hits, statisticStart});
    return DatabaseFilters::Check(filters, limits, o.bonusCountsAsHit);
}

RowRules::Rule RowRules::firstFailing(const Row& c, int crossSum, const GeneratorOptions& o,
                                      const DatabaseFilters* filters, double statisticStart) const
{
    const std::uint64_t mask = maskOf(c);
    if (const Rule rule = firstFailingOfSet(mask, c, crossSum, o); rule != Rule::None)
        return rule;
    if (filters) {
        const bool bonus = o.bonusCountsAsHit;
        const auto& shortWindow = o.lastDrawsShort;
        const auto& longWindow = o.lastDrawsLong;
        if (shortWindow.on && !filters->neverHitInRecentDraws(c, shortWindow.hits, shortWindow.draws, bonus))
            return Rule::HitInLastDrawsShort;
        if (longWindow.on && !filters->neverHitInRecentDraws(c, longWindow.hits, longWindow.draws, bonus))
            return Rule::HitInLastDrawsLong;
        if (o.notInDatabase.on && !filters->neverHitSince(c, o.notInDatabase.hits, statisticStart, bonus))
            return Rule::HitInDatabase;
    }
    if (!enoughPrimes(mask, o))
        return Rule::TooFewPrimes;
    return Rule::None;
}
