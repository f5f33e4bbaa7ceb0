/*
 * Builds the "Datenbank" page and the two hidden draw pages, and turns their clicks into calls on
 * the window's SessionController. Each action that changes the draw file or starts an analysis
 * runs inside the window's guarded wrapper. It returns at once while the controller is busy, asks
 * first through the window's prompts, does the work under a WaitCursor held in an inner block, and
 * then writes the controller's result line to the status. The date picker and the hidden "Main
 * Draw only" box are kept in step with the Session in both directions. A CSV file dropped on the
 * window is merged through mergeCsvFile.
 */
#include "gui/DatabasePage.h"

#include "analysis/Backtest.h"
#include "draws/DrawDate.h"
#include "generator/LuckyNumber.h"
#include "gui/ComparisonDialog.h"
#include "gui/LoEingab.h"
#include "gui/LottoZahlen.h"
#include "gui/PrintView.h"
#include "gui/WaitCursor.h"
#include "language/LanguageFiles.h"
#include "language/MessageTable.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Describes one button: its object name, its caption and its tooltip. The name is read as Latin-1;
// caption and hint are read as UTF-8, so they may hold umlauts such as "Löschen".
struct ButtonSpec
{
    const char* name;
    const char* caption;
    const char* hint;
};

// The button is a child of parent, so it is deleted with it. An empty hint gives an empty tooltip.
QPushButton* makeButton(QWidget* parent, const ButtonSpec& button)
{
    auto* b = new QPushButton(QString::fromUtf8(button.caption), parent);
    b->setObjectName(QLatin1String(button.name));
    b->setToolTip(QString::fromUtf8(button.hint));
    return b;
}

} // namespace

namespace {

// A CSV file dropped onto the window is merged after a question, like "Ziehungen ergänzen".
class CsvDrop : public QObject
{
public:
    // The window is the QObject parent, so the filter is deleted with the window. It keeps
    // references to the page and the window, not copies.
    CsvDrop(DatabasePage& page, LottoZahlen& window)
        : QObject(&window)
        , m_page(page)
        , m_window(window)
    {
    }

protected:
    // A drag is accepted only if it carries a single local .csv file and the controller is idle.
    // Returning true consumes the event, so the window does not handle it itself. At the drop,
    // busy is not checked; the deferred call checks it. Any other event goes to the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so this cast holds
            // for both event types.
            auto* drag = static_cast<QDropEvent*>(event);
            if (!csvOf(drag->mimeData()).isEmpty() && !m_window.controller().isBusy()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString csv = csvOf(drop->mimeData());
            if (!csv.isEmpty()) {
                drop->acceptProposedAction();
                // Asked after the drop has ended, so the dragging program is not held by the question.
                QTimer::singleShot(0, &m_window, [this, csv] {
                    m_window.guarded([this, csv] {
                        // Checked again here because a run may have started between the drop and
                        // this deferred call.
                        if (m_window.controller().isBusy())
                            return;
                        if (m_window.prompts().yesNo(
                                say(Msg::MergeFileQuestion).arg(QDir::toNativeSeparators(csv)) +
                                    QLatin1Char('\n') + say(Msg::StoredDrawsStay),
                                say(Msg::MergeCaption)))
                            m_page.mergeCsvFile(csv);
                    });
                });
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Returns the path only for exactly one local URL whose name ends in ".csv", in any case.
    // "Draws.CSV" passes; two files, a web URL or "draws.txt" give an empty string, which callers
    // read as "not ours".
    static QString csvOf(const QMimeData* data)
    {
        if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
            return {};
        const QString path = data->urls().front().toLocalFile();
        return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? path : QString();
    }

    DatabasePage& m_page;
    LottoZahlen& m_window;
};

} // namespace

DatabasePage::DatabasePage(LottoZahlen& window, QWidget* parent)
    : QWidget(parent)
    , m_window(window)
{
    Session& s = window.session();
    auto* layout = new QVBoxLayout(this);

    auto* drawBox = new QGroupBox(QStringLiteral("Ziehung"), this);
    drawBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* drawGrid = new QGridLayout(drawBox);
    auto* picker = new QDateEdit(drawBox);
    picker->setObjectName(QStringLiteral("DateTimePicker1"));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    // The earliest date the picker allows comes from DrawDate; the rebuild tooltip says dates back
    // to 1956 are possible.
    picker->setMinimumDate(DrawDate::earliestPickerDate());
    picker->setDate(s.selectedDate);
    auto* lookup = new QToolButton(drawBox);
    lookup->setObjectName(QStringLiteral("SpeedButton5"));
    lookup->setText(QStringLiteral("Bewerten"));
    lookup->setToolTip(QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"));
    auto* drawLine = new QLabel(drawBox);
    drawLine->setObjectName(QStringLiteral("Label29"));
    drawLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    drawLine->setMinimumWidth(280);
    // The lambda keeps a reference to the window, so the window must outlive this page's
    // connections.
    connect(lookup, &QToolButton::clicked, this, [&window] { window.lookup(); });
    drawGrid->addWidget(picker, 0, 0);
    drawGrid->addWidget(lookup, 0, 1);
    drawGrid->addWidget(drawLine, 0, 2);
    drawGrid->setColumnStretch(2, 1);
    layout->addWidget(drawBox);

    auto* fileBox = new QGroupBox(QStringLiteral("Datenbank"), this);
    fileBox->setObjectName(QStringLiteral("GroupBox2"));
    auto* fileGrid = new QGridLayout(fileBox);
    // Unlike the other file buttons, this one is connected straight to the window's runUpdate, not
    // through the page's guarded helper.
    auto* update = makeButton(fileBox, {"BitBtn1", "&Datenbank aktualisieren", ""});
    fileGrid->addWidget(update, 0, 0);
    auto* stop = new QToolButton(fileBox);
    stop->setObjectName(QStringLiteral("SpeedButton8"));
    stop->setText(QStringLiteral("Stopp"));
    stop->setToolTip(QStringLiteral("Stoppt das Einlesen"));
    // Hidden at first; the runStateChanged connection below decides when it is visible.
    stop->setVisible(false);
    fileGrid->addWidget(stop, 0, 1);
    auto* rebuild = makeButton(fileBox, {"BitBtn2", "Datenbank neu anlegen",
                                         "Beim neu anlegen der Datenbank, wird mit dem Einlesen bei dem "
                                         "Eingestellten Datum begonnen. Ein Datum bis 1956 ist möglich."});
    fileGrid->addWidget(rebuild, 0, 2);
    auto* enter = makeButton(fileBox, {"BitBtn8", "Eingeben", "manuelle eingaben der Ziehungsdaten."});
    fileGrid->addWidget(enter, 0, 3);
    auto* remove = makeButton(fileBox, {"BitBtn6", "Löschen", "Löschen der aktuell angezeigten Ziehung"});
    fileGrid->addWidget(remove, 0, 4);
    // Made last so that the language files find the older buttons where they were; shown under BitBtn2,
    // as a sixth button in the row would widen the window beyond its designed size.
    auto* merge = makeButton(fileBox, {"BitBtn20", "Ziehungen ergänzen",
                                       "Fügt die Ziehungen einer CSV-Datei an, die neuer sind als die "
                                       "neueste gespeicherte; die gespeicherten bleiben, wie sie sind."});
    fileGrid->addWidget(merge, 1, 2);
    auto* restore = makeButton(fileBox, {"BitBtnRestore", "Rückgängig: Ziehungsdatei wiederherstellen",
                                         "Ersetzt die Ziehungsdatei durch die Sicherungskopie, die vor "
                                         "ihrer letzten Änderung angelegt wurde (nach einer Rückfrage)."});
    fileGrid->addWidget(restore, 1, 3, 1, 2);
    // Turns a member-function pointer into a slot that calls it inside m_window.guarded. For
    // example, guarded(&DatabasePage::deleteDraw) yields a lambda that runs this->deleteDraw()
    // through the window's wrapper.
    const auto guarded = [this](void (DatabasePage::*action)()) {
        return [this, action] { m_window.guarded([this, action] { (this->*action)(); }); };
    };
    connect(update, &QPushButton::clicked, this, [&window] { window.runUpdate(); });
    connect(rebuild, &QPushButton::clicked, this, guarded(&DatabasePage::rebuildDrawFile));
    connect(enter, &QPushButton::clicked, this, guarded(&DatabasePage::enterDraw));
    connect(remove, &QPushButton::clicked, this, guarded(&DatabasePage::deleteDraw));
    connect(merge, &QPushButton::clicked, this, guarded(&DatabasePage::mergeDraws));
    connect(restore, &QPushButton::clicked, this, guarded(&DatabasePage::restoreDrawFile));
    // A CSV file dropped anywhere on the window is merged after a question.
    window.setAcceptDrops(true);
    // The window owns the filter through its QObject parent; the filter routes accepted drops to
    // this page's mergeCsvFile.
    window.installEventFilter(new CsvDrop(*this, window));
    // The update's own stop button shows only while an update runs.
    window.addStopControl(stop, {Run::Work::Update});
    SessionController& controller = window.controller();
    // The stop button becomes visible only when a run starts and its work is Update. A backtest or
    // a similarity run leaves it hidden.
    connect(&controller, &SessionController::runStateChanged, stop, [&controller, stop](bool running) {
        stop->setVisible(running && controller.run().work() == Run::Work::Update);
    });
    // The button hides itself before the controller is asked to stop, so it is gone as soon as it
    // is clicked.
    connect(stop, &QToolButton::clicked, this, [&controller, stop] {
        stop->setVisible(false);
        controller.stop();
    });
    layout->addWidget(fileBox);

    auto* statBox = new QGroupBox(QStringLiteral("Statistik"), this);
    statBox->setObjectName(QStringLiteral("GroupBox3"));
    auto* statGrid = new QGridLayout(statBox);
    auto* heading = new QLabel(QStringLiteral("War eine Ziehung schon einmal ein 5er oder 6er?"), statBox);
    heading->setObjectName(QStringLiteral("Label5"));
    statGrid->addWidget(heading, 0, 0, 1, 4);
    // Each button's place in this table sets its grid cell. Row 0 holds the heading, so the seven
    // buttons fill row 1 with four and row 2 with three.
    const std::pair<ButtonSpec, StatisticKind> statButtons[] = {
        {{"Button2", "Paare suchen", "Erzeugen der Grafik für die Paarbildung der Zahlen"},
         StatisticKind::Pairs},
        {{"Button3", "Dreier suchen", "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen"},
         StatisticKind::Triples},
        {{"Button4", "Vierer suchen", "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen"},
         StatisticKind::Quads},
        {{"Button5", "Ausstehende", "EErzeugt die Grafik für die Ausstehenden Zahlen"},
         StatisticKind::Overdue},
        {{"Button9", "Primzahlen pro Tipp", ""}, StatisticKind::Primes},
        {{"Button10", "Ungerade pro Tipp", ""}, StatisticKind::Odd},
        {{"Button11", "Gerade pro Tipp", ""}, StatisticKind::Even},
    };
    // Index i goes to row 1 + i / 4 and column i % 4. For example, "Ungerade pro Tipp" at index 5
    // lands in row 2, column 1.
    int i = 0;
    for (const auto& [look, kind] : statButtons) {
        auto* button = makeButton(statBox, look);
        // The init-capture copies kind, because before C++20 a structured binding cannot be
        // captured by name.
        connect(button, &QPushButton::clicked, this, [&window, kind = kind] { window.showStatistic(kind); });
        statGrid->addWidget(button, 1 + i / 4, i % 4);
        ++i;
    }
    layout->addWidget(statBox);

    auto* historyBox = new QGroupBox(QStringLiteral("Historische Analyse"), this);
    historyBox->setObjectName(QStringLiteral("GroupBox4"));
    auto* historyLayout = new QVBoxLayout(historyBox);
    auto* backtest = makeButton(historyBox, {"BitBtn9",
                                             "Historische Analyse der Parameter beginnend mit dem oben "
                                             "gewählten Datum",
                                             "Berechnung und Erfolg beginnend mit dem oben gewählten Datum"});
    auto* similarity = makeButton(
        historyBox, {"BitBtn19", "Historische Analyse beginnend mit dem oben gewählten Datum", ""});
    // Read by runBacktest when a run starts, not when the box is clicked.
    m_recompute = new QCheckBox(QStringLiteral("Neuberechnung nur, wenn ein 3er erzielt wurde"), historyBox);
    m_recompute->setObjectName(QStringLiteral("CheckBox31"));
    historyLayout->addWidget(backtest);
    historyLayout->addWidget(similarity);
    historyLayout->addWidget(m_recompute);
    connect(backtest, &QPushButton::clicked, this, guarded(&DatabasePage::runBacktest));
    connect(similarity, &QPushButton::clicked, this, guarded(&DatabasePage::runSimilarity));
    layout->addWidget(historyBox);

    // "Main Draw only" is not shown, but it is stored and every scan honours it.
    auto* mainDrawOnly = new QCheckBox(QStringLiteral("Main Draw only"), this);
    mainDrawOnly->setObjectName(QStringLiteral("CheckBox16"));
    mainDrawOnly->setProperty("tag", 8);
    mainDrawOnly->setChecked(s.mainDrawOnly);
    mainDrawOnly->setVisible(false);
    SessionController& c = window.controller();
    // A toggle reaches the controller; the optionsChanged connection below writes the session's
    // value back.
    connect(mainDrawOnly, &QCheckBox::toggled, this, [&c](bool on) { c.setMainDrawOnly(on); });
    layout->addStretch(1);

    // Every date the user picks is written to the Session at once.
    connect(picker, &QDateEdit::dateChanged, this, [&s](const QDate& d) { s.setSelectedDate(d); });
    // After the draw changes, the picker is set only if it differs from the session. The
    // QSignalBlocker stops that set from calling setSelectedDate a second time.
    connect(&c, &SessionController::drawChanged, this, [&window, &s, picker, drawLine] {
        if (picker->date() != s.selectedDate) {
            const QSignalBlocker block(picker);
            picker->setDate(s.selectedDate);
        }
        drawLine->setText(window.drawLine());
    });
    // Mirrors the session option into the hidden box with its signals blocked, so the write-back
    // does not call setMainDrawOnly again.
    connect(&c, &SessionController::optionsChanged, this, [&s, mainDrawOnly] {
        if (mainDrawOnly->isChecked() != s.mainDrawOnly) {
            const QSignalBlocker block(mainDrawOnly);
            mainDrawOnly->setChecked(s.mainDrawOnly);
        }
    });
}

// The plan is built from the session and from the default CSV name in the home folder. Nothing
// changes unless the player agrees to the plan's question.
void DatabasePage::rebuildDrawFile()
{
    SessionController& c = m_window.controller();
    Session& s = c.session();
    if (c.isBusy())
        return;
    const DrawMaintenance::Rebuild plan =
        DrawMaintenance::planRebuild(s, s.home + QLatin1String(DrawImport::DefaultCsvName));
    if (!m_window.prompts().yesNo(plan.question(), say(Msg::RebuildCaption)))
        return;
    // Declared outside the block so the WaitCursor is gone before the status line is set.
    QString line;
    {
        WaitCursor cursor;
        line = c.rebuild(plan);
    }
    c.setStatus(line);
}

// A cancelled file dialog gives an empty name, and then nothing is merged.
void DatabasePage::mergeDraws()
{
    SessionController& c = m_window.controller();
    if (c.isBusy())
        return;
    const QString csv =
        m_window.prompts().openFileName(c.session().home, say(Msg::FilterCsvFiles), QStringLiteral("csv"));
    if (!csv.isEmpty())
        mergeCsvFile(csv);
}

// This method does not check the busy state itself. Both callers shown here, mergeDraws and the
// drop filter, check it first.
void DatabasePage::mergeCsvFile(const QString& csv)
{
    DrawImport::MergeResult result;
    {
        WaitCursor cursor;
        result = m_window.controller().mergeDraws(csv);
    }
    showMerge(result);
}

// The status line is always set. A message box appears only when the file disagreed with stored
// draws.
void DatabasePage::showMerge(const DrawImport::MergeResult& result)
{
    SessionController& c = m_window.controller();
    const QString line = DrawMaintenance::mergeLine(c.session(), result);
    c.setStatus(line);
    // The stored draws stay; the player decides which one is right.
    if (!result.conflicts.empty())
        m_window.prompts().information(line + QStringLiteral(".\n") + DrawMaintenance::conflictsText(result));
}

// beginEntry returns a start that is handed back in either case. If the dialog is cancelled,
// endEntry(start) closes the entry. If it is accepted, storeEntry stores the typed draw against
// that start, and then the newest draw is shown.
void DatabasePage::enterDraw()
{
    SessionController& c = m_window.controller();
    Session& s = c.session();
    if (c.isBusy())
        return;
    const DrawEntry::Start start = c.beginEntry();
    // The dialog asks the session, through these callbacks, which game runs on a date and whether
    // a typed value has a problem. Its error texts go to the window's prompts.
    LoEingab dialog([&s](const QDate& date) { return s.gameOn(date); }, &m_window);
    dialog.check = [&s](const DrawEntryValue& v) { return DrawEntry::problem(v, s.gameOn(v.date)); };
    dialog.complain = [this](const QString& text) { m_window.prompts().error(text); };
    dialog.setValue(start.value);
    // The dialog's texts are adopted into the current language before exec shows it.
    m_window.languages().adopt(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        c.endEntry(start);
        return;
    }
    const DrawEntryValue typed = dialog.value();
    c.storeEntry(typed, start);
    c.showNewest();
    c.setStatus(say(Msg::DrawStored).arg(DrawDate::format(typed.date), DrawMaintenance::storedNewest(s)));
}

// planDeletion may return no plan; then the method returns without a question or a status line.
void DatabasePage::deleteDraw()
{
    SessionController& c = m_window.controller();
    if (c.isBusy())
        return;
    const auto plan = DrawMaintenance::planDeletion(c.session());
    if (!plan || !m_window.prompts().yesNo(plan->question(), say(Msg::DeleteCaption)))
        return;
    QString line;
    {
        WaitCursor cursor;
        line = c.deleteDate(*plan);
    }
    c.setStatus(line);
}

// An empty question means no backup exists yet; the player is told so instead of being asked.
void DatabasePage::restoreDrawFile()
{
    SessionController& c = m_window.controller();
    if (c.isBusy())
        return;
    const QString question = DrawMaintenance::restoreQuestion(c.session());
    if (question.isEmpty()) {
        m_window.prompts().information(say(Msg::NoBackupYet));
        return;
    }
    if (m_window.prompts().yesNo(question, say(Msg::RestoreCaption)))
        c.setStatus(c.restoreNewestBackup());
}

void DatabasePage::openReport(const QString& path)
{
    m_window.openWrittenFile(path, say(Msg::ReportSaved), say(Msg::ReportSavedNotOpened));
}

// Asks for a lucky number and proposes one from the session's random source. Text that does not
// parse ends with an error. A run stopped by the player only sets the Stop status. A finished run
// stores the lucky number, puts the report with its verdict into the print view, opens the written
// report and, if set, refreshes the comparison dialog.
void DatabasePage::runBacktest()
{
    SessionController& c = m_window.controller();
    Session& s = c.session();
    if (c.isBusy())
        return;
    const QString answer = m_window.prompts().input(
        LuckyNumber::caption(s.messages), LuckyNumber::prompt(s.messages), LuckyNumber::propose(s.random));
    const auto lucky = LuckyNumber::parse(answer);
    if (!lucky) {
        m_window.prompts().error(s.messages.text(Msg::LuckyNumberError));
        return;
    }
    c.setStatus(s.messages.text(Msg::LuckyNumberPrompt) + QLatin1Char(' ') + QString::number(*lucky));
    Actions::BacktestRun run;
    {
        WaitCursor cursor;
        // The recompute box is read now, so ticking it during the run has no effect on this run.
        run = c.backtest(*lucky, m_recompute->isChecked());
    }
    if (run.result.stopped) {
        c.setStatus(s.messages.text(Msg::Stop));
        return;
    }
    // Stored only after a run that finished, so a stopped run keeps the previous lucky number.
    s.luckyNumber = *lucky;
    m_window.printView().setBacktest(
        PrintDocument::report(s.messages.text(Msg::PrintBacktest), Backtest::report(run.result, s.messages) +
                                                                       QStringLiteral("\n\n") +
                                                                       Backtest::verdict(run.result).text));
    openReport(run.reportPath);
    if (m_comparison)
        m_comparison->showResult(run.result);
}

// First triggers the window's lookupAction if one is set and switches to TabSheet1. It then asks
// for a hit threshold, proposing 6. A cancelled question ends quietly; text that is not a number
// gives an error naming it.
void DatabasePage::runSimilarity()
{
    SessionController& c = m_window.controller();
    Session& s = c.session();
    if (c.isBusy())
        return;
    if (m_window.lookupAction)
        m_window.lookupAction();
    m_window.showPage(QStringLiteral("TabSheet1"));
    const auto answer =
        m_window.prompts().ask(s.messages.text(Msg::CompareDrawResult),
                               s.messages.text(Msg::SearchThresholdQuestion), QStringLiteral("6"));
    if (!answer)
        return;
    const auto threshold = TipSearch::parseThreshold(*answer);
    if (!threshold) {
        m_window.prompts().error(TipSearch::notANumberMessage(*answer));
        return;
    }
    // Called by the run for each hit found; returning false ends the search at that date.
    const auto goOn = [this, &s](const QDate& found) {
        // Qt's override cursors stack. This arrow sits above any cursor set for the run, and
        // restoreOverrideCursor removes only the arrow, so the question can be answered with a
        // normal pointer.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool yes = m_window.prompts().yesNo(s.messages.text(Msg::HitFoundOn) + DrawDate::format(found) +
                                                      QStringLiteral("  ") + s.messages.text(Msg::GoOn),
                                                  s.messages.text(Msg::DrawFound));
        QApplication::restoreOverrideCursor();
        return yes;
    };
    Actions::SimilarityRun run;
    {
        WaitCursor cursor;
        run = c.similarity(*threshold, goOn);
    }
    // No report path means no report was written. The status then shows Stop if the player stopped
    // the run, and is cleared otherwise.
    if (run.reportPath.isEmpty()) {
        c.setStatus(run.result.stopped ? s.messages.text(Msg::Stop) : QString());
        return;
    }
    openReport(run.reportPath);
}

// Builds a grid with a "<" and a ">" button, a radio group "wie oft"/"ausstehend", and controls
// that depend on kind. Super6 adds a checkbox; ENCORE adds a label for the ENCORE line.
HiddenDrawPage::HiddenDrawPage(LottoZahlen& window, Kind kind, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    // Their arrows step through the draws as the draw bar's do.
    auto tool = [this, &window](const char* name, const char* text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        // The direction comes from the caption: only "<" steps back, and any other text steps
        // forward.
        const bool previous = qstrcmp(text, "<") == 0;
        connect(b, &QToolButton::clicked, this, [&window, previous] {
            window.guarded([&window, previous] {
                if (previous)
                    window.controller().previousDraw();
                else
                    window.controller().nextDraw();
            });
        });
        return b;
    };
    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    const char* items[] = {"wie oft", "ausstehend"};
    for (const char* item : items)
        groupLayout->addWidget(new QRadioButton(QString::fromUtf8(item), group));
    if (kind == Super6) {
        layout->addWidget(tool("SpeedButton30", "<"), 0, 0);
        layout->addWidget(tool("SpeedButton18", ">"), 0, 1);
        group->setObjectName(QStringLiteral("RadioGroup3"));
        auto* unused = new QCheckBox(this);
        unused->setObjectName(QStringLiteral("CheckBox32"));
        layout->addWidget(unused, 2, 0);
    } else {
        layout->addWidget(tool("SpeedButton19", "<"), 0, 0);
        layout->addWidget(tool("SpeedButton20", ">"), 0, 1);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label79"));
        layout->addWidget(label, 0, 2);
        group->setObjectName(QStringLiteral("RadioGroup4"));
        // The ENCORE line stays as it was until a step brings digits again.
        Session& s = window.session();
        // With the label as context, the connection ends when the label is destroyed.
        connect(&window.controller(), &SessionController::drawChanged, label, [&s, label] {
            if (!s.encoreDigits.isEmpty())
                label->setText(DrawDate::shortDayLine(s.current.date, LanguageFiles::localeOf(s.language)) +
                               QStringLiteral("  ") + s.encoreDigits);
        });
    }
    layout->addWidget(group, 1, 0, 1, 3);
}
