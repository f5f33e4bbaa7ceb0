#pragma once

#include "language/MessageTable.h"
#include "session/Session.h"

#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class UpdateClient;

// The draw update: asks the maker's server for every draw day after the newest stored draw up to
// today, one request per date, appends the draws of each answer and ends with the lookup. The hooks
// report progress and let the front end handle input between requests.
class DrawUpdate
{
public:
    struct Hooks
    {
        std::function<void(const QString&)> progress; // the first status panel
        std::function<void(const QString&)> note;     // the second status panel
        std::function<void()> received;               // a received draw is on the draw bar
        // The window handles pending input here, also while an answer is awaited.
        std::function<void()> betweenRequests;
    };

    enum class End
    {
        Completed, // the next date lies after today
        Stopped,
        Unreadable, // an answer line did not follow the grammar; the draws before it were kept
        Unreachable // the first request got no answer at all: the server is not tried for every date
    };
    struct Outcome
    {
        End end = End::Completed;
        int requests = 0;
        int answered = 0; // requests that got an HTTP answer, whatever its status
        int appended = 0;
        QString lastFailure;  // why the last request got no answer
        QDate unreadableDate; // for Unreadable: the request date, the line and the body as received
        int unreadableLine = 0;
        QByteArray body;
        QString failure; // for Unreachable: why no answer came

        // Not one request reached the server: a script must not take it for "no new draw".
        bool unanswered() const { return requests > 0 && answered == 0; }
    };

    static QString loading() { return say(Msg::UpdateLoading); }
    static QString disclaimer() { return say(Msg::Disclaimer); }
    inline static const QString Stopped = QStringLiteral("Gestoppt");

    // Checks the server address and the proxy port before anything happens; throws Error when one of
    // them is unusable.
    DrawUpdate(Session& session, Hooks hooks);
    ~DrawUpdate();

    Outcome run();
    // Ends the run: a request in flight is given up at once, else the run ends after the current answer.
    void stop();

    // What the user reads when no request got an answer.
    static QString noAnswerMessage(const Outcome& outcome);
    // What the user reads about an unreadable answer.
    static QString unreadableMessage(const Outcome& outcome);
    // What the user reads when the server could not be reached.
    static QString unreachableMessage(const Session& session, const Outcome& outcome);
    // "1080" -> 1080; nothing for a text that is not a port number.
    static std::optional<quint16> portNumber(const QString& text);
    // A server address typed by the user ("host", "host:port", "http://host:port"); invalid when unusable.
    static QUrl serverUrl(const QString& text);

private:
    Session& m_session;
    Hooks m_hooks;
    // Kept behind a pointer so that this header pulls in no network headers.
    std::unique_ptr<UpdateClient> m_client;
};
