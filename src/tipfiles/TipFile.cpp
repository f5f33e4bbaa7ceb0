/*
 * Reads, writes and checks the tip file: one line per sheet row of comma-separated cells, then one
 * line with the ticket number in an 8-bit code page, all ending in CR LF. read loads a bounded
 * number of bytes and parse turns them into rows, rejecting a row with a repeated number. apply
 * then copies the parsed rows into the sheet. checkRange scans the raw bytes on its own for
 * numbers above the game's highest.
 */
#include "tipfiles/TipFile.h"

#include "draws/Error.h"
#include "draws/OutputFile.h"
#include "language/MessageTable.h"

#include <QFile>
#include <QStringList>

namespace TipFile {

namespace {

// Rows from the third on end their last field at ":"; the first two keep the whole rest.
constexpr int FirstRowCutAtColon = 2;

QByteArray crlf()
{
    return QByteArrayLiteral("\r\n");
}

} // namespace

QString proposedName(const QDate& selectedDate, const QDate& today)
{
    QDate date = today;
    switch (selectedDate.dayOfWeek()) {
    // Sunday and Wednesday move three days on, to the Wednesday and Saturday after; Saturday moves
    // four, to the next Wednesday. Other days use today.
    case Qt::Sunday:
    case Qt::Wednesday:
        date = selectedDate.addDays(3);
        break;
    case Qt::Saturday:
        date = selectedDate.addDays(4);
        break;
    default:
        break;
    }
    return date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('.') + QLatin1String(Extension);
}

QByteArray encode(const TipSheet& sheet, const QString& ticketNumber, LanguageFiles::CodePage page)
{
    QByteArray bytes;
    // Every row is written, empty ones too, so the ticket number always comes right after the last
    // row.
    for (const auto& row : sheet.cells) {
        QStringList texts;
        for (int v : row)
            texts << TipSheet::cellText(v);
        bytes += texts.join(QLatin1Char(',')).toLatin1() + crlf();
    }
    bytes += LanguageFiles::encode8Bit(ticketNumber, page) + crlf();
    return bytes;
}

void write(const QString& path, const TipSheet& sheet, const QString& ticketNumber,
           LanguageFiles::CodePage page)
{
    // A device named as the output (/dev/stdout) is written, never replaced by a file.
    OutputFile::write(path, encode(sheet, ticketNumber, page));
}

QByteArray read(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError{say(Msg::TipFileNotOpened).arg(path, file.errorString())};
    // Read no further than the bound: a device such as /dev/zero has no end.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileError{say(Msg::FileNotRead).arg(path, file.errorString())};
    if (bytes.size() > maxBytes)
        throw FileError{say(Msg::TipFileTooLarge).arg(path).arg(maxBytes)};
    return bytes;
}

Contents parse(const QByteArray& bytes, const Game& game, LanguageFiles::CodePage page)
{
    Contents contents;
    // Split on LF with any CR stripped after, so both LF and CR LF files parse alike.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    // Lines past the sheet's rows are not rows; the first one after them is the ticket number and
    // any further lines are ignored.
    const int rows = std::min<int>(int(lines.size()), TipSheet::Rows);
    for (int r = 0; r < rows; ++r) {
        QString rest = QString::fromLatin1(lines[r]);
        TipSheet::Row row{};
        for (int c = 0; c < TipSheet::Cells - 1; ++c) {
            const qsizetype comma = rest.indexOf(QLatin1Char(','));
            // The rest stays unchanged, so each later cell misses its comma too: "1,2,3" gives 1,
            // 2, then four empty cells, and 3 in the last cell.
            if (comma < 0)
                continue; // this cell stays empty and the rest goes to the last cell
            row[c] = TipSheet::cellValue(rest.left(comma), game);
            rest.remove(0, comma + 1);
        }
        if (r >= FirstRowCutAtColon) {
            const qsizetype colon = rest.indexOf(QLatin1Char(':'));
            if (colon >= 0)
                rest.truncate(colon);
        }
        row[TipSheet::Cells - 1] = TipSheet::cellValue(rest, game);
        if (TipSheet::hasRepeat(row))
            throw FileError{say(Msg::TipFileRepeat).arg(r + 1).arg(QString::fromLatin1(lines[r].left(80)))};
        contents.rows.push_back(row);
    }
    if (lines.size() > TipSheet::Rows)
        contents.ticketNumber = LanguageFiles::decode8Bit(lines[TipSheet::Rows], page);
    return contents;
}

void apply(const Contents& contents, TipSheet& sheet, QString& ticketNumber)
{
    // Only rows the file holds are replaced; later rows of the sheet keep their numbers.
    for (std::size_t r = 0; r < contents.rows.size() && r < std::size_t(TipSheet::Rows); ++r) {
        sheet.clearRow(int(r));
        sheet.cells[r] = contents.rows[r];
    }
    // A file without a ticket-number line leaves the current number as it was.
    if (contents.ticketNumber)
        ticketNumber = *contents.ticketNumber;
}

void apply(const QByteArray& bytes, TipSheet& sheet, QString& ticketNumber, const Game& game)
{
    apply(parse(bytes, game), sheet, ticketNumber);
}

void checkRange(const QByteArray& bytes, const Game& game)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (int r = 0; r < std::min<int>(int(lines.size()), TipSheet::Rows); ++r) {
        // Fields are not cut at ':' here, so a number after a colon is checked too; a field that
        // is not a number is passed over, and only values above the highest number are refused.
        for (const QByteArray& text : lines[r].trimmed().split(',')) {
            bool ok = false;
            const int v = text.trimmed().toInt(&ok);
            if (ok && v > game.highestNumber)
                throw Error(say(Msg::TipFileOutOfGame).arg(r + 1).arg(v).arg(GameEras::label(game)));
        }
    }
}

} // namespace TipFile
