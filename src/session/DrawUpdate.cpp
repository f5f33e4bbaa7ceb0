/*
 * Carries out the date-by-date update from the update server and builds the connection settings it
 * shares with the CSV update. The constructor checks the server address and the proxy port, so bad
 * settings throw before run starts. run reads the draw file once to pick the first request date,
 * then requests one date at a time until the date passes today, a stop arrives or an end condition
 * breaks the loop. Each answer's records are appended under the file's modify lock, the appended
 * draw goes onto the session's draw bar, and progress goes through the optional hooks. Outcome
 * records how the loop ended, and the static message functions turn it into text for the user.
 */
#include "session/DrawUpdate.h"

#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "draws/UpdateAnswer.h"
#include "draws/UpdateClient.h"
#include "language/MessageTable.h"
#include "session/Actions.h"
#include "session/UpdateConnection.h"

namespace {

UpdateClient::Settings clientSettings(const Session& s)
{
    const QUrl server = DrawUpdate::serverUrl(s.updateServer);
    if (!server.isValid())
        throw Error(say(Msg::ServerAddressInvalid).arg(s.updateServer));
    UpdateClient::Settings settings = UpdateConnection::of(s);
    settings.server = server;
    return settings;
}

// Every hook is optional, so an empty one is skipped instead of being called.
void call(const std::function<void(const QString&)>& hook, const QString& text)
{
    if (hook)
        hook(text);
}

} // namespace

UpdateClient::Settings UpdateConnection::of(const Session& s)
{
    UpdateClient::Settings settings;
    settings.proxyHost = s.proxyHost.trimmed();
    // The proxy port is checked only when a host is set, so any port text goes through while no
    // proxy is used.
    if (!settings.proxyHost.isEmpty()) {
        const auto port = DrawUpdate::portNumber(s.proxyPort);
        if (!port)
            throw Error(say(Msg::ProxyPortInvalid).arg(s.proxyPort));
        settings.proxyPort = *port;
    }
    settings.timeoutMs = s.updateTimeoutMs;
    return settings;
}

DrawUpdate::DrawUpdate(Session& session, Hooks hooks)
    : m_session(session)
    , m_hooks(std::move(hooks))
    , m_client(std::make_unique<UpdateClient>(clientSettings(session)))
{
    m_client->setWhileWaiting(m_hooks.betweenRequests);
}

DrawUpdate::~DrawUpdate() = default;

std::optional<quint16> DrawUpdate::portNumber(const QString& text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // The text is trimmed first: " 1080 " gives 1080, while "0", "70000" or "abc" give nothing.
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

QUrl DrawUpdate::serverUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url = trimmed.contains(QLatin1String("://"))
                   ? QUrl(trimmed, QUrl::StrictMode)
                   : QUrl(QStringLiteral("http://") + trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

void DrawUpdate::stop()
{
    m_client->stop();
}

QString DrawUpdate::noAnswerMessage(const Outcome& o)
{
    return say(Msg::UpdateNoAnswer).arg(o.requests).arg(o.lastFailure);
}

QString DrawUpdate::unreadableMessage(const Outcome& o)
{
    return say(Msg::UpdateUnreadable).arg(DrawDate::format(o.unreadableDate)).arg(o.unreadableLine) +
           QStringLiteral("\n\n") + UpdateAnswer::shownBody(o.body);
}

QString DrawUpdate::unreachableMessage(const Session& session, const Outcome& o)
{
    return say(Msg::UpdateUnreachable).arg(session.updateServer.trimmed(), o.failure) + QLatin1Char('\n') +
           say(Msg::DrawFileUnchanged) + QLatin1Char(' ') + say(Msg::SetAddressOnInternetPage);
}

DrawUpdate::Outcome DrawUpdate::run()
{
    Session& s = m_session;
    Outcome outcome;
    DrawFile file = s.drawFile();
    file.createIfMissing();
    const std::vector<DrawRecord> stored = file.readAll();
    // count follows the file's record total so that the shown draw's index matches its position in
    // the file.
    std::size_t count = stored.size();

    std::optional<QDate> newest;
    if (!stored.empty()) {
        newest = DrawDate::toQDate(stored.back().datum);
        // The newest stored date is selected first, because firstRequestDate also reads
        // selectedDate.
        s.setSelectedDate(*newest);
    }
    QDate date = UpdateAnswer::firstRequestDate(newest, s.selectedDate, s.gameRules);
    s.setSelectedDate(date);

    while (date <= s.today && !m_client->stopped()) {
        call(m_hooks.progress, loading());
        const UpdateClient::Answer answer = m_client->get(date);
        // A request given up by stop is not counted as a request.
        if (answer.stopped) {
            call(m_hooks.progress, Stopped);
            break;
        }
        ++outcome.requests;
        call(m_hooks.progress, say(Msg::UpdateReceived).arg(answer.body.size()));
        call(m_hooks.note, disclaimer());
        // Status 500 is reported as "not yet drawn" for that date, not as a failure, but it still
        // counts as answered.
        if (answer.status == 500) {
            call(m_hooks.progress, say(Msg::UpdateNotYet).arg(DrawDate::format(date)));
        } else if (answer.status > 200) {
            call(m_hooks.progress, say(Msg::UpdateFailedColon)
                                       .arg(QStringLiteral("%1 %2").arg(answer.status).arg(answer.reason)));
        } else if (answer.status == 0) {
            // No answer at all is a failure too, not a quiet "0 bytes".
            call(m_hooks.progress, say(Msg::UpdateFailedColon).arg(answer.failure));
            // A server that does not answer the first request would fail every date the same way.
            if (outcome.requests == 1 && answer.unreachable) {
                outcome.end = End::Unreachable;
                outcome.failure = answer.failure;
                break;
            }
            // Once the first request has passed, failures do not end the run; only the last reason
            // is kept for noAnswerMessage.
            outcome.lastFailure = answer.failure;
        }
        if (answer.status != 0)
            ++outcome.answered;
        if (answer.status == 200) {
            UpdateAnswer::Parsed parsed;
            QDate storedUpTo;
            // Appended on what the file holds under the lock, not on what it held at the start: another
            // update may have stored this date meanwhile, and it must not be stored twice.
            file.modify(
                [&](const std::vector<DrawRecord>& records) -> std::optional<std::vector<DrawRecord>> {
                    count = records.size();
                    // When the file already holds this date or a later one, nothing is parsed or
                    // written, and storedUpTo lets the loop continue after what is stored.
                    if (!records.empty() && records.back().datum >= DrawDate::fromQDate(date)) {
                        storedUpTo = DrawDate::toQDate(records.back().datum);
                        return std::nullopt;
                    }
                    // The last stored record is handed to the parser as context for the new draws.
                    parsed = UpdateAnswer::parse(answer.body, date,
                                                 records.empty() ? DrawRecord{} : records.back());
                    // Returning nullopt leaves the file unwritten.
                    if (parsed.records.empty())
                        return std::nullopt;
                    std::vector<DrawRecord> all = records;
                    all.insert(all.end(), parsed.records.begin(), parsed.records.end());
                    count = all.size();
                    return all;
                });
            if (!parsed.records.empty()) {
                // One backup before the run's first change is the state to go back to.
                file = file.withoutBackups();
                outcome.appended += int(parsed.records.size());
                // count - 1 is the position of the last appended record in the whole file.
                s.current = CurrentDraw::of(parsed.records.back(), int(count) - 1);
                s.shownBy = DrawShownBy::Update;
                s.drawShown = true;
                s.mainDrawShown = parsed.records.back().isMainDraw();
                // The extra draws and ENCORE digits of the draw shown before no longer belong to
                // the new draw, so they are cleared.
                s.extraDraws.clear();
                s.drawnEncore.clear();
                if (m_hooks.received)
                    m_hooks.received();
            }
            // The records before the unreadable line were already stored by modify, and the run
            // stops here.
            if (!parsed.ok()) {
                outcome.end = End::Unreadable;
                outcome.unreadableDate = date;
                outcome.unreadableLine = parsed.unreadableLine;
                outcome.body = answer.body;
                break;
            }
            // Jumping to the last stored date makes nextRequestDate continue after it, not after
            // the requested date.
            if (storedUpTo.isValid())
                date = storedUpTo;
        }
        date = UpdateAnswer::nextRequestDate(date, s.gameRules);
        s.setSelectedDate(date);
        call(m_hooks.note, DrawDate::format(date));
        if (m_hooks.betweenRequests)
            m_hooks.betweenRequests();
    }
    // Only a run that would otherwise count as completed is marked Stopped; Unreadable and
    // Unreachable are kept.
    if (outcome.end == End::Completed && m_client->stopped())
        outcome.end = End::Stopped;
    // The lookup runs however the loop ended.
    Actions::lookup(s);
    return outcome;
}
