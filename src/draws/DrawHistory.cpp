/*
 * Answers the draw bar's questions over one in-memory list of records, oldest first: which draw a
 * day shows, where the previous and next arrows land, and which three draws the generator takes as
 * reference. The free functions build a throwaway Index for each call. Index checks once whether
 * the records are in date order, and its first method then either binary-searches or walks the
 * list. Most results go through shownDraw, which numbers an extra draw among the extras of its
 * date via drawsOfDate. land adds the main-draw skip and the fallback to a date's main draw at the
 * end of the file.
 */
#include "draws/DrawHistory.h"

#include "draws/DrawDate.h"

#include <algorithm>

// Copies the date, numbers and bonus only; extraNumber and extraCount stay 0, so only shownDraw
// marks a record as an extra draw.
CurrentDraw CurrentDraw::of(const DrawRecord& record, int position)
{
    CurrentDraw d;
    d.date = record.datum;
    for (int k = 0; k < Game::NumbersPerDraw; ++k)
        d.numbers[std::size_t(k)] = record.zahlen[std::size_t(k)];
    d.bonus = record.bonus;
    d.position = position;
    return d;
}

namespace DrawHistory {

// A binary search finds the first record of the date, then a forward scan runs while the date
// matches, so the records must be in date order. Example: records at indexes 0 to 3, dated 5, 7,
// 7, 7, where only index 2 is a main draw; date 7 gives main 2 and extras {1, 3}.
DateDraws drawsOfDate(const std::vector<DrawRecord>& records, double date)
{
    DateDraws found;
    const auto first = std::lower_bound(records.begin(), records.end(), date,
                                        [](const DrawRecord& r, double d) { return r.datum < d; });
    for (auto it = first; it != records.end() && it->datum == date; ++it) {
        const auto index = std::size_t(it - records.begin());
        // Only the first main draw of a date is kept; a later one fails both branches and is left
        // out of the result.
        if (it->isMainDraw() && !found.main)
            found.main = index;
        else if (!it->isMainDraw())
            found.extras.push_back(index);
    }
    return found;
}

// Main draws, and extra draws on a date without a main draw, come back with extraCount 0, which
// drawLine reads as not an extra draw.
CurrentDraw shownDraw(const std::vector<DrawRecord>& records, std::size_t index)
{
    CurrentDraw draw = CurrentDraw::of(records[index], int(index));
    if (records[index].isMainDraw())
        return draw;
    const DateDraws date = drawsOfDate(records, records[index].datum);
    if (!date.main)
        return draw;
    const auto place = std::find(date.extras.begin(), date.extras.end(), index);
    // The index's 1-based place among the extras: extras {1, 3} and index 3 give extraNumber 2 and
    // extraCount 2.
    draw.extraNumber = int(place - date.extras.begin()) + 1;
    draw.extraCount = int(date.extras.size());
    return draw;
}

namespace {

// An extra draw that would stand in for the main draw (at the end of the file) gives way to the main
// draw of its date.
std::size_t mainDrawOfDate(const std::vector<DrawRecord>& records, std::size_t index)
{
    if (records[index].isMainDraw())
        return index;
    // When the date has no main draw, the extra draw at the index stays.
    return drawsOfDate(records, records[index].datum).main.value_or(index);
}

// One arrow step in progress: the record reached, its index, and the position the result reports,
// which stays behind the index when the main-draw skip hits the end.
struct Walk
{
    DrawRecord record;
    int index = 0;
    int position = 0;
};

// Finishes an arrow step. With mainDrawOnly, extra draws are stepped over towards the newer end,
// and position moves along only if the skip stops before the last record. Example: five records,
// start at index 2, records 2 to 4 all extra draws: index ends at 4 and position stays 2; the date
// of record 4 then gives its main draw instead.
Step land(const std::vector<DrawRecord>& records, Walk step, bool mainDrawOnly,
          bool newestWhenMissing = false)
{
    // With no records, the walk's untouched record is shown as it is.
    if (records.empty())
        return {CurrentDraw::of(step.record, std::min(step.position, step.index)), step.record};
    const int count = int(records.size());
    if (mainDrawOnly && step.record.bonus == 0) {
        while (step.index + 1 < count && step.record.bonus == 0)
            step.record = records[std::size_t(++step.index)];
        if (step.index + 1 < count)
            step.position = step.index;
    }
    const bool atEnd = step.index + 1 >= count;
    if (!step.record.isMainDraw() && atEnd && (mainDrawOnly || newestWhenMissing)) {
        if (const auto main = drawsOfDate(records, step.record.datum).main)
            return {shownDraw(records, *main), records[*main]};
    }
    CurrentDraw shown = shownDraw(records, std::size_t(step.index));
    // next passes position + 1, which can lie past the last index; min keeps the reported position
    // from pointing beyond the record shown.
    shown.position = std::min(step.position, step.index);
    return {shown, step.record};
}

} // namespace

// Only a reference to the records is kept, so they must outlive the Index. Equal neighbouring
// dates count as ordered, and the loop stops at the first descent.
Index::Index(const std::vector<DrawRecord>& records)
    : m_records(records)
{
    for (std::size_t i = 1; i < records.size() && m_inDateOrder; ++i)
        m_inDateOrder = records[i - 1].datum <= records[i].datum;
}

// Callers only use this with at least one record, since the fallback is the last index. Both
// branches give the same answer: the first record not before the day (or on it, with equal), else
// the last record.
std::size_t Index::first(double day, bool equal) const
{
    const auto& records = m_records;
    std::size_t index = 0;
    if (m_inDateOrder) {
        index = std::size_t(std::lower_bound(records.begin(), records.end(), day,
                                             [](const DrawRecord& r, double d) { return r.datum < d; }) -
                            records.begin());
        if (index == records.size() || (equal && records[index].datum != day))
            index = records.size() - 1;
    } else if (equal) {
        while (index + 1 < records.size() && records[index].datum != day)
            ++index;
    } else {
        while (index + 1 < records.size() && records[index].datum < day)
            ++index;
    }
    return index;
}

std::optional<CurrentDraw> Index::lookup(double day) const
{
    if (m_records.empty())
        return std::nullopt;
    // Takes the first record on or after the day, then swaps an extra draw for the main draw of
    // its date.
    return shownDraw(m_records, mainDrawOfDate(m_records, first(day, false)));
}

std::optional<CurrentDraw> lookup(const std::vector<DrawRecord>& records, double day)
{
    return Index(records).lookup(day);
}

Step previous(const std::vector<DrawRecord>& records, const CurrentDraw& current, double day, GameRules rules,
              bool mainDrawOnly)
{
    return Index(records).previous(current, day, rules, mainDrawOnly);
}

// As played, the step goes back by file position from the current one, clamped into range.
// Example: position 4, where records 3 and 2 are extra draws and 1 is a main draw, lands on 1 with
// mainDrawOnly. When no earlier record qualifies, the clamped position itself is shown.
Step Index::previous(const CurrentDraw& current, double day, GameRules rules, bool mainDrawOnly) const
{
    const auto& records = m_records;
    if (rules == GameRules::AsPlayed) {
        if (records.empty())
            return {};
        int index = std::clamp(current.position, 0, int(records.size()) - 1);
        int found = index;
        while (--index >= 0) {
            if (!mainDrawOnly || records[std::size_t(index)].isMainDraw()) {
                found = index;
                break;
            }
        }
        return {shownDraw(records, std::size_t(found)), records[std::size_t(found)]};
    }
    // When no record has exactly the wanted date, first gives the last record, and the mismatch
    // passed as newestWhenMissing lets land swap a trailing extra draw for its date's main draw.
    const double wanted = day - GameEras::ClassicStepDays;
    Walk step;
    if (!records.empty()) {
        step.index = int(first(wanted, true));
        step.record = records[std::size_t(step.index)];
    }
    step.position = step.index;
    return land(records, step, mainDrawOnly, step.record.datum != wanted);
}

// A position at or past the end, or one that steps to below 0, lands on the last record.
Step next(const std::vector<DrawRecord>& records, int position, bool mainDrawOnly)
{
    Walk step;
    step.position = position + 1;
    if (!records.empty()) {
        const int count = int(records.size());
        step.index = step.position >= 0 && step.position < count ? step.position : count - 1;
        step.record = records[std::size_t(step.index)];
    }
    return land(records, step, mainDrawOnly);
}

// The draw's date is kept only when it converts to a valid QDate no earlier than the picker
// allows; otherwise the previous day stays, and the next classic step counts from there.
double pickerDay(double drawDate, double previousDay)
{
    const QDate date = DrawDate::toQDate(drawDate);
    return date.isValid() && date >= DrawDate::earliestPickerDate() ? drawDate : previousDay;
}

ReferenceDraws referenceDraws(const std::vector<DrawRecord>& records, double day, GameRules rules,
                              bool mainDrawOnly, const CurrentDraw& shown)
{
    return Index(records).referenceDraws(day, rules, mainDrawOnly, shown);
}

// Each step starts from the draw the one before landed on, and from the day the picker would keep
// after showing it, so the classic steps count back from the found draw's date rather than from
// the original day.
ReferenceDraws Index::referenceDraws(double day, GameRules rules, bool mainDrawOnly,
                                     const CurrentDraw& shown) const
{
    ReferenceDraws r;
    const CurrentDraw last = lookup(day).value_or(shown);
    r.draws[0] = last;
    double stepDay = pickerDay(last.date, day);
    r.draws[1] = previous(last, stepDay, rules, mainDrawOnly).draw;
    stepDay = pickerDay(r.draws[1].date, stepDay);
    r.draws[2] = previous(r.draws[1], stepDay, rules, mainDrawOnly).draw;
    // The selected date is put back and looked up again.
    r.day = m_records.empty() ? day : pickerDay(last.date, day);
    return r;
}

QString extraSeriesName(double date)
{
    // MAXPLUS came with the 7 of 52 game; its draws share the sequence numbers of the MAXMILLIONS ones.
    return DrawDate::toQDate(date) < QDate(2026, 4, 14) ? QStringLiteral("MAXMILLIONS")
                                                        : QStringLiteral("MAXMILLIONS/MAXPLUS");
}

QString drawLine(const CurrentDraw& draw, DrawShownBy shownBy, const QLocale& locale)
{
    // The update form prints the bonus as the eighth value even when it is 0, then repeats it
    // after "B:" only when it is not 0.
    if (shownBy == DrawShownBy::Update) {
        QString line = DrawDate::shortDayLine(draw.date, locale) + QStringLiteral(" 00:00   ");
        for (int n : draw.numbers)
            line += QStringLiteral("  ") + QString::number(n);
        line += QStringLiteral("  ") + QString::number(draw.bonus);
        if (draw.bonus > 0)
            line += QStringLiteral("  B: ") + QString::number(draw.bonus);
        return line;
    }
    // A lookup that landed on the first record gets one extra blank.
    const int blanks = shownBy == DrawShownBy::Lookup && draw.position == 0 ? 3 : 2;
    QString line = DrawDate::shortDayLine(draw.date, locale) + QString(blanks, QLatin1Char(' '));
    for (int n : draw.numbers)
        line += QStringLiteral("  ") + QString::number(n);
    if (draw.bonus > 0)
        line += QStringLiteral(" B: ") + QString::number(draw.bonus);
    // Only shownDraw sets extraCount, so only an extra draw on a date with a main draw gets the
    // series name with its place and count, such as 2/3.
    if (draw.extraCount > 0)
        line += QStringLiteral("  %1 %2/%3")
                    .arg(extraSeriesName(draw.date))
                    .arg(draw.extraNumber)
                    .arg(draw.extraCount);
    return line;
}

// Example: 3, 8, 15, 22, 31, 40, 45 give 164.
int crossSum(const CurrentDraw& draw)
{
    int sum = 0;
    for (int n : draw.numbers)
        sum += n;
    return sum;
}

QString crossSumLine(const CurrentDraw& draw)
{
    return QStringLiteral("QS: ") + QString::number(crossSum(draw));
}

// Appends each spiel77 entry as decimal text in stored order, with no separator.
QString encoreDigits(const DrawRecord& record)
{
    QString digits;
    for (auto d : record.spiel77)
        digits += QString::number(d);
    return digits;
}

} // namespace DrawHistory
