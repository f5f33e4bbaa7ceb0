#include "draws/OutputFile.h"

#include "draws/AtomicFile.h"
#include "draws/Error.h"

#include <QDir>

namespace OutputFile {

void write(const QString& path, const QByteArray& bytes)
{
    if (const QString reason = AtomicFile::replace(path, bytes); !reason.isEmpty())
        throw FileError{QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                            .arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace OutputFile
