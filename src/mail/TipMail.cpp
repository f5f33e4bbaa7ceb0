/*
 * Builds the tip e-mail's subject and body text from the message table, with both dates written as
 * dd.MM.yyyy.
 */
#include "mail/TipMail.h"

#include "language/MessageTable.h"

namespace TipMail {

QString subject(const QDate& today)
{
    return say(Msg::MailSubject).arg(today.toString(QStringLiteral("dd.MM.yyyy")));
}

QStringList bodyLines(const TipSheet& sheet, const QDate& drawDay)
{
    QStringList lines{say(Msg::MailBodyHeading).arg(drawDay.toString(QStringLiteral("dd.MM.yyyy"))),
                      QString()};
    for (int t = 0; t < TipSheet::Rows; ++t) {
        // A row whose first cell is 0 counts as empty and is left out; a filled row lists every
        // cell, comma-separated.
        if (sheet.cells[t][0] == 0)
            continue;
        QStringList numbers;
        for (int value : sheet.cells[t])
            numbers << TipSheet::cellText(value);
        lines << numbers.join(QLatin1Char(','));
    }
    return lines;
}

} // namespace TipMail
