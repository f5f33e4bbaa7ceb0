/*
 * Derives every game's prize classes from one nine-row table and works out their odds by counting
 * lines. build filters the table into the seven- and nine-class lists that classes picks between.
 * classOf maps hits and a bonus hit onto a class, folding an unmatched bonus into the plain class.
 * classLines sums the line counts of every hits-and-bonus pair that classOf sends to a class, so
 * probability, odds and anyPrize follow exactly the same folding as the checks.
 */
#include "checking/Prizes.h"

#include "language/MessageTable.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace Prizes {

namespace {

constexpr int FixedPrize = 20;

// Every class of every game, highest first; `splitBonus` marks the classes only nine-class games have.
struct TableRow
{
    PrizeClass prizeClass;
    bool splitBonus = false;
};
const std::array<TableRow, 9> kTable{{
    {{7, false, Kind::Share, 0}, false},
    {{6, true, Kind::Share, 0}, false},
    {{6, false, Kind::Share, 0}, false},
    {{5, true, Kind::Share, 0}, true},
    {{5, false, Kind::Share, 0}, false},
    {{4, true, Kind::Share, 0}, true},
    {{4, false, Kind::Fixed, FixedPrize}, false},
    {{3, true, Kind::Fixed, FixedPrize}, false},
    {{3, false, Kind::FreePlay, 0}, false},
}};

// With splitBonus false, the two marked rows drop out and seven classes remain; with true, all
// nine stay, in table order.
std::vector<PrizeClass> build(bool splitBonus)
{
    std::vector<PrizeClass> result;
    for (const TableRow& row : kTable)
        if (splitBonus || !row.splitBonus)
            result.push_back(row.prizeClass);
    return result;
}

// Multiplicative binomial coefficient, 0 for impossible choices. For choose(7, 2): 1 × 6 / 1 = 6,
// then 6 × 7 / 2 = 21.
double choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// Lines with k of the drawn numbers, and with or without the bonus among the others.
double lineCount(const Game& game, int k, bool bonus)
{
    const int n = game.numbersPerDraw;
    // These are the numbers that are neither drawn nor the bonus. In a 50-number game drawing 7
    // there are 42, so 5 hits with the bonus give 21 × 42 = 882 lines.
    const int others = game.highestNumber - n - 1;
    return choose(n, k) * choose(others, n - k - (bonus ? 1 : 0));
}

double allLines(const Game& game)
{
    return choose(game.highestNumber, game.numbersPerDraw);
}

Odds oddsOf(const Game& game, double winningLines)
{
    // When there are no winning lines, the odds come back as zeros instead of dividing by zero.
    if (winningLines <= 0)
        return {};
    // A play holds linesPerPlay lines, so its odds divide the per-line figure by that count,
    // taking at least 1.
    const double perLine = allLines(game) / winningLines;
    return {perLine, perLine / std::max(1, game.linesPerPlay)};
}

// The lines of the game that fall into the class.
double classLines(const Game& game, const PrizeClass& prizeClass)
{
    double lines = 0;
    for (int k = 0; k <= game.numbersPerDraw; ++k)
        for (bool bonus : {false, true})
            if (classOf(game, k, bonus) == prizeClass)
                lines += lineCount(game, k, bonus);
    return lines;
}

} // namespace

QString PrizeClass::name() const
{
    return QStringLiteral("%1/7").arg(hits) + (bonus ? QStringLiteral("+B") : QString());
}

QString PrizeClass::prizeText() const
{
    switch (kind) {
    case Kind::Fixed:
        return dollars > 0 ? Prizes::dollars(dollars) : QString();
    case Kind::FreePlay:
        return say(Msg::FreePlay);
    case Kind::Share:
        break;
    }
    return say(Msg::Share);
}

const std::vector<PrizeClass>& classes(const Game& game)
{
    static const std::vector<PrizeClass> seven = build(false);
    static const std::vector<PrizeClass> nine = build(true);
    // A game with at least nine classes gets the nine-class list; any other count gets seven.
    return game.prizeClasses >= int(nine.size()) ? nine : seven;
}

const std::vector<PrizeClass>& allClasses()
{
    static const std::vector<PrizeClass> nine = build(true);
    return nine;
}

std::optional<PrizeClass> classOf(const Game& game, int hits, bool bonus)
{
    const auto& table = classes(game);
    for (const PrizeClass& c : table)
        if (c.hits == hits && c.bonus == bonus)
            return c;
    // Without a class of its own, a bonus hit counts as the plain class of its hits.
    if (bonus)
        for (const PrizeClass& c : table)
            if (c.hits == hits && !c.bonus)
                return c;
    return std::nullopt;
}

double probability(const Game& game, const PrizeClass& prizeClass)
{
    return classLines(game, prizeClass) / allLines(game);
}

Odds odds(const Game& game, const PrizeClass& prizeClass)
{
    return oddsOf(game, classLines(game, prizeClass));
}

Odds anyPrize(const Game& game)
{
    double lines = 0;
    for (const PrizeClass& c : classes(game))
        lines += classLines(game, c);
    return oddsOf(game, lines);
}

QString dollars(long long amount)
{
    // The German locale groups thousands with dots, so 1000000 becomes 1.000.000.
    return QLatin1Char('$') + QLocale(QLocale::German).toString(amount);
}

} // namespace Prizes
