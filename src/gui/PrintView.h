#pragma once

#include "tipfiles/PrintDocument.h"

#include <QObject>
#include <functional>
#include <optional>

class LottoZahlen;
class QDialog;
class QPrinter;

// The window's printing: the ticket for the next draw, the check against the draw on display, the last
// backtest and rule audit and the chart, printed through the print dialog, looked at in the preview or
// saved as PDF. The paper comes from the printer, without one from the system's locale.
class PrintView : public QObject
{
    Q_OBJECT
public:
    explicit PrintView(LottoZahlen& window);

    // What the last backtest and rule audit showed; printed until the next one replaces it.
    void setBacktest(PrintDocument::Section section) { m_backtest = std::move(section); }
    void setAudit(PrintDocument::Section section) { m_audit = std::move(section); }

    // The ticket alone, or everything there is to print.
    PrintDocument::Document document(bool ticketOnly) const;

    void print();
    void preview(bool ticketOnly);
    void savePdf();

    // Shows a modal dialog and returns its result; tests look at the dialog instead.
    std::function<int(QDialog&)> showDialog;

private:
    void setPaper(QPrinter& printer) const;

    LottoZahlen& m_window;
    std::optional<PrintDocument::Section> m_backtest;
    std::optional<PrintDocument::Section> m_audit;
};
