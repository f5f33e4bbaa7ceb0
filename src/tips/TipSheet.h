#pragma once

#include "draws/Game.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

// The twelve tips of the sheet. A cell is 0 (empty) or a number of the game; the cell rule keeps it so.
// The result fields are what the complete check found for each row; the views make their texts.
struct TipSheet
{
    static constexpr int Rows = 12;
    static constexpr int Cells = Game::NumbersPerDraw;
    using Row = std::array<int, Cells>;

    // Number of the first edit field of each row; the fields of a row are consecutive.
    static constexpr std::array<int, Rows> FirstEdit{1, 8, 15, 22, 29, 42, 49, 57, 64, 71, 94, 101};

    enum class Mark
    {
        None,
        Hit,
        Bonus
    }; // cell colour: window background, lime, yellow
    struct RowHits
    {
        int hits = 0;
        bool bonus = false; // a tip number equals the bonus number
        bool operator==(const RowHits&) const = default;
    };

    std::array<Row, Rows> cells{};
    std::array<bool, Rows> locked{};
    std::array<std::optional<RowHits>, Rows> hits{};
    std::array<std::optional<int>, Rows> crossSums{};
    std::array<std::array<Mark, Cells>, Rows> marks{};
    int tipCount = 6;

    // The cell rule: a number of the game, anything else (text, blanks, 0, 50 in 7 of 49, -3) becomes
    // empty (0).
    static int cellValue(const QString& text, const Game& game)
    {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        return ok && game.contains(v) ? v : 0;
    }
    static QString cellText(int value) { return value >= 1 ? QString::number(value) : QString(); }

    bool rowComplete(int row) const
    {
        for (int v : cells[row])
            if (v == 0)
                return false;
        return true;
    }
    // Cells whose number appears elsewhere in the row too; empty cells never count.
    static std::array<bool, Cells> repeatedCells(const Row& row)
    {
        std::array<bool, Cells> repeated{};
        for (int i = 0; i < Cells; ++i)
            for (int j = i + 1; j < Cells; ++j)
                if (row[i] != 0 && row[i] == row[j])
                    repeated[i] = repeated[j] = true;
        return repeated;
    }
    static bool hasRepeat(const Row& row)
    {
        const auto repeated = repeatedCells(row);
        return std::find(repeated.begin(), repeated.end(), true) != repeated.end();
    }
    // What checks, counts and searches take: seven numbers, none of them twice.
    bool rowUsable(int row) const { return rowComplete(row) && !hasRepeat(cells[row]); }

    void clearRow(int row)
    {
        cells[row] = {};
        hits[row].reset();
        crossSums[row].reset();
        marks[row] = {};
    }

    bool operator==(const TipSheet&) const = default;
};
