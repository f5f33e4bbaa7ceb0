/*
 * Wires the draw-file controls, found in the window by object name, straight to Session and
 * DrawMaintenance functions. These cover rebuild, merging a chosen or dropped CSV file, the
 * update, manual entry, deletion and restoring the backup. attachDraws is the entry point: it
 * installs the warning hook for skipped records and calls the other attach helpers. Every handler
 * runs inside window.guarded and returns at once while the session is busy. A running update
 * shares its DrawUpdate with the stop button through a shared pointer, so a click can reach it
 * between requests.
 */
#include "draws/DrawDate.h"
#include "draws/DrawImport.h"
#include "draws/Error.h"
#include "gui/Attach.h"
#include "gui/LoEingab.h"
#include "gui/LottoZahlen.h"
#include "session/CsvUpdate.h"
#include "session/DrawMaintenance.h"
#include "session/DrawUpdate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace {

// A control that is not found gets no handler, silently. The action is copied into the slot and
// runs inside the window's guarded wrapper.
template <typename Action> void onClick(LottoZahlen& window, const char* name, Action action)
{
    if (auto* button = window.control<QAbstractButton>(QLatin1String(name)))
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [&window, action] { window.guarded(action); });
}

// The draws an update appended: the newest records of the file.
DrawMaintenance::DrawCount updateCount(const Session& s, int appended)
{
    // A missing draw file counts as empty.
    const std::vector<DrawRecord> records =
        s.drawFile().exists() ? s.drawFile().readAll() : std::vector<DrawRecord>{};
    // Takes the last appended records, but never more than the file holds. For example, 3 appended
    // with 10 records counts the last 3; 3 appended with 2 records counts both.
    const auto from = records.end() - std::min<std::ptrdiff_t>(appended, std::ptrdiff_t(records.size()));
    return DrawMaintenance::DrawCount::of(std::vector<DrawRecord>(from, records.end()));
}

void showMerge(LottoZahlen& window, const DrawImport::MergeResult& result)
{
    Session& s = window.session();
    const QString line = DrawMaintenance::mergeLine(s, result);
    window.setStatus(line);
    // The stored draws stay; the player decides which one is right.
    if (!result.conflicts.empty())
        window.prompts().information(line + QStringLiteral(".\n") + DrawMaintenance::conflictsText(result));
}

// Nothing here checks the busy state; chooseAndMergeCsv and the drop filter check it first.
void mergeCsvFile(LottoZahlen& window, const QString& csv)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor
    {
        // The destructor restores the cursor even if mergeFile throws. On a normal return it runs
        // after showMerge, so the wait cursor stays up during any conflict message.
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    const DrawImport::MergeResult result = DrawMaintenance::mergeFile(window.session(), csv);
    showMerge(window, result);
}

void chooseAndMergeCsv(LottoZahlen& window)
{
    Session& s = window.session();
    if (s.busy)
        return;
    const QString csv =
        window.prompts().openFileName(s.home, QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"));
    if (!csv.isEmpty())
        mergeCsvFile(window, csv);
}

// With no update URL set, the player is told where to get a file and may pick one to merge at
// once. Otherwise the CSV update runs with the window marked busy.
void updateFromCsv(LottoZahlen& window)
{
    Session& s = window.session();
    if (s.csvUpdateUrl.trimmed().isEmpty()) {
        if (window.prompts().yesNo(CsvUpdate::whereToGetTheFile() +
                                       QStringLiteral("\n\nJetzt eine heruntergeladene Datei mit \"Ziehungen "
                                                      "ergänzen\" hinzufügen?"),
                                   QStringLiteral("Aktualisieren")))
            chooseAndMergeCsv(window);
        return;
    }
    window.setBusy(true);
    // Clears busy on every exit, including the rethrow below.
    struct Restore
    {
        LottoZahlen& window;
        ~Restore() { window.setBusy(false); }
    } restore{window};
    window.setProgress(DrawUpdate::Loading);
    try {
        const DrawImport::MergeResult result = CsvUpdate::run(s);
        window.setProgress(QString());
        showMerge(window, result);
    } catch (const Error&) {
        window.setProgress(QString());
        window.setStatus(QStringLiteral("Aktualisierung fehlgeschlagen, nichts geändert"));
        // The failure line is set first; the Error is then passed on to the caller.
        throw;
    }
}

void attachUpdate(LottoZahlen& window)
{
    auto* stop = window.control<QAbstractButton>(QStringLiteral("SpeedButton8"));
    // Points to the DrawUpdate on the update lambda's stack while it runs, and holds null
    // otherwise. Both the update lambda copies and the stop slot share it.
    auto running = std::make_shared<DrawUpdate*>(nullptr);

    auto update = [&window, stop, running] {
        Session& s = window.session();
        // Nothing else may run meanwhile, a second update least of all.
        if (s.busy || *running)
            return;
        if (s.updateFromCsv) {
            updateFromCsv(window);
            return;
        }
        DrawUpdate::Hooks hooks;
        hooks.progress = [&window](const QString& text) { window.setProgress(text); };
        hooks.note = [&window](const QString& text) { window.setStatus(text); };
        hooks.received = [&window] { window.refresh(); };
        // Events are processed between requests, so a stop click can arrive while the update runs.
        hooks.betweenRequests = [] { QApplication::processEvents(); };
        // Checks the server address and the proxy port before any control is disabled.
        DrawUpdate run(s, hooks);

        *running = &run;
        window.setBusy(true, {stop});
        if (stop)
            stop->setVisible(true);
        // The generator's menu item stays live in the busy state to stop its own run; here it would
        // only stop a generator that is not running.
        QAction* generate = window.findChild<QAction*>(QStringLiteral("Berechnen1"));
        // An action that is already disabled is forgotten, so Restore does not enable it
        // afterwards.
        if (generate && !generate->isEnabled())
            generate = nullptr;
        if (generate)
            generate->setEnabled(false);
        // Declared after run, so it is destroyed first: busy ends, the stop button hides, the
        // generator action comes back, and running is cleared before the DrawUpdate itself goes
        // away. This also happens if run.run() throws.
        struct Restore
        {
            LottoZahlen& window;
            QAbstractButton* stop;
            QAction* generate;
            std::shared_ptr<DrawUpdate*> running;
            ~Restore()
            {
                window.setBusy(false);
                if (stop)
                    stop->setVisible(false);
                if (generate)
                    generate->setEnabled(true);
                *running = nullptr;
            }
        } restore{window, stop, generate, running};

        const DrawUpdate::Outcome outcome = run.run();
        // An unreachable server ends with an error and no count line.
        if (outcome.end == DrawUpdate::End::Unreachable) {
            window.setProgress(QString());
            window.setStatus(QStringLiteral("Update-Server nicht erreichbar"));
            window.prompts().error(run.unreachableMessage(outcome));
            return;
        }
        // The added-draws line is set before any error message, even when part of the answer was
        // unreadable.
        window.setStatus(DrawMaintenance::addedLine(s, updateCount(s, outcome.appended)));
        if (outcome.end == DrawUpdate::End::Unreadable)
            window.prompts().error(DrawUpdate::unreadableMessage(outcome));
        else if (outcome.unanswered())
            window.prompts().error(DrawUpdate::noAnswerMessage(outcome));
    };
    onClick(window, "BitBtn1", update);
    onClick(window, "SpeedButton10", update);
    if (auto* menu = window.findChild<QAction*>(QStringLiteral("Aktualisieren1")))
        QObject::connect(menu, &QAction::triggered, &window, [&window, update] { window.guarded(update); });

    // The stop button hides at once and stops the update only if one is running.
    if (stop)
        QObject::connect(stop, &QAbstractButton::clicked, &window, [stop, running] {
            stop->setVisible(false);
            if (*running)
                (*running)->stop();
        });
}

// These handlers do what DatabasePage's entry, deletion and restore do, but they call
// DrawMaintenance directly and use fixed German texts.
void attachEntryAndDeletion(LottoZahlen& window)
{
    // A cancelled dialog ends the entry with endEntry(start); an accepted one is stored against
    // that start.
    onClick(window, "BitBtn8", [&window] {
        Session& s = window.session();
        if (s.busy)
            return;
        const DrawEntry::Start start = DrawMaintenance::beginEntry(s);
        LoEingab dialog([&s](const QDate& date) { return s.gameOn(date); }, &window);
        dialog.check = [&s](const DrawEntryValue& v) { return DrawEntry::problem(v, s.gameOn(v.date)); };
        dialog.complain = [&window](const QString& text) { window.prompts().error(text); };
        dialog.setValue(start.value);
        window.languages().adopt(&dialog);
        if (dialog.exec() != QDialog::Accepted) {
            DrawMaintenance::endEntry(s, start);
            return;
        }
        const DrawEntryValue typed = dialog.value();
        DrawMaintenance::storeEntry(s, typed, start);
        DrawMaintenance::showNewest(s);
        window.setStatus(QStringLiteral("Ziehung vom %1 gespeichert, %2")
                             .arg(DrawDate::format(typed.date), DrawMaintenance::storedNewest(s)));
    });
    onClick(window, "BitBtn6", [&window] {
        Session& s = window.session();
        if (s.busy)
            return;
        const auto plan = DrawMaintenance::planDeletion(s);
        if (!plan || !window.prompts().yesNo(plan->question(), QStringLiteral("Löschen")))
            return;
        window.setStatus(DrawMaintenance::deleteDate(s, *plan));
    });
    onClick(window, "BitBtnRestore", [&window] {
        Session& s = window.session();
        if (s.busy)
            return;
        const QString question = DrawMaintenance::restoreQuestion(s);
        if (question.isEmpty()) {
            window.prompts().information(
                QStringLiteral("Es gibt noch keine Sicherungskopie der Ziehungsdatei."));
            return;
        }
        if (window.prompts().yesNo(question, QStringLiteral("Ziehungsdatei wiederherstellen")))
            window.setStatus(DrawMaintenance::restoreNewestBackup(s));
    });
}

// A CSV file dropped onto the window is merged after a question, like "Ziehungen ergänzen".
class CsvDrop : public QObject
{
public:
    // Works like DatabasePage's drop filter, but it checks session.busy and merges through the
    // mergeCsvFile defined here.
    explicit CsvDrop(LottoZahlen& window)
        : QObject(&window)
        , m_window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            // The drag is refused while the session is busy, so the window shows no drop target.
            if (!csvOf(drag->mimeData()).isEmpty() && !m_window.session().busy) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString csv = csvOf(drop->mimeData());
            if (!csv.isEmpty()) {
                drop->acceptProposedAction();
                // Asked after the drop has ended, so the dragging program is not held by the question.
                QTimer::singleShot(0, &m_window, [this, csv] {
                    m_window.guarded([this, csv] {
                        // Checked again at question time, because an update may have started since
                        // the drop.
                        if (m_window.session().busy)
                            return;
                        if (m_window.prompts().yesNo(
                                QStringLiteral(
                                    "Die Ziehungen der Datei %1 ergänzen?\nGespeicherte Ziehungen bleiben, "
                                    "wie sie sind.")
                                    .arg(QDir::toNativeSeparators(csv)),
                                QStringLiteral("Ziehungen ergänzen")))
                            mergeCsvFile(m_window, csv);
                    });
                });
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QString csvOf(const QMimeData* data)
    {
        if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
            return {};
        const QString path = data->urls().front().toLocalFile();
        return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? path : QString();
    }

    LottoZahlen& m_window;
};

// The window owns the filter through its QObject parent.
void attachCsvDrop(LottoZahlen& window)
{
    window.setAcceptDrops(true);
    window.installEventFilter(new CsvDrop(window));
}

} // namespace

// Installs the hook for skipped records, connects the rebuild and merge buttons, and then attaches
// the drop filter, the update and the entry buttons.
void attachDraws(LottoZahlen& window)
{
    // Records skipped for an absurd date are said once, when their count changes: at the start-up
    // lookup, or after the draw file was changed from outside.
    auto warned = std::make_shared<int>(0);
    // warned holds the last count reported. If the count stays the same, nothing is said. If it
    // falls to zero, the count is reset without a warning, so a later nonzero count warns again.
    // For example, 3, 3, 0, 3 gives two warnings.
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
        // The warning goes in front of any existing status text, joined by a dash.
        s.status = s.status.isEmpty() ? warning : warning + QStringLiteral(" – ") + s.status;
    };

    onClick(window, "BitBtn2", [&window] {
        Session& s = window.session();
        if (s.busy)
            return;
        // The plan uses the default CSV name in the home folder; nothing changes unless the player
        // agrees.
        const DrawMaintenance::Rebuild plan =
            DrawMaintenance::planRebuild(s, s.home + QLatin1String(DrawImport::DefaultCsvName));
        if (!window.prompts().yesNo(plan.question(), QStringLiteral("Datenbank neu anlegen")))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString line = DrawMaintenance::rebuild(s, plan);
        QApplication::restoreOverrideCursor();
        window.setStatus(line);
    });
    onClick(window, "BitBtn20", [&window] { chooseAndMergeCsv(window); });
    attachCsvDrop(window);
    attachUpdate(window);
    attachEntryAndDeletion(window);
}
