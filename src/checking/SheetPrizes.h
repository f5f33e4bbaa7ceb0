#pragma once

#include "checking/Prizes.h"
#include "draws/DrawHistory.h"
#include "draws/DrawRecord.h"
#include "tips/TipSheet.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// What the sheet won against one draw: its rows as the plays sold for the game of that draw, the
// class of each complete row, the fixed prizes, the pool shares and the lines that match one of the
// date's extra draws. The views and the printout read it; nothing here knows a widget.

// One MAXMILLIONS or MAXPLUS draw: seven numbers, no bonus, stored after the main draw of its date.
struct ExtraDraw
{
    QString series; // "MAXMILLIONS", or "MAXMILLIONS/MAXPLUS" where the file cannot tell them apart
    int index = 0;  // 1-based among the date's extra draws
    int count = 0;  // extra draws of the date
    std::array<int, Game::NumbersPerDraw> numbers{};
};

namespace ExtraDraws {
// MAXPLUS draws come with the seven-of-52 game; both series are then stored without telling them apart.
QDate firstMaxPlusDay();
// Whether the record at `position` is the main draw of its date: the first record of that date (a main
// draw whose bonus was never known is stored without one too).
bool isMainDraw(const std::vector<DrawRecord>& records, std::size_t position);
// The records without bonus right after the main draw at `position` that share its date; nothing when
// the record there is not a main draw.
std::vector<ExtraDraw> of(const std::vector<DrawRecord>& records, int position);
} // namespace ExtraDraws

struct LinePrize
{
    int hits = 0;
    bool bonus = false;
    std::optional<Prizes::PrizeClass> prizeClass; // nothing: the line won nothing
};

// Fixed prizes in dollars, free plays and the pool-share classes of some lines.
struct Winnings
{
    long long dollars = 0;
    int freePlays = 0;
    QStringList shares; // class names, e.g. "5/7+B"
    void add(const Prizes::PrizeClass& prizeClass);
    void add(const Winnings& other);
    bool empty() const { return dollars == 0 && freePlays == 0 && shares.isEmpty(); }
    // "$20 + 1 Freispiel + Anteil 5/7", "nichts"
    QString text() const;
};

struct PlayPrize
{
    std::vector<int> rows; // 0-based rows of the sheet
    int price = 0;
    Winnings won;
};

struct ExtraMatch
{
    int row = 0; // 0-based
    ExtraDraw draw;
    // "MAXMILLIONS 12/70: 7 Richtige – $1.000.000 geteilt"
    QString text() const;
};

struct SheetPrizes
{
    Game game;
    std::array<std::optional<LinePrize>, TipSheet::Rows> lines; // complete rows without a repeat only
    std::vector<PlayPrize> plays;                               // whole plays of consecutive rows
    std::vector<int> singleRows;                                // complete rows outside a whole play
    Winnings won;                                               // of every line, plays and single lines
    int cost = 0;                                               // dollars the sheet costs for one draw
    std::vector<ExtraMatch> extra;
    int extraDraws = 0; // the date's extra draws that were checked

    // "4 Spiele zu je $5 ($20): $20 + 1 Freispiel" and a note on single lines.
    QString summary() const;
    // The whole account, a line each: every play, the single lines, the sheet, the extra draws.
    QStringList report() const;
};

// A play is L consecutive rows (1..L, L+1..2L, …) that are all complete. Other complete rows are single
// lines; sold, they fill plays of their own, and the cost counts those too.
int sheetCost(const TipSheet& sheet, const Game& game);

SheetPrizes evaluate(const TipSheet& sheet, const CurrentDraw& draw, const Game& game,
                     const std::vector<ExtraDraw>& extraDraws);

// ENCORE: the ticket's seven digits against the drawn seven.
namespace Encore {
struct Result
{
    QString ticket;
    QString drawn;                  // empty: the draw carries no ENCORE digits
    int left = 0;                   // digits matching from the left
    int right = 0;                  // digits matching from the right
    std::optional<long long> prize; // nothing while the digits are unknown

    // "ENCORE 1234567: 2 links, 1 rechts – $7", "ENCORE unbekannt"
    QString text() const;
    // "ENCORE $7", "ENCORE kein Gewinn", "ENCORE unbekannt"
    QString shortText() const;
};
// Seven digits, the form a ticket number must have for ENCORE.
bool isTicket(const QString& digits);
long long prize(int left, int right);
// `drawn` empty or all zeros (what the file holds for a draw without ENCORE) counts as unknown.
Result check(const QString& ticket, const QString& drawn);
} // namespace Encore
