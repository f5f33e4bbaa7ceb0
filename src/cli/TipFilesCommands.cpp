#include "cli/Cli.h"
#include "draws/DrawDate.h"
#include "language/LanguageFiles.h"
#include "session/Actions.h"
#include "tipfiles/PrintDocument.h"
#include "tipfiles/TipCsv.h"
#include "tipfiles/TipPrintout.h"

namespace {

// print: the listing of the tip button, written to Home/Tipp.txt; the file is not opened. With --pdf the
// ticket of the next draw as PDF instead, painted by the picture library.
int printCommand(Cli::Context& context)
{
    Session session = context.makeSession();
    const auto date = context.args.date(QStringLiteral("--date"));
    const auto pdf = context.args.value(QStringLiteral("--pdf"));
    const auto paper = context.args.value(QStringLiteral("--paper"));
    Cli::applyTipArgs(context.args, session);
    context.args.finish();
    if (pdf && pdf->isEmpty())
        throw Cli::UsageError{QStringLiteral("--pdf needs a file name")};
    if (paper && *paper != QLatin1String("a4") && *paper != QLatin1String("letter"))
        throw Cli::UsageError{QStringLiteral("--paper takes a4 or letter: ") + *paper};
    if (paper && !pdf)
        throw Cli::UsageError{QStringLiteral("--paper needs --pdf")};

    // The header names the draw after the loaded one: the draw on or after --date (else the newest), as
    // the window's lookup finds it. Without draws, --date is taken as the loaded draw's date.
    // Any date has a meaning here (a date before the first draw loads the first one), so none is replaced.
    session.selectedDate = date.value_or(session.today);
    const bool haveDraws =
        session.drawFile().exists() && Actions::lookup(session, false) == Actions::LookupOutcome::Shown;
    if (!haveDraws) {
        if (!date)
            throw Cli::CommandError{QStringLiteral("no draws: read in the draws or give --date")};
        session.current.date = DrawDate::fromQDate(*date);
    }
    if (pdf) {
        PrintDocument::Document document;
        document.ticket =
            PrintDocument::ticket(session.sheet, DrawDate::toQDate(session.current.date), session.gameRules,
                                  session.messages, std::nullopt, LanguageFiles::localeOf(session.language));
        using Print =
            void(const QString&, const PrintDocument::Document&, const QString&, const MessageTable&);
        Cli::libraryFunction<Print>(Cli::Library::Paint, "numerantPrintPdf")(
            *pdf, document, paper.value_or(QString()), session.messages);
        Cli::printLine(*pdf);
        return 0;
    }
    const QStringList lines =
        TipPrintout::lines(session.sheet, DrawDate::toQDate(session.current.date), session.gameRules,
                           session.messages.text(Msg::Tip), LanguageFiles::localeOf(session.language));
    const QString path = session.home + QLatin1String(TipPrintout::FileName);
    TipPrintout::write(path, lines, LanguageFiles::codePageOf(session.language));
    Cli::printLine(path);
    return 0;
}

const Cli::RegisterCommand print("print",
                                 "print [--tip-file F] [--tip n1,...,n7]... [--date dd.mm.yyyy]\n"
                                 "      [--pdf FILE [--paper a4|letter]]",
                                 printCommand, Cli::HomeUse::Writes);

// export-tips: the sheet as CSV for other programs, to a file named on the command line.
int exportTips(Cli::Context& context)
{
    Session session = context.makeSession();
    Cli::applyTipArgs(context.args, session);
    const auto path = context.args.positional();
    context.args.finish();
    if (!path || path->isEmpty())
        throw Cli::UsageError{QStringLiteral("export-tips needs the name of the CSV file to write")};
    TipCsv::write(*path, session.sheet);
    Cli::printLine(*path);
    return 0;
}

const Cli::RegisterCommand
    exportTipsCommand("export-tips", "export-tips [--tip-file F] [--tip n1,...,n7]... FILE.csv", exportTips);

} // namespace
