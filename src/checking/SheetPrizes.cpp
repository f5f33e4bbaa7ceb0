/*
 * Checks a sheet against one draw and that date's extra draws, and checks a seven-digit add-on
 * number against its drawn digits. evaluate scores each usable row, records its class, adds it to
 * the winnings and notes rows equal to an extra draw. It then groups rows into whole plays through
 * wholePlays and prices the sheet with sheetCost, and summary and report turn the result into
 * text. ExtraDraws::of collects the extra draws stored after a main draw, and Encore::check counts
 * matching digits from both ends to price a ticket.
 */
#include "checking/SheetPrizes.h"

#include "checking/HitRule.h"
#include "draws/DrawDate.h"
#include "language/MessageTable.h"

#include <algorithm>

namespace {

// These are the top amounts quoted in extra-match text: the first alone for the single-series
// label, both for the combined label.
constexpr long long MaxMillionsPrize = 1'000'000;
constexpr long long MaxPlusPrize = 100'000;

int playsFor(int lines, const Game& game)
{
    const int per = std::max(1, game.linesPerPlay);
    // Ceiling division: 5 lines at 3 per play need (5 + 2) / 3 = 2 plays.
    return (lines + per - 1) / per;
}

// The whole plays of the sheet, each as its rows; the other usable rows in `singles`.
std::vector<std::vector<int>> wholePlays(const TipSheet& sheet, const Game& game, std::vector<int>& singles)
{
    std::vector<std::vector<int>> plays;
    const int per = std::max(1, game.linesPerPlay);
    // Rows are taken in blocks of linesPerPlay from row 0, and a block is a play only when every
    // row in it is usable. With 3 per play, usable rows 0–2 form a play, while usable rows 3 and 5
    // with row 4 unusable go to singles. A trailing block shorter than linesPerPlay can never be a
    // play.
    for (int first = 0; first < TipSheet::Rows; first += per) {
        std::vector<int> rows;
        for (int row = first; row < std::min(first + per, TipSheet::Rows); ++row)
            if (sheet.rowUsable(row))
                rows.push_back(row);
        if (int(rows.size()) == per)
            plays.push_back(rows);
        else
            singles.insert(singles.end(), rows.begin(), rows.end());
    }
    return plays;
}

} // namespace

namespace ExtraDraws {

QDate firstMaxPlusDay()
{
    return QDate(2026, 4, 14);
}

bool isMainDraw(const std::vector<DrawRecord>& records, std::size_t position)
{
    // A record is a main draw by its own flag, by being the first record, or by starting a new
    // date.
    return position < records.size() && (records[position].isMainDraw() || position == 0 ||
                                         records[position - 1].datum != records[position].datum);
}

std::vector<ExtraDraw> of(const std::vector<DrawRecord>& records, int position)
{
    std::vector<ExtraDraw> result;
    if (position < 0 || !isMainDraw(records, std::size_t(position)))
        return result;
    const DrawRecord& main = records[std::size_t(position)];
    // Draws on or after firstMaxPlusDay get the combined label, because both of their extra series
    // are stored alike.
    const QString series = DrawDate::toQDate(main.datum) >= firstMaxPlusDay()
                               ? QStringLiteral("MAXMILLIONS/MAXPLUS")
                               : QStringLiteral("MAXMILLIONS");
    for (std::size_t i = std::size_t(position) + 1;
         i < records.size() && !records[i].isMainDraw() && records[i].datum == main.datum; ++i) {
        // count stays 0 here; it is set for every entry once the loop knows how many there are.
        ExtraDraw draw{series, int(result.size()) + 1, 0, {}};
        for (std::size_t k = 0; k < draw.numbers.size(); ++k)
            draw.numbers[k] = records[i].zahlen[k];
        result.push_back(draw);
    }
    for (ExtraDraw& draw : result)
        draw.count = int(result.size());
    return result;
}

} // namespace ExtraDraws

void Winnings::add(const Prizes::PrizeClass& prizeClass)
{
    switch (prizeClass.kind) {
    case Prizes::Kind::Fixed:
        dollars += prizeClass.dollars;
        break;
    case Prizes::Kind::FreePlay:
        ++freePlays;
        break;
    case Prizes::Kind::Share:
        // Shares keep one name per winning line, so two lines in the same share class list it
        // twice.
        shares << prizeClass.name();
        break;
    }
}

void Winnings::add(const Winnings& other)
{
    dollars += other.dollars;
    freePlays += other.freePlays;
    shares << other.shares;
}

QString Winnings::text() const
{
    QStringList parts;
    if (dollars > 0)
        parts << Prizes::dollars(dollars);
    if (freePlays > 0)
        parts << (freePlays == 1 ? say(Msg::OneFreePlay) : say(Msg::FreePlays).arg(freePlays));
    for (const QString& share : shares)
        parts << say(Msg::Share) + QLatin1Char(' ') + share;
    return parts.isEmpty() ? say(Msg::Nothing) : parts.join(QStringLiteral(" + "));
}

QString ExtraMatch::text() const
{
    QString prize;
    // Only the exact single-series label quotes one amount; any other label quotes both as
    // alternatives.
    if (draw.series == QLatin1String("MAXMILLIONS"))
        prize = Prizes::dollars(MaxMillionsPrize);
    else
        prize = say(Msg::EitherOr).arg(Prizes::dollars(MaxMillionsPrize), Prizes::dollars(MaxPlusPrize));
    return say(Msg::ExtraMatchText).arg(draw.series).arg(draw.index).arg(draw.count).arg(prize);
}

QString SheetPrizes::summary() const
{
    // Plays are counted from cost, so lines sold in plays of their own are included as well as
    // whole plays.
    const int playCount = cost / std::max(1, game.pricePerPlay);
    QString text = (playCount == 1 ? say(Msg::PlaysSummaryOne) : say(Msg::PlaysSummary).arg(playCount))
                       .arg(Prizes::dollars(game.pricePerPlay), Prizes::dollars(cost), won.text());
    if (!singleRows.empty())
        text += QStringLiteral(" – ") + say(Msg::SingleRowsChecked).arg(singleRows.size());
    return text;
}

QStringList SheetPrizes::report() const
{
    const auto rowList = [](const std::vector<int>& rows) {
        QStringList numbers;
        for (int row : rows)
            numbers << QString::number(row + 1);
        return numbers.join(QStringLiteral(", "));
    };
    QStringList out;
    for (std::size_t p = 0; p < plays.size(); ++p)
        out << say(Msg::PlayLine)
                   .arg(p + 1)
                   .arg(rowList(plays[p].rows), Prizes::dollars(plays[p].price), plays[p].won.text());
    if (!singleRows.empty()) {
        Winnings single;
        for (int row : singleRows)
            if (const auto& c = lines[std::size_t(row)]->prizeClass)
                single.add(*c);
        out << say(Msg::SingleRowsLine).arg(rowList(singleRows), single.text());
    }
    out << say(Msg::TicketLine).arg(summary());
    for (const ExtraMatch& match : extra)
        out << say(Msg::RowLine).arg(match.row + 1).arg(match.text());
    if (extra.empty() && extraDraws > 0)
        out << say(Msg::ExtraDrawsNoMatch).arg(extraDraws);
    return out;
}

int sheetCost(const TipSheet& sheet, const Game& game)
{
    std::vector<int> singles;
    const auto plays = wholePlays(sheet, game, singles);
    return (int(plays.size()) + playsFor(int(singles.size()), game)) * game.pricePerPlay;
}

SheetPrizes evaluate(const TipSheet& sheet, const CurrentDraw& draw, const Game& game,
                     const std::vector<ExtraDraw>& extraDraws)
{
    SheetPrizes result;
    result.game = game;
    result.extraDraws = int(extraDraws.size());
    for (int row = 0; row < TipSheet::Rows; ++row) {
        // Unusable rows leave their entry empty and add nothing.
        if (!sheet.rowUsable(row))
            continue;
        const HitResult hit = scoreTip(sheet.cells[row], draw);
        LinePrize line{hit.hits, hit.bonusHit, Prizes::classOf(game, hit.hits, hit.bonusHit)};
        if (line.prizeClass)
            result.won.add(*line.prizeClass);
        result.lines[std::size_t(row)] = line;

        TipSheet::Row sorted = sheet.cells[row];
        // Comparing sorted copies makes the match independent of the order in which numbers were
        // marked or drawn; all numbers must agree.
        std::sort(sorted.begin(), sorted.end());
        for (const ExtraDraw& extra : extraDraws) {
            auto numbers = extra.numbers;
            std::sort(numbers.begin(), numbers.end());
            if (numbers == sorted)
                result.extra.push_back({row, extra});
        }
    }
    // wholePlays also appends the leftover usable rows to result.singleRows.
    for (std::vector<int>& rows : wholePlays(sheet, game, result.singleRows)) {
        PlayPrize play{std::move(rows), game.pricePerPlay, {}};
        for (int row : play.rows)
            if (const auto& c = result.lines[std::size_t(row)]->prizeClass)
                play.won.add(*c);
        result.plays.push_back(std::move(play));
    }
    result.cost = sheetCost(sheet, game);
    return result;
}

namespace Encore {

namespace {
constexpr int Digits = 7;
constexpr long long AllSeven = 1'000'000;
constexpr std::array<long long, Digits> Left{0, 0, 5, 10, 50, 500, 10'000};
constexpr std::array<long long, Digits> Right{0, 2, 5, 10, 100, 1'000, 100'000};
} // namespace

bool isTicket(const QString& digits)
{
    if (digits.size() != Digits)
        return false;
    // The value must be exactly seven characters, each an ASCII digit; the < 128 test excludes the
    // digits of other scripts that isDigit accepts.
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

long long prize(int left, int right)
{
    // Seven matching digits from either end means all seven match. Otherwise the two tables add
    // up: 2 digits from the left and 1 from the right give 5 + 2 = 7 dollars.
    if (left >= Digits || right >= Digits)
        return AllSeven;
    return Left[std::size_t(std::max(0, left))] + Right[std::size_t(std::max(0, right))];
}

Result check(const QString& ticket, const QString& drawn)
{
    Result result;
    result.ticket = ticket;
    // An unusable drawn value or ticket returns with drawn and prize unset, and text reports that
    // as unknown.
    if (!isTicket(drawn) || drawn == QString(Digits, QLatin1Char('0')) || !isTicket(ticket))
        return result;
    result.drawn = drawn;
    // Counts the common prefix; a full match reaches 7, which prize turns into the all-seven
    // amount.
    while (result.left < Digits && ticket[result.left] == drawn[result.left])
        ++result.left;
    // Counts the common suffix the same way, indexing from the last digit.
    while (result.right < Digits && ticket[Digits - 1 - result.right] == drawn[Digits - 1 - result.right])
        ++result.right;
    result.prize = prize(result.left, result.right);
    return result;
}

QString Result::text() const
{
    if (!prize)
        return say(Msg::EncoreUnknown);
    return say(Msg::EncoreResult)
        .arg(drawn)
        .arg(left)
        .arg(right)
        .arg(*prize > 0 ? Prizes::dollars(*prize) : say(Msg::NoPrize));
}

QString Result::shortText() const
{
    if (!prize)
        return text();
    return QStringLiteral("ENCORE ") + (*prize > 0 ? Prizes::dollars(*prize) : say(Msg::NoPrize));
}

} // namespace Encore
