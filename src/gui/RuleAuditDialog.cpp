/*
 * Builds and drives the rule audit window: an explanation, a summary, a table with one row per
 * generator rule plus a total row, a bar chart, and progress, stop, again and close controls.
 * recompute() reads the draws and runs RuleAudit::run inside the controller's runWork as RuleAudit
 * work, then keeps the result in m_result. showResult() turns that result into table rows and
 * chart bars, and printSection() copies the table into the window's print view. A 300 ms timer
 * compares inputsKey() with m_auditedFor and starts a new audit when they differ, while m_running
 * keeps to one audit at a time.
 */
#include "gui/RuleAuditDialog.h"

#include "draws/DrawDate.h"
#include "gui/FollowLanguage.h"
#include "gui/LottoZahlen.h"
#include "gui/PrintView.h"
#include "language/MessageTable.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// The program shows its numbers in one format, whatever the language (decimal comma).
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Gives part as a percentage of whole with two decimals in the German format, so part 3 of whole 8
// gives "37,50 %". A whole of zero or less gives a dash, so a result with no lines or no draws
// never divides by zero.
QString percent(double part, double whole)
{
    return whole > 0 ? kGerman.toString(100 * part / whole, 'f', 2) + QStringLiteral(" %")
                     : QStringLiteral("–");
}

// Turns a rule's verdict into the judgement cell, with the p-value appended to three decimals;
// pValue 0.0412 gives " (p = 0,041)" after the message. Verdict::None shows only a dash, without
// the p-value.
QString verdictText(const RuleAudit::RuleResult& r)
{
    const QString p = QStringLiteral(" (p = ") + kGerman.toString(r.pValue, 'f', 3) + QLatin1Char(')');
    switch (r.verdict) {
    case RuleAudit::Verdict::None:
        return QStringLiteral("–");
    case RuleAudit::Verdict::Chance:
        return say(Msg::AuditLikeChance) + p;
    case RuleAudit::Verdict::FewerWins:
        return say(Msg::AuditRejectsMoreWins) + p;
    case RuleAudit::Verdict::MoreWins:
        return say(Msg::AuditRejectsFewerWins) + p;
    }
    // Reached only for a verdict value outside the four enum cases handled above.
    return {};
}

// Column indices of the audit table. Columns is their count and sizes the table in the
// constructor, so any new column must go before it.
enum Column
{
    Number,
    Rule,
    On,
    LinesKept,
    DrawsKept,
    Judgement,
    Columns
};

} // namespace

// Builds the widgets from top to bottom and keeps pointers to the ones that recompute and
// showResult change later. By Qt's ownership rules the series owns the bar sets, the chart owns
// the series and axes, and the view owns the chart.
RuleAuditDialog::RuleAuditDialog(LottoZahlen& window, QWidget* parent)
    : QDialog(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("RuleAuditDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* meaning = new QLabel(this);
    meaning->setWordWrap(true);
    layout->addWidget(meaning);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("RuleAuditSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    // The table starts with no rows; showResult sets the row count each time a result is shown.
    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("RuleAuditTable"));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rule text takes the remaining width; showResult sets this again after it fits the
    // columns to their contents.
    m_table->horizontalHeader()->setSectionResizeMode(Rule, QHeaderView::Stretch);
    layout->addWidget(m_table, 3);

    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    // Both labels start empty and get their text in the language handler below.
    m_lines = new QBarSet(QString());
    m_draws = new QBarSet(QString());
    auto* series = new QBarSeries;
    series->append(m_lines);
    series->append(m_draws);
    chart->addSeries(series);
    m_axis = new QBarCategoryAxis;
    m_values = new QValueAxis;
    // The value axis shows whole percentages.
    m_values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(m_axis, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    series->attachAxis(m_axis);
    series->attachAxis(m_values);
    auto* view = new QChartView(chart, this);
    view->setObjectName(QStringLiteral("RuleAuditChart"));
    view->setMinimumHeight(220);
    layout->addWidget(view, 2);

    auto* bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    // The range 0 to 1000 shows the progress fraction in tenths of a percent: a done value of
    // 0.4567 sets 456.
    m_progress->setRange(0, 1000);
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("RuleAuditStop"));
    m_again = new QPushButton(this);
    auto* close = new QPushButton(this);
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_stop);
    bottom->addWidget(m_again);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // The window's one stop; the button stays usable while the window is busy with the audit.
    connect(m_stop, &QPushButton::clicked, this, [this] { m_window.controller().stop(); });
    m_window.addStopControl(m_stop, {Run::Work::RuleAudit});
    // Runs inside guarded, so an error raised during the audit reaches the window's error handling
    // instead of leaving the slot.
    connect(m_again, &QPushButton::clicked, this, [this] { m_window.guarded([this] { recompute(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The handler sets every caption in the current language each time it runs, so the constructor
    // itself gives the buttons, headers and chart no text.
    followLanguage(window.controller(), this, [=, this] {
        setWindowTitle(say(Msg::AuditTitle));
        meaning->setText(say(Msg::AuditMeaning));
        m_table->setHorizontalHeaderLabels({say(Msg::AuditColumnNumber), say(Msg::AuditColumnRule),
                                            say(Msg::AuditColumnOn), say(Msg::AuditColumnLines),
                                            say(Msg::AuditColumnDraws), say(Msg::AuditColumnVerdict)});
        chart->setTitle(say(Msg::AuditChartTitle));
        m_lines->setLabel(say(Msg::AuditAllLines));
        m_draws->setLabel(say(Msg::AuditRealDraws));
        m_stop->setText(say(Msg::Stop));
        m_again->setText(say(Msg::AuditAgain));
        close->setText(say(Msg::Close));
        // An existing result is shown again so the summary and the rule texts follow the language.
        // Before the first audit, lines.total is zero and the table stays empty.
        if (m_result.lines.total > 0)
            showResult(m_result);
    });
    // The stop button is enabled only while recompute has an audit running.
    m_stop->setEnabled(false);
    resize(820, 700);

    // Options, dates and draws are not announced: they are compared a few times a second while open.
    m_watch.setInterval(300);
    // Every 300 ms an audit starts, but only when the dialog is visible, neither it nor the
    // controller is busy, and the inputs differ from those last audited.
    connect(&m_watch, &QTimer::timeout, this, [this] {
        // Not in the middle of another long run of the window, which lets input in as well.
        // A slot run by the timer has no caller to hand an error to: the window shows it.
        if (isVisible() && !m_running && !m_window.controller().isBusy() && inputsKey() != m_auditedFor)
            m_window.guarded([this] { recompute(); });
    });
    // The timer runs for the dialog's whole life; the isVisible test keeps a hidden dialog from
    // starting audits.
    m_watch.start();
}

// Looks for the dialog among the owner's children, so repeated calls reuse one dialog together
// with its timer and last result. Showing, raising and activating bring it to the front whether it
// is new or was hidden.
void RuleAuditDialog::showFor(LottoZahlen& window, QWidget* owner)
{
    auto* dialog = owner->findChild<RuleAuditDialog*>();
    if (!dialog)
        dialog = new RuleAuditDialog(window, owner);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void RuleAuditDialog::hideEvent(QHideEvent* event)
{
    // An audit this dialog started is stopped through the controller when the dialog hides. The
    // audit then returns with stopped set, and recompute writes the stopped message instead of a
    // result.
    if (m_running)
        m_window.controller().stop();
    QDialog::hideEvent(event);
}

// Joins every generator option value, the selected and start dates, the game rules, the main-draw
// flag, and the draw file's size and modification time into one space-separated text. The draw
// file is compared by size and time rather than read, which keeps a check every 300 ms cheap. Any
// difference from m_auditedFor makes the timer start a new audit.
QString RuleAuditDialog::inputsKey() const
{
    const Session& s = m_window.session();
    QStringList parts;
    for (const auto& field : GeneratorOptions::fields())
        parts << QString::number(s.options.get(field));
    const QFileInfo file(s.drawFile().path());
    parts << s.selectedDate.toString(Qt::ISODate) << s.startDate.toString(Qt::ISODate)
          << QString::number(int(s.gameRules)) << QString::number(s.mainDrawOnly)
          << QString::number(file.size()) << file.lastModified().toString(Qt::ISODateWithMs);
    return parts.join(QLatin1Char(' '));
}

// Runs one audit synchronously on the window's thread and shows its result, unless the audit was
// stopped.
void RuleAuditDialog::recompute()
{
    SessionController& c = m_window.controller();
    // Returns without effect while an audit or any other controller run is going on. m_auditedFor
    // is left unchanged, so the timer tries again once the run is over.
    if (m_running || c.isBusy())
        return;
    Session& s = m_window.session();
    // Read before the run begins: a draw file that cannot be read leaves the dialog ready for another try.
    const std::vector<DrawRecord> records = s.readDraws();
    m_running = true;
    // The key is taken when the audit starts. A change made during the run then differs from it
    // and brings another audit after this one ends.
    m_auditedFor = inputsKey();
    m_stop->setEnabled(true);
    m_again->setEnabled(false);
    m_summary->setText(say(Msg::AuditRunning));

    RuleAudit::Result result;
    // result and records are captured by reference and read only after runWork has returned from
    // the lambda.
    c.runWork(Run::Work::RuleAudit, [&](const RunControl& run) {
        // A copy of the run's control whose progress callback is replaced so that it moves this
        // dialog's bar.
        RunControl control = run;
        control.progress = [this](double done, const QString&) { m_progress->setValue(int(done * 1000)); };
        result = RuleAudit::run({records, s.options, s.gameRules, DrawDate::fromQDate(s.selectedDate),
                                 DrawDate::fromQDate(s.startDate), -1, s.mainDrawOnly, s.current},
                                control);
    });
    m_running = false;
    m_stop->setEnabled(false);
    m_again->setEnabled(true);
    // A stopped audit keeps the previous m_result and table and changes only the summary. Because
    // m_auditedFor already holds the new key, the timer does not restart the audit until some
    // input changes again.
    if (result.stopped) {
        m_summary->setText(say(Msg::AuditStopped));
        return;
    }
    // The bar is filled completely on success, whatever the last progress call reported.
    m_progress->setValue(1000);
    m_result = result;
    showResult(result);
}

// Describes a rule by its number, with the current option values filled in. Numbers 2 to 13 have a
// text; any other number gives an empty text.
QString RuleAuditDialog::ruleText(int rule) const
{
    const GeneratorOptions& o = m_window.session().options;
    // Builds the text for rules 5 to 7, which read entry i of sharedWithDraw. A bound of 0 and a
    // bound of 1 each have their own message; any other bound goes into the general message. For
    // example, bound 2 with the last draw fills AuditAtMostOf with 2 and then the draw's name.
    const auto shared = [&](int i, Msg draw) {
        const int bound = o.sharedWithDraw[std::size_t(i)].max;
        if (bound == 0)
            return say(Msg::AuditNoNumberOf).arg(say(draw));
        return (bound == 1 ? say(Msg::AuditAtMostOneOf) : say(Msg::AuditAtMostOf).arg(bound)).arg(say(draw));
    };
    switch (rule) {
    case 2:
        return say(Msg::AuditRulePair);
    case 3:
        return say(Msg::AuditRuleNoThree);
    case 4:
        return say(Msg::AuditRuleCrossSum).arg(o.crossSum.min).arg(o.crossSum.max);
    case 5:
        return shared(0, Msg::AuditLastDraw);
    case 6:
        return shared(1, Msg::AuditSecondLastDraw);
    case 7:
        return shared(2, Msg::AuditThirdLastDraw);
    case 8:
        return say(Msg::AuditRuleEven).arg(o.minEven.min);
    case 9:
        return say(Msg::AuditRuleOdd).arg(o.minOdd.min);
    case 10:
    case 11: {
        // Rules 10 and 11 share one message and differ only in which window of recent draws they
        // read.
        const auto& w = rule == 10 ? o.lastDrawsShort : o.lastDrawsLong;
        return say(Msg::AuditRuleRecentHits).arg(w.hits).arg(w.draws);
    }
    case 12:
        return say(Msg::AuditRuleDatabaseHits).arg(o.notInDatabase.hits);
    case 13:
        return say(Msg::AuditRulePrimes).arg(o.minPrimes.min);
    }
    return {};
}

void RuleAuditDialog::showResult(const RuleAudit::Result& r)
{
    // The game label, end day and line count are filled in by one arg call, then the number of
    // draws tested and the first day. The explanation of the verdicts follows after a space.
    m_summary->setText(say(Msg::AuditSummary)
                           .arg(GameEras::label(r.game), DrawDate::format(r.endDay),
                                kGerman.toString(qlonglong(r.lines.total)))
                           .arg(r.drawsTested)
                           .arg(DrawDate::format(r.fromDay)) +
                       QLatin1Char(' ') + say(Msg::AuditVerdictMeaning));

    // The totals are taken as doubles so the percentage divisions below do not truncate.
    const double lines = double(r.lines.total);
    const double draws = double(r.drawsTested);
    // One row per rule from FirstRule to LastRule plus the total row; with rules 2 to 13 that
    // makes 12 + 1 = 13 rows.
    m_table->setRowCount(RuleAudit::LastRule - RuleAudit::FirstRule + 2);
    // Makes a new item for each cell, which the table takes ownership of. Number columns are
    // right-aligned; the rule and judgement texts keep the default alignment.
    const auto set = [this](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        if (column != Rule && column != Judgement)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, column, item);
    };
    QStringList categories;
    QList<qreal> lineShares, drawShares;
    int row = 0;
    for (int rule = RuleAudit::FirstRule; rule <= RuleAudit::LastRule; ++rule, ++row) {
        // A rule absent from r.rules is shown with No in the On column and empty figures, and it
        // gets no bar in the chart.
        const auto it = std::find_if(r.rules.begin(), r.rules.end(),
                                     [rule](const RuleAudit::RuleResult& x) { return x.rule == rule; });
        set(row, Number, QString::number(rule));
        set(row, Rule, ruleText(rule));
        set(row, On, it == r.rules.end() ? say(Msg::No) : say(Msg::Yes));
        if (it == r.rules.end()) {
            for (int c : {LinesKept, DrawsKept, Judgement})
                set(row, c, QString());
            continue;
        }
        set(row, LinesKept, percent(lines - double(it->linesRejected), lines));
        set(row, DrawsKept, percent(draws - it->drawsRejected, draws));
        set(row, Judgement, verdictText(*it));
        // categories, lineShares and drawShares grow together, so bar i belongs to category i. The
        // chart shows the rejected share, with 0 when there is nothing to divide by.
        categories << QString::number(rule);
        lineShares << (lines > 0 ? 100 * double(it->linesRejected) / lines : 0);
        drawShares << (draws > 0 ? 100 * it->drawsRejected / draws : 0);
    }
    set(row, Number, QString());
    set(row, Rule, say(Msg::AuditAllRules));
    set(row, On, QString());
    set(row, LinesKept, percent(double(r.lines.kept), lines));
    set(row, DrawsKept, percent(r.drawsKept, draws));
    set(row, Judgement, QString());
    // Columns are fitted to the new texts, then the rule column's stretch is set again so that it
    // still fills the remaining width.
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setSectionResizeMode(Rule, QHeaderView::Stretch);
    // The print section copies the table, so it must be built after all rows are filled.
    printSection();

    // The old bars are removed first, so each set holds exactly one value per category.
    m_lines->remove(0, m_lines->count());
    m_draws->remove(0, m_draws->count());
    m_lines->append(lineShares);
    m_draws->append(drawShares);
    m_axis->clear();
    m_axis->append(categories);
    // The value axis reaches at least 10 and is rounded up to the next ten above the largest
    // share, so a largest share of 37.2 gives 40. applyNiceNumbers may move the bounds further.
    qreal top = 10;
    for (qreal v : lineShares + drawShares)
        top = std::max(top, v);
    m_values->setRange(0, std::ceil(top / 10) * 10);
    m_values->applyNiceNumbers();
}

// Copies the summary, an empty line and then each table row into a print section. Each non-empty
// cell appears as "header: text", and cells are joined by a middle dot, so a rule that is off
// prints only its number, its text and No. The heading is taken from the session's messages at the
// time of the call.
void RuleAuditDialog::printSection()
{
    // The printout says what the table says, a line per rule.
    PrintDocument::Section section;
    section.heading = m_window.session().messages.text(Msg::PrintAudit);
    section.lines << m_summary->text() << QString();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const QTableWidgetItem* item = m_table->item(row, column);
            if (item && !item->text().isEmpty())
                cells << m_table->horizontalHeaderItem(column)->text() + QStringLiteral(": ") + item->text();
        }
        section.lines << cells.join(QStringLiteral(" · "));
    }
    m_window.printView().setAudit(std::move(section));
}
