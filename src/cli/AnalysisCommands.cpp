/*
 * Registers the backtest and similarity commands. Each one builds a session from the context,
 * takes its options from the context's Args, checks that the draw file exists, runs the analysis
 * through a SessionController and prints a single compact JSON object. Every command calls
 * finish() before any analysis runs, so a leftover or misspelt option fails as a usage error
 * before the draws are read. The helpers pairs and table turn the result's count lines and tables
 * into JSON arrays.
 */
#include "cli/Cli.h"
#include "draws/DrawDate.h"
#include "session/SessionController.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Throws a command error that carries the path the draw file is expected at, so neither command
// starts an analysis without draws.
void requireDraws(const Session& s)
{
    if (!s.drawFile().exists())
        throw Cli::CommandError{Actions::readDrawsFirstMessage() + QStringLiteral(" (") +
                                s.drawFile().path() + QLatin1Char(')')};
}

// Keeps only the first two entries of each line; for example, a line starting {3, 1, …} becomes
// [3,1].
QJsonArray pairs(const Backtest::HitCounts& counts)
{
    QJsonArray out;
    for (const auto& line : counts)
        out.append(QJsonArray{line[0], line[1]});
    return out;
}

// Copies the table's values in order into a flat JSON array.
QJsonArray table(const Similarity::Table& t)
{
    QJsonArray out;
    for (int v : t)
        out.append(v);
    return out;
}

int backtestCommand(Cli::Context& context)
{
    SessionController controller(context.makeSession());
    Session& s = controller.session();
    Cli::Args& args = context.args;
    const auto seed = args.integer(QStringLiteral("--seed"));
    // The seed has no default, so a missing --seed is a usage error rather than a run with some
    // arbitrary number.
    if (!seed)
        throw Cli::UsageError{QStringLiteral("backtest needs --seed N (the lucky number)")};
    // Without --date the selected date falls back to the session's today, so the backtest always
    // has a concrete date to run from.
    if (const auto date = args.date(QStringLiteral("--date")))
        s.selectedDate = *date;
    else
        s.selectedDate = s.today;
    // --start only overrides when it is given; otherwise the start date restored into the session
    // stays.
    if (const auto start = args.date(QStringLiteral("--start")))
        s.startDate = *start;
    if (const auto tips = args.integer(QStringLiteral("--tips"))) {
        // Counts outside 1..TipSheet::Rows are rejected before the sheet is touched.
        if (*tips < 1 || *tips > TipSheet::Rows)
            throw Cli::UsageError{QStringLiteral("--tips: 1..12")};
        s.sheet.tipCount = *tips;
    }
    Cli::applyOptionArgs(args, s);
    const bool recompute = args.flag(QStringLiteral("--recompute-after-3"));
    // This must follow every option read above, because finish() throws on whatever is still left
    // in the argument list.
    args.finish();
    requireDraws(s);

    // The seed is narrowed to std::int32_t here; the range of the parsed value is not checked.
    const Actions::BacktestRun run = controller.backtest(std::int32_t(*seed), recompute);
    QJsonArray counts;
    // Unlike random and expected, the main counts keep four entries per line.
    for (const auto& line : run.result.counts)
        counts.append(QJsonArray{line[0], line[1], line[2], line[3]});
    Cli::printJson(QJsonObject{{QStringLiteral("report"), Backtest::report(run.result, s.messages)},
                               {QStringLiteral("steps"), run.result.steps},
                               {QStringLiteral("counts"), counts},
                               {QStringLiteral("random"), pairs(run.result.random)},
                               {QStringLiteral("expected"), pairs(run.result.expected)},
                               {QStringLiteral("verdict"), Backtest::verdict(run.result).text}});
    return 0;
}

int similarityCommand(Cli::Context& context)
{
    SessionController controller(context.makeSession());
    Session& s = controller.session();
    Cli::Args& args = context.args;
    if (const auto date = args.date(QStringLiteral("--date")))
        s.selectedDate = *date;
    // Without --threshold the threshold is 6, the same default the usage text names.
    const int threshold = args.integer(QStringLiteral("--threshold")).value_or(6);
    const bool yes = args.flag(QStringLiteral("--yes"));
    args.finish();
    requireDraws(s);

    // The question callback ignores the date it is given and answers every question the same way:
    // true with --yes and false without it.
    const Actions::SimilarityRun run = controller.similarity(threshold, [yes](const QDate&) { return yes; });
    const auto& r = run.result;
    Cli::printJson(QJsonObject{{QStringLiteral("database"), table(r.database)},
                               {QStringLiteral("next"), table(r.next)},
                               {QStringLiteral("second"), table(r.second)},
                               {QStringLiteral("third"), table(r.third)},
                               {QStringLiteral("stoppedAt"),
                                r.stoppedAt ? QJsonValue(DrawDate::format(*r.stoppedAt)) : QJsonValue()}});
    return 0;
}

// This is a static object: its constructor adds the command to the registry when the program
// starts.
const Cli::RegisterCommand backtestRegistration(
    "backtest",
    "backtest --seed N [--date dd.mm.yyyy] [--start dd.mm.yyyy] [--tips N] [--set KEY=VALUE]...\n"
    "        [--recompute-after-3]   the parameter backtest from --date (default today) with the lucky\n"
    "        number N; writes HOME/Test.txt and prints the report, the steps, the counts, the random\n"
    "        tickets' counts, the expected counts and the verdict",
    backtestCommand);
const Cli::RegisterCommand similarityRegistration(
    "similarity",
    "similarity [--date dd.mm.yyyy] [--threshold N] [--yes]   the draw similarity analysis; writes\n"
    "        HOME/Test.rtf unless it stops at an earlier draw sharing N numbers (default 6; --yes goes on)",
    similarityCommand);

} // namespace
