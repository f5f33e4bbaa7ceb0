#pragma once

#include "generator/TipGenerator.h"
#include "session/Run.h"
#include "tips/TipSheet.h"

#include <QLabel>
#include <QWidget>
#include <array>

class LottoZahlen;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// A label that reports a left click: the row locks, the ticket number and the banners.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // An elided label gives way to its neighbours: narrower than its text, it shows the text cut short
    // with "…" and the whole text in its tooltip.
    void setElided(bool elided);

    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool isCut() const;
    bool m_elided = false;
};

// "Lottotipp": the twelve rows of the sheet with their lock labels, result labels and edit buttons, the
// draw bar above them, and around them what acts on the sheet: tip files, printout, mail, the search,
// the generator with its lucky number. Every cell edit goes into the session at once; the page shows
// the sheet, the draw and the ticket number as the controller says they change.
class TipPage : public QWidget
{
    Q_OBJECT
public:
    explicit TipPage(LottoZahlen& window, QWidget* parent = nullptr);

    // The ticket-number label: set by start-up and the ticket action, then by each comparison with a
    // draw's ENCORE digits.
    void showTicket(const QString& caption, bool red = false);
    // "bei jedem Fund fragen": the tip search asks "Weiter?" at each find instead of only listing them.
    bool askAtEveryFind() const;

    // BitBtn4 and the menu's "Berechnen": a generator run, or the stop of the run going on.
    void generateOrStop();
    // The runs the generator's button stops; the update has a stop button of its own.
    inline static const QList<Run::Work> GeneratorStops{Run::Work::Generator, Run::Work::Backtest,
                                                        Run::Work::Similarity, Run::Work::TipSearch};

    // How much wider the draw bar would need to be to show every text whole (0 when it does).
    int drawBarShortfall() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRows(QWidget* area);
    void cellChanged(int row, int col);
    void paintCells(int row);
    void showSession();
    void showRunState(bool running);

    TipGenerator::ReviewAnswer reviewPool(NumberPool::List& list, const Game& game);
    void askLuckyNumber(); // SpeedButton13
    void searchDraws();
    void showOdds();
    void showHistory();       // SpeedButton4
    void editRow(int row);    // Tipp1Edit ... Tipp12Edit
    void enterTicketNumber(); // Losnummer
    void clearSheet();        // SpeedButton11
    QString tipFileFolder() const;
    void saveSheet();  // SpeedButton15
    void loadSheet();  // SpeedButton16
    void printSheet(); // BitBtn7
    void mailSheet();  // SpeedButton36

    LottoZahlen& m_window;
    std::array<std::array<QLineEdit*, TipSheet::Cells>, TipSheet::Rows> m_cells{};
    std::array<ClickableLabel*, TipSheet::Rows> m_rowLabels{};
    std::array<QLabel*, TipSheet::Rows> m_hitLabels{};
    std::array<QLabel*, TipSheet::Rows> m_crossSumLabels{};
    std::array<QLabel*, TipSheet::Rows> m_classLabels{}; // the prize class of the row, e.g. "5/7+B"
    QLabel* m_winnings = nullptr;                        // what each play and the sheet won
    QLabel* m_encore = nullptr;                          // the ENCORE prize of the ticket number
    QLabel* m_drawLine = nullptr;
    QLabel* m_crossSum = nullptr;
    QHBoxLayout* m_drawBar = nullptr;
    QLabel* m_game = nullptr; // the game of the draw on the draw bar, e.g. "7 aus 50"
    ClickableLabel* m_ticket = nullptr;
    QCheckBox* m_askAtEveryFind = nullptr;
    QSpinBox* m_tipCount = nullptr;
    QPushButton* m_generate = nullptr;
    QString m_generateCaption; // while the button says "Stoppen"
    QString m_lastFolder;      // of the last tip file saved or loaded
};
