/*
 * Splits each block of reply bytes into trimmed, non-empty lines and updates the shared state. A
 * pending recipient is judged by the next final line, and is accepted when that line starts with
 * 2.
 */
#include "mail/SmtpReplies.h"

QStringList SmtpReplies::received(const char* data, size_t size)
{
    QStringList shown;
    const QString text = QString::fromUtf8(data, qsizetype(size));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString reply = line.trimmed();
        if (reply.isEmpty())
            continue;
        if (!greeted && reply.startsWith(QLatin1String("220")))
            greeted = true;
        // "250-..." continues a reply; its last line has a blank after the code.
        const bool continued = reply.size() > 3 && reply[3] == QLatin1Char('-');
        if (rcptPending && !continued) {
            rcptPending = false;
            if (reply.startsWith(QLatin1Char('2')))
                ++accepted;
            else
                refused << reply;
        }
        // 334 lines are login challenges. The first other final line after AUTH becomes the
        // login's verdict and is kept once set.
        if (authSent && authReply.isEmpty() && !continued && !reply.startsWith(QLatin1String("334")))
            authReply = reply;
        if (!continued)
            lastReply = reply;
        shown << reply;
    }
    return shown;
}
