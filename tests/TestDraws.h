#pragma once

#include "draws/DrawDate.h"
#include "draws/DrawRecord.h"

#include <QDate>
#include <array>

// A draw record for a fixture: bonus 0 makes it an extra draw of its date.
inline DrawRecord drawRecord(const QDate& date, const std::array<int, Game::NumbersPerDraw>& numbers,
                             int bonus)
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(date);
    for (std::size_t k = 0; k < numbers.size(); ++k)
        r.zahlen[k] = std::uint8_t(numbers[k]);
    r.bonus = std::uint8_t(bonus);
    return r;
}
