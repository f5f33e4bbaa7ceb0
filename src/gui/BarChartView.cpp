/*
 * Keeps a copy of the last series and repaints it with ChartPainter over the widget's whole
 * rectangle; plotArea asks the same painter, so its rectangle matches the drawn bars.
 */
#include "gui/BarChartView.h"

#include "gui/ChartPainter.h"

#include <QPainter>

BarChartView::BarChartView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Chart1"));
    // Qt does not clear the background first, so whatever paint leaves unpainted keeps old
    // content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void BarChartView::showSeries(const StatisticSeries& series)
{
    m_shown = series;
    update();
}

QRectF BarChartView::plotArea() const
{
    return ChartPainter::plotArea(this, QRectF(rect()), m_shown);
}

void BarChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    ChartPainter::paint(painter, QRectF(rect()), m_shown);
}
