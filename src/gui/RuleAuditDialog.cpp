#include "gui/RuleAuditDialog.h"

#include "draws/DrawDate.h"
#include "gui/LottoZahlen.h"
#include "gui/PrintView.h"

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

const QLocale kGerman(QLocale::German, QLocale::Germany);

QString percent(double part, double whole)
{
    return whole > 0 ? kGerman.toString(100 * part / whole, 'f', 2) + QStringLiteral(" %")
                     : QStringLiteral("–");
}

QString verdictText(const RuleAudit::RuleResult& r)
{
    const QString p = QStringLiteral(" (p = ") + kGerman.toString(r.pValue, 'f', 3) + QLatin1Char(')');
    switch (r.verdict) {
    case RuleAudit::Verdict::None:
        return QStringLiteral("–");
    case RuleAudit::Verdict::Chance:
        return QStringLiteral("wie Zufall") + p;
    case RuleAudit::Verdict::FewerWins:
        return QStringLiteral("verwirft mehr Gewinnzahlen") + p;
    case RuleAudit::Verdict::MoreWins:
        return QStringLiteral("verwirft weniger Gewinnzahlen") + p;
    }
    return {};
}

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

RuleAuditDialog::RuleAuditDialog(LottoZahlen& window, QWidget* parent)
    : QDialog(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("RuleAuditDialog"));
    setWindowTitle(QStringLiteral("Regelprüfung"));
    auto* layout = new QVBoxLayout(this);
    auto* meaning = new QLabel(
        QStringLiteral(
            "Welcher Anteil aller möglichen Reihen und welcher Anteil der echten Gewinnzahlen (jede am "
            "Tag vor ihrer Ziehung geprüft) jede Regel für sich behält. Sind beide Anteile gleich, "
            "ändert die Regel nur das Aussehen der Tipps; behält sie weniger Gewinnzahlen als Reihen, "
            "kostet sie Gewinne."),
        this);
    meaning->setWordWrap(true);
    layout->addWidget(meaning);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("RuleAuditSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("RuleAuditTable"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Regel"), QStringLiteral("an"),
                                        QStringLiteral("Reihen behalten"),
                                        QStringLiteral("Ziehungen behalten"), QStringLiteral("Urteil")});
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(Rule, QHeaderView::Stretch);
    layout->addWidget(m_table, 3);

    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QStringLiteral("Verworfen in %, je Regel"));
    m_lines = new QBarSet(QStringLiteral("alle Reihen"));
    m_draws = new QBarSet(QStringLiteral("echte Gewinnzahlen"));
    auto* series = new QBarSeries;
    series->append(m_lines);
    series->append(m_draws);
    chart->addSeries(series);
    m_axis = new QBarCategoryAxis;
    m_values = new QValueAxis;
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
    m_progress->setRange(0, 1000);
    m_stop = new QPushButton(QStringLiteral("Stoppen"), this);
    m_stop->setObjectName(QStringLiteral("RuleAuditStop"));
    m_again = new QPushButton(QStringLiteral("Neu berechnen"), this);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_stop);
    bottom->addWidget(m_again);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // The window's one stop; the button stays usable while the window is busy with the audit.
    connect(m_stop, &QPushButton::clicked, this, [this] { m_window.controller().stop(); });
    m_window.addStopControl(m_stop, {Run::Work::RuleAudit});
    connect(m_again, &QPushButton::clicked, this, &RuleAuditDialog::recompute);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    m_stop->setEnabled(false);
    resize(820, 700);

    // Options, dates and draws are not announced: they are compared a few times a second while open.
    m_watch.setInterval(300);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        // Not in the middle of another long run of the window, which lets input in as well.
        if (isVisible() && !m_running && !m_window.controller().isBusy() && inputsKey() != m_auditedFor)
            recompute();
    });
    m_watch.start();
}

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
    if (m_running)
        m_window.controller().stop();
    QDialog::hideEvent(event);
}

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

void RuleAuditDialog::recompute()
{
    SessionController& c = m_window.controller();
    if (m_running || c.isBusy())
        return;
    Session& s = m_window.session();
    m_running = true;
    m_auditedFor = inputsKey();
    m_stop->setEnabled(true);
    m_again->setEnabled(false);
    m_summary->setText(QStringLiteral("Wird berechnet …"));

    const std::vector<DrawRecord> records = s.readDraws();
    RuleAudit::Result result;
    c.runWork(Run::Work::RuleAudit, [&](const RunControl& run) {
        RunControl control = run;
        control.progress = [this](double done, const QString&) { m_progress->setValue(int(done * 1000)); };
        result = RuleAudit::run({records, s.options, s.gameRules, DrawDate::fromQDate(s.selectedDate),
                                 DrawDate::fromQDate(s.startDate), -1, s.mainDrawOnly, s.current},
                                control);
    });
    m_running = false;
    m_stop->setEnabled(false);
    m_again->setEnabled(true);
    if (result.stopped) {
        m_summary->setText(QStringLiteral("Angehalten. „Neu berechnen“ startet die Prüfung wieder."));
        return;
    }
    m_progress->setValue(1000);
    m_result = result;
    showResult(result);
}

QString RuleAuditDialog::ruleText(int rule) const
{
    const GeneratorOptions& o = m_window.session().options;
    const auto shared = [&](int i, const QString& draw) {
        const int bound = o.sharedWithDraw[std::size_t(i)].max;
        if (bound == 0)
            return QStringLiteral("keine Zahl der %1 Ziehung").arg(draw);
        return (bound == 1 ? QStringLiteral("höchstens %1 Zahl der %2 Ziehung")
                           : QStringLiteral("höchstens %1 Zahlen der %2 Ziehung"))
            .arg(bound)
            .arg(draw);
    };
    switch (rule) {
    case 2:
        return QStringLiteral("ein Paar benachbarter Zahlen");
    case 3:
        return QStringLiteral("keine drei Zahlen in Folge");
    case 4:
        return QStringLiteral("Quersumme von %1 bis %2").arg(o.crossSum.min).arg(o.crossSum.max);
    case 5:
        return shared(0, QStringLiteral("letzten"));
    case 6:
        return shared(1, QStringLiteral("vorletzten"));
    case 7:
        return shared(2, QStringLiteral("drittletzten"));
    case 8:
        return QStringLiteral("mindestens %1 gerade unter den ersten sechs").arg(o.minEven.min);
    case 9:
        return QStringLiteral("mindestens %1 ungerade unter den ersten sechs").arg(o.minOdd.min);
    case 10:
    case 11: {
        const auto& w = rule == 10 ? o.lastDrawsShort : o.lastDrawsLong;
        return QStringLiteral("nie %1 Treffer in den letzten %2 Ziehungen").arg(w.hits).arg(w.draws);
    }
    case 12:
        return QStringLiteral("nie %1 Treffer seit dem Statistikbeginn").arg(o.notInDatabase.hits);
    case 13:
        return QStringLiteral("mindestens %1 Primzahlen").arg(o.minPrimes.min);
    }
    return {};
}

void RuleAuditDialog::showResult(const RuleAudit::Result& r)
{
    m_summary->setText(
        QStringLiteral(
            "%1 nach der Ziehung vom %2: %3 Reihen; %4 Ziehungen vom %5 bis %2 geprüft. Urteil: "
            "zweiseitiger Test, ob die verworfenen Ziehungen zum Anteil der verworfenen Reihen passen "
            "(jede Ziehung mit ihrer eigenen Chance, Schwelle 5 %).")
            .arg(GameEras::label(r.game), DrawDate::format(r.endDay),
                 kGerman.toString(qlonglong(r.lines.total)))
            .arg(r.drawsTested)
            .arg(DrawDate::format(r.fromDay)));

    const double lines = double(r.lines.total);
    const double draws = double(r.drawsTested);
    m_table->setRowCount(RuleAudit::LastRule - RuleAudit::FirstRule + 2);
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
        const auto it = std::find_if(r.rules.begin(), r.rules.end(),
                                     [rule](const RuleAudit::RuleResult& x) { return x.rule == rule; });
        set(row, Number, QString::number(rule));
        set(row, Rule, ruleText(rule));
        set(row, On, it == r.rules.end() ? QStringLiteral("nein") : QStringLiteral("ja"));
        if (it == r.rules.end()) {
            for (int c : {LinesKept, DrawsKept, Judgement})
                set(row, c, QString());
            continue;
        }
        set(row, LinesKept, percent(lines - double(it->linesRejected), lines));
        set(row, DrawsKept, percent(draws - it->drawsRejected, draws));
        set(row, Judgement, verdictText(*it));
        categories << QString::number(rule);
        lineShares << (lines > 0 ? 100 * double(it->linesRejected) / lines : 0);
        drawShares << (draws > 0 ? 100 * it->drawsRejected / draws : 0);
    }
    set(row, Number, QString());
    set(row, Rule, QStringLiteral("alle Regeln zusammen"));
    set(row, On, QString());
    set(row, LinesKept, percent(double(r.lines.kept), lines));
    set(row, DrawsKept, percent(r.drawsKept, draws));
    set(row, Judgement, QString());
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setSectionResizeMode(Rule, QHeaderView::Stretch);
    printSection();

    m_lines->remove(0, m_lines->count());
    m_draws->remove(0, m_draws->count());
    m_lines->append(lineShares);
    m_draws->append(drawShares);
    m_axis->clear();
    m_axis->append(categories);
    qreal top = 10;
    for (qreal v : lineShares + drawShares)
        top = std::max(top, v);
    m_values->setRange(0, std::ceil(top / 10) * 10);
    m_values->applyNiceNumbers();
}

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
