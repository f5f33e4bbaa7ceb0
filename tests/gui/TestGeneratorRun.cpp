/*
 * Drives the main window's tip generator through its run button and its menu action, and checks
 * what a run leaves in the session and on screen. Each test starts from a temporary home that
 * holds 300 weekly draws and from a new window whose session marks the sheet as settled. The tests
 * write to the session directly and then call everythingChanged, which pushes those changes into
 * the controls. A run keeps working inside the mouse click that starts it. Checks made during a
 * run therefore go into single-shot timers on the window, and those timers fire from the run's own
 * event handling.
 */
#include "../generator/GeneratorFixture.h"
#include "gui/LottoZahlen.h"
#include "gui/Zahlenwahl.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// init gives each test a new window and cleanup destroys it. The temporary home lives as long as
// the test object, and init rewrites its draw file before every test.
class TestGeneratorRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<LottoZahlen> m_window;

    LottoZahlen& window() { return *m_window; }
    // BitBtn4 is the button that starts a run. Its caption changes while a run is going, so the
    // tests look it up again each time they read it.
    QPushButton* runButton() { return window().control<QPushButton>(QStringLiteral("BitBtn4")); }
    QSpinBox* spin(const char* name) { return window().control<QSpinBox>(QLatin1String(name)); }

private slots:
    void init()
    {
        // Points XDG_RUNTIME_DIR into the temporary home before the window is built. The window
        // then finds its runtime directory there and not in the user's.
        qputenv("XDG_RUNTIME_DIR", QByteArray(m_home.path().toUtf8()));
        const QString home = m_home.path() + QLatin1Char('/');
        // replaceAll overwrites whatever draws an earlier test left. The draws are anchored at the
        // same date that the session selects below.
        DrawFile(home + QLatin1String(DrawFile::DefaultName))
            .replaceAll(Fixture::weeklyDraws(300, QDate(2024, 6, 1)));
        m_window = std::make_unique<LottoZahlen>(LottoZahlen::Options{home, false});
        // The settled flag and the selected date are set before everythingChanged, so the first
        // refresh of the controls already shows this state.
        window().session().sheetSettled = true;
        window().session().setSelectedDate(QDate(2024, 6, 1));
        window().controller().everythingChanged();
    }
    void cleanup() { m_window.reset(); }

    // Walks every generator option field by its kind and checks the default that its controls
    // show. A flag shows it in a check box. A choice needs its group box. A number shows it in a
    // spin box and also in a companion line edit. The test then checks that a fixed set of widgets
    // exists and that spin box and check box edits reach the session at once. It also checks that
    // paired spin boxes limit each other, and that a session edit appears in its control only
    // after everythingChanged.
    void optionsShowTheirDefaultsAndCopyChanges()
    {
        const GeneratorOptions defaults;
        for (const auto& f : GeneratorOptions::fields()) {
            switch (f.kind) {
            case GeneratorOptions::Kind::Flag: {
                auto* box = window().control<QCheckBox>(QLatin1String(f.control));
                QVERIFY2(box, f.control);
                // defaults.get returns an int for every kind of field, so the check box state is
                // turned into 0 or 1 before the comparison.
                QCOMPARE(int(box->isChecked()), defaults.get(f));
                break;
            }
            case GeneratorOptions::Kind::Choice:
                QVERIFY(window().control<QGroupBox>(QLatin1String(f.control)));
                break;
            case GeneratorOptions::Kind::Number: {
                auto* s = window().control<QSpinBox>(QLatin1String(f.control));
                QVERIFY2(s, f.control);
                QCOMPARE(s->value(), defaults.get(f));
                auto* edit = window().control<QLineEdit>(QLatin1String(f.edit));
                QVERIFY2(edit, f.edit);
                QCOMPARE(edit->text(), QString::number(defaults.get(f)));
                break;
            }
            }
        }
        // Each of these names must exist somewhere under the window. QVERIFY2 reports the missing
        // name.
        for (const char* name :
             {"SpeedButton17", "SpeedButton21", "SpeedButton22", "SpeedButton23", "SpeedButton24",
              "SpeedButton25", "SpeedButton26", "SpeedButton27", "SpeedButton28", "SpeedButton29",
              "SpeedButton31", "SpeedButton32", "Label88",       "Label89",       "Label90",
              "Label91",       "PageControl2",  "TabSheet2",     "TabSheet7",     "TabSheet8",
              "TabSheet9",     "TabSheet10"})
            QVERIFY2(window().findChild<QWidget*>(QLatin1String(name)), name);

        Session& s = window().session();
        spin("UpDown7")->setValue(7);
        QCOMPARE(s.options.budgetThousands, 7);
        // budget() is the count in thousands times 1000, so 7 gives 7000.
        QCOMPARE(s.options.budget(), 7000);
        window().control<QCheckBox>(QStringLiteral("CheckBox8"))->setChecked(true);
        QVERIFY(s.options.forcePair);

        spin("UpDown16")->setValue(4);
        QCOMPARE(spin("UpDown15")->maximum(), 3); // even and odd count seven numbers together
        // UpDown3 and UpDown9 bound each other in both directions. At 1, UpDown3 caps UpDown9 at
        // 1. Once UpDown9 is raised to 2, UpDown3 can no longer drop below 2.
        spin("UpDown3")->setValue(1);
        QCOMPARE(spin("UpDown9")->maximum(), 1);
        spin("UpDown3")->setValue(3);
        spin("UpDown9")->setValue(2);
        QCOMPARE(spin("UpDown3")->minimum(), 2);

        s.options.preferOverdue.percent = 55; // a change in the session shows after the next action
        window().controller().everythingChanged();
        // The spin box shows 55 only because everythingChanged ran after the session was written.
        QCOMPARE(spin("UpDown13")->value(), 55);
    }

    // Locks row 1 with a player's numbers, seeds the generator and runs it. The locked row must
    // come back unchanged, and only rows 0 to 5 may be complete. A second run with the same seed,
    // started from the menu action, must reproduce the sheet exactly.
    void runLeavesLockedRowsAndRepeatsWithTheSeed()
    {
        Session& s = window().session();
        s.sheet.cells[1] = {3, 9, 14, 20, 33, 41, 44};
        s.sheet.locked[1] = true;
        window().controller().everythingChanged();
        // The seed is set just before the click, so the run draws from a known sequence of random
        // numbers.
        s.random.seed = 4711;
        QTest::mouseClick(runButton(), Qt::LeftButton);
        QCOMPARE(runButton()->text(), QStringLiteral("Tipps &berechnen"));
        QCOMPARE(window().statusText(), QStringLiteral("Tipps wurden neu berechnet"));
        QCOMPARE(s.sheet.cells[1], (TipSheet::Row{3, 9, 14, 20, 33, 41, 44}));
        for (int r = 0; r < TipSheet::Rows; ++r)
            QCOMPARE(s.sheet.rowComplete(r), r < 6);
        // Edit8 reads 3 here and 4 in secondClickStopsTheRun. Each time that is the first number
        // of the row placed in cells[1].
        QCOMPARE(window().control<QLineEdit>(QStringLiteral("Edit8"))->text(), QStringLiteral("3"));

        const auto first = s.sheet.cells;
        // The seed is reset because the first run consumed it. The Berechnen1 action starts the
        // same run as the button, so an identical seed must give identical cells.
        s.random.seed = 4711;
        window().findChild<QAction*>(QStringLiteral("Berechnen1"))->trigger();
        QCOMPARE(s.sheet.cells, first);
    }

    // Starts a run that cannot finish within its budget and stops it with a second trigger. The
    // stopped run must restore the caption and the player's row, report that it stopped, and
    // re-enable the clear button that it had disabled.
    void secondClickStopsTheRun()
    {
        Session& s = window().session();
        s.options.budgetThousands = 30000; // 30 million candidates, and no cross sum passes
        s.options.crossSum.min = 28;       // only 1..7 passes: practically never drawn
        s.options.crossSum.max = 28;
        s.sheet.cells[1] = {4, 9, 15, 22, 31, 40, 47};
        window().controller().everythingChanged();
        QString captionWhileRunning, statusWhileRunning, captionAfterStop;
        bool clearLiveWhileRunning = true;
        auto* clear = window().control<QAbstractButton>(QStringLiteral("SpeedButton11"));
        // Fires 200 ms into the run, from the run's event handling. Triggering Berechnen1 there
        // counts as the second click.
        QTimer::singleShot(200, &window(), [&] {
            clearLiveWhileRunning = clear->isEnabled();
            captionWhileRunning = runButton()->text();
            statusWhileRunning = window().statusText();
            window().findChild<QAction*>(QStringLiteral("Berechnen1"))->trigger(); // Ctrl+R
            // Read straight after the stop request. The test expects an empty caption at this
            // moment, before the run has unwound.
            captionAfterStop = runButton()->text();
        });
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(runButton(), Qt::LeftButton);
        // The run must end soon after the stop instead of working through its 30 million
        // candidates.
        QVERIFY(timer.elapsed() < 2500);
        QCOMPARE(captionWhileRunning, QStringLiteral("Stoppen"));
        // While the first tip is being searched, the status line starts with this progress prefix.
        QVERIFY2(statusWhileRunning.startsWith(QStringLiteral("1.Tipp:  ")), qPrintable(statusWhileRunning));
        QCOMPARE(captionAfterStop, QString());
        QCOMPARE(runButton()->text(), QStringLiteral("Tipps &berechnen"));
        QCOMPARE(window().statusText(), QStringLiteral("gestoppt"));
        QVERIFY(!s.sheet.rowComplete(0));
        // The player's row is back in the sheet and on screen.
        QCOMPARE(s.sheet.cells[1], (TipSheet::Row{4, 9, 15, 22, 31, 40, 47}));
        QCOMPARE(window().control<QLineEdit>(QStringLiteral("Edit8"))->text(), QStringLiteral("4"));
        QVERIFY(!window().isBusy());
        QVERIFY(!clearLiveWhileRunning && clear->isEnabled());
    }

    // While a run handles events nothing may change the sheet, the draws or the options; every ending
    // gives the controls back. The review dialog is a moment inside the run to look at them.
    void busyWhileTheRunHandlesEvents_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("budgetRunsOut");
        QTest::addRow("completed") << true << false;
        QTest::addRow("budget used up") << true << true;
        QTest::addRow("review aborted") << false << false;
    }
    // With reviewPool set, the run opens the number dialog and waits in it. The zero-delay timer
    // fires inside that wait, records which controls are disabled, and then closes the dialog.
    // Every watched control and the Aktualisieren1 action must be disabled at that point. The run
    // button must stay usable during the run, and everything must be enabled again once the run
    // ends.
    void busyWhileTheRunHandlesEvents()
    {
        QFETCH(bool, accept);
        QFETCH(bool, budgetRunsOut);
        Session& s = window().session();
        s.options.reviewPool = true;
        if (budgetRunsOut) {
            s.options.budgetThousands = 1;
            // A cross-sum minimum above its maximum, together with a budget of one thousand
            // candidates, gives the "budget used up" row.
            s.options.crossSum.min = 279;
            s.options.crossSum.max = 21;
        }
        window().controller().everythingChanged();
        const QStringList watched{"Edit1",        "SpeedButton11", "SpeedButton5",
                                  "SpeedButton6", "SpeedButton16", "CheckBox2",
                                  "UpDown7",      "Losnummer",     "Label28"};
        // A widget that cannot be found counts as disabled. A renamed control therefore fails both
        // before and after the run instead of slipping through.
        auto disabled = [&] {
            QStringList names;
            for (const QString& name : watched) {
                auto* w = window().findChild<QWidget*>(name);
                if (!w || !w->isEnabled())
                    names << name;
            }
            auto* update = window().findChild<QAction*>(QStringLiteral("Aktualisieren1"));
            if (!update->isEnabled())
                names << update->objectName();
            return names;
        };
        QStringList whileRunning;
        bool runButtonLive = false;
        QTimer::singleShot(0, &window(), [&] {
            whileRunning = disabled();
            runButtonLive = runButton()->isEnabled();
            if (accept)
                window().numberDialog().accept();
            else
                window().numberDialog().reject();
        });
        // Nothing is disabled before the click, so the list taken during the run holds only what
        // the run turned off.
        QVERIFY(disabled().isEmpty());
        QTest::mouseClick(runButton(), Qt::LeftButton);
        // The names come in the order of watched, followed by the action, so the expected list is
        // built the same way.
        QCOMPARE(whileRunning, watched + QStringList{QStringLiteral("Aktualisieren1")});
        QVERIFY(runButtonLive);
        QCOMPARE(disabled(), QStringList());
        QVERIFY(!window().isBusy());
    }

    // Rejecting the review dialog must end the run at once. No row is completed, the caption is
    // restored, and the sheet is still marked settled.
    void abortedReviewEndsTheRun()
    {
        Session& s = window().session();
        s.options.reviewPool = true;
        window().controller().everythingChanged();
        bool shown = false;
        // The timer fires inside the dialog's wait, so shown tells whether the run really opened
        // the dialog before the rejection.
        QTimer::singleShot(0, &window(), [&] {
            shown = window().numberDialog().isVisible();
            window().numberDialog().reject();
        });
        QTest::mouseClick(runButton(), Qt::LeftButton);
        QVERIFY(shown);
        QVERIFY(!s.sheet.rowComplete(0));
        QCOMPARE(runButton()->text(), QStringLiteral("Tipps &berechnen"));
        QVERIFY(s.sheetSettled && !window().isBusy());
    }
};

QTEST_MAIN(TestGeneratorRun)
#include "TestGeneratorRun.moc"
