/*
 * Builds per-number bitsets over the draws up to an end date, in blocks of 64 draws, and uses them
 * to answer whether any draw in a date window gave a tip a threshold of hits. The constructor and
 * extendTo pass records through add. window() turns a start date into a cached draw range or bit
 * mask. count() adds a tip's bitsets into bit-sliced counters, and atLeast() compares those
 * counters with a threshold. Check merges several window rules so that each block is counted once;
 * tips or draws with repeated numbers fall back to scoreTip, draw by draw.
 */
#include "checking/DatabaseFilters.h"

#include "checking/HitRule.h"

#include <algorithm>
#include <bit>
#include <limits>

DatabaseFilters::DatabaseFilters(const std::vector<DrawRecord>& records, double end, bool mainDrawOnly,
                                 const Game& game, GameRules rules)
    : m_end(end)
    , m_mainDrawOnly(mainDrawOnly)
    , m_game(game)
    , m_rules(rules)
{
    // m_scanned counts only the leading records dated up to end, so extendTo resumes after them; a
    // later record dated up to end is still added here even after one past end.
    bool scanning = true;
    for (const DrawRecord& r : records) {
        scanning = scanning && r.datum <= end;
        m_scanned += scanning ? 1 : 0;
        if (r.datum <= end)
            add(r);
    }
}

void DatabaseFilters::add(const DrawRecord& r)
{
    // With mainDrawOnly, a record with bonus 0 gets no index, date or bits at all.
    if (m_mainDrawOnly && r.bonus == 0)
        return;
    // Once any date comes before the previous one, window() stops binary-searching m_dates and
    // builds a per-draw mask instead.
    m_inDateOrder = m_inDateOrder && (m_dates.empty() || m_dates.back() <= r.datum);
    m_dates.push_back(r.datum);
    std::array<int, Game::NumbersPerDraw + 1> n{};
    for (int i = 0; i < Game::NumbersPerDraw; ++i)
        n[std::size_t(i)] = r.zahlen[std::size_t(i)];
    n[Game::NumbersPerDraw] = r.bonus;
    m_numbers.push_back(n);

    // Draw d is bit d % 64 of block d / 64, and each block reserves Stride words, one per number;
    // for example, draw 70 holding 12 sets bit 6 of m_main[Stride + 12].
    const int d = m_count++;
    if (d / 64 == m_words) {
        ++m_words;
        m_main.resize(std::size_t(m_words) * Stride, 0);
        m_bonus.resize(std::size_t(m_words) * Stride, 0);
    }
    const std::size_t word = std::size_t(d / 64) * Stride;
    const std::uint64_t bit = std::uint64_t(1) << (d % 64);
    for (int i = 0; i < Game::NumbersPerDraw; ++i) {
        const int v = n[std::size_t(i)];
        if (!m_game.contains(v))
            continue; // never equals a tip number
        std::uint64_t& slot = m_main[word + std::size_t(v)];
        if (slot & bit)
            m_anyIrregular = true; // a number drawn twice counts twice
        slot |= bit;
    }
    // The bonus gets its own bitsets, since it only counts when bonusCounts asks for it.
    if (m_game.contains(n[Game::NumbersPerDraw]))
        m_bonus[word + std::size_t(n[Game::NumbersPerDraw])] |= bit;
}

bool DatabaseFilters::extends(double end, bool mainDrawOnly, const Game& game, GameRules rules) const
{
    // Only a later or equal end with the same filter, game and rules can be reached by adding
    // draws.
    return end >= m_end && mainDrawOnly == m_mainDrawOnly && game == m_game && rules == m_rules;
}

void DatabaseFilters::extendTo(const std::vector<DrawRecord>& records, double end)
{
    // Resumes at the first record not yet taken and stops at the first one dated past the new end.
    for (; m_scanned < records.size() && records[m_scanned].datum <= end; ++m_scanned)
        add(records[m_scanned]);
    m_end = end;
    // Cached windows hold firstDraw, endWord and masks sized for the old draw count, so they would
    // miss the new draws.
    m_windows.clear();
}

double DatabaseFilters::recentStart(int draws) const
{
    // Otherwise the exclusive start is the date of the draw just before the last `draws`; with 10
    // draws and draws = 3 it is m_dates[6], leaving draws 7 to 9.
    if (m_rules == GameRules::Classic)
        return windowStart(m_end, draws);
    // Asking for all draws or more puts the start before every date.
    if (draws >= m_count)
        return -std::numeric_limits<double>::infinity();
    return m_dates[std::size_t(m_count - draws - 1)];
}

double DatabaseFilters::windowStart(double end, int draws)
{
    // The window was always counted at two draws a week, whatever the game's rhythm.
    constexpr double DrawsPerWeek = 2;
    // For example, 10 draws give a start 10 / 2 * 7 = 35 before end.
    return end - double(draws) / DrawsPerWeek * 7;
}

std::uint64_t DatabaseFilters::Window::maskAt(int word, int count) const
{
    if (!mask.empty())
        return mask[std::size_t(word)];
    // Without a mask, the window is draws firstDraw to count - 1, clipped to one block; with
    // firstDraw 70 and 130 draws, block 1 gets bits 6 to 63 and block 2 gets bits 0 and 1.
    const int from = std::max(firstDraw - word * 64, 0);
    const int to = std::min(count - word * 64, 64);
    // Shifting by 64 is undefined, hence the separate all-ones case and the zero for blocks wholly
    // before firstDraw.
    const std::uint64_t upTo = to >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << to) - 1;
    return from >= 64 ? 0 : upTo & ~((std::uint64_t(1) << from) - 1);
}

std::vector<DatabaseFilters::Draw> DatabaseFilters::drawsAfter(double start) const
{
    const Window& w = window(start);
    std::vector<Draw> draws;
    for (int d = 0; d < m_count; ++d) {
        if (!(w.maskAt(d / 64, m_count) >> (d % 64) & 1))
            continue;
        const auto& n = m_numbers[std::size_t(d)];
        Draw draw;
        std::copy(n.begin(), n.begin() + Game::NumbersPerDraw, draw.numbers.begin());
        draw.bonus = n[Game::NumbersPerDraw];
        draws.push_back(draw);
    }
    return draws;
}

const DatabaseFilters::Window& DatabaseFilters::window(double start) const
{
    // Windows match by exact start; a returned reference lasts only until the next call adds or
    // erases one.
    for (const Window& w : m_windows)
        if (w.start == start)
            return w;
    if (m_windows.size() >= 8) // options changed during a run; keep only the recent ones
        m_windows.erase(m_windows.begin());
    Window w;
    w.start = start;
    if (m_inDateOrder) {
        // upper_bound finds the first draw dated after start, since start itself is excluded.
        w.firstDraw = int(std::upper_bound(m_dates.begin(), m_dates.end(), start) - m_dates.begin());
        w.firstWord = w.firstDraw / 64;
        // With no draw after start, firstWord == endWord, which callers read as an empty window.
        w.endWord = w.firstDraw < m_count ? m_words : w.firstWord;
        m_windows.push_back(std::move(w));
        return m_windows.back();
    }
    w.mask.assign(std::size_t(m_words), 0);
    // With no matching draw, firstWord stays m_words and endWord stays 0, so the window reads as
    // empty.
    w.firstWord = m_words;
    for (int d = 0; d < m_count; ++d)
        if (m_dates[std::size_t(d)] > start) {
            w.mask[std::size_t(d / 64)] |= std::uint64_t(1) << (d % 64);
            w.firstWord = std::min(w.firstWord, d / 64);
            w.endWord = d / 64 + 1;
        }
    m_windows.push_back(std::move(w));
    return m_windows.back();
}

bool DatabaseFilters::countsExactly(const TipSheet::Row& tip) const
{
    if (m_anyIrregular)
        return false;
    std::uint64_t seen = 0;
    for (int v : tip) {
        if (!m_game.contains(v))
            return false; // an empty cell stops the hit rule at that position
        // Each number sets one bit per draw, so a repeated tip number would add its bitset twice.
        const std::uint64_t bit = std::uint64_t(1) << v;
        if (seen & bit)
            return false;
        seen |= bit;
    }
    return true;
}

DatabaseFilters::Counts DatabaseFilters::count(const TipSheet::Row& tip, int word, bool bonusCounts) const
{
    const std::uint64_t* main = numberWords(m_main, word);
    std::uint64_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
    // A ripple-carry increment of 64 four-bit counters at once, where k0, k1 and k2 are the
    // carries; a draw with three hits goes 001, 010, 011. At most eight hits (seven numbers and
    // the bonus) fit.
    auto add = [&](std::uint64_t x) {
        const std::uint64_t k0 = c0 & x;
        c0 ^= x;
        const std::uint64_t k1 = c1 & k0;
        c1 ^= k0;
        const std::uint64_t k2 = c2 & k1;
        c2 ^= k1;
        c3 |= k2;
    };
    for (int v : tip)
        add(main[v]);
    if (bonusCounts) {
        const std::uint64_t* bonus = numberWords(m_bonus, word);
        // The OR gives the bonus at most one hit, however many tip numbers are checked.
        std::uint64_t bonusHit = 0;
        for (int v : tip)
            bonusHit |= bonus[v];
        add(bonusHit);
    }
    return {{c0, c1, c2, c3}};
}

std::uint64_t DatabaseFilters::Counts::atLeast(int threshold) const
{
    // count >= threshold, compared from the highest bit down
    std::uint64_t greater = 0, equal = ~std::uint64_t(0);
    // A draw stays equal while its bits match the threshold's and becomes greater at a 1 where the
    // threshold has 0; for threshold 3 (0011), a count of 4 wins at bit 2, and a count of 2 drops
    // out at bit 0.
    for (int b = 3; b >= 0; --b) {
        if (threshold & (1 << b)) {
            equal &= c[b];
        } else {
            greater |= equal & c[b];
            equal &= ~c[b];
        }
    }
    return greater | equal;
}

bool DatabaseFilters::staysBelow(const TipSheet::Row& tip, int threshold, double start,
                                 bool bonusCounts) const
{
    const Window& w = window(start);
    // An empty window passes any tip, even one with threshold 0 or below.
    if (w.firstWord >= w.endWord)
        return true;
    if (threshold <= 0)
        return false;
    if (!countsExactly(tip))
        return slowStaysBelow(tip, threshold, w, bonusCounts);
    // No draw gives more than the main numbers plus the bonus, and four-bit counters could not
    // hold the threshold.
    if (threshold > Game::NumbersPerDraw + 1)
        return true;
    // The mask drops draws of a block that lie outside the window.
    for (int word = w.firstWord; word < w.endWord; ++word)
        if (count(tip, word, bonusCounts).atLeast(threshold) & w.maskAt(word, m_count))
            return false;
    return true;
}

DatabaseFilters::Check::Check(const DatabaseFilters& filters, std::span<const Limit> limits, bool bonusCounts)
    : m_filters(&filters)
    , m_limits(limits.begin(), limits.end())
    , m_bonusCounts(bonusCounts)
{
    // Per threshold the union of its windows' draws; a threshold that a lower one's draws cover adds
    // nothing, since a draw with that many hits has the lower count too.
    std::vector<std::pair<int, std::vector<std::uint64_t>>> levels;
    // Limits with the same threshold merge their windows' masks by OR.
    for (const Limit& limit : m_limits) {
        const Window& w = filters.window(limit.start);
        if (w.firstWord >= w.endWord)
            continue; // staysBelow holds for every tip
        if (limit.threshold <= 0) {
            m_rejectsAll = true;
            return;
        }
        if (limit.threshold > Game::NumbersPerDraw + 1)
            continue; // only the exact count can reach it
        std::vector<std::uint64_t> mask(std::size_t(filters.m_words), 0);
        for (int word = w.firstWord; word < w.endWord; ++word)
            mask[std::size_t(word)] = w.maskAt(word, filters.m_count);
        auto same = std::find_if(levels.begin(), levels.end(),
                                 [&](const auto& level) { return level.first == limit.threshold; });
        if (same == levels.end()) {
            levels.emplace_back(limit.threshold, std::move(mask));
            continue;
        }
        for (std::size_t i = 0; i < mask.size(); ++i)
            same->second[i] |= mask[i];
    }
    auto covers = [](const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (b[i] & ~a[i])
                return false;
        return true;
    };
    // A level whose draws all lie in a lower threshold's mask is dropped; for example, 4 hits over
    // the last 100 draws adds nothing to 3 hits over the last 200.
    std::vector<bool> covered(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (const auto& lower : levels)
            covered[i] =
                covered[i] || (lower.first < levels[i].first && covers(lower.second, levels[i].second));
    decltype(levels) needed;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!covered[i])
            needed.push_back(std::move(levels[i]));
    levels = std::move(needed);

    // If no level keeps a draw, the word range stays empty and passes() accepts every exact tip.
    m_firstWord = filters.m_words;
    for (const auto& level : levels) {
        m_thresholds.push_back(level.first);
        for (int word = 0; word < filters.m_words; ++word)
            if (level.second[std::size_t(word)]) {
                m_firstWord = std::min(m_firstWord, word);
                m_endWord = std::max(m_endWord, word + 1);
            }
    }
    // The masks are laid out block by block with one entry per level, so passes() reads one
    // block's masks together.
    for (int word = m_firstWord; word < m_endWord; ++word)
        for (const auto& level : levels)
            m_masks.push_back(level.second[std::size_t(word)]);
}

bool DatabaseFilters::Check::passes(const TipSheet::Row& tip) const
{
    if (m_rejectsAll)
        return false;
    if (!m_filters)
        return true;
    // The slow path rechecks every original limit through staysBelow, including those that merging
    // dropped or skipped.
    if (!m_filters->countsExactly(tip)) {
        for (const Limit& limit : m_limits)
            if (!m_filters->staysBelow(tip, limit.threshold, limit.start, m_bonusCounts))
                return false;
        return true;
    }
    const std::size_t levels = m_thresholds.size();
    for (int word = m_endWord - 1; word >= m_firstWord; --word) {
        const Counts counts = m_filters->count(tip, word, m_bonusCounts);
        const std::uint64_t* masks = m_masks.data() + std::size_t(word - m_firstWord) * levels;
        std::uint64_t hit = 0;
        for (std::size_t i = 0; i < levels; ++i)
            hit |= counts.atLeast(m_thresholds[i]) & masks[i];
        if (hit)
            return false;
    }
    return true;
}

bool DatabaseFilters::slowStaysBelow(const TipSheet::Row& tip, int threshold, const Window& w,
                                     bool bonusCounts) const
{
    // Scores each window draw with the hit rule itself, so repeated numbers and empty cells count
    // as scoreTip counts them.
    for (int d = 0; d < m_count; ++d) {
        if (!(w.maskAt(d / 64, m_count) >> (d % 64) & 1))
            continue;
        const auto& n = m_numbers[std::size_t(d)];
        const HitResult hit =
            scoreTip(tip, {n[0], n[1], n[2], n[3], n[4], n[5], n[6]}, n[Game::NumbersPerDraw]);
        // The bonus adds one hit here, as count() does on the fast path.
        if (hit.hits + (bonusCounts && hit.bonusHit ? 1 : 0) >= threshold)
            return false;
    }
    return true;
}
