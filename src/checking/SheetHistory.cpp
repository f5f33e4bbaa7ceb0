/*
 * Replays one tip sheet over a span of past draws, judging each draw under the game in force on
 * its date. Usable rows become bitmasks once. Per-game facts (the cost, the class index of each
 * hits-and-bonus pair, and the class probabilities) are cached by highest number and rebuilt when
 * the game changes. Each main draw then adds its class counts, expected counts, cost, winnings and
 * extra-draw matches to the totals, and may enter a short best-first list.
 */
#include "checking/SheetHistory.h"

#include "draws/DrawDate.h"
#include "language/MessageTable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>

namespace {

using Mask = std::uint64_t;

// Sets bit n for each number n, so every number must stay below 64; {1, 3} gives 0b1010.
template <typename Numbers> Mask maskOf(const Numbers& numbers)
{
    Mask mask = 0;
    for (auto n : numbers)
        mask |= Mask(1) << unsigned(n);
    return mask;
}

// What a game's draws need again and again, worked out once per game.
struct GameFacts
{
    Game game;
    int cost = 0;
    // [hits][bonus] -> index into allClasses(), -1 for nothing
    std::array<std::array<int, 2>, Game::NumbersPerDraw + 1> classIndex{};
    std::vector<double> probability; // per class of allClasses()
};

// Class indices come from classOf, so in a seven-class game a bonus hit of 5 or 4 points at the
// plain class's position in allClasses().
GameFacts factsOf(const Game& game, const TipSheet& sheet)
{
    const auto& all = Prizes::allClasses();
    GameFacts facts{game, sheetCost(sheet, game), {}, std::vector<double>(all.size(), 0.0)};
    for (int k = 0; k <= Game::NumbersPerDraw; ++k)
        for (int b = 0; b < 2; ++b) {
            const auto c = Prizes::classOf(game, k, b == 1);
            const auto it = c ? std::find(all.begin(), all.end(), *c) : all.end();
            // The index is -1 both when classOf gives nothing and when the class is missing from
            // allClasses().
            facts.classIndex[std::size_t(k)][std::size_t(b)] = it == all.end() ? -1 : int(it - all.begin());
        }
    for (std::size_t i = 0; i < all.size(); ++i)
        facts.probability[i] = Prizes::probability(game, all[i]);
    return facts;
}

// Better first: a matched extra draw, then the highest class, then the most dollars.
bool better(const SheetHistory::BestDraw& a, int aClass, const SheetHistory::BestDraw& b, int bClass)
{
    if ((a.extraMatches > 0) != (b.extraMatches > 0))
        return a.extraMatches > 0;
    // A lower index is a higher class, and -1 loses to any class: aClass 2 against -1 is better,
    // while -1 against 2 is not.
    if (aClass != bClass)
        return aClass >= 0 && (bClass < 0 || aClass < bClass);
    return a.won.dollars > b.won.dollars;
}

} // namespace

const SheetHistory::ClassCount* SheetHistory::count(const QString& className) const
{
    for (const ClassCount& c : classes)
        if (c.prizeClass.name() == className)
            return &c;
    return nullptr;
}

SheetHistory sheetHistory(const std::vector<DrawRecord>& records, const TipSheet& sheet, const QDate& from,
                          int lastPosition, GameRules rules, const RunControl& run)
{
    SheetHistory history;
    const auto& all = Prizes::allClasses();
    for (const auto& c : all)
        history.classes.push_back({c, 0, 0.0});

    std::vector<Mask> rows;
    for (int row = 0; row < TipSheet::Rows; ++row)
        if (sheet.rowUsable(row))
            rows.push_back(maskOf(sheet.cells[row]));
    if (rows.empty())
        return history;

    std::map<int, GameFacts> factsByGame; // keyed by the highest number, which tells the games apart
    std::vector<std::pair<SheetHistory::BestDraw, int>> best;
    const double fromDay = DrawDate::fromQDate(from);
    // Stops after lastPosition; a negative lastPosition clamps to 0 records.
    const std::size_t end = std::min(records.size(), std::size_t(std::max(lastPosition + 1, 0)));
    constexpr std::size_t StepsPerReport = 64;

    for (std::size_t i = 0; i < end; ++i) {
        const DrawRecord& r = records[i];
        if (r.datum < fromDay || !ExtraDraws::isMainDraw(records, i))
            continue;
        // Stop requests and progress are checked only when the index of a counted record is a
        // multiple of 64.
        if (i % StepsPerReport == 0) {
            if (run.stopped()) {
                history.stopped = true;
                break;
            }
            run.report(double(i) / double(end), say(Msg::CheckingDraws));
        }
        const QDate date = DrawDate::toQDate(r.datum);
        const Game game = GameEras::on(date, rules);
        auto found = factsByGame.find(game.highestNumber);
        // A cached game with the same highest number but different rules is replaced, not reused.
        if (found == factsByGame.end() || !(found->second.game == game))
            found = factsByGame.insert_or_assign(game.highestNumber, factsOf(game, sheet)).first;
        const GameFacts& facts = found->second;

        SheetHistory::BestDraw draw{date, int(i), {}, {}, 0};
        int drawBest = -1;
        const Mask drawn = maskOf(r.zahlen);
        const Mask bonus = Mask(1) << r.bonus;
        for (Mask row : rows) {
            const int hits = std::popcount(row & drawn);
            // The second index is 1 when the row holds the bonus number among its numbers.
            const int c = facts.classIndex[std::size_t(hits)][(row & bonus) ? 1 : 0];
            if (c < 0)
                continue;
            ++history.classes[std::size_t(c)].count;
            draw.won.add(all[std::size_t(c)]);
            // The lowest index across all rows is the draw's highest class.
            if (drawBest < 0 || c < drawBest)
                drawBest = c;
        }
        // Each draw adds rows × probability to every class; probability is 0 for classes this game
        // lacks, so those columns gain no expectation.
        for (std::size_t c = 0; c < all.size(); ++c)
            history.classes[c].expected += double(rows.size()) * facts.probability[c];
        // Extra draws are the non-main records directly after this one with the same date. A row
        // matches one only when all its numbers equal the extra draw's numbers.
        for (std::size_t x = i + 1;
             x < records.size() && !records[x].isMainDraw() && records[x].datum == r.datum; ++x) {
            const Mask extra = maskOf(records[x].zahlen);
            draw.extraMatches += int(std::count(rows.begin(), rows.end(), extra));
        }
        if (drawBest >= 0)
            draw.bestClass = all[std::size_t(drawBest)].name();

        ++history.draws;
        history.cost += facts.cost;
        history.extraMatches += draw.extraMatches;
        history.won.dollars += draw.won.dollars;
        history.won.freePlays += draw.won.freePlays;
        if (!history.first.isValid())
            history.first = date;
        history.last = date;
        if (drawBest < 0 && draw.extraMatches == 0)
            continue;
        // better is false for equal draws, so a new draw lands after equal ones already listed,
        // and the list stays best-first.
        const auto at = std::find_if(best.begin(), best.end(), [&](const auto& other) {
            return better(draw, drawBest, other.first, other.second);
        });
        // A draw is inserted only within the first five places, and the list is then trimmed back
        // to five.
        if (at - best.begin() < SheetHistory::BestShown) {
            best.insert(at, {draw, drawBest});
            if (best.size() > std::size_t(SheetHistory::BestShown))
                best.pop_back();
        }
    }
    for (auto& [draw, rank] : best)
        history.best.push_back(draw);
    // Completion is reported even after a stop.
    run.report(1.0);
    return history;
}
