#include "gui/LottoZahlen.h"

#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "draws/OutputFile.h"
#include "gui/CalcPage.h"
#include "gui/ChartImage.h"
#include "gui/ChartPage.h"
#include "gui/ComparisonDialog.h"
#include "gui/DatabasePage.h"
#include "gui/InternetPage.h"
#include "gui/LoEingab.h"
#include "gui/MainUnit.h"
#include "gui/PrintView.h"
#include "gui/QtTranslations.h"
#include "gui/SoundView.h"
#include "gui/TipPage.h"
#include "gui/WebLinks.h"
#include "gui/WindowSettings.h"
#include "gui/Zahlenwahl.h"
#include "language/LanguageFiles.h"
#include "language/MessageTable.h"
#include "mail/MailSettings.h"
#include "session/CsvUpdate.h"
#include "session/DrawMaintenance.h"
#include "tipfiles/TipCsv.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>

LottoZahlen::LottoZahlen(const Options& options, QWidget* parent)
    : QMainWindow(parent)
    , m_controller(options.home)
    , m_settings(std::make_unique<WindowSettings>(*this))
    , m_prompts(this)
    , m_sound(new SoundView(this))
    , m_runStartUp(options.runStartUp)
    , m_shippedHistory(options.shippedHistory)
    , m_programFiles(options.programFiles.isEmpty() ? options.home : options.programFiles)
{
    m_languageFolder = options.languageFolder.isEmpty() ? options.home + QLatin1String(LanguageFiles::Folder)
                                                        : options.languageFolder;
    // The texts composed away from the window start in the window's language, German.
    MessageTable::makeCurrent(session().messages);
    setObjectName(QStringLiteral("Form1"));
    showGameInTitle();

    m_panel0 = new QLabel(this);
    m_panel0->setObjectName(QStringLiteral("StatusPanel0"));
    m_panel0->setFixedWidth(150);
    m_panel1 = new QLabel(this);
    m_panel1->setObjectName(QStringLiteral("StatusPanel1"));
    m_panel1->setMinimumWidth(50);
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->addWidget(m_panel0);
    bar->addWidget(m_panel1, 1);
    setStatusBar(bar);

    m_print = new PrintView(*this);
    buildMenu();
    buildPages();

    // The dialogs exist for the whole run, created after the window in this order; the entry dialog
    // (TForm3) is made afresh for every entry.
    m_form6 = new Zahlenwahl(this);
    m_mailer = new MainUnit(this);
    m_databasePage->setComparisonDialog(new ComparisonDialog(this));

    m_form6->attach(session(), m_prompts);
    m_mailer->setUp(m_prompts, session().home + QLatin1String(MailSettings::FileName));

    // The window's part of the controller's news: the status bar, the sound, the busy state, and
    // which page shows what a generator run is doing.
    SessionController& c = m_controller;
    connect(&c, &SessionController::statusChanged, this, &LottoZahlen::setStatus);
    connect(&c, &SessionController::updateProgress, this, &LottoZahlen::setProgress);
    connect(&c, &SessionController::hitSound, this, [this](const QString& path) { m_sound->play(path); });
    connect(&c, &SessionController::runStateChanged, this, &LottoZahlen::setBusy);
    connect(&c, &SessionController::drawChanged, this, &LottoZahlen::showGameInTitle);
    connect(&c, &SessionController::generatorStage, this, [this](TipGenerator::Stage stage) {
        showPage(stage == TipGenerator::Stage::Statistic ? QStringLiteral("TabSheet5")
                                                         : QStringLiteral("TabSheet1"));
    });
    // Records skipped for an absurd date are said once, when their count changes: at the start-up
    // lookup, or after the draw file was changed from outside.
    session().drawsRead = [this, warned = 0](int skipped) mutable {
        if (skipped == warned)
            return;
        warned = skipped;
        if (skipped == 0)
            return;
        Session& s = session();
        const QString warning = say(Msg::SkippedRecords).arg(skipped);
        s.status = s.status.isEmpty() ? warning : warning + QStringLiteral(" – ") + s.status;
    };
    lookupAction = [this] { lookup(); };
    // Start-up shows the frequency without leaving the tip page.
    frequencyAction = [this] { showStatistic(StatisticKind::Frequency); };
    // A run on the window's thread lets the window handle input and paint between its steps.
    c.run().setBetweenSteps([] { QApplication::processEvents(); });

    // The languages visit the window, then its dialogs in the order they were made.
    m_languages.addView(this);
    for (QObject* child : children()) {
        if (auto* dialog = qobject_cast<QDialog*>(child); dialog && !dialog->objectName().isEmpty())
            m_languages.addView(dialog);
    }

    qApp->installEventFilter(this);
    resize(DesignedWidth, 474 + menuBar()->sizeHint().height() + bar->sizeHint().height());
    move(400, 193);
    m_groesse = height();
    m_baseFontSize = m_pages->font().pointSizeF();
    // The pages' contents never hold the window's height: a lower window scales them down instead.
    m_pages->setMinimumSize(1, 1);
    // Narrower than designed, the draw bar could not show a whole draw; lower than three quarters, the
    // scaled texts would be too small to read.
    setMinimumSize(DesignedWidth, height() * 3 / 4);
}

void LottoZahlen::showGameInTitle()
{
    // The game of the draw on display (the game in force today before any draw is shown).
    const Session& s = session();
    const Game game = s.gameOn(s.drawShown ? DrawDate::toQDate(s.current.date) : QDate::currentDate());
    setWindowTitle(QStringLiteral("Torvanes Numerant for Lotto Max %1 / %2")
                       .arg(game.numbersPerDraw)
                       .arg(game.highestNumber));
}

LottoZahlen::~LottoZahlen()
{
    qApp->removeEventFilter(this);
}

void LottoZahlen::buildMenu()
{
    auto* menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu1"));
    auto addItem = [&](const char* name, const QString& caption, const QKeySequence& key = {}) {
        auto* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        return action;
    };
    // A title only opens its menu: exploring the menu bar must not replace the sheet or fetch draws.
    auto addMenu = [&](const char* name, const QString& caption) {
        auto* sub = menu->addMenu(caption);
        sub->setObjectName(QLatin1String(name));
        sub->menuAction()->setObjectName(QLatin1String(name));
        return sub;
    };
    auto addEntry = [&](QMenu* sub, const char* name, const QString& caption, const QKeySequence& key) {
        auto* action = sub->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        return action;
    };
    connect(addEntry(addMenu("AktualisierenMenu1", QStringLiteral("&Aktualisieren")), "Aktualisieren1",
                     QStringLiteral("Ziehungen &aktualisieren"), QKeySequence(QStringLiteral("Ctrl+A"))),
            &QAction::triggered, this, &LottoZahlen::runUpdate);
    auto* generate = addEntry(addMenu("BerechnenMenu1", QStringLiteral("&Berechnen")), "Berechnen1",
                              QStringLiteral("Tipps &berechnen"), QKeySequence(QStringLiteral("Ctrl+R")));
    // The menu item stops what the generator's button stops.
    addStopControl(generate, TipPage::GeneratorStops);
    connect(generate, &QAction::triggered, this, [this] { m_tipPage->generateOrStop(); });
    connect(addItem("Abgeben1", QStringLiteral("Ab&geben"), QKeySequence(QStringLiteral("Ctrl+G"))),
            &QAction::triggered, m_print, [this] { m_print->preview(true); });

    // The sheet and the chart as files for other programs.
    auto* exports = menu->addMenu(QStringLiteral("E&xportieren"));
    exports->setObjectName(QStringLiteral("Exportieren1"));
    exports->menuAction()->setObjectName(QStringLiteral("Exportieren1"));
    // Printing: the ticket, the check, the reports and the chart.
    const std::tuple<const char*, const char*, QKeySequence, std::function<void()>> printing[] = {
        {"Drucken1", "Drucken…", QKeySequence::Print, [this] { m_print->print(); }},
        {"Druckvorschau1", "Druckvorschau…", {}, [this] { m_print->preview(false); }},
        {"AlsPDFspeichern1", "Als PDF speichern…", {}, [this] { m_print->savePdf(); }},
    };
    for (const auto& [name, caption, key, run] : printing) {
        auto* action = exports->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, m_print, run);
    }
    exports->addSeparator();
    auto* csv = exports->addAction(QStringLiteral("Tipps als CSV speichern…"));
    csv->setObjectName(QStringLiteral("TippsalsCSVspeichern1"));
    connect(csv, &QAction::triggered, this, &LottoZahlen::saveTipsCsv);
    auto* image = exports->addAction(QStringLiteral("Diagramm als Bild speichern…"));
    image->setObjectName(QStringLiteral("DiagrammalsBildspeichern1"));
    connect(image, &QAction::triggered, this, &LottoZahlen::saveChartImage);

    auto* language = menu->addMenu(QStringLiteral("Sprache/Language/Langue"));
    language->setObjectName(QStringLiteral("SpracheLanguageLangue1"));
    language->menuAction()->setObjectName(QStringLiteral("SpracheLanguageLangue1"));
    auto* group = new QActionGroup(language);
    const std::pair<const char*, const char*> languages[] = {
        {"Deutsch1", "Deutsch"},   {"Englisch1", "Englisch"},      {"Franzsisch1", "Französisch"},
        {"Spanisch1", "Spanisch"}, {"Trkisch1", "Türkisch"},       {"Russisch1", "Russisch"},
        {"Polnisch1", "Polnisch"}, {"schechisch1", "Tschechisch"}, {"Niederlndisch1", "Niederländisch"},
    };
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& [name, caption] : languages) {
        auto* action = language->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        group->addAction(action);
        for (int number = 0; number < LanguageFiles::LanguageCount; ++number) {
            if (qstrcmp(LanguageFiles::byNumber(number)->action, name) == 0)
                connect(action, &QAction::triggered, this, [this, number] { chooseLanguage(number); });
        }
    }
    group->actions().first()->setChecked(true);
    auto* separator = language->addSeparator();
    separator->setObjectName(QStringLiteral("N1"));
    separator->setVisible(false);
    auto* exportAction = language->addAction(QStringLiteral("Export"));
    exportAction->setObjectName(QStringLiteral("Export1"));
    exportAction->setVisible(false);
    connect(exportAction, &QAction::triggered, this, &LottoZahlen::exportLanguage);

    auto* help = menu->addMenu(QStringLiteral("Hilfe"));
    help->setObjectName(QStringLiteral("Hilfe1"));
    help->menuAction()->setObjectName(QStringLiteral("Hilfe1"));
    auto* docs = help->addAction(QStringLiteral("Dokumentation anzeigen"));
    docs->setObjectName(QStringLiteral("Dokumentationanzeigen1"));
    connect(docs, &QAction::triggered, this, &LottoZahlen::openHelp);
    // Where the player's files are: one entry opens the folder, the one below names it. The name is
    // no wording, so it has no object name and the language files pass it by.
    auto* folder = help->addAction(QStringLiteral("Datenordner öffnen"));
    folder->setObjectName(QStringLiteral("Datenordner1"));
    connect(folder, &QAction::triggered, this, &LottoZahlen::openHomeFolder);
    auto* path = help->addAction(QDir::toNativeSeparators(QDir::cleanPath(session().home)));
    connect(path, &QAction::triggered, this, &LottoZahlen::openHomeFolder);

    auto* close = addItem("Schlieen1", QStringLiteral("S&chließen"));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void LottoZahlen::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setUsesScrollButtons(false);
    auto add = [&](QWidget* page, const char* name, const QString& caption) {
        page->setObjectName(QLatin1String(name));
        m_pages->addTab(page, caption);
        return page;
    };
    m_tipPage = new TipPage(*this);
    add(m_tipPage, "TabSheet1", QStringLiteral("Lottotipp"));
    add(new CalcPage(*this), "TabSheet6", QStringLiteral("Berechnung"));
    add(new ChartPage(*this), "TabSheet5", QStringLiteral("Diagramm"));
    m_databasePage = new DatabasePage(*this);
    add(m_databasePage, "TabSheet4", QStringLiteral("Datenbank"));
    add(new HiddenDrawPage(*this, HiddenDrawPage::Super6), "TabSheet11", QStringLiteral("Super6"));
    auto* encore =
        add(new HiddenDrawPage(*this, HiddenDrawPage::Encore), "TabSheet12", QStringLiteral("ENCORE"));
    encore->setProperty("tag", 8);
    add(new InternetPage(*this), "TabSheet3", QStringLiteral("Internet-Optionen"));
    m_pages->setTabVisible(4, false);
    m_pages->setTabVisible(5, false);
    m_pages->setCurrentIndex(0);
    setCentralWidget(m_pages);
}

void LottoZahlen::chooseLanguage(int number)
{
    applyLanguage(number);
    // Texts composed from the message table follow at once.
    m_controller.remakeChartTexts();
    m_controller.everythingChanged();
    // Longer words must not be cut off; the size stored at closing keeps the width for the next start.
    widenToFitPages();
}

void LottoZahlen::applyLanguage(int number)
{
    QtTranslations::load(QtTranslations::codeOf(number));
    const LanguageFiles::Language* language = LanguageFiles::byNumber(number);
    if (language) {
        const QString note =
            m_languages.apply(m_languageFolder, QLatin1String(language->code), session().messages);
        // Texts composed away from the window follow the language as well.
        MessageTable::makeCurrent(session().messages);
        if (!note.isEmpty())
            m_controller.setStatus(note);
    }
    session().language = number;
    for (int n = 0; n < LanguageFiles::LanguageCount; ++n) {
        if (auto* action = findChild<QAction*>(QLatin1String(LanguageFiles::byNumber(n)->action)))
            action->setChecked(n == number);
    }
}

LanguageView::Export LottoZahlen::exportLanguageTexts()
{
    // The dialogs made for one use are made here too, so that their items get records.
    LoEingab entry([](const QDate&) { return Game::classic(); }, this);
    return m_languages.exportTexts({&entry});
}

void LottoZahlen::exportLanguage()
{
    auto* dialog = new QFileDialog(this, QString(), session().home, say(Msg::FilterTextFile));
    dialog->setObjectName(QStringLiteral("SaveDialog1"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->deleteLater();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString path = dialog->selectedFiles().constFirst();
    const LanguageView::Export texts = exportLanguageTexts();
    // An export that cannot be written leaves nothing half-done; the hidden export says nothing else.
    try {
        OutputFile::write(path, LanguageFiles::encodeWindows1252(texts.captionLines));
        OutputFile::write(path + QStringLiteral(".trans"), LanguageFiles::encodeUtf16Le(texts.templateLines));
        // The message table's own texts, the template of every message file.
        OutputFile::write(QFileInfo(path).dir().filePath(QLatin1String(LanguageFiles::MessageStem) +
                                                         QStringLiteral("trans")),
                          LanguageFiles::encodeUtf16Le(MessageTable::defaults()));
    } catch (const FileError&) {
        // The hidden export has no message of its own; a file not written stays as it was.
    }
}

void LottoZahlen::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& e) {
        QApplication::restoreOverrideCursor();
        m_prompts.error(e.message);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        m_prompts.error(QString::fromLocal8Bit(e.what()));
    }
}

QString LottoZahlen::drawLine() const
{
    return session().drawShown ? DrawHistory::drawLine(session().current, session().shownBy,
                                                       LanguageFiles::localeOf(session().language))
                               : QString();
}

void LottoZahlen::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    const Run::Work work = m_controller.run().work();
    const auto keepEnabled = [this, work](QObject* o) {
        return std::any_of(m_stopControls.cbegin(), m_stopControls.cend(), [o, work](const auto& stop) {
            return stop.first == o && stop.second.contains(work);
        });
    };
    if (!busy) {
        for (const auto& object : std::as_const(m_disabled)) {
            if (auto* widget = qobject_cast<QWidget*>(object))
                widget->setEnabled(true);
            else if (auto* action = qobject_cast<QAction*>(object))
                action->setEnabled(true);
        }
        m_disabled.clear();
        return;
    }
    const auto changesState = [](QWidget* w) {
        return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<ClickableLabel*>(w);
    };
    for (QWidget* w : m_pages->findChildren<QWidget*>()) {
        if (!changesState(w) || !w->isEnabled() || keepEnabled(w))
            continue;
        // A spin box's own line edit follows its spin box.
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        w->setEnabled(false);
        m_disabled << w;
    }
    for (const char* name : {"Aktualisieren1", "Berechnen1", "Abgeben1", "SpracheLanguageLangue1"}) {
        for (QAction* action : findChildren<QAction*>(QLatin1String(name))) {
            if (action->isEnabled() && !keepEnabled(action)) {
                action->setEnabled(false);
                m_disabled << action;
            }
        }
    }
}

void LottoZahlen::addStopControl(QObject* control, QList<Run::Work> works)
{
    if (control)
        m_stopControls.append({control, std::move(works)});
}

void LottoZahlen::setStatus(const QString& text)
{
    session().status = text;
    m_panel1->setText(text);
    m_panel1->repaint();
}

QString LottoZahlen::statusText() const
{
    return m_panel1->text();
}

void LottoZahlen::setProgress(const QString& text)
{
    m_panel0->setText(text);
    m_panel0->repaint();
}

QString LottoZahlen::progressText() const
{
    return m_panel0->text();
}

void LottoZahlen::showPage(const QString& pageName)
{
    if (auto* page = m_pages->findChild<QWidget*>(pageName))
        m_pages->setCurrentWidget(page);
}

void LottoZahlen::showStatistic(StatisticKind kind, bool chartPageFirst)
{
    guarded([this, kind, chartPageFirst] {
        const QString chartPage = QStringLiteral("TabSheet5");
        if (chartPageFirst)
            showPage(chartPage);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_controller.runStatistic(kind);
        QApplication::restoreOverrideCursor();
        if (kind != StatisticKind::Frequency && kind != StatisticKind::CrossSums)
            showPage(chartPage);
    });
}

void LottoZahlen::lookup()
{
    guarded([this] {
        if (m_controller.lookup() == Actions::LookupOutcome::FileMissing)
            m_prompts.information(Actions::readDrawsFirstMessage());
    });
}

namespace {

QString exportProposal(const Session& s, const QString& folder, const QString& suffix)
{
    return QDir(folder.isEmpty() ? s.home : folder)
        .filePath(s.today.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('.') + suffix);
}

} // namespace

void LottoZahlen::saveChartImage()
{
    guarded([this] {
        const QString path =
            m_prompts.saveFileName(exportProposal(session(), m_exportFolder, QStringLiteral("png")),
                                   say(Msg::FilterImage), QStringLiteral("png"));
        if (path.isEmpty())
            return;
        const auto format = ChartImage::formatOf(path);
        if (!format)
            throw FileError{say(Msg::ImageNeedsSuffix).arg(QDir::toNativeSeparators(path))};
        ChartImage::save(path, *format, session().chart);
        m_exportFolder = QFileInfo(path).absolutePath();
        m_controller.setStatus(say(Msg::ChartSaved).arg(QDir::toNativeSeparators(path)));
    });
}

void LottoZahlen::saveTipsCsv()
{
    guarded([this] {
        const QString suffix = QLatin1String(TipCsv::Extension);
        const QString path = m_prompts.saveFileName(exportProposal(session(), m_exportFolder, suffix),
                                                    say(Msg::FilterCsvFile), suffix);
        if (path.isEmpty())
            return;
        TipCsv::write(path, session().sheet);
        m_exportFolder = QFileInfo(path).absolutePath();
        m_controller.setStatus(say(Msg::TipsCsvSaved).arg(QDir::toNativeSeparators(path)));
    });
}

namespace {

// The draws an update appended: the newest records of the file.
DrawMaintenance::DrawCount appendedDraws(const Session& s, int appended)
{
    const std::vector<DrawRecord> records =
        s.drawFile().exists() ? s.drawFile().readAll() : std::vector<DrawRecord>{};
    const auto from = records.end() - std::min<std::ptrdiff_t>(appended, std::ptrdiff_t(records.size()));
    return DrawMaintenance::DrawCount::of(std::vector<DrawRecord>(from, records.end()));
}

} // namespace

void LottoZahlen::runUpdate()
{
    guarded([this] {
        // Nothing else may run meanwhile, a second update least of all.
        if (m_controller.isBusy())
            return;
        Session& s = session();
        if (s.updateFromCsv) {
            updateFromCsv();
            return;
        }
        const DrawUpdate::Outcome outcome = m_controller.update();
        if (outcome.end == DrawUpdate::End::Unreachable) {
            setProgress(QString());
            setStatus(say(Msg::UpdateServerUnreachable));
            m_prompts.error(DrawUpdate::unreachableMessage(s, outcome));
            return;
        }
        setStatus(DrawMaintenance::addedLine(s, appendedDraws(s, outcome.appended)));
        if (outcome.end == DrawUpdate::End::Unreadable)
            m_prompts.error(DrawUpdate::unreadableMessage(outcome));
        else if (outcome.unanswered())
            m_prompts.error(DrawUpdate::noAnswerMessage(outcome));
    });
}

void LottoZahlen::updateFromCsv()
{
    Session& s = session();
    if (s.csvUpdateUrl.trimmed().isEmpty()) {
        if (m_prompts.yesNo(CsvUpdate::whereToGetTheFile() + QStringLiteral("\n\n") +
                                say(Msg::AddDownloadedNow),
                            say(Msg::UpdateCaption)))
            m_databasePage->mergeDraws();
        return;
    }
    try {
        m_databasePage->showMerge(m_controller.updateFromCsv());
    } catch (const Error&) {
        setStatus(say(Msg::UpdateFailed));
        throw;
    }
}

void LottoZahlen::openProductPage()
{
    QDesktopServices::openUrl(QUrl(WebLinks::ProductPage));
}

void LottoZahlen::openWrittenFile(const QString& path, const QString& saved, const QString& notOpened)
{
    const QString shown = QDir::toNativeSeparators(path);
    m_controller.setStatus(saved.arg(shown));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        m_prompts.information(notOpened + QLatin1Char('\n') + shown);
}

void LottoZahlen::openHelp()
{
    const QString path = manualPath();
    // Without the file or a program for it, the menu entry must not simply do nothing.
    if (!QFileInfo::exists(path))
        m_prompts.information(say(Msg::ManualMissing).arg(QDir::toNativeSeparators(path)));
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        m_prompts.information(say(Msg::ManualNotOpened) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
}

QString LottoZahlen::manualPath() const
{
    // The manual exists in German, English and French; the other languages read the English one, and
    // the German one stands in for a missing translation.
    const QString german = m_programFiles + QStringLiteral("Numerant.pdf");
    const LanguageFiles::Language* language = LanguageFiles::byNumber(session().language);
    if (!language || language->number == 0)
        return german;
    const QString code = language->number == 2 ? QStringLiteral("fr") : QStringLiteral("en");
    const QString translated = m_programFiles + QStringLiteral("Numerant.%1.pdf").arg(code);
    return QFileInfo::exists(translated) ? translated : german;
}

void LottoZahlen::openHomeFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(session().home));
}

// Start-up, top to bottom: the stored settings and language, the ticket number, proxy and start
// date, the shipped draws, the lookup of today, the frequency chart, the tip page.
void LottoZahlen::startUp()
{
    if (m_startedUp)
        return;
    m_startedUp = true;
    Session& s = session();
    s.today = QDate::currentDate();
    s.sheetSettled = false;
    m_settings->restoreGroups();
    loadLanguage();
    m_settings->restoreTicketNumber();
    m_tipPage->showTicket(Ticket::labelText(s.messages, s.ticketNumber));
    s.sheetSettled = true;
    m_settings->restoreProxyAndStartDate();
    s.applyStartUpRules();
    s.drawFileName = QString::fromLatin1(DrawFile::DefaultName);
    s.random.randomize();
    std::optional<DrawMaintenance::ShippedImport> shipped;
    try {
        shipped = m_controller.importShippedHistory(m_shippedHistory);
    } catch (const Error& e) {
        m_prompts.error(e.message);
    }
    s.setSelectedDate(s.today);
    if (lookupAction)
        lookupAction();
    if (frequencyAction)
        frequencyAction();
    if (shipped)
        s.status = say(Msg::ShippedDrawsRead)
                       .arg(shipped->mainDraws)
                       .arg(s.messages.text(Msg::Draws), DrawDate::format(shipped->newest))
                       .arg(shipped->count);
    showPage(QStringLiteral("TabSheet1"));
    m_controller.everythingChanged();
    // Without a stored size the window widens to what the pages show (the draw bar with seven numbers).
    if (width() == DesignedWidth)
        fitFirstStart();
}

void LottoZahlen::fitFirstStart()
{
    widenToFitPages();
    // Every menu title in sight, none behind the menu bar's extension arrow.
    resize(std::max(width(), menuBar()->sizeHint().width()), height());
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // Centred and whole on the screen, frame included, also on a small display.
    const QRect room = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    resize(std::min(width(), room.width() - frame.width()),
           std::min(height(), room.height() - frame.height()));
    const QSize outer = size() + frame;
    move(room.x() + std::max(0, (room.width() - outer.width()) / 2),
         room.y() + std::max(0, (room.height() - outer.height()) / 2));
}

void LottoZahlen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Start-up may ask questions; let the window appear on screen first so a box has a parent to sit on.
    if (m_runStartUp && !m_startedUp)
        QTimer::singleShot(0, this, &LottoZahlen::startUp);
}

void LottoZahlen::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_groesse > 0 && height() != m_groesse) {
        // Scaling may widen the window, which comes back here: the height is taken first.
        const double factor = double(height()) / m_groesse;
        m_groesse = height();
        scaleContents(factor);
    }
}

void LottoZahlen::scaleContents(double factor)
{
    // The layouts carry most of the geometry; what they do not (fixed widths, icons, column minimums,
    // fonts) is scaled from its designed value, so steps in both directions never accumulate rounding.
    if (m_baseFontSize * m_scale * factor <= 1)
        return;
    m_scale *= factor;
    const char* const BaseWidth = "numerantBaseWidth";
    const char* const BaseIcon = "numerantBaseIcon";
    const char* const BaseFont = "numerantBaseFont";
    const char* const BaseColumns = "numerantBaseColumns";
    const QList<QWidget*> widgets = m_pages->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->property(BaseWidth).isValid())
            w->setProperty(BaseWidth, w->minimumWidth() == w->maximumWidth() ? w->minimumWidth() : -1);
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !w->property(BaseIcon).isValid())
            w->setProperty(BaseIcon, button->iconSize());
        if (!w->property(BaseFont).isValid())
            w->setProperty(BaseFont, w->testAttribute(Qt::WA_SetFont) ? w->font().pointSizeF() : -1.0);
    }
    const QList<QGridLayout*> grids = m_pages->findChildren<QGridLayout*>();
    for (QGridLayout* grid : grids) {
        if (grid->property(BaseColumns).isValid())
            continue;
        QVariantList columns;
        for (int c = 0; c < grid->columnCount(); ++c)
            columns << grid->columnMinimumWidth(c);
        grid->setProperty(BaseColumns, columns);
    }

    const auto scaled = [this](double designed) { return int(std::lround(designed * m_scale)); };
    QFont font = m_pages->font();
    font.setPointSizeF(m_baseFontSize * m_scale);
    m_pages->setFont(font);
    for (QWidget* w : widgets) {
        if (const double base = w->property(BaseFont).toDouble(); base > 0) {
            QFont own = w->font();
            own.setPointSizeF(base * m_scale);
            w->setFont(own);
        }
        if (const int base = w->property(BaseWidth).toInt(); base > 0 && base < QWIDGETSIZE_MAX)
            w->setFixedWidth(scaled(base));
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QSize base = w->property(BaseIcon).toSize();
            button->setIconSize(QSize(scaled(base.width()), scaled(base.height())));
        }
    }
    for (QGridLayout* grid : grids) {
        const QVariantList columns = grid->property(BaseColumns).toList();
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].toInt() > 0)
                grid->setColumnMinimumWidth(c, scaled(columns[c].toInt()));
    }
    // Grown pages widen the window so nothing is cut at the right; the height stays the user's.
    widenToFitPages();
}

void LottoZahlen::widenToFitPages()
{
    // Measured once the layouts took in new texts and fonts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The draw bar's texts beside the draw give way in a narrow window, but a first start shows them whole.
    const int missing =
        std::max(m_pages->minimumSizeHint().width() - m_pages->width(), m_tipPage->drawBarShortfall());
    if (missing > 0)
        resize(width() + missing, height());
}

void LottoZahlen::closeEvent(QCloseEvent* event)
{
    m_settings->save();
    event->accept();
}

bool LottoZahlen::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        // A hint is read when the mouse arrives, so it is the control's current one; it stands in the
        // status bar only while the mouse is over its control, then the last message is back.
        if (!widget->toolTip().isEmpty()) {
            m_hint = widget->toolTip();
            m_panel1->setText(m_hint);
        }
        break;
    case QEvent::Leave:
        if (!m_hint.isNull() && m_panel1->text() == m_hint)
            m_panel1->setText(session().status);
        m_hint = QString();
        break;
    case QEvent::ShortcutOverride: {
        // The menu's keys win over a field's own use of them, except select-all: in a text or number
        // field Ctrl+A selects the text as everywhere else, and starts the update only elsewhere.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (key->matches(QKeySequence::SelectAll) &&
            (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
             qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget)))
            break;
        for (const QAction* action : findChildren<QAction*>()) {
            if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
