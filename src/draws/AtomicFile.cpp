#include "draws/AtomicFile.h"

#include "draws/WriteFaults.h"
#include "language/MessageTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

namespace AtomicFile {

namespace {

QString injectedFailure()
{
    return QString::fromLocal8Bit(WriteFaults::failureText());
}

QString writeThrough(const QString& path, const QByteArray& bytes)
{
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly) || device.write(bytes) != bytes.size() || !device.flush())
        return device.errorString();
    return {};
}

} // namespace

QString resolved(const QString& path)
{
    QFileInfo info(path);
    // A loop of links ends here too; the save then fails with the system's reason.
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

QString replace(const QString& path, const QByteArray& bytes, const Options& options)
{
    // Asked of the path itself, which the system follows to its end: a link such as /dev/stdout may
    // lead through names that are no paths (pipe:[…]).
    const QFileInfo info(path);
    if (info.isDir())
        return say(Msg::IsAFolder);
    if (info.exists() && !info.isFile()) {
        if (options.nonRegular == NonRegular::Refuse)
            return say(Msg::NotARegularFile);
        return writeThrough(path, bytes);
    }

    QSaveFile file(resolved(path));
    if (WriteFaults::stepFails())
        return injectedFailure();
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (options.ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return file.errorString();
    const qsizetype block = options.blockSize > 0 ? options.blockSize : bytes.size();
    qsizetype at = 0;
    do {
        const qsizetype size = std::min(block, bytes.size() - at);
        if (WriteFaults::stepFails())
            return injectedFailure();
        // The write lands in a buffer; only the flush meets a full disk, and commit() would not say so.
        if (file.write(bytes.constData() + at, size) != size || !file.flush())
            return file.errorString();
        at += size;
    } while (at < bytes.size());
    if (WriteFaults::stepFails())
        return injectedFailure();
    if (!file.commit())
        return file.errorString();
    // The new file is in place; a kill from here on leaves at most the writer's lock.
    WriteFaults::stepFails();
    return {};
}

void removeLeftovers(const QString& path)
{
    const QFileInfo info(resolved(path));
    const QDir dir = info.absoluteDir();
    // QSaveFile names its temporary file after the target and six random letters and digits.
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QString name = info.fileName();
    for (const QFileInfo& entry :
         dir.entryInfoList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
        if (!entry.isSymLink() && suffix.match(entry.fileName().mid(name.size())).hasMatch())
            QFile::remove(entry.filePath());
    }
}

} // namespace AtomicFile
