/*
 * Sends one MailMessage over SMTP with libcurl. send checks the addresses and builds the envelope,
 * the top-level headers and a MIME tree as MimePlan lays it out. It then sets curl's options and
 * runs one blocking transfer. curl's trace callback feeds a Trace, which passes only known lines
 * to the status sink and records the server's replies for the error text. The progress callback
 * stops on cancel, or when MAIL FROM went out without a login that was wanted. A Watchdog thread
 * shares the Trace's activity time and socket, and shuts the socket down after too long a silence.
 */
#include "mail/SmtpClient.h"

#include "draws/Error.h"
#include "language/MessageTable.h"
#include "mail/SmtpReplies.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// Throws Error when the host field is not a host with an optional port; user and password are
// taken as given.
SmtpAccount SmtpAccount::from(const QString& hostField, const QString& user, const QString& password,
                              bool verifyCertificate)
{
    const auto server = HostAndPort::parse(hostField);
    if (!server)
        throw Error{say(Msg::MailBadServer).arg(hostField)};
    SmtpAccount a;
    a.server = *server;
    a.user = user;
    a.password = password;
    a.verifyCertificate = verifyCertificate;
    return a;
}

namespace {

// One overload per curl type, each calling the matching libcurl free function, so a single deleter
// serves all three handle types.
struct CurlDeleter
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using MimeHandle = std::unique_ptr<curl_mime, CurlDeleter>;
using ListHandle = std::unique_ptr<curl_slist, CurlDeleter>;

void append(ListHandle& list, const QByteArray& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (!grown)
        throw std::bad_alloc();
    // release comes before reset because grown may be the very head the handle holds; reset would
    // free it, and the whole list, before storing it again. On failure the throw leaves the old
    // list with the handle.
    list.release();
    list.reset(grown);
}

// What the conversation showed, gathered from curl's trace. Only lines known to carry no secret are
// passed on: the login travels Base64-encoded in lines that are never shown.
struct Trace
{
    // A callable sink that show tests before each call; cancel may be null, meaning no cancelling.
    const SmtpClient::StatusSink* status = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    // True when a user name is set.
    bool wantAuth = false;
    SmtpReplies replies;
    bool mailSent = false;
    bool noAuthAbort = false;
    // When the conversation last moved (steady clock, ms), and the connection, for the watchdog.
    std::atomic<qint64> lastActivity{0};
    std::mutex socketMutex; // the socket is never shut down after curl closed it: its number may be reused
    int socket = -1;
    // Set by the watchdog before its shutdown, so send reports a timeout rather than the broken
    // connection curl then sees.
    std::atomic<bool> tooQuiet{false};

    void show(const QString& text) const
    {
        if (*status)
            (*status)(text);
    }
};

// Trims the CR LF that curl's trace data ends with.
QString lineOf(const char* data, size_t size)
{
    return QString::fromUtf8(data, qsizetype(size)).trimmed();
}

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// curl calls this once it has created the socket; the number stored under the mutex is what the
// watchdog shuts down.
int onSocket(void* user, curl_socket_t socket, curlsocktype)
{
    auto& t = *static_cast<Trace*>(user);
    const std::lock_guard lock(t.socketMutex);
    t.socket = int(socket);
    return CURL_SOCKOPT_OK;
}

int onCloseSocket(void* user, curl_socket_t socket)
{
    auto& t = *static_cast<Trace*>(user);
    const std::lock_guard lock(t.socketMutex);
    // Cleared under the same lock before closing, so the watchdog never acts on a closed number.
    if (t.socket == int(socket))
        t.socket = -1;
    return ::close(socket);
}

// Silence in both directions for longer than the limit ends the send, wherever it stalls. curl's own
// timeouts add up (connect, then each reply) and do not wake a wait in every state, so a stalled send
// could take twice the stated limit; shutting the socket down ends any wait at once.
class Watchdog
{
public:
    // The thread starts in the initialiser list, and m_thread is declared last, so the mutex,
    // condition and flag exist before it runs.
    Watchdog(Trace& trace, int limitSeconds)
        : m_thread([this, &trace, limitMs = qint64(limitSeconds) * 1000] {
            std::unique_lock lock(m_mutex);
            trace.lastActivity = steadyMs();
            while (!m_done) {
                // Wakes every 100 ms or on the destructor's notify; the wait releases the mutex,
                // so the destructor can set m_done.
                m_wake.wait_for(lock, std::chrono::milliseconds(100));
                if (!m_done && steadyMs() - trace.lastActivity > limitMs) {
                    const std::lock_guard socketLock(trace.socketMutex);
                    // Silence while no socket is open goes on waiting; after one shutdown the
                    // thread ends.
                    if (trace.socket >= 0) {
                        trace.tooQuiet = true;
                        ::shutdown(trace.socket, SHUT_RDWR);
                        return;
                    }
                }
            }
        })
    {
    }
    // m_done is set under the lock and notified so the thread leaves its wait at once; join
    // ensures it no longer touches the Trace, which outlives the watchdog.
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

int onTrace(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto& t = *static_cast<Trace*>(user);
    // A command sent is no sign of life: curl's QUIT after its own timeout would restart the wait.
    if (type == CURLINFO_HEADER_IN || type == CURLINFO_DATA_IN || type == CURLINFO_DATA_OUT)
        t.lastActivity = steadyMs();
    if (type == CURLINFO_HEADER_IN) {
        for (const QString& reply : t.replies.received(data, size))
            t.show(reply);
    } else if (type == CURLINFO_HEADER_OUT) {
        const QString line = lineOf(data, size);
        const QString upper = line.toUpper();
        // Only the words AUTH LOGIN are shown. The Base64 user and password lines that follow
        // match none of the commands below, so they never reach the sink.
        if (upper.startsWith(QLatin1String("AUTH "))) {
            t.replies.authSent = true;
            t.show(QStringLiteral("AUTH LOGIN"));
        } else if (upper.startsWith(QLatin1String("MAIL FROM:"))) {
            t.mailSent = true;
            t.show(line);
        } else if (upper.startsWith(QLatin1String("RCPT TO:"))) {
            // A RCPT still pending when the send fails makes errorText report that no recipient
            // was taken.
            t.replies.rcptPending = true;
            t.show(line);
        } else if (upper.startsWith(QLatin1String("EHLO")) || upper.startsWith(QLatin1String("HELO")) ||
                   upper == QLatin1String("STARTTLS") || upper == QLatin1String("DATA") ||
                   upper == QLatin1String("QUIT")) {
            t.show(line);
        }
    } else if (type == CURLINFO_TEXT) {
        const QString line = lineOf(data, size);
        // Of curl's informational texts, only connection and TLS notes are shown.
        if (line.startsWith(QLatin1String("Connected to")) ||
            line.startsWith(QLatin1String("SSL connection using")))
            t.show(line);
    }
    return 0;
}

// Also the last chance to stop before the end of the message is sent: a server that offered no
// login would otherwise take the message without one.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto& t = *static_cast<Trace*>(user);
    // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK; noAuthAbort lets send tell
    // this stop apart from a cancel.
    if (t.wantAuth && t.mailSent && !t.replies.authSent) {
        t.noAuthAbort = true;
        return 1;
    }
    return t.cancel && t.cancel->load() ? 1 : 0;
}

void check(CURLcode code)
{
    // A MIME step that curl refuses becomes an Error, which send catches and returns as its error
    // text.
    if (code != CURLE_OK)
        throw Error{say(Msg::MailNotComposed).arg(QString::fromUtf8(curl_easy_strerror(code)))};
}

void addTextPart(curl_mime* mime, const QByteArray& text, const char* type)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    if (!part)
        throw std::bad_alloc();
    check(curl_mime_data(part, text.constData(), size_t(text.size())));
    check(curl_mime_type(part, type));
    // 8bit forbids lines beyond 998 octets; such a text goes quoted-printable instead of being cut.
    check(curl_mime_encoder(part, MailText::hasOverlongLine(text) ? "quoted-printable" : "8bit"));
}

void addBodies(curl_mime* mime, const MimePlan& plan, const QByteArray& text, const QByteArray& html)
{
    // Plain text comes first and HTML last, as multipart/alternative lists the preferred form
    // last.
    if (plan.text)
        addTextPart(mime, text, "text/plain; charset=UTF-8");
    if (plan.html)
        addTextPart(mime, html, "text/html; charset=UTF-8");
}

QString domainOf(const QString& address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    // An address without '@' gives localhost, so the Message-ID always has a domain.
    return at < 0 ? QStringLiteral("localhost") : address.mid(at + 1);
}

QString errorText(CURLcode code, const char* detail, const Trace& trace, const SmtpAccount& account)
{
    const QString where = account.server.host + QLatin1Char(':') + QString::number(account.server.port);
    // Uses curl's error buffer when it holds text, else curl's generic text for the code.
    const QString curlText = QString::fromUtf8(*detail ? detail : curl_easy_strerror(code));
    // Errors with a definite cause are named first; only after them do the recorded replies
    // decide.
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
        return say(Msg::MailCertificate).arg(where, curlText, QLatin1String(MailSettings::FileName));
    case CURLE_USE_SSL_FAILED:
        return say(Msg::MailNoStartTls).arg(where);
    case CURLE_LOGIN_DENIED:
        return say(Msg::MailLoginDenied)
            .arg(trace.replies.authReply.isEmpty() ? curlText : trace.replies.authReply);
    case CURLE_OPERATION_TIMEDOUT:
        return say(Msg::MailTimeout).arg(where).arg(account.responseTimeoutSeconds);
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return say(Msg::MailNoConnection).arg(where, curlText);
    default:
        break;
    }
    if (trace.replies.rcptPending || (trace.replies.accepted == 0 && !trace.replies.refused.isEmpty()))
        return say(Msg::MailNoRecipientTaken).arg(trace.replies.refused.join(QStringLiteral("; ")));
    // curl's own texts are English and speak of its internals; the server's reply says what happened.
    const QString reply = trace.replies.lastReply.isEmpty()
                              ? QString()
                              : QLatin1Char(' ') + say(Msg::MailLastReply).arg(trace.replies.lastReply);
    // A 4xx or 5xx last reply means the server refused, whatever curl's code; a 550 after DATA,
    // say, gives MailRejected with that reply.
    if (trace.replies.lastReply.startsWith(QLatin1Char('4')) ||
        trace.replies.lastReply.startsWith(QLatin1Char('5')))
        return say(Msg::MailRejected).arg(where, trace.replies.lastReply);
    switch (code) {
    case CURLE_WEIRD_SERVER_REPLY:
        return say(Msg::MailWeirdReply).arg(where) + reply;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return say(Msg::MailConnectionLost).arg(where) + reply;
    case CURLE_SSL_CONNECT_ERROR:
        return say(Msg::MailTlsFailed).arg(where) + reply;
    default:
        return say(Msg::MailSendFailed).arg(where).arg(int(code)) + reply;
    }
}

} // namespace

namespace SmtpClient {

SendResult send(const SmtpAccount& account, const MailMessage& message, const StatusSink& status,
                const std::atomic<bool>* cancel)
{
    // A function-local static, so curl_global_init runs on the first call only and a failure stays
    // for every later call.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    SendResult result;
    // Returns a copy of result with the error set, including connected and refused when they were
    // filled before.
    const auto fail = [&result](const QString& text) {
        result.error = text;
        return result;
    };
    if (!initialised)
        return fail(say(Msg::MailLibrary));

    const QStringList cc = MailText::addressList(message.cc);
    const QStringList bcc = MailText::addressList(message.bcc);
    // Envelope recipients in the order To, CC, BCC; duplicates are kept.
    QStringList recipients;
    if (!message.toAddress.trimmed().isEmpty())
        recipients << message.toAddress.trimmed();
    recipients << cc << bcc;
    const QString from = message.fromAddress.trimmed();
    // Every address is checked before any connection, so a bad one sends nothing.
    if (!MailText::isValidAddress(from))
        return fail(say(Msg::MailBadSender).arg(from));
    if (recipients.isEmpty())
        return fail(say(Msg::MailNoRecipient));
    for (const QString& r : recipients)
        if (!MailText::isValidAddress(r))
            return fail(say(Msg::MailBadRecipient).arg(r));

    CurlHandle curl(curl_easy_init());
    if (!curl)
        return fail(say(Msg::MailLibrary));
    CURL* c = curl.get();

    // A colon can only come from a bracketed IPv6 host, since parse refuses it elsewhere; the URL
    // needs the brackets back.
    const bool v6 = account.server.host.contains(QLatin1Char(':'));
    const QString host = v6 ? QLatin1Char('[') + account.server.host + QLatin1Char(']') : account.server.host;
    // curl takes the URL path as the EHLO name; percent-encoding keeps the machine name from
    // changing the URL.
    QString ehlo = QString::fromUtf8(QUrl::toPercentEncoding(QSysInfo::machineHostName()));
    if (ehlo.isEmpty())
        ehlo = QStringLiteral("localhost");
    const QByteArray url =
        QStringLiteral("smtp://%1:%2/%3").arg(host).arg(account.server.port).arg(ehlo).toUtf8();
    const QByteArray fromEnvelope = '<' + from.toUtf8() + '>';
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    // Zeroed so that errorText sees an empty detail when curl wrote none.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Trace trace;
    trace.status = &status;
    trace.cancel = cancel;
    trace.wantAuth = !account.user.isEmpty();

    ListHandle rcpt;
    for (const QString& r : recipients)
        append(rcpt, '<' + r.toUtf8() + '>');

    // Top-level headers; Bcc stays in the envelope only.
    const MimePlan plan = MimePlan::of(message);
    ListHandle headers;
    append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    // A random UUID with the sender's domain.
    append(headers, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
                        MailText::headerText(domainOf(from)) + '>');
    append(headers, "From: " + MailText::mailbox(message.fromName, from));
    if (!message.toAddress.trimmed().isEmpty())
        append(headers, "To: " + MailText::mailbox(message.toName, message.toAddress.trimmed()));
    if (!cc.isEmpty())
        append(headers, "Cc: " + MailText::headerText(cc.join(QStringLiteral(", "))));
    append(headers, "Subject: " + MailText::headerText(message.subject));
    append(headers, QByteArray("X-Mailer: ") + MailMessage::Mailer);
    if (message.receipt)
        append(headers, "Return-Receipt-To: " + MailText::mailbox(message.fromName, from));
    append(headers,
           QByteArray("Content-Type: ") + (plan.mixed ? "multipart/mixed" : "multipart/alternative"));

    const QByteArray text = MailText::crlfText(message.body);
    const QByteArray html = MailText::crlfText(message.htmlBody);
    MimeHandle mime(curl_mime_init(c));
    try {
        // With both bodies and attachments, the bodies sit in one nested multipart/alternative
        // part ahead of the files.
        if (plan.container) {
            MimeHandle alternative(curl_mime_init(c));
            addBodies(alternative.get(), plan, text, html);
            curl_mimepart* part = curl_mime_addpart(mime.get());
            if (!part)
                throw std::bad_alloc();
            check(curl_mime_subparts(part, alternative.get()));
            alternative.release(); // the part owns it now
            check(curl_mime_type(part, "multipart/alternative"));
        } else {
            addBodies(mime.get(), plan, text, html);
        }
        for (const QString& path : plan.files) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            if (!part)
                throw std::bad_alloc();
            const QByteArray name = QFileInfo(path).fileName().toUtf8();
            check(curl_mime_filedata(part, QFile::encodeName(path).constData()));
            check(curl_mime_filename(part, name.constData()));
            const QByteArray quotedName =
                MailText::headerText(QString::fromUtf8(name)).replace('\\', "\\\\").replace('"', "\\\"");
            const QByteArray type = MailText::contentTypeFor(path).toUtf8() + "; name=\"" + quotedName + '"';
            check(curl_mime_type(part, type.constData()));
            check(curl_mime_encoder(part, "base64"));
            ListHandle partHeaders;
            append(partHeaders, "Content-Disposition: attachment; filename=\"" + quotedName + '"');
            // The 1 hands the list to curl, hence release.
            check(curl_mime_headers(part, partHeaders.release(), 1));
        }
    } catch (const Error& e) {
        return fail(e.message);
    }

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    // curl then uses no signals for its timeouts, which matters when send runs off the main
    // thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(account.connectTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(account.responseTimeoutSeconds));
    // A server that stalls in the middle of the message ends the send as well.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than 1 byte per second for the response timeout ends the transfer.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(account.responseTimeoutSeconds));
    // Without a login there is nothing to protect, and the message goes on unencrypted when the server
    // offers no STARTTLS; a password is only ever sent encrypted.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(account.user.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    // Turning verification off drops both the chain check and the host name check (2) below.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, account.verifyCertificate ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, account.verifyCertificate ? 2L : 0L);
    if (!account.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
        // The same mechanism the trace shows as AUTH LOGIN.
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, fromEnvelope.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    // A refused recipient does not end the send while at least one is accepted; the refusals come
    // back in the result.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    // For SMTP, curl sends this list as the message's top-level headers.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    // Verbose mode is what makes curl call onTrace, and NOPROGRESS 0 is what makes it call
    // onProgress.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onTrace);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &trace);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &trace);

    trace.show(say(Msg::MailConnecting).arg(account.server.host).arg(account.server.port));
    curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, onSocket);
    curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, &trace);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, onCloseSocket);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &trace);
    CURLcode code = CURLE_OK;
    {
        // The watchdog spans both the transfer and the reset below.
        const Watchdog watchdog(trace, account.responseTimeoutSeconds);
        code = curl_easy_perform(c);
        // Closes the connection before the result is reported; its QUIT waits for a reply too.
        curl.reset();
    }
    // Filled before the checks, so failed sends report them too.
    result.connected = trace.replies.greeted;
    result.refused = trace.replies.refused;
    // These two come first: a missing login also shows as CURLE_ABORTED_BY_CALLBACK, and the
    // watchdog's shutdown shows as a broken connection.
    if (trace.noAuthAbort)
        return fail(say(Msg::MailNoAuthNotSent));
    if (trace.tooQuiet)
        return fail(errorText(CURLE_OPERATION_TIMEDOUT, "", trace, account));
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return fail(say(Msg::MailCancelled));
    if (code != CURLE_OK)
        return fail(errorText(code, errorBuffer, trace, account));
    // Even with curl's success, a send made without AUTH while a user was set counts as failed.
    if (trace.wantAuth && !trace.replies.authSent)
        return fail(say(Msg::MailNoAuth));
    result.sent = true;
    trace.show(say(Msg::MailSent));
    return result;
}

} // namespace SmtpClient
