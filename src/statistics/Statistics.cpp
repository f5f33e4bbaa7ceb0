/*
 * Turns the draw records that a window accepts into chart series and their titles. Frequency,
 * rates and overdue share one pass: tally fills a NumberTally, and numberSeries turns its
 * per-number arrays into bars 1..highestNumber, red for primes and green otherwise. Runs, cross
 * sums and composition each scan the records themselves, and cross sums and composition throw
 * StatisticError when no draw is counted. tipDistribution counts the numbers on the tip sheet.
 * Every text comes from the MessageTable, so the same statistic gives titles in the table's
 * language.
 */
#include "statistics/Statistics.h"

#include "draws/Game.h"
#include "language/MessageTable.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Statistics {

namespace {

using Counts = std::array<int, Game::MaxHighestNumber + 1>; // index 0 unused

StatisticSeries::Rgb numberColour(int n)
{
    return Game::isPrime(n) ? StatisticSeries::Red : StatisticSeries::Green;
}

// Sets only the two axis titles; the chart title and legend are set by each caller.
void name(StatisticSeries& s, const MessageTable& messages, Msg category, Msg value)
{
    s.categoryName = messages.text(category);
    s.valueName = messages.text(value);
}

// Bars 1..N of the game, coloured red for primes and green otherwise, fixed scale.
template <typename Values>
StatisticSeries numberSeries(const Values& values, const QString& title, const Game& game,
                             const MessageTable& messages, Msg value)
{
    // values is indexed by the number itself, so slot 0 is never read; highestNumber 49 gives 49
    // bars, x 1..49, each with its own colour.
    StatisticSeries s;
    s.bars.reserve(std::size_t(game.highestNumber));
    for (int n = 1; n <= game.highestNumber; ++n)
        s.bars.push_back({double(n), double(values[std::size_t(n)]), numberColour(n)});
    // Fixed bounds hug the bars: counts from 3 to 17 give an axis from 3 to 17, not from 0.
    s.setFixedBoundsFromBars();
    s.title = title;
    name(s, messages, Msg::NumberAxis, value);
    s.legend = {{StatisticSeries::Red, messages.text(Msg::PrimeLegend)},
                {StatisticSeries::Green, messages.text(Msg::NotPrimeLegend)}};
    return s;
}

// The cast cuts any fraction toward zero, so callers round a mean with roundHalfEven before
// passing it.
QString number(double value)
{
    return QString::number(qint64(value));
}

const QString Blanks4 = QStringLiteral("    ");
const QString Blanks5 = QStringLiteral("     ");

QString frequencyTitle(const NumberTally& t, const MessageTable& messages, Msg heading)
{
    // Both callers check t.draws == 0 first, so the division here always has a counted draw.
    const double mean = roundHalfEven(double(t.sumOfCrossSums) / double(t.draws));
    return messages.text(heading) + Blanks5 + messages.text(Msg::Draws) + QStringLiteral(": ") +
           number(double(t.draws)) + Blanks4 + messages.text(Msg::CrossSumTitle) + QStringLiteral(": ") +
           number(mean);
}

} // namespace

// Works from the floor, so negatives tie the same way: -2.5 has floor -3 and fraction 0.5, and -3
// is odd, so the result is -2.
double roundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1;
    // Exactly half: keep the floor when it is even, else step up; 150.5 -> 150, 151.5 -> 152.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

QString noDrawsMessage()
{
    return say(Msg::NoDrawInPeriod);
}

void NumberTally::add(const DrawRecord& r)
{
    // Only the first record added is kept here, while newest moves with each one; both point into
    // the caller's vector, so the tally must not outlive it.
    first = first ? first : &r;
    newest = &r;
    ++draws;
    sumOfCrossSums += r.crossSum();
    // Numbers of the widest game: the statistics show those of their game, all of them lower.
    for (int n : r.zahlen)
        if (n >= 1 && n <= Game::MaxHighestNumber) {
            ++drawn[std::size_t(n)];
            // Stored after the increment, so a number in the third counted draw gets 3; 0 still
            // means never drawn.
            lastSeen[std::size_t(n)] = draws;
        }
}

// Records are added in vector order, so first and lastSeen follow the order of the file, not the
// dates.
NumberTally tally(const std::vector<DrawRecord>& records, const StatisticWindow& window)
{
    NumberTally t;
    for (const DrawRecord& r : records)
        if (window.accepts(r))
            t.add(r);
    return t;
}

StatisticSeries frequency(const NumberTally& t, const MessageTable& messages, const QString& previousTitle,
                          const Game& game)
{
    // Only numbers of this game are copied; slots above highestNumber stay zero even if a wider
    // game drew them.
    Counts counts{};
    for (int n = 1; n <= game.highestNumber; ++n)
        counts[std::size_t(n)] = t.drawn[std::size_t(n)];
    // No draw: every bar is zero and the caller's earlier title stays, since there is no mean to
    // show.
    if (t.draws == 0)
        return numberSeries(counts, previousTitle, game, messages, Msg::TimesDrawnAxis);
    return numberSeries(counts, frequencyTitle(t, messages, Msg::NumberDistribution), game, messages,
                        Msg::TimesDrawnAxis);
}

StatisticSeries frequencyRates(const NumberTally& t,
                               const std::array<qint64, Game::MaxHighestNumber + 1>& drawable,
                               const MessageTable& messages, const QString& previousTitle, const Game& game)
{
    std::array<double, Game::MaxHighestNumber + 1> rates{};
    for (int n = 1; n <= game.highestNumber; ++n) {
        const auto i = std::size_t(n);
        // Hundredths of a percent: enough to tell numbers apart, short enough to read.
        rates[i] = drawable[i] > 0 ? std::round(10000.0 * t.drawn[i] / double(drawable[i])) / 100.0 : 0.0;
    }
    const QString title = t.draws == 0 ? previousTitle : frequencyTitle(t, messages, Msg::RateDistribution);
    return numberSeries(rates, title, game, messages, Msg::ShareOfDrawsAxis);
}

StatisticSeries frequency(const std::vector<DrawRecord>& records, const StatisticWindow& window,
                          const MessageTable& messages, const QString& previousTitle, const Game& game)
{
    return frequency(tally(records, window), messages, previousTitle, game);
}

StatisticSeries overdue(const NumberTally& t, const MessageTable& messages, const Game& game)
{
    Counts age{};
    for (int n = 1; n <= game.highestNumber; ++n)
        age[std::size_t(n)] = int(1 + t.draws - t.lastSeen[std::size_t(n)]);
    return numberSeries(age, messages.text(Msg::OverdueQuestion), game, messages, Msg::DrawsSinceAxis);
}

StatisticSeries overdue(const std::vector<DrawRecord>& records, const StatisticWindow& window,
                        const MessageTable& messages, const Game& game)
{
    return overdue(tally(records, window), messages, game);
}

StatisticSeries groups(const std::vector<DrawRecord>& records, const StatisticWindow& window,
                       const MessageTable& messages, GroupSize groupSize, const Game& game)
{
    const int size = int(groupSize);
    // Starting numbers examined; a quad starting two below the highest number never completes.
    const int highest = game.highestNumber;
    // Pairs look at starts up to highest - 1; triples and quads up to highest - 2. The loop stops
    // at lastStart, so any bar past it stays at zero.
    const int lastStart = groupSize == GroupSize::Pairs ? highest - 1 : highest - 2;
    const int barCount = groupSize == GroupSize::Pairs     ? highest - 1
                         : groupSize == GroupSize::Triples ? highest - 2
                                                           : highest;
    static_assert(Game::MaxHighestNumber < 64, "a draw is kept as a bit set");
    // size 3 gives 0b111; shifted to k, it checks k, k+1 and k+2 together.
    const std::uint64_t run = (std::uint64_t(1) << size) - 1;
    Counts groupCount{};
    qint64 draws = 0;
    qint64 hits = 0;
    for (const DrawRecord& r : records) {
        if (!window.accepts(r))
            continue;
        ++draws;
        std::uint64_t drawn = 0; // bit n: number n drawn
        for (int n : r.zahlen)
            if (game.contains(n))
                drawn |= std::uint64_t(1) << n;
        for (int k = 1; k <= lastStart; ++k) {
            // Overlapping runs each count: 5, 6, 7, 8 drawn gives three pairs, two triples and one
            // quad, and hits adds all of them.
            if (((drawn >> k) & run) == run) {
                ++groupCount[k];
                ++hits;
            }
        }
    }

    StatisticSeries s;
    s.bars.reserve(barCount);
    for (int k = 1; k <= barCount; ++k)
        s.bars.push_back({double(k), double(groupCount[k]), std::nullopt});
    const Msg word = groupSize == GroupSize::Pairs     ? Msg::Pairs
                     : groupSize == GroupSize::Triples ? Msg::Triples
                                                       : Msg::Quads;
    // Quads are rare, so the automatic scale keeps 0 on the axis; pairs and triples use the tight
    // fixed bounds.
    if (groupSize == GroupSize::Quads)
        s.setAutomaticBoundsFromBars();
    else
        s.setFixedBoundsFromBars();
    s.title = messages.text(Msg::Draws) + QStringLiteral(": ") + number(double(draws)) + Blanks5 +
              messages.text(word) + QLatin1Char(' ') + messages.text(Msg::Found) + QStringLiteral(" : ") +
              number(double(hits));
    name(s, messages, Msg::FirstOfRunAxis, Msg::DrawsAxis);
    return s;
}

StatisticSeries crossSums(const std::vector<DrawRecord>& records, const StatisticWindow& window,
                          const MessageTable& messages)
{
    // A record holds bytes, so a sum of seven of them stays below this.
    std::vector<int> sumCount(Game::NumbersPerDraw * 255 + 1, 0);
    // Starting past any possible sum and at -1 lets the first counted draw set both ends.
    int smallest = int(sumCount.size());
    int largest = -1;
    qint64 draws = 0;
    qint64 sumOfCrossSums = 0;
    for (const DrawRecord& r : records) {
        if (!window.accepts(r))
            continue;
        const int sum = r.crossSum();
        ++sumCount[sum];
        smallest = std::min(smallest, sum);
        largest = std::max(largest, sum);
        ++draws;
        sumOfCrossSums += sum;
    }
    if (draws == 0)
        throw StatisticError{noDrawsMessage()};

    StatisticSeries s;
    s.bars.reserve(largest - smallest + 1);
    // Every sum between the extremes gets a bar, so sums 150 and 152 give three bars, 151 at zero.
    for (int sum = smallest; sum <= largest; ++sum)
        s.bars.push_back({double(sum), double(sumCount[sum]), std::nullopt});
    s.setAutomaticBoundsFromBars();
    // The mean divides by draws, which the throw above keeps above zero.
    const double mean = roundHalfEven(double(sumOfCrossSums) / double(draws));
    s.title = messages.text(Msg::CrossSumDistribution) + Blanks5 + messages.text(Msg::Draws) +
              QStringLiteral(": ") + number(double(draws)) + Blanks4 + messages.text(Msg::CrossSumAxis) +
              QStringLiteral(": ") + number(mean);
    name(s, messages, Msg::CrossSumAxis, Msg::DrawsAxis);
    return s;
}

StatisticSeries composition(const std::vector<DrawRecord>& records, const StatisticWindow& window,
                            const MessageTable& messages, Composition kind)
{
    auto matches = [kind](int n) {
        switch (kind) {
        case Composition::Primes:
            return Game::isPrime(n);
        case Composition::Odd:
            return n % 2 == 1;
        case Composition::Even:
            return n % 2 == 0;
        }
        // Reached only for a value outside the three enumerators; such a kind matches no number.
        return false;
    };
    std::array<int, Game::NumbersPerDraw + 1> classCount{};
    qint64 draws = 0;
    for (const DrawRecord& r : records) {
        if (!window.accepts(r))
            continue;
        ++draws;
        int i = 0;
        for (int n : r.zahlen)
            if (matches(n))
                ++i;
        // Index i is how many numbers of this draw match, so one draw adds 1 to one class only.
        ++classCount[i];
    }
    if (draws == 0)
        throw StatisticError{noDrawsMessage()};

    StatisticSeries s;
    qint64 matching = 0;
    for (int i = 0; i <= Game::NumbersPerDraw; ++i) {
        s.bars.push_back({double(i), double(classCount[i]), std::nullopt});
        // Sums class times count, giving how many matching numbers were drawn in all.
        matching += qint64(i) * classCount[i];
    }
    s.setFixedBoundsFromBars();
    // Percentage of all drawn numbers: 100 draws of seven numbers with 300 matching gives 42.857,
    // rounded to 43.
    const double share = roundHalfEven(double(matching) * 100.0 / double(draws * Game::NumbersPerDraw));
    const Msg first = kind == Composition::Primes ? Msg::PrimesPerTip
                      : kind == Composition::Odd  ? Msg::OddPerTip
                                                  : Msg::EvenPerTip;
    const QString separator = kind == Composition::Primes ? QStringLiteral(". ") : QStringLiteral(".  ");
    s.title = messages.text(first) + QLatin1Char(' ') + number(double(draws)) + QLatin1Char(' ') +
              messages.text(Msg::Draws) + separator + number(share) + QStringLiteral("% ") +
              messages.text(Msg(int(first) + 1)) + QLatin1Char('.');
    const Msg axis = kind == Composition::Primes ? Msg::PrimesPerDrawAxis
                     : kind == Composition::Odd  ? Msg::OddPerDrawAxis
                                                 : Msg::EvenPerDrawAxis;
    name(s, messages, axis, Msg::DrawsAxis);
    return s;
}

StatisticSeries tipDistribution(const TipSheet& sheet, const MessageTable& messages, const Game& game)
{
    Counts counts{};
    for (const TipSheet::Row& row : sheet.cells) {
        // The repeat check comes before any cell is read, so an empty cell in a skipped row does
        // not end the reading.
        if (TipSheet::hasRepeat(row))
            continue; // shown invalid on the sheet, so it counts nowhere
        for (int n : row) {
            // The first empty cell ends the whole sheet: numbers before it in that row count, rows
            // after it do not; a row 3, 8, 0, … adds 3 and 8.
            if (n == 0)
                return numberSeries(counts, messages.text(Msg::TipDistribution), game, messages,
                                    Msg::TimesOnSheetAxis);
            if (game.contains(n))
                ++counts[n];
        }
    }
    return numberSeries(counts, messages.text(Msg::TipDistribution), game, messages, Msg::TimesOnSheetAxis);
}

} // namespace Statistics
