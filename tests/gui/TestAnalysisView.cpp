/*
 * Drives the main window through the backtest and the similarity search, answering its prompts
 * from the queue in prompts().nextAnswers. Each test gets a new window over the same temporary
 * home, whose draw file is filled once with fixture draws. Reports that the window opens through
 * QDesktopServices reach the open slot instead of a viewer. That slot records their local paths in
 * m_opened, so the tests can check what was both written and shown.
 */
#include "../generator/GeneratorFixture.h"
#include "gui/ComparisonDialog.h"
#include "gui/LottoZahlen.h"
#include "gui/PrintView.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Both historic analyses in the real window: prompts, busy state, the stop button, the reports and the
// comparison with random tickets.
class TestAnalysisView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<LottoZahlen> m_window;
    QStringList m_opened;

    QAbstractButton* button(const char* name)
    {
        return m_window->control<QAbstractButton>(QLatin1String(name));
    }
    QString report(const char* name) { return m_home.filePath(QLatin1String(name)); }

public slots:
    // This has to stay a slot, because the URL handler is invoked by its name "open".
    void open(const QUrl& url) { m_opened << url.toLocalFile(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
        DrawFile(report("ZahlenMax.dat")).replaceAll(Fixture::weeklyDraws(400, QDate(2018, 12, 28)));
    }
    // Removes the handler before this object is destroyed, so later file URLs never reach a dead
    // receiver.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init()
    {
        m_window =
            std::make_unique<LottoZahlen>(LottoZahlen::Options{m_home.path() + QLatin1Char('/'), false});
        m_window->session().gameRules = GameRules::Classic;
        m_window->session().sheetSettled = true;
        m_window->show();
        m_opened.clear();
        // The reports are removed before each test, so an existence check sees only what that test
        // wrote.
        QFile::remove(report("Test.txt"));
        QFile::remove(report("Test.rtf"));
    }
    // Destroying the window after each test leaves no running analysis or open dialog for the next
    // one.
    void cleanup() { m_window.reset(); }

    void backtestReportsAndCompares()
    {
        Session& s = m_window->session();
        s.setSelectedDate(QDate(2018, 6, 1));
        s.sheet.cells[0] = {3, 9, 14, 22, 30, 41, 47};
        s.sheet.cells[1] = {};
        // A copy taken before the run, used afterwards to prove that the backtest left the
        // player's rows untouched.
        const TipSheet before = s.sheet;
        // The answer 4711 to the backtest's prompt reappears on the printed ticket as the lucky
        // number.
        m_window->prompts().nextAnswers = {QStringLiteral("4711")};
        button("BitBtn9")->click();
        QVERIFY(QFile::exists(report("Test.txt")));
        QCOMPARE(m_opened, QStringList{report("Test.txt")});
        QVERIFY(m_window->statusText().endsWith(QStringLiteral("Test.txt")));
        auto* comparison = m_window->findChild<ComparisonDialog*>(QStringLiteral("FormVergleich"));
        QVERIFY(comparison && comparison->isVisible());
        QVERIFY(comparison->verdictText().contains(QStringLiteral("zufällige Tipps")));
        QCOMPARE(comparison->values().size(), 3);
        // The backtest worked on its own copy: the player's rows and chosen date are as they were.
        QCOMPARE(s.selectedDate, QDate(2018, 6, 1));
        QVERIFY(s.sheet.cells == before.cells);
        QCOMPARE(m_window->control<QDateEdit>(QStringLiteral("DateTimePicker1"))->date(), QDate(2018, 6, 1));
        QVERIFY(!m_window->isBusy() && button("SpeedButton11")->isEnabled());
        // The printout carries the report with its verdict, and the ticket the lucky number.
        const PrintDocument::Document printed = m_window->printView().document(false);
        QCOMPARE(printed.sections.back().heading, QStringLiteral("Backtest der Parameter"));
        QVERIFY(printed.sections.back().lines.contains(comparison->verdictText()));
        QVERIFY(printed.ticket->notes.contains(QStringLiteral("Ihre Glückszahl: 4711")));
    }

    void stopWritesNoReport()
    {
        m_window->session().setSelectedDate(QDate(2011, 1, 7));
        m_window->prompts().nextAnswers = {QStringLiteral("1")};
        QString captionWhileRunning;
        // The click below returns only when the run ends, so this timer fires during the run while
        // the window keeps processing events. It reads BitBtn4's caption, which must then read
        // "Stoppen", and clicks it to stop the run.
        QTimer::singleShot(50, m_window.get(), [&] {
            captionWhileRunning = button("BitBtn4")->text();
            button("BitBtn4")->click();
        });
        button("BitBtn9")->click();
        QCOMPARE(captionWhileRunning, QStringLiteral("Stoppen"));
        // A stopped run writes and opens no report, and the button caption goes back to its normal
        // text.
        QVERIFY(!QFile::exists(report("Test.txt")));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(button("BitBtn4")->text(), QStringLiteral("Tipps &berechnen"));
        QVERIFY(!m_window->isBusy());
    }

    void similarityAsksAndReports()
    {
        m_window->session().setSelectedDate(QDate(2018, 1, 5));
        // Threshold 3: the first earlier draw sharing three numbers asks; "no" ends without a report.
        m_window->prompts().nextAnswers = {QStringLiteral("3"), QStringLiteral("no")};
        button("BitBtn19")->click();
        QVERIFY(!QFile::exists(report("Test.rtf")));
        QVERIFY(m_window->prompts().shown.last().startsWith(QStringLiteral("Ein Treffer gefunden am ")));

        // With threshold 7 the run writes Test.rtf and hands it to the URL handler.
        m_window->prompts().nextAnswers = {QStringLiteral("7")};
        button("BitBtn19")->click();
        QVERIFY(QFile::exists(report("Test.rtf")));
        QCOMPARE(m_opened, QStringList{report("Test.rtf")});
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(TestAnalysisView)
#include "TestAnalysisView.moc"
