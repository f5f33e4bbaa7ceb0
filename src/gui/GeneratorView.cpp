/*
 * Wires the generator's run button and menu item, the lucky-number button and the tip-search
 * button. The run button also serves as the stop control. While a generator, backtest or
 * similarity run is busy, its caption turns to the stop text, and it turns empty once a stop was
 * requested. The saved caption comes back when the run ends. Generation lets the user review the
 * number pool in the Zahlenwahl dialog, and the search asks for a threshold and, at each stop,
 * whether to go on. Wait cursors cover the work, with an arrow cursor pushed over them during each
 * question.
 */
#include "generator/LuckyNumber.h"
#include "gui/Attach.h"
#include "gui/LottoZahlen.h"
#include "gui/Zahlenwahl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>

namespace {

// Copies entries 1 to highestNumber into a ValueList and shows the dialog. Ok leaves the list
// untouched. Retry writes the edited checks and weights back into the list and asks for a
// recalculation. Abort gives Abort.
TipGenerator::ReviewAnswer reviewPool(LottoZahlen& window, NumberPool::List& list, const Game& game)
{
    const int highest = game.highestNumber;
    ValueList values;
    values.highestNumber = highest;
    for (int v = 1; v <= highest; ++v)
        values.entries[std::size_t(v)] = {list[std::size_t(v)].checked, list[std::size_t(v)].weight};
    Zahlenwahl& dialog = window.numberDialog();
    dialog.setGame(game);
    dialog.setList(values);
    // The arrow cursor is pushed over the wait cursor that runOrStop holds, so the dialog can be
    // used. The restore afterwards pops only this arrow.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const Zahlenwahl::Result result = dialog.execList();
    QApplication::restoreOverrideCursor();
    switch (result) {
    case Zahlenwahl::Result::Ok:
        return TipGenerator::ReviewAnswer::Ok;
    case Zahlenwahl::Result::Retry:
        values = dialog.list();
        for (int v = 1; v <= highest; ++v)
            list[std::size_t(v)] = {values.entries[std::size_t(v)].checked,
                                    values.entries[std::size_t(v)].weight};
        return TipGenerator::ReviewAnswer::Recalculate;
    case Zahlenwahl::Result::Abort:
        break;
    }
    return TipGenerator::ReviewAnswer::Abort;
}

// Restores the cursor on every way out of its scope, including a throw. It cannot be copied, so
// each push is popped exactly once.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void attachGenerator(LottoZahlen& window)
{
    SessionController& c = window.controller();
    auto* button = window.control<QAbstractButton>(QStringLiteral("BitBtn4"));
    auto* menu = window.findChild<QAction*>(QStringLiteral("Berechnen1"));

    // The generator's button and menu item are the window's one stop action while anything runs; the
    // button says "Stoppen" then and falls silent once a stop was asked for.
    // The update has a stop button of its own.
    const QList<Run::Work> stops{Run::Work::Generator, Run::Work::Backtest, Run::Work::Similarity};
    window.addStopControl(button, stops);
    window.addStopControl(menu, stops);
    if (button) {
        // A null caption means nothing is saved. The running branch saves the text. The stopped
        // branch restores it only if something was saved and then clears it, so a second stop
        // signal changes nothing.
        auto caption = std::make_shared<QString>();
        QObject::connect(&c, &SessionController::runStateChanged, button,
                         [button, caption, &c, stops](bool running) {
                             // Runs of other kinds leave the button as it is.
                             if (running && !stops.contains(c.run().work()))
                                 return;
                             if (running) {
                                 *caption = button->text();
                                 button->setText(c.session().messages.text(Msg::Stop));
                             } else if (!caption->isNull()) {
                                 button->setText(*caption);
                                 *caption = QString();
                             }
                         });
        // Once a stop was asked for during one of these runs, the button shows no text until the
        // run ends.
        QObject::connect(&c.run(), &Run::stopRequestedChanged, button, [button, &c, stops](bool requested) {
            if (requested && stops.contains(c.run().work()))
                button->setText(QString());
        });
    }

    // A click while busy stops the current run instead of starting a second one.
    auto runOrStop = [&window, &c] {
        if (c.isBusy()) {
            c.stop();
            return;
        }
        // The wait cursor stays up until generate returns.
        WaitCursor cursor;
        c.generate(
            [&window](NumberPool::List& list, const Game& game) { return reviewPool(window, list, game); },
            [&window] { window.prompts().information(Actions::readDrawsFirstMessage()); });
    };
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [&window, runOrStop] { window.guarded(runOrStop); });
    if (menu)
        QObject::connect(menu, &QAction::triggered, &window,
                         [&window, runOrStop] { window.guarded(runOrStop); });

    // LuckyNumber::ask gets the session's random source and messages, with callbacks that send its
    // questions and errors through the window's prompts.
    if (auto* lucky = window.control<QAbstractButton>(QStringLiteral("SpeedButton13")))
        QObject::connect(lucky, &QAbstractButton::clicked, &window, [&window] {
            window.guarded([&window] {
                Session& s = window.session();
                LuckyNumber::ask(
                    s.random, s.messages,
                    [&window](const QString& caption, const QString& prompt, const QString& preset) {
                        return window.prompts().input(caption, prompt, preset);
                    },
                    [&window](const QString& text) { window.prompts().error(text); });
            });
        });

    if (auto* search = window.control<QAbstractButton>(QStringLiteral("SpeedButton4")))
        QObject::connect(search, &QAbstractButton::clicked, &window, [&window, &c] {
            window.guarded([&window, &c] {
                const Session& s = c.session();
                const QString answer = window.prompts().input(TipSearch::thresholdCaption(s.messages),
                                                              TipSearch::thresholdPrompt(s.messages),
                                                              QLatin1String(TipSearch::DefaultThreshold));
                // An answer that does not parse gives an empty optional. The user then sees the
                // error and no search runs.
                const auto threshold = TipSearch::parseThreshold(answer);
                if (!threshold) {
                    window.prompts().error(TipSearch::notANumberMessage(answer));
                    return;
                }
                WaitCursor cursor;
                // The callback returns the user's yes or no, and the search goes on only on yes.
                // The arrow cursor is pushed over the wait cursor while the question is shown.
                c.search(*threshold, [&window, &s](const TipSearch::Stop& stop) {
                    QApplication::setOverrideCursor(Qt::ArrowCursor);
                    const bool goOn = window.prompts().yesNo(TipSearch::stopQuestion(s.messages, stop),
                                                             TipSearch::stopCaption(s.messages));
                    QApplication::restoreOverrideCursor();
                    return goOn;
                });
            });
        });
}
