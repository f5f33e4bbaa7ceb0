#pragma once

#include "draws/DrawImport.h"

#include <QWidget>

class ComparisonDialog;
class LottoZahlen;
class QCheckBox;

// "Datenbank": the selected draw date with its draw line, the changes of the draw file (update with
// its stop button, rebuild, entry, deletion, merge), the group and composition statistics and the
// historic analyses.
class DatabasePage : public QWidget
{
    Q_OBJECT
public:
    explicit DatabasePage(LottoZahlen& window, QWidget* parent = nullptr);

    // The backtest's comparison of hit classes; made with the window's other dialogs.
    void setComparisonDialog(ComparisonDialog* dialog) { m_comparison = dialog; }

    void mergeDraws(); // BitBtn20: a CSV file chosen by the player
    // Merges a CSV file (chosen, dropped, or fetched by the update) and says what was added.
    void mergeCsvFile(const QString& csv);
    void showMerge(const DrawImport::MergeResult& result);

private:
    void rebuildDrawFile(); // BitBtn2
    void enterDraw();       // BitBtn8
    void deleteDraw();      // BitBtn6
    void restoreDrawFile(); // BitBtnRestore
    void runBacktest();     // BitBtn9
    void runSimilarity();   // BitBtn19
    void openReport(const QString& path);

    LottoZahlen& m_window;
    QCheckBox* m_recompute = nullptr;
    ComparisonDialog* m_comparison = nullptr;
};

// The pages "Super6" and "ENCORE": never shown, kept because their controls carry names that the
// navigation and the settings use.
class HiddenDrawPage : public QWidget
{
    Q_OBJECT
public:
    enum Kind
    {
        Super6,
        Encore
    };
    HiddenDrawPage(LottoZahlen& window, Kind kind, QWidget* parent = nullptr);
};
