#pragma once

#include "session/Actions.h"
#include "session/DrawMaintenance.h"
#include "session/DrawUpdate.h"
#include "session/Run.h"
#include "session/Session.h"
#include "tips/TipSheetOps.h"

#include <QObject>
#include <functional>

// Runs every action of both front ends on the one session it owns and says, by a signal per part,
// what each action changed; views repaint only what their signals name. Questions an action asks on
// the way (the pool review, "go on?") come in as callbacks, so the controller never needs a window.
// Long work runs through run(): one at a time, stopped by run().stop().
class SessionController : public QObject
{
    Q_OBJECT
public:
    explicit SessionController(QString home = {}, QObject* parent = nullptr);
    // Takes over a session the front end prepared (the command line's options and arguments).
    explicit SessionController(Session session, QObject* parent = nullptr);

    Session& session() { return m_session; }
    const Session& session() const { return m_session; }
    Run& run() { return m_run; }
    const Run& run() const { return m_run; }
    bool isBusy() const { return m_run.isRunning(); }

    // Draw bar
    Actions::LookupOutcome lookup(bool createMissing = true);
    void previousDraw();
    void nextDraw();
    bool setSelectedDate(const QDate& date);

    // Sheet
    // The complete check; returns the best hit count.
    int check();
    void clearSheet();
    void toggleLock(int row);
    void setCell(int row, int col, int value);
    void setTipCount(int count);
    // The checks of the number dialog for one row, then the complete check.
    void applyRowChecks(int row, const NumberChecks& checked);
    void setTicketNumber(const QString& number);
    // A sheet read from a tip file replaces the unlocked rows (and the ticket number it names).
    void replaceSheet(const TipSheet& sheet, const QString& ticketNumber);

    // Options and the statistics' window
    void setOption(const QString& key, int value);
    void setGameRules(GameRules rules);
    void setMainDrawOnly(bool on);
    bool setStartDate(const QDate& date);
    void setConnection(const QString& server, const QString& proxyHost, const QString& proxyPort);

    StatisticSeries runStatistic(StatisticKind kind);
    // Counts or rates for the frequency chart from its next run on.
    void setFrequencyRates(bool on);
    // The chart's title, axis names and legend in the language of the message table now in force.
    void remakeChartTexts();

    // Long work; each returns at once (default value) while another run is going on.
    TipGenerator::Outcome
    generate(const std::function<TipGenerator::ReviewAnswer(NumberPool::List&, const Game&)>& reviewPool = {},
             const std::function<void()>& drawFileMissing = {});
    TipSearch::Outcome search(int threshold, const std::function<bool(const TipSearch::Stop&)>& goOn);
    Actions::BacktestRun backtest(std::int32_t luckyNumber, bool recomputeOnlyAfterThree);
    Actions::SimilarityRun similarity(int threshold, const std::function<bool(const QDate&)>& goOn);
    DrawUpdate::Outcome update();
    // Model work of a view (the rule audit, a wheel) as the one run: its busy state, its stop and the
    // front end's turns reach the work through the control. False at once while another run is going on.
    bool runWork(Run::Work work, const std::function<void(const RunControl&)>& body);
    // Stops whatever runs.
    void stop();

    // Draw file maintenance
    int rebuildDrawFile(const QString& csvPath);
    DrawImport::MergeResult mergeDraws(const QString& csvPath);
    void deleteShownDraw();
    // The asked-for forms of rebuild and deletion, and the restore of the newest backup; each returns
    // the status line.
    QString rebuild(const DrawMaintenance::Rebuild& plan);
    QString deleteDate(const DrawMaintenance::Deletion& plan);
    QString restoreNewestBackup();
    // After a stored entry: the newest main draw on display.
    void showNewest();
    // The update from the operator's CSV file at the address set (built with the network units).
    DrawImport::MergeResult updateFromCsv();
    DrawEntry::Start beginEntry();
    void storeEntry(const DrawEntryValue& typed, const DrawEntry::Start& start);
    void endEntry(const DrawEntry::Start& start);
    std::optional<DrawMaintenance::ShippedImport> importShippedHistory(const QString& historyPath);

    // Status bar panel 1.
    void setStatus(const QString& text);
    // The message table was replaced (a language) or the session restored: every part is new.
    void everythingChanged();

signals:
    void drawChanged();       // the draw on the draw bar, the selected date
    void sheetChanged();      // cells, locks, marks, hit texts, tip count
    void ticketChanged();     // the ticket number or its comparison
    void optionsChanged();    // generator options, game rules, "Main Draw only"
    void startDateChanged();  // the statistics' start date
    void statisticChanged();  // the main chart
    void connectionChanged(); // update server and proxy
    void languageChanged();   // the message table
    void statusChanged(const QString& text);
    void updateProgress(const QString& text); // status bar panel 0
    // A generator run moves to the statistics for its pool, the review of the pool or the rows.
    void generatorStage(TipGenerator::Stage stage);
    void hitSound(const QString& path); // a check reached three hits
    void runStateChanged(bool running);
    void progress(double done, const QString& phase);

private:
    void afterCheck();
    void afterDrawMove();
    void startSpan();
    void showReached(const QDate& day);

    Session m_session;
    Run m_run;
    std::function<void()> m_stopUpdate; // set while an update runs
    // The span of the analysis going on, for its share done.
    double m_spanStart = 0;
    double m_spanEnd = 0;
};
