/*
 * Carries out each action of the front ends on the one session it owns, mostly through Actions and
 * DrawMaintenance, then emits the signals for the parts that action touched. Two private helpers
 * bundle the usual repaint: afterCheck emits the sheet and ticket signals, plays a pending hit
 * sound and re-sends the status, and afterDrawMove adds drawChanged in front of that. Long work
 * (generate, search, backtest, similarity, runWork) returns a default value while m_run is
 * running; otherwise it holds a Run::Scope for its length and reaches stop checks and progress
 * through hooks. Many actions declare a qScopeGuard, so the repaint also runs when the action
 * leaves by an exception.
 */
#include "session/SessionController.h"

#include "draws/DrawDate.h"
#include "draws/DrawImport.h"
#include "tips/TipSheetOps.h"

#include <QScopeGuard>
#include <algorithm>

// Builds the session from the home path and hands it to the other constructor, so both share one
// setup of the connections.
SessionController::SessionController(QString home, QObject* parent)
    : SessionController(Session(std::move(home)), parent)
{
}

SessionController::SessionController(Session session, QObject* parent)
    : QObject(parent)
    , m_session(std::move(session))
{
    // Forwarding the run's own signals as the controller's lets a view connect to the controller
    // alone.
    connect(&m_run, &Run::runningChanged, this, &SessionController::runStateChanged);
    connect(&m_run, &Run::progress, this, &SessionController::progress);
    // The phase of a run is what the status bar says meanwhile.
    connect(&m_run, &Run::progress, this, [this](double, const QString& phase) {
        // An empty phase moves only the progress bar: progress(0.5, "") leaves the status as it
        // was.
        if (!phase.isEmpty())
            setStatus(phase);
    });
}

void SessionController::afterCheck()
{
    emit sheetChanged();
    emit ticketChanged();
    // The flag is cleared before the signal, so a later afterCheck without a new hit plays
    // nothing. The path is the plain concatenation of home and soundName.
    if (m_session.soundDue) {
        m_session.soundDue = false;
        emit hitSound(m_session.home + m_session.soundName);
    }
    // A skipped record's warning lands in the status.
    emit statusChanged(m_session.status);
}

void SessionController::afterDrawMove()
{
    // The draw goes first; the sheet, ticket and status follow through afterCheck.
    emit drawChanged();
    afterCheck();
}

Actions::LookupOutcome SessionController::lookup(bool createMissing)
{
    // The views show what the session holds also when an action fails half way.
    const auto repaint = qScopeGuard([this] { afterDrawMove(); });
    // The guard fires after Actions::lookup returns or throws, so the signals see the session as
    // the lookup left it.
    return Actions::lookup(m_session, createMissing);
}

void SessionController::previousDraw()
{
    Actions::previousDraw(m_session);
    afterDrawMove();
}

void SessionController::nextDraw()
{
    Actions::nextDraw(m_session);
    afterDrawMove();
}

bool SessionController::setSelectedDate(const QDate& date)
{
    // A date the session refuses returns false and emits nothing.
    if (!m_session.setSelectedDate(date))
        return false;
    emit drawChanged();
    return true;
}

int SessionController::check()
{
    // afterCheck runs after the check so the hit sound flag set by it is consumed at once.
    const int best = Actions::check(m_session);
    afterCheck();
    return best;
}

void SessionController::clearSheet()
{
    Actions::clearSheet(m_session);
    afterCheck();
}

void SessionController::toggleLock(int row)
{
    ::toggleLock(m_session.sheet, row);
    emit sheetChanged();
}

void SessionController::setCell(int row, int col, int value)
{
    // row and col index the cell array directly, so callers pass positions inside the sheet.
    m_session.sheet.cells[std::size_t(row)][std::size_t(col)] = value;
    emit sheetChanged();
}

void SessionController::setTipCount(int count)
{
    // An unchanged count emits nothing, so a view writing back the count it shows causes no second
    // repaint.
    if (m_session.sheet.tipCount == count)
        return;
    m_session.sheet.tipCount = count;
    emit sheetChanged();
}

void SessionController::applyRowChecks(int row, const NumberChecks& checked)
{
    // The checks are applied under the session's tip game.
    applyChecksToRow(m_session.sheet.cells[std::size_t(row)], checked, m_session.tipGame());
    // The rows are shown sorted and coloured everywhere else, so the edited one is checked at once.
    check();
}

void SessionController::setTicketNumber(const QString& number)
{
    m_session.ticketNumber = number;
    // Any comparison made for the previous number is dropped with it.
    m_session.ticketComparison.reset();
    emit ticketChanged();
}

void SessionController::replaceSheet(const TipSheet& sheet, const QString& ticketNumber)
{
    m_session.sheet = sheet;
    m_session.ticketNumber = ticketNumber;
    // Both signals, since the sheet and the ticket number were both replaced.
    emit sheetChanged();
    emit ticketChanged();
}

void SessionController::setOption(const QString& key, int value)
{
    m_session.options.set(key, value);
    emit optionsChanged();
}

void SessionController::setGameRules(GameRules rules)
{
    m_session.gameRules = rules;
    emit optionsChanged();
    // The game of the draw on display and of the sheet follow the rules.
    emit drawChanged();
    emit sheetChanged();
}

void SessionController::setMainDrawOnly(bool on)
{
    m_session.mainDrawOnly = on;
    emit optionsChanged();
}

bool SessionController::setStartDate(const QDate& date)
{
    if (!m_session.setStartDate(date))
        return false;
    emit startDateChanged();
    return true;
}

void SessionController::setConnection(const QString& server, const QString& proxyHost,
                                      const QString& proxyPort)
{
    m_session.updateServer = server;
    m_session.proxyHost = proxyHost;
    m_session.proxyPort = proxyPort;
    emit connectionChanged();
}

StatisticSeries SessionController::runStatistic(StatisticKind kind)
{
    StatisticSeries chart = Actions::runStatistic(m_session, kind);
    emit statisticChanged();
    // The status is re-sent because a statistic run may leave its message in the session status.
    emit statusChanged(m_session.status);
    return chart;
}

void SessionController::setFrequencyRates(bool on)
{
    // No signal: nothing on screen changes until the next frequency run.
    m_session.frequencyRates = on;
}

void SessionController::remakeChartTexts()
{
    StatisticSeries& chart = m_session.chart;
    // A chart that no run has produced has no source and keeps its texts.
    if (!chart.source)
        return;
    std::vector<DrawRecord> records;
    // Only kinds that read draws load the draw file; the others are remade from an empty record
    // list.
    if (readsDraws(chart.source->kind)) {
        try {
            records = m_session.readDraws();
        } catch (const FileError&) {
            return; // a file that cannot be read now keeps the texts as they were
        }
    }
    remakeTexts(chart, records, m_session.messages, m_session.sheet);
    emit statisticChanged();
}

TipGenerator::Outcome SessionController::generate(
    const std::function<TipGenerator::ReviewAnswer(NumberPool::List&, const Game&)>& reviewPool,
    const std::function<void()>& drawFileMissing)
{
    // A call during another run returns a default Outcome and starts nothing.
    if (isBusy())
        return {};
    Session& s = m_session;
    TipGenerator::Outcome outcome;
    {
        // Inside this block the repaint guard is destroyed first and the Run::Scope next, so the
        // views repaint while the run is still marked running, and both happen before the outcome
        // is returned.
        Run::Scope running(m_run, Run::Work::Generator);
        TipGenerator::Candidate last;
        unsigned calls = 0;
        TipGenerator::Hooks hooks;
        // Asked per candidate: the clock is read only every 64th time, which leaves the candidates
        // their full speed.
        hooks.stopRequested = [this, &last, &calls] {
            // (++calls & 63) is 0 only at calls 64, 128, 192 and so on; the other 63 calls in each
            // 64 only read the stop flag.
            if ((++calls & 63) != 0)
                return m_run.stopRequested();
            // At a poll, the last reported candidate's status line is shown if its row is above 0.
            return m_run.poll([this, &last] {
                if (last.row > 0)
                    setStatus(TipGenerator::statusLine(m_session.messages, last));
            });
        };
        hooks.candidate = [&last](const TipGenerator::Candidate& c) { last = c; };
        hooks.status = [this](const QString& text) { setStatus(text); };
        hooks.stage = [this](TipGenerator::Stage stage) { emit generatorStage(stage); };
        hooks.chart = [this](const StatisticSeries& chart) {
            m_session.chart = chart;
            emit statisticChanged();
        };
        QElapsedTimer shown;
        shown.start();
        // The sheet is copied into the session and repainted at most once per 25 ms: with rows
        // settling every 10 ms, the ones at 30, 60, 90 ms are shown.
        hooks.rowSettled = [this, &shown](const TipSheet& sheet) {
            if (shown.elapsed() >= 25) {
                m_session.sheet = sheet;
                emit sheetChanged();
                shown.restart();
            }
        };
        hooks.reviewPool = reviewPool;
        const auto repaint = qScopeGuard([this] {
            emit statisticChanged();
            afterDrawMove();
        });
        outcome = Actions::generate(s, hooks, drawFileMissing);
    }
    return outcome;
}

TipSearch::Outcome SessionController::search(int threshold,
                                             const std::function<bool(const TipSearch::Stop&)>& goOn)
{
    if (isBusy())
        return {};
    // The scope is declared before the guard, so the repaint fires while the run still counts as
    // running.
    Run::Scope running(m_run, Run::Work::TipSearch);
    const auto repaint = qScopeGuard([this] {
        emit statisticChanged();
        afterDrawMove();
    });
    // The callback repaints draw, sheet and ticket so the views show what the "go on?" question is
    // about before it is asked.
    return Actions::search(
        m_session, threshold, goOn,
        [this] {
            // The draw and the hits the question is about.
            emit drawChanged();
            emit sheetChanged();
            emit ticketChanged();
        },
        m_run.control());
}

bool SessionController::runWork(Run::Work work, const std::function<void(const RunControl&)>& body)
{
    // A busy controller returns false without calling body; otherwise true once body has returned.
    if (isBusy())
        return false;
    Run::Scope running(m_run, work);
    body(m_run.control());
    return true;
}

Actions::BacktestRun SessionController::backtest(std::int32_t luckyNumber, bool recomputeOnlyAfterThree)
{
    if (isBusy())
        return {};
    // The span runs from the selected date to today and is fixed before the run so showReached can
    // turn a date into a share.
    startSpan();
    Actions::BacktestRun run;
    {
        Run::Scope running(m_run, Run::Work::Backtest);
        Backtest::Hooks hooks;
        hooks.stopRequested = [this] { return m_run.poll(); };
        // The backtest reports its day as a draw date number; showReached gets it back as a QDate.
        hooks.progress = [this](double day) { showReached(DrawDate::toQDate(day)); };
        const auto repaint = qScopeGuard([this] { afterDrawMove(); });
        run = Actions::backtest(m_session, luckyNumber, recomputeOnlyAfterThree, hooks);
    }
    return run;
}

Actions::SimilarityRun SessionController::similarity(int threshold,
                                                     const std::function<bool(const QDate&)>& goOn)
{
    if (isBusy())
        return {};
    // The span is set before the run begins, as for the backtest.
    startSpan();
    Run::Scope running(m_run, Run::Work::Similarity);
    Similarity::Hooks hooks;
    hooks.stopRequested = [this] { return m_run.poll(); };
    hooks.progress = [this](const QDate& day) { showReached(day); };
    hooks.goOn = goOn;
    return Actions::similarity(m_session, threshold, hooks);
}

void SessionController::startSpan()
{
    // Both ends as draw date numbers, so their difference is a count of days.
    m_spanStart = DrawDate::fromQDate(m_session.selectedDate);
    m_spanEnd = DrawDate::fromQDate(m_session.today);
}

void SessionController::showReached(const QDate& day)
{
    // The status bar shows the date an analysis reached, at most every 100 ms.
    const double reached = DrawDate::fromQDate(day);
    const double span = m_spanEnd - m_spanStart;
    // With start 100, end 200 and a reached day of 150 the share is 0.5; 250 clamps to 1.0. A span
    // of zero or less reports 0.
    const double done = span > 0 ? std::clamp((reached - m_spanStart) / span, 0.0, 1.0) : 0.0;
    m_run.report(done, DrawDate::format(day));
}

void SessionController::stop()
{
    // m_stopUpdate is set only while update() runs, so outside an update only the run's stop is
    // requested.
    m_run.stop();
    if (m_stopUpdate)
        m_stopUpdate();
}

int SessionController::rebuildDrawFile(const QString& csvPath)
{
    // Writes the imported CSV into the draw file and returns importFile's count; no signal is
    // emitted.
    return DrawImport::importFile(csvPath, m_session.drawFile());
}

DrawImport::MergeResult SessionController::mergeDraws(const QString& csvPath)
{
    const auto repaint = qScopeGuard([this] { afterDrawMove(); });
    // The repaint runs also when the merge throws, so the views show the draw file as far as it
    // was changed.
    return DrawMaintenance::mergeFile(m_session, csvPath);
}

void SessionController::deleteShownDraw()
{
    const auto repaint = qScopeGuard([this] { afterDrawMove(); });
    DrawMaintenance::deleteShown(m_session);
}

QString SessionController::rebuild(const DrawMaintenance::Rebuild& plan)
{
    const auto repaint = qScopeGuard([this] { afterDrawMove(); });
    return DrawMaintenance::rebuild(m_session, plan);
}

QString SessionController::deleteDate(const DrawMaintenance::Deletion& plan)
{
    const auto repaint = qScopeGuard([this] { afterDrawMove(); });
    return DrawMaintenance::deleteDate(m_session, plan);
}

QString SessionController::restoreNewestBackup()
{
    const auto repaint = qScopeGuard([this] { afterDrawMove(); });
    return DrawMaintenance::restoreNewestBackup(m_session);
}

void SessionController::showNewest()
{
    DrawMaintenance::showNewest(m_session);
    afterDrawMove();
}

DrawEntry::Start SessionController::beginEntry()
{
    // An entry runs beginEntry, then storeEntry, then endEntry with the same start; only endEntry
    // repaints.
    return DrawMaintenance::beginEntry(m_session);
}

void SessionController::storeEntry(const DrawEntryValue& typed, const DrawEntry::Start& start)
{
    DrawMaintenance::storeEntry(m_session, typed, start);
}

void SessionController::endEntry(const DrawEntry::Start& start)
{
    const auto repaint = qScopeGuard([this] { afterDrawMove(); });
    DrawMaintenance::endEntry(m_session, start);
}

std::optional<DrawMaintenance::ShippedImport>
SessionController::importShippedHistory(const QString& historyPath)
{
    return DrawMaintenance::importShippedHistory(m_session, historyPath);
}

void SessionController::setStatus(const QString& text)
{
    // Kept in the session so afterCheck and runStatistic can re-send it later.
    m_session.status = text;
    emit statusChanged(text);
}

void SessionController::everythingChanged()
{
    // afterCheck at the end covers the sheet, ticket and status.
    emit languageChanged();
    emit optionsChanged();
    emit startDateChanged();
    emit connectionChanged();
    emit statisticChanged();
    emit drawChanged();
    afterCheck();
}
