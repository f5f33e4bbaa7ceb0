#pragma once

#include "draws/DrawRecord.h"
#include "draws/Game.h"
#include "draws/GameEras.h"

#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The draw that tips are checked against, as the draw bar shows it.
struct CurrentDraw
{
    double date = 0; // days since 30.12.1899
    std::array<int, Game::NumbersPerDraw> numbers{};
    int bonus = 0;
    int position = 0; // index of the record in the draw file
    // For an extra draw (no bonus) whose date has a main draw: its place among the date's extra draws
    // (1-based) and their count; 0 otherwise.
    int extraNumber = 0;
    int extraCount = 0;

    static CurrentDraw of(const DrawRecord& record, int position);
    bool operator==(const CurrentDraw&) const = default;
};

// How a draw came onto the draw bar; the draw line differs a little for each.
enum class DrawShownBy
{
    Lookup,
    Step,
    Search,
    Update // a draw just received from the server
};

// Lookup and the draw bar's arrows as pure functions over the records of one file read, oldest first.
namespace DrawHistory {

// The records of one date: its main draw (the record with bonus) and its extra draws (MAXMILLIONS, and
// from 2026 also MAXPLUS) in file order. The series of a date's extra draws cannot be told apart.
struct DateDraws
{
    std::optional<std::size_t> main;
    std::vector<std::size_t> extras;
};
DateDraws drawsOfDate(const std::vector<DrawRecord>& records, double date);

// The draw at an index as the draw bar shows it: with its place among the extra draws of its date.
CurrentDraw shownDraw(const std::vector<DrawRecord>& records, std::size_t index);

// The first draw on or after the day, else the main draw of the newest date; where that first record
// is an extra draw, the main draw of its date. Nothing when there are no records.
std::optional<CurrentDraw> lookup(const std::vector<DrawRecord>& records, double day);

// Where an arrow step lands: the draw and the record it shows. The draw's position is the record's index,
// except when the main-draw skip ran into the end of the file: then it stays where the skip began.
struct Step
{
    CurrentDraw draw;
    DrawRecord record;
};

// "Previous" as played: the record before the current position (the oldest stays). Classic: the draw
// dated one week before the day (the newest draw when there is none), then records without bonus
// stepped over towards the newer end. "Next": the record after the current position. With
// mainDrawOnly, records without bonus are stepped over (towards the older end when stepping back as
// played); a skip that runs into the end of the file shows the main draw of the newest date, as does
// the classic step that finds no draw a week back. With no records the result is an all-zero draw, as the
// arrows always showed it.
Step previous(const std::vector<DrawRecord>& records, const CurrentDraw& current, double day, GameRules rules,
              bool mainDrawOnly);
Step next(const std::vector<DrawRecord>& records, int position, bool mainDrawOnly);

// The day a date picker keeps after a draw was shown: the draw's date unless the picker refuses it.
double pickerDay(double drawDate, double previousDay);

// The generator's reference draws: the lookup of the day, then two steps back, each from where the step
// before landed. `shown` stands in for the lookup when there are no records.
struct ReferenceDraws
{
    std::array<CurrentDraw, 3> draws; // last, second-last, third-last
    double day = 0;                   // what the lookup left selected: the rules' end date
};
ReferenceDraws referenceDraws(const std::vector<DrawRecord>& records, double day, GameRules rules,
                              bool mainDrawOnly, const CurrentDraw& shown);

// The lookups above for many days over one read of the records. The draw file keeps its records in
// date order, where a lookup halves its way to the day; records out of order are walked through as
// ever, so the answers are the same either way.
class Index
{
public:
    explicit Index(const std::vector<DrawRecord>& records);

    const std::vector<DrawRecord>& records() const { return m_records; }
    bool inDateOrder() const { return m_inDateOrder; }

    std::optional<CurrentDraw> lookup(double day) const;
    Step previous(const CurrentDraw& current, double day, GameRules rules, bool mainDrawOnly) const;
    ReferenceDraws referenceDraws(double day, GameRules rules, bool mainDrawOnly,
                                  const CurrentDraw& shown) const;

private:
    // The first record dated on or after the day (`equal`: on the day), else the last one.
    std::size_t first(double day, bool equal) const;

    const std::vector<DrawRecord>& m_records;
    bool m_inDateOrder = true;
};

// The line above the tips: "DDD dd.mm.yy", blanks, each number after two blanks, then the bonus as
// " B: n" when there is one (a lookup showed no bonus once; a player needs it to check a line). An extra draw
// names itself: "  MAXMILLIONS 3/70". A draw received by the update shows its time (00:00), all eight values
// and then "  B: n" when it has a bonus. The weekday is named in the locale's language.
QString drawLine(const CurrentDraw& draw, DrawShownBy shownBy, const QLocale& locale = QLocale());
// What the extra draws of a date are called: MAXMILLIONS, from the 7 of 52 game also MAXPLUS.
QString extraSeriesName(double date);
// The sum of the draw's numbers (bonus not counted).
int crossSum(const CurrentDraw& draw);
QString crossSumLine(const CurrentDraw& draw);
// The ENCORE digits of a record as text, "0000000" when it carries none.
QString encoreDigits(const DrawRecord& record);

} // namespace DrawHistory
