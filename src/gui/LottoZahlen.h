#pragma once

#include "gui/LanguageView.h"
#include "gui/PromptDialog.h"
#include "session/SessionController.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTabWidget;
class Zahlenwahl;
class MainUnit;
class SoundView;
class TipPage;
class DatabasePage;
class WindowSettings;

// TForm1, the main window. It owns the session controller, the pages and the dialogs, the menu, the
// status bar and the start-up. Each page owns its controls, sends the user's intents to the
// controller (or to the window's few shared actions below) and repaints from the controller's
// signals for the parts it shows.
class PrintView;

class LottoZahlen : public QMainWindow
{
    Q_OBJECT
public:
    struct Options
    {
        QString home;           // ends with '/'
        bool runStartUp = true; // tests may drive the start-up themselves
        // The draw history shipped beside the program, imported at start-up into a home folder
        // without draw file; empty for none.
        QString shippedHistory;
        // The folder of the program's own files (the manual); ends with '/', empty for the home folder.
        QString programFiles;
        QString languageFolder; // the language files; empty: "land" in the home folder
    };
    explicit LottoZahlen(const Options& options, QWidget* parent = nullptr);
    ~LottoZahlen() override;

    SessionController& controller() { return m_controller; }
    Session& session() { return m_controller.session(); }
    const Session& session() const { return m_controller.session(); }
    Prompts& prompts() { return m_prompts; }
    Zahlenwahl& numberDialog() { return *m_form6; }
    MainUnit& mailDialog() { return *m_mailer; }
    TipPage& tipPage() { return *m_tipPage; }
    PrintView& printView() { return *m_print; }

    // The line of the draw on the draw bar, empty until a draw was shown.
    QString drawLine() const;

    // While the run object runs, every control that would change the sheet, the draws or the options
    // is disabled, except the stop controls; the end of the run enables them again.
    bool isBusy() const { return m_busy; }
    // A control that stays live during a run of the given work because it stops it.
    void addStopControl(QObject* control, QList<Run::Work> works);

    // Runs one user action: an Error or other exception ends it with a message box; the window stays
    // usable. The pages repaint from the controller's signals.
    void guarded(const std::function<void()>& action);

    // Status bar panel 1 (the wide one), painted at once.
    void setStatus(const QString& text);
    QString statusText() const;
    // Status bar panel 0 (the narrow one): the draw update's progress.
    void setProgress(const QString& text);
    QString progressText() const;
    void showPage(const QString& pageName); // e.g. "TabSheet5"
    // A statistic asked for by a control: the chart page first if the control says so; pairs and
    // the like end on the chart page, frequency and cross sums leave the page alone. Without draws to
    // divide by, the chart stays as it was and a message says why.
    void showStatistic(StatisticKind kind, bool chartPageFirst = false);
    // The draw update (menu, tip page, database page); an unreadable answer is shown in full.
    void runUpdate();
    // The update from the operator's CSV file; without an address, where to get it.
    void updateFromCsv();
    // The lookup of the selected date (SpeedButton5, and after actions that change the draws).
    void lookup();
    // The exports: the chart on display as a picture, the sheet as CSV.
    void saveChartImage();
    void saveTipsCsv();
    void openProductPage();
    // A file the program wrote goes to the desktop's program for it; the status bar says where it is,
    // and a message naming it says so when no program opened it.
    // `saved` holds %1 for the path; `notOpened` is followed by it on a line of its own.
    void openWrittenFile(const QString& path, const QString& saved, const QString& notOpened);
    void openHelp();
    // The manual of the chosen language, as far as the program's files hold one.
    QString manualPath() const;
    void openHomeFolder();

    // Applies language `number` (the setting "Sprache") from the folder "land" and ticks its entry;
    // a number of no language loads nothing and ticks none.
    void chooseLanguage(int number);
    // Applies the language the session names (the stored one at start-up).
    void loadLanguage() { applyLanguage(session().language); }
    LanguageView& languages() { return m_languages; }
    // The hidden export: the caption file and its translation template of every view.
    LanguageView::Export exportLanguageTexts();

    template <typename T> T* control(const QString& name) const { return findChild<T*>(name); }

    // Start-up: runs once when the window is first shown (or by tests).
    void startUp();

    // Operations that start-up runs; tests replace them.
    std::function<void()> lookupAction;    // the draw bar's lookup button
    std::function<void()> frequencyAction; // the frequency chart

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildPages();
    void scaleContents(double factor);
    void applyLanguage(int number);
    void widenToFitPages();
    static constexpr int DesignedWidth = 604;
    void exportLanguage();
    void setBusy(bool busy);
    // "Torvanes Numerant for Lotto Max 7 / 50": the game of the draw on display.
    void showGameInTitle();
    // The first start's size: every menu and the whole draw bar, centred and whole on the screen.
    void fitFirstStart();

    SessionController m_controller;
    std::unique_ptr<WindowSettings> m_settings;
    Prompts m_prompts;
    SoundView* m_sound = nullptr;
    TipPage* m_tipPage = nullptr;
    PrintView* m_print = nullptr;
    DatabasePage* m_databasePage = nullptr;
    QList<QPointer<QObject>> m_disabled;
    QList<std::pair<QPointer<QObject>, QList<Run::Work>>> m_stopControls;
    bool m_busy = false;
    QTabWidget* m_pages = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    Zahlenwahl* m_form6 = nullptr;
    MainUnit* m_mailer = nullptr;
    LanguageView m_languages;
    QString m_languageFolder;
    bool m_startedUp = false;
    bool m_runStartUp = true;
    QString m_exportFolder; // of the last export; the home folder until then
    QString m_hint;         // the hint in the status bar while the mouse is over its control
    QString m_shippedHistory;
    QString m_programFiles;
    int m_groesse = 0;
    double m_baseFontSize = 0;
    double m_scale = 1; // the pages' size against their designed size
};
