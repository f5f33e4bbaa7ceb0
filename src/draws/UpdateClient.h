#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The HTTP side of the draw update: one GET per date on the maker's server, with cookies kept and
// redirects followed for the whole run, through an HTTP proxy when one is set. The requests run on a
// thread of their own; get() waits for the answer and meanwhile gives the caller its turn about every
// 10 ms (setWhileWaiting), so the window keeps handling input and a stop() from there ends the request
// at once. stop() may come from any thread. A request that takes longer than the timeout is given up.
// An answer that broke off before its end counts as none: its body is dropped.
class UpdateClient
{
public:
    struct Settings
    {
        QUrl server;       // scheme, host and port; the path is always the update path
        QString proxyHost; // empty: no proxy
        quint16 proxyPort = 0;
        int timeoutMs = 30000;
        qint64 maxBodyBytes = 1024 * 1024; // a draw answer is a few lines
    };

    struct Answer
    {
        int status = 0; // the HTTP status; 0 when no answer came
        QString reason; // the status text
        QByteArray body;
        QString failure; // why no (whole) answer came: connection, timeout, size, broken off
        bool stopped = false;
        bool incomplete = false;  // the connection broke after the status line: the body is cut short
        bool unreachable = false; // no connection at all: host unknown or refused (also the proxy's)
    };

    inline static const QByteArray UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
    inline static const QByteArray Accept = "text/html, */*";

    explicit UpdateClient(const Settings& settings);
    ~UpdateClient();
    UpdateClient(const UpdateClient&) = delete;
    UpdateClient& operator=(const UpdateClient&) = delete;

    // Called on the caller's thread while an answer is awaited; empty: the caller just waits.
    void setWhileWaiting(std::function<void()> turn) { m_whileWaiting = std::move(turn); }
    Answer get(const QDate& date);
    // One GET of a whole address (the CSV update), with the same cookies, proxy, timeout and size limit.
    Answer fetch(const QUrl& url);
    void stop();
    bool stopped() const { return m_stopped; }

    static QUrl requestUrl(const QUrl& server, const QDate& date);

private:
    struct Pending;
    // On the request thread.
    void start(const QUrl& url, Pending& pending);
    Answer answerOf(QNetworkReply& reply, bool timedOut, bool tooLarge) const;
    QString failureText(const QNetworkReply& reply) const;

    Settings m_settings;
    std::function<void()> m_whileWaiting;
    QThread m_thread;
    QObject* m_context = nullptr;               // lives on m_thread
    QNetworkAccessManager* m_manager = nullptr; // child of m_context
    QNetworkReply* m_reply = nullptr;           // touched on m_thread only
    std::atomic<bool> m_stopped = false;
};
