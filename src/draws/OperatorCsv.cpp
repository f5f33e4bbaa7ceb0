/*
 * Reads and writes the operator's CSV layout of draws. parse splits the text into lines, demands
 * the exact header, then runs each row through splitRow and parseRow and checks the row against
 * the rows before it: dates never going back, one main draw opening each date, extra-draw series
 * without gaps. The first failure empties the result and names the line. write groups adjacent
 * records of a date and emits one row per record, main draw first; isOperatorFile only sniffs the
 * first field and leaves the full header check to parse.
 */
#include "draws/OperatorCsv.h"

#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "draws/GameEras.h"
#include "language/MessageTable.h"

#include <QList>
#include <map>

namespace OperatorCsv {

namespace {

// Field indexes of a row: the seven numbers take 4 to 10, so Bonus is 11 and a row has 12 fields.
enum Column
{
    Product,
    DrawNumber,
    Sequence,
    Date,
    FirstNumber,
    Bonus = FirstNumber + Game::NumbersPerDraw,
    ColumnCount
};

constexpr const char* ProductName = "LOTTO MAX";

QList<QByteArray> headerFields()
{
    QList<QByteArray> fields{"PRODUCT", "DRAW NUMBER", "SEQUENCE NUMBER", "DRAW DATE"};
    for (int i = 1; i <= Game::NumbersPerDraw; ++i)
        fields << "NUMBER DRAWN " + QByteArray::number(i);
    fields << "BONUS NUMBER";
    return fields;
}

// Splits a row at commas outside quotes and drops the quotes; nullopt for an unbalanced quote.
std::optional<QList<QByteArray>> splitRow(const QByteArray& line)
{
    QList<QByteArray> fields;
    QByteArray field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote gives one literal quote, a single one closes, and
            // commas are kept: "a""b",c gives a"b and c.
            if (c != '"')
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                field += line[++i];
            else
                quoted = false;
        } else if (c == '"') {
            // A quote opens quoting anywhere in a field and text around it joins, so x"y,z"w is
            // the one field xy,zw.
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last field is always added, so an empty line yields one empty field and a trailing comma
    // an empty last field.
    fields << field;
    return fields;
}

bool hasHeader(const QByteArray& line)
{
    // Blanks around each field are trimmed, but the count, order and spelling of the twelve names
    // must match exactly.
    const auto fields = splitRow(line);
    if (!fields)
        return false;
    QList<QByteArray> trimmed;
    for (const QByteArray& f : *fields)
        trimmed << f.trimmed();
    return trimmed == headerFields();
}

// Returns an empty text for a good row, otherwise the message; record is reset only once the date
// has parsed, and sequence is set even when a later field fails.
QString parseRow(const QList<QByteArray>& fields, DrawRecord& record, qint64& sequence)
{
    if (fields.size() != ColumnCount)
        return say(Msg::FieldsInsteadOf).arg(fields.size()).arg(ColumnCount);
    if (fields[Product].trimmed() != ProductName)
        return say(Msg::FieldNotProduct)
            .arg(QLatin1String(ProductName), DrawImport::shownField(fields[Product]));
    // The draw number is only checked for being whole; write renumbers the dates, so it is not
    // kept.
    if (!DrawImport::wholeNumber(fields[DrawNumber]))
        return say(Msg::FieldNotWhole).arg(2).arg(DrawImport::shownField(fields[DrawNumber]));
    const auto seq = DrawImport::wholeNumber(fields[Sequence]);
    if (!seq || *seq < 0)
        return say(Msg::FieldNoSequence).arg(DrawImport::shownField(fields[Sequence]));
    sequence = *seq;

    const QByteArray dateText = fields[Date].trimmed();
    // Only a ten-character text reaches the ISO parser; any other length gives an invalid date and
    // the error below.
    const QDate date =
        dateText.size() == 10 ? QDate::fromString(QString::fromLatin1(dateText), Qt::ISODate) : QDate();
    if (!date.isValid())
        return say(Msg::FieldNoDate)
            .arg(4)
            .arg(say(Msg::DateFormatIso), DrawImport::shownField(fields[Date]));
    record = DrawRecord{};
    record.datum = DrawDate::fromQDate(date);
    if (!DrawFile::isSupportedDate(record.datum))
        return say(Msg::FieldDateRange).arg(4).arg(DrawImport::shownField(fields[Date]));

    // The operator's numbers are checked against the game of their date: a number outside it means a
    // shifted column or another product's file.
    const Game game = GameEras::on(date, GameRules::AsPlayed);
    // Messages name 1-based columns, hence f + 1: the first number is column 5, the bonus column
    // 12.
    for (int f = FirstNumber; f <= Bonus; ++f) {
        const auto value = DrawImport::wholeNumber(fields[f]);
        if (!value)
            return say(Msg::FieldNotWhole).arg(f + 1).arg(DrawImport::shownField(fields[f]));
        if (f < Bonus) {
            // The range is the game of the row's date: 50 is refused on 2019-05-10 (highest 49)
            // but accepted on 2019-05-14.
            if (!game.contains(int(*value)))
                return say(Msg::FieldNumberOutside)
                    .arg(f + 1)
                    .arg(*value)
                    .arg(game.highestNumber)
                    .arg(GameEras::label(game), DrawDate::format(date));
            record.zahlen[f - FirstNumber] = std::uint8_t(*value);
        } else if (sequence == 0) {
            // The operator never publishes a main draw without bonus; stored so, it would read as an
            // extra draw and its date would have no main draw.
            if (*value == 0)
                return say(Msg::FieldMainNoBonus).arg(f + 1);
            if (!game.contains(int(*value)))
                return say(Msg::FieldBonusOutside)
                    .arg(f + 1)
                    .arg(*value)
                    .arg(game.highestNumber)
                    .arg(GameEras::label(game), DrawDate::format(date));
            record.bonus = std::uint8_t(*value);
        } else if (*value != 0) {
            return say(Msg::FieldExtraHasBonus).arg(f + 1).arg(sequence).arg(*value);
        }
    }
    // Pairwise check; the later column is reported against the first earlier one holding the same
    // number, e.g. a 3 in columns 5 and 8 names column 8 as repeating column 5.
    for (int i = 0; i < Game::NumbersPerDraw; ++i)
        for (int k = i + 1; k < Game::NumbersPerDraw; ++k)
            if (record.zahlen[i] == record.zahlen[k])
                return say(Msg::FieldRepeats)
                    .arg(FirstNumber + k + 1)
                    .arg(record.zahlen[k])
                    .arg(FirstNumber + i + 1);
    return {};
}

} // namespace

QByteArray header()
{
    QByteArray line;
    for (const QByteArray& field : headerFields())
        line += (line.isEmpty() ? "\"" : ",\"") + field + '"';
    return line;
}

bool isOperatorFile(const QByteArray& text)
{
    // Only the first 64 bytes and the first field are looked at, so a quote cut off later by that
    // limit cannot spoil the test; a line without comma is taken whole, and PRODUCT matches quoted
    // or not.
    const QByteArray first = DrawImport::splitLines(text.left(64)).value(0);
    const auto fields = splitRow(first.left(first.indexOf(',')));
    return fields && fields->value(0).trimmed() == "PRODUCT";
}

DrawImport::ParseResult parse(const QByteArray& text)
{
    DrawImport::ParseResult result;
    const auto fail = [&result](qsizetype index, const QString& error) {
        result.records.clear();
        result.errorLine = int(index + 1);
        result.error = error;
        return result;
    };
    const QList<QByteArray> lines = DrawImport::splitLines(text);
    if (!hasHeader(lines.value(0)))
        return fail(0, say(Msg::NotOperatorHeader).arg(QString::fromLatin1(header())));
    result.records.reserve(size_t(lines.size()));
    // How often each sequence number came on the current date: several series of extra draws (MAXMILLIONS,
    // MAXPLUS) each count from 1, listed one after the other or interleaved, so a number k > 1 needs
    // more rows numbered k - 1 than rows numbered k before it.
    std::map<qint64, int> sequencesOfDate;
    // Index of the current date's main draw, only for naming it when a second one turns up.
    qsizetype mainDrawLine = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // splitLines already dropped trailing blank lines, so any blank line reaching this point
        // lies between rows.
        if (lines[i].trimmed().isEmpty())
            return fail(i, say(Msg::EmptyLine));
        const auto fields = splitRow(lines[i]);
        if (!fields)
            return fail(i, say(Msg::QuoteNotClosed));
        DrawRecord record;
        qint64 sequence = 0;
        const QString error = parseRow(*fields, record, sequence);
        if (!error.isEmpty())
            return fail(i, error);

        // Since dates may not go back, only the directly preceding record needs comparing to tell
        // whether this row continues its date.
        const bool sameDate = !result.records.empty() && result.records.back().datum == record.datum;
        if (!result.records.empty() && record.datum < result.records.back().datum)
            return fail(
                i, say(Msg::DateBeforePrevious)
                       .arg(DrawDate::format(record.datum), DrawDate::format(result.records.back().datum)));
        if (sequence == 0 && sameDate)
            return fail(i,
                        say(Msg::SecondMainDraw).arg(DrawDate::format(record.datum)).arg(mainDrawLine + 1));
        // A new date must open with its main draw; an extra row on a date not yet seen is refused.
        if (sequence > 0 && !sameDate)
            return fail(i, say(Msg::ExtraWithoutMain).arg(sequence).arg(DrawDate::format(record.datum)));
        if (sequence == 0)
            sequencesOfDate.clear();
        // Series 1,2,3 then 1,2 pass: at the second 2, count[1] = 2 beats count[2] = 1. A 2 after
        // only 1,2 fails, since count[1] = 1 is not above count[2] = 1.
        if (sequence > 1 && sequencesOfDate[sequence - 1] <= sequencesOfDate[sequence])
            return fail(
                i, say(Msg::SequenceGap).arg(sequence).arg(sequence - 1).arg(DrawDate::format(record.datum)));
        ++sequencesOfDate[sequence];
        if (sequence == 0)
            mainDrawLine = i;
        result.records.push_back(record);
    }
    return result;
}

QByteArray write(const std::vector<DrawRecord>& records)
{
    QByteArray out = header() + '\n';
    // Product and date are quoted, numbers not; records without bonus write 0 in the bonus column,
    // as parse expects of extra draws.
    const auto row = [&out](int drawNumber, int sequence, const DrawRecord& r) {
        out += '"' + QByteArray(ProductName) + "\"," + QByteArray::number(drawNumber) + ',' +
               QByteArray::number(sequence) + ",\"" +
               DrawDate::toQDate(r.datum).toString(Qt::ISODate).toLatin1() + '"';
        for (int n : r.zahlen)
            out += ',' + QByteArray::number(n);
        out += ',' + QByteArray::number(r.bonus) + '\n';
    };
    int drawNumber = 0;
    // Only adjacent records of one date form a group, and each group takes the next draw number,
    // so the records must be in date order for each date to get one number.
    for (size_t from = 0; from < records.size();) {
        size_t to = from;
        while (to < records.size() && records[to].datum == records[from].datum)
            ++to;
        ++drawNumber;
        // The main draw leads its date, whatever order the records of that date were stored in.
        size_t main = to;
        for (size_t i = from; i < to && main == to; ++i)
            if (records[i].isMainDraw())
                main = i;
        int sequence = 0;
        if (main != to)
            row(drawNumber, sequence++, records[main]);
        for (size_t i = from; i < to; ++i)
            if (i != main)
                row(drawNumber, sequence++, records[i]);
        from = to;
    }
    return out;
}

} // namespace OperatorCsv
