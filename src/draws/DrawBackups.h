#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

// Copies of the draw file kept beside it (ZahlenMax.dat.bak-yyyyMMdd-HHmmsszzz) before every change, so
// that a rebuild, a deletion or a merge gone wrong can be undone. The newest five are kept.
namespace DrawBackups {

inline constexpr int Kept = 5;

struct Backup
{
    QString path;
    QDateTime made;
    qint64 records = 0; // whole 32-byte records in it
};

// Copies the draw file (when it exists) to a new backup and removes all but the newest Kept. Throws
// FileError when the copy cannot be made; the draw file is then not to be changed.
void keep(const QString& drawPath);

// The backups of the draw file, newest first.
std::vector<Backup> list(const QString& drawPath);

} // namespace DrawBackups
