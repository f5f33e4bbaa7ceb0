/*
 * Makes and lists backup copies of the draw file. keep copies the file to a name built from the
 * file name, Marker and a millisecond time stamp, adding a count when that name is taken. It then
 * deletes all backups beyond the newest Kept. list reads the same names back, newest first, and
 * takes each one's time from its stamp, falling back to the file's modification time.
 */
#include "draws/DrawBackups.h"

#include "draws/DrawRecord.h"
#include "draws/Error.h"
#include "language/MessageTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace DrawBackups {

namespace {

const QString Marker = QStringLiteral(".bak-");
const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmsszzz");

QStringList backupNames(const QString& drawPath)
{
    const QFileInfo info(drawPath);
    QStringList names = info.dir().entryList({info.fileName() + Marker + QLatin1Char('*')}, QDir::Files);
    // The time stamp sorts as text; a second backup within a millisecond carries a count after it.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Longer names come first, then names in descending text order. Because the stamp has a
        // fixed width, this puts the newest first, and "stamp-2" sorts ahead of "stamp" from the
        // same millisecond.
        return a.size() == b.size() ? a > b : a.size() > b.size();
    });
    return names;
}

} // namespace

void keep(const QString& drawPath)
{
    const QFileInfo info(drawPath);
    if (!info.isFile())
        return;
    const QString base = drawPath + Marker + QDateTime::currentDateTime().toString(StampFormat);
    QString target = base;
    // The count starts at 2, so a clash gives "stamp-2", then "stamp-3".
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::copy(drawPath, target)) {
        // Removes a partial copy, so that a failed copy is not kept as a backup.
        QFile::remove(target);
        throw FileError{say(Msg::BackupNotMade).arg(QDir::toNativeSeparators(target)) + QLatin1Char('\n') +
                        say(Msg::DrawFileUnchanged)};
    }
    const QStringList names = backupNames(drawPath);
    // The names are newest first, so every index from Kept onward is an older backup. Failures to
    // remove them are ignored.
    for (qsizetype i = Kept; i < names.size(); ++i)
        QFile::remove(info.dir().filePath(names[i]));
}

std::vector<Backup> list(const QString& drawPath)
{
    const QFileInfo info(drawPath);
    std::vector<Backup> backups;
    for (const QString& name : backupNames(drawPath)) {
        const QFileInfo file(info.dir().filePath(name));
        // Only StampFormat.size() characters are taken, which cuts off a "-2" count before
        // parsing.
        const QString stamp = name.mid(info.fileName().size() + Marker.size(), StampFormat.size());
        QDateTime made = QDateTime::fromString(stamp, StampFormat);
        if (!made.isValid())
            made = file.lastModified();
        // The integer division drops a trailing partial record.
        backups.push_back({file.filePath(), made, file.size() / DrawRecord::Size});
    }
    return backups;
}

} // namespace DrawBackups
