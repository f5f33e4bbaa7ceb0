/*
 * Turns a StatisticSeries into PNG or SVG bytes by running ChartPainter::paint on an in-memory
 * image or SVG generator, then hands the bytes to OutputFile::write. formatOf picks the format
 * from the path's suffix, ignoring case. save draws first and writes only when drawing produced
 * bytes; otherwise it throws a FileError naming the path and the requested size.
 */
#include "gui/ChartImage.h"

#include "draws/Error.h"
#include "draws/OutputFile.h"
#include "gui/ChartPainter.h"
#include "language/MessageTable.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace ChartImage {

namespace {

// The path is shown with the platform's separators, and the reason is filled into the
// FileNotWritten message.
[[noreturn]] void cannotWrite(const QString& path, const QString& reason)
{
    throw FileError{say(Msg::FileNotWritten).arg(QDir::toNativeSeparators(path), reason)};
}

QByteArray pngBytes(const StatisticSeries& series, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A null image, for example from an empty size, yields empty bytes, which save turns into an
    // error.
    if (image.isNull())
        return {};
    {
        // The inner scope destroys the painter, which finishes its drawing before the image is
        // encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        ChartPainter::paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), series);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An encoding failure also returns empty bytes, so save reports it the same way.
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray svgBytes(const StatisticSeries& series, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(series.title);
    generator.setDescription(QStringLiteral("Torvane Numerant"));
    QPainter painter;
    // If the generator cannot start painting, empty bytes signal the failure.
    if (!painter.begin(&generator))
        return {};
    ChartPainter::paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), series);
    // end() completes the SVG document in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

} // namespace

std::optional<Format> formatOf(const QString& path)
{
    // "Chart.PNG" gives "png" and so Png; a path without a suffix, or with any other suffix, gives
    // nullopt.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    return std::nullopt;
}

void save(const QString& path, Format format, const StatisticSeries& series, QSize size)
{
    // Drawn in memory first: a picture that cannot be made never touches the file.
    const QByteArray bytes = format == Format::Png ? pngBytes(series, size) : svgBytes(series, size);
    if (bytes.isEmpty())
        cannotWrite(path, say(Msg::ImageNotMade).arg(size.width()).arg(size.height()));
    OutputFile::write(path, bytes);
}

} // namespace ChartImage
