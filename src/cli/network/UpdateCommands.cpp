/*
 * Provides the "update" command, which fetches new draws either from a CSV address or from an
 * update server. It reads all of its options before calling finish(), and only then builds the
 * session and applies the overrides. The CSV path prints a JSON merge report. The server path runs
 * DrawUpdate with its progress sent to stderr, prints how many draws were appended, and then
 * throws for an unreadable answer, an unreachable server or no answer.
 */
#include "cli/Cli.h"
#include "session/CsvUpdate.h"
#include "session/DrawUpdate.h"

#include <cstdio>

namespace {

// Progress goes to stderr so that stdout carries only the result. The flush after each line shows
// it at once.
void progressLine(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

int updateCommand(Cli::Context& context)
{
    const auto server = context.args.value(QStringLiteral("--server"));
    const auto csvUrl = context.args.value(QStringLiteral("--csv-url"));
    if (server && csvUrl)
        throw Cli::UsageError(QStringLiteral("update takes --server or --csv-url, not both"));
    const auto proxy = context.args.value(QStringLiteral("--proxy"));
    const auto today = context.args.date(QStringLiteral("--today"));
    context.args.finish();

    Session session = context.makeSession();
    if (server)
        session.updateServer = *server;
    if (proxy) {
        // HOST:PORT, or an empty text for none
        const qsizetype colon = proxy->lastIndexOf(QLatin1Char(':'));
        if (!proxy->isEmpty() && colon <= 0)
            throw Cli::UsageError(QStringLiteral("--proxy takes HOST:PORT: ") + *proxy);
        session.proxyHost = proxy->isEmpty() ? QString() : proxy->left(colon);
        // An empty --proxy clears the host and sets the port back to "80".
        session.proxyPort = proxy->isEmpty() ? QStringLiteral("80") : proxy->mid(colon + 1);
    }
    if (today)
        session.today = *today;
    // --csv-url forces the CSV path and --server forces the server path. With neither option, the
    // choice stored in the session stands.
    if (csvUrl) {
        session.updateFromCsv = true;
        session.csvUpdateUrl = *csvUrl;
    } else if (server) {
        session.updateFromCsv = false;
    }
    if (session.updateFromCsv) {
        Cli::printJson(Cli::mergeReport(CsvUpdate::run(session)));
        return 0;
    }

    DrawUpdate::Hooks hooks;
    hooks.progress = progressLine;
    hooks.note = progressLine;
    DrawUpdate update(session, hooks);
    const DrawUpdate::Outcome outcome = update.run();
    // The draws appended before an unreadable answer stay, so their count is printed either way.
    Cli::printLine(QString::number(outcome.appended));
    // The checks come after the count is printed, so a failed update still reports the draws it
    // kept.
    if (outcome.end == DrawUpdate::End::Unreadable)
        throw Cli::CommandError(DrawUpdate::unreadableMessage(outcome));
    if (outcome.end == DrawUpdate::End::Unreachable)
        throw Cli::CommandError(DrawUpdate::unreachableMessage(session, outcome));
    if (outcome.unanswered())
        throw Cli::CommandError(DrawUpdate::noAnswerMessage(outcome));
    return 0;
}

const Cli::ProvideCommand updateProvided("update", updateCommand);

} // namespace
