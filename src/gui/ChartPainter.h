#pragma once

#include "statistics/StatisticSeries.h"

#include <QRectF>

class QPainter;
class QPaintDevice;

// The main chart drawn on any QPainter: the bars in their colours, the value axis from zero with
// whole-number ticks and its name, every n-th category labelled with its x value, the category axis'
// name, the title under it and the legend of the bar colours. The chart view, the window's image
// export and numerant-cli all draw with it, so a saved picture shows what is on screen.
namespace ChartPainter {

struct ValueRange
{
    double min = 0;
    double max = 1;
    double tick = 1;
};

// The drawn value axis: from zero (lower only for negative bars) to the series' upper bound, widened
// to whole ticks, so bar heights compare as the values do. The series keeps its own bounds.
ValueRange valueRange(const StatisticSeries& series);

// Every n-th category gets a label: the smallest n from 1, 2, 5, 10, ... for which labels of
// labelWidth pixels fit into the width available.
int labelStep(int bars, double labelWidth, double available);

// The pixel size of the labels in a chart of this size; the title is a quarter larger. It grows
// with the chart, so an enlarged window shows larger texts.
int labelPixels(const QSizeF& size);

// Where the bars go inside area when drawn on device (for its font resolution).
QRectF plotArea(const QPaintDevice* device, const QRectF& area, const StatisticSeries& series);

// Draws the chart into area, background included.
void paint(QPainter& painter, const QRectF& area, const StatisticSeries& series);

} // namespace ChartPainter
