#include "cli/Cli.h"
#include "gui/ChartImage.h"

#include <QGuiApplication>

// Drawing text needs a QGuiApplication; nothing is shown, so it runs on the offscreen platform.
extern "C" Q_DECL_EXPORT QCoreApplication* numerantGuiApplication(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT void numerantSaveChart(const QString& path, bool png, const StatisticSeries& series,
                                                const QSize& size)
{
    ChartImage::save(path, png ? ChartImage::Format::Png : ChartImage::Format::Svg, series, size);
}
