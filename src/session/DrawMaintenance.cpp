/*
 * Offers the session-level changes of the draw file: manual entry, rebuild, deletion of one date,
 * backup restore, shipped-history import and merges, plus the status texts they produce. Rebuild
 * and deletion come in two steps: a plan function that reads and counts without writing, and an
 * apply function that writes, so a front end can ask its question in between. Manual entry runs
 * beginEntry, then any number of storeEntry calls, then endEntry. Each writing step ends with a
 * lookup, and the status texts re-read the file through storedNewest, so they report what was
 * actually stored.
 */
#include "session/DrawMaintenance.h"

#include "draws/DrawBackups.h"
#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "language/MessageTable.h"
#include "session/Actions.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace DrawMaintenance {

DrawEntry::Start beginEntry(Session& s)
{
    const DrawFile file = s.drawFile();
    // The file is created empty first, so the dialog always has a file to read and to store into.
    file.createIfMissing();
    return DrawEntry::start(file.readAll(), s.selectedDate);
}

void storeEntry(Session& s, const DrawEntryValue& typed, const DrawEntry::Start& start)
{
    // The typed draw is judged by the game in force on its own date, and an empty problem text
    // means it can be stored.
    if (const QString problem = DrawEntry::problem(typed, s.gameOn(typed.date)); !problem.isEmpty())
        throw Error(problem);
    s.drawFile().insert(DrawEntry::record(typed, start.value));
}

void endEntry(Session& s, const DrawEntry::Start& start)
{
    // Goes back to the date remembered when the dialog opened, not to the date last typed.
    s.setSelectedDate(start.remembered);
    Actions::lookup(s);
}

DrawCount DrawCount::of(const std::vector<DrawRecord>& records)
{
    DrawCount count;
    for (const DrawRecord& r : records)
        ++(r.isMainDraw() ? count.main : count.extra);
    return count;
}

namespace {

QString countText(const Session& s, DrawCount count)
{
    QString text = QStringLiteral("%1 %2").arg(count.main).arg(s.messages.text(Msg::Draws));
    // The extra count is added in parentheses only when there is at least one extra draw.
    if (count.extra > 0)
        text += QStringLiteral(" (") + say(Msg::WithExtraDraws).arg(count.extra) + QLatin1Char(')');
    return text;
}

QString newestText(const std::vector<DrawRecord>& records)
{
    // Scans from the back of the file order and stops at the first main draw it meets; with no
    // main draw it falls back to the no-draw text.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->isMainDraw())
            return say(Msg::NewestOf).arg(DrawDate::format(it->datum));
    return say(Msg::NoDrawStored);
}

} // namespace

QString storedNewest(const Session& s)
{
    const DrawFile file = s.drawFile();
    // A missing file is read as an empty list without being created.
    return newestText(file.exists() ? file.readAll() : std::vector<DrawRecord>{});
}

void showNewest(Session& s)
{
    // Selecting today and looking up puts the newest stored draw on the draw bar without reading
    // the file here.
    s.setSelectedDate(s.today);
    Actions::lookup(s);
}

QString addedLine(const Session& s, DrawCount added)
{
    return say(Msg::DrawsAdded).arg(countText(s, added), storedNewest(s));
}

QString mergeLine(const Session& s, const DrawImport::MergeResult& result)
{
    QString line = addedLine(s, DrawCount::of(result.appended));
    // The skipped and conflict counts are added only when at least one of them is nonzero.
    if (result.skipped > 0 || !result.conflicts.empty())
        line += QStringLiteral("; ") +
                say(Msg::AlreadyStoredDiffering).arg(result.skipped).arg(result.conflicts.size());
    return line;
}

QString conflictsText(const DrawImport::MergeResult& result)
{
    constexpr size_t MaxListed = 10;
    QString text = say(Msg::ConflictsHeading) + QLatin1Char('\n');
    // At most ten conflicts are listed; with 13 conflicts the text holds 10 lines plus an "and 3
    // more" line.
    for (size_t i = 0; i < std::min(MaxListed, result.conflicts.size()); ++i) {
        const DrawImport::Conflict& c = result.conflicts[i];
        text +=
            QLatin1Char('\n') + say(Msg::ConflictLine)
                                    .arg(DrawDate::format(c.file.datum), DrawImport::numbersText(c.file),
                                         c.stored ? DrawImport::numbersText(*c.stored) : say(Msg::Nothing));
    }
    if (result.conflicts.size() > MaxListed)
        text += QLatin1Char('\n') + say(Msg::AndMore).arg(result.conflicts.size() - MaxListed);
    return text;
}

QString Rebuild::question() const
{
    // The arguments go in this order: stored main, stored extra, file main, file extra.
    return say(Msg::RebuildQuestion).arg(stored.main).arg(stored.extra).arg(file.main).arg(file.extra) +
           QLatin1Char('\n') + say(Msg::OldFileStaysBackup) + QStringLiteral("\n\n") + say(Msg::GoOnQuestion);
}

Rebuild planRebuild(Session& s, const QString& csvPath)
{
    Rebuild plan;
    // The CSV file is read and counted before anything is written, and stored stays {0, 0} when
    // there is no draw file.
    plan.records = DrawImport::readFile(csvPath);
    plan.file = DrawCount::of(plan.records);
    const DrawFile file = s.drawFile();
    if (file.exists())
        plan.stored = DrawCount::of(file.readAll());
    return plan;
}

QString rebuild(Session& s, const Rebuild& plan)
{
    s.drawFile().replaceAll(plan.records);
    showNewest(s);
    return say(Msg::Rebuilt)
        .arg(countText(s, plan.file), storedNewest(s))
        .arg(plan.stored.main + plan.stored.extra);
}

QString Deletion::question() const
{
    return say(Msg::DeleteQuestion).arg(DrawDate::format(date)).arg(records) + QLatin1Char('\n') +
           say(Msg::OldFileStaysBackup);
}

std::optional<Deletion> planDeletion(Session& s)
{
    const DrawFile file = s.drawFile();
    // There is nothing to delete when no draw was shown yet or no file exists.
    if (!s.drawShown || !file.exists())
        return std::nullopt;
    Deletion plan{s.current.date, 0};
    for (const DrawRecord& r : file.readAll())
        plan.records += r.datum == plan.date ? 1 : 0;
    // The date may already be gone from the file, and then no plan is returned.
    if (plan.records == 0)
        return std::nullopt;
    return plan;
}

QString deleteDate(Session& s, const Deletion& plan)
{
    s.drawFile().removeDate(plan.date);
    // The selected date stays: the lookup shows the next main draw, or the newest.
    Actions::lookup(s);
    return say(Msg::DrawDeleted).arg(DrawDate::format(plan.date)).arg(plan.records).arg(storedNewest(s));
}

QString restoreQuestion(const Session& s)
{
    const auto backups = DrawBackups::list(s.drawFile().path());
    if (backups.empty())
        return {};
    const DrawBackups::Backup& newest = backups.front();
    return say(Msg::RestoreQuestion)
               .arg(QLocale(QLocale::German).toString(newest.made, QStringLiteral("dd.MM.yyyy HH:mm:ss")))
               .arg(newest.records) +
           QLatin1Char('\n') + say(Msg::CurrentFileStaysBackup);
}

QString restoreNewestBackup(Session& s)
{
    const DrawFile file = s.drawFile();
    const auto backups = DrawBackups::list(file.path());
    if (backups.empty())
        throw Error(say(Msg::NoBackup));
    // The record count in the status line comes from the backup listing, not from a fresh read of
    // the file.
    file.restore(backups.front().path);
    showNewest(s);
    return say(Msg::Restored).arg(backups.front().records).arg(storedNewest(s));
}

void deleteShown(Session& s)
{
    const DrawFile file = s.drawFile();
    // Unlike planDeletion, the lookup still runs when nothing could be removed.
    if (s.drawShown && file.exists())
        file.removeDate(s.current.date);
    Actions::lookup(s);
}

std::optional<ShippedImport> importShippedHistory(Session& s, const QString& historyPath)
{
    // Returns early, without reading, when no path is given, a draw file already exists, or the
    // path is not a regular file.
    if (historyPath.isEmpty() || s.drawFile().exists() || !QFileInfo(historyPath).isFile())
        return std::nullopt;
    const std::vector<DrawRecord> records = DrawImport::readFile(historyPath);
    // Another program may have made the draw file meanwhile; it wins.
    if (!s.drawFile().createWith(records))
        return std::nullopt;
    // The newest date is taken from the last record in file order, and mainDraws counts only the
    // main draws among all records imported.
    return ShippedImport{int(records.size()), records.back().datum, DrawCount::of(records).main};
}

DrawImport::MergeResult mergeFile(Session& s, const QString& csvPath)
{
    return mergeDraws(s, DrawImport::readFile(csvPath));
}

DrawImport::MergeResult mergeDraws(Session& s, const std::vector<DrawRecord>& incoming)
{
    // The newest draw is shown after every merge, even when nothing was appended.
    const auto result = DrawImport::mergeInto(s.drawFile(), incoming);
    // Added draws are best seen from the newest one.
    showNewest(s);
    return result;
}

} // namespace DrawMaintenance
