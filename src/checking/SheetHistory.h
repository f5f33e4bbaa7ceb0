#pragma once

#include "checking/SheetPrizes.h"
#include "draws/GameEras.h"
#include "draws/RunControl.h"

#include <QDate>
#include <vector>

// "What would this sheet have won?": the sheet's complete rows against every main draw of a span and
// the extra draws of each date, each draw under the game in force on its date.
struct SheetHistory
{
    struct ClassCount
    {
        Prizes::PrizeClass prizeClass;
        int count = 0;
        double expected = 0; // what the odds let one expect over the same draws and lines
    };
    struct BestDraw
    {
        QDate date;
        int position = 0;  // of the main draw in the file
        QString bestClass; // empty: only an extra draw or nothing
        Winnings won;
        int extraMatches = 0;
    };
    static constexpr int BestShown = 5;

    int draws = 0;
    std::vector<ClassCount> classes; // every class of every game, highest first
    Winnings won;
    long long cost = 0;
    int extraMatches = 0;
    std::vector<BestDraw> best; // the best draws, best first
    bool stopped = false;       // the run was stopped; the figures cover the draws before
    QDate first, last;          // the span the figures cover

    const ClassCount* count(const QString& className) const;
};

// Every main draw from `from` to the record at `lastPosition` (the draw on display), oldest first.
SheetHistory sheetHistory(const std::vector<DrawRecord>& records, const TipSheet& sheet, const QDate& from,
                          int lastPosition, GameRules rules, const RunControl& run = {});
