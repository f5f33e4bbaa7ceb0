/*
 * Shows a Backtest result as a grouped bar chart for match counts 0 to 7, with three sets: the
 * user's settings, random lines and the expected counts. A bold verdict and a note sit below the
 * chart. showResult builds a new QChart each time, swaps it into the view and shows the dialog;
 * verdictText returns the verdict last shown.
 */
#include "gui/ComparisonDialog.h"

#include "language/MessageTable.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QValueAxis>

ComparisonDialog::ComparisonDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormVergleich"));
    setWindowTitle(QStringLiteral("Vergleich mit zufälligen Tipps"));
    auto* layout = new QVBoxLayout(this);
    m_view = new QChartView(this);
    m_view->setObjectName(QStringLiteral("ChartVergleich"));
    m_view->setMinimumSize(560, 320);
    m_view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(m_view, 1);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("LabelUrteil"));
    m_verdict->setWordWrap(true);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    layout->addWidget(m_verdict);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ComparisonDialog::showResult(const Backtest::Result& r)
{
    QList<double> backtest, random, expected;
    QStringList categories;
    // For each k, the user's count sums the four columns of counts[k]; the random and expected
    // values each sum their two columns.
    for (int k = 0; k <= 7; ++k) {
        double own = 0;
        for (int c = 0; c < 4; ++c)
            own += r.counts[std::size_t(k)][std::size_t(c)];
        backtest << own;
        random << r.random[std::size_t(k)][0] + r.random[std::size_t(k)][1];
        expected << r.expected[std::size_t(k)][0] + r.expected[std::size_t(k)][1];
        categories << QString::number(k);
    }
    // Kept in the same order as the sets below, so m_values[i] feeds set i.
    m_values = {backtest, random, expected};
    // Made once with the window: its wording is set with each result, in the language of that moment.
    m_note->setText(say(Msg::ComparisonNote));

    auto* chart = new QChart;
    chart->setTitle(say(Msg::ComparisonChartTitle).arg(r.steps));
    auto* series = new QBarSeries(chart);
    const std::pair<QString, QColor> sets[] = {{say(Msg::ComparisonYourSettings), QColor(0, 128, 0)},
                                               {say(Msg::ComparisonRandomLines), QColor(120, 120, 120)},
                                               {say(Msg::ComparisonExpected), QColor(30, 90, 200)}};
    for (int i = 0; i < 3; ++i) {
        auto* set = new QBarSet(sets[i].first, series);
        set->setColor(sets[i].second);
        for (double v : m_values[i])
            *set << v;
        series->append(set);
    }
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis(chart);
    x->append(categories);
    x->setTitleText(say(Msg::FindsMatches));
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis(chart);
    // Starting at 1 keeps an all-zero result from giving an empty axis; 5% headroom is added above
    // the tallest bar before the nice numbers round it.
    double top = 1;
    for (const auto& values : m_values)
        for (double v : values)
            top = std::max(top, v);
    y->setRange(0, top * 1.05);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // The view gives up the previous chart without deleting it, so it is deleted here after the
    // swap.
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;

    m_verdict->setText(Backtest::verdict(r).text);
    // Calling show and raise brings an already open dialog to the front with the new result.
    QDialog::show();
    raise();
}

QString ComparisonDialog::verdictText() const
{
    return m_verdict->text();
}
