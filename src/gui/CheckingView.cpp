/*
 * Wires the main window's checking controls to the session controller. Buttons are found by object
 * name, and each click runs through LottoZahlen::guarded. The wired actions are draw lookup,
 * stepping between draws, entering the ticket number, clearing the sheet and editing a tip row.
 * The number dialog is attached to the session before any row editing is wired.
 */
#include "gui/Attach.h"
#include "gui/LottoZahlen.h"
#include "gui/TipPage.h"
#include "gui/Zahlenwahl.h"
#include "session/Actions.h"
#include "tips/TipSheetOps.h"

#include <QAbstractButton>

namespace {

void connectClick(LottoZahlen& window, const char* name, const std::function<void()>& action)
{
    // A name with no matching button is skipped without notice; the action is copied into the
    // handler.
    if (auto* button = window.control<QAbstractButton>(QLatin1String(name)))
        QObject::connect(button, &QAbstractButton::clicked, &window,
                         [&window, action] { window.guarded(action); });
}

void editRow(LottoZahlen& window, int row)
{
    Session& s = window.session();
    const QString caption = QStringLiteral("%1. ").arg(row + 1) + s.messages.text(Msg::Tip);
    window.numberDialog().setGame(s.tipGame());
    const auto checked =
        window.numberDialog().editTip(s.sheet.cells[row], caption, s.messages.text(Msg::ChooseNumbers));
    // Cancelling the dialog gives no result and leaves the row unchanged; row 2 is captioned "3. "
    // followed by the Tip text.
    if (!checked)
        return;
    window.controller().applyRowChecks(row, *checked);
}

} // namespace

void attachChecking(LottoZahlen& window)
{
    SessionController& c = window.controller();
    Session& s = c.session();
    window.numberDialog().attach(s, window.prompts());

    // A missing draws file is reported with an information prompt. The same guarded action is
    // stored in window.lookupAction, so other callers get identical behaviour.
    const auto lookupAction = [&window, &c] {
        if (c.lookup() == Actions::LookupOutcome::FileMissing)
            window.prompts().information(Actions::readDrawsFirstMessage());
    };
    connectClick(window, "SpeedButton5", lookupAction);
    window.lookupAction = [&window, lookupAction] { window.guarded(lookupAction); };

    // Three buttons per direction all run the same step.
    for (const char* name : {"SpeedButton6", "SpeedButton30", "SpeedButton19"})
        connectClick(window, name, [&c] { c.previousDraw(); });
    for (const char* name : {"SpeedButton7", "SpeedButton18", "SpeedButton20"})
        connectClick(window, name, [&c] { c.nextDraw(); });

    if (auto* ticket = window.control<ClickableLabel>(QStringLiteral("Losnummer")))
        QObject::connect(ticket, &ClickableLabel::clicked, &window, [&window, &c, &s] {
            window.guarded([&window, &c, &s] {
                const QString number = window.prompts().input(
                    Ticket::inputCaption(s.messages), Ticket::inputPrompt(s.messages), s.ticketNumber);
                // The new ticket caption is shown before the controller stores the number.
                window.tipPage().showTicket(Ticket::caption(s.messages, number));
                c.setTicketNumber(number);
            });
        });

    connectClick(window, "SpeedButton11", [&window, &c, &s] {
        if (window.prompts().yesNo(s.messages.text(Msg::ClearAllQuestion),
                                   s.messages.text(Msg::ClearAllCaption)))
            c.clearSheet();
    });

    // The buttons are named Tipp1Edit onward, and each handler captures its own row index.
    for (int row = 0; row < TipSheet::Rows; ++row)
        connectClick(window, QStringLiteral("Tipp%1Edit").arg(row + 1).toLatin1().constData(),
                     [&window, row] { editRow(window, row); });
}
