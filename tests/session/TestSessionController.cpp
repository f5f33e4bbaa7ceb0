/*
 * Tests SessionController without a window, on a Session built over a temporary folder and filled
 * with weekly fixture draws. Each test calls controller actions and counts the signals they emit
 * with QSignalSpy. Long work (generate, backtest, search and runWork) goes through the
 * controller's single Run. The tests expect runStateChanged to fire true and then false once per
 * run, and isBusy to be false afterwards, even when the work throws. They also expect no stop
 * request to remain set from an idle stop or from a finished run.
 */
#include "../generator/GeneratorFixture.h"
#include "session/SessionController.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The controller without a window: each action changes the session and names what it changed, long
// work runs through the one run object, which stops, reports progress and is never left busy.
class TestSessionController : public QObject
{
    Q_OBJECT

    const QDate kLast = QDate(2020, 1, 4);

    // Member order matters: dir is built before controller so its path is ready, and s binds to
    // the controller's session only after the controller exists.
    struct Home
    {
        QTemporaryDir dir;
        SessionController controller;
        Session& s;
        explicit Home(const std::vector<DrawRecord>& records)
            : controller(dir.path() + QLatin1Char('/'))
            , s(controller.session())
        {
            // The fixture draws replace the draw file. The selected date is the date of the last
            // record, and today lies after every draw.
            s.drawFile().replaceAll(records);
            s.today = QDate(2024, 6, 1);
            s.setSelectedDate(DrawDate::toQDate(records.back().datum));
            s.sheetSettled = true;
            s.gameRules = GameRules::Classic;
        }
    };

private slots:
    void actionsSayWhatChanged();
    void generatorRunIsOneBusyRun();
    void stopEndsARunAndAWaitingRunStaysIdle();
    void backtestReportsProgressAndEndsIdleWhenItThrows();
    void runScopeRefusesASecondRun();
    void tipSearchAndViewWorkAreTheOneRun();
};

void TestSessionController::actionsSayWhatChanged()
{
    // 40 weekly draws ending on kLast.
    Home home(Fixture::weeklyDraws(40, kLast));
    SessionController& c = home.controller;
    QSignalSpy draw(&c, &SessionController::drawChanged);
    QSignalSpy sheet(&c, &SessionController::sheetChanged);
    QSignalSpy options(&c, &SessionController::optionsChanged);
    QSignalSpy chart(&c, &SessionController::statisticChanged);
    QSignalSpy ticket(&c, &SessionController::ticketChanged);

    // Two weeks before the last draw, so nextDraw below still has a later draw to move to.
    home.s.setSelectedDate(kLast.addDays(-14));
    QCOMPARE(c.lookup(), Actions::LookupOutcome::Shown);
    QCOMPARE(home.s.current.date, DrawDate::fromQDate(kLast.addDays(-14)));
    // The counts are at least one because an action may emit a signal more than once. Only the
    // signals that must stay silent are checked as exact zeros.
    QVERIFY(draw.count() >= 1 && sheet.count() >= 1 && ticket.count() >= 1);
    QCOMPARE(options.count(), 0);
    QCOMPARE(chart.count(), 0);

    draw.clear();
    // One week on: from kLast-14 to kLast-7.
    c.nextDraw();
    QCOMPARE(home.s.current.date, DrawDate::fromQDate(kLast.addDays(-7)));
    QVERIFY(draw.count() >= 1);

    draw.clear();
    sheet.clear();
    // An option change touches neither the draw nor the sheet, only the options.
    c.setOption(QStringLiteral("UpDown1"), 20);
    QCOMPARE(options.count(), 1);
    QCOMPARE(draw.count() + sheet.count(), 0);

    c.runStatistic(StatisticKind::Frequency);
    QCOMPARE(chart.count(), 1);
    QVERIFY(!home.s.chart.bars.empty());

    sheet.clear();
    c.toggleLock(2);
    QVERIFY(home.s.sheet.locked[2]);
    QCOMPARE(sheet.count(), 1);

    ticket.clear();
    c.setTicketNumber(QStringLiteral("1234567"));
    QCOMPARE(home.s.ticketNumber, QStringLiteral("1234567"));
    QCOMPARE(ticket.count(), 1);
}

void TestSessionController::generatorRunIsOneBusyRun()
{
    Home home(Fixture::weeklyDraws(60, kLast));
    SessionController& c = home.controller;
    // A fixed seed makes the generator's run repeatable.
    home.s.random.seed = 4711;
    QSignalSpy running(&c, &SessionController::runStateChanged);
    QSignalSpy stages(&c, &SessionController::generatorStage);
    QSignalSpy sheet(&c, &SessionController::sheetChanged);

    const auto outcome = c.generate();
    QCOMPARE(outcome.end, TipGenerator::End::Completed);
    // Exactly one run: true when it starts and false when it ends.
    QCOMPARE(running.count(), 2);
    QCOMPARE(running.at(0).at(0).toBool(), true);
    QCOMPARE(running.at(1).at(0).toBool(), false);
    QVERIFY(!c.isBusy());
    QVERIFY(home.s.sheetSettled);
    QVERIFY(sheet.count() >= 1);
    // Stages are reported in order, from Statistic first to Rows last.
    QCOMPARE(stages.first().at(0).value<TipGenerator::Stage>(), TipGenerator::Stage::Statistic);
    QCOMPARE(stages.last().at(0).value<TipGenerator::Stage>(), TipGenerator::Stage::Rows);
}

void TestSessionController::stopEndsARunAndAWaitingRunStaysIdle()
{
    Home home(Fixture::weeklyDraws(60, kLast));
    SessionController& c = home.controller;
    home.s.random.seed = 4711;
    // A stop while idle is no stop for the next run.
    c.stop();
    QVERIFY(!c.run().stopRequested());

    // A stop from a question the run asks (the window handles input there too) ends the run before
    // its next candidate: the rows stay empty.
    home.s.options.reviewPool = true;
    const auto outcome = c.generate([&](NumberPool::List&, const Game&) {
        c.stop();
        return TipGenerator::ReviewAnswer::Ok;
    });
    QCOMPARE(outcome.end, TipGenerator::End::Stopped);
    // Row 0 is incomplete because the run ended before any candidate was taken.
    QVERIFY(!home.s.sheet.rowComplete(0));
    QVERIFY(!c.isBusy());
    // The stop request is cleared once the run ends, so it cannot reach the next run.
    QVERIFY(!c.run().stopRequested());
}

void TestSessionController::backtestReportsProgressAndEndsIdleWhenItThrows()
{
    Home home(Fixture::weeklyDraws(80, kLast));
    SessionController& c = home.controller;
    // Two tips, with the selected date eight weeks before the last draw and today at kLast, so the
    // backtest has draws to step through.
    home.s.sheet.tipCount = 2;
    home.s.setSelectedDate(kLast.addDays(-7 * 8));
    home.s.today = kLast;
    QSignalSpy progress(&c, &SessionController::progress);
    QSignalSpy status(&c, &SessionController::statusChanged);
    c.run().setBetweenSteps([] {});
    // 77 and false are passed as they stand; the first call must succeed and report its steps.
    const auto run = c.backtest(77, false);
    QVERIFY(!run.result.stopped);
    QVERIFY(run.result.steps > 0);
    QVERIFY(progress.count() >= 1);
    const double done = progress.last().at(0).toDouble();
    // The first argument of progress is a fraction in (0, 1].
    QVERIFY(done > 0 && done <= 1);
    // The phase is the date reached, shown in the status bar.
    QVERIFY(DrawDate::parse(progress.first().at(1).toString()).isValid());
    QVERIFY(!c.isBusy());

    // A run that fails leaves the program usable.
    QVERIFY(QFile::remove(home.s.drawFile().path()));
    QVERIFY(QDir().mkdir(home.s.drawFile().path()));
    QVERIFY_THROWS_EXCEPTION(Error, c.backtest(77, false));
    // The run ended through the exception path and still left the controller idle.
    QVERIFY(!c.isBusy());
}

void TestSessionController::runScopeRefusesASecondRun()
{
    // A Run on its own, without a controller.
    Run run;
    {
        // The scope marks the run as busy for as long as it lives.
        Run::Scope first(run, Run::Work::Backtest);
        QVERIFY(run.isRunning());
        // A second scope while the first is alive throws, whatever its work kind.
        QVERIFY_THROWS_EXCEPTION(Error, Run::Scope(run, Run::Work::Update));
        run.stop();
        // The stop is visible through the run's control object.
        QVERIFY(run.control().stopped());
    }
    // Leaving the scope clears both the busy state and the stop request.
    QVERIFY(!run.isRunning());
    QVERIFY(!run.stopRequested());
}

void TestSessionController::tipSearchAndViewWorkAreTheOneRun()
{
    Home home(Fixture::weeklyDraws(60, kLast));
    SessionController& c = home.controller;
    // The start date lies well before the fixture draws.
    home.s.startDate = QDate(2000, 1, 1);
    // Row 0, filled with 1 to 7, is what search(0, ...) looks at.
    home.s.sheet.cells[0] = {1, 2, 3, 4, 5, 6, 7};
    QSignalSpy busy(&c, &SessionController::runStateChanged);

    // The tip search is a run: busy meanwhile, and a stop (here from its question) ends it.
    std::optional<Run::Work> searching;
    // The callback records the run's work at the moment it is asked, stops the run and returns
    // true; the outcome must be Cancelled.
    const auto outcome = c.search(0, [&](const TipSearch::Stop&) {
        searching = c.run().work();
        c.stop();
        return true;
    });
    QVERIFY(searching == Run::Work::TipSearch);
    QCOMPARE(outcome.end, TipSearch::End::Cancelled);
    // The whole search was one run, true and then false.
    QCOMPARE(busy.count(), 2);

    // A view's work gets the run's control: the stop arrives there, and no second run starts inside.
    bool stopped = false;
    bool nested = true;
    // runWork returns true when its work ran. The nested call returns false without running, and
    // the stop made inside reaches the outer work's control.
    QVERIFY(c.runWork(Run::Work::Wheel, [&](const RunControl& control) {
        nested = c.runWork(Run::Work::RuleAudit, [](const RunControl&) {});
        c.stop();
        stopped = control.stopped();
    }));
    QVERIFY(stopped);
    QVERIFY(!nested);
    QVERIFY(!c.isBusy());
}

// No widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestSessionController)
#include "TestSessionController.moc"
