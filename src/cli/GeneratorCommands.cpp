/*
 * Commands that run the tip generator and the tip search through a SessionController built on a
 * fresh session. Each one first moves its options from Args into the session, calls finish() to
 * reject leftovers, and only then checks that a draw file exists, so usage errors are reported
 * before a missing file. generate sets the seed, dates, tip count, options and locked rows, makes
 * one controller.generate() call, and prints the resulting sheet as JSON. search collects every
 * stop the controller reports into a JSON array. The two take dates differently: generate refuses
 * dates the pickers reject, while search stores any date.
 */
#include "cli/Cli.h"
#include "draws/DrawDate.h"
#include "session/SessionController.h"
#include "tipfiles/TipFile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Names the generator's end states for the JSON "end" field. A value outside the listed cases
// gives an empty string.
const char* endName(TipGenerator::End end)
{
    switch (end) {
    case TipGenerator::End::Completed:
        return "completed";
    case TipGenerator::End::BudgetUsedUp:
        return "budget";
    case TipGenerator::End::PoolTooSmall:
        return "pool";
    case TipGenerator::End::Stopped:
        return "stopped";
    case TipGenerator::End::ReviewAborted:
        return "aborted";
    }
    return "";
}

// The generator's rules read the pickers' dates, so a date no picker shows is refused.
void applyPickerDates(Cli::Args& args, Session& session)
{
    // Builds the error for a refused date, naming the earliest date a picker accepts.
    const auto refuse = [](const QString& option, const QDate& date) {
        return Cli::UsageError{option + QStringLiteral(": ") + DrawDate::format(date) +
                               QStringLiteral(" is outside the allowed range: ") +
                               DrawDate::format(DrawDate::earliestPickerDate()) +
                               QStringLiteral(" or later")};
    };
    // A date is refused when the session's setter returns false. An absent option leaves the
    // session's date as it was made.
    if (const auto date = args.date(QStringLiteral("--date")); date && !session.setSelectedDate(*date))
        throw refuse(QStringLiteral("--date"), *date);
    if (const auto start = args.date(QStringLiteral("--start")); start && !session.setStartDate(*start))
        throw refuse(QStringLiteral("--start"), *start);
}

// A search window may begin or end before the first draw: it then simply holds fewer draws.
void applySearchDates(Cli::Args& args, Session& session)
{
    // Plain assignment: unlike applyPickerDates, no date is refused here.
    if (const auto date = args.date(QStringLiteral("--date")))
        session.selectedDate = *date;
    if (const auto start = args.date(QStringLiteral("--start")))
        session.startDate = *start;
}

// Throws the same message the program uses when the draws must be read first.
void requireDrawFile(const Session& session)
{
    if (!session.drawFile().exists())
        throw Cli::CommandError{Actions::readDrawsFirstMessage()};
}

int generateCommand(Cli::Context& context)
{
    // --seed and --out are only read here. The seed is applied after finish() and the draw-file
    // check, and the tip file is written only after generation.
    SessionController controller(context.makeSession());
    Session& session = controller.session();
    const auto seed = context.args.integer(QStringLiteral("--seed"));
    const auto out = context.args.value(QStringLiteral("--out"));
    applyPickerDates(context.args, session);
    if (const auto tips = context.args.integer(QStringLiteral("--tips"))) {
        // The count is checked against TipSheet::Rows before it replaces the sheet's tipCount.
        if (*tips < 1 || *tips > TipSheet::Rows)
            throw Cli::UsageError{QStringLiteral("--tips: 1..12")};
        session.sheet.tipCount = *tips;
    }
    Cli::applyOptionArgs(context.args, session);
    for (const QString& lock : context.args.values(QStringLiteral("--lock"))) {
        bool ok = false;
        // Example: for "3=1,2,3,4,5,6,7", field 0 gives row 3, stored at index 2. Everything after
        // the first '=' is parsed as a tip for the session's tip game, and the row is then marked
        // locked. A later --lock for the same row overwrites the earlier one.
        const int row = lock.section(QLatin1Char('='), 0, 0).toInt(&ok);
        if (!ok || row < 1 || row > TipSheet::Rows)
            throw Cli::UsageError{QStringLiteral("--lock R=n1,...,n7 with R 1..12: ") + lock};
        session.sheet.cells[std::size_t(row - 1)] =
            Cli::parseTip(lock.section(QLatin1Char('='), 1), session.tipGame());
        session.sheet.locked[std::size_t(row - 1)] = true;
    }
    context.args.finish();
    // Checked after finish(), so a wrong command line is still reported as a usage error when no
    // draw file exists.
    requireDrawFile(session);

    // The seed is cast to 32 bits. Without --seed, randomize() is called instead.
    if (seed)
        session.random.seed = std::int32_t(*seed);
    else
        session.random.randomize();
    session.sheetSettled = true;
    const TipGenerator::Outcome outcome = controller.generate();
    // --out writes the sheet in the code page of the session's language, before anything is
    // printed.
    if (out)
        TipFile::write(*out, session.sheet, session.ticketNumber,
                       LanguageFiles::codePageOf(session.language));

    QJsonArray rows;
    for (int r = 0; r < TipSheet::Rows; ++r) {
        // A row that rowComplete reports as incomplete becomes null, so the array has one entry
        // for each of the TipSheet::Rows rows.
        if (!session.sheet.rowComplete(r)) {
            rows.append(QJsonValue::Null);
            continue;
        }
        QJsonArray numbers;
        for (int v : session.sheet.cells[std::size_t(r)])
            numbers.append(v);
        rows.append(numbers);
    }
    Cli::printJson(QJsonObject{{QStringLiteral("rows"), rows},
                               {QStringLiteral("status"), session.status},
                               {QStringLiteral("candidates"), outcome.candidates},
                               {QStringLiteral("end"), QLatin1String(endName(outcome.end))}});
    return 0;
}

int searchCommand(Cli::Context& context)
{
    SessionController controller(context.makeSession());
    Session& session = controller.session();
    // Defaults to 6 hits when --threshold is absent. The value is not range-checked here.
    const int threshold = context.args.integer(QStringLiteral("--threshold")).value_or(6);
    applySearchDates(context.args, session);
    // applyTipArgs runs before finish(), so its --tip and --tip-file options are consumed and not
    // reported as leftovers.
    Cli::applyTipArgs(context.args, session);
    context.args.finish();
    requireDrawFile(session);

    QJsonArray stops;
    // Each stop the controller reports becomes one JSON object; the callback returns true every
    // time.
    controller.search(threshold, [&](const TipSearch::Stop& stop) {
        stops.append(QJsonObject{{QStringLiteral("date"), DrawDate::format(stop.date)},
                                 {QStringLiteral("row"), stop.row},
                                 {QStringLiteral("hits"), stop.hits},
                                 {QStringLiteral("bonus"), stop.bonus}});
        return true;
    });
    Cli::printJson(stops);
    return 0;
}

const Cli::RegisterCommand generateRegistration(
    "generate",
    "generate [--seed N] [--date dd.mm.yyyy] [--start dd.mm.yyyy] [--tips N] [--set KEY=VALUE]...\n"
    "        [--lock R=n1,...,n7]... [--out F.tlt]   one generator run as the button does; prints the\n"
    "        twelve rows (seven numbers or null), the status text, the candidates drawn and how the run\n"
    "        ended; --out also writes the sheet as a tip file",
    generateCommand);
const Cli::RegisterCommand searchRegistration(
    "search",
    "search [--threshold N] [--date dd.mm.yyyy] [--start dd.mm.yyyy] [--tip n1,...,n7]...\n"
    "        every draw of the window (start date included) where a tip reached N hits (default 6),\n"
    "        as a JSON array of {date, row, hits, bonus}",
    searchCommand);

} // namespace
