/*
 * Checks the prize views of the main window against fixed draws: 14.04.2026 without ENCORE digits,
 * and on 08.05.2026 a main draw with ENCORE digits 1234567 followed by two extra draws.
 * initTestCase writes them, fills eleven sheet rows chosen to hit set prize classes, sets ticket
 * number 1234507 and looks up 08.05.2026. The slots then read the class labels and winnings, the
 * odds dialog, the finds dialog of the tip search and the history dialog, all sharing one window.
 * Slots that change the date or the ask check box set them back, so the slot order does not alter
 * the expected results.
 */
#include "../TestDraws.h"
#include "draws/DrawDate.h"
#include "gui/LottoZahlen.h"
#include "gui/PrizeDialogs.h"
#include "gui/TipPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

DrawRecord withEncore(DrawRecord r)
{
    // These seven digits make the ENCORE number 1234567 against which the ticket number is
    // matched.
    r.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    return r;
}

// With NUMERANT_SHOTS set to a folder, the views are saved there as pictures to look at.
void shoot(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("NUMERANT_SHOTS");
    if (folder.isEmpty())
        return;
    // Called right after texts change, so the grab waits briefly for the new sizes.
    QTest::qWait(50); // the layouts settle after the texts changed
    widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

QStringList column(const QTableWidget* table, int col)
{
    QStringList cells;
    // Every row must hold an item in the column, as each is dereferenced.
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, col)->text();
    return cells;
}

} // namespace

// What the sheet won, in the real main window: a 7-of-52 draw with two extra draws, a sheet of plays
// of four lines, the ticket number against the draw's ENCORE digits 1234567.
class TestPrizeViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<LottoZahlen> m_window;

    Session& session() { return m_window->session(); }
    // Fetches the named control as a QLabel and reads its text.
    QString text(const QString& name) { return m_window->control<QLabel>(name)->text(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_RUNTIME_DIR", m_home.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QDate day(2026, 5, 8);
        // The three records of 08.05.2026 come in order: the main draw with bonus 7 and ENCORE
        // digits, then the two extra draws with bonus 0.
        DrawFile(m_home.filePath(QStringLiteral("ZahlenMax.dat")))
            .replaceAll({drawRecord({2026, 4, 14}, {10, 11, 12, 13, 14, 15, 16}, 17),
                         withEncore(drawRecord(day, {1, 2, 3, 40, 41, 42, 43}, 7)),
                         drawRecord(day, {5, 6, 7, 8, 9, 10, 11}, 0),
                         drawRecord(day, {3, 9, 14, 22, 30, 41, 48}, 0)});
        m_window =
            std::make_unique<LottoZahlen>(LottoZahlen::Options{m_home.path() + QLatin1Char('/'), false});
        Session& s = session();
        s.sheetSettled = true;
        s.mainDrawOnly = true;
        // Against 1234567 the first five digits match from the left and only the last from the
        // right, the "5 links, 1 rechts" of the ENCORE tooltip.
        s.ticketNumber = QStringLiteral("1234507");
        // Rows 1 to 4 form play 1, rows 5 to 8 play 2, and rows 9 to 11 are checked as single
        // lines; row 5 is the second extra draw in reverse order, and row 1 against 1, 2, 3, 40,
        // 41, 42, 43 with bonus 7 gives 6 + B.
        const std::array<TipSheet::Row, 11> rows{{
            {1, 2, 3, 40, 41, 42, 7},   // 6/7+B
            {1, 2, 3, 40, 8, 9, 10},    // 4/7: $20
            {1, 2, 3, 7, 20, 21, 22},   // 3/7+B: $20
            {1, 2, 3, 20, 21, 22, 23},  // 3/7: free play
            {48, 41, 30, 22, 14, 9, 3}, // the second extra draw
            {20, 21, 22, 23, 24, 25, 26},
            {20, 21, 22, 23, 24, 25, 27},
            {20, 21, 22, 23, 24, 25, 28},
            {1, 2, 3, 40, 20, 21, 22}, // single line: $20
            {20, 21, 22, 23, 24, 25, 29},
            {20, 21, 22, 23, 24, 25, 30},
        }};
        for (std::size_t row = 0; row < rows.size(); ++row)
            s.sheet.cells[row] = rows[row];
        // A fixed size keeps the labels' layout and the saved pictures comparable between runs.
        m_window->resize(1200, 680);
        m_window->show();
        s.selectedDate = day;
        m_window->lookupAction();
    }
    void cleanupTestCase() { m_window.reset(); }

    void sheetShowsClassesPlaysAndExtraDraws()
    {
        // Row 5's hits lie in an extra draw, not the main one, so its class stays empty, as does
        // row 12's.
        QCOMPARE(text(QStringLiteral("Klasse1")), QStringLiteral("6/7+B"));
        QCOMPARE(text(QStringLiteral("Klasse2")), QStringLiteral("4/7"));
        QCOMPARE(text(QStringLiteral("Klasse4")), QStringLiteral("3/7"));
        QCOMPARE(text(QStringLiteral("Klasse5")), QString());
        QCOMPARE(text(QStringLiteral("Klasse12")), QString());
        // The hit label itself stays as it was.
        QCOMPARE(text(QStringLiteral("Label22")), QStringLiteral("6 + B"));
        const QStringList winnings = text(QStringLiteral("LabelGewinne")).split(QLatin1Char('\n'));
        // Play 1 adds $20 for 4/7, $20 for 3/7+B and a free play for 3/7; with $20 from the single
        // rows the sheet totals $40 + $20 = $60 against 3 plays of $6 = $18.
        QCOMPARE(winnings.value(0),
                 QStringLiteral("Spiel 1 (Tipp 1, 2, 3, 4, $6): $40 + 1 Freispiel + Anteil 6/7+B"));
        QCOMPARE(winnings.value(1), QStringLiteral("Spiel 2 (Tipp 5, 6, 7, 8, $6): nichts"));
        QCOMPARE(winnings.value(2), QStringLiteral("Einzelne Reihen (Tipp 9, 10, 11): $20"));
        QCOMPARE(
            winnings.value(3),
            QStringLiteral("Schein: 3 Spiele zu je $6 ($18): $60 + 1 Freispiel + Anteil 6/7+B – 3 Reihe(n) "
                           "ohne volles Spiel einzeln geprüft"));
        QCOMPARE(winnings.value(4),
                 QStringLiteral("Tipp 5: MAXMILLIONS/MAXPLUS 2/2: 7 Richtige – $1.000.000 oder "
                                "$100.000 geteilt"));
        QCOMPARE(text(QStringLiteral("LabelEncore")), QStringLiteral("ENCORE $502"));
        QCOMPARE(m_window->control<QLabel>(QStringLiteral("LabelEncore"))->toolTip(),
                 QStringLiteral("ENCORE 1234567: 5 links, 1 rechts – $502"));
        shoot(m_window.get(), "sheet");
    }

    void drawWithoutEncoreDigits()
    {
        // The 14.04.2026 draw has no ENCORE digits and row 1 hits none of 10..17, so class 1 is
        // empty; then the usual date is restored.
        session().selectedDate = QDate(2026, 4, 14);
        m_window->lookupAction();
        QCOMPARE(text(QStringLiteral("LabelEncore")), QStringLiteral("ENCORE unbekannt"));
        QCOMPARE(text(QStringLiteral("Klasse1")), QString());
        session().selectedDate = QDate(2026, 5, 8);
        m_window->lookupAction();
    }

    void oddsDialog()
    {
        OddsDialog dialog(session().tipGame(), QDate(2026, 5, 12), m_window.get());
        dialog.show();
        const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("OddsTable"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(column(table, 0).first(), QStringLiteral("7/7"));
        // 1 in 133.784.560 is the number of ways to choose 7 of 52; the next column is a quarter
        // of it, 33.446.140.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1 zu 133.784.560"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1 zu 33.446.140"));
        // Rows 7 to 9 are the classes 4/7, 3/7+B and 3/7, matching the prizes in the sheet's row
        // comments.
        QCOMPARE(column(table, 1).mid(6, 3), (QStringList{"$20", "$20", "Freispiel"}));
        QVERIFY(
            dialog.findChild<QLabel*>(QStringLiteral("OddsNote"))->text().contains(QStringLiteral("$18")));
        shoot(&dialog, "odds");
    }

    // The tip search lists its finds; with "bei jedem Fund fragen" it asks at each one, and "no" ends it.
    void searchListsFinds_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("summary");
        // With a minimum of 4 hits, rows 1, 2 and 9 qualify on 08.05.2026; asking stops at the
        // first find when the answer is "no".
        QTest::addRow("list") << false << QStringList{"4"} << QStringList{"1", "2", "9"}
                              << "3 Funde mit mindestens 4 Richtigen, bester: 6 + B am 08.05.2026 (Tipp 1)";
        QTest::addRow("asked, then stopped")
            << true << QStringList{"4", "no"} << QStringList{"1"}
            << "1 Fund mit mindestens 4 Richtigen, bester: 6 + B am 08.05.2026 (Tipp 1) – Suche abgebrochen";
    }
    void searchListsFinds()
    {
        QFETCH(bool, ask);
        QFETCH(QStringList, answers);
        m_window->control<QCheckBox>(QStringLiteral("CheckBoxFundFragen"))->setChecked(ask);
        auto& prompts = m_window->prompts();
        // The first answer is the minimum hit count; "no" answers the question asked at the first
        // find.
        prompts.nextAnswers.assign(answers.begin(), answers.end());
        QStringList rows, classes;
        QString summary;
        // Runs once the click's modal dialog has opened: it reads the table and summary and
        // rejects the dialog, which lets the click return.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog && dialog->objectName() == QLatin1String("FindsDialog"));
            const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("FindsTable"));
            rows = column(table, 1);
            classes = column(table, 3);
            summary = dialog->findChild<QLabel*>(QStringLiteral("FindsSummary"))->text();
            if (!ask)
                shoot(dialog, "finds");
            dialog->reject();
        });
        m_window->control<QAbstractButton>(QStringLiteral("SpeedButton4"))->click();
        QTEST(rows, "rows");
        QCOMPARE(classes.value(0), QStringLiteral("6/7+B"));
        QTEST(summary, "summary");
        // An empty queue shows that exactly as many prompts were asked as answers were given.
        QVERIFY(prompts.nextAnswers.empty());
        // The check box and date go back so later slots see the state initTestCase made.
        m_window->control<QCheckBox>(QStringLiteral("CheckBoxFundFragen"))->setChecked(false);
        session().selectedDate = QDate(2026, 5, 8);
        m_window->lookupAction();
    }

    void historyDialog()
    {
        HistoryDialog dialog(session(), m_window.get());
        dialog.show();
        // The start date lies before both stored days, so both are counted: 2 draws at $18 give
        // the $36 stake.
        dialog.findChild<QDateEdit*>(QStringLiteral("HistoryFrom"))->setDate(QDate(2026, 1, 1));
        dialog.run();
        const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("HistoryTable"));
        QCOMPARE(column(table, 0).first(), QStringLiteral("7/7"));
        // 14.04.: nothing; 08.05.: 6/7+B, 4/7 twice, 3/7+B, 3/7.
        QCOMPARE(column(table, 2), (QStringList{"0", "1", "0", "0", "0", "0", "2", "1", "1"}));
        const QString summary = dialog.findChild<QLabel*>(QStringLiteral("HistorySummary"))->text();
        QVERIFY2(
            summary.startsWith(QStringLiteral("2 Ziehungen vom 14.04.2026 bis 08.05.2026: Einsatz $36, feste "
                                              "Gewinne $60, 1 Freispiel(e), 1 Treffer")),
            qPrintable(summary));
        shoot(&dialog, "history");
    }
};

QTEST_MAIN(TestPrizeViews)
#include "TestPrizeViews.moc"
