/*
 * Qt Test cases that start the real window in a temporary home folder and check how real draws
 * arrive. They cover importing the shipped history on first start, leaving an existing draw file
 * byte for byte as it was, merging a chosen CSV file through the button BitBtn20, and showing the
 * whole current draw line at the smallest window size in each language. Every test builds its
 * start options with options(), which turns runStartUp off. The test then calls startUp() itself,
 * after it has written files into the home folder and queued answers in prompts().nextAnswers for
 * the prompts and file dialogs that will ask.
 */
#include "../TestFiles.h"
#include "draws/DrawDate.h"
#include "gui/LottoZahlen.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The path is joined at compile time from the TEST_DATA_DIR literal, so it only resolves while the
// data folder sits two levels above the test data.
const QString kHistory = QStringLiteral(TEST_DATA_DIR "/../../data/lottomax-history.csv");

// The history defaults to the shipped file; passing an empty string, as mergeButtonAddsNewerDraws
// does, gives a start with no shipped draws to import.
LottoZahlen::Options options(const QTemporaryDir& home, const QString& history = kHistory)
{
    LottoZahlen::Options o;
    // QTemporaryDir::path() has no trailing slash, and home is used as a prefix that file names
    // are appended to, so the slash must be added here.
    o.home = home.path() + QLatin1Char('/');
    o.runStartUp = false;
    o.shippedHistory = history;
    return o;
}

} // namespace

// Real draws from the first start on: the shipped history, and adding a newer download by button.
class TestRealDraws : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartImportsShippedHistory();
    void existingDrawFileNeverTouched_data();
    void existingDrawFileNeverTouched();
    void mergeButtonAddsNewerDraws();
    void wholeDrawReadableAtMinimumSize_data();
    void wholeDrawReadableAtMinimumSize();
};

void TestRealDraws::wholeDrawReadableAtMinimumSize_data()
{
    // Each row passes a language index from 0 to 8 to chooseLanguage(); the short code only names
    // the row, and the loop bound 9 equals the length of names.
    QTest::addColumn<int>("language");
    const char* const names[] = {"de", "en", "fr", "sp", "tr", "ru", "nl", "cz", "pl"};
    for (int n = 0; n < 9; ++n)
        QTest::addRow("%s", names[n]) << n;
}

// Checks that the current draw label on two pages shows every number and the bonus, is neither
// covered nor clipped, and is actually painted to near its full text width.
void TestRealDraws::wholeDrawReadableAtMinimumSize()
{
    QFETCH(int, language);
    QTemporaryDir home;
    LottoZahlen::Options o = options(home);
    o.languageFolder = QStringLiteral(TEST_DATA_DIR "/../../land/");
    LottoZahlen window(o);
    window.startUp();
    window.chooseLanguage(language);
    window.controller().setTicketNumber(QStringLiteral("1234567"));
    window.show();
    window.resize(window.minimumSize());
    // The smallest the layout allows: the tip page's buttons set it, a little over the 604 px asked for.
    QVERIFY2(window.width() <= 680, qPrintable(QString::number(window.width())));

    const CurrentDraw& draw = window.session().current;
    QString numbers;
    // Each number gets two leading spaces, so numbers {3, 12} give "  3  12"; contains() then
    // demands them in this order and with this spacing.
    for (int n : draw.numbers)
        numbers += QStringLiteral("  %1").arg(n);
    // Each pair is the object name of a page and of the label on it that shows the draw line.
    for (const auto& [page, name] : {std::pair{"TabSheet1", "Label35"}, std::pair{"TabSheet4", "Label29"}}) {
        window.showPage(QLatin1String(page));
        // Showing a page posts a layout request; handling it now gives the label its final
        // geometry before its visible region and image are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* line = window.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(line && line->isVisible());
        QVERIFY2(line->text().contains(numbers) &&
                     line->text().endsWith(QStringLiteral(" B: %1").arg(draw.bonus)),
                 qPrintable(line->text()));
        // Drawn whole: the part of the label not covered or clipped holds the whole text, and the text
        // reaches as far right in the painted label as its width says.
        const int textWidth = line->fontMetrics().horizontalAdvance(line->text());
        // visibleRegion() leaves out parts hidden by siblings or clipped by the parent, so a label
        // squeezed by the layout shows a narrower bounding rect than the text needs.
        QVERIFY2(line->visibleRegion().boundingRect().width() >= textWidth,
                 qPrintable(QStringLiteral("%1: %2 of %3 px visible")
                                .arg(QLatin1String(name))
                                .arg(line->visibleRegion().boundingRect().width())
                                .arg(textWidth)));
        const QImage image = line->grab().toImage();
        // The bottom-right pixel is taken as the background colour, which assumes the text never
        // reaches that corner.
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        // After the scan, rightmost holds the largest x of any pixel differing from the
        // background, or stays -1 if the label painted nothing.
        int rightmost = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != background)
                    rightmost = x;
        const int textLeft = line->contentsRect().left();
        // Integer arithmetic allows a tenth of slack: with textLeft 2 and textWidth 300 the ink
        // must reach x = 2 + 270 = 272.
        QVERIFY2(rightmost >= textLeft + textWidth * 9 / 10, qPrintable(QString::number(rightmost)));
    }
}

void TestRealDraws::initTestCase()
{
    // The directory is static so it lives until the program exits and XDG_RUNTIME_DIR stays valid
    // for every test; a local one would be deleted on return.
    static QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
}

void TestRealDraws::firstStartImportsShippedHistory()
{
    // An empty home folder has no draw file, which is what makes startUp() import the shipped
    // history.
    QTemporaryDir home;
    LottoZahlen window(options(home));
    window.startUp();
    QCOMPARE(window.statusText(), QStringLiteral("Mitgelieferte Ziehungen eingelesen: 1273 Ziehungen bis "
                                                 "25.09.2026 (8731 Datensätze mit den Extra-Ziehungen)"));
    // The newest main draw, not the last of the 66 extra draws of that evening.
    QCOMPARE(DrawDate::format(window.session().current.date), QStringLiteral("25.09.2026"));
    QVERIFY2(window.drawLine().contains(QStringLiteral("25.09.26")), qPrintable(window.drawLine()));
    QVERIFY2(window.drawLine().endsWith(QStringLiteral(" B: %1").arg(window.session().current.bonus)),
             qPrintable(window.drawLine()));
    // 8731 equals the record count in the status text, so every record, extra draws included, was
    // written to the draw file.
    QCOMPARE(window.session().drawFile().readAll().size(), size_t(8731));
    // The first-start import asks no questions.
    QVERIFY(window.prompts().shown.isEmpty());

    auto* folder = window.findChild<QAction*>(QStringLiteral("Datenordner1"));
    QVERIFY(folder);
    QCOMPARE(folder->text(), QStringLiteral("Datenordner öffnen"));
    const QList<QAction*> entries = window.findChild<QMenu*>(QStringLiteral("Hilfe1"))->actions();
    // The entry after the folder action must exist before at() reads it, or the next check would
    // fail on a bad index instead.
    QVERIFY(entries.indexOf(folder) + 1 < entries.size());
    // The entry shows the home path without the trailing slash that options() adds, and with the
    // platform's native separators.
    QCOMPARE(entries.at(entries.indexOf(folder) + 1)->text(), QDir::toNativeSeparators(home.path()));
}

void TestRealDraws::existingDrawFileNeverTouched_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Two starting states: a zero-byte draw file and a file holding one record as
    // DrawRecord::toBytes() encodes it.
    QTest::addRow("empty draw file") << QByteArray();
    DrawRecord r;
    r.datum = DrawDate::fromQDate(QDate(2020, 1, 3));
    r.zahlen = {8, 18, 20, 24, 31, 37, 39};
    r.bonus = 34;
    QTest::addRow("one draw") << r.toBytes();
}

void TestRealDraws::existingDrawFileNeverTouched()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir home;
    // The draw file is written before the window exists, so startUp() finds it already there.
    const QString dat = home.filePath(QStringLiteral("ZahlenMax.dat"));
    writeFile(dat, bytes);
    LottoZahlen window(options(home));
    window.prompts().nextAnswers = {QStringLiteral("ok")}; // an empty file gets "read the draws first"
    window.startUp();
    // The file content must come back unchanged, so an existing file, even an empty one, is never
    // replaced by the shipped history.
    QCOMPARE(fileBytes(dat), bytes);
    QVERIFY(!window.statusText().contains(QStringLiteral("mitgeliefert")));
}

void TestRealDraws::mergeButtonAddsNewerDraws()
{
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("ZahlenMax.dat")), QByteArray());
    // No shipped history and an empty draw file, so the draws come only from the merges below.
    LottoZahlen window(options(home, {}));
    window.prompts().nextAnswers = {QStringLiteral("ok")};
    window.startUp();
    // Each line holds a date, seven numbers and the bonus, as the later prompt shows: the second
    // line stores 2 16 21 33 39 42 47 with bonus 2.
    writeFile(home.filePath(QStringLiteral("older.csv")),
              "12.04.2019,2,20,21,30,31,39,45,18\n19.04.2019,2,16,21,33,39,42,47,2\n");
    // The queued answer is what the file dialog returns, here the path of the file just written.
    window.prompts().nextAnswers = {home.filePath(QStringLiteral("older.csv"))};
    QTest::mouseClick(window.control<QPushButton>(QStringLiteral("BitBtn20")), Qt::LeftButton);
    QCOMPARE(window.statusText(), QStringLiteral("2 Ziehungen ergänzt, neueste vom 19.04.2019"));

    // A cancelled file dialog changes nothing.
    window.prompts().nextAnswers = {QString()};
    // An empty string is the answer of a cancelled dialog; the count of 2 afterwards shows nothing
    // was added or removed.
    QTest::mouseClick(window.control<QPushButton>(QStringLiteral("BitBtn20")), Qt::LeftButton);
    QCOMPARE(window.session().drawFile().readAll().size(), size_t(2));

    // Cleared so that the count checked below holds only the prompts of this merge.
    window.prompts().shown.clear();
    // Two answers: the file to merge, then "ok" for the prompt that lists draws differing from the
    // stored ones.
    window.prompts().nextAnswers = {QStringLiteral(TEST_DATA_DIR "/operator-2019-04-12_to_2019-05-24.csv"),
                                    QStringLiteral("ok")};
    QTest::mouseClick(window.control<QPushButton>(QStringLiteral("BitBtn20")), Qt::LeftButton);
    // Of the file's draws, the one already stored with the same values counts as already saved,
    // and the one whose bonus is 1 in the file but 2 in the store counts as differing.
    QCOMPARE(window.statusText(), QStringLiteral("7 Ziehungen (mit 2 Extra-Ziehungen) ergänzt, neueste vom "
                                                 "24.05.2019; 1 schon gespeichert, 1 abweichend"));
    QCOMPARE(window.prompts().shown.size(), 1);
    QVERIFY2(window.prompts().shown[0].contains(QStringLiteral(
                 "19.04.2019: Datei 2 16 21 33 39 42 47 B 1, gespeichert 2 16 21 33 39 42 47 B 2")),
             qPrintable(window.prompts().shown[0]));
    QCOMPARE(DrawDate::format(window.session().current.date), QStringLiteral("24.05.2019"));
    // Index 1 still holds the stored bonus 2, so a differing draw from the file does not overwrite
    // the stored one.
    QCOMPARE(window.session().drawFile().readAll()[1].bonus, std::uint8_t(2));
}

// QTEST_MAIN builds the application object the widgets need and runs every private slot in order.
QTEST_MAIN(TestRealDraws)
#include "TestRealDraws.moc"
