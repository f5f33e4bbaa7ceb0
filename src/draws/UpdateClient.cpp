#include "draws/UpdateClient.h"

#include "draws/UpdateAnswer.h"
#include "language/MessageTable.h"

#include <QEventLoop>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

UpdateClient::UpdateClient(const Settings& settings)
    : m_settings(settings)
{
    m_manager.setCookieJar(new QNetworkCookieJar(&m_manager));
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // Set on the manager: an application-wide proxy would be passed by for loopback addresses.
    m_manager.setProxy(
        m_settings.proxyHost.isEmpty()
            ? QNetworkProxy(QNetworkProxy::NoProxy)
            : QNetworkProxy(QNetworkProxy::HttpProxy, m_settings.proxyHost, m_settings.proxyPort));
}

UpdateClient::~UpdateClient()
{
    if (m_reply)
        m_reply->abort();
}

QUrl UpdateClient::requestUrl(const QUrl& server, const QDate& date)
{
    QUrl url = server;
    url.setPath(QLatin1String(UpdateAnswer::Path));
    url.setQuery(UpdateAnswer::query(date));
    url.setFragment(QString());
    return url;
}

namespace {

// A connection that broke, or a body shorter than announced or not decodable: whatever arrived is a
// part at best. HTTP error statuses (404, 500) are answers and are told apart by their status.
bool brokenOff(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolFailure;
}

} // namespace

QString UpdateClient::failureText(const QNetworkReply& reply) const
{
    const QNetworkReply::NetworkError error = reply.error();
    if (m_settings.proxyHost.isEmpty() || error >= QNetworkReply::ContentAccessDenied)
        return reply.errorString();
    // Through a proxy every connection goes to the proxy: a host not found is the proxy's, not the
    // server's whose name Qt puts in its text.
    const QString proxy = QStringLiteral("%1:%2").arg(m_settings.proxyHost).arg(m_settings.proxyPort);
    if (error == QNetworkReply::HostNotFoundError)
        return say(Msg::ProxyNotFound).arg(proxy);
    if (error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::TimeoutError ||
        error == QNetworkReply::ProxyConnectionRefusedError || error == QNetworkReply::ProxyNotFoundError ||
        error == QNetworkReply::ProxyTimeoutError || error == QNetworkReply::ProxyConnectionClosedError)
        return say(Msg::ProxyUnreachable).arg(proxy, reply.errorString());
    return say(Msg::ThroughProxy).arg(reply.errorString(), proxy);
}

UpdateClient::Answer UpdateClient::get(const QDate& date)
{
    return fetch(requestUrl(m_settings.server, date));
}

UpdateClient::Answer UpdateClient::fetch(const QUrl& url)
{
    Answer answer;
    if (m_stopped) {
        answer.stopped = true;
        return answer;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", Accept);
    request.setRawHeader("User-Agent", UserAgent);

    QNetworkReply* reply = m_manager.get(request);
    m_reply = reply;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    // The lambdas see locals of this call: they hang on the loop, which goes with them.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&, reply](qint64 received, qint64) {
        if (received > m_settings.maxBodyBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(m_settings.timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::AllEvents);
    timer.stop();
    // Only the application's end leaves the loop early: the update ends with it.
    if (!reply->isFinished())
        stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut) {
        answer.failure = say(Msg::NoAnswerAfter).arg(m_settings.timeoutMs / 1000.0);
    } else if (tooLarge) {
        answer.failure = say(Msg::AnswerTooLarge).arg(m_settings.maxBodyBytes);
    } else if (m_stopped && reply->error() == QNetworkReply::OperationCanceledError) {
        // An answer that was complete before the stop still counts.
        answer.stopped = true;
        answer.failure = QStringLiteral("gestoppt");
    } else if (status.isValid() && status.toInt() > 0 && !brokenOff(reply->error())) {
        answer.status = status.toInt();
        answer.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        answer.body = reply->readAll();
        answer.incomplete = reply->error() == QNetworkReply::RemoteHostClosedError ||
                            reply->error() == QNetworkReply::UnknownNetworkError;
    } else {
        answer.failure = failureText(*reply);
        // A status line such as "HTTP/1.1 000" parses without a network error, but is no answer.
        if (answer.failure.isEmpty())
            answer.failure = say(Msg::NoValidHttpAnswer);
        switch (reply->error()) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
            answer.unreachable = true;
            break;
        default:
            break;
        }
    }
    m_reply = nullptr;
    reply->deleteLater();
    return answer;
}

void UpdateClient::stop()
{
    m_stopped = true;
    if (m_reply)
        m_reply->abort();
}
