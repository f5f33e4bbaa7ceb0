// The SMTP server's replies as the mail client reads them, cut into blocks as they may arrive, with
// recipients and a login awaiting their verdicts in between.
#include "FuzzCheck.h"
#include "mail/SmtpReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    SmtpReplies replies;
    int recipients = 0;
    size_t at = 0;
    while (at < size) {
        // The first byte of a block says its length and which command the client sent before it.
        const unsigned char control = data[at++];
        const size_t length = std::min<size_t>(control >> 2, size - at);
        if (control & 1) {
            replies.rcptPending = true;
            ++recipients;
        }
        if (control & 2)
            replies.authSent = true;
        const QStringList shown = replies.received(reinterpret_cast<const char*>(data + at), length);
        at += length;
        for (const QString& line : shown) {
            FUZZ_CHECK(!line.isEmpty());
            FUZZ_CHECK(line == line.trimmed());
        }
        FUZZ_CHECK(replies.accepted + replies.refused.size() <= recipients);
        for (const QString& refusal : replies.refused)
            FUZZ_CHECK(!refusal.startsWith(QLatin1Char('2')) && !refusal.isEmpty());
        FUZZ_CHECK(!replies.authReply.startsWith(QLatin1String("334")));
        FUZZ_CHECK(!(replies.lastReply.size() > 3 && replies.lastReply[3] == QLatin1Char('-')));
    }
    return 0;
}
