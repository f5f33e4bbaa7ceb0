/*
 * Hooks two save actions into the main window: the chart on display as an image, and the tip sheet
 * as CSV. Each handler asks for a file name, writes the file through ChartImage or TipCsv,
 * remembers the folder it was saved in and shows the path in the status line. All three
 * connections run their handler inside window.guarded.
 */
#include "draws/Error.h"
#include "gui/Attach.h"
#include "gui/ChartImage.h"
#include "gui/LottoZahlen.h"
#include "tipfiles/TipCsv.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

const QString ImageFilter = QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)");

// Wires every action with this object name that findChildren returns. If none is found, nothing is
// connected.
void connectAction(LottoZahlen& window, const char* name, std::function<void()> action)
{
    for (QAction* item : window.findChildren<QAction*>(QLatin1String(name)))
        QObject::connect(item, &QAction::triggered, &window, [&window, action] { window.guarded(action); });
}

} // namespace

void attachExports(LottoZahlen& window)
{
    // The folder of the last export; the home folder until then.
    auto lastFolder = std::make_shared<QString>();
    // The name proposed is the session's day as yyyyMMdd plus the suffix, in the last export
    // folder. The shared pointer lets both handlers see the same folder after attachExports has
    // returned. An empty folder falls back to s.home.
    auto proposal = [&window, lastFolder](const QString& suffix) {
        const Session& s = window.session();
        const QString folder = lastFolder->isEmpty() ? s.home : *lastFolder;
        return QDir(folder).filePath(s.today.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('.') +
                                     suffix);
    };

    // The chart on display, from its context menu and from the menu.
    auto saveChart = [&window, lastFolder, proposal] {
        const QString path = window.prompts().saveFileName(proposal(QStringLiteral("png")), ImageFilter,
                                                           QStringLiteral("png"));
        // An empty answer ends the action without writing anything or moving lastFolder.
        if (path.isEmpty())
            return;
        // The format is taken from the chosen path. A path with neither suffix throws before
        // anything is written, so lastFolder keeps its old value.
        const auto format = ChartImage::formatOf(path);
        if (!format)
            throw FileError{QStringLiteral("Die Datei %1 kann nicht geschrieben werden: ein Bild wird als "
                                           ".png oder .svg gespeichert")
                                .arg(QDir::toNativeSeparators(path))};
        Session& s = window.session();
        ChartImage::save(path, *format, s.chart);
        *lastFolder = QFileInfo(path).absolutePath();
        window.controller().setStatus(QStringLiteral("Diagramm gespeichert: ") +
                                      QDir::toNativeSeparators(path));
    };
    // Both names share one handler and therefore one remembered folder.
    connectAction(window, "AlsBildspeichern1", saveChart);
    connectAction(window, "DiagrammalsBildspeichern1", saveChart);

    // The CSV export proposes its name from the same folder as the chart export, using TipCsv's
    // own suffix.
    connectAction(window, "TippsalsCSVspeichern1", [&window, lastFolder, proposal] {
        const QString suffix = QLatin1String(TipCsv::Extension);
        const QString path =
            window.prompts().saveFileName(proposal(suffix), QLatin1String(TipCsv::Filter), suffix);
        if (path.isEmpty())
            return;
        Session& s = window.session();
        TipCsv::write(path, s.sheet);
        *lastFolder = QFileInfo(path).absolutePath();
        window.controller().setStatus(QStringLiteral("Tipps gespeichert: ") + QDir::toNativeSeparators(path));
    });
}
