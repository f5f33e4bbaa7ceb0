/*
 * Wires two analysis buttons of the main window to the session controller. One asks for a lucky
 * number, runs a backtest, opens the written report and shows the result in a shared comparison
 * dialog. The other asks for a hit threshold, runs a similarity search that asks at each found
 * draw whether to go on, and opens its report. Both handlers return at once while the window is
 * busy, and run through window.guarded. Each holds a wait cursor only while the controller
 * computes.
 */
#include "draws/DrawDate.h"
#include "generator/LuckyNumber.h"
#include "gui/Attach.h"
#include "gui/ComparisonDialog.h"
#include "gui/LottoZahlen.h"
#include "session/Actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// Pushes the override cursor on construction and pops it on destruction, so the cursor comes back
// even when the scoped work throws. Copying is deleted so each push has exactly one pop.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void openReport(LottoZahlen& window, const QString& path)
{
    window.openWrittenFile(
        path, QStringLiteral("Bericht gespeichert: "),
        QStringLiteral("Der Bericht wurde gespeichert, aber kein Programm konnte ihn öffnen:\n"));
}

// The button is found by object name; when no such control exists nothing is connected and the
// click does nothing. The action is copied into the slot and the window is captured by reference,
// with the window as connection context, so the connection goes away with the window.
void connectClick(LottoZahlen& window, const char* name, const std::function<void()>& action)
{
    if (auto* button = window.control<QAbstractButton>(QLatin1String(name)))
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [&window, action] { window.guarded(action); });
}

} // namespace

void attachAnalyses(LottoZahlen& window)
{
    // One dialog, owned by the window, serves every backtest run; the click handler keeps only a
    // pointer to it.
    auto* comparison = new ComparisonDialog(&window);

    connectClick(window, "BitBtn9", [&window, comparison] {
        Session& s = window.session();
        if (window.isBusy())
            return;
        const QString answer =
            window.prompts().input(LuckyNumber::caption(s.messages), LuckyNumber::prompt(s.messages),
                                   LuckyNumber::propose(s.random));
        // Input that does not parse gives an error message and no backtest is run.
        const auto lucky = LuckyNumber::parse(answer);
        if (!lucky) {
            window.prompts().error(s.messages.text(Msg::LuckyNumberError));
            return;
        }
        window.controller().setStatus(s.messages.text(Msg::LuckyNumberPrompt) + QLatin1Char(' ') +
                                      QString::number(*lucky));
        // A missing CheckBox31 counts as unchecked, so the backtest then runs without recomputing.
        const auto* recompute = window.control<QCheckBox>(QStringLiteral("CheckBox31"));
        Actions::BacktestRun run;
        {
            WaitCursor cursor;
            run = window.controller().backtest(*lucky, recompute && recompute->isChecked());
        }
        // A stopped backtest only sets the stop status: no report is opened and the comparison
        // dialog is not updated.
        if (run.result.stopped) {
            window.controller().setStatus(s.messages.text(Msg::Stop));
            return;
        }
        openReport(window, run.reportPath);
        comparison->showResult(run.result);
    });

    connectClick(window, "BitBtn19", [&window] {
        Session& s = window.session();
        if (window.isBusy())
            return;
        // The lookup hook is optional and runs only when set, before the draws page is brought
        // forward.
        if (window.lookupAction)
            window.lookupAction();
        window.showPage(QStringLiteral("TabSheet1"));
        const QString answer =
            window.prompts().input(s.messages.text(Msg::SearchThresholdQuestion),
                                   s.messages.text(Msg::CompareDrawResult), QStringLiteral("6"));
        const auto threshold = TipSearch::parseThreshold(answer);
        if (!threshold) {
            window.prompts().error(TipSearch::notANumberMessage(answer));
            return;
        }
        Actions::SimilarityRun run;
        {
            WaitCursor cursor;
            // Called by the search for each found draw. It pushes an arrow cursor above the wait
            // cursor so the question can be answered normally, pops it again afterwards, and hands
            // the answer back to the search.
            const auto goOn = [&window, &s](const QDate& found) {
                QApplication::setOverrideCursor(Qt::ArrowCursor);
                const bool yes =
                    window.prompts().yesNo(s.messages.text(Msg::HitFoundOn) + DrawDate::format(found) +
                                               QStringLiteral("  ") + s.messages.text(Msg::GoOn),
                                           s.messages.text(Msg::DrawFound));
                QApplication::restoreOverrideCursor();
                return yes;
            };
            run = window.controller().similarity(*threshold, goOn);
        }
        // An empty report path means no report was written: the status then shows the stop text
        // for a stopped run and is cleared otherwise.
        if (run.reportPath.isEmpty()) {
            window.controller().setStatus(run.result.stopped ? s.messages.text(Msg::Stop) : QString());
            return;
        }
        openReport(window, run.reportPath);
    });
}
