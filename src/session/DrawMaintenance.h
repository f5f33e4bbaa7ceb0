#pragma once

#include "draws/DrawEntry.h"
#include "draws/DrawImport.h"
#include "session/Session.h"

#include <optional>

// The changes of the draw file by hand that both front ends could offer: the manual entry (its dialog
// belongs to the front end) and the deletion of the draw shown.
namespace DrawMaintenance {

// One read of the draw file (created empty when missing) for the entry dialog: the draw of the
// selected date, else the newest, else a blank draw of the selected date.
DrawEntry::Start beginEntry(Session& session);

// Stores a typed draw: appended when it is later than every stored draw, else in date order replacing
// every record of its date. Throws Error when the draw cannot be stored (DrawEntry::problem).
void storeEntry(Session& session, const DrawEntryValue& typed, const DrawEntry::Start& start);

// After the dialog, however it closed: the lookup of the date the dialog started from.
void endEntry(Session& session, const DrawEntry::Start& start);

// Removes every record of the date of the draw shown, then looks up the selected date again.
void deleteShown(Session& session);

// The history shipped with the program, imported when the home folder has no draw file yet; an
// existing draw file, even an empty one, is never touched. Returns the count imported and the newest
// date, nullopt when nothing was done. Throws Error when the shipped file cannot be imported.
struct ShippedImport
{
    int count = 0; // records
    double newest = 0;
    int mainDraws = 0;
};
std::optional<ShippedImport> importShippedHistory(Session& session, const QString& historyPath);

// Adds the newer draws of a CSV file (own or operator layout), then shows the newest draw.
DrawImport::MergeResult mergeFile(Session& session, const QString& csvPath);
// The same for draws read otherwise (the CSV update).
DrawImport::MergeResult mergeDraws(Session& session, const std::vector<DrawRecord>& incoming);

// Main draws and extra draws among records.
struct DrawCount
{
    int main = 0;
    int extra = 0;
    static DrawCount of(const std::vector<DrawRecord>& records);
};

// The status line after draws were added: "36 Ziehungen ergänzt (mit 250 Extra-Ziehungen), neueste vom
// 26.06.2026", with the draws already stored and those in conflict after a merge.
QString addedLine(const Session& session, DrawCount added);
// "neueste vom 26.06.2026": the newest main draw stored.
QString storedNewest(const Session& session);
// After a change the newest main draw is on the draw bar.
void showNewest(Session& session);
QString mergeLine(const Session& session, const DrawImport::MergeResult& result);
// The conflicts of a merge as the player reads them: the first ten, each with the stored draw.
QString conflictsText(const DrawImport::MergeResult& result);

// "Datenbank neu anlegen" in two steps, so that the front end can ask in between: what the CSV file
// holds (read and checked) against what is stored, then the replacement (the old file kept as backup).
struct Rebuild
{
    std::vector<DrawRecord> records;
    DrawCount stored;
    DrawCount file;
    QString question() const;
};
Rebuild planRebuild(Session& session, const QString& csvPath);
QString rebuild(Session& session, const Rebuild& plan); // returns the status line

// "Löschen" in two steps: the date and the number of records it removes, then the removal.
struct Deletion
{
    double date = 0;
    int records = 0;
    QString question() const;
};
std::optional<Deletion> planDeletion(Session& session);
QString deleteDate(Session& session, const Deletion& plan); // returns the status line

// Puts the newest backup of the draw file back (the file as it was becomes a backup); throws Error when
// there is none. Returns the status line.
QString restoreNewestBackup(Session& session);
QString restoreQuestion(const Session& session); // empty when there is no backup

} // namespace DrawMaintenance
