#pragma once

#include "analysis/RuleAudit.h"

#include <QDialog>
#include <QTimer>

class LottoZahlen;
class QBarCategoryAxis;
class QBarSet;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QValueAxis;

// "Regelprüfung": what each row rule of the generator throws away among all lines of the game and among
// the real winning draws, as a table and a bar chart. Opened from the page "Berechnung" and left open
// beside it: a change of an option, a date or the draws starts the audit again. The audit runs on the
// window's thread as the window's one run: it lets input in every few milliseconds, and the dialog's
// button and the window's stop end it.
class RuleAuditDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RuleAuditDialog(LottoZahlen& window, QWidget* parent = nullptr);
    // Shows the owner's dialog, made on first use; it then lives as long as the owner.
    static void showFor(LottoZahlen& window, QWidget* owner);

    bool running() const { return m_running; }
    const RuleAudit::Result& result() const { return m_result; }

    // Runs the audit now unless one is running.
    void recompute();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QString inputsKey() const; // what the audit reads, as one text: a change means a new audit
    void showResult(const RuleAudit::Result& result);
    // Hands what the table shows to the window's printing.
    void printSection();
    QString ruleText(int rule) const;

    LottoZahlen& m_window;
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QBarSet* m_lines = nullptr;
    QBarSet* m_draws = nullptr;
    QBarCategoryAxis* m_axis = nullptr;
    QValueAxis* m_values = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_again = nullptr;
    QTimer m_watch;
    QString m_auditedFor;
    RuleAudit::Result m_result;
    bool m_running = false;
};
