/*
 * Builds wheels: sets of seven-number lines over chosen numbers such that every m-set of those
 * numbers meets some line in t numbers or more. Numbers are handled as positions 0..v-1, each a
 * bit of a 32-bit mask, and are mapped back to the real numbers only by toLines and in verify's
 * examples. generate first checks its input and computes a lower bound. A greedy Search then
 * builds a complete wheel, and the loop alternately drops its weakest line and anneals at the
 * smaller size until it is covered again, keeping the last covered wheel. verify re-checks any
 * wheel from scratch with a bit table of the t-sets its lines hold.
 */
#include "analysis/Wheel.h"

#include "draws/Error.h"
#include "language/MessageTable.h"

#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <set>

namespace Wheel {

namespace {

// Bounds how many chosen numbers there can be; forEachSubset sizes its index array with it.
constexpr int MaxV = MaxNumbers;

// Up to the largest game, for the odds of the draw as well.
constexpr int MaxN = Game::MaxHighestNumber;
// Pascal's triangle, filled at compile time: c[4][2] = c[3][1] + c[3][2] = 3 + 3 = 6. Entries with
// k > n stay 0.
struct Binomials
{
    long long c[MaxN + 1][MaxN + 1]{};
    constexpr Binomials()
    {
        for (int n = 0; n <= MaxN; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
};
constexpr Binomials Binom;

// Gives 0 outside the table instead of reading out of range, so counts such as C(3, 5) in
// metByOneLine simply drop out.
long long choose(int n, int k)
{
    return k < 0 || n < 0 || k > n || n > MaxN ? 0 : Binom.c[n][k];
}

// Calls f(mask) for every k-subset of the bits of pool.
template <class F> void forEachSubset(std::uint32_t pool, int k, F&& f)
{
    int elements[32];
    int n = 0;
    for (std::uint32_t p = pool; p; p &= p - 1)
        elements[n++] = std::countr_zero(p);
    // With k = 0 the loop below still calls f(0) once and then returns; with k greater than the
    // pool's size it calls nothing.
    if (k < 0 || k > n)
        return;
    int index[LineSize + MaxV];
    for (int i = 0; i < k; ++i)
        index[i] = i;
    // Visits the index tuples in lexicographic order: for n = 4, k = 2 it gives {0,1}, {0,2},
    // {0,3}, {1,2}, {1,3}, {2,3}.
    while (true) {
        std::uint32_t mask = 0;
        for (int i = 0; i < k; ++i)
            mask |= 1u << elements[index[i]];
        f(mask);
        // Finds the rightmost index that can still move up, bumps it, and packs the indices after
        // it right behind it.
        int i = k - 1;
        while (i >= 0 && index[i] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++index[i];
        for (int j = i + 1; j < k; ++j)
            index[j] = index[j - 1] + 1;
    }
}

// The colex rank of a subset of 0..23, read a byte at a time.
class Ranks
{
public:
    // m_table[part][byte][before] is that byte's share of the rank, given how many lower numbers
    // are already set. The rank sums C(position, ordinal) over the set bits, so {1,3} ranks C(1,1)
    // + C(3,2) = 4.
    Ranks()
    {
        for (int part = 0; part < 3; ++part)
            for (int byte = 0; byte < 256; ++byte)
                for (int before = 0; before <= LineSize; ++before) {
                    long long r = 0;
                    int j = before;
                    for (int bit = 0; bit < 8; ++bit)
                        if (byte >> bit & 1)
                            r += choose(part * 8 + bit, ++j);
                    m_table[part][byte][before] = std::int32_t(r);
                }
    }
    // Only bits 0..23 count. The counts before are clamped to LineSize because the table stops
    // there, and ranks are only taken of sets of at most seven numbers.
    int operator()(std::uint32_t mask) const
    {
        const std::uint32_t b0 = mask & 0xFF, b1 = mask >> 8 & 0xFF, b2 = mask >> 16 & 0xFF;
        const int c0 = std::popcount(b0), c1 = c0 + std::popcount(b1);
        return m_table[0][b0][0] + m_table[1][b1][std::min(c0, LineSize)] +
               m_table[2][b2][std::min(c1, LineSize)];
    }

private:
    std::int32_t m_table[3][256][LineSize + 1];
};

// Built once, on first use, and shared by every Search and by every call after that.
const Ranks& ranks()
{
    static const Ranks table;
    return table;
}

// A small deterministic generator (splitmix64): the same seed gives the same moves on every platform.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be positive.
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // The top 53 bits, scaled into [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }
    // One set bit of mask, chosen evenly.
    std::uint32_t bitOf(std::uint32_t mask)
    {
        // Clears the lowest set bit skip times, then isolates the lowest bit left: mask 0b10110
        // with skip 1 becomes 0b10100, giving 0b00100.
        int skip = below(std::popcount(mask));
        while (skip-- > 0)
            mask &= mask - 1;
        return mask & (~mask + 1);
    }
    // count bits of pool, chosen evenly.
    std::uint32_t bitsOf(std::uint32_t pool, int count)
    {
        // Each pick is removed from the pool, so the bits are distinct; count must not exceed the
        // pool's bit count.
        std::uint32_t chosen = 0;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t bit = bitOf(pool);
            chosen |= bit;
            pool &= ~bit;
        }
        return chosen;
    }

private:
    std::uint64_t m_state;
};

// The wheel under construction over the numbers 0..v-1 as bit masks, with the number of lines that meet
// each m-set in t numbers or more, and the list of m-sets no line meets so.
class Search
{
    // The temperature falls by the factor 0.9995 every 64 moves and returns to 1.2 once it is
    // below 0.08, which takes about 5,400 coolings, or roughly 346,000 moves a cycle.
    static constexpr double StartTemperature = 1.2, EndTemperature = 0.08, Cooling = 0.9995;
    static constexpr int StepsPerTemperature = 64;

public:
    // m_all avoids shifting by 32 when v is 32.
    Search(int v, Guarantee g, std::uint64_t seed)
        : m_v(v)
        , m_t(g.t)
        , m_m(g.m)
        , m_all(v >= 32 ? ~0u : (1u << v) - 1)
        , m_random(seed)
    {
        // The colex ranks of the m-subsets of 0..v-1 are exactly 0..C(v,m)-1, so the rank can
        // index dense vectors; m_setMask turns a rank back into its set. Every set starts out
        // uncovered.
        const std::size_t sets = std::size_t(choose(v, m_m));
        m_count.assign(sets, 0);
        m_where.assign(sets, -1);
        m_setMask.resize(sets);
        forEachSubset(m_all, m_m, [&](std::uint32_t mask) { m_setMask[std::size_t(rank(mask))] = mask; });
        m_uncovered.reserve(sets);
        for (std::size_t r = 0; r < sets; ++r)
            markUncovered(int(r));
    }

    const std::vector<std::uint32_t>& blocks() const { return m_blocks; }
    bool covered() const { return m_uncovered.empty(); }

    // Each candidate line takes t numbers of a random uncovered set, so every line added covers at
    // least that set and the loop always ends. Of 16 candidates it keeps the one that meets the
    // most uncovered sets. stop() is asked only when the line count is a multiple of 64, including
    // before the first line.
    void greedy(const std::function<bool()>& stop)
    {
        constexpr int Candidates = 16;
        while (!m_uncovered.empty()) {
            if (m_blocks.size() % 64 == 0 && stop())
                return;
            const std::uint32_t target =
                m_setMask[std::size_t(m_uncovered[std::size_t(m_random.below(int(m_uncovered.size())))])];
            std::uint32_t best = 0;
            int bestGain = -1;
            for (int c = 0; c < Candidates; ++c) {
                const std::uint32_t core = m_random.bitsOf(target, m_t);
                const std::uint32_t block = core | m_random.bitsOf(m_all & ~core, LineSize - m_t);
                int gain = 0;
                forEachMet(block, [&](int r) { gain += m_count[std::size_t(r)] == 0; });
                // bestGain starts at -1, so the first candidate is always kept.
                if (gain > bestGain) {
                    bestGain = gain;
                    best = block;
                }
            }
            addBlock(best);
        }
    }

    // Drops the line whose m-sets are least often met by no other line.
    void dropOneBlock()
    {
        // A line's loss is how many sets only it meets; ties go to the earliest line. The sets
        // whose count then falls to 0 go back on the uncovered list.
        std::size_t weakest = 0;
        int weakestLoss = -1;
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            int loss = 0;
            forEachMet(m_blocks[i], [&](int r) { loss += m_count[std::size_t(r)] == 1; });
            if (weakestLoss < 0 || loss < weakestLoss) {
                weakestLoss = loss;
                weakest = i;
            }
        }
        const std::uint32_t block = m_blocks[weakest];
        m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(weakest));
        forEachMet(block, [&](int r) {
            if (--m_count[std::size_t(r)] == 0)
                markUncovered(r);
        });
    }

    // Simulated annealing at the present size until every m-set is met; false when the patience ran
    // out or stop() said so first.
    bool anneal(long long patience, const std::function<bool()>& stop)
    {
        // A reference to the member, so the temperature carries over from one call to the next.
        double& temperature = m_temperature;
        std::vector<std::size_t> candidates;
        for (long long move = 0; !m_uncovered.empty(); ++move) {
            // stop() is asked only every 256 moves, which keeps the clock reads rare.
            if (move >= patience || (move % 256 == 0 && stop()))
                return false;
            if (move % StepsPerTemperature == 0) {
                temperature *= Cooling;
                if (temperature < EndTemperature)
                    temperature = StartTemperature;
            }
            const std::uint32_t target =
                m_setMask[std::size_t(m_uncovered[std::size_t(m_random.below(int(m_uncovered.size())))])];
            // A line that meets the uncovered set in t-1 numbers covers it with one exchange.
            candidates.clear();
            // Only a line that meets the target in exactly t-1 numbers can cover it by exchanging
            // one number. With no such line, a random line is tried.
            for (std::size_t i = 0; i < m_blocks.size(); ++i)
                if (std::popcount(m_blocks[i] & target) == m_t - 1)
                    candidates.push_back(i);
            const std::size_t which = candidates.empty()
                                          ? std::size_t(m_random.below(int(m_blocks.size())))
                                          : candidates[std::size_t(m_random.below(int(candidates.size())))];
            const std::uint32_t block = m_blocks[which];
            const std::uint32_t outside = target & ~block, inside = block & ~target;
            // The move is skipped when the line has no number outside the target, or the target
            // has none outside the line.
            if (!outside || !inside)
                continue;
            const std::uint32_t x = m_random.bitOf(inside), y = m_random.bitOf(outside);
            const int delta = exchangeDelta(block, x, y);
            // Metropolis rule: a move that loses no coverage is always taken, and a worse one by
            // delta with chance exp(-delta/T). For delta 1 that is about 0.43 at T = 1.2 and about
            // 0.0000037 at T = 0.08.
            if (delta <= 0 || m_random.unit() < std::exp(-delta / temperature))
                applyExchange(which, x, y);
        }
        return true;
    }

private:
    int rank(std::uint32_t mask) const { return ranks()(mask); }

    // m_where holds each set's position in m_uncovered, or -1, so markCovered removes a set in
    // constant time by moving the last entry into its place.
    void markUncovered(int r)
    {
        m_where[std::size_t(r)] = int(m_uncovered.size());
        m_uncovered.push_back(r);
    }
    void markCovered(int r)
    {
        const int at = m_where[std::size_t(r)];
        const int last = m_uncovered.back();
        m_uncovered[std::size_t(at)] = last;
        m_where[std::size_t(last)] = at;
        m_uncovered.pop_back();
        m_where[std::size_t(r)] = -1;
    }

    // Every m-set the block meets in t numbers or more.
    template <class F> void forEachMet(std::uint32_t block, F&& f) const
    {
        // Each set is counted once, by how many numbers it shares with the block: s from the block
        // and m-s from outside it.
        for (int s = m_t; s <= std::min(m_m, LineSize); ++s)
            forEachSubset(block, s, [&](std::uint32_t inner) {
                forEachSubset(m_all & ~block, m_m - s, [&](std::uint32_t outer) { f(rank(inner | outer)); });
            });
    }

    void addBlock(std::uint32_t block)
    {
        m_blocks.push_back(block);
        forEachMet(block, [&](int r) {
            if (m_count[std::size_t(r)]++ == 0)
                markCovered(r);
        });
    }

    // The m-sets whose meeting with the block changes when x leaves and y enters: x or y with t-1
    // other numbers of the block and m-t numbers outside it.
    template <class F> void forEachChanged(std::uint32_t block, std::uint32_t x, std::uint32_t y, F&& f)
    {
        // A set holding both x and y keeps the same meet size, so the outer numbers leave out y.
        // They are listed once in m_outer and reused for every inner choice.
        m_outer.clear();
        forEachSubset(m_all & ~block & ~y, m_m - m_t, [&](std::uint32_t outer) { m_outer.push_back(outer); });
        forEachSubset(block & ~x, m_t - 1, [&](std::uint32_t inner) {
            for (std::uint32_t outer : m_outer)
                f(rank(x | inner | outer), rank(y | inner | outer));
        });
    }

    // Sets newly left uncovered minus sets newly covered.
    int exchangeDelta(std::uint32_t block, std::uint32_t x, std::uint32_t y)
    {
        // Computed on the counts before the move: a lost set matters only if this line alone meets
        // it (count 1), and a won set only if no line meets it yet (count 0).
        int delta = 0;
        forEachChanged(block, x, y, [&](int lost, int won) {
            delta += (m_count[std::size_t(lost)] == 1) - (m_count[std::size_t(won)] == 0);
        });
        return delta;
    }

    // Enumerates with the old block, then stores the new one; the lost and won sets can only be
    // worked out from the block before the exchange.
    void applyExchange(std::size_t which, std::uint32_t x, std::uint32_t y)
    {
        const std::uint32_t block = m_blocks[which];
        forEachChanged(block, x, y, [&](int lost, int won) {
            if (--m_count[std::size_t(lost)] == 0)
                markUncovered(lost);
            if (m_count[std::size_t(won)]++ == 0)
                markCovered(won);
        });
        m_blocks[which] = (block & ~x) | y;
    }

    int m_v, m_t, m_m;
    std::uint32_t m_all;
    Random m_random;
    std::vector<std::uint32_t> m_blocks;
    // Indexed by rank: how many lines meet that set in t numbers or more.
    std::vector<std::uint32_t> m_count;
    std::vector<int> m_where;
    std::vector<int> m_uncovered;
    std::vector<std::uint32_t> m_setMask;
    std::vector<std::uint32_t> m_outer;
    // Kept from one size to the next: a wheel one line short is nearly complete, so it goes on cooling.
    double m_temperature = StartTemperature;
};

// Bit i stands for numbers[i], so each line comes out ascending; the lines are then sorted
// lexicographically.
std::vector<Line> toLines(const std::vector<std::uint32_t>& blocks, const std::vector<int>& numbers)
{
    std::vector<Line> lines;
    lines.reserve(blocks.size());
    for (std::uint32_t block : blocks) {
        Line line{};
        int i = 0;
        for (std::uint32_t b = block; b; b &= b - 1)
            line[std::size_t(i++)] = numbers[std::size_t(std::countr_zero(b))];
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Nested rounded-up quotients: for v = 10, k = 7, t = 2, the step i = 1 gives (9 + 5) / 6 = 2, and
// i = 0 gives (20 + 6) / 7 = 3.
long long schoenheim(int v, int k, int t)
{
    long long bound = 1;
    for (int i = t - 1; i >= 0; --i)
        bound = ((v - i) * bound + (k - i) - 1) / (k - i);
    return bound;
}

// How many m-sets of v numbers one line of seven meets in t numbers or more.
long long metByOneLine(int v, int t, int m)
{
    long long met = 0;
    for (int s = t; s <= std::min(m, LineSize); ++s)
        met += choose(LineSize, s) * choose(v - LineSize, m - s);
    return met;
}

} // namespace

std::optional<Guarantee> parseGuarantee(const QString& text)
{
    // One digit each, case-insensitive: "3 if 4", "3-if-4" and "3 aus 4" all give t = 3, m = 4.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d)\\s*(?:-if-|\\s+if\\s+|\\s+aus\\s+)(\\d)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const Guarantee g{match.captured(1).toInt(), match.captured(2).toInt()};
    // Only 2 <= t <= m <= LineSize is accepted.
    if (g.t < 2 || g.t > g.m || g.m > LineSize)
        return std::nullopt;
    return g;
}

// Gives an empty string when the numbers are usable, otherwise the first problem found: their
// count, then a number outside the game, then a repeat.
QString numbersProblem(const std::vector<int>& numbers, const Game& game)
{
    if (numbers.size() < std::size_t(MinNumbers) || numbers.size() > std::size_t(MaxNumbers))
        return say(Msg::WheelNeedsNumbersChosen).arg(MinNumbers).arg(MaxNumbers).arg(numbers.size());
    std::set<int> seen;
    for (int n : numbers) {
        if (!game.contains(n))
            return say(Msg::WheelNumberNotInGame).arg(n).arg(game.highestNumber);
        if (!seen.insert(n).second)
            return say(Msg::WheelNumberTwice).arg(n);
    }
    return {};
}

// Numbers of a line that are not among the chosen ones are ignored. The held table has one bit per
// possible mask of the v positions.
Verification verify(const std::vector<int>& numbers, const std::vector<Line>& lines, Guarantee guarantee,
                    int maxExamples)
{
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    const int v = int(sorted.size());
    if (v > MaxNumbers || guarantee.m > v)
        throw Error(say(Msg::WheelNeedsNumbers).arg(MinNumbers).arg(MaxNumbers));
    const auto indexOf = [&](int n) {
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), n);
        return it != sorted.end() && *it == n ? int(it - sorted.begin()) : -1;
    };
    // The t-sets of chosen numbers some line holds, as bits indexed by their mask.
    std::vector<std::uint64_t> held((std::size_t(1) << v) / 64 + 1, 0);
    for (const Line& line : lines) {
        std::uint32_t mask = 0;
        for (int n : line)
            if (const int i = indexOf(n); i >= 0)
                mask |= 1u << i;
        // Records every t-subset of the line's chosen numbers.
        forEachSubset(mask, guarantee.t,
                      [&](std::uint32_t s) { held[s >> 6] |= std::uint64_t(1) << (s & 63); });
    }
    // Which t of the m positions of a set, as index masks, so each set's t-sets are read quickly.
    std::vector<std::uint32_t> patterns;
    // Every way to pick t of the m positions; each is mapped onto a set's actual positions.
    forEachSubset((1u << guarantee.m) - 1, guarantee.t, [&](std::uint32_t p) { patterns.push_back(p); });

    Verification result;
    const std::uint32_t all = (1u << v) - 1;
    forEachSubset(all, guarantee.m, [&](std::uint32_t set) {
        ++result.cases;
        int positions[LineSize];
        int n = 0;
        for (std::uint32_t b = set; b; b &= b - 1)
            positions[n++] = std::countr_zero(b);
        for (std::uint32_t pattern : patterns) {
            std::uint32_t s = 0;
            for (std::uint32_t p = pattern; p; p &= p - 1)
                s |= 1u << positions[std::countr_zero(p)];
            // One held t-set is enough: the lambda returns and the next set is checked.
            if (held[s >> 6] >> (s & 63) & 1)
                return;
        }
        ++result.uncovered;
        // Only the first maxExamples uncovered sets are kept, in the real numbers; all of them are
        // counted.
        if (int(result.examples.size()) < maxExamples) {
            std::vector<int> example;
            for (int i = 0; i < n; ++i)
                example.push_back(sorted[std::size_t(positions[i])]);
            result.examples.push_back(example);
        }
    });
    result.verified = result.uncovered == 0;
    return result;
}

long long lowerBound(int v, Guarantee guarantee)
{
    // When t equals m this is a plain covering, so the nested bound applies.
    if (guarantee.t == guarantee.m)
        return schoenheim(v, LineSize, guarantee.t);
    // Otherwise it takes the largest rounded-up quotient of sets over sets met by one line, for
    // (t-j, m-j). For v = 10, t = 2, m = 3 this is 120/98 and 45/42, both rounding up to 2.
    long long bound = 1;
    for (int j = 0; j < guarantee.t; ++j) {
        const int t = guarantee.t - j, m = guarantee.m - j;
        const long long sets = choose(v, m), met = metByOneLine(v, t, m);
        bound = std::max(bound, (sets + met - 1) / met);
    }
    return bound;
}

double conditionProbability(int v, int m, const Game& game)
{
    const int n = game.highestNumber, d = game.numbersPerDraw;
    double favourable = 0;
    // A draw of d numbers out of n that holds at least m of the v chosen numbers, summed over how
    // many it holds and divided by all draws.
    for (int j = m; j <= std::min(d, v); ++j)
        favourable += double(choose(v, j)) * double(choose(n - v, d - j));
    return favourable / double(choose(n, d));
}

Result generate(const std::vector<int>& numbers, Guarantee guarantee, const Options& options,
                const RunControl& control)
{
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    if (guarantee.t < 2 || guarantee.t > guarantee.m || guarantee.m > LineSize)
        throw Error(say(Msg::WheelNoGuarantee).arg(guarantee.text()));
    // Sorting first lets adjacent_find catch repeated numbers.
    if (sorted.size() < std::size_t(MinNumbers) || sorted.size() > std::size_t(MaxNumbers) ||
        std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw Error(say(Msg::WheelNeedsDifferentNumbers).arg(MinNumbers).arg(MaxNumbers));

    const int v = int(sorted.size());
    Result result;
    result.lowerBound = lowerBound(v, guarantee);
    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    bool timeUp = false, stopped = false;
    auto lastReport = -1.0;
    // A stop request outranks the time limit; the flags say which one ended the annealing.
    const auto shouldStop = [&] {
        if (control.stopped())
            stopped = true;
        else if (elapsed() >= options.seconds)
            timeUp = true;
        return stopped || timeUp;
    };
    std::size_t bestSize = 0;
    // Reports at most ten times a second unless forced. With no time limit the progress shows as
    // complete.
    const auto report = [&](bool always) {
        const double now = elapsed();
        if (!always && now - lastReport < 0.1)
            return;
        lastReport = now;
        control.report(options.seconds > 0 ? std::min(1.0, now / options.seconds) : 1.0,
                       say(Msg::WheelProgress).arg(bestSize).arg(result.lowerBound));
    };
    const auto reportingStop = [&] {
        report(false);
        return shouldStop();
    };

    Search search(v, guarantee, options.seed);
    search.greedy([&] { return control.stopped(); });
    if (!search.covered()) {
        // Only a stop request ends the greedy start, which the window's caller then sees as such.
        result.end = End::Stopped;
        return result;
    }
    // A copy of the last covered wheel: after dropOneBlock the search itself stays uncovered
    // whenever annealing fails.
    std::vector<std::uint32_t> best = search.blocks();
    bestSize = best.size();
    report(true);
    // The outcome when annealing gives up without a stop request or time-out.
    result.end = End::Patience;
    while (true) {
        // No wheel can be smaller than the lower bound, so the search ends there.
        if (best.size() <= std::size_t(result.lowerBound)) {
            result.end = End::LowerBound;
            break;
        }
        // A failed anneal leaves best at the previous, one-line-larger wheel.
        search.dropOneBlock();
        if (!search.anneal(options.patience, reportingStop)) {
            if (stopped)
                result.end = End::Stopped;
            else if (timeUp)
                result.end = End::TimeLimit;
            break;
        }
        best = search.blocks();
        bestSize = best.size();
        report(true);
    }
    result.lines = toLines(best, sorted);
    return result;
}

Cost cost(std::size_t lines, const Game& game)
{
    Cost c;
    // Plays are rounded up, with linesPerPlay taken as at least 1: 10 lines at 6 a play make 2
    // plays.
    const int perPlay = std::max(1, game.linesPerPlay);
    c.plays = int((lines + std::size_t(perPlay) - 1) / std::size_t(perPlay));
    c.price = c.plays * game.pricePerPlay;
    return c;
}

} // namespace Wheel
