#pragma once

#include "draws/Game.h"
#include "draws/RunControl.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Wheels: few lines of seven over the player's v chosen numbers with a guarantee "t if m": whenever at
// least m of the seven drawn numbers are among the chosen ones, at least one line holds at least t of
// them. A guarantee only sorts the player's lines; it changes no line's odds.
//
// Every check enumerates the m-sets of the chosen numbers exactly, so a wheel counts as meeting its
// guarantee only after verify() found no uncovered case.
namespace Wheel {

inline constexpr int MinNumbers = 8;
inline constexpr int MaxNumbers = 24;
inline constexpr int LineSize = Game::NumbersPerDraw;

using Line = std::array<int, LineSize>; // ascending

struct Guarantee
{
    int t = 3;
    int m = 3;
    bool operator==(const Guarantee&) const = default;
    QString text() const { return QStringLiteral("%1 if %2").arg(t).arg(m); }
};

// "T-if-M" or "T if M" (the command line's and the window's spelling); nothing when malformed or
// outside 2 <= t <= m <= 7.
std::optional<Guarantee> parseGuarantee(const QString& text);

// Why a set of chosen numbers cannot carry a wheel, or an empty text: 8 to 24 distinct numbers of the
// game.
QString numbersProblem(const std::vector<int>& numbers, const Game& game);

struct Verification
{
    bool verified = false;
    long long cases = 0;                    // m-sets of the chosen numbers
    long long uncovered = 0;                // m-sets no line meets in t numbers
    std::vector<std::vector<int>> examples; // the first uncovered m-sets, ascending
};

// Checks lines against a guarantee over the chosen numbers; numbers of a line that are not chosen
// simply never count. Keeps at most maxExamples uncovered cases.
Verification verify(const std::vector<int>& numbers, const std::vector<Line>& lines, Guarantee guarantee,
                    int maxExamples = 10);

// A lower bound on the lines of any wheel: Schönheim's bound when t = m (a covering); otherwise the
// counting bound (a line meets at most so many m-sets in t numbers) taken over every "t-j if m-j",
// which each "t if m" wheel also meets.
long long lowerBound(int v, Guarantee guarantee);

// The share of draws that meet the guarantee's condition: at least m of the game's drawn numbers are
// among v chosen ones (the bonus number not counted).
double conditionProbability(int v, int m, const Game& game);

struct Options
{
    std::uint32_t seed = 1;
    double seconds = 10; // the time limit; the search then keeps the best wheel found
    // The search gives up shrinking the wheel after so many fruitless exchanges at one size. It ends
    // there, not by the clock, whenever it can, so that a seed repeats its wheel.
    long long patience = 400000;
};

enum class End
{
    LowerBound, // nothing smaller can exist
    Patience,   // no smaller wheel found within the patience
    TimeLimit,
    Stopped
};

struct Result
{
    std::vector<Line> lines;
    long long lowerBound = 0;
    End end = End::Patience;
};

// A greedy start, then simulated annealing over exchanges of one number in one line at a fixed size,
// one line fewer after each success. The progress reports the current size in its phase text.
// Throws Error when the numbers or the guarantee are unusable.
Result generate(const std::vector<int>& numbers, Guarantee guarantee, const Options& options,
                const RunControl& control = {});

struct Cost
{
    int plays = 0;
    int price = 0;
};
Cost cost(std::size_t lines, const Game& game);

} // namespace Wheel
