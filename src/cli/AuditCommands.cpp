/*
 * Provides the audit command. It builds a session, applies the optional dates and --set options,
 * reads the draw records, runs RuleAudit with the session's options, game rules and current draw,
 * and prints one JSON object. That object holds a result per rule and an allRules summary of what
 * passes every rule. verdictName turns the audit's verdict enum into the strings the JSON uses.
 */
#include "analysis/RuleAudit.h"
#include "cli/Cli.h"
#include "draws/DrawDate.h"
#include "session/Actions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Gives each verdict a fixed lowercase JSON name. The empty string after the switch is reached
// only by a value outside the four listed.
const char* verdictName(RuleAudit::Verdict verdict)
{
    switch (verdict) {
    case RuleAudit::Verdict::None:
        return "none";
    case RuleAudit::Verdict::Chance:
        return "chance";
    case RuleAudit::Verdict::FewerWins:
        return "fewerWins";
    case RuleAudit::Verdict::MoreWins:
        return "moreWins";
    }
    return "";
}

int auditCommand(Cli::Context& context)
{
    Session session = context.makeSession();
    if (const auto date = context.args.date(QStringLiteral("--date")))
        session.selectedDate = *date;
    if (const auto start = context.args.date(QStringLiteral("--start")))
        session.startDate = *start;
    // An absent --from is passed to the audit as -1.0 rather than as a day.
    const auto from = context.args.date(QStringLiteral("--from"));
    Cli::applyOptionArgs(context.args, session);
    context.args.finish();
    // Fails with the read-draws-first message before any record is read.
    if (!session.drawFile().exists())
        throw Cli::CommandError{Actions::readDrawsFirstMessage()};

    const std::vector<DrawRecord> records = session.readDraws();
    // Every date is converted with DrawDate::fromQDate. The audit also receives mainDrawOnly and
    // the session's current draw.
    const RuleAudit::Result result =
        RuleAudit::run({records, session.options, session.gameRules,
                        DrawDate::fromQDate(session.selectedDate), DrawDate::fromQDate(session.startDate),
                        from ? DrawDate::fromQDate(*from) : -1.0, session.mainDrawOnly, session.current});
    QJsonArray rules;
    // drawsTested is a result-wide value, so it is repeated unchanged in every rule's object.
    for (const RuleAudit::RuleResult& r : result.rules)
        rules.append(QJsonObject{{QStringLiteral("rule"), r.rule},
                                 {QStringLiteral("key"), QLatin1String(RuleAudit::keyOf(r.rule))},
                                 {QStringLiteral("linesRejected"), qint64(r.linesRejected)},
                                 {QStringLiteral("drawsTested"), result.drawsTested},
                                 {QStringLiteral("drawsRejected"), r.drawsRejected},
                                 {QStringLiteral("drawsExpected"), r.expectedRejected},
                                 {QStringLiteral("pValue"), r.pValue},
                                 {QStringLiteral("verdict"), QLatin1String(verdictName(r.verdict))}});
    // The top-level lines, allRules.linesKept and drawsKept come from the result as a whole, not
    // from any single rule.
    Cli::printJson(QJsonObject{
        {QStringLiteral("game"), Cli::gameJson(result.game)},
        {QStringLiteral("date"), DrawDate::format(result.endDay)},
        {QStringLiteral("from"), DrawDate::format(result.fromDay)},
        {QStringLiteral("lines"), qint64(result.lines.total)},
        {QStringLiteral("rules"), rules},
        {QStringLiteral("allRules"), QJsonObject{{QStringLiteral("linesKept"), qint64(result.lines.kept)},
                                                 {QStringLiteral("drawsKept"), result.drawsKept},
                                                 {QStringLiteral("drawsTested"), result.drawsTested}}}});
    return 0;
}

// Registered at static initialisation, like the other commands.
const Cli::RegisterCommand auditRegistration(
    "audit",
    "audit [--date dd.mm.yyyy] [--start dd.mm.yyyy] [--from dd.mm.yyyy] [--set KEY=VALUE]...\n"
    "        the rule audit for the game of the next draw after --date: per rule in force the lines of\n"
    "        the game it rejects on its own and the real main draws from --from (default: the first draw\n"
    "        of that game) it would have rejected, each judged as of the draw before it; allRules: what\n"
    "        passes every rule",
    auditCommand);

} // namespace
