/*
 * Counts, for every possible seven-number line of a game, which generator rules would reject it,
 * and checks real past draws against the same rules. countLines splits the lines by their two
 * smallest numbers into tasks shared by up to eight threads. Each task walks ascending prefixes
 * through a Counter, whose State carries the prefix's sum, bit mask, counts shared with the three
 * shown draws and its database-rule progress, so the sixth number is looped and every seventh is
 * judged at once as a 64-bit mask. judge tests one line with each rule alone through RowRules. run
 * counts the lines first, then replays each main draw of the period against the rules as they
 * stood before it, and weighs each rule's rejections against the count its line share predicts
 * through an exact two-sided p-value.
 */
#include "analysis/RuleAudit.h"

#include "checking/DatabaseFilters.h"
#include "draws/DrawDate.h"
#include "generator/RowRules.h"
#include "language/MessageTable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <numeric>
#include <thread>

namespace RuleAudit {

namespace {

using Mask = std::uint64_t;
constexpr Mask bit(int n)
{
    return Mask(1) << n;
}
// Numbers lo..hi as bits; empty when lo > hi.
Mask span(int lo, int hi)
{
    lo = std::max(lo, 0);
    hi = std::min(hi, 63);
    if (lo > hi)
        return 0;
    // hi == 63 is taken apart because bit(64) would shift past the mask's width; example span(1,
    // 49): upTo is bit(50) - 1, and the low mask clears bit 0, leaving bits 1 to 49.
    const Mask upTo = hi == 63 ? ~Mask(0) : bit(hi + 1) - 1;
    return upTo & ~(bit(lo) - 1);
}

// Prefix, one less than a line, is how many numbers a State carries before the last is taken as
// bits.
constexpr int Line = Game::NumbersPerDraw;
constexpr int Prefix = Line - 1;

// C(n, m) for the numbers of a game and the sizes of a line.
struct Binomials
{
    // Pascal's triangle up to n = 63, the largest number a 64-bit mask can hold; entries with m >
    // n stay zero.
    std::array<std::array<std::int64_t, Line + 1>, 64> c{};
    Binomials()
    {
        // Each row comes from the one before: C(4, 2) = C(3, 1) + C(3, 2) = 3 + 3 = 6.
        for (int n = 0; n < 64; ++n) {
            c[std::size_t(n)][0] = 1;
            for (int m = 1; m <= Line && m <= n; ++m)
                c[std::size_t(n)][std::size_t(m)] = c[std::size_t(n - 1)][std::size_t(m - 1)] +
                                                    (m <= n - 1 ? c[std::size_t(n - 1)][std::size_t(m)] : 0);
        }
    }
    std::int64_t operator()(int n, int m) const
    {
        // Negative arguments, m above Line and n < m give zero, so C(highest, 7) is zero for a
        // game of fewer than seven numbers.
        return n < 0 || m < 0 || m > Line || n < m ? 0 : c[std::size_t(n)][std::size_t(m)];
    }
};
// Filled once at static initialisation; the counting threads only read it.
const Binomials binomial;

// A draw as what each number adds to a line's count: 1 for a number drawn once, more when the draw
// holds it twice (the generator counts pairs of equal positions).
struct Weights
{
    // [v]: how often v occurs in the draw, the bonus included when it was added; numbers outside
    // the game stay zero.
    std::array<std::uint8_t, 64> of{};
    std::array<Mask, 10> atLeast{}; // [t]: the numbers that add t or more
    // False once a number occurs twice; such draws can't go into a DatabaseRule table.
    bool simple = true;

    void add(int v, const Game& game)
    {
        if (game.contains(v))
            ++of[std::size_t(v)];
    }
    // Must run after the last add; a number held twice lands in both atLeast[1] and atLeast[2].
    void finish()
    {
        for (int v = 0; v < 64; ++v) {
            simple = simple && of[std::size_t(v)] <= 1;
            for (int t = 1; t <= of[std::size_t(v)] && t < int(atLeast.size()); ++t)
                atLeast[std::size_t(t)] |= bit(v);
        }
    }
    // The numbers a seventh must be among for the count to exceed `room`; all when it already does.
    Mask over(int room, Mask all) const
    {
        // room is how much more the count may grow; a negative room means the six numbers already
        // exceed the bound.
        if (room < 0)
            return all;
        // Example: room 0 gives atLeast[1], every number of the draw; room 1 gives only the
        // numbers held twice; a room of nine or more gives nothing.
        return room + 1 < int(atLeast.size()) ? atLeast[std::size_t(room + 1)] : 0;
    }
};

// A database rule as a table: for every set of threshold - 1 numbers (by combinatorial rank) the numbers
// that complete it to threshold hits in some draw of the window. Draws that hold a number twice, and
// thresholds whose table would not fit, are counted from weights instead.
struct DatabaseRule
{
    int threshold = 0;
    int k = 0; // threshold - 1: the size of the sets the table is indexed by
    // Set for a threshold of zero or less, which every line reaches: every seventh is then
    // rejected.
    bool all = false;
    // Indexed by the rank of a k-set in the combinatorial number system over the numbers shifted
    // down by one; each entry is the mask of numbers that complete that set.
    std::vector<Mask> table;
    // Draws kept as weights and scanned for every six-number prefix in databaseMask.
    std::vector<Weights> weighted;
    std::size_t windowDraws = 0;

    // With highestNumber 49 a k of five already needs C(49, 5) = 1906884 masks.
    static constexpr int LargestTableSet = 5;

    void build(const std::vector<DatabaseFilters::Draw>& draws, int hits, bool bonusCounts, const Game& game)
    {
        windowDraws = draws.size();
        threshold = hits;
        k = hits - 1;
        // An empty window leaves table and weighted empty and all false, so the rule then rejects
        // nothing.
        if (draws.empty())
            return;
        if (hits <= 0) {
            all = true;
            return;
        }
        // Without a table every draw goes to weighted, which databaseMask checks number by number.
        const bool useTable = k <= LargestTableSet;
        if (useTable)
            table.assign(std::size_t(binomial(game.highestNumber, k)), 0);
        for (const auto& d : draws) {
            Weights w;
            for (int v : d.numbers)
                w.add(v, game);
            if (bonusCounts)
                w.add(d.bonus, game);
            w.finish();
            // For a draw with no number twice, atLeast[1] is the plain set of its numbers, bonus
            // included when it counts.
            if (useTable && w.simple)
                addSubsets(w.atLeast[1]);
            else
                weighted.push_back(w);
        }
    }

    // For each threshold-sized subset of the drawn numbers, records each member as completing the
    // other k; example threshold 2, drawn {3, 5, 9}: the pick {3, 5} sets bit 3 in table[C(4, 1)]
    // = table[4], the rank of {5}, and bit 5 in table[2], the rank of {3}.
    void addSubsets(Mask drawn)
    {
        std::array<int, Line + 1> v{};
        int s = 0;
        for (Mask m = drawn; m; m &= m - 1)
            v[std::size_t(s++)] = std::countr_zero(m);
        // Fewer drawn numbers than the threshold can't give threshold hits.
        if (threshold > s)
            return;
        // At most Line + 1 numbers with the bonus, so no more than 256 picks.
        for (unsigned pick = 0; pick < (1u << s); ++pick) {
            if (std::popcount(pick) != threshold)
                continue;
            for (int out = 0; out < s; ++out) {
                if (!(pick >> out & 1))
                    continue;
                std::int64_t rank = 0;
                int i = 0;
                for (int j = 0; j < s; ++j)
                    if ((pick >> j & 1) && j != out)
                        rank += binomial(v[std::size_t(j)] - 1, ++i);
                table[std::size_t(rank)] |= bit(v[std::size_t(out)]);
            }
        }
    }
};

// Position subsets of a prefix: kSubsets[len][m] lists the m-subsets of positions 0..len-1.
struct PositionSubsets
{
    std::array<std::array<std::vector<std::array<std::int8_t, Line>>, Line>, Line> of;
    // Every bit pattern of len positions is filed under its popcount.
    PositionSubsets()
    {
        for (int len = 0; len < Line; ++len)
            for (unsigned pick = 0; pick < (1u << len); ++pick) {
                std::array<std::int8_t, Line> p{};
                int m = 0;
                for (int j = 0; j < len; ++j)
                    if (pick >> j & 1)
                        p[std::size_t(m++)] = std::int8_t(j);
                of[std::size_t(len)][std::size_t(m)].push_back(p);
            }
    }
};
const PositionSubsets positionSubsets;

// The smallest numbers of lines and what the rules know of them.
struct State
{
    // The prefix numbers in ascending order; the first len are set.
    std::array<int, Prefix> a{};
    int len = 0;
    Mask mask = 0;
    int sum = 0;
    // [i]: the weighted count of prefix numbers in shown draw i, for rules 5 to 7.
    std::array<int, 3> shared{};
    std::array<Mask, 3> completes{}; // database rules: sevenths that reach the threshold
    std::array<bool, 3> hit{};       // database rules: the prefix itself reached it
};

#if defined(__x86_64__) && defined(__GNUC__)
// With GCC on x86-64 the function is built twice and chosen at load time, so CPUs with popcnt use
// it for std::popcount.
#define HOT_LOOP __attribute__((target_clones("popcnt", "default")))
#else
#define HOT_LOOP
#endif
#define INLINE [[gnu::always_inline]] inline

// Everything the rules need as masks and bounds, built once per count and read by all threads
// through const methods.
struct Counter
{
    Game game;
    Mask numbers = 0;
    Mask primes = 0;
    Mask evens = 0;
    std::array<Mask, 64> above{}; // [v]: the numbers of the game above v
    std::array<bool, RuleSlots> on{};
    // Half the int range so that crossMin - sum and crossMax - sum in finish can't overflow.
    int crossMin = INT_MIN / 2, crossMax = INT_MAX / 2;
    std::array<Weights, 3> draws;
    // [i]: the highest count allowed in common with draw i (rule 5 + i).
    std::array<int, 3> sharedBound{};
    int minEven = 0, minOdd = 0, minPrimes = 0;
    std::array<DatabaseRule, 3> database;
    std::array<Mask, 3> base{}; // a threshold of one: every drawn number completes the empty set

    // Tables are built only when filters are given and the rule is in force; the windows of rules
    // 10 and 11 count back from the newest draw, that of rule 12 from statisticStart.
    explicit Counter(const LineInputs& in)
        : game(in.game)
    {
        const GeneratorOptions& o = in.options;
        numbers = span(1, game.highestNumber);
        for (int v = 0; v < 64; ++v)
            above[std::size_t(v)] = numbers & ~span(0, v);
        for (int v = 1; v <= game.highestNumber; ++v) {
            primes |= Game::isPrime(v) ? bit(v) : 0;
            evens |= v % 2 == 0 ? bit(v) : 0;
        }
        for (int r = FirstRule; r <= LastRule; ++r)
            on[std::size_t(r)] = inForce(r, o);
        crossMin = o.crossSum.min;
        crossMax = o.crossSum.max;
        for (std::size_t i = 0; i < 3; ++i) {
            for (int v : in.draws[i].numbers)
                draws[i].add(v, game);
            draws[i].finish();
            sharedBound[i] = o.sharedWithDraw[i].max;
        }
        minEven = o.minEven.min;
        minOdd = o.minOdd.min;
        minPrimes = o.minPrimes.min;
        if (in.filters) {
            const DatabaseFilters& f = *in.filters;
            const bool bonus = o.bonusCountsAsHit;
            if (on[10])
                database[0].build(f.drawsAfter(f.recentStart(o.lastDrawsShort.draws)), o.lastDrawsShort.hits,
                                  bonus, game);
            if (on[11])
                database[1].build(f.drawsAfter(f.recentStart(o.lastDrawsLong.draws)), o.lastDrawsLong.hits,
                                  bonus, game);
            if (on[12])
                database[2].build(f.drawsAfter(in.statisticStart), o.notInDatabase.hits, bonus, game);
        }
        // A threshold of one has k = 0 and a one-entry table holding every drawn number, which
        // completes the empty prefix and seeds each State.
        for (std::size_t r = 0; r < 3; ++r)
            if (database[r].k == 0 && !database[r].table.empty())
                base[r] = database[r].table[0];
    }

    State start() const
    {
        State s;
        // Only completes starts non-zero, so a threshold of one is found at the first matching
        // number.
        s.completes = base;
        return s;
    }

    // The ranks of the sets of k - 1 numbers of the prefix: with a larger number v added, a set of k
    // numbers whose rank is this plus C(v - 1, k).
    INLINE int prefixRanks(const State& s, const DatabaseRule& d, std::array<std::int64_t, 32>& ranks) const
    {
        int n = 0;
        // With k = 0 nothing is ranked; completes stays at base in extend.
        if (d.k < 1)
            return 0;
        // For k = 1 this yields the empty set once with rank 0, and the index becomes C(v - 1, 1)
        // = v - 1, the rank of {v}.
        for (const auto& p : positionSubsets.of[std::size_t(s.len)][std::size_t(d.k - 1)]) {
            std::int64_t rank = 0;
            for (int i = 0; i < d.k - 1; ++i)
                rank += binomial.c[std::size_t(s.a[std::size_t(p[std::size_t(i)])] - 1)][std::size_t(i + 1)];
            ranks[std::size_t(n++)] = rank;
        }
        return n;
    }

    // Order matters: hit is tested against completes from before v, then the k-sets ending in v
    // add their completions; ranks must come from the prefix before v is appended.
    INLINE void extend(State& s, int v, const std::array<std::array<std::int64_t, 32>, 3>& ranks,
                       const std::array<int, 3>& rankCount) const
    {
        for (std::size_t i = 0; i < 3; ++i)
            s.shared[i] += draws[i].of[std::size_t(v)];
        for (std::size_t r = 0; r < 3; ++r) {
            const DatabaseRule& d = database[r];
            // Once hit, the line reaches the threshold whatever follows, so the table is no longer
            // read.
            if (d.table.empty() || s.hit[r])
                continue;
            s.hit[r] = s.completes[r] >> v & 1;
            if (d.k < 1)
                continue;
            // Example k 2, prefix {3, 7}, v 10: ranks 2 for {3} and 6 for {7}, top C(9, 2) = 36,
            // so entries 38 and 42 are {3, 10} and {7, 10}.
            const std::int64_t top = binomial.c[std::size_t(v - 1)][std::size_t(d.k)];
            Mask m = 0;
            for (int j = 0; j < rankCount[r]; ++j)
                m |= d.table[std::size_t(top + ranks[r][std::size_t(j)])];
            s.completes[r] |= m;
        }
        s.a[std::size_t(s.len++)] = v;
        s.mask |= bit(v);
        s.sum += v;
    }

    // Each loop level keeps its own State, so a loop can move on without undoing anything.
    INLINE State extended(const State& s, int v) const
    {
        std::array<std::array<std::int64_t, 32>, 3> ranks;
        std::array<int, 3> count{};
        for (std::size_t r = 0; r < 3; ++r)
            if (!database[r].table.empty() && !s.hit[r])
                count[r] = prefixRanks(s, database[r], ranks[r]);
        State next = s;
        extend(next, v, ranks, count);
        return next;
    }

    // Every line that starts with the five numbers of s: the sixth in a loop, the seventh as bits.
    INLINE void lastTwo(const State& s5, std::array<std::int64_t, RuleSlots>& rejected,
                        std::int64_t& kept) const
    {
        // The ranks depend only on the five numbers, so they are computed once for every sixth.
        std::array<std::array<std::int64_t, 32>, 3> ranks;
        std::array<int, 3> count{};
        for (std::size_t r = 0; r < 3; ++r)
            if (!database[r].table.empty() && !s5.hit[r])
                count[r] = prefixRanks(s5, database[r], ranks[r]);
        // The sixth stays below highestNumber so at least one seventh remains above it.
        for (int v = s5.a[Prefix - 2] + 1; v < game.highestNumber; ++v) {
            State s = s5;
            extend(s, v, ranks, count);
            finish(s, rejected, kept);
        }
    }

    // Adds the lines that complete a six-number prefix.
    INLINE void finish(const State& s, std::array<std::int64_t, RuleSlots>& rejected,
                       std::int64_t& kept) const
    {
        const int last = s.a[Prefix - 1];
        // The seventh can only lie above the sixth, so every rule mask is cut to these.
        const Mask sevenths = above[std::size_t(last)];
        // Bit v is set when v and v + 1 are both in the prefix.
        const Mask pairs = s.mask & (s.mask >> 1);
        Mask any = 0;
        const auto add = [&](int rule, Mask m) {
            m &= sevenths;
            rejected[std::size_t(rule)] += std::popcount(m);
            any |= m;
        };
        // Rule 2: without a pair among the six only last + 1 makes one, so every other seventh is
        // rejected.
        if (on[2])
            add(2, pairs ? 0 : ~bit(last + 1));
        // Rule 3: a run of three already there rejects every seventh; if last - 1 and last are
        // both there, last + 1 alone makes one.
        if (on[3])
            add(3, (pairs & (pairs >> 1)) ? sevenths : (s.mask >> (last - 1) & 1) ? bit(last + 1) : 0);
        // Rule 4, always in force, is not gated on on[4]; example crossMin 100, crossMax 180, sum
        // 150: span(-50, 30) keeps sevenths up to 30 and rejects those above.
        add(4, ~span(crossMin - s.sum, crossMax - s.sum));
        // Rules 5 to 7: example bound 2 with two numbers already shared gives room 0, rejecting
        // every seventh in that draw.
        for (std::size_t i = 0; i < 3; ++i)
            if (on[5 + i])
                add(int(5 + i), draws[i].over(sharedBound[i] - s.shared[i], sevenths));
        // Rules 8 and 9 count even and odd numbers among the six and reject every seventh when the
        // count is below the minimum.
        const int even = std::popcount(s.mask & evens);
        if (on[8])
            add(8, even < minEven ? sevenths : 0);
        if (on[9])
            add(9, Prefix - even < minOdd ? sevenths : 0);
        for (std::size_t r = 0; r < 3; ++r)
            if (on[10 + r])
                add(int(10 + r), databaseMask(r, s, sevenths));
        if (on[13]) {
            const int have = std::popcount(s.mask & primes);
            // Rule 13: example minPrimes 3 with two primes among the six keeps only prime
            // sevenths; with fewer it rejects all.
            add(13, have >= minPrimes ? 0 : have + 1 == minPrimes ? ~primes : sevenths);
        }
        // Each rule counts its own rejections, so a line may be counted under several; kept counts
        // lines no rule rejects.
        kept += std::popcount(sevenths & ~any);
    }

    INLINE Mask databaseMask(std::size_t r, const State& s, Mask sevenths) const
    {
        const DatabaseRule& d = database[r];
        if (d.all || s.hit[r])
            return sevenths;
        Mask m = s.completes[r];
        for (const Weights& w : d.weighted) {
            int have = 0;
            for (int v : s.a)
                have += w.of[std::size_t(v)];
            // Example threshold 3 with two of the six in a weighted draw: room 0 rejects that
            // draw's numbers as sevenths; three already there reject all.
            m |= w.over(d.threshold - 1 - have, sevenths);
        }
        return m;
    }
};

// Every line that starts with a1, a2.
HOT_LOOP void countTask(const Counter& c, int a1, int a2, std::array<std::int64_t, RuleSlots>& rejected,
                        std::int64_t& kept)
{
    const int highest = c.game.highestNumber;
    const State s2 = c.extended(c.extended(c.start(), a1), a2);
    // The bounds leave room for the numbers still to come: a3 at most highest - 4 leaves four
    // above it.
    for (int a3 = a2 + 1; a3 <= highest - 4; ++a3) {
        const State s3 = c.extended(s2, a3);
        for (int a4 = a3 + 1; a4 <= highest - 3; ++a4) {
            const State s4 = c.extended(s3, a4);
            for (int a5 = a4 + 1; a5 <= highest - 2; ++a5)
                c.lastTwo(c.extended(s4, a5), rejected, kept);
        }
    }
}

// Options with every rule off except `rule`, copied from all; the cross sum can't be switched off,
// so its range is widened to let every sum through. Other rule numbers leave all rules off.
GeneratorOptions onlyRule(int rule, const GeneratorOptions& all)
{
    GeneratorOptions o = all;
    o.forcePair = o.noRunsOfThree = false;
    o.crossSum = {INT_MIN / 2, INT_MAX / 2};
    for (auto& d : o.sharedWithDraw)
        d.on = false;
    o.minEven.on = o.minOdd.on = o.minPrimes.on = false;
    o.lastDrawsShort.on = o.lastDrawsLong.on = o.notInDatabase.on = false;
    switch (rule) {
    case 2:
        o.forcePair = all.forcePair;
        break;
    case 3:
        o.noRunsOfThree = all.noRunsOfThree;
        break;
    case 4:
        o.crossSum = all.crossSum;
        break;
    case 5:
    case 6:
    case 7:
        o.sharedWithDraw[std::size_t(rule - 5)] = all.sharedWithDraw[std::size_t(rule - 5)];
        break;
    case 8:
        o.minEven = all.minEven;
        break;
    case 9:
        o.minOdd = all.minOdd;
        break;
    case 10:
        o.lastDrawsShort = all.lastDrawsShort;
        break;
    case 11:
        o.lastDrawsLong = all.lastDrawsLong;
        break;
    case 12:
        o.notInDatabase = all.notInDatabase;
        break;
    case 13:
        o.minPrimes = all.minPrimes;
        break;
    }
    return o;
}

} // namespace

const char* keyOf(int rule)
{
    // Slot 0 and numbers out of range give an empty string.
    static const char* const keys[RuleSlots] = {"",
                                                "overlapWithSheet",
                                                "forcePair",
                                                "noRunsOfThree",
                                                "crossSum",
                                                "sharedWithLastDraw.on",
                                                "sharedWithSecondLastDraw.on",
                                                "sharedWithThirdLastDraw.on",
                                                "minEven.on",
                                                "minOdd.on",
                                                "lastDrawsShort.on",
                                                "lastDrawsLong.on",
                                                "notInDatabase.on",
                                                "minPrimes.on"};
    return rule >= 0 && rule < RuleSlots ? keys[rule] : "";
}

bool inForce(int rule, const GeneratorOptions& o)
{
    switch (rule) {
    case 2:
        return o.forcePair;
    case 3:
        return o.noRunsOfThree;
    case 4:
        // The cross sum always counts; slots 0 and 1 and unknown numbers never do here.
        return true;
    case 5:
    case 6:
    case 7:
        return o.sharedWithDraw[std::size_t(rule - 5)].on;
    case 8:
        return o.minEven.on;
    case 9:
        return o.minOdd.on;
    case 10:
        return o.lastDrawsShort.on;
    case 11:
        return o.lastDrawsLong.on;
    case 12:
        return o.notInDatabase.on;
    case 13:
        return o.minPrimes.on;
    }
    return false;
}

LineCounts countLines(const LineInputs& in, const RunControl& control)
{
    LineCounts out;
    const Counter counter(in);
    const int highest = in.game.highestNumber;
    // out.total is C(highest, 7); rejections per rule and kept lines are added by the tasks,
    // partial sums when stopped.
    out.total = binomial(highest, Line);
    if (out.total == 0)
        return out;

    // One task per pair of smallest numbers, taken in turn by every core.
    struct Task
    {
        int a1, a2;
        std::int64_t lines;
    };
    std::vector<Task> tasks;
    // a1 up to highest - 6 and a2 up to highest - 5 leave room for five more; lines, C(highest -
    // a2, 5), weighs the task in the progress.
    for (int a1 = 1; a1 <= highest - 6; ++a1)
        for (int a2 = a1 + 1; a2 <= highest - 5; ++a2)
            tasks.push_back({a1, a2, binomial(highest - a2, Line - 2)});

    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> done{0};
    // hardware_concurrency may return zero, so at least one thread runs, and no more than eight.
    const unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    // Each thread adds into its own slot, summed after the join, so the counting needs no locks.
    std::vector<std::array<std::int64_t, RuleSlots>> rejected(cores);
    std::vector<std::int64_t> kept(cores, 0);
    auto work = [&](unsigned core) {
        for (;;) {
            // Only the calling thread asks the control and reports; the others see stop before
            // their next task, and a task already begun runs to its end.
            if (core == 0 && control.stopped())
                stop = true;
            if (stop)
                return;
            // The atomic increment hands each task to one thread only.
            const std::size_t t = next++;
            if (t >= tasks.size())
                return;
            countTask(counter, tasks[t].a1, tasks[t].a2, rejected[core], kept[core]);
            const std::int64_t reached = done += tasks[t].lines;
            if (core == 0)
                control.report(double(reached) / double(out.total));
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned core = 1; core < cores; ++core)
        helpers.emplace_back(work, core);
    // The calling thread works as core 0 while the helpers run.
    work(0);
    for (auto& h : helpers)
        h.join();

    out.stopped = stop;
    for (unsigned core = 0; core < cores; ++core) {
        for (int r = 0; r < RuleSlots; ++r)
            out.rejected[std::size_t(r)] += rejected[core][std::size_t(r)];
        out.kept += kept[core];
    }
    return out;
}

std::array<bool, RuleSlots> judge(const std::array<int, 7>& line, const LineInputs& in)
{
    // Slot 0 is true when any rule in force rejects the line.
    std::array<bool, RuleSlots> rejected{};
    const RowRules rowRules(in.game, in.draws);
    const int sum = std::accumulate(line.begin(), line.end(), 0);
    for (int r = FirstRule; r <= LastRule; ++r) {
        if (!inForce(r, in.options))
            continue;
        bool no = false;
        const int draw = r - 5;
        // A shared-with-draw rule with maximum 0 is settled by whether the line has any number of
        // that draw.
        if (draw >= 0 && draw < 3 && in.options.sharedWithDraw[std::size_t(draw)].max == 0)
            no = RowRules::sharedCount(line, in.draws[std::size_t(draw)].numbers) > 0; // out of the pool
        else
            no = rowRules.firstFailing(line, sum, onlyRule(r, in.options), in.filters, in.statisticStart) !=
                 RowRules::Rule::None;
        rejected[std::size_t(r)] = no;
        rejected[0] = rejected[0] || no;
    }
    return rejected;
}

// p holds each trial's chance and observed the count seen; an observed count outside 0..p.size()
// gives 0.
double twoSidedPValue(const std::vector<double>& p, int observed)
{
    // The exact distribution of a sum of independent yes/no trials with their own chances.
    std::vector<double> dist{1.0};
    for (double q : p) {
        dist.push_back(0.0);
        // Each trial shifts the distribution: example p = {0.5, 0.5} gives {0.25, 0.5, 0.25}, and
        // observed 0 gives below 0.25, above 1, result 0.5.
        for (std::size_t k = dist.size() - 1; k > 0; --k)
            dist[k] = dist[k] * (1 - q) + dist[k - 1] * q;
        dist[0] *= 1 - q;
    }
    if (observed < 0 || std::size_t(observed) >= dist.size())
        return 0;
    double below = 0, above = 0;
    for (std::size_t k = 0; k < dist.size(); ++k) {
        if (int(k) <= observed)
            below += dist[k];
        if (int(k) >= observed)
            above += dist[k];
    }
    // Both tails include the observed count; twice the smaller, capped at 1, gives the two-sided
    // value.
    return std::min(1.0, 2 * std::min(below, above));
}

namespace {

// The window of the database rule `r` (10..12) as of some date: how many draws it holds.
std::size_t windowSize(int r, const GeneratorOptions& o, const DatabaseFilters& f, double statisticStart)
{
    if (r == 10)
        return f.drawsAfter(f.recentStart(o.lastDrawsShort.draws)).size();
    if (r == 11)
        return f.drawsAfter(f.recentStart(o.lastDrawsLong.draws)).size();
    // Any r other than 10 or 11 is taken as rule 12.
    return f.drawsAfter(statisticStart).size();
}

} // namespace

Result run(const Inputs& in, const RunControl& control)
{
    Result result;
    const auto reference =
        DrawHistory::referenceDraws(in.records, in.selectedDay, in.rules, in.mainDrawOnly, in.shown);
    result.endDay = reference.day;
    // The era is the one for tips after the newest shown draw; real draws judged in another era
    // are skipped below.
    const Game game = GameEras::forTipsAfter(DrawDate::toQDate(reference.draws[0].date), in.rules);
    result.game = game;
    const DatabaseFilters filters(in.records, reference.day, in.mainDrawOnly, game, in.rules);
    const LineInputs lineInputs{game, in.options, reference.draws, &filters, in.startDay};

    constexpr double LinesShare = 0.8; // of the progress: the real draws take the rest
    // The line phase's progress is scaled into the first 80%.
    RunControl lineControl{control.stopRequested, [&](double done, const QString&) {
                               control.report(done * LinesShare, say(Msg::AuditPhaseLines));
                           }};
    result.lines = countLines(lineInputs, lineControl);
    result.stopped = result.lines.stopped;
    for (int r = FirstRule; r <= LastRule; ++r)
        if (inForce(r, in.options))
            result.rules.push_back({r, result.lines.rejected[std::size_t(r)]});
    // A stopped count returns the partial line counts and no draw results.
    if (result.stopped)
        return result;

    // The real main draws of the period, oldest first, each with the draw file as it was before it.
    std::vector<std::size_t> order(in.records.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps records of one date in file order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return in.records[a].datum < in.records[b].datum; });
    double from = in.fromDay;
    // A negative fromDay means: walking back from the newest main draw up to the reference day,
    // the oldest before the first one of another game era.
    if (from < 0) {
        from = reference.day;
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const DrawRecord& r = in.records[*it];
            if (r.datum > reference.day || !r.isMainDraw())
                continue;
            if (GameEras::on(DrawDate::toQDate(r.datum), in.rules) != game)
                break;
            from = r.datum;
        }
    }
    result.fromDay = from;

    std::array<std::vector<double>, RuleSlots> chances;
    std::array<double, 3> todaysWindow{};
    // Today's window sizes, the base for carrying each database share to the windows of past
    // dates.
    for (int r = 10; r <= 12; ++r)
        if (inForce(r, in.options))
            todaysWindow[std::size_t(r - 10)] = double(windowSize(r, in.options, filters, in.startDay));
    const double total = double(result.lines.total);
    // Records of one date share previous, the last distinct date before them, so the first date of
    // the file has none and is skipped.
    double previous = -1, day = -1; // the newest date before the record's, and the record's
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DrawRecord& record = in.records[order[i]];
        if (control.stopped()) {
            result.stopped = true;
            break;
        }
        if (record.datum > reference.day)
            break;
        if (record.datum != day) {
            previous = day;
            day = record.datum;
        }
        if (record.datum < from || !record.isMainDraw() || previous < 0)
            continue;
        // As the generator saw it with the previous draw on display.
        const auto seen =
            DrawHistory::referenceDraws(in.records, previous, in.rules, in.mainDrawOnly, in.shown);
        const Game then = GameEras::forTipsAfter(DrawDate::toQDate(seen.draws[0].date), in.rules);
        std::array<int, 7> line{};
        std::copy(record.zahlen.begin(), record.zahlen.end(), line.begin());
        std::sort(line.begin(), line.end());
        // The sorted line must have no repeated number, and its smallest and largest must lie in
        // the game.
        const bool valid = std::adjacent_find(line.begin(), line.end()) == line.end() &&
                           game.contains(line[0]) && game.contains(line[6]);
        if (then != game || !valid)
            continue;
        // The database rules see only the draws up to the previous date.
        const DatabaseFilters past(in.records, seen.day, in.mainDrawOnly, game, in.rules);
        const auto rejected = judge(line, {game, in.options, seen.draws, &past, in.startDay});
        ++result.drawsTested;
        result.drawsKept += !rejected[0];
        for (RuleResult& rule : result.rules) {
            rule.drawsRejected += rejected[std::size_t(rule.rule)];
            // The share of all lines the rule rejects under today's options, taken as its chance
            // of rejecting a random draw.
            double p = double(rule.linesRejected) / total;
            // The database windows change from draw to draw: today's share is carried over to a window
            // of another size as if each of its draws rejected lines on its own.
            if (rule.rule >= 10 && rule.rule <= 12 && p > 0 && p < 1) {
                const double today = todaysWindow[std::size_t(rule.rule - 10)];
                const double size = double(windowSize(rule.rule, in.options, past, in.startDay));
                // Example: p 0.2, today's window 10 draws, this one 5: 1 - 0.8^0.5 ≈ 0.106.
                p = today > 0 ? 1 - std::pow(1 - p, size / today) : p;
            }
            chances[std::size_t(rule.rule)].push_back(p);
        }
        // Only tested draws report progress; records skipped above don't.
        control.report(LinesShare + (1 - LinesShare) * double(i + 1) / double(order.size()),
                       say(Msg::AuditPhaseDraws));
    }

    for (RuleResult& rule : result.rules) {
        const auto& p = chances[std::size_t(rule.rule)];
        // The sum of the per-draw chances is the mean count of rejected draws.
        rule.expectedRejected = std::accumulate(p.begin(), p.end(), 0.0);
        // Rules with no draws or no rejected line keep their default p-value and verdict.
        if (p.empty() || rule.linesRejected == 0)
            continue;
        rule.pValue = twoSidedPValue(p, rule.drawsRejected);
        // Below 0.05 the direction decides: more draws rejected than expected gives FewerWins,
        // fewer gives MoreWins.
        rule.verdict = rule.pValue >= 0.05                                  ? Verdict::Chance
                       : double(rule.drawsRejected) > rule.expectedRejected ? Verdict::FewerWins
                                                                            : Verdict::MoreWins;
    }
    return result;
}

} // namespace RuleAudit
