/*
 * Downloads the CSV file at the session's csvUpdateUrl in one request and checks the answer before
 * anything is stored. Any unusable address, missing answer, HTTP error or cut-short body ends in
 * one Error whose text says the draw file is unchanged. Only a complete 200 answer is parsed by
 * DrawImport::readText and merged through DrawMaintenance::mergeDraws.
 */
#include "session/CsvUpdate.h"

#include "draws/Error.h"
#include "draws/UpdateClient.h"
#include "language/MessageTable.h"
#include "session/DrawMaintenance.h"
#include "session/DrawUpdate.h"
#include "session/UpdateConnection.h"

namespace CsvUpdate {

QString whereToGetTheFile()
{
    return say(Msg::WhereToGetTheFile) + QStringLiteral("\n\n") + say(Msg::WhereToGetTheFileHow);
}

DrawImport::MergeResult run(Session& s, const std::function<void()>& whileWaiting)
{
    const QString address = s.csvUpdateUrl.trimmed();
    // An empty address gets the help text on where to find the file, not an invalid-address
    // message.
    if (address.isEmpty())
        throw Error(whereToGetTheFile());
    const QUrl url = DrawUpdate::serverUrl(address);
    if (!url.isValid())
        throw Error(say(Msg::CsvAddressInvalid).arg(address));
    // Proxy and timeout come from UpdateConnection::of, which throws on an unusable proxy port
    // before any request is made.
    UpdateClient::Settings settings = UpdateConnection::of(s);
    settings.server = url;
    // The whole history since 2009 is about half a megabyte.
    settings.maxBodyBytes = 64 * 1024 * 1024;
    UpdateClient client(settings);
    client.setWhileWaiting(whileWaiting);
    const UpdateClient::Answer answer = client.fetch(settings.server);
    const QString shown = settings.server.toDisplayString();
    const QString unchanged = QLatin1Char('\n') + say(Msg::DrawFileUnchanged);
    // Status 0 means no HTTP answer came at all, and answer.failure holds the reason.
    if (answer.status == 0)
        throw Error(say(Msg::CsvUnreachable).arg(shown, answer.failure) + unchanged);
    if (answer.status != 200)
        throw Error(say(Msg::CsvHttpError).arg(shown).arg(answer.status).arg(answer.reason) + unchanged);
    // A truncated body is refused whole, so a partial list never reaches the merge.
    if (answer.incomplete)
        throw Error(say(Msg::CsvIncomplete).arg(shown).arg(answer.body.size()) + unchanged);
    return DrawMaintenance::mergeDraws(s, DrawImport::readText(answer.body, shown));
}

} // namespace CsvUpdate
