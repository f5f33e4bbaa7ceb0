#pragma once

#include "draws/DrawFile.h"
#include "draws/GameEras.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

enum class StatisticKind
{
    Frequency,
    Overdue,
    Pairs,
    Triples,
    Quads,
    CrossSums,
    Primes,
    Odd,
    Even,
    TipDistribution,
};

// What a statistic produces: bars, the category-axis title and the value-axis bounds. The generator
// reads the bars and the bounds from here, never from a chart widget. The axis names and the legend
// are for the eye only: the chart shows them, the command line's JSON leaves them out.
struct StatisticSeries
{
    enum class Scale
    {
        Fixed,
        Automatic
    };
    using Rgb = std::uint32_t; // 0xRRGGBB
    static constexpr Rgb Red = 0xFF0000;
    static constexpr Rgb Green = 0x008000;

    struct Bar
    {
        double x = 0;
        double y = 0;
        std::optional<Rgb> colour; // none: the series' own colour
        bool operator==(const Bar&) const = default;
    };

    struct LegendEntry
    {
        Rgb colour = Green;
        QString text;
        bool operator==(const LegendEntry&) const = default;
    };

    std::vector<Bar> bars;
    QString title;
    QString categoryName; // what the x values are
    QString valueName;    // what the bar heights count
    std::vector<LegendEntry> legend;

    // What made the series, so that its texts can be made again in another language.
    struct Source
    {
        StatisticKind kind = StatisticKind::Frequency;
        StatisticWindow window;
        GameRules rules = GameRules::Classic;
        bool rates = false;
        bool operator==(const Source& o) const
        {
            return kind == o.kind && rules == o.rules && rates == o.rates && window.start == o.window.start &&
                   window.end == o.window.end && window.closedStart == o.window.closedStart &&
                   window.mainDrawOnly == o.window.mainDrawOnly;
        }
    };
    std::optional<Source> source;
    Scale scale = Scale::Fixed;
    double axisMinimum = 0;
    double axisMaximum = 0;

    // Fixed scale: the bounds are the smallest and largest bar value.
    void setFixedBoundsFromBars()
    {
        scale = Scale::Fixed;
        if (bars.empty()) {
            axisMinimum = axisMaximum = 0;
            return;
        }
        auto [lo, hi] = std::minmax_element(bars.begin(), bars.end(),
                                            [](const Bar& a, const Bar& b) { return a.y < b.y; });
        axisMinimum = lo->y;
        axisMaximum = hi->y;
    }

    // Automatic scale: the bounds follow the bars and always include the origin 0.
    void setAutomaticBoundsFromBars()
    {
        scale = Scale::Automatic;
        axisMinimum = 0;
        axisMaximum = 0;
        for (const Bar& b : bars) {
            axisMinimum = std::min(axisMinimum, b.y);
            axisMaximum = std::max(axisMaximum, b.y);
        }
    }

    bool operator==(const StatisticSeries&) const = default;
};
