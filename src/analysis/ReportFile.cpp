/*
 * Writes report bytes to a path through AtomicFile::replace. A non-empty reason from it becomes a
 * FileError naming the native path and the reason.
 */
#include "analysis/ReportFile.h"

#include "draws/AtomicFile.h"
#include "draws/Error.h"
#include "language/MessageTable.h"

#include <QDir>

namespace ReportFile {

void write(const QString& path, const QByteArray& bytes)
{
    if (const QString reason = AtomicFile::replace(path, bytes); !reason.isEmpty())
        throw FileError(say(Msg::ReportNotWritten).arg(QDir::toNativeSeparators(path)) +
                        QStringLiteral("\n(%1)").arg(reason));
}

} // namespace ReportFile
