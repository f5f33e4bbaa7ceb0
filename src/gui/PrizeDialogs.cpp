/*
 * Builds three read-only dialogs: the odds of a game's prize classes, what a sheet would have won
 * over past draws, and the list of search finds. All three build their tables with makeTable,
 * addRow and fitHeight. HistoryDialog runs its whole calculation in run() on the GUI thread. Its
 * stop callback processes events, so Stop and Close clicks are handled while the calculation runs.
 * m_running and m_stopRequested coordinate this with reject().
 */
#include "gui/PrizeDialogs.h"

#include "checking/SheetHistory.h"
#include "draws/DrawDate.h"
#include "language/MessageTable.h"
#include "session/Session.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Formats odds x as "one in x" with German separators. 13983816 gives 13.983.816 with no decimals,
// and 57 gives 57,0; zero or negative odds show a dash.
QString oneIn(double x)
{
    if (x <= 0)
        return QStringLiteral("–");
    const QLocale german(QLocale::German);
    return say(Msg::OneIn).arg(x >= 1000 ? german.toString(x, 'f', 0) : german.toString(x, 'f', 1));
}

// Creates a table with the given object name and headers: no row header, no editing or selection,
// columns sized to their content and the last column stretched.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Appends one row. The first column is left-aligned as a label; the others are right-aligned as
// figures.
void addRow(QTableWidget* table, const QStringList& cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int col = 0; col < cells.size(); ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, col, item);
    }
}

// Sets the minimum height to the header, the frame and every row, so the layout shows all rows
// without a scrollbar.
void fitHeight(QTableWidget* table)
{
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    table->setMinimumHeight(height);
}

} // namespace

OddsDialog::OddsDialog(const Game& game, const QDate& drawDay, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OddsDialog"));
    setWindowTitle(say(Msg::OddsTitle));
    auto* layout = new QVBoxLayout(this);
    // The heading takes the draw day and game label, then the lines per play, then the price.
    auto* heading = new QLabel(say(Msg::OddsHeading)
                                   .arg(DrawDate::format(drawDay), GameEras::label(game))
                                   .arg(game.linesPerPlay)
                                   .arg(Prizes::dollars(game.pricePerPlay)),
                               this);
    layout->addWidget(heading);
    auto* table = makeTable(this, "OddsTable",
                            {say(Msg::PrizeColumnClass), say(Msg::PrizeColumnPrize), say(Msg::OddsPerLine),
                             say(Msg::OddsPerPlay)});
    // Adds one row per prize class, then a final row for any prize with an empty prize cell.
    for (const Prizes::PrizeClass& c : Prizes::classes(game)) {
        const Prizes::Odds odds = Prizes::odds(game, c);
        addRow(table, {c.name(), c.prizeText(), oneIn(odds.perLine), oneIn(odds.perPlay)});
    }
    const Prizes::Odds any = Prizes::anyPrize(game);
    addRow(table, {say(Msg::OddsAnyPrize), QString(), oneIn(any.perLine), oneIn(any.perPlay)});
    fitHeight(table);
    layout->addWidget(table);
    // Plays needed to cover every sheet row, rounded up: 12 rows at 2 lines per play need 6 plays,
    // and 13 rows need 7. max(1, …) keeps a lines-per-play of zero from dividing by zero.
    const int fullSheet = (TipSheet::Rows + game.linesPerPlay - 1) / std::max(1, game.linesPerPlay);
    auto* note = new QLabel(say(Msg::OddsNote)
                                .arg(Prizes::dollars(game.pricePerPlay))
                                .arg(fullSheet)
                                .arg(Prizes::dollars(fullSheet * game.pricePerPlay)),
                            this);
    note->setObjectName(QStringLiteral("OddsNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The width is fixed at 520; the height is taken from the laid-out content.
    resize(520, sizeHint().height());
}

HistoryDialog::HistoryDialog(Session& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(say(Msg::HistoryTitle));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(say(Msg::HistoryFrom), this));
    m_from = new QDateEdit(this);
    m_from->setObjectName(QStringLiteral("HistoryFrom"));
    m_from->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_from->setCalendarPopup(true);
    // The default range ends at the shown draw, or at today when no draw is shown, and starts one
    // year earlier.
    const QDate shown = session.drawShown ? DrawDate::toQDate(session.current.date) : session.today;
    m_from->setDate(shown.addYears(-1));
    top->addWidget(m_from);
    top->addWidget(new QLabel(say(Msg::HistoryUpTo).arg(DrawDate::format(shown)), this));
    top->addStretch(1);
    layout->addLayout(top);

    auto* controls = new QHBoxLayout;
    m_run = new QPushButton(say(Msg::Calculate), this);
    m_run->setObjectName(QStringLiteral("HistoryRun"));
    m_stop = new QPushButton(say(Msg::Stop), this);
    m_stop->setObjectName(QStringLiteral("HistoryStop"));
    // Stop is enabled only while a run is going.
    m_stop->setEnabled(false);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    controls->addWidget(m_run);
    controls->addWidget(m_stop);
    controls->addWidget(m_progress, 1);
    layout->addLayout(controls);
    connect(m_run, &QPushButton::clicked, this, &HistoryDialog::run);
    // Stop only sets the flag; run() sees it through the stop callback.
    connect(m_stop, &QPushButton::clicked, this, [this] { m_stopRequested = true; });

    m_table = makeTable(this, "HistoryTable",
                        {say(Msg::PrizeColumnClass), say(Msg::PrizeColumnPrize), say(Msg::HistoryCount),
                         say(Msg::HistoryExpected)});
    layout->addWidget(m_table);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("HistorySummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_best = new QLabel(this);
    m_best->setObjectName(QStringLiteral("HistoryBest"));
    m_best->setWordWrap(true);
    layout->addWidget(m_best);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &HistoryDialog::reject);
    layout->addWidget(buttons);
    resize(560, 620);
}

void HistoryDialog::run()
{
    // Guards against re-entry, because run() is public and events are processed during a run.
    if (m_running)
        return;
    const std::vector<DrawRecord> records = m_session.readDraws();
    // The last draw is the one on display, otherwise the last record; with no records this is -1.
    const int last = m_session.drawShown ? m_session.current.position : int(records.size()) - 1;
    m_running = true;
    m_stopRequested = false;
    m_run->setEnabled(false);
    m_stop->setEnabled(true);
    RunControl control;
    // Each stop check first lets Qt process pending events, which is how Stop and Close clicks
    // reach the dialog during the calculation.
    control.stopRequested = [this] {
        QCoreApplication::processEvents();
        return m_stopRequested;
    };
    // Progress arrives as a fraction, so 0.25 shows as 25 percent.
    control.progress = [this](double done, const QString&) { m_progress->setValue(int(done * 100)); };
    const SheetHistory h =
        sheetHistory(records, m_session.sheet, m_from->date(), last, m_session.gameRules, control);
    // The buttons are restored before the results are shown, whether the run finished or was
    // stopped.
    m_running = false;
    m_run->setEnabled(true);
    m_stop->setEnabled(false);

    // The table is cleared and refilled on each run.
    m_table->setRowCount(0);
    const QLocale locale(QLocale::German);
    for (const SheetHistory::ClassCount& c : h.classes)
        addRow(m_table, {c.prizeClass.name(), c.prizeClass.prizeText(), QString::number(c.count),
                         c.expected >= 0.01 ? locale.toString(c.expected, 'f', c.expected < 10 ? 2 : 1)
                                            : locale.toString(c.expected, 'g', 2)});
    fitHeight(m_table);
    // With no draw in the range only a note is shown, and the best-draws label is cleared.
    if (h.draws == 0) {
        m_summary->setText(say(Msg::HistoryNoDraw));
        m_best->clear();
        return;
    }
    // The last date gets a stopped marker when the run was interrupted.
    m_summary->setText(
        say(Msg::HistorySummary)
            .arg(h.draws)
            .arg(DrawDate::format(h.first),
                 DrawDate::format(h.last) +
                     (h.stopped ? QStringLiteral(" (") + say(Msg::HistoryStopped) + QLatin1Char(')')
                                : QString()))
            .arg(Prizes::dollars(h.cost), Prizes::dollars(h.won.dollars))
            .arg(h.won.freePlays)
            .arg(h.extraMatches));
    QStringList best;
    // Builds one line per best draw; extra matches are added only when there were any.
    for (const SheetHistory::BestDraw& b : h.best) {
        QString line = DrawDate::format(b.date) + QStringLiteral(": ") + b.won.text();
        if (b.extraMatches > 0)
            line += QStringLiteral(", ") + say(Msg::HistoryExtraMatches).arg(b.extraMatches);
        best << line;
    }
    // The best-draws heading appears only when there is at least one best draw.
    m_best->setText(best.isEmpty()
                        ? QString()
                        : say(Msg::HistoryBest) + QLatin1Char('\n') + best.join(QLatin1Char('\n')));
}

void HistoryDialog::reject()
{
    // Closing while a run handles events ends the run first; the dialog closes once it returned.
    m_stopRequested = true;
    // Outside a run the dialog closes at once.
    if (!m_running)
        QDialog::reject();
}

FindsDialog::FindsDialog(const Session& session, const std::vector<TipSearch::Stop>& finds, int threshold,
                         TipSearch::End end, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FindsDialog"));
    setWindowTitle(say(Msg::FindsTitle));
    auto* layout = new QVBoxLayout(this);
    auto* table =
        makeTable(this, "FindsTable",
                  {say(Msg::FindsDate), say(Msg::Tip), say(Msg::FindsMatches), say(Msg::PrizeColumnClass)});
    // Each find's cells are made with the game in force on that find's date.
    for (const TipSearch::Stop& stop : finds)
        addRow(table, TipSearch::findCells(stop, session.gameOn(stop.date)));
    // The table takes any extra height when the dialog is resized.
    layout->addWidget(table, 1);
    auto* summary = new QLabel(TipSearch::findsSummary(finds, threshold, end), this);
    summary->setObjectName(QStringLiteral("FindsSummary"));
    summary->setWordWrap(true);
    layout->addWidget(summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 420);
}
