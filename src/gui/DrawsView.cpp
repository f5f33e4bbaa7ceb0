#include "draws/DrawDate.h"
#include "draws/DrawImport.h"
#include "gui/Attach.h"
#include "gui/LoEingab.h"
#include "gui/LottoZahlen.h"
#include "session/DrawMaintenance.h"
#include "session/DrawUpdate.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace {

template <typename Action> void onClick(LottoZahlen& window, const char* name, Action action)
{
    if (auto* button = window.control<QAbstractButton>(QLatin1String(name)))
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [&window, action] { window.guarded(action); });
}

void attachUpdate(LottoZahlen& window)
{
    SessionController& c = window.controller();
    auto* stop = window.control<QAbstractButton>(QStringLiteral("SpeedButton8"));
    window.addStopControl(stop, {Run::Work::Update});
    // The update's own stop button shows only while an update runs.
    auto updating = std::make_shared<bool>(false);

    auto update = [&window, &c, stop, updating] {
        // Nothing else may run meanwhile, a second update least of all.
        if (c.isBusy())
            return;
        *updating = true;
        if (stop)
            stop->setVisible(true);
        struct Restore
        {
            QAbstractButton* stop;
            std::shared_ptr<bool> updating;
            ~Restore()
            {
                if (stop)
                    stop->setVisible(false);
                *updating = false;
            }
        } restore{stop, updating};
        const DrawUpdate::Outcome outcome = c.update();
        if (outcome.end == DrawUpdate::End::Unreadable)
            window.prompts().error(DrawUpdate::unreadableMessage(outcome));
    };
    onClick(window, "BitBtn1", update);
    onClick(window, "SpeedButton10", update);
    if (auto* menu = window.findChild<QAction*>(QStringLiteral("Aktualisieren1")))
        QObject::connect(menu, &QAction::triggered, &window, [&window, update] { window.guarded(update); });

    if (stop)
        QObject::connect(stop, &QAbstractButton::clicked, &window, [stop, &c] {
            stop->setVisible(false);
            c.stop();
        });
}

void attachEntryAndDeletion(LottoZahlen& window)
{
    onClick(window, "BitBtn8", [&window] {
        SessionController& c = window.controller();
        Session& s = c.session();
        if (c.isBusy())
            return;
        const DrawEntry::Start start = c.beginEntry();
        LoEingab dialog([&s](const QDate& date) { return s.gameOn(date); }, &window);
        dialog.check = [&s](const DrawEntryValue& v) { return DrawEntry::problem(v, s.gameOn(v.date)); };
        dialog.complain = [&window](const QString& text) { window.prompts().error(text); };
        dialog.setValue(start.value);
        window.languages().adopt(&dialog);
        if (dialog.exec() == QDialog::Accepted)
            c.storeEntry(dialog.value(), start);
        c.endEntry(start);
    });
    onClick(window, "BitBtn6", [&window] {
        SessionController& c = window.controller();
        if (c.isBusy())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        c.deleteShownDraw();
        QApplication::restoreOverrideCursor();
    });
}

} // namespace

void attachDraws(LottoZahlen& window)
{
    // Records skipped for an absurd date are said once, when their count changes: at the start-up
    // lookup, or after the draw file was changed from outside.
    auto warned = std::make_shared<int>(0);
    window.session().drawsRead = [&window, warned](int skipped) {
        if (skipped == *warned)
            return;
        *warned = skipped;
        if (skipped == 0)
            return;
        Session& s = window.session();
        const QString warning =
            QStringLiteral("Achtung: %1 Datensätze der Ziehungsdatei mit ungültigem Datum übersprungen")
                .arg(skipped);
        s.status = s.status.isEmpty() ? warning : warning + QStringLiteral(" – ") + s.status;
    };

    if (auto* rebuild = window.control<QPushButton>(QStringLiteral("BitBtn2"))) {
        QObject::connect(rebuild, &QPushButton::clicked, &window, [&window] {
            window.guarded([&window] {
                Session& s = window.session();
                QApplication::setOverrideCursor(Qt::WaitCursor);
                const int count =
                    window.controller().rebuildDrawFile(s.home + QLatin1String(DrawImport::DefaultCsvName));
                QApplication::restoreOverrideCursor();
                // A rebuilt database is best seen from its newest draw.
                if (window.lookupAction) {
                    s.setSelectedDate(s.today);
                    window.lookupAction();
                }
                window.controller().setStatus(
                    QStringLiteral("%1 %2 eingelesen").arg(count).arg(s.messages.text(Msg::Draws)));
            });
        });
    }
    onClick(window, "BitBtn20", [&window] {
        Session& s = window.session();
        if (window.controller().isBusy())
            return;
        const QString csv = window.prompts().openFileName(s.home, QStringLiteral("CSV-Dateien (*.csv)"),
                                                          QStringLiteral("csv"));
        if (csv.isEmpty())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const DrawImport::MergeResult result = window.controller().mergeDraws(csv);
        QApplication::restoreOverrideCursor();
        const QString summary = QStringLiteral("%1 %2 ergänzt, %3 schon gespeichert, %4 abweichend")
                                    .arg(result.appended.size())
                                    .arg(s.messages.text(Msg::Draws))
                                    .arg(result.skipped)
                                    .arg(result.conflicts.size());
        window.controller().setStatus(summary);
        if (result.conflicts.empty())
            return;
        // The stored draws stay; the player decides which one is right.
        constexpr size_t MaxListed = 10;
        QString text = summary + QStringLiteral(".\nDiese Ziehungen der Datei weichen von der Ziehungsdatei "
                                                "ab und wurden nicht übernommen:\n");
        for (size_t i = 0; i < std::min(MaxListed, result.conflicts.size()); ++i) {
            const DrawImport::Conflict& c = result.conflicts[i];
            text += QStringLiteral("\n%1: Datei %2, gespeichert %3")
                        .arg(DrawDate::format(c.file.datum), DrawImport::numbersText(c.file),
                             c.stored ? DrawImport::numbersText(*c.stored) : QStringLiteral("nichts"));
        }
        if (result.conflicts.size() > MaxListed)
            text += QStringLiteral("\n… und %1 weitere").arg(result.conflicts.size() - MaxListed);
        window.prompts().information(text);
    });
    attachUpdate(window);
    attachEntryAndDeletion(window);
}
