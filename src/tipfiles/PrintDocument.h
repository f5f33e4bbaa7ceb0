#pragma once

#include "checking/SheetPrizes.h"
#include "draws/GameEras.h"
#include "language/MessageTable.h"
#include "statistics/StatisticSeries.h"
#include "tips/TipSheet.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// What the program prints, laid out as plain values before any painter sees them: the ticket for the
// next draw, sections of text (the check, the backtest, the rule audit) and the chart on display. The
// window's printer and PDF and numerant-cli's PDF paint the same document.
namespace PrintDocument {

// The lines of one play as they go onto the slip, in the order of the sheet.
struct Play
{
    int number = 0;        // 1-based
    std::vector<int> rows; // 0-based rows of the sheet, one per line
    std::vector<TipSheet::Row> lines;
};

struct Ticket
{
    QString title; // "Lottoschein für Dienstag, 14.04.2026"
    QString game;  // "Lotto Max 7 aus 52"
    QDate drawDate;
    Game rules;
    std::vector<Play> plays;
    QString price; // "Preis je Spiel: $6 · 3 Spiele · Gesamt: $18"
    // Rows left out, the quick pick of a short play, the lucky number, or that there is nothing to play.
    QStringList notes;
};

struct Section
{
    QString heading;
    QStringList lines;
    bool fixedPitch = false; // a report whose columns are aligned with blanks
};

struct Document
{
    std::optional<Ticket> ticket;
    std::vector<Section> sections;
    std::optional<StatisticSeries> chart;
};

// The ticket for the draw after the loaded one (drawDate): every row that holds seven different numbers
// of the game, in plays of the game's lines per play. A row begun but not usable is left out and named in
// the notes; the price counts every play, a short last one too.
Ticket ticket(const TipSheet& sheet, const QDate& drawDate, GameRules rules, const MessageTable& messages,
              std::optional<std::int32_t> luckyNumber = {}, const QLocale& locale = QLocale());

// Each checked line's class and each play's winnings against the draw on display (drawLine).
Section check(const SheetPrizes& prizes, const QString& drawLine, const MessageTable& messages);

// A report text ("Test.txt") as a section of fixed-pitch lines.
Section report(const QString& heading, const QString& text);

// The number of lines a ticket puts on its slip.
int lineCount(const Ticket& ticket);

} // namespace PrintDocument
