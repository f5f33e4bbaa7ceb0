/*
 * Turns the tip sheet into the printable listing and then into bytes. lines() checks each filled
 * row and builds the text, encode() converts each line to the code page and ends it with CR LF,
 * and write() hands those bytes to OutputFile; encode() and write() take what lines() produced.
 */
#include "tipfiles/TipPrintout.h"

#include "draws/Error.h"
#include "draws/Game.h"
#include "draws/OutputFile.h"
#include "language/MessageTable.h"

namespace TipPrintout {

QStringList lines(const TipSheet& sheet, const QDate& drawDate, GameRules rules, const QString& tippWord,
                  const QLocale& locale)
{
    // The header shows the game's next draw day after drawDate, not the loaded draw's own date.
    const QDate next = GameEras::nextDrawDay(drawDate, rules);
    QStringList out;
    out << say(Msg::PrintoutHeading)
               .arg(locale.dayName(next.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ') +
                    next.toString(QStringLiteral("dd.MM.yy")));
    out << QString(46, QLatin1Char('~'));
    out << QString();
    for (int r = 0; r < TipSheet::Rows; ++r) {
        const auto& row = sheet.cells[r];
        // A row whose first cell is empty is left out entirely, even when later cells hold
        // numbers.
        if (row[0] == 0)
            continue;
        // The check runs before the row is added, so the first faulty row throws and no partial
        // listing comes back.
        if (!sheet.rowComplete(r))
            throw FileError{say(Msg::RowIncomplete).arg(r + 1).arg(TipSheet::Cells)};
        if (TipSheet::hasRepeat(row))
            throw FileError{say(Msg::RowRepeats).arg(r + 1)};
        QStringList numbers;
        for (int v : row)
            numbers << QString::asprintf("%2d", v);
        // The row number is right-aligned in two places, so row 3 reads " 3. Tipp:  1    5   12
        // ..." with three blanks between numbers.
        out << QStringLiteral("%1. ").arg(r + 1, 2) + tippWord + QStringLiteral(": ") +
                   numbers.join(QStringLiteral("   "));
    }
    return out;
}

QByteArray encode(const QStringList& lines, LanguageFiles::CodePage page)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += LanguageFiles::encode8Bit(line, page) + "\r\n";
    return bytes;
}

void write(const QString& path, const QStringList& lines, LanguageFiles::CodePage page)
{
    // A device named as the output (/dev/stdout) is written, never replaced by a file.
    OutputFile::write(path, encode(lines, page));
}

} // namespace TipPrintout
