/*
 * Moves wheel lines between CSV text and tip files. encodeCsv writes a header and numbered rows,
 * and parseCsv reads that layout or others back. load picks parseCsv or the tip-file parser by the
 * path's extension and returns each line sorted. saveTipFiles spreads the lines over twelve-row
 * sheets written through TipFile::write.
 */
#include "tipfiles/WheelFile.h"

#include "draws/Error.h"
#include "language/MessageTable.h"
#include "tipfiles/TipFile.h"

#include <QRegularExpression>
#include <algorithm>

namespace WheelFile {

using Wheel::LineSize;

QByteArray encodeCsv(const std::vector<Line>& lines)
{
    // One "ZahlN" column per position of a line, after the "Zeile" column of running numbers.
    QByteArray bytes = "Zeile";
    for (int c = 1; c <= LineSize; ++c)
        bytes += ",Zahl" + QByteArray::number(c);
    bytes += "\r\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += QByteArray::number(qulonglong(i + 1));
        for (int n : lines[i])
            bytes += ',' + QByteArray::number(n);
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<Line> parseCsv(const QByteArray& bytes, const Game& game)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\t ]+"));
    std::vector<Line> lines;
    bool firstRow = true, numbered = false;
    // Rows ending in CR LF keep a trailing '\r' after the split; trimmed() below removes it. Bytes
    // are read as Latin-1.
    const QList<QByteArray> rows = bytes.split('\n');
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString row = QString::fromLatin1(rows[r]).trimmed();
        if (row.isEmpty())
            continue;
        QStringList fields = row.split(QLatin1Char(','));
        // Only a row without any comma is split on runs of semicolons, tabs or blanks, so
        // "1;2;3;4;5;6;7" works but a comma row is never split further.
        if (fields.size() == 1)
            fields = row.split(separators, Qt::SkipEmptyParts);
        bool ok = false;
        // Only the first non-empty row can be a header, and only when its first field is no
        // integer. It is skipped, and the running-number column is assumed only when it has
        // LineSize + 1 fields, as "Zeile,Zahl1,...,Zahl7" has eight.
        if (firstRow) {
            firstRow = false;
            fields.first().trimmed().toInt(&ok);
            if (!ok) {
                numbered = fields.size() == LineSize + 1;
                continue;
            }
        }
        if (numbered && !fields.isEmpty())
            fields.removeFirst();
        // r + 1 counts physical rows, empty ones included, so the message points at the row as a
        // text editor numbers it.
        const QString problem = say(Msg::WheelFileBadLine).arg(r + 1).arg(game.highestNumber).arg(row);
        if (fields.size() != LineSize)
            throw Error(problem);
        Line line{};
        for (int i = 0; i < LineSize; ++i) {
            line[std::size_t(i)] = fields[i].trimmed().toInt(&ok);
            if (!ok || !game.contains(line[std::size_t(i)]))
                throw Error(problem);
        }
        // Sorting lets adjacent_find catch a number given twice, and every stored line is
        // ascending.
        std::sort(line.begin(), line.end());
        if (std::adjacent_find(line.begin(), line.end()) != line.end())
            throw Error(problem);
        lines.push_back(line);
    }
    return lines;
}

std::vector<Line> load(const QString& path, const Game& game)
{
    // A wheel over many numbers runs to hundreds of thousands of lines; a tip file stays small.
    const QByteArray bytes = TipFile::read(path, MaxCsvBytes);
    // The extension test ignores case, so ".TLT" is also read as a tip file.
    if (!path.endsWith(QLatin1Char('.') + QLatin1String(TipFile::Extension), Qt::CaseInsensitive))
        return parseCsv(bytes, game);
    // The range check comes before parse(), whose cell rule would otherwise turn a number outside
    // the game into an empty cell without notice.
    TipFile::checkRange(bytes, game);
    std::vector<Line> lines;
    const TipFile::Contents contents = TipFile::parse(bytes, game);
    for (std::size_t r = 0; r < contents.rows.size(); ++r) {
        Line line = contents.rows[r];
        // A row with every cell empty is skipped, while a row with only some cells empty stops the
        // load, naming the file and the 1-based row.
        if (std::all_of(line.begin(), line.end(), [](int n) { return n == 0; }))
            continue;
        if (std::find(line.begin(), line.end(), 0) != line.end())
            throw Error(say(Msg::WheelFileIncomplete).arg(path).arg(r + 1));
        std::sort(line.begin(), line.end());
        lines.push_back(line);
    }
    return lines;
}

QStringList saveTipFiles(const QString& path, const std::vector<Line>& lines)
{
    QStringList written;
    // Rounds up to whole sheets, with at least one: 25 lines give (25 + 11) / 12 = 3 files, and no
    // lines give one file with an empty sheet.
    const std::size_t files = std::max<std::size_t>(1, (lines.size() + TipSheet::Rows - 1) / TipSheet::Rows);
    QString base = path;
    const QString extension = QLatin1Char('.') + QLatin1String(TipFile::Extension);
    // The extension is removed so that the "-NN" suffix goes before it.
    if (base.endsWith(extension, Qt::CaseInsensitive))
        base.chop(extension.size());
    for (std::size_t f = 0; f < files; ++f) {
        TipSheet sheet;
        for (std::size_t r = 0; r < std::size_t(TipSheet::Rows); ++r)
            if (const std::size_t i = f * TipSheet::Rows + r; i < lines.size())
                sheet.cells[r] = lines[i];
        // The file number is zero-padded to two digits, "wheel-01.tlt"; from 100 on it simply
        // grows to three.
        const QString name =
            files == 1
                ? base + extension
                : QStringLiteral("%1-%2%3").arg(base).arg(f + 1, 2, 10, QLatin1Char('0')).arg(extension);
        // Each file is written with an empty ticket number.
        TipFile::write(name, sheet, QString());
        written << name;
    }
    return written;
}

} // namespace WheelFile
