#pragma once

#include "checking/TipSearch.h"
#include "draws/Game.h"

#include <QDialog>
#include <vector>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class Session;

// "Gewinnquoten": the prize classes of a game with their odds per line and per play, the chance of
// any prize and what a play costs.
class OddsDialog : public QDialog
{
    Q_OBJECT
public:
    OddsDialog(const Game& game, const QDate& drawDay, QWidget* parent = nullptr);
};

// "Was hätte dieser Schein gewonnen?": the sheet over the draws from a chosen date to the draw on display.
class HistoryDialog : public QDialog
{
    Q_OBJECT
public:
    HistoryDialog(Session& session, QWidget* parent = nullptr);
    // Runs at once, as the "Berechnen" button does (the screenshots and tests use it).
    void run();

protected:
    void reject() override;

private:
    Session& m_session;
    QDateEdit* m_from = nullptr;
    QPushButton* m_run = nullptr;
    QPushButton* m_stop = nullptr;
    QProgressBar* m_progress = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_best = nullptr;
    bool m_running = false;
    bool m_stopRequested = false;
};

// The finds of "Tipps in DB suchen" as a list: date, row, hits and class, and a summary line.
class FindsDialog : public QDialog
{
    Q_OBJECT
public:
    FindsDialog(const Session& session, const std::vector<TipSearch::Stop>& finds, int threshold,
                TipSearch::End end, QWidget* parent = nullptr);
};
