/*
 * Reads draws from a text file and brings them into the draw file. The file is either an operator
 * format recognised by OperatorCsv or plain comma-separated lines of date, numbers and bonus.
 * parse checks each line and the order of dates and stops at the first bad line with no records.
 * readFile and readText turn a failure into a FileError. importFile replaces the draw file with
 * the result; mergeInto compares incoming with stored draws inside DrawFile::modify and appends
 * only dates newer than the newest stored one, reporting the other draws as skipped or as
 * conflicts.
 */
#include "draws/DrawImport.h"

#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "draws/Error.h"
#include "draws/OperatorCsv.h"
#include "language/MessageTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

namespace DrawImport {

// After trimming, accepts an optional sign and at most ten digits, so toLongLong cannot overflow,
// then rejects values outside the 32-bit range. Example: "+42" gives 42; "" and "4 2" give
// nothing; an eleven-digit field fails on length; "4294967296" passes the length check but fails
// the range.
std::optional<qint64> wholeNumber(const QByteArray& field)
{
    const QByteArray t = field.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    if (i == t.size() || t.size() - i > 10)
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9')
            return std::nullopt;
    const qint64 value = t.toLongLong();
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return value;
}

// Keeps the low 8 bits of the two's-complement value: 300 becomes 44 and -1 becomes 255.
std::uint8_t lowestByte(qint64 value)
{
    return std::uint8_t(quint64(value) & 0xFF);
}

// Quotes at most the first 40 bytes for an error message, writes control bytes as \xNN (a tab as
// \x09), and marks a cut with an ellipsis; bytes from 0x80 show as the Latin-1 character of that
// code.
QString shownField(const QByteArray& field)
{
    constexpr int MaxShown = 40;
    QString text;
    for (const char c : field.left(MaxShown)) {
        const auto byte = uchar(c);
        if (byte < 0x20 || byte == 0x7F)
            text += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        else
            text += QChar(byte);
    }
    return QLatin1Char('"') + text + (field.size() > MaxShown ? QStringLiteral("…\"") : QStringLiteral("\""));
}

// Splitting on LF and dropping a trailing CR makes LF and CRLF files give the same lines. Only
// trailing blank lines are removed; blank lines in between stay, and parseLine reports them.
QList<QByteArray> splitLines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.first().startsWith("\xEF\xBB\xBF"))
        lines.first().remove(0, 3); // byte order mark written by some spreadsheet programs
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {

// One field more than the commas a valid line holds.
constexpr int FieldCount = 1 + Game::NumbersPerDraw + 1; // date, numbers, bonus

// Returns the error text for a bad line, or an empty text after filling the record.
QString parseLine(const QByteArray& line, DrawRecord& record)
{
    if (line.trimmed().isEmpty())
        return say(Msg::EmptyLine);
    // The bonus is everything after the eighth comma, so a ninth comma makes it no number.
    QList<QByteArray> fields;
    qsizetype from = 0;
    while (fields.size() < FieldCount - 1) {
        const qsizetype comma = line.indexOf(',', from);
        if (comma < 0)
            break;
        fields << line.mid(from, comma - from);
        from = comma + 1;
    }
    fields << line.mid(from);
    // Fewer fields means fewer commas than needed; the message gives the count found and the count
    // wanted.
    if (fields.size() < FieldCount)
        return say(Msg::FieldsInsteadOf).arg(fields.size()).arg(FieldCount);
    if (fields.last().contains(','))
        return say(Msg::MoreThanFields).arg(FieldCount);

    // The date must parse in the dotted format and be a supported draw date before any number is
    // read.
    const QDate date = DrawDate::parse(QString::fromLatin1(fields[0]));
    if (!date.isValid())
        return say(Msg::FieldNoDate).arg(1).arg(say(Msg::DateFormatDots), shownField(fields[0]));
    record = DrawRecord{};
    record.datum = DrawDate::fromQDate(date);
    if (!DrawFile::isSupportedDate(record.datum))
        return say(Msg::FieldDateRange).arg(1).arg(shownField(fields[0]));
    for (int f = 1; f < FieldCount; ++f) {
        const auto value = wholeNumber(fields[f]);
        if (!value)
            return say(Msg::FieldNotWhole).arg(f + 1).arg(shownField(fields[f]));
        // Fields 2 to FieldCount - 1 fill the numbers and the last field the bonus, each stored as
        // its lowest byte.
        if (f <= Game::NumbersPerDraw)
            record.zahlen[f - 1] = lowestByte(*value);
        else
            record.bonus = lowestByte(*value);
    }
    // A repeated number would count twice as a hit.
    for (int i = 0; i < Game::NumbersPerDraw; ++i)
        for (int k = i + 1; k < Game::NumbersPerDraw; ++k)
            if (record.zahlen[i] == record.zahlen[k])
                return say(Msg::FieldRepeats).arg(k + 2).arg(record.zahlen[k]).arg(i + 2);
    // An empty text means success. The repeat message gives field numbers k + 2 and i + 2 because
    // field 1 holds the date.
    return {};
}

} // namespace

ParseResult parse(const QByteArray& text)
{
    ParseResult result;
    // UTF-16 byte order marks are refused at once and shown in hex, as every line is read byte by
    // byte.
    if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")) {
        result.errorLine = 1;
        result.error = say(Msg::FileIsUtf16).arg(QString::fromLatin1(text.left(2).toHex(' ').toUpper()));
        return result;
    }
    // An operator file goes whole to OperatorCsv::parse, and its result comes back without the
    // order checks below.
    if (OperatorCsv::isOperatorFile(text))
        return OperatorCsv::parse(text);
    const QList<QByteArray> lines = splitLines(text);
    const qsizetype count = lines.size();

    // fail clears the records, so a failed parse never returns part of the file, and turns the
    // 0-based index into a 1-based line number.
    const auto fail = [&result](qsizetype index, const QString& error) {
        result.records.clear();
        result.errorLine = int(index + 1);
        result.error = error;
        return result;
    };
    result.records.reserve(size_t(count));
    qsizetype mainDrawLine = -1; // index of the main draw on the date of the previous line
    for (qsizetype i = 0; i < count; ++i) {
        DrawRecord record;
        const QString error = parseLine(lines[i], record);
        if (!error.isEmpty())
            return fail(i, error);
        // Lookup and the scans rely on the file being in date order. A date may hold one main draw
        // followed by draws without bonus number (the extra draws of that evening).
        if (!result.records.empty()) {
            const DrawRecord& previous = result.records.back();
            if (record.datum < previous.datum)
                return fail(i, say(Msg::DateBeforePrevious)
                                   .arg(DrawDate::format(record.datum), DrawDate::format(previous.datum)));
            // A new date resets the marker, so each date may hold one main draw.
            if (record.datum != previous.datum)
                mainDrawLine = -1;
        }
        if (record.isMainDraw()) {
            if (mainDrawLine >= 0)
                return fail(
                    i, say(Msg::SecondBonusDraw).arg(DrawDate::format(record.datum)).arg(mainDrawLine + 1));
            mainDrawLine = i;
        }
        result.records.push_back(record);
    }
    return result;
}

std::vector<DrawRecord> readFile(const QString& csvPath)
{
    const QString shownPath = QDir::toNativeSeparators(csvPath);
    QFile csv(csvPath);
    // A folder is reported as such instead of with the open error; the paths in all messages use
    // native separators.
    if (QFileInfo(csvPath).isDir() || !csv.open(QIODevice::ReadOnly))
        throw FileError{say(Msg::ImportNotOpened).arg(shownPath) +
                        QStringLiteral("\n(%1)").arg(QFileInfo(csvPath).isDir() ? say(Msg::ImportIsFolder)
                                                                                : csv.errorString())};
    const QByteArray text = csv.readAll();
    // A read error after a successful open gets its own message.
    if (csv.error() != QFileDevice::NoError)
        throw FileError{say(Msg::ImportNotRead).arg(shownPath) +
                        QStringLiteral("\n(%1)").arg(csv.errorString())};
    csv.close();
    return readText(text, shownPath);
}

// A parse error and an empty result both throw, each with a note that the draw file is unchanged;
// shownName only labels the messages. Empty text parses to no records and ends in the second case.
std::vector<DrawRecord> readText(const QByteArray& text, const QString& shownName)
{
    const ParseResult parsed = parse(text);
    if (!parsed.ok())
        throw FileError{say(Msg::ImportLineError).arg(parsed.errorLine).arg(shownName, parsed.error) +
                        QLatin1Char('\n') + say(Msg::DrawFileUnchanged)};
    if (parsed.records.empty())
        throw FileError{say(Msg::ImportNoDraw).arg(shownName) + QLatin1Char('\n') +
                        say(Msg::DrawFileUnchanged)};
    return parsed.records;
}

namespace {

bool sameDraw(const DrawRecord& a, const DrawRecord& b)
{
    // Stored draws keep the order they came in, the operator's are sorted: the numbers count, not their
    // order.
    auto x = a.zahlen, y = b.zahlen;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    // Date and bonus must match exactly, and the numbers as sorted copies, so 1 2 3 and 3 1 2
    // match.
    return a.datum == b.datum && x == y && a.bonus == b.bonus;
}

} // namespace

// Replaces the whole draw file without comparing; a bad CSV throws inside readFile before anything
// is written.
int importFile(const QString& csvPath, const DrawFile& drawFile)
{
    const std::vector<DrawRecord> records = readFile(csvPath);
    drawFile.replaceAll(records);
    return int(records.size());
}

// Walks incoming in runs of one date. A run newer than the newest stored date is appended whole;
// with nothing stored, newest is -1, so every run is appended. Draws of older or equal dates are
// compared with the stored draws and only counted or reported, never appended.
MergeResult merge(const std::vector<DrawRecord>& stored, const std::vector<DrawRecord>& incoming)
{
    MergeResult result;
    const double newest = stored.empty() ? -1 : stored.back().datum;
    size_t storedAt = 0;
    for (size_t from = 0; from < incoming.size();) {
        const double date = incoming[from].datum;
        size_t to = from;
        while (to < incoming.size() && incoming[to].datum == date)
            ++to;
        if (date > newest) {
            result.appended.insert(result.appended.end(), incoming.begin() + qsizetype(from),
                                   incoming.begin() + qsizetype(to));
            from = to;
            continue;
        }
        // Both lists are in date order, so the stored draws of this date follow the earlier ones.
        while (storedAt < stored.size() && stored[storedAt].datum < date)
            ++storedAt;
        size_t same = storedAt;
        while (same < stored.size() && stored[same].datum == date)
            ++same;
        // The main draws are compared with each other, the extra draws as a set: two series of one
        // evening may be listed in another order by another source.
        std::vector<bool> matched(same - storedAt, false);
        // exact = false takes the first unmatched stored draw of the same kind, whatever its
        // numbers. Example: stored main A and extras X, Y; incoming main A2 and extras Y, Z: Y is
        // skipped, A2 pairs with A and Z with X as conflicts.
        const auto find = [&](const DrawRecord& wanted, bool exact) -> std::optional<size_t> {
            for (size_t at = storedAt; at < same; ++at) {
                const DrawRecord& candidate = stored[at];
                if (matched[at - storedAt] || candidate.isMainDraw() != wanted.isMainDraw())
                    continue;
                if (!exact || sameDraw(candidate, wanted))
                    return at;
            }
            return std::nullopt;
        };
        std::vector<size_t> unmatched;
        for (size_t k = from; k < to; ++k) {
            if (const auto at = find(incoming[k], true)) {
                matched[*at - storedAt] = true;
                ++result.skipped;
            } else {
                unmatched.push_back(k);
            }
        }
        // A draw of the file without its like is set against a stored draw of its kind that is left.
        for (size_t k : unmatched) {
            const auto at = find(incoming[k], false);
            if (at)
                matched[*at - storedAt] = true;
            // An incoming draw with no stored draw of its kind left is reported without a
            // counterpart.
            result.conflicts.push_back(
                {incoming[k], at ? std::optional<DrawRecord>(stored[*at]) : std::nullopt});
        }
        from = to;
    }
    return result;
}

MergeResult mergeFile(const QString& csvPath, const DrawFile& drawFile)
{
    return mergeInto(drawFile, readFile(csvPath));
}

MergeResult mergeInto(const DrawFile& drawFile, const std::vector<DrawRecord>& incoming)
{
    MergeResult result;
    // The comparison runs inside modify, so reading the stored draws and appending happen under
    // one lock; with nothing newer, nullopt leaves the file as it is. The callback fills result,
    // which the caller gets back.
    drawFile.modify([&](const std::vector<DrawRecord>& stored) -> std::optional<std::vector<DrawRecord>> {
        result = merge(stored, incoming);
        if (result.appended.empty())
            return std::nullopt;
        std::vector<DrawRecord> all = stored;
        all.insert(all.end(), result.appended.begin(), result.appended.end());
        return all;
    });
    return result;
}

// Numbers in stored order separated by blanks, then " B n" for a main draw or the localized
// no-bonus note for an extra draw.
QString numbersText(const DrawRecord& record)
{
    QStringList numbers;
    for (int n : record.zahlen)
        numbers << QString::number(n);
    return numbers.join(QLatin1Char(' ')) + (record.isMainDraw() ? QStringLiteral(" B %1").arg(record.bonus)
                                                                 : QLatin1Char(' ') + say(Msg::WithoutBonus));
}

} // namespace DrawImport
