#include "draws/UpdateClient.h"

#include "draws/UpdateAnswer.h"
#include "language/MessageTable.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>

// One request between the caller and the request thread.
struct UpdateClient::Pending
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Answer answer;
};

UpdateClient::UpdateClient(const Settings& settings)
    : m_settings(settings)
    , m_context(new QObject)
{
    m_context->moveToThread(&m_thread);
    m_thread.start();
    // The manager belongs to the thread that uses it.
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            m_manager = new QNetworkAccessManager(m_context);
            m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
            m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
            // Set on the manager: an application-wide proxy would be passed by for loopback addresses.
            m_manager->setProxy(
                m_settings.proxyHost.isEmpty()
                    ? QNetworkProxy(QNetworkProxy::NoProxy)
                    : QNetworkProxy(QNetworkProxy::HttpProxy, m_settings.proxyHost, m_settings.proxyPort));
        },
        Qt::BlockingQueuedConnection);
}

UpdateClient::~UpdateClient()
{
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            delete m_reply;
            delete m_manager;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_context;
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
    Pending pending;
    QMetaObject::invokeMethod(m_context, [this, url, &pending] { start(url, pending); });
    std::unique_lock lock(pending.mutex);
    while (!pending.done.wait_for(lock, std::chrono::milliseconds(10),
                                  [&pending] { return pending.finished; })) {
        if (m_whileWaiting) {
            lock.unlock();
            m_whileWaiting();
            lock.lock();
        }
    }
    return pending.answer;
}

void UpdateClient::start(const QUrl& url, Pending& pending)
{
    auto finish = [&pending](Answer answer) {
        const std::lock_guard lock(pending.mutex);
        pending.answer = std::move(answer);
        pending.finished = true;
        pending.done.notify_one();
    };
    if (m_stopped) {
        Answer answer;
        answer.stopped = true;
        finish(answer);
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", Accept);
    request.setRawHeader("User-Agent", UserAgent);

    QNetworkReply* reply = m_manager->get(request);
    m_reply = reply;
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    // Both flags live as long as the reply: the lambdas hang on it.
    auto timedOut = std::make_shared<bool>(false);
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, reply, [timedOut, reply] {
        *timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [this, tooLarge, reply](qint64 received, qint64) {
                         if (received > m_settings.maxBodyBytes && !*tooLarge) {
                             *tooLarge = true;
                             reply->abort();
                         }
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [this, reply, timer, timedOut, tooLarge, finish] {
                         timer->stop();
                         m_reply = nullptr;
                         reply->deleteLater();
                         finish(answerOf(*reply, *timedOut, *tooLarge));
                     });
    timer->start(m_settings.timeoutMs);
}

UpdateClient::Answer UpdateClient::answerOf(QNetworkReply& reply, bool timedOut, bool tooLarge) const
{
    Answer answer;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut) {
        answer.failure = say(Msg::NoAnswerAfter).arg(m_settings.timeoutMs / 1000.0);
    } else if (tooLarge) {
        answer.failure = say(Msg::AnswerTooLarge).arg(m_settings.maxBodyBytes);
    } else if (m_stopped && reply.error() == QNetworkReply::OperationCanceledError) {
        // An answer that was complete before the stop still counts.
        answer.stopped = true;
        answer.failure = QStringLiteral("gestoppt");
    } else if (status.isValid() && status.toInt() > 0 && !brokenOff(reply.error())) {
        answer.status = status.toInt();
        answer.reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        answer.body = reply.readAll();
        answer.incomplete = reply.error() == QNetworkReply::RemoteHostClosedError ||
                            reply.error() == QNetworkReply::UnknownNetworkError;
    } else {
        answer.failure = failureText(reply);
        // A status line such as "HTTP/1.1 000" parses without a network error, but is no answer.
        if (answer.failure.isEmpty())
            answer.failure = say(Msg::NoValidHttpAnswer);
        switch (reply.error()) {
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
    return answer;
}

void UpdateClient::stop()
{
    m_stopped = true;
    // The reply is the request thread's: it is aborted there.
    QMetaObject::invokeMethod(m_context, [this] {
        if (m_reply)
            m_reply->abort();
    });
}
