/*
 * Drives the main window's print view in a temporary home that holds two stored draws, with the
 * dialog display replaced: a preview dialog is rendered, its page count recorded and then
 * rejected, while a print dialog is pointed at a PDF file and accepted. initTestCase builds one
 * window, fills every sheet row for 7 of 52 and looks up the draw of 08.05.2026. Every later slot
 * shares that window, the recorded dialog names and the page count, so a slot that changes the
 * date or the sheet puts them back before it ends.
 */
#include "../TestDraws.h"
#include "../TestFiles.h"
#include "gui/LottoZahlen.h"
#include "gui/PrintView.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// With NUMERANT_SHOTS set to a folder, the previews are saved there as pictures to look at.
void shoot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("NUMERANT_SHOTS");
    // Nothing is saved unless the variable names a folder; the name gets ".png" appended, e.g.
    // preview-52.png.
    if (!folder.isEmpty())
        widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

// Printing from the window: the ticket's preview from the menu and the button, the print dialog, the
// PDF of everything on display.
class TestPrintView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Created once in initTestCase and reset in cleanupTestCase, so each slot starts from what the
    // previous one left.
    std::unique_ptr<LottoZahlen> m_window;
    QStringList m_dialogs; // object names of the dialogs shown
    // Slots set this to 0 before they act, so a preview that never opens fails the page check.
    int m_previewPages = 0;

    Session& session() { return m_window->session(); }

    void setSheet(int highest)
    {
        // Every cell gets (r*4 + c*7) % highest + 1, which lies in 1..highest; e.g. row 1, column
        // 2 with highest 52 gives (4 + 14) % 52 + 1 = 19.
        for (int r = 0; r < TipSheet::Rows; ++r)
            for (int c = 0; c < Game::NumbersPerDraw; ++c)
                session().sheet.cells[std::size_t(r)][std::size_t(c)] = (r * 4 + c * 7) % highest + 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_RUNTIME_DIR", m_home.path().toUtf8());
        // German dates and number formats, e.g. 12.05.2026, are what the expected texts spell out.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The draws are written before the window exists so that it finds them in its home folder.
        DrawFile(m_home.filePath(QStringLiteral("ZahlenMax.dat")))
            .replaceAll({drawRecord({2026, 4, 7}, {1, 5, 9, 13, 17, 21, 25}, 30),
                         drawRecord({2026, 5, 8}, {1, 2, 3, 40, 41, 42, 43}, 7)});
        m_window =
            std::make_unique<LottoZahlen>(LottoZahlen::Options{m_home.path() + QLatin1Char('/'), false});
        // Stands in for running the dialog: the preview returns Rejected and so prints nothing,
        // the print dialog returns Accepted with its printer writing PDF into printed.pdf.
        m_window->printView().showDialog = [this](QDialog& dialog) {
            m_dialogs << dialog.objectName();
            if (qobject_cast<QPrintPreviewDialog*>(&dialog)) {
                dialog.show();
                auto* pages = dialog.findChild<QPrintPreviewWidget*>();
                // The pages are rendered first; without this the page count read next would not
                // reflect the document.
                pages->updatePreview();
                m_previewPages = pages->pageCount();
                shoot(dialog, QStringLiteral("preview-%1").arg(session().tipGame().highestNumber));
                dialog.hide();
                return int(QDialog::Rejected);
            }
            auto& print = static_cast<QPrintDialog&>(dialog);
            print.printer()->setOutputFormat(QPrinter::PdfFormat);
            print.printer()->setOutputFileName(m_home.filePath(QStringLiteral("printed.pdf")));
            return int(QDialog::Accepted);
        };
        // The ticket titles expected later name Tuesday 12.05.2026, the draw day following the
        // looked-up 08.05.2026.
        session().sheetSettled = true;
        setSheet(52);
        session().selectedDate = QDate(2026, 5, 8);
        m_window->lookupAction();
    }
    void cleanupTestCase() { m_window.reset(); }

    void submitOpensTheTicketsPreview_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addRow("menu Abgeben") << "Abgeben1";
        QTest::addRow("button Tipp abgeben") << "OnlineTipp";
    }

    void submitOpensTheTicketsPreview()
    {
        QFETCH(QString, control);
        m_dialogs.clear();
        m_previewPages = 0;
        // Abgeben1 is an action and OnlineTipp a push button, so the click is used only when no
        // action has that name.
        if (auto* action = m_window->control<QAction>(control))
            action->trigger();
        else
            m_window->control<QPushButton>(control)->click();
        QCOMPARE(m_dialogs, QStringList{QStringLiteral("PrintPreviewDialog1")});
        QCOMPARE(m_previewPages, 1);
        // document(true) holds the ticket alone: no sections, no chart, and three plays.
        const PrintDocument::Document ticketOnly = m_window->printView().document(true);
        QVERIFY(ticketOnly.sections.empty() && !ticketOnly.chart);
        QCOMPARE(ticketOnly.ticket->title, QStringLiteral("Lottoschein für Dienstag, 12.05.2026"));
        QCOMPARE(ticketOnly.ticket->plays.size(), 3u);
    }

    // Twelve rows for a draw of 7 of 50 (after 07.04.2026): four plays of three lines, one page.
    void twelveRowsOfSevenOfFifty()
    {
        // The draw of 07.04.2026 is a 7-of-50 game, so the sheet is refilled with numbers up to
        // 50.
        session().selectedDate = QDate(2026, 4, 7);
        m_window->lookupAction();
        setSheet(50);
        m_previewPages = 0;
        m_window->printView().preview(true);
        QCOMPARE(m_previewPages, 1);
        QCOMPARE(m_window->printView().document(true).ticket->plays.size(), 4u);
        // Restores the date and the 7-of-52 sheet that the other slots expect.
        session().selectedDate = QDate(2026, 5, 8);
        m_window->lookupAction();
        setSheet(52);
    }

    // Everything on display: the ticket, the check of the draw on the draw bar, the chart.
    void pdfAndPrinterHoldEverything_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("file");
        QTest::addRow("Als PDF speichern") << "AlsPDFspeichern1"
                                           << "saved.pdf";
        QTest::addRow("Drucken") << "Drucken1"
                                 << "printed.pdf";
    }

    void pdfAndPrinterHoldEverything()
    {
        QFETCH(QString, control);
        QFETCH(QString, file);
        // The PDF's text is read with this tool, so the slot is skipped when it is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The chart and the check result are produced first so that the full document carries
        // both.
        m_window->controller().runStatistic(StatisticKind::Frequency);
        m_window->controller().check();
        const QString path = m_home.filePath(file);
        // Saving as PDF asks for a file name through the prompts; printing takes its file from the
        // dialog hook instead.
        if (control == QLatin1String("AlsPDFspeichern1"))
            m_window->prompts().nextAnswers.push_back(path);
        m_window->control<QAction>(control)->trigger();
        const QString text = pdfText(path);
        for (const QString& expected :
             {QStringLiteral("Lottoschein für Dienstag, 12.05.2026"), QStringLiteral("Lotto Max 7 aus 52"),
              QStringLiteral("Preis je Spiel: $6 · 3 Spiele · Gesamt: $18"),
              QStringLiteral("Gewinnprüfung der Ziehung vom"), QStringLiteral("Tipp 1: "),
              session().chart.title.simplified()})
            QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    }

    void luckyNumberGoesOnTheTicket()
    {
        // The queued answer is taken by the button's prompt and must reappear in the ticket's
        // notes.
        m_window->prompts().nextAnswers.push_back(QStringLiteral("4711"));
        m_window->control<QPushButton>(QStringLiteral("SpeedButton13"))->click();
        QVERIFY(m_window->printView().document(true).ticket->notes.contains(
            QStringLiteral("Ihre Glückszahl: 4711")));
    }

    void printShortcutIsCtrlP()
    {
        // QKeySequence::Print is Ctrl+P on the usual desktop platforms.
        QCOMPARE(m_window->control<QAction>(QStringLiteral("Drucken1"))->shortcut(),
                 QKeySequence(QKeySequence::Print));
    }
};

QTEST_MAIN(TestPrintView)
#include "TestPrintView.moc"
