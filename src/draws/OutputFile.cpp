/*
 * Writes bytes to a path through AtomicFile::replace and turns any reported failure into a
 * FileError naming the path.
 */
#include "draws/OutputFile.h"

#include "draws/AtomicFile.h"
#include "draws/Error.h"
#include "language/MessageTable.h"

#include <QDir>

namespace OutputFile {

void write(const QString& path, const QByteArray& bytes)
{
    if (const QString reason = AtomicFile::replace(path, bytes); !reason.isEmpty())
        throw FileError{say(Msg::FileNotWritten).arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace OutputFile
