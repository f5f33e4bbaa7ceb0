#include "draws/DrawFile.h"

#include "draws/AtomicFile.h"
#include "draws/DrawBackups.h"
#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "draws/WriteFaults.h"
#include "language/MessageTable.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Written in blocks so that the fault tests can stop a rewrite half-way through the temporary file.
constexpr qsizetype BlockSize = 1024 * DrawRecord::Size;

FileError error(const QString& what, const QString& path, const QString& detail)
{
    return FileError{QStringLiteral("%1: %2\n(%3)").arg(what, QDir::toNativeSeparators(path), detail)};
}

QString injectedFailure()
{
    return QString::fromLocal8Bit(WriteFaults::failureText());
}

#ifdef Q_OS_UNIX
// A lock file that no live writer holds: a writer keeps an advisory lock (flock) on its lock file for as
// long as it holds it, and the system drops that lock when the process dies, however it dies. A file
// with no process id may belong to a writer that has just created it and not yet locked it, so it is
// left alone for its first second.
bool removeIfAbandoned(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    const bool heldByNoOne = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (heldByNoOne || errno != EWOULDBLOCK) {
        QFile file;
        const bool opened = file.open(::dup(fd), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        const QList<QByteArray> lines = opened ? file.read(1024).split('\n') : QList<QByteArray>{};
        const qint64 pid = lines.value(0).trimmed().toLongLong();
        const QByteArray host = lines.value(2).trimmed();
        const QFileInfo info(path);
        bool abandoned = false;
        if (pid <= 0)
            abandoned = info.lastModified().msecsTo(QDateTime::currentDateTime()) >= 1000;
        else if (heldByNoOne)
            abandoned = true;
        else // no advisory locks on this file system: only a process known to be gone
            abandoned = (host.isEmpty() || host == QSysInfo::machineHostName().toUtf8()) &&
                        ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
        // Removed only while the path still names the file inspected: another writer may have taken
        // the abandoned lock over and made a new one meanwhile.
        struct stat inspected = {}, named = {};
        if (abandoned && ::fstat(fd, &inspected) == 0 && ::stat(name.constData(), &named) == 0 &&
            inspected.st_dev == named.st_dev && inspected.st_ino == named.st_ino)
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
}
#endif

// Held for a whole read-modify-write. A lock left behind by a killed process (or one killed while taking
// an abandoned lock over) is taken over at once; the wait and its message are only for a live writer.
class WriteLock
{
public:
    explicit WriteLock(const QString& path)
        : m_path(path + QStringLiteral(".lock"))
        , m_lock(m_path)
    {
        // The age of a lock says nothing: an update may hold it for minutes.
        m_lock.setStaleLockTime(0);
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            if (m_lock.tryLock(0)) {
                if (!WriteFaults::stepFails())
                    return;
                m_lock.unlock();
                throw error(say(Msg::DrawFileNotLocked), path, injectedFailure());
            }
            if (m_lock.error() != QLockFile::LockFailedError)
                throw error(say(Msg::DrawFileNotLocked), m_path,
                            m_lock.error() == QLockFile::PermissionError ? say(Msg::NoWritePermission)
                                                                         : say(Msg::LockFileNotWritten));
            if (takeOverAbandoned())
                continue;
            if (waited.elapsed() >= DrawFile::LockWaitMs)
                break;
            QThread::msleep(50);
        }
        throw error(say(Msg::DrawFileBusy), path, say(Msg::GaveUpWaiting).arg(DrawFile::LockWaitMs / 1000));
    }

private:
    bool takeOverAbandoned()
    {
#ifdef Q_OS_UNIX
        // QLockFile's own take-over goes through this helper lock; one left by a killed take-over
        // would stop every later one.
        const QString helper = m_path + QStringLiteral(".rmlock");
        removeIfAbandoned(helper);
        QLockFile takeOver(helper);
        takeOver.setStaleLockTime(0);
        return takeOver.tryLock(0) && removeIfAbandoned(m_path);
#else
        return false;
#endif
    }

    QString m_path;
    QLockFile m_lock;
};

} // namespace

DrawFile::DrawFile(QString path)
    : m_path(std::move(path))
{
}

bool DrawFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

bool DrawFile::isSupportedDate(double datum)
{
    static const double first = DrawDate::fromQDate(QDate(2009, 9, 25));
    static const double last = DrawDate::fromQDate(QDate(2199, 12, 31));
    return std::isfinite(datum) && datum >= first && datum <= last;
}

DrawFile::Contents DrawFile::decode(const QByteArray& bytes)
{
    Contents contents;
    const qsizetype count = bytes.size() / DrawRecord::Size;
    contents.records.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const DrawRecord r = DrawRecord::fromBytes(bytes.constData() + i * DrawRecord::Size);
        if (isSupportedDate(r.datum))
            contents.records.push_back(r);
        else
            ++contents.skipped;
    }
    return contents;
}

DrawFile::Contents DrawFile::read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throw error(say(Msg::DrawFileNotOpened), m_path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw error(say(Msg::DrawFileNotRead), m_path, file.errorString());
    return decode(bytes);
}

std::vector<DrawRecord> DrawFile::readAll() const
{
    return read().records;
}

void DrawFile::createIfMissing() const
{
    const WriteLock lock(m_path);
    if (!exists())
        write({});
}

bool DrawFile::createWith(const std::vector<DrawRecord>& records) const
{
    const WriteLock lock(m_path);
    if (exists())
        return false;
    write(records);
    return true;
}

void DrawFile::append(const std::vector<DrawRecord>& records) const
{
    const WriteLock lock(m_path);
    std::vector<DrawRecord> all = exists() ? readAll() : std::vector<DrawRecord>{};
    all.insert(all.end(), records.begin(), records.end());
    write(all);
}

void DrawFile::replaceAll(const std::vector<DrawRecord>& records) const
{
    const WriteLock lock(m_path);
    write(records);
}

DrawFile DrawFile::withoutBackups() const
{
    DrawFile file(m_path);
    file.m_backups = false;
    return file;
}

void DrawFile::restore(const QString& backupPath) const
{
    QFile backup(backupPath);
    if (!backup.open(QIODevice::ReadOnly))
        throw error(say(Msg::BackupNotOpened), backupPath, backup.errorString());
    const QByteArray bytes = backup.readAll();
    if (backup.error() != QFileDevice::NoError)
        throw error(say(Msg::BackupNotRead), backupPath, backup.errorString());
    const WriteLock lock(m_path);
    writeBytes(bytes);
}

void DrawFile::write(const std::vector<DrawRecord>& records) const
{
    QByteArray bytes(qsizetype(records.size()) * DrawRecord::Size, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        records[i].writeTo(bytes.data() + i * DrawRecord::Size);
    writeBytes(bytes);
}

void DrawFile::writeBytes(const QByteArray& bytes) const
{
    if (m_backups)
        DrawBackups::keep(m_path);

    // Called under the lock: no other writer's temporary file can be in the making.
    AtomicFile::removeLeftovers(m_path);
    AtomicFile::Options options;
    options.nonRegular = AtomicFile::NonRegular::Refuse;
    options.blockSize = BlockSize;
    if (const QString reason = AtomicFile::replace(m_path, bytes, options); !reason.isEmpty())
        throw error(say(Msg::DrawFileNotWritten), m_path, reason);
}

std::vector<DrawRecord> DrawFile::withInserted(const std::vector<DrawRecord>& records, const DrawRecord& n)
{
    const double oldWednesdayLimit = DrawDate::fromQDate(QDate(1986, 6, 4));
    std::vector<DrawRecord> out;
    out.reserve(records.size() + 1);
    bool written = false;
    for (const DrawRecord& r : records) {
        if (r.datum < oldWednesdayLimit && DrawDate::toQDate(r.datum).dayOfWeek() == Qt::Wednesday)
            continue;
        if (r.datum >= n.datum && !written) {
            out.push_back(n);
            written = true;
        }
        if (r.datum != n.datum)
            out.push_back(r);
    }
    if (!written)
        out.push_back(n);
    return out;
}

void DrawFile::insert(const DrawRecord& n) const
{
    const WriteLock lock(m_path);
    std::vector<DrawRecord> records = readAll();
    // A draw later than the last one is only appended: nothing else of the file changes.
    if (records.empty() || n.datum > records.back().datum) {
        records.push_back(n);
        write(records);
        return;
    }
    write(withInserted(records, n));
}

void DrawFile::removeDate(double datum) const
{
    const WriteLock lock(m_path);
    std::vector<DrawRecord> kept;
    for (const DrawRecord& r : readAll())
        if (r.datum != datum)
            kept.push_back(r);
    write(kept);
}

void DrawFile::modify(
    const std::function<std::optional<std::vector<DrawRecord>>(const std::vector<DrawRecord>&)>& change) const
{
    const WriteLock lock(m_path);
    const auto changed = change(exists() ? readAll() : std::vector<DrawRecord>{});
    if (changed)
        write(*changed);
}
