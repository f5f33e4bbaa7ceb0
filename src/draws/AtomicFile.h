#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes goes through here. A regular file (or a new one) is replaced whole: the
// bytes go to a unique temporary file beside it, are flushed and synced, and only then renamed over the
// old file, so a crash, a full disk or any other write error leaves the old file as it was and is
// reported. A symbolic link is followed and its target replaced. Each step is counted by WriteFaults.
namespace AtomicFile {

enum class NonRegular
{
    WriteThrough, // a device or pipe (/dev/stdout) is written directly: replacing it would put a
                  // regular file in its place wherever its folder is writable
    Refuse        // the file must be a regular file
};

struct Options
{
    NonRegular nonRegular = NonRegular::WriteThrough;
    bool ownerOnly = false;  // mode 0600, for a file that holds a password
    qsizetype blockSize = 0; // written (and counted) in blocks of this size; 0: one block
};

// Writes the bytes; returns an empty text, or the reason in the system's words when the file was
// left as it was.
[[nodiscard]] QString replace(const QString& path, const QByteArray& bytes, const Options& options = {});

// The file a path names after following symbolic links; the path itself when it is none.
QString resolved(const QString& path);

// Removes temporary files that writers killed before their rename left beside `path` (where the file
// system has no unnamed temporary files). Call only while holding the file's lock.
void removeLeftovers(const QString& path);

} // namespace AtomicFile
