#pragma once

#include "analysis/Wheel.h"

#include <QDialog>

class LottoZahlen;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// "Rad/System": a wheel over the player's chosen numbers. The numbers come from the number dialog, the
// guarantee from two boxes; the wheel is generated (the button stops a run and keeps the best wheel) or
// loaded from a CSV or tip file. Whatever is shown is checked against the numbers and the guarantee as
// they stand, so the verdict beside the lines is always true of them.
class WheelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WheelDialog(LottoZahlen& window, QWidget* parent = nullptr);

    void setNumbers(std::vector<int> numbers);
    std::vector<int> numbers() const { return m_numbers; }
    void setGuarantee(Wheel::Guarantee guarantee);
    Wheel::Guarantee guarantee() const;
    const std::vector<Wheel::Line>& lines() const { return m_lines; }
    QString verdict() const;
    QString summary() const;

    void generate(); // or stop the run in progress
    void chooseNumbers();
    void loadWheel();
    void putIntoSheet();
    void saveCsv();
    void saveTipFiles();
    void print();

private:
    void showWheel();
    QString listing() const;
    void done(int result) override;

    LottoZahlen& m_window;
    std::vector<int> m_numbers;
    std::vector<Wheel::Line> m_lines;
    long long m_bound = 0;
    bool m_running = false;
    QLabel* m_numbersLabel = nullptr;
    QSpinBox* m_t = nullptr;
    QSpinBox* m_m = nullptr;
    QSpinBox* m_seed = nullptr;
    QSpinBox* m_seconds = nullptr;
    QPushButton* m_generate = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_phase = nullptr;
    QLabel* m_verdict = nullptr;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_list = nullptr;
    QList<QPushButton*> m_wheelActions;
};
