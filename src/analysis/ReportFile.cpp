#include "analysis/ReportFile.h"

#include "draws/AtomicFile.h"
#include "draws/Error.h"

#include <QDir>

namespace ReportFile {

void write(const QString& path, const QByteArray& bytes)
{
    if (const QString reason = AtomicFile::replace(path, bytes); !reason.isEmpty())
        throw FileError(QStringLiteral("Der Bericht kann nicht geschrieben werden: %1\n(%2)")
                            .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace ReportFile
