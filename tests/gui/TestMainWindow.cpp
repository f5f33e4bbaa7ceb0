#include "../TestFiles.h"
#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "gui/LottoZahlen.h"
#include "gui/QtTranslations.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frame();
    void rebuildDatabaseFromCsv();
    void windowActions();
    void qtTextsInTheInterfaceLanguage();
    void menuShortcutsWinInFields();
    void optionPairsAndRangesForSevenNumbers();

private:
    QString home(const QTemporaryDir& dir) const { return dir.path() + QLatin1Char('/'); }
};

void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestMainWindow::frame()
{
    QTemporaryDir dir;
    LottoZahlen window(LottoZahlen::Options{home(dir), false});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The title names the game of the draw on display, or of today before one is shown.
    window.controller().setGameRules(GameRules::AsPlayed);
    QCOMPARE(window.windowTitle(), QStringLiteral("Torvanes Numerant for Lotto Max 7 / 52"));
    window.controller().setGameRules(GameRules::Classic);
    QCOMPARE(window.windowTitle(), QStringLiteral("Torvanes Numerant for Lotto Max 7 / 49"));

    auto* pages = window.control<QTabWidget>(QStringLiteral("PageControl1"));
    QVERIFY(pages);
    QStringList visible;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            visible << pages->widget(i)->objectName() + QLatin1Char(' ') + pages->tabText(i);
    QCOMPARE(visible, (QStringList{"TabSheet1 Lottotipp", "TabSheet6 Berechnung", "TabSheet5 Diagramm",
                                   "TabSheet4 Datenbank", "TabSheet3 Internet-Optionen"}));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    QVERIFY(window.control<QWidget>(QStringLiteral("TabSheet11")));
    QVERIFY(window.control<QWidget>(QStringLiteral("TabSheet12")));

    const std::pair<const char*, const char*> shortcuts[] = {
        {"Aktualisieren1", "Ctrl+A"}, {"Berechnen1", "Ctrl+R"}, {"Abgeben1", "Ctrl+G"}};
    for (const auto& [name, keys] : shortcuts) {
        auto* action = window.control<QAction>(QLatin1String(name));
        QVERIFY2(action, name);
        QCOMPARE(action->shortcut(), QKeySequence(QLatin1String(keys)));
    }
    QVERIFY(window.control<QAction>(QStringLiteral("Schlieen1")));
    QVERIFY(window.control<QAction>(QStringLiteral("Dokumentationanzeigen1")));
}

// Opens URLs for the test instead of the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

void TestMainWindow::windowActions()
{
    QTemporaryDir dir;
    // Installed, the program's files lie apart from the player's home folder.
    const QString programFiles = home(dir) + QStringLiteral("share/numerant/");
    LottoZahlen window(LottoZahlen::Options{home(dir), false, {}, programFiles});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A control's hint shows in the status bar while the mouse is over it.
    auto* lookup = window.control<QWidget>(QStringLiteral("SpeedButton5"));
    QVERIFY(lookup);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(lookup, &enter);
    QCOMPARE(window.statusText(), lookup->toolTip());

    // Each row's edit button names its own row; a hint stands only while the mouse is over its control.
    window.setStatus(QStringLiteral("2 Ziehungen eingelesen"));
    for (int row : {1, 12}) {
        auto* edit = window.control<QWidget>(QStringLiteral("Tipp%1Edit").arg(row));
        QVERIFY(edit);
        QCoreApplication::sendEvent(edit, &enter);
        QCOMPARE(window.statusText(),
                 QStringLiteral("Klicken Sie hier um Tipp %1 mit dem Tippformular zu ändern oder per "
                                "Zufallsgenerator erzeugen wollen")
                     .arg(row));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(edit, &leave);
        QCOMPARE(window.statusText(), QStringLiteral("2 Ziehungen eingelesen"));
    }

    // Help opens the manual among the program's files, not in the home folder; a missing manual is said.
    auto* help = window.control<QAction>(QStringLiteral("Dokumentationanzeigen1"));
    window.prompts().nextAnswers = {QStringLiteral("ok")};
    help->trigger();
    QVERIFY2(window.prompts().shown.last().contains(QStringLiteral("Numerant.pdf")),
             qPrintable(window.prompts().shown.last()));
    QVERIFY(QDir().mkpath(programFiles));
    writeFile(programFiles + QStringLiteral("Numerant.pdf"), "%PDF-1.4");
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const auto shownBefore = window.prompts().shown.size();
    help->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.opened,
             (QList<QUrl>{QUrl::fromLocalFile(programFiles + QStringLiteral("Numerant.pdf"))}));
    QCOMPARE(window.prompts().shown.size(), shownBefore);

    // Growing the window's height scales the pages' fonts by the same factor; width alone does not.
    auto* pages = window.control<QTabWidget>(QStringLiteral("PageControl1"));
    const double before = pages->font().pointSizeF();
    window.resize(window.width() + 100, window.height());
    QCOMPARE(pages->font().pointSizeF(), before);
    // The widths scale with the fonts, so the room around a cell's number and a cross sum stays.
    auto* cell = window.control<QLineEdit>(QStringLiteral("Edit1"));
    auto* crossSum = window.control<QLabel>(QStringLiteral("Label36"));
    QVERIFY(cell && crossSum);
    const auto room = [&] {
        return std::pair{cell->width() - cell->fontMetrics().horizontalAdvance(QStringLiteral("33")),
                         crossSum->width() -
                             crossSum->fontMetrics().horizontalAdvance(QStringLiteral("179"))};
    };
    const auto designed = room();
    QVERIFY(designed.first > 0 && designed.second >= 0);
    const int height = window.height();
    window.resize(window.width(), height * 2);
    QTRY_COMPARE(pages->font().pointSizeF(), before * 2);
    QTRY_VERIFY(cell->width() >= 2 * 28 - 1);
    QVERIFY2(room().first >= designed.first && room().second >= designed.second,
             qPrintable(QStringLiteral("%1 %2").arg(room().first).arg(room().second)));
    // And back: the designed widths return, nothing drifts.
    window.resize(window.width(), height);
    QTRY_COMPARE(pages->font().pointSizeF(), before);
    QCOMPARE(cell->width(), 28);
    QCOMPARE(room(), designed);
}

// Ctrl+A selects the text of a text or number field and starts the update only elsewhere; the menu
// titles "Aktualisieren" and "Berechnen" open their menus and do nothing themselves.
void TestMainWindow::menuShortcutsWinInFields()
{
    QTemporaryDir dir;
    LottoZahlen window(LottoZahlen::Options{home(dir), false});
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* update = window.control<QAction>(QStringLiteral("Aktualisieren1"));
    auto* generate = window.control<QAction>(QStringLiteral("Berechnen1"));
    QObject::disconnect(update, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(update, &QAction::triggered);

    auto* cell = window.control<QLineEdit>(QStringLiteral("Edit1"));
    auto* spin = window.control<QSpinBox>(QStringLiteral("UpDown8"));
    QVERIFY(cell && spin);
    cell->setText(QStringLiteral("12"));
    const std::pair<QWidget*, QLineEdit*> fields[] = {{cell, cell}, {spin, spin->findChild<QLineEdit*>()}};
    for (const auto& [field, text] : fields) {
        field->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field->hasFocus());
        text->deselect();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QVERIFY2(text->hasSelectedText(), qPrintable(field->objectName()));
    }
    QCOMPARE(triggered.count(), 0);
    // Elsewhere (here the page tabs) the key is the update's.
    auto* tabs = window.control<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
    tabs->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(tabs->hasFocus());
    QTest::keyClick(tabs, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);

    // The titles are menus holding the actions, with the same keys.
    QSignalSpy generated(generate, &QAction::triggered);
    for (const auto& [title, action] :
         {std::pair{"AktualisierenMenu1", update}, std::pair{"BerechnenMenu1", generate}}) {
        auto* menu = window.control<QMenu>(QLatin1String(title));
        QVERIFY2(menu, title);
        QVERIFY(menu->actions().contains(action));
        // A click on the title opens the menu; it acts on nothing.
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }
    QCOMPARE(update->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    QCOMPARE(generate->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(generated.count(), 0);
}

// The spin boxes of a minimum and its maximum bound each other; ranges fit seven numbers of 1..52.
void TestMainWindow::optionPairsAndRangesForSevenNumbers()
{
    QTemporaryDir dir;
    LottoZahlen window(LottoZahlen::Options{home(dir), false});
    const auto spin = [&](const char* name) { return window.control<QSpinBox>(QLatin1String(name)); };
    const std::tuple<const char*, int, int> ranges[] = {
        {"UpDown6", 4, 7}, {"UpDown17", 2, 7}, {"UpDown20", 2, 7}, {"UpDown10", 0, 7}};
    for (const auto& [name, low, high] : ranges) {
        QVERIFY2(spin(name), name);
        QCOMPARE(std::pair(spin(name)->minimum(), spin(name)->maximum()), std::pair(low, high));
    }
    QCOMPARE(spin("UpDown1")->minimum(), 28);
    QCOMPARE(spin("UpDown2")->maximum(), 343);
    const Session& s = window.session();
    // The default maximum is 250: the minimum stops there, and the maximum cannot go below it.
    spin("UpDown1")->setValue(300);
    QCOMPARE(spin("UpDown1")->value(), 250);
    spin("UpDown2")->setValue(150);
    QCOMPARE(spin("UpDown2")->value(), 250);
    spin("UpDown2")->setValue(343);
    spin("UpDown1")->setValue(300);
    QCOMPARE(spin("UpDown2")->minimum(), 300);
    QCOMPARE(s.options.crossSum, (GeneratorOptions::Range{300, 343}));
    // Even plus odd minimums count seven numbers.
    spin("UpDown15")->setValue(4);
    QCOMPARE(spin("UpDown16")->maximum(), 3);
    QVERIFY(!s.options.reversedPair());
}

void TestMainWindow::rebuildDatabaseFromCsv()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("LOTTOMAX.csv"));
    const QString dat = dir.filePath(QStringLiteral("ZahlenMax.dat"));
    LottoZahlen window(LottoZahlen::Options{home(dir), false});
    window.show();
    window.showPage(QStringLiteral("TabSheet4"));
    auto* rebuild = window.control<QPushButton>(QStringLiteral("BitBtn2"));
    QVERIFY(rebuild);
    QCOMPARE(rebuild->text(), QStringLiteral("Datenbank neu anlegen"));

    writeFile(csv, "25.09.2009,5,12,19,23,34,38,44,7\n02.10.2009,8,27,28,29,31,32,35,11\n");
    DrawRecord stored;
    stored.datum = DrawDate::fromQDate(QDate(2019, 5, 10));
    stored.zahlen = {16, 17, 31, 34, 36, 39, 41};
    stored.bonus = 10;
    DrawRecord extra = stored;
    extra.bonus = 0;
    writeFile(dat, stored.toBytes() + extra.toBytes() + extra.toBytes());
    const QByteArray three = fileBytes(dat);
    // Asked first, naming what is replaced by what; "no" leaves the file.
    window.prompts().nextAnswers = {QStringLiteral("no")};
    rebuild->click();
    QVERIFY2(window.prompts().shown.last().contains(
                 QStringLiteral("die 1 gespeicherten Ziehungen und 2 Extra-Ziehungen werden durch die 2 "
                                "Ziehungen und 0 Extra-Ziehungen der Datei ersetzt")),
             qPrintable(window.prompts().shown.last()));
    QCOMPARE(fileBytes(dat), three);
    window.prompts().nextAnswers = {QStringLiteral("yes")};
    rebuild->click();
    QCOMPARE(window.statusText(),
             QStringLiteral(
                 "Ziehungsdatei neu angelegt: 2 Ziehungen, neueste vom 02.10.2009 (vorher 3 Datensätze)"));
    QCOMPARE(fileBytes(dat).size(), 2 * 32);

    const QByteArray before = fileBytes(dat);
    writeFile(csv, "25.09.2009,5,12,19,23,34,38,44,7\n\n02.10.2009,8,27,28,29,31,32,35,11\n");
    window.prompts().nextAnswers.push_back(QStringLiteral("ok"));
    rebuild->click();
    QVERIFY(window.prompts().nextAnswers.empty());
    QVERIFY(!window.prompts().shown.isEmpty());
    QVERIFY2(window.prompts().shown.last().contains(QStringLiteral("Zeile 2")),
             qPrintable(window.prompts().shown.last()));
    QCOMPARE(fileBytes(dat), before);
}

void TestMainWindow::qtTextsInTheInterfaceLanguage()
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations are not installed (scripts/setup-debian installs them)");
    const auto buttonTexts = [] {
        QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        return QStringList{box.button(QDialogButtonBox::Yes)->text(),
                           box.button(QDialogButtonBox::No)->text(),
                           box.button(QDialogButtonBox::Cancel)->text()};
    };
    const QStringList english = buttonTexts();

    // Start-up loads them for the stored language; German is the default.
    QTemporaryDir dir;
    LottoZahlen window(LottoZahlen::Options{home(dir), false});
    window.lookupAction = {};
    window.frequencyAction = {};
    window.show();
    window.startUp();
    QCOMPARE(buttonTexts(), (QStringList{"&Ja", "&Nein", "Abbrechen"}));

    // A later switch replaces them, also for the languages whose file codes are not ISO codes.
    QVERIFY(QtTranslations::load(QStringLiteral("sp")));
    QCOMPARE(buttonTexts().at(1), QStringLiteral("&No"));
    QVERIFY(QtTranslations::load(QStringLiteral("cz")));
    QCOMPARE(buttonTexts().at(1), QStringLiteral("&Ne"));
    QVERIFY(QtTranslations::load(QStringLiteral("en")));
    QCOMPARE(buttonTexts(), english);
    QCOMPARE(QtTranslations::codeOf(8), QStringLiteral("pl"));
    QCOMPARE(QtTranslations::codeOf(9), QStringLiteral("de"));
    QVERIFY(QtTranslations::load(QStringLiteral("de")));
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
