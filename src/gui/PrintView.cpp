/*
 * Gathers what the window can print into a PrintDocument and sends it to the print dialog, the
 * preview or a PDF file. document() builds the content from the session, and setPaper() picks the
 * paper and the document name. Each action runs inside the window's guarded() call. Every modal
 * dialog is shown through showDialog, which tests can replace.
 */
#include "gui/PrintView.h"

#include "draws/DrawDate.h"
#include "gui/LottoZahlen.h"
#include "gui/PrintPainter.h"
#include "language/LanguageFiles.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

PrintView::PrintView(LottoZahlen& window)
    : QObject(&window)
    , showDialog([](QDialog& dialog) { return dialog.exec(); })
    , m_window(window)
{
}

PrintDocument::Document PrintView::document(bool ticketOnly) const
{
    const Session& s = m_window.session();
    PrintDocument::Document document;
    // The draw the tips are for follows the draw on display, or the selected date while none was shown.
    const QDate loaded = s.drawShown ? DrawDate::toQDate(s.current.date) : s.selectedDate;
    document.ticket = PrintDocument::ticket(s.sheet, loaded, s.gameRules, s.messages, s.luckyNumber,
                                            LanguageFiles::localeOf(s.language));
    // The ticket alone leaves out the check, the backtest, the audit and the chart.
    if (ticketOnly)
        return document;
    // A check is printed only for a shown draw against a settled sheet that has at least one line
    // with a prize result.
    const bool checked = s.drawShown && s.sheetSettled &&
                         std::any_of(s.prizes.lines.begin(), s.prizes.lines.end(),
                                     [](const auto& line) { return line.has_value(); });
    if (checked)
        document.sections.push_back(PrintDocument::check(s.prizes, m_window.drawLine(), s.messages));
    // The backtest and the audit follow the check in that order, each only once it has been set.
    if (m_backtest)
        document.sections.push_back(*m_backtest);
    if (m_audit)
        document.sections.push_back(*m_audit);
    if (!s.chart.bars.empty())
        document.chart = s.chart;
    return document;
}

void PrintView::setPaper(QPrinter& printer) const
{
    // The printer's own paper is kept when a default printer exists; without one, the system
    // locale chooses the paper.
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        printer.setPageSize(PrintPainter::paperFor(QLocale::system()));
    printer.setDocName(m_window.session().messages.text(Msg::PrintTicketFor));
}

void PrintView::print()
{
    m_window.guarded([this] {
        QPrinter printer(QPrinter::HighResolution);
        setPaper(printer);
        QPrintDialog dialog(&printer, &m_window);
        dialog.setObjectName(QStringLiteral("PrintDialog1"));
        // Any result other than acceptance, including cancel, prints nothing.
        if (showDialog(dialog) != QDialog::Accepted)
            return;
        QPainter painter(&printer);
        PrintPainter::paint(painter, printer, document(false), m_window.session().messages);
    });
}

void PrintView::preview(bool ticketOnly)
{
    m_window.guarded([this, ticketOnly] {
        QPrinter printer(QPrinter::HighResolution);
        setPaper(printer);
        QPrintPreviewDialog dialog(&printer, &m_window);
        dialog.setObjectName(QStringLiteral("PrintPreviewDialog1"));
        // The document is built once, before the dialog opens. paintRequested may fire several
        // times, for example after a page setup change, and each repaint uses this same copy,
        // which outlives the dialog in this scope.
        const PrintDocument::Document shown = document(ticketOnly);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this, &shown](QPrinter* target) {
            QPainter painter(target);
            PrintPainter::paint(painter, *target, shown, m_window.session().messages);
        });
        dialog.resize(800, 900);
        showDialog(dialog);
    });
}

void PrintView::savePdf()
{
    m_window.guarded([this] {
        const Session& s = m_window.session();
        // The proposed path is the home directory plus the day's date as yyyyMMdd and ".pdf".
        const QString proposal =
            QDir(s.home).filePath(s.today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".pdf"));
        const QString path =
            m_window.prompts().saveFileName(proposal, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
        // An empty path means the save dialog was cancelled.
        if (path.isEmpty())
            return;
        PrintPainter::writePdf(path, document(false), PrintPainter::paperFor(QLocale::system()), s.messages);
        // The status line is set only when writePdf returned without throwing.
        m_window.setStatus(s.messages.text(Msg::PrintPdfSaved) + QLatin1Char(' ') +
                           QDir::toNativeSeparators(path));
    });
}
