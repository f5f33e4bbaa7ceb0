#pragma once

#include "language/MessageTable.h"
#include "tipfiles/PrintDocument.h"

#include <QLocale>
#include <QPageSize>
#include <QString>

class QPainter;
class QPagedPaintDevice;

// The printed pages of a PrintDocument, painted on any paged device: the window's printer and preview,
// the PDF of the window and of numerant-cli. Needs Qt Gui and Svg, no widget.
namespace PrintPainter {

// Paints every page on the device the painter has begun on, starting new pages as they fill up; returns
// how many pages were painted.
int paint(QPainter& painter, QPagedPaintDevice& device, const PrintDocument::Document& document,
          const MessageTable& messages);

// Letter where it is the usual paper (the Americas' letter countries), A4 elsewhere.
QPageSize paperFor(const QLocale& locale);

// The document as PDF, written as OutputFile writes: whole or not at all (FileError).
void writePdf(const QString& path, const PrintDocument::Document& document, const QPageSize& paper,
              const MessageTable& messages);

} // namespace PrintPainter
