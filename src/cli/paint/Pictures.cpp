/*
 * Exports C functions from the paint library so that they can be looked up by name at run time:
 * one creates the offscreen GUI application, one saves a chart as PNG or SVG, and one writes a
 * PDF.
 */
#include "cli/Cli.h"
#include "gui/ChartImage.h"
#include "gui/PrintPainter.h"

#include <QGuiApplication>

// Drawing text needs a QGuiApplication; nothing is shown, so it runs on the offscreen platform.
extern "C" Q_DECL_EXPORT QCoreApplication* numerantGuiApplication(int& argc, char** argv)
{
    // This must be set before the QGuiApplication is constructed. The caller owns the returned
    // object, and main keeps it in a unique_ptr.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT void numerantSaveChart(const QString& path, bool png, const StatisticSeries& series,
                                                const QSize& size)
{
    ChartImage::save(path, png ? ChartImage::Format::Png : ChartImage::Format::Svg, series, size);
}

extern "C" Q_DECL_EXPORT void numerantPrintPdf(const QString& path, const PrintDocument::Document& document,
                                               const QString& paper, const MessageTable& messages)
{
    // With an empty paper name, the system locale chooses the paper; "letter" gives Letter, and
    // any other text gives A4.
    const QPageSize size =
        paper.isEmpty() ? PrintPainter::paperFor(QLocale::system())
                        : QPageSize(paper == QLatin1String("letter") ? QPageSize::Letter : QPageSize::A4);
    PrintPainter::writePdf(path, document, size, messages);
}
