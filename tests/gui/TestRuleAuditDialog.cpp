/*
 * A GUI test that writes 60 weekly fixture draws into the draw file of a temporary home, opens the
 * rule audit dialog by its button and waits for its run to finish. It then checks that the table,
 * the printout and the chart agree with the dialog's result. Finally it ticks an option on the
 * page and waits for a second run that covers one more rule.
 */
#include "../generator/GeneratorFixture.h"
#include "gui/LottoZahlen.h"
#include "gui/PrintView.h"
#include "gui/RuleAuditDialog.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The rule audit from the page "Berechnung": opened by its button, it fills the table and the chart and
// follows a change of an option on the page while it stays open.
class TestRuleAuditDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void opensFillsAndFollowsOptions()
    {
        // The runtime folder is set inside the test, before the window is built, and points at the
        // temporary home.
        qputenv("XDG_RUNTIME_DIR", QByteArray(m_home.path().toUtf8()));
        const QString home = m_home.path() + QLatin1Char('/');
        // The draws are written before the window is built, so the window starts on these 60
        // draws.
        DrawFile(home + QLatin1String(DrawFile::DefaultName))
            .replaceAll(Fixture::weeklyDraws(60, QDate(2024, 6, 1)));
        LottoZahlen window(LottoZahlen::Options{home, false});
        window.session().setSelectedDate(QDate(2024, 6, 1));

        auto* button = window.control<QPushButton>(QStringLiteral("RuleAuditButton"));
        QVERIFY(button);
        button->click();
        auto* dialog = window.findChild<RuleAuditDialog*>();
        QVERIFY(dialog);
        // The wait needs both conditions: running() alone can already be false before the first
        // result exists. The timeout is two minutes.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->running() && dialog->result().drawsTested > 0, 120000);
        const RuleAudit::Result first = dialog->result();
        QCOMPARE(first.game.highestNumber, 50);
        QCOMPARE(first.lines.total, std::int64_t(99884400));

        auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("RuleAuditTable"));
        // Row 11 is rule 13, so row n holds rule n + 2 and row 12 is the combined row.
        QCOMPARE(table->rowCount(), 13); // rules 2 to 13 and all together
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("4"));
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("ja"));
        QVERIFY(table->item(2, 3)->text().endsWith(QStringLiteral(" %")));
        QCOMPARE(table->item(11, 2)->text(), QStringLiteral("nein")); // rule 13, primes
        // The printout says what the table says.
        const PrintDocument::Document printed = window.printView().document(false);
        QCOMPARE(printed.sections.back().heading, QStringLiteral("Regelprüfung"));
        // The audit section holds two lines more than the table has rows.
        QCOMPARE(printed.sections.back().lines.size(), 2 + table->rowCount());
        QVERIFY(
            printed.sections.back().lines.last().startsWith(QStringLiteral("Regel: alle Regeln zusammen")));
        auto* chart = dialog->findChild<QChartView*>(QStringLiteral("RuleAuditChart"));
        const auto axes = chart->chart()->axes(Qt::Horizontal);
        // The chart's horizontal category axis has one category per audited rule.
        QCOMPARE(qobject_cast<QBarCategoryAxis*>(axes.first())->count(), int(first.rules.size()));

        window.control<QCheckBox>(QStringLiteral("CheckBox22"))->setChecked(true); // minimum of primes
        // One more rule in the result shows that the open dialog ran again after the option
        // changed.
        QTRY_VERIFY_WITH_TIMEOUT(
            !dialog->running() && dialog->result().rules.size() == first.rules.size() + 1, 120000);
        QCOMPARE(dialog->result().rules.back().rule, 13);
        QCOMPARE(table->item(11, 2)->text(), QStringLiteral("ja"));
        dialog->close();
    }
};

QTEST_MAIN(TestRuleAuditDialog)
#include "TestRuleAuditDialog.moc"
