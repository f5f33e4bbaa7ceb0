/*
 * Connects the window's odds and history buttons, when the window has them, so that each opens a
 * modal dialog. The odds dialog uses the game and the next draw day for the sheet's tips. The
 * history dialog is opened inside the window's guarded() call.
 */
#include "draws/DrawDate.h"
#include "gui/Attach.h"
#include "gui/LottoZahlen.h"
#include "gui/PrizeDialogs.h"

#include <QAbstractButton>

void attachPrizes(LottoZahlen& window)
{
    Session& s = window.session();
    if (auto* odds = window.control<QAbstractButton>(QStringLiteral("ButtonQuoten")))
        QObject::connect(odds, &QAbstractButton::clicked, &window, [&window, &s] {
            // The game of the draw the sheet's tips are for.
            const QDate after = s.drawShown ? DrawDate::toQDate(s.current.date) : s.selectedDate;
            // The odds are for the first draw day after that date under the game rules.
            OddsDialog dialog(s.tipGame(), GameEras::nextDrawDay(after, s.gameRules), &window);
            dialog.exec();
        });
    if (auto* history = window.control<QAbstractButton>(QStringLiteral("ButtonVerlauf")))
        QObject::connect(history, &QAbstractButton::clicked, &window, [&window, &s] {
            window.guarded([&window, &s] {
                HistoryDialog dialog(s, &window);
                dialog.exec();
            });
        });
}
