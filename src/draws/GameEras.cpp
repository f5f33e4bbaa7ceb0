/*
 * Holds the dated eras of the game rules and answers, for a date, which game applies and when the
 * next draw falls. on picks the last era whose start is not after the date, falling back to the
 * first era for invalid or earlier dates; nextDrawDay and forTipsAfter build on it. Classic rules
 * bypass the table and use the fixed classic game.
 */
#include "draws/GameEras.h"

#include "language/MessageTable.h"

#include <QStringList>
#include <array>

namespace GameEras {

namespace {
constexpr unsigned Tuesday = 1u << Qt::Tuesday;
constexpr unsigned Friday = 1u << Qt::Friday;

// Kept in rising start order: on lets the last matching era win, so a reordering would give wrong
// games.
const std::array<Era, 3> kEras{{
    {QDate(2009, 9, 25), Game{49, 7, true, Friday}},
    {QDate(2019, 5, 14), Game{50, 7, true, Tuesday | Friday, 3, 5, 9}},
    {QDate(2026, 4, 14), Game{52, 7, true, Tuesday | Friday, 4, 6, 9}},
}};
} // namespace

std::span<const Era> all()
{
    return kEras;
}

Game on(const QDate& date, GameRules rules)
{
    if (rules == GameRules::Classic)
        return Game::classic();
    Game game = kEras.front().game;
    for (const Era& era : kEras)
        if (date.isValid() && date >= era.first)
            game = era.game;
    return game;
}

QDate nextDrawDay(const QDate& after, GameRules rules)
{
    if (rules == GameRules::Classic || !after.isValid())
        return after.addDays(ClassicStepDays);
    QDate day = after.addDays(1);
    // Every game draws at least once a week, so this ends within a week.
    for (int i = 0; i < 7 && !on(day, rules).drawsOn(day.dayOfWeek()); ++i)
        day = day.addDays(1);
    return day;
}

Game forTipsAfter(const QDate& drawDate, GameRules rules)
{
    return on(nextDrawDay(drawDate, rules), rules);
}

// For the 2019 era (50 numbers) and a 2019-06-01 date the loop ends with the second era; a date of
// 2009-12-01 keeps the first.
Game widest(GameRules rules)
{
    if (rules == GameRules::Classic)
        return Game::classic();
    Game game = kEras.front().game;
    // Only a strictly higher range replaces the pick, so among eras of equal range the earliest is
    // kept.
    for (const Era& era : kEras)
        if (era.game.highestNumber > game.highestNumber)
            game = era.game;
    return game;
}

QString label(const Game& game)
{
    return say(Msg::GameLabel).arg(game.numbersPerDraw).arg(game.highestNumber);
}

QStringList drawDayNames(const Game& game)
{
    static const char* const names[] = {"", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QStringList days;
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        if (game.drawsOn(d))
            days << QLatin1String(names[d]);
    return days;
}

} // namespace GameEras
