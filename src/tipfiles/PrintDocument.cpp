/*
 * Lays out what gets printed as plain values: a ticket built from the tip sheet for the next draw
 * day, a check section, report sections and the line count of a ticket. ticket keeps rows that the
 * rules of the next draw day accept and fills plays up to the game's lines per play. Rows it
 * cannot use, a short last play, the lucky number and an empty ticket are written as notes. check
 * and report turn prizes and report text into headed lists of lines.
 */
#include "tipfiles/PrintDocument.h"

#include "checking/Prizes.h"

#include <QRegularExpression>
#include <algorithm>

namespace PrintDocument {

namespace {

bool rowBegun(const TipSheet::Row& row)
{
    return std::any_of(row.begin(), row.end(), [](int v) { return v != 0; });
}

// Rows are 0-based on the sheet and 1-based in print: row 0 prints as Tip 1.
QString tipName(const MessageTable& messages, int row)
{
    return messages.text(Msg::Tip) + QLatin1Char(' ') + QString::number(row + 1);
}

} // namespace

Ticket ticket(const TipSheet& sheet, const QDate& drawDate, GameRules rules, const MessageTable& messages,
              std::optional<std::int32_t> luckyNumber, const QLocale& locale)
{
    Ticket t;
    t.drawDate = GameEras::nextDrawDay(drawDate, rules);
    // The rules are those of the era on the next draw day, which may differ from the game the
    // sheet was filled for.
    t.rules = GameEras::on(t.drawDate, rules);
    t.title = messages.text(Msg::PrintTicketFor) + QLatin1Char(' ') +
              locale.dayName(t.drawDate.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
              t.drawDate.toString(QStringLiteral("dd.MM.yyyy"));
    t.game = QStringLiteral("Lotto Max ") + GameEras::label(t.rules);

    // A row the sheet holds for a wider game can carry a number this draw does not have.
    const auto playable = [&](int row) {
        return sheet.rowUsable(row) && std::all_of(sheet.cells[row].begin(), sheet.cells[row].end(),
                                                   [&](int v) { return t.rules.contains(v); });
    };
    // Clamped to 1, so a game with no lines per play set still groups one line per play.
    const int perPlay = std::max(1, t.rules.linesPerPlay);
    for (int row = 0; row < TipSheet::Rows; ++row) {
        if (!playable(row)) {
            // Empty rows are skipped silently; only a row holding some number gets a note.
            if (rowBegun(sheet.cells[row]))
                t.notes << tipName(messages, row) + QLatin1Char(' ') + messages.text(Msg::PrintRowLeftOut);
            continue;
        }
        // A new play opens when none exists or the last is full: five usable rows with three lines
        // per play give plays 1 and 2, holding three and two lines.
        if (t.plays.empty() || int(t.plays.back().lines.size()) == perPlay)
            t.plays.push_back({int(t.plays.size()) + 1, {}, {}});
        t.plays.back().rows.push_back(row);
        t.plays.back().lines.push_back(sheet.cells[row]);
    }
    if (t.plays.empty()) {
        // Prepended so that this note is read first.
        t.notes.prepend(messages.text(Msg::PrintNothing));
    } else {
        const int count = int(t.plays.size());
        // The total is computed in qlonglong and counts a short last play as a whole one.
        t.price = QStringLiteral("%1: %2 · %3 %4 · %5: %6")
                      .arg(messages.text(Msg::PrintPricePerPlay), Prizes::dollars(t.rules.pricePerPlay))
                      .arg(count)
                      .arg(messages.text(count == 1 ? Msg::PrintPlay : Msg::PrintPlays),
                           messages.text(Msg::PrintTotal),
                           Prizes::dollars(qlonglong(count) * t.rules.pricePerPlay));
        if (int(t.plays.back().lines.size()) < perPlay)
            t.notes << messages.text(Msg::PrintQuickPick);
    }
    if (luckyNumber)
        t.notes << messages.text(Msg::LuckyNumber) + QStringLiteral(": ") + QString::number(*luckyNumber);
    return t;
}

Section check(const SheetPrizes& prizes, const QString& drawLine, const MessageTable& messages)
{
    Section s;
    s.heading = messages.text(Msg::PrintCheckOf);
    s.lines << drawLine;
    for (int row = 0; row < TipSheet::Rows; ++row) {
        const auto& line = prizes.lines[std::size_t(row)];
        // Rows without a checked line are left out of the section.
        if (!line)
            continue;
        QString text = tipName(messages, row) +
                       QStringLiteral(": %1/%2").arg(line->hits).arg(prizes.game.numbersPerDraw);
        if (line->bonus)
            text += QStringLiteral("+B");
        // Starts empty and takes the line's class only when the line has one.
        Winnings won;
        if (line->prizeClass)
            won.add(*line->prizeClass);
        s.lines << text + QStringLiteral(" – ") + won.text();
    }
    s.lines << prizes.report();
    return s;
}

Section report(const QString& heading, const QString& text)
{
    Section s;
    s.heading = heading;
    // Accepts CR LF and LF line ends; trailing lines of blanks are dropped, leading ones stay.
    s.lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    while (!s.lines.isEmpty() && s.lines.constLast().trimmed().isEmpty())
        s.lines.removeLast();
    s.fixedPitch = true;
    return s;
}

int lineCount(const Ticket& ticket)
{
    int n = 0;
    for (const Play& play : ticket.plays)
        n += int(play.lines.size());
    return n;
}

} // namespace PrintDocument
