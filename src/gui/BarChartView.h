#pragma once

#include "statistics/StatisticSeries.h"

#include <QWidget>

// Chart1: draws one StatisticSeries with ChartPainter, the painter of the saved pictures, so the
// window shows what a picture or numerant-cli draws, and texts grow with the window.
class BarChartView : public QWidget
{
    Q_OBJECT
public:
    explicit BarChartView(QWidget* parent = nullptr);

    void showSeries(const StatisticSeries& series);
    const StatisticSeries& shownSeries() const { return m_shown; }

    // Where the bars are drawn at the view's present size.
    QRectF plotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatisticSeries m_shown;
};
