/*
 * Lays out a print document as pages measured in points on any paged paint device, and writes it
 * as a PDF. Pages holds the state that the painting functions share: the usable area inside the
 * margin, the current y and the page number. Each painting function asks Pages for room with
 * need() before it draws a block, then moves y on with advance() or text(). paint() draws the
 * ticket, the sections and the chart in that order and ends with the last footer. writePdf()
 * paints onto a PDF writer in memory and hands the finished bytes to OutputFile in one step.
 */
#include "gui/PrintPainter.h"

#include "checking/Prizes.h"
#include "draws/Error.h"
#include "draws/OutputFile.h"
#include "gui/ChartImage.h"
#include "gui/ChartPainter.h"

#include <QBuffer>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace PrintPainter {

namespace {

// Every length below is in points (1/72 inch); the painter is scaled so that one unit is one point.
constexpr double Margin = 42; // 15 mm, what the page gives less of is kept inside the printable area
// The strip at the bottom of the area that holds the footer; body blocks must end above it.
constexpr double FooterHeight = 18;
constexpr double Gap = 10;
constexpr double CellWidth = 38;
constexpr double LineHeight = 32;
constexpr double LabelWidth = 64;
constexpr double PlayHeading = 22;

// Ink is for text, Frame is for lines, frames and the footer, and Shade fills the number cells.
const QColor Ink(0x20, 0x20, 0x20);
const QColor Frame(0x90, 0x90, 0x90);
const QColor Shade(0xEE, 0xF3, 0xEE);

// Returns a sans or monospaced font whose pixel size equals the given points, because the
// painter's units are points.
QFont font(int points, bool bold = false, bool fixedPitch = false)
{
    QFont f(fixedPitch ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
    // Pixels of the scaled painter are points.
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}

// Tracks where the next block goes on the current page and starts new pages. One object spans one
// paint() call, and the painter must already be begun on the device.
class Pages
{
public:
    Pages(QPainter& painter, QPagedPaintDevice& device, const MessageTable& messages)
        : m_painter(painter)
        , m_device(device)
        , m_pageWord(messages.text(Msg::PrintPage))
    {
        // The painter's origin is the top left of the printable rectangle, so each side adds only
        // what the device's unprintable edge leaves short of Margin. A 12-point edge adds 30
        // points; the 15 mm margins set by writePdf (about 42.5 points) add nothing.
        const QRectF paintRect = device.pageLayout().paintRectPoints();
        const QRectF fullRect = device.pageLayout().fullRectPoints();
        const double left = std::max(0.0, Margin - (paintRect.left() - fullRect.left()));
        const double top = std::max(0.0, Margin - (paintRect.top() - fullRect.top()));
        const double right = std::max(0.0, Margin - (fullRect.right() - paintRect.right()));
        const double bottom = std::max(0.0, Margin - (fullRect.bottom() - paintRect.bottom()));
        m_area = QRectF(QPointF(0, 0), paintRect.size()).adjusted(left, top, -right, -bottom);
        // Drops any earlier transform and sets device pixels per point (1200 dpi gives 16.67), so
        // every later coordinate is in points.
        m_painter.resetTransform();
        m_painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        m_y = m_area.top();
    }

    QPainter& painter() { return m_painter; }
    double left() const { return m_area.left(); }
    double width() const { return m_area.width(); }
    double y() const { return m_y; }
    void advance(double height) { m_y += height; }

    // Room for a block of `height`: a new page when it does not fit below what is painted, unless the page
    // is still empty (a block taller than a page is cut rather than lost).
    void need(double height)
    {
        // A block fits when its bottom stays above the footer strip. The second test keeps a fresh
        // page from being turned again for a block that can never fit.
        if (m_y + height <= m_area.bottom() - FooterHeight || m_y == m_area.top())
            return;
        // The finished page gets its footer before the device turns the page, so every page except
        // the last is numbered here.
        footer();
        m_device.newPage();
        ++m_page;
        m_y = m_area.top();
    }

    // A text wrapped to the width; returns its height.
    double text(const QString& text, const QFont& f, double indent = 0, const QColor& colour = Ink)
    {
        m_painter.setFont(f);
        // The box is as wide as the area less the indent and has practically unbounded height, so
        // boundingRect gives the wrapped height. The text is measured before need() because need()
        // may start a new page and move y.
        const QRectF box(left() + indent, 0, width() - indent, 100000);
        const double height = m_painter.boundingRect(box, Qt::TextWordWrap, text).height();
        need(height);
        m_painter.setFont(f); // a new page's footer changed it
        m_painter.setPen(colour);
        m_painter.drawText(box.translated(0, m_y), Qt::TextWordWrap, text);
        m_y += height;
        return height;
    }

    // Paints the footer of the last page and returns the page count; call it after the last block.
    int finish()
    {
        footer();
        return m_page;
    }

private:
    void footer()
    {
        m_painter.setFont(font(8));
        m_painter.setPen(Frame);
        // The footer text sits in the lower 12 points of the strip: a fixed name on the left, and
        // the page word with the number on the right.
        const QRectF box(left(), m_area.bottom() - FooterHeight + 6, width(), FooterHeight - 6);
        m_painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Torvane Numerant"));
        m_painter.drawText(box, Qt::AlignRight | Qt::AlignBottom,
                           m_pageWord + QLatin1Char(' ') + QString::number(m_page));
    }

    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    QString m_pageWord;
    QRectF m_area;
    double m_y = 0;
    int m_page = 1;
};

// Index 0 gives "A" and 1 gives "B"; the letter labels a line of a play.
QString lineLetter(int index)
{
    return QString(QChar(u'A' + index));
}

void paintPlay(Pages& pages, const PrintDocument::Ticket& ticket, const PrintDocument::Play& play,
               const MessageTable& messages)
{
    // A play shows at least as many lines as the rules ask for per play; lines that the play does
    // not fill are printed as quick picks.
    const int lines = std::max(int(play.lines.size()), ticket.rules.linesPerPlay);
    // The whole box is reserved at once so that a play is never split across pages. With two lines
    // per play it is 22 + 2 × 32 + 8 = 94 points, plus the 10-point gap.
    const double height = PlayHeading + lines * LineHeight + 8;
    pages.need(height + Gap);
    QPainter& p = pages.painter();
    const double x = pages.left();
    const double y = pages.y();
    // The width holds the letter label, one cell per drawn number and 8 points of padding on each
    // side.
    const double boxWidth = LabelWidth + Game::NumbersPerDraw * CellWidth + 16;
    p.setPen(QPen(Frame, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(x, y, boxWidth, height), 4, 4);

    p.setPen(Ink);
    p.setFont(font(11, true));
    const QRectF heading(x + 8, y + 4, boxWidth - 16, PlayHeading - 4);
    p.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
               messages.text(Msg::PrintPlay) + QLatin1Char(' ') + QString::number(play.number));
    p.setFont(font(10));
    p.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, Prizes::dollars(ticket.rules.pricePerPlay));

    for (int l = 0; l < lines; ++l) {
        const double top = y + PlayHeading + l * LineHeight;
        const QRectF label(x + 8, top, LabelWidth - 8, LineHeight);
        p.setPen(Ink);
        p.setFont(font(14, true));
        p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, lineLetter(l));
        // Only lines that the play holds reach the row and number lookups below, so play.rows and
        // play.lines are read only at l < play.lines.size().
        if (l >= int(play.lines.size())) {
            // Left to the retailer's quick pick.
            p.setFont(font(9));
            p.setPen(Frame);
            p.drawText(QRectF(x + LabelWidth, top, Game::NumbersPerDraw * CellWidth, LineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quick Pick"));
            continue;
        }
        p.setFont(font(8));
        p.setPen(Frame);
        // The row number is shown one-based, next to the letter.
        p.drawText(label.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   messages.text(Msg::Tip) + QLatin1Char(' ') +
                       QString::number(play.rows[std::size_t(l)] + 1));
        for (int c = 0; c < Game::NumbersPerDraw; ++c) {
            // Each cell is inset 2 points inside its 38 × 32 slot, which leaves 34 × 28 and a gap
            // between neighbours.
            const QRectF cell(x + LabelWidth + c * CellWidth + 2, top + 2, CellWidth - 4, LineHeight - 4);
            p.setPen(QPen(Frame, 0.6));
            p.setBrush(Shade);
            p.drawRoundedRect(cell, 3, 3);
            p.setPen(Ink);
            p.setFont(font(18, true));
            p.drawText(cell, Qt::AlignCenter, QString::number(play.lines[std::size_t(l)][std::size_t(c)]));
        }
    }
    // Drops the shade brush so that later frames and lines are not filled.
    p.setBrush(Qt::NoBrush);
    // y moves only now, because every part of the box was placed relative to the y taken before
    // drawing.
    pages.advance(height + Gap);
}

// Paints the ticket block: the title, the game, each play as a box, the price line when there is
// one, then the notes, followed by a double gap.
void paintTicket(Pages& pages, const PrintDocument::Ticket& ticket, const MessageTable& messages)
{
    pages.text(ticket.title, font(18, true));
    pages.text(ticket.game, font(12));
    pages.advance(Gap);
    for (const PrintDocument::Play& play : ticket.plays)
        paintPlay(pages, ticket, play, messages);
    if (!ticket.price.isEmpty())
        pages.text(ticket.price, font(12, true));
    pages.advance(4);
    for (const QString& note : ticket.notes)
        pages.text(note, font(10));
    pages.advance(Gap * 2);
}

void paintSection(Pages& pages, const PrintDocument::Section& section)
{
    // The heading stays with the first lines.
    pages.need(40);
    pages.text(section.heading, font(13, true));
    QPainter& p = pages.painter();
    p.setPen(QPen(Frame, 0.8));
    // Draws a rule under the heading, 2 points below its text, across the full width.
    p.drawLine(QPointF(pages.left(), pages.y() + 2), QPointF(pages.left() + pages.width(), pages.y() + 2));
    pages.advance(6);
    // An empty line is printed as a space so that it keeps a line's height instead of measuring
    // none. Fixed-pitch sections use 8 points so that wide columns fit the width.
    for (const QString& line : section.lines)
        pages.text(line.isEmpty() ? QStringLiteral(" ") : line,
                   font(section.fixedPitch ? 8 : 10, false, section.fixedPitch));
    pages.advance(Gap * 2);
}

void paintChart(Pages& pages, const StatisticSeries& chart)
{
    // Drawn at the size of the saved picture and scaled onto the page, so it looks as the picture does;
    // its lines and texts stay vectors.
    const QSizeF size(ChartImage::DefaultSize);
    // The chart is scaled to the width of the area; on A4 with writePdf's margins that column is
    // about 510 points wide.
    const double scale = pages.width() / size.width();
    pages.need(size.height() * scale);
    QPainter& p = pages.painter();
    // save/restore keeps the chart's translation and scale from leaking into the point coordinates
    // that Pages uses afterwards.
    p.save();
    p.translate(pages.left(), pages.y());
    p.scale(scale, scale);
    ChartPainter::paint(p, QRectF(QPointF(0, 0), size), chart);
    p.restore();
    pages.advance(size.height() * scale + Gap);
}

} // namespace

// Expects the painter to be begun on the device already. Paints the ticket, the sections and a
// chart that has bars, in that order, and returns the page count.
int paint(QPainter& painter, QPagedPaintDevice& device, const PrintDocument::Document& document,
          const MessageTable& messages)
{
    Pages pages(painter, device, messages);
    if (document.ticket)
        paintTicket(pages, *document.ticket, messages);
    for (const PrintDocument::Section& section : document.sections)
        paintSection(pages, section);
    if (document.chart && !document.chart->bars.empty())
        paintChart(pages, *document.chart);
    return pages.finish();
}

QPageSize paperFor(const QLocale& locale)
{
    // The territories listed here get Letter whatever their measurement system. Any other
    // territory gets Letter only with the US imperial system, and A4 otherwise.
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
        return QPageSize(QPageSize::Letter);
    default:
        return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
    }
}

void writePdf(const QString& path, const PrintDocument::Document& document, const QPageSize& paper,
              const MessageTable& messages)
{
    // Painted in memory first: a document that cannot be made never touches the file.
    QByteArray bytes;
    {
        // The buffer, writer and painter live in this block. The painter ends and the writer is
        // destroyed, which finishes the PDF in bytes, before anything is written to the path.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Torvane Numerant"));
        writer.setTitle(document.ticket ? document.ticket->title : QStringLiteral("Torvane Numerant"));
        writer.setPageSize(paper);
        // Margins of 15 mm match Margin, so Pages adds no further inset.
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter painter;
        // If painting cannot start, a FileError naming the target path in native separators is
        // thrown before the file is touched.
        if (!painter.begin(&writer))
            throw FileError{QStringLiteral("Die Datei %1 kann nicht geschrieben werden: das PDF kann nicht "
                                           "erzeugt werden")
                                .arg(QDir::toNativeSeparators(path))};
        paint(painter, writer, document, messages);
        painter.end();
    }
    // Only now is the file written, through OutputFile, which writes it whole or not at all.
    OutputFile::write(path, bytes);
}

} // namespace PrintPainter
