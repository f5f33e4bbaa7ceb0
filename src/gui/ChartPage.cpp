/*
 * Builds the chart tab: a toolbar of statistic buttons, a percentage toggle beside the frequency
 * button and a start-date picker, with a BarChartView below that offers a context-menu action for
 * saving the picture. Buttons ask LottoZahlen::showStatistic for their kind. The picker and the
 * chart follow the SessionController both ways, and each side checks for a difference first so an
 * update does not echo back.
 */
#include "gui/ChartPage.h"

#include "draws/DrawDate.h"
#include "gui/BarChartView.h"
#include "gui/LottoZahlen.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The glyph of the frequency button: a few red and green bars.
QIcon frequencyGlyph()
{
    // 16 by 16 pixels, filled transparent so the toolbar shows between the bars.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Each bar is 3 wide and starts 4 pixels after the previous one; bar i begins at x = 1 + 4i,
    // so bar 3 covers x 13 to 15. Every bar stands on the bottom edge, with odd i red and even i
    // green.
    const int heights[] = {9, 14, 6, 11};
    for (int i = 0; i < 4; ++i)
        p.fillRect(1 + i * 4, 16 - heights[i], 3, heights[i], i % 2 ? QColor(255, 0, 0) : QColor(0, 128, 0));
    return QIcon(pixmap);
}

} // namespace

ChartPage::ChartPage(LottoZahlen& window, QWidget* parent)
    : QWidget(parent)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel7"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* tools = new QHBoxLayout(panel);
    tools->setContentsMargins(2, 2, 2, 2);
    tools->setSpacing(2);

    struct ButtonRow
    {
        const char* name;
        const char* caption;
        const char* hint;
        StatisticKind kind;
    };
    // Each row becomes one auto-raised tool button, and its kind is captured by value in the click
    // handler.
    const ButtonRow buttons[] = {
        {"SpeedButton200", "", "Verteilung der gezogenen Zahlen", StatisticKind::Frequency},
        {"SpeedButton900", "QS", "", StatisticKind::CrossSums},
        {"SpeedButton1", "2er", "", StatisticKind::Pairs},
        {"SpeedButton3", "3er", "", StatisticKind::Triples},
        {"SpeedButton2", "4er", "", StatisticKind::Quads},
        {"SpeedButton9", "Ausstehende", "", StatisticKind::Overdue},
    };
    for (const auto& row : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QLatin1String(row.name));
        button->setText(QString::fromUtf8(row.caption));
        button->setToolTip(QString::fromUtf8(row.hint));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this,
                [&window, kind = row.kind] { window.showStatistic(kind); });
        // Only the frequency row has an empty caption, so only that button shows the drawn glyph
        // instead of text.
        if (!*row.caption)
            button->setIcon(frequencyGlyph());
        tools->addWidget(button);
        // The rate toggle is added right after the frequency button, so it sits next to it in the
        // row.
        if (row.kind == StatisticKind::Frequency) {
            // Over several games a number that joined later has had fewer chances; its rate compares fairly.
            auto* rates = new QToolButton(panel);
            rates->setObjectName(QStringLiteral("SpeedButton201"));
            rates->setText(QStringLiteral("%"));
            rates->setToolTip(QStringLiteral("Verteilung als Anteil der Ziehungen, in denen die Zahl gezogen "
                                             "werden konnte"));
            rates->setCheckable(true);
            rates->setAutoRaise(true);
            // The rate mode is set in the controller first, then the frequency statistic is
            // redrawn so the new mode shows at once.
            connect(rates, &QToolButton::toggled, this, [&window](bool on) {
                window.controller().setFrequencyRates(on);
                window.showStatistic(StatisticKind::Frequency);
            });
            tools->addWidget(rates);
        }
    }
    tools->addStretch(1);

    auto* picker = new QDateEdit(panel);
    picker->setObjectName(QStringLiteral("DateTimePicker2"));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->setMinimumDate(DrawDate::earliestPickerDate());
    picker->setDate(window.session().startDate);
    tools->addWidget(picker);

    m_chart = new BarChartView(this);
    auto* saveImage = new QAction(QStringLiteral("Als Bild speichern…"), m_chart);
    saveImage->setObjectName(QStringLiteral("AlsBildspeichern1"));
    connect(saveImage, &QAction::triggered, this, [&window] { window.saveChartImage(); });
    m_chart->addAction(saveImage);
    // With this policy the widget's own actions form its right-click menu.
    m_chart->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(m_chart, 1);

    SessionController& c = window.controller();
    // User edits go to the controller. The reverse connection below only touches the picker when
    // its date differs, and it blocks the picker's signals so the set is not sent back as a new
    // edit.
    connect(picker, &QDateEdit::dateChanged, this, [&c](const QDate& date) { c.setStartDate(date); });
    connect(&c, &SessionController::startDateChanged, picker, [&c, picker] {
        if (picker->date() != c.session().startDate) {
            const QSignalBlocker block(picker);
            picker->setDate(c.session().startDate);
        }
    });
    // The chart is redrawn only when the session's chart differs from the one already shown.
    connect(&c, &SessionController::statisticChanged, m_chart, [&c, chart = m_chart] {
        if (chart->shownSeries() != c.session().chart)
            chart->showSeries(c.session().chart);
    });
}
