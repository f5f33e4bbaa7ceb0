/*
 * Replays the tip generator over the draw history as if it had been used week by week, and scores
 * each sheet against the draw that followed. The loop in run moves a picker day one draw forward
 * per step. It regenerates the sheet through a shared TipGenerator::Carry and tallies the sheet's
 * hits into four columns. Beside that it scores as many random tickets and adds up the expected
 * hit counts. report turns the tallies into tab-separated CRLF text, and verdict compares the
 * observed three-or-more hits with their expectation.
 */
#include "analysis/Backtest.h"

#include "checking/CompleteCheck.h"
#include "draws/DrawDate.h"
#include "draws/DrawHistory.h"
#include "generator/TipGenerator.h"
#include "language/MessageTable.h"

#include <cmath>

namespace Backtest {

namespace {

// Builds the binomial coefficient in doubles; for choose(5, 2): i=1 gives 1*4/1 = 4, i=2 gives
// 4*5/2 = 10. Out-of-range k gives 0, so impossible hit counts get probability 0.
double choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// Whether a draw counts in the report's first column.
bool firstColumn(const QDate& date, GameRules rules)
{
    // Classic rules put Saturday and Sunday draws first; the other rules put Friday draws first.
    if (rules == GameRules::Classic)
        return date.dayOfWeek() == Qt::Saturday || date.dayOfWeek() == Qt::Sunday;
    return date.dayOfWeek() == Qt::Friday;
}

// Random tickets from their own stream, so that the backtest's own choices stay as they are.
void scoreRandomTickets(int count, const CurrentDraw& draw, const Game& game, RandomSource& random,
                        HitCounts& into)
{
    // Draws distinct numbers from 1..highestNumber by rejection: a number already among the first
    // k cells is drawn again.
    for (int t = 0; t < count; ++t) {
        TipSheet::Row ticket{};
        for (int k = 0; k < TipSheet::Cells;) {
            const int v = int(random.random(std::uint32_t(game.highestNumber))) + 1;
            if (std::find(ticket.begin(), ticket.begin() + k, v) != ticket.begin() + k)
                continue;
            ticket[std::size_t(k++)] = v;
        }
        const HitResult hit = scoreTip(ticket, draw);
        // Hits are clamped to NumbersPerDraw so the row index stays inside the counts; the second
        // index is 1 when the bonus was hit.
        into[std::size_t(std::min(hit.hits, Game::NumbersPerDraw))][hit.bonusHit ? 1 : 0] += 1;
    }
}

} // namespace

// Hypergeometric chance: lines matching `hits` of the drawn numbers and missing on the rest, over
// all lines.
double hitProbability(int hits, int highest, int numbers)
{
    return choose(numbers, hits) * choose(highest - numbers, numbers - hits) / choose(highest, numbers);
}

Result run(const Inputs& in, const Hooks& hooks)
{
    Result r;
    r.sheet = in.sheet;
    GeneratorOptions options = in.options;
    options.reviewPool = false; // no dialog at every step
    RandomSource random;
    RandomSource tickets;
    // A separate stream seeded apart from the lucky number, so scoring random tickets never shifts
    // the generator's draws.
    tickets.seed = in.luckyNumber ^ std::int32_t(0x2545F491);

    TipGenerator::Carry carry(in.records);
    CurrentDraw shown;
    // With a draw at `day`, makes it the shown draw and returns its picker day; otherwise returns
    // the day unchanged and keeps the previous shown draw.
    auto select = [&](double day) {
        if (const auto draw = carry.index.lookup(day)) {
            shown = *draw;
            return DrawHistory::pickerDay(draw->date, day);
        }
        return day;
    };
    double start = in.startDay;
    double picker = select(start);
    double previous = in.today;
    int threeOrMore = 4; // so that the first step computes tips
    // Stops once a step leaves the picker where it was, i.e. no later draw exists; a start day
    // equal to today runs no step.
    while (previous != start) {
        // A stop request returns the tallies gathered so far, marked stopped.
        if (hooks.stopRequested && hooks.stopRequested()) {
            r.stopped = true;
            return r;
        }
        previous = start;
        // Reseeding each step makes every computation start from the same random sequence.
        random.seed = in.luckyNumber;
        // With recomputeOnlyAfterThree, a sheet is kept until some step scores three or more hits.
        if (!in.recomputeOnlyAfterThree || threeOrMore != 0) {
            const TipGenerator::Inputs generator{
                in.records,         in.messages,     options, r.sheet,   in.rules, picker,
                in.statisticsStart, in.mainDrawOnly, shown,   QString(), &carry};
            const TipGenerator::Outcome outcome = TipGenerator::run(generator, random);
            r.sheet = outcome.sheet;
            ++r.computations;
            // The generator may move the selected day, so the shown draw is looked up again.
            picker = select(outcome.selectedDay);
        }
        // One draw on: a week later in the classic rules, the next draw as played.
        const double target = picker + (in.rules == GameRules::Classic ? GameEras::ClassicStepDays : 1);
        const double stepDay = DrawHistory::pickerDay(target, picker);
        picker = select(stepDay);
        // The sheet computed before the step is scored against the draw the step reached.
        const CheckSummary check = checkSheet(r.sheet, shown);
        ++r.steps;
        threeOrMore = 0;
        const QDate drawDate = DrawDate::toQDate(shown.date);
        // Columns 0 and 1 (without and with bonus) for first-column draws, 2 and 3 for the rest.
        const int column = firstColumn(drawDate, in.rules) ? 0 : 2;
        int ticketCount = 0;
        for (int i = 0; i <= Game::NumbersPerDraw; ++i) {
            const int tips = check.tally[std::size_t(i)][0] + check.tally[std::size_t(i)][1];
            ticketCount += tips;
            if (i >= 3)
                threeOrMore += tips;
            r.counts[std::size_t(i)][std::size_t(column)] += check.tally[std::size_t(i)][0];
            r.counts[std::size_t(i)][std::size_t(column + 1)] += check.tally[std::size_t(i)][1];
        }
        r.threeOrMore += threeOrMore;

        const Game game = GameEras::on(drawDate, in.rules);
        // The random baseline uses the game of that draw's date, so eras with other number ranges
        // score correctly.
        scoreRandomTickets(ticketCount, shown, game, tickets, r.random);
        const int others = game.highestNumber - Game::NumbersPerDraw;
        double pThreeOrMore = 0;
        for (int k = 0; k <= Game::NumbersPerDraw; ++k) {
            const double p = hitProbability(k, game.highestNumber);
            // Of the ticket's 7-k missed numbers, the share that may hold the bonus; for 49
            // numbers and k=3 that is 4/42.
            const double bonus = shown.bonus > 0 ? double(Game::NumbersPerDraw - k) / others : 0;
            r.expected[std::size_t(k)][0] += ticketCount * p * (1 - bonus);
            r.expected[std::size_t(k)][1] += ticketCount * p * bonus;
            if (k >= 3)
                pThreeOrMore += p;
        }
        // Adds a binomial variance per step, treating every ticket as an independent trial.
        r.expectedThreeOrMoreVariance += ticketCount * pThreeOrMore * (1 - pThreeOrMore);

        start = picker;
        r.lastDay = picker;
        if (hooks.progress)
            hooks.progress(shown.date);
    }
    return r;
}

// Seven hits get one line only, since no bonus line exists for them.
QString report(const Result& r, const MessageTable& messages)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = messages.text(Msg::BacktestHeading) + crlf;
    auto line = [&](const QString& label, int first, int second) {
        text += label + QStringLiteral("\t=>\t") + QString::number(first) + QStringLiteral("\t=>\t") +
                QString::number(second) + crlf;
    };
    // Seven numbers: every count of hits up to seven, each below seven also with the bonus number.
    for (int i = 0; i <= Game::NumbersPerDraw; ++i) {
        const auto& c = r.counts[std::size_t(i)];
        line(QString::number(i) + QLatin1Char('x'), c[0], c[2]);
        if (i < Game::NumbersPerDraw)
            line(QString::number(i) + QStringLiteral("x + Bonus"), c[1], c[3]);
    }
    text += crlf;
    text += QString::number(r.steps) + QLatin1Char(' ') + messages.text(Msg::Draws) + crlf;
    return text;
}

// Expected counts add both bonus columns for three or more hits. For example, observed 30,
// expected 25.3 and sigma 2.0 give a difference of 4.7 > 4, which is better. No step at all yields
// the no-draw text without figures.
Verdict verdict(const Result& r)
{
    Verdict v;
    v.observed = r.threeOrMore;
    for (int k = 3; k <= Game::NumbersPerDraw; ++k)
        v.expected += r.expected[std::size_t(k)][0] + r.expected[std::size_t(k)][1];
    v.sigma = std::sqrt(r.expectedThreeOrMoreVariance);
    const double difference = v.observed - v.expected;
    const QString figures = QStringLiteral(" (") +
                            say(Msg::VerdictFigures)
                                .arg(v.observed, 0, 'f', 0)
                                .arg(v.expected, 0, 'f', 1)
                                .arg(v.sigma, 0, 'f', 1) +
                            QLatin1Char(')');
    // Within two standard deviations of the expected count, a difference is what chance alone gives.
    if (r.steps == 0)
        v.text = say(Msg::VerdictNoDraw);
    else if (difference > 2 * v.sigma)
        v.text = say(Msg::VerdictBetter) + figures;
    else if (difference < -2 * v.sigma)
        v.text = say(Msg::VerdictWorse) + figures;
    else
        v.text = say(Msg::VerdictSame) + figures;
    return v;
}

} // namespace Backtest
