#include "../TestFiles.h"
#include "analysis/Wheel.h"
#include "gui/LottoZahlen.h"
#include "gui/WheelDialog.h"
#include "gui/Zahlenwahl.h"
#include "tipfiles/WheelFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The view "Rad/System": opened from the tip page, numbers from the number dialog, a "4 if 7" wheel over
// twelve numbers generated, checked, saved and put into the sheet; a loaded wheel that fails is named.
// With NUMERANT_WHEEL_SHOTS=DIR the dialog and the window are saved there as pictures.
class TestWheelDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<LottoZahlen> m_window;
    const std::vector<int> m_numbers{3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47};

    LottoZahlen& window() { return *m_window; }
    QString home() const { return m_home.path() + QLatin1Char('/'); }

    void shoot(QWidget* widget, const char* name)
    {
        const QByteArray dir = qgetenv("NUMERANT_WHEEL_SHOTS");
        QCoreApplication::processEvents(); // the layout follows the texts set just before
        if (!dir.isEmpty())
            widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }

private slots:
    void init()
    {
        qputenv("XDG_RUNTIME_DIR", QByteArray(m_home.path().toUtf8()));
        m_window = std::make_unique<LottoZahlen>(LottoZahlen::Options{home(), false});
        window().session().setSelectedDate(QDate(2019, 4, 12)); // the game of 7 of 49
    }
    void cleanup() { m_window.reset(); }

    void tipPageOpensTheView()
    {
        auto* open = window().findChild<QPushButton*>(QStringLiteral("RadSystem"));
        QVERIFY(open);
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<WheelDialog*>(QApplication::activeModalWidget());
            shown = dialog && dialog->windowTitle() == QStringLiteral("Rad/System");
            if (dialog)
                dialog->reject();
        });
        open->click();
        QVERIFY(shown);
    }

    void generateSaveAndPutIntoSheet()
    {
        WheelDialog dialog(window(),
                           window().findChild<QWidget*>(QStringLiteral("RadSystem"))->parentWidget());
        dialog.show();
        // The number dialog takes twelve ticks; its count asks for 8 to 24.
        QString count;
        QTimer::singleShot(0, this, [&] {
            auto& numbers = window().numberDialog();
            for (int n : m_numbers)
                numbers.box(n)->click();
            count = numbers.countText();
            numbers.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        dialog.chooseNumbers();
        QCOMPARE(count, QStringLiteral("12 von 8–24"));
        QCOMPARE(dialog.numbers(), m_numbers);

        dialog.setGuarantee({4, 7});
        dialog.generate();
        const auto lines = dialog.lines();
        QVERIFY(!lines.empty());
        QVERIFY(Wheel::verify(m_numbers, lines, {4, 7}).verified);
        QVERIFY2(dialog.verdict().startsWith(QStringLiteral("geprüft: Garantie erfüllt")),
                 qPrintable(dialog.verdict()));
        QVERIFY2(dialog.summary().contains(QStringLiteral("Spielschein(e) zu je 3 Reihen: ")),
                 qPrintable(dialog.summary()));
        shoot(&dialog, "wheel-generated.png");

        // Tightening the guarantee re-checks the lines on display.
        dialog.setGuarantee({7, 7});
        QVERIFY2(dialog.verdict().contains(QStringLiteral("NICHT erfüllt")), qPrintable(dialog.verdict()));
        dialog.setGuarantee({4, 7});

        window().prompts().nextAnswers = {home() + QStringLiteral("rad.csv"),
                                          home() + QStringLiteral("rad.tlt")};
        dialog.saveCsv();
        dialog.saveTipFiles();
        QCOMPARE(WheelFile::load(home() + QStringLiteral("rad.csv"), Game::classic()), lines);
        QCOMPARE(WheelFile::load(home() + QStringLiteral("rad.tlt"), Game::classic()), lines);

        // A locked row keeps its tip; the lines fill the other rows in order, the rest are cleared.
        Session& s = window().session();
        s.sheet.cells[0] = {1, 2, 3, 4, 5, 6, 8};
        s.sheet.locked[0] = true;
        s.sheet.cells[5] = {9, 10, 12, 13, 14, 16, 17};
        dialog.putIntoSheet();
        QCOMPARE(s.sheet.cells[0], (TipSheet::Row{1, 2, 3, 4, 5, 6, 8}));
        for (std::size_t i = 0; i < lines.size(); ++i)
            QCOMPARE(s.sheet.cells[i + 1], lines[i]);
        QCOMPARE(s.sheet.cells[5], (TipSheet::Row{}));
        shoot(&window(), "wheel-sheet.png");
    }

    void loadedWheelIsChecked()
    {
        WheelDialog dialog(window());
        dialog.setNumbers(m_numbers);
        dialog.setGuarantee({5, 7});
        writeFile(home() + QStringLiteral("fremd.csv"), "3,7,11,15,19,23,27\r\n");
        window().prompts().nextAnswers = {home() + QStringLiteral("fremd.csv")};
        dialog.loadWheel();
        QCOMPARE(dialog.lines().size(), std::size_t(1));
        QVERIFY2(dialog.verdict().contains(QStringLiteral("NICHT erfüllt")), qPrintable(dialog.verdict()));
    }
};

QTEST_MAIN(TestWheelDialog)
#include "TestWheelDialog.moc"
