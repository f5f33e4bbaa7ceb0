/*
 * Connects three buttons, found by object name, to actions on the window's session: saving the
 * sheet to a tip file, loading a tip file into the sheet, and writing the sheet as a printout file
 * that the window then opens. Save and load share a folder kept in a shared pointer that both
 * lambdas capture, so a path chosen in either becomes the next starting folder for both. Each
 * action runs inside the window's guarded(), and a button the window lacks is left unconnected.
 */
#include "draws/DrawDate.h"
#include "gui/Attach.h"
#include "gui/LottoZahlen.h"
#include "tipfiles/TipFile.h"
#include "tipfiles/TipPrintout.h"
#include "tips/TipSheetOps.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <memory>

namespace {

// Connects nothing when no button has that name. The action is moved into the slot and runs inside
// guarded on every click.
void connectButton(LottoZahlen& window, const char* name, std::function<void()> action)
{
    if (auto* button = window.control<QAbstractButton>(QLatin1String(name)))
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [&window, action = std::move(action)] { window.guarded(action); });
}

} // namespace

void attachTipFiles(LottoZahlen& window)
{
    // The folder of the last tip file saved or loaded; the home folder until then.
    auto lastFolder = std::make_shared<QString>();
    // Evaluated at each click, so it returns the folder of the most recent save or load.
    auto folder = [&window, lastFolder] {
        return lastFolder->isEmpty() ? window.session().home : *lastFolder;
    };
    const QString filter = QLatin1String(TipFile::Filter);
    const QString suffix = QLatin1String(TipFile::Extension);

    connectButton(window, "SpeedButton15", [&window, lastFolder, folder, filter, suffix] {
        Session& s = window.session();
        const QString proposal = QDir(folder()).filePath(TipFile::proposedName(s.selectedDate, s.today));
        const QString path = window.prompts().saveFileName(proposal, filter, suffix);
        // An empty path means the dialog was cancelled: nothing is written and the folder stays as
        // it was.
        if (path.isEmpty())
            return;
        TipFile::write(path, s.sheet, s.ticketNumber);
        *lastFolder = QFileInfo(path).absolutePath();
    });

    connectButton(window, "SpeedButton16", [&window, lastFolder, folder, filter, suffix] {
        Session& s = window.session();
        const QString path = window.prompts().openFileName(folder(), filter, suffix);
        // Only rows that clearUnlocked empties on a copy of the sheet take the file's contents.
        // The controller then receives the sheet and the ticket number together.
        if (!path.isEmpty()) {
            // Read first: a file that cannot be read or is refused leaves the sheet as it was.
            const QByteArray bytes = TipFile::read(path);
            const Game game = s.tipGame();
            TipFile::checkRange(bytes, game);
            const TipFile::Contents contents = TipFile::parse(bytes, game);
            *lastFolder = QFileInfo(path).absolutePath();
            TipSheet sheet = s.sheet;
            QString ticketNumber = s.ticketNumber;
            clearUnlocked(sheet);
            TipFile::apply(contents, sheet, ticketNumber);
            window.controller().replaceSheet(sheet, ticketNumber);
        }
        // The lookup action runs after a cancelled dialog as well as after a load, whenever the
        // window has set one.
        if (window.lookupAction)
            window.lookupAction();
    });

    connectButton(window, "BitBtn7", [&window] {
        Session& s = window.session();
        const QStringList lines = TipPrintout::lines(s.sheet, DrawDate::toQDate(s.current.date), s.gameRules,
                                                     s.messages.text(Msg::Tip));
        // The printout is written under the home folder with a fixed file name and handed to
        // openWrittenFile, together with a text for success and one for when no program can open
        // it.
        const QString path = s.home + QLatin1String(TipPrintout::FileName);
        TipPrintout::write(path, lines);
        window.openWrittenFile(
            path, QStringLiteral("Tipp gespeichert: "),
            QStringLiteral("Der Tipp wurde gespeichert, aber kein Programm konnte ihn öffnen:\n"));
    });
}
