#pragma once

#include "draws/DrawDate.h"
#include "draws/DrawRecord.h"
#include "draws/Game.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

// Draws of 7 of 49 with a bonus, `daysApart` days apart, the same for every run of a benchmark with the
// same seed. With `perDay` above 1 the further draws of a day carry no bonus, as extra draws do.
inline std::vector<DrawRecord> randomDraws(int count, unsigned seed, const QDate& first, int daysApart = 7,
                                           int perDay = 1)
{
    std::mt19937 random(seed);
    std::vector<DrawRecord> records;
    for (int d = 0; d < count; ++d) {
        std::array<int, 49> pool;
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        std::sort(pool.begin(), pool.begin() + Game::NumbersPerDraw);
        DrawRecord r;
        r.datum = DrawDate::fromQDate(first.addDays(qint64(d / perDay) * daysApart));
        for (int i = 0; i < Game::NumbersPerDraw; ++i)
            r.zahlen[std::size_t(i)] = std::uint8_t(pool[std::size_t(i)]);
        r.bonus = d % perDay == 0 ? std::uint8_t(pool[Game::NumbersPerDraw]) : 0;
        records.push_back(r);
    }
    return records;
}

inline std::vector<DrawRecord> weeklyRandomDraws(int count, unsigned seed, const QDate& first)
{
    return randomDraws(count, seed, first);
}
