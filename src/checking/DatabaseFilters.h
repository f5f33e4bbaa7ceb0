#pragma once

#include "draws/DrawRecord.h"
#include "draws/Game.h"
#include "draws/GameEras.h"
#include "tips/TipSheet.h"

#include <cstdint>
#include <span>
#include <vector>

// Did any past draw of a window give a tip at least a given number of hits? Built once per generator run
// from one read of the draw file. Each number of the game keeps
// a bitset over the draws (one bit per draw), so a tip is checked 64 draws at a time by adding its
// seven bitsets in bit-sliced counters; the scan stops at the first 64 draws that reach the threshold.
class DatabaseFilters
{
public:
    DatabaseFilters() = default;
    // The draws up to `end` (the selected date) that the main-draw filter lets through.
    // As played, "the last N draws" are the last N draws the filter lets through; classic counts them at
    // two draws a week back from the end date.
    DatabaseFilters(const std::vector<DrawRecord>& records, double end, bool mainDrawOnly, const Game& game,
                    GameRules rules = GameRules::Classic);

    // Moves the end on to a later date: the draws up to it that follow the ones already counted are
    // added. Only for records in date order, the ones the filters were made from, with nothing before
    // them added since.
    void extendTo(const std::vector<DrawRecord>& records, double end);
    // Whether extendTo gives the filters of these settings.
    bool extends(double end, bool mainDrawOnly, const Game& game, GameRules rules) const;

    double end() const { return m_end; }
    int drawCount() const { return m_count; }

    // True when no draw with start < date <= end gave the tip `threshold` hits or more. With
    // bonusCounts a tip number equal to the bonus number adds one hit.
    bool staysBelow(const TipSheet::Row& tip, int threshold, double start, bool bonusCounts) const;

    // The window of the whole database: every draw after the statistics' start date.
    bool neverHitSince(const TipSheet::Row& tip, int threshold, double startDate, bool bonusCounts) const
    {
        return staysBelow(tip, threshold, startDate, bonusCounts);
    }
    // The window of the last `draws` draws up to the end date.
    bool neverHitInRecentDraws(const TipSheet::Row& tip, int threshold, int draws, bool bonusCounts) const
    {
        return staysBelow(tip, threshold, recentStart(draws), bonusCounts);
    }
    // Classic: the start of the window, counted at two draws a week back from the end date.
    static double windowStart(double end, int draws);
    // The start (exclusive) of the window holding the last `draws` draws.
    double recentStart(int draws) const;

    // The draws with start < date <= end, main numbers and bonus: what staysBelow compares with.
    struct Draw
    {
        std::array<int, Game::NumbersPerDraw> numbers{};
        int bonus = 0;
    };
    std::vector<Draw> drawsAfter(double start) const;

    // One window rule: no draw with start < date <= end gave the tip `threshold` hits or more.
    struct Limit
    {
        int threshold = 0;
        double start = 0;
    };
    // The window rules of one generator run, resolved once. passes() is true exactly when staysBelow
    // holds for every limit, but each block of 64 draws is counted once for all of them, the newest
    // first: the draws every window shares come first, so the strictest rule ends the scan early.
    class Check
    {
    public:
        Check() = default; // passes every tip
        Check(const DatabaseFilters& filters, std::span<const Limit> limits, bool bonusCounts);
        bool passes(const TipSheet::Row& tip) const;

    private:
        const DatabaseFilters* m_filters = nullptr;
        std::vector<Limit> m_limits; // for the exact count
        bool m_bonusCounts = false;
        bool m_rejectsAll = false; // a threshold of 0 over a window with draws
        std::vector<int> m_thresholds;
        std::vector<std::uint64_t> m_masks; // [(word - m_firstWord) * thresholds + threshold's index]
        int m_firstWord = 0;
        int m_endWord = 0;
    };

private:
    // The draws dated after `start`. In date order they are the draws from `firstDraw` on; otherwise
    // `mask` holds one bit per draw.
    struct Window
    {
        double start = 0;
        int firstDraw = 0;
        std::vector<std::uint64_t> mask;
        int firstWord = 0;
        int endWord = 0; // one past the last word with a draw in the window
        std::uint64_t maskAt(int word, int count) const;
    };
    // Per draw of one block of 64 the hits of a tip, bit-sliced: bit d of c[k] is bit k of draw d's count.
    struct Counts
    {
        std::uint64_t c[4] = {};
        std::uint64_t atLeast(int threshold) const;
    };
    Counts count(const TipSheet::Row& tip, int word, bool bonusCounts) const;
    // Seven numbers of the game, none twice, and no draw holds a number twice: the bitsets count exactly.
    bool countsExactly(const TipSheet::Row& tip) const;

    void add(const DrawRecord& record);
    const Window& window(double start) const;
    bool slowStaysBelow(const TipSheet::Row& tip, int threshold, const Window& w, bool bonusCounts) const;
    const std::uint64_t* numberWords(const std::vector<std::uint64_t>& bits, int word) const
    {
        return bits.data() + std::size_t(word) * Stride;
    }

    static constexpr std::size_t Stride = Game::MaxHighestNumber + 1;

    double m_end = 0;
    bool m_mainDrawOnly = true;
    Game m_game;
    GameRules m_rules = GameRules::Classic;
    int m_count = 0;
    int m_words = 0;
    std::size_t m_scanned = 0; // records looked at in date order: those dated up to the end
    bool m_inDateOrder = true;
    std::vector<double> m_dates;
    std::vector<std::array<int, Game::NumbersPerDraw + 1>>
        m_numbers;                         // main numbers and bonus, for the exact path
    std::vector<std::uint64_t> m_main;     // [word * Stride + number]
    std::vector<std::uint64_t> m_bonus;    // [word * Stride + number]
    bool m_anyIrregular = false;           // a draw holds a number twice: count exactly
    mutable std::vector<Window> m_windows; // the few windows a run asks for, out of date order
};
