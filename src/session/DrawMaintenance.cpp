#include "session/DrawMaintenance.h"

#include "draws/DrawBackups.h"
#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "session/Actions.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace DrawMaintenance {

DrawEntry::Start beginEntry(Session& s)
{
    const DrawFile file = s.drawFile();
    file.createIfMissing();
    return DrawEntry::start(file.readAll(), s.selectedDate);
}

void storeEntry(Session& s, const DrawEntryValue& typed, const DrawEntry::Start& start)
{
    if (const QString problem = DrawEntry::problem(typed, s.gameOn(typed.date)); !problem.isEmpty())
        throw Error(problem);
    s.drawFile().insert(DrawEntry::record(typed, start.value));
}

void endEntry(Session& s, const DrawEntry::Start& start)
{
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
    if (count.extra > 0)
        text += QStringLiteral(" (mit %1 Extra-Ziehungen)").arg(count.extra);
    return text;
}

QString newestText(const std::vector<DrawRecord>& records)
{
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (it->isMainDraw())
            return QStringLiteral("neueste vom ") + DrawDate::format(it->datum);
    return QStringLiteral("keine Ziehung gespeichert");
}

} // namespace

QString storedNewest(const Session& s)
{
    const DrawFile file = s.drawFile();
    return newestText(file.exists() ? file.readAll() : std::vector<DrawRecord>{});
}

void showNewest(Session& s)
{
    s.setSelectedDate(s.today);
    Actions::lookup(s);
}

QString addedLine(const Session& s, DrawCount added)
{
    return QStringLiteral("%1 ergänzt, %2").arg(countText(s, added), storedNewest(s));
}

QString mergeLine(const Session& s, const DrawImport::MergeResult& result)
{
    QString line = addedLine(s, DrawCount::of(result.appended));
    if (result.skipped > 0 || !result.conflicts.empty())
        line += QStringLiteral("; %1 schon gespeichert, %2 abweichend")
                    .arg(result.skipped)
                    .arg(result.conflicts.size());
    return line;
}

QString conflictsText(const DrawImport::MergeResult& result)
{
    constexpr size_t MaxListed = 10;
    QString text =
        QStringLiteral("Diese Ziehungen der Datei weichen von der Ziehungsdatei ab und wurden nicht "
                       "übernommen:\n");
    for (size_t i = 0; i < std::min(MaxListed, result.conflicts.size()); ++i) {
        const DrawImport::Conflict& c = result.conflicts[i];
        text += QStringLiteral("\n%1: Datei %2, gespeichert %3")
                    .arg(DrawDate::format(c.file.datum), DrawImport::numbersText(c.file),
                         c.stored ? DrawImport::numbersText(*c.stored) : QStringLiteral("nichts"));
    }
    if (result.conflicts.size() > MaxListed)
        text += QStringLiteral("\n… und %1 weitere").arg(result.conflicts.size() - MaxListed);
    return text;
}

QString Rebuild::question() const
{
    return QStringLiteral("Die Ziehungsdatei wird neu angelegt: die %1 gespeicherten Ziehungen und %2 "
                          "Extra-Ziehungen werden durch die %3 Ziehungen und %4 Extra-Ziehungen der Datei "
                          "ersetzt.\nDie bisherige Ziehungsdatei bleibt als Sicherungskopie erhalten.\n\n"
                          "Fortfahren?")
        .arg(stored.main)
        .arg(stored.extra)
        .arg(file.main)
        .arg(file.extra);
}

Rebuild planRebuild(Session& s, const QString& csvPath)
{
    Rebuild plan;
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
    return QStringLiteral("Ziehungsdatei neu angelegt: %1, %2 (vorher %3 Datensätze)")
        .arg(countText(s, plan.file), storedNewest(s))
        .arg(plan.stored.main + plan.stored.extra);
}

QString Deletion::question() const
{
    return QStringLiteral(
               "Die Ziehung vom %1 löschen? Das entfernt %2 Datensätze (die Hauptziehung und ihre "
               "Extra-Ziehungen).\nDie bisherige Ziehungsdatei bleibt als Sicherungskopie erhalten.")
        .arg(DrawDate::format(date))
        .arg(records);
}

std::optional<Deletion> planDeletion(Session& s)
{
    const DrawFile file = s.drawFile();
    if (!s.drawShown || !file.exists())
        return std::nullopt;
    Deletion plan{s.current.date, 0};
    for (const DrawRecord& r : file.readAll())
        plan.records += r.datum == plan.date ? 1 : 0;
    if (plan.records == 0)
        return std::nullopt;
    return plan;
}

QString deleteDate(Session& s, const Deletion& plan)
{
    s.drawFile().removeDate(plan.date);
    // The selected date stays: the lookup shows the next main draw, or the newest.
    Actions::lookup(s);
    return QStringLiteral("Ziehung vom %1 gelöscht (%2 Datensätze), %3")
        .arg(DrawDate::format(plan.date))
        .arg(plan.records)
        .arg(storedNewest(s));
}

QString restoreQuestion(const Session& s)
{
    const auto backups = DrawBackups::list(s.drawFile().path());
    if (backups.empty())
        return {};
    const DrawBackups::Backup& newest = backups.front();
    return QStringLiteral("Die Ziehungsdatei durch die Sicherungskopie vom %1 (%2 Datensätze) ersetzen?\n"
                          "Die jetzige Ziehungsdatei bleibt ihrerseits als Sicherungskopie erhalten.")
        .arg(QLocale(QLocale::German).toString(newest.made, QStringLiteral("dd.MM.yyyy HH:mm:ss")))
        .arg(newest.records);
}

QString restoreNewestBackup(Session& s)
{
    const DrawFile file = s.drawFile();
    const auto backups = DrawBackups::list(file.path());
    if (backups.empty())
        throw Error(QStringLiteral("Es gibt keine Sicherungskopie der Ziehungsdatei."));
    file.restore(backups.front().path);
    showNewest(s);
    return QStringLiteral("Ziehungsdatei wiederhergestellt (%1 Datensätze), %2")
        .arg(backups.front().records)
        .arg(storedNewest(s));
}

void deleteShown(Session& s)
{
    const DrawFile file = s.drawFile();
    if (s.drawShown && file.exists())
        file.removeDate(s.current.date);
    Actions::lookup(s);
}

std::optional<ShippedImport> importShippedHistory(Session& s, const QString& historyPath)
{
    if (historyPath.isEmpty() || s.drawFile().exists() || !QFileInfo(historyPath).isFile())
        return std::nullopt;
    const std::vector<DrawRecord> records = DrawImport::readFile(historyPath);
    // Another program may have made the draw file meanwhile; it wins.
    if (!s.drawFile().createWith(records))
        return std::nullopt;
    return ShippedImport{int(records.size()), records.back().datum, DrawCount::of(records).main};
}

DrawImport::MergeResult mergeFile(Session& s, const QString& csvPath)
{
    return mergeDraws(s, DrawImport::readFile(csvPath));
}

DrawImport::MergeResult mergeDraws(Session& s, const std::vector<DrawRecord>& incoming)
{
    const auto result = DrawImport::mergeInto(s.drawFile(), incoming);
    // Added draws are best seen from the newest one.
    showNewest(s);
    return result;
}

} // namespace DrawMaintenance
