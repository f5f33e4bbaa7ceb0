/*
 * Commands that work on the stored draw file: import rebuilds it from a CSV file or merges newer
 * draws from one, backups lists the copies kept before changes, restore puts one back, and draws
 * prints the stored records filtered by date. Each command takes all its options from Args and
 * calls finish() before making a session, so a wrong command line fails with a usage error before
 * any file is read or written. Results are printed only after the work on the draw file has
 * returned. Import and restore are registered as writing into the home folder.
 */
#include "cli/Cli.h"
#include "draws/DrawBackups.h"
#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "draws/DrawImport.h"
#include "draws/OperatorCsv.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace {

// Runs import --merge once its FILE value has been taken. finish() then rejects anything else,
// including a positional file given next to --merge. A relative FILE is resolved against the
// current directory, not the home folder, and the report is printed only after mergeFile returns.
int mergeCommand(Cli::Context& context, const QString& file)
{
    context.args.finish();
    const Session session = context.makeSession();
    Cli::printJson(
        Cli::mergeReport(DrawImport::mergeFile(QDir::current().absoluteFilePath(file), session.drawFile())));
    return 0;
}

// Lists the backups of the session's draw file, in the order DrawBackups::list returns them. Each
// is an object of native path, time made in ISO form with milliseconds, and record count. No
// backup at all prints an empty array.
int backupsCommand(Cli::Context& context)
{
    context.args.finish();
    const Session session = context.makeSession();
    QJsonArray list;
    for (const DrawBackups::Backup& b : DrawBackups::list(session.drawFile().path()))
        list << QJsonObject{{QStringLiteral("file"), QDir::toNativeSeparators(b.path)},
                            {QStringLiteral("made"), b.made.toString(Qt::ISODateWithMs)},
                            {QStringLiteral("records"), b.records}};
    Cli::printJson(list);
    return 0;
}

int restoreCommand(Cli::Context& context)
{
    const auto chosen = context.args.positional();
    context.args.finish();
    const Session session = context.makeSession();
    const auto backups = DrawBackups::list(session.drawFile().path());
    // Having no backup is a command failure (exit 1), not a usage error.
    if (backups.empty())
        throw Cli::CommandError(QStringLiteral("Es gibt keine Sicherungskopie der Ziehungsdatei."));
    // Without an argument the first listed backup is restored, which the usage text calls the
    // newest.
    QString path = backups.front().path;
    if (chosen) {
        // Only file names are compared, so a path such as other/folder/NAME still picks the backup
        // named NAME. A name that no backup has is a usage error (exit 2).
        const auto named = std::find_if(backups.begin(), backups.end(), [&](const DrawBackups::Backup& b) {
            return QFileInfo(b.path).fileName() == QFileInfo(*chosen).fileName();
        });
        if (named == backups.end())
            throw Cli::UsageError(QStringLiteral("no such backup (see numerant-cli backups): ") + *chosen);
        path = named->path;
    }
    session.drawFile().restore(path);
    Cli::printLine(QDir::toNativeSeparators(path));
    return 0;
}

} // namespace

namespace {

// --merge is looked for before the positional argument, so its value is never taken as the CSV
// file. Without FILE the CSV is read from the home folder, which ends with '/', under
// DrawImport::DefaultCsvName. The number printed is what importFile returns.
int importCommand(Cli::Context& context)
{
    if (const auto merged = context.args.value(QStringLiteral("--merge")))
        return mergeCommand(context, *merged);
    const auto file = context.args.positional();
    context.args.finish();
    const QString csv = file ? QDir::current().absoluteFilePath(*file)
                             : context.home + QLatin1String(DrawImport::DefaultCsvName);
    const Session session = context.makeSession();
    Cli::printLine(QString::number(DrawImport::importFile(csv, session.drawFile())));
    return 0;
}

// Formats one record as text: the date, the seven numbers, the bonus, then the spiel77 digits run
// together without separators. For example, digits 1, 2, 3 end the line with ",bonus,123".
QString drawLine(const DrawRecord& r)
{
    QString line = DrawDate::format(r.datum);
    for (int n : r.zahlen)
        line += QLatin1Char(',') + QString::number(n);
    line += QLatin1Char(',') + QString::number(r.bonus) + QLatin1Char(',');
    for (int digit : r.spiel77)
        line += QString::number(digit);
    return line;
}

int drawsCommand(Cli::Context& context)
{
    // Dates and --format are checked before finish() and before the session is made, so a bad
    // value fails without touching any file.
    const auto from = context.args.date(QStringLiteral("--from"));
    const auto to = context.args.date(QStringLiteral("--to"));
    const QString format = context.args.value(QStringLiteral("--format")).value_or(QStringLiteral("own"));
    if (format != QLatin1String("own") && format != QLatin1String("operator"))
        throw Cli::UsageError{QStringLiteral("--format takes own or operator: ") + format};
    context.args.finish();
    const Session session = context.makeSession();
    std::vector<DrawRecord> shown;
    for (const DrawRecord& r : session.readDraws()) {
        const QDate date = DrawDate::toQDate(r.datum);
        // Both bounds are inclusive, so a draw dated exactly --from or --to is kept. A missing
        // bound leaves that side open.
        if ((from && date < *from) || (to && date > *to))
            continue;
        shown.push_back(r);
    }
    if (format == QLatin1String("operator")) {
        // The operator layout is the raw bytes from OperatorCsv::write, handed to writeAll
        // unchanged.
        Cli::writeAll(stdout, OperatorCsv::write(shown));
        return 0;
    }
    QString out;
    for (const DrawRecord& r : shown)
        out += drawLine(r) + QLatin1Char('\n');
    // The last record's '\n' is removed before printLine. With no record in range, nothing is
    // printed at all.
    out.chop(1);
    if (!out.isEmpty())
        Cli::printLine(out);
    return 0;
}

// Import, like restore below, replaces the draw file, so both are registered as writing into the
// home folder.
const Cli::RegisterCommand importRegistration(
    "import",
    "import [FILE]   rebuild the draw file from a CSV file (default: HOME/LOTTOMAX.csv), in the own\n"
    "        or the operator's layout; prints the count\n"
    "  import --merge FILE   add the draws of FILE newer than the newest stored one; prints what was\n"
    "        added, skipped and in conflict",
    importCommand, Cli::HomeUse::Writes);
const Cli::RegisterCommand backupsRegistration(
    "backups",
    "backups   list the backups of the draw file kept before each change, newest first (JSON: file,\n"
    "        made, records)",
    backupsCommand);
const Cli::RegisterCommand restoreRegistration(
    "restore",
    "restore [BACKUP]   put the newest backup of the draw file (or the one named) back in place, byte\n"
    "        for byte; the file it replaces becomes a backup too; prints the backup used",
    restoreCommand, Cli::HomeUse::Writes);
const Cli::RegisterCommand drawsRegistration(
    "draws",
    "draws [--from dd.mm.yyyy] [--to dd.mm.yyyy] [--format own|operator]   print the stored\n"
    "        draws, oldest first: dd.mm.yyyy,n1,...,n7,bonus,ENCORE, or in the operator's layout",
    drawsCommand);

} // namespace
