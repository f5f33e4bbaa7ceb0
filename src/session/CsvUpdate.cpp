#include "session/CsvUpdate.h"

#include "draws/Error.h"
#include "draws/UpdateClient.h"
#include "session/DrawMaintenance.h"
#include "session/DrawUpdate.h"
#include "session/UpdateConnection.h"

namespace CsvUpdate {

QString whereToGetTheFile()
{
    return QStringLiteral(
        "Für die Aktualisierung ist noch keine Adresse einer Ziehungsliste eingestellt.\n\n"
        "Die Lotteriegesellschaften veröffentlichen die Lotto-Max-Ergebnisse als CSV-Datei (die Western "
        "Canada Lottery Corporation unter www.wclc.com). Laden Sie die Datei herunter und fügen Sie sie mit "
        "\"Ziehungen ergänzen\" hinzu (oder ziehen Sie sie auf das Fenster), oder tragen Sie ihre Adresse "
        "auf \"Internet-Optionen\" ein; dann holt die Aktualisierung sie selbst.");
}

DrawImport::MergeResult run(Session& s, const std::function<void()>& whileWaiting)
{
    const QString address = s.csvUpdateUrl.trimmed();
    if (address.isEmpty())
        throw Error(whereToGetTheFile());
    const QUrl url = DrawUpdate::serverUrl(address);
    if (!url.isValid())
        throw Error(QStringLiteral("Die Adresse der Ziehungsliste \"%1\" ist ungültig.").arg(address));
    UpdateClient::Settings settings = UpdateConnection::of(s);
    settings.server = url;
    // The whole history since 2009 is about half a megabyte.
    settings.maxBodyBytes = 64 * 1024 * 1024;
    UpdateClient client(settings);
    client.setWhileWaiting(whileWaiting);
    const UpdateClient::Answer answer = client.fetch(settings.server);
    const QString shown = settings.server.toDisplayString();
    const QString unchanged = QStringLiteral("\nDie Ziehungsdatei wurde nicht verändert.");
    if (answer.status == 0)
        throw Error(
            QStringLiteral("Die Ziehungsliste %1 ist nicht erreichbar (%2).").arg(shown, answer.failure) +
            unchanged);
    if (answer.status != 200)
        throw Error(QStringLiteral("Die Ziehungsliste %1 kam nicht: HTTP %2 %3.")
                        .arg(shown)
                        .arg(answer.status)
                        .arg(answer.reason) +
                    unchanged);
    if (answer.incomplete)
        throw Error(QStringLiteral("Die Ziehungsliste %1 kam unvollständig an (%2 Bytes).")
                        .arg(shown)
                        .arg(answer.body.size()) +
                    unchanged);
    return DrawMaintenance::mergeDraws(s, DrawImport::readText(answer.body, shown));
}

} // namespace CsvUpdate
