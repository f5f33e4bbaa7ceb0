/*
 * Draws the bar chart on any QPainter. layOut sizes the fonts from the area, finds the value range
 * and ticks, and keeps the plot rectangle left over after reserving room for tick labels, axis
 * names, legend and title. paint and plotArea both call it, so the rectangle from plotArea matches
 * where paint puts the bars. valueRange, labelStep and labelPixels are the pure rules behind the
 * axes and text sizes.
 */
#include "gui/ChartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <array>
#include <cmath>
#include <vector>

namespace ChartPainter {

namespace {

// Whole-number ticks, about six of them.
double tickInterval(double range)
{
    // The first step giving at most 8 intervals wins: a range of 37 gives 18.5 for 2 and 7.4 for
    // 5, so the step is 5. Ranges above 8000 fall through.
    for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0})
        if (range / step <= 8)
            return step;
    // A range of 12000 gives a step of 1500.
    return std::ceil(range / 8);
}

QColor colourOf(StatisticSeries::Rgb rgb)
{
    // The series stores 0xRRGGBB; forcing the top byte to FF makes the colour opaque.
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

QString categoryText(double x)
{
    // Truncates toward zero, so 2.7 prints as "2"; used for tick values and category x values
    // alike.
    return QString::number(qint64(x));
}

// Everything the drawing places, worked out once for painting and for plotArea().
struct Layout
{
    QFont labelFont;
    QFont titleFont;
    double unit = 8;
    ValueRange range;
    std::vector<double> ticks;
    QRectF plot;
    double valueNameLeft = 0;
};

Layout layOut(const QPaintDevice* device, const QRectF& area, const StatisticSeries& series)
{
    Layout l;
    // The label pixel size also serves as the unit for padding and gaps throughout.
    l.unit = labelPixels(area.size());
    l.labelFont = QFont(QStringLiteral("DejaVu Sans"));
    l.labelFont.setStyleHint(QFont::SansSerif);
    l.labelFont.setPixelSize(int(l.unit));
    l.titleFont = l.labelFont;
    l.titleFont.setPixelSize(int(l.unit * 1.25));
    const QFontMetricsF labels(l.labelFont, device);
    const QFontMetricsF title(l.titleFont, device);

    l.range = valueRange(series);
    // Ticks at whole multiples of the interval, anchored at zero.
    for (double v = std::ceil(l.range.min / l.range.tick) * l.range.tick; v <= l.range.max + 1e-9;
         v += l.range.tick)
        l.ticks.push_back(v);
    double valueWidth = 0;
    for (double v : l.ticks)
        valueWidth = std::max(valueWidth, labels.horizontalAdvance(categoryText(v)));

    const double pad = l.unit;
    const double line = labels.height();
    const double valueName = series.valueName.isEmpty() ? 0 : line * 1.4;
    // With a legend, the top margin leaves a line above the plot, where drawLegend puts it.
    const double top = series.legend.empty() ? pad / 2 + line / 2 : pad / 2 + line * 1.6;
    // Reserves, in paint's order, the tick marks, the category labels, the optional category name
    // and the title.
    const double bottom = pad / 2 + l.unit * 0.3 + line * 1.2 +
                          (series.categoryName.isEmpty() ? 0 : line * 1.3) + title.height() * 1.3;
    l.valueNameLeft = area.left() + pad / 2;
    l.plot = area.adjusted(pad / 2 + valueName + valueWidth + l.unit * 0.6, top, -pad, -bottom);
    // If the reserved margins leave no room, the whole area becomes the plot.
    if (l.plot.width() < 1 || l.plot.height() < 1)
        l.plot = area; // too small to hold the texts: bars only
    return l;
}

void drawLegend(QPainter& painter, const Layout& l, const QFontMetricsF& labels,
                const std::vector<StatisticSeries::LegendEntry>& legend)
{
    // The total width is summed first so the entries end at the plot's right edge. Adding one
    // trailing unit*1.2 back removes the gap after the last entry.
    const double box = labels.ascent() * 0.9;
    const double gap = l.unit * 0.4;
    double width = 0;
    for (const auto& entry : legend)
        width += box + gap + labels.horizontalAdvance(entry.text) + l.unit * 1.2;
    double x = l.plot.right() - width + l.unit * 1.2;
    // The legend line sits 1.3 lines above the plot, inside the top margin that layOut reserved.
    const double y = l.plot.top() - labels.height() * 1.3;
    for (const auto& entry : legend) {
        const QColor colour = colourOf(entry.colour);
        const QRectF swatch(x, y + (labels.height() - box) / 2, box, box);
        painter.fillRect(swatch, colour);
        painter.setPen(QPen(colour.darker(150), 0));
        painter.drawRect(swatch);
        painter.setPen(Qt::black);
        const double textWidth = labels.horizontalAdvance(entry.text);
        painter.drawText(QRectF(x + box + gap, y, textWidth + 1, labels.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        x += box + gap + textWidth + l.unit * 1.2;
    }
}

} // namespace

ValueRange valueRange(const StatisticSeries& series)
{
    double lo = series.axisMinimum;
    double hi = series.axisMaximum;
    // NaN or infinite bounds fall back to 0 to 1.
    if (!std::isfinite(lo) || !std::isfinite(hi))
        lo = 0, hi = 1;
    lo = std::min(lo, 0.0);
    // Bounds of 0 and 0 become 0 to 1.
    hi = std::max(hi, lo + 1); // no bars or all zero still need a visible range
    // The tick is found from the raw range, the bounds are rounded out to it, and then the tick is
    // found again from the widened range. For a maximum of 8.5 the tick is 2, the top becomes 10,
    // and 10 again gives 2.
    const double tick = tickInterval(hi - lo);
    lo = std::floor(lo / tick) * tick;
    hi = std::ceil(hi / tick) * tick;
    return {lo, hi, tickInterval(hi - lo)};
}

int labelStep(int bars, double labelWidth, double available)
{
    if (bars <= 0)
        return 1;
    // With 49 bars, labels 30 wide and 600 available, step 1 needs 1470 and step 2 needs 735, so
    // step 5, needing 294, is chosen.
    for (int step : std::array{1, 2, 5, 10, 20, 25, 50, 100})
        if (double(bars) / step * labelWidth <= available)
            return step;
    return 100;
}

int labelPixels(const QSizeF& size)
{
    // The shorter side is divided by 45 and clamped to 8 to 40, so a 900 by 450 chart gets
    // 10-pixel labels.
    return int(std::clamp(std::min(size.width(), size.height()) / 45.0, 8.0, 40.0));
}

QRectF plotArea(const QPaintDevice* device, const QRectF& area, const StatisticSeries& series)
{
    return layOut(device, area, series).plot;
}

void paint(QPainter& painter, const QRectF& area, const StatisticSeries& series)
{
    // save and restore leave the caller's painter state as it was.
    painter.save();
    painter.fillRect(area, Qt::white);

    const Layout l = layOut(painter.device(), area, series);
    const QFontMetricsF labels(l.labelFont, painter.device());
    const QFontMetricsF title(l.titleFont, painter.device());
    const QRectF& plot = l.plot;
    const double unit = l.unit;

    // Values outside the range are clamped to the plot's edges; valueRange keeps max above min, so
    // the division is never by zero.
    const auto yOf = [&](double v) {
        const double t =
            (std::clamp(v, l.range.min, l.range.max) - l.range.min) / (l.range.max - l.range.min);
        return plot.bottom() - t * plot.height();
    };

    // Grid and value labels
    painter.setFont(l.labelFont);
    for (double v : l.ticks) {
        const double y = yOf(v);
        painter.setPen(QPen(QColor(220, 220, 220), 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(plot.left() - unit * 0.3, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(area.left(), y - labels.height() / 2, plot.left() - unit * 0.5 - area.left(),
                                labels.height()),
                         Qt::AlignRight | Qt::AlignVCenter, categoryText(v));
    }

    // Bars, rising from zero
    const int n = int(series.bars.size());
    // Each bar gets an equal slot and fills its middle 80%; with no bars the slot is unused.
    const double slot = n > 0 ? plot.width() / n : plot.width();
    const double base = yOf(0.0);
    for (int i = 0; i < n; ++i) {
        const auto& bar = series.bars[std::size_t(i)];
        const double top = yOf(bar.y);
        // min and abs let a negative bar hang down from the zero line.
        const QRectF rect(plot.left() + slot * (i + 0.1), std::min(top, base), slot * 0.8,
                          std::abs(base - top));
        const QColor colour = colourOf(bar.colour.value_or(StatisticSeries::Green));
        painter.fillRect(rect, colour);
        // Thin bars get no outline, so the darker edge does not cover their colour.
        if (rect.width() >= 4) {
            painter.setPen(QPen(colour.darker(150), 0));
            painter.drawRect(rect);
        }
    }

    // Axes and category labels
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    double widest = 0;
    for (const auto& bar : series.bars)
        widest = std::max(widest, labels.horizontalAdvance(categoryText(bar.x)));
    // Labels are chosen by the x value modulo the step, not by position, so with step 5 the
    // categories 5, 10 and 15 are labelled. Each label box spans step slots centred on its bar.
    const int step = labelStep(n, widest + unit * 0.8, plot.width());
    for (int i = 0; i < n; ++i) {
        const qint64 x = qint64(series.bars[std::size_t(i)].x);
        if (x % step != 0)
            continue;
        const double cx = plot.left() + slot * (i + 0.5);
        painter.drawLine(QPointF(cx, plot.bottom()), QPointF(cx, plot.bottom() + unit * 0.3));
        painter.drawText(
            QRectF(cx - slot * step / 2, plot.bottom() + unit * 0.3, slot * step, labels.height()),
            Qt::AlignHCenter | Qt::AlignTop, categoryText(double(x)));
    }

    // The axes' names: the category's under its labels, the value's turned along its axis
    double below = plot.bottom() + unit * 0.3 + labels.height() * 1.2;
    // below tracks the next free line under the category labels, so the title moves down when a
    // category name is drawn.
    if (!series.categoryName.isEmpty()) {
        painter.drawText(QRectF(plot.left(), below, plot.width(), labels.height() * 1.3),
                         Qt::AlignHCenter | Qt::AlignVCenter, series.categoryName);
        below += labels.height() * 1.3;
    }
    if (!series.valueName.isEmpty()) {
        painter.save();
        // The text is turned about a point in the reserved left strip, level with the plot's
        // middle, so it reads bottom to top along the value axis.
        painter.translate(l.valueNameLeft, plot.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), labels.height() * 1.2),
                         Qt::AlignHCenter | Qt::AlignTop, series.valueName);
        painter.restore();
    }
    if (!series.legend.empty())
        drawLegend(painter, l, labels, series.legend);

    painter.setFont(l.titleFont);
    // The title comes last, in the larger font, under the category name when there is one.
    painter.drawText(QRectF(area.left(), below, area.width(), title.height() * 1.3),
                     Qt::AlignHCenter | Qt::AlignVCenter, series.title);
    painter.restore();
}

} // namespace ChartPainter
