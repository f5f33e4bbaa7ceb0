#pragma once

#include "draws/Game.h"

#include <QString>
#include <optional>
#include <vector>

// The prize classes of a game and their odds. A line wins by how many of its numbers were drawn and
// whether the bonus is among its other numbers; the classes, highest first, are one table for every
// game, and a game with seven classes folds the bonus hit of 5 and 4 into the plain class.
namespace Prizes {

enum class Kind
{
    Share,    // a share of the pool of the class, different every draw
    Fixed,    // a fixed amount of dollars
    FreePlay, // one free play
};

struct PrizeClass
{
    int hits = 0;
    bool bonus = false;
    Kind kind = Kind::Share;
    int dollars = 0; // Fixed only

    // "5/7+B"
    QString name() const;
    // "Anteil", "$20", "Freispiel"
    QString prizeText() const;
    bool operator==(const PrizeClass&) const = default;
};

// The classes of the game, highest first.
const std::vector<PrizeClass>& classes(const Game& game);
// Every class name any game has, highest first: the columns of counts over several eras.
const std::vector<PrizeClass>& allClasses();

// The class of a line with `hits` numbers and the bonus hit or not; nothing when it wins nothing.
std::optional<PrizeClass> classOf(const Game& game, int hits, bool bonus);

// "1 in X": X per line and per play (a play holds game.linesPerPlay lines).
struct Odds
{
    double perLine = 0;
    double perPlay = 0;
};
// The chance of one line to fall into the class; 0 for a class the game does not have.
double probability(const Game& game, const PrizeClass& prizeClass);
Odds odds(const Game& game, const PrizeClass& prizeClass);
Odds anyPrize(const Game& game);

// "$1.000.000": dollars with German thousands separators.
QString dollars(long long amount);

} // namespace Prizes
