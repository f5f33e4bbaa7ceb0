/*
 * Drives the main window's chart page. It checks which buttons compute which statistic and show
 * which tab, how BarChartView scales its value axis and texts, how titles follow a language
 * switch, the rates toggle, the chart kept when a statistic fails, and the start-date picker. init
 * builds a fresh window over a fresh temporary folder for every test, with two 2020 draws stored
 * and the session window set to that year; cleanup removes both. chartTextsFollowTheLanguage
 * builds its own window because it needs a language folder. Colours are checked by counting pure
 * red and green pixels in grabbed images.
 */
#include "draws/DrawDate.h"
#include "gui/BarChartView.h"
#include "gui/ChartPainter.h"
#include "gui/LottoZahlen.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Seven numbers on a date with a fixed bonus of 49.
DrawRecord draw(const QDate& date, std::array<int, 7> numbers)
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(date);
    for (int i = 0; i < 7; ++i)
        r.zahlen[i] = std::uint8_t(numbers[i]);
    r.bonus = 49;
    return r;
}

// Counts pure red pixels with alpha masked off. It shows that a chart without per-bar colours
// draws no red.
int countRed(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    return red;
}

} // namespace

class TestChartPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsSwitchPagesAsTheirOperations();
    void chartShowsSeries();
    void valueAxisStartsAtZero_data();
    void valueAxisStartsAtZero();
    void textsGrowWithTheChart();
    void chartTextsFollowTheLanguage();
    void ratesButton();
    void errorKeepsChart();
    void startDatePicker();

private:
    QString currentPage() const;
    void click(const char* name);

    // Owned by the test: made in init and deleted in cleanup around each test function.
    QTemporaryDir* m_dir = nullptr;
    LottoZahlen* m_window = nullptr;
};

void TestChartPage::init()
{
    m_dir = new QTemporaryDir;
    const QString home = m_dir->path() + QLatin1Char('/');
    m_window = new LottoZahlen({home, false});
    Session& s = m_window->session();
    s.startDate = QDate(2020, 1, 1);
    s.selectedDate = QDate(2020, 12, 31);
    // Number 2 is in both draws; each other number of 1..7, 13, 20, 21, 33, 40 and 47 is in one.
    s.drawFile().replaceAll({draw(QDate(2020, 1, 3), {1, 2, 3, 4, 5, 6, 7}),
                             draw(QDate(2020, 1, 10), {2, 13, 20, 21, 33, 40, 47})});
    // Tells the window that the session changed under it, so its views show the stored draws
    // before the first test step.
    m_window->controller().everythingChanged();
}

void TestChartPage::cleanup()
{
    // The window is deleted first, while the folder it works in still exists.
    delete m_window;
    delete m_dir;
}

QString TestChartPage::currentPage() const
{
    // Names the tab shown in PageControl1 by its object name, for example TabSheet1.
    return m_window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentWidget()->objectName();
}

void TestChartPage::click(const char* name)
{
    // control<>() looks a control up by object name; a missing one fails the test with that name.
    auto* button = m_window->control<QAbstractButton>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

void TestChartPage::buttonsSwitchPagesAsTheirOperations()
{
    // A new window opens on TabSheet1.
    QCOMPARE(currentPage(), QStringLiteral("TabSheet1"));
    click("SpeedButton900"); // cross sums stay where they are
    QCOMPARE(currentPage(), QStringLiteral("TabSheet1"));
    // 149 is 176 − 28 + 1: one bar per cross sum in that range.
    QCOMPARE(m_window->session().chart.bars.size(), size_t(149)); // 28..176
    m_window->frequencyAction();
    QCOMPARE(currentPage(), QStringLiteral("TabSheet1"));
    QCOMPARE(m_window->session().chart.bars.size(), size_t(50)); // 7 of 50, the game of 2020

    click("Button2");
    QCOMPARE(currentPage(), QStringLiteral("TabSheet5"));
    QCOMPARE(m_window->session().chart.bars.size(), size_t(49));
    m_window->showPage(QStringLiteral("TabSheet4"));
    // Pressed while TabSheet4 is shown, Button5 still ends on TabSheet5 with 50 bars.
    click("Button5");
    QCOMPARE(currentPage(), QStringLiteral("TabSheet5"));
    QCOMPARE(m_window->session().chart.bars.size(), size_t(50));
    // None of these steps raised a message.
    QVERIFY(m_window->prompts().shown.isEmpty());
}

void TestChartPage::valueAxisStartsAtZero_data()
{
    // low and high are the smallest and largest bar, and automatic picks the bound mode. top is
    // the value-axis maximum the painter must choose, with 0 as the minimum in every row.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<double>("top");
    // Fixed bounds of 133..179 give an axis from 0 up to 200, not one starting at 133.
    QTest::addRow("counts far above zero") << 133.0 << 179.0 << false << 200.0;
    QTest::addRow("all equal") << 4.0 << 4.0 << false << 4.0;
    // With every bar at zero the axis still spans 0..1 rather than an empty range.
    QTest::addRow("all zero") << 0.0 << 0.0 << false << 1.0;
    // Automatic bounds of 0..37 give an axis up to 40.
    QTest::addRow("automatic") << 0.0 << 37.0 << true << 40.0;
}

// Bars rise from zero, so a bar twice as long stands for twice the count; the series keeps the
// bounds the generator reads.
void TestChartPage::valueAxisStartsAtZero()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, automatic);
    QFETCH(double, top);
    StatisticSeries series;
    // The third bar lies midway, so it sets neither bound.
    series.bars = {{1, low, std::nullopt}, {2, high, std::nullopt}, {3, (low + high) / 2, std::nullopt}};
    if (automatic)
        series.setAutomaticBoundsFromBars();
    else
        series.setFixedBoundsFromBars();
    const ChartPainter::ValueRange range = ChartPainter::valueRange(series);
    QCOMPARE(range.min, 0.0);
    QCOMPARE(range.max, top);
    // The series keeps its own minimum; only the painter puts the axis at zero.
    QCOMPARE(series.axisMinimum, low);

    // Drawn: the smallest bar of 133 against 179 is about three quarters as tall, not a sliver.
    if (low != 133.0)
        return;
    BarChartView view;
    view.resize(600, 400);
    view.showSeries(series);
    const QImage image = view.grab().toImage();
    const QRectF plot = view.plotArea();
    const auto barHeight = [&](int bar) {
        // The three bars share the plot in equal slots, so bar i's centre is at (2i+1)/6 of the
        // plot width: 1/6, 3/6, 5/6.
        const int x = int(plot.left() + plot.width() * (bar * 2 + 1) / 6);
        // Bars without their own colour are expected in green here, so the green pixels in the
        // centre column give the bar's height.
        int green = 0;
        for (int y = 0; y < image.height(); ++y)
            green += (image.pixel(x, y) & 0xFFFFFF) == 0x008000;
        return double(green);
    };
    QVERIFY(barHeight(0) > 0);
    // 133/179 ≈ 0.743, and the measured heights must agree within 0.03. An axis starting at 133
    // would leave bar 0 almost empty and fail this.
    QVERIFY2(std::abs(barHeight(0) / barHeight(1) - 133.0 / 179.0) < 0.03,
             qPrintable(QString::number(barHeight(0) / barHeight(1))));
}

void TestChartPage::textsGrowWithTheChart()
{
    // The label height grows with the chart's size: 1900x950 needs at least twice the pixels of
    // 600x400.
    QVERIFY(ChartPainter::labelPixels(QSizeF(1900, 950)) >= 2 * ChartPainter::labelPixels(QSizeF(600, 400)));
    // The window's chart shows the series with its texts: the plot leaves room for them.
    StatisticSeries series;
    series.bars = {{1, 3, std::nullopt}};
    series.setFixedBoundsFromBars();
    BarChartView view;
    view.resize(1900, 950);
    view.showSeries(series);
    // bare is the margin around the plot when the series has no axis names and no legend.
    const double bare = view.height() - view.plotArea().height();
    series.categoryName = QStringLiteral("Zahl");
    series.valueName = QStringLiteral("Wie oft gezogen");
    series.legend = {{StatisticSeries::Red, QStringLiteral("Primzahl")}};
    view.showSeries(series);
    // With both axis names and a legend, the margin must grow by more than two label heights.
    QVERIFY(view.height() - view.plotArea().height() > bare + 2 * ChartPainter::labelPixels(view.size()));
}

// After a switch of the language the chart's title, axis names and legend are those of the new one.
void TestChartPage::chartTextsFollowTheLanguage()
{
    QTemporaryDir dir;
    const QString home = dir.path() + QLatin1Char('/');
    LottoZahlen::Options options{home, false};
    // Points the window at the land folder two levels above the test data, so chooseLanguage has a
    // second language to switch to.
    options.languageFolder = QStringLiteral(TEST_DATA_DIR "/../../land/");
    LottoZahlen window(options);
    Session& s = window.session();
    s.startDate = QDate(2020, 1, 1);
    s.selectedDate = QDate(2020, 12, 31);
    s.drawFile().replaceAll({draw(QDate(2020, 1, 3), {1, 2, 3, 4, 5, 6, 7})});
    window.controller().everythingChanged();
    auto* chart = window.findChild<BarChartView*>(QStringLiteral("Chart1"));

    // Frequency and pairs use different title and axis messages, so both are checked.
    for (const auto kind : {StatisticKind::Frequency, StatisticKind::Pairs}) {
        window.showStatistic(kind);
        const StatisticSeries german = chart->shownSeries();
        window.chooseLanguage(1); // English
        const StatisticSeries english = chart->shownSeries();
        // The shown series equals the session's chart, so the session's copy was rewritten as
        // well.
        QCOMPARE(english, s.chart);
        // Only the texts change; the bars stay as computed.
        QCOMPARE(english.bars, german.bars);
        QVERIFY2(english.title.startsWith(s.messages.text(
                     kind == StatisticKind::Frequency ? Msg::NumberDistribution : Msg::Draws)),
                 qPrintable(english.title));
        QVERIFY(english.title != german.title);
        QCOMPARE(english.categoryName,
                 s.messages.text(kind == StatisticKind::Frequency ? Msg::NumberAxis : Msg::FirstOfRunAxis));
        QVERIFY(english.categoryName != german.categoryName);
        QCOMPARE(english.valueName == german.valueName, false);
        // Back in German, the shown series equals the first one field for field.
        window.chooseLanguage(0);
        QCOMPARE(chart->shownSeries(), german);
    }
}

void TestChartPage::ratesButton()
{
    // SpeedButton201 is checkable: checked, the chart shows rates; unchecked, it shows counts.
    auto* rates = m_window->control<QAbstractButton>(QStringLiteral("SpeedButton201"));
    QVERIFY(rates && rates->isCheckable());
    rates->click(); // shows the frequency as rates at once
    const Session& s = m_window->session();
    QCOMPARE(s.chart.valueName, s.messages.text(Msg::ShareOfDrawsAxis));
    // A rate is the share of draws holding the number, in percent. Number 2 in 2 of 2 draws gives
    // 100, and number 1 in 1 of 2 gives 50.
    QCOMPARE(s.chart.bars[1].y, 100.0); // number 2: in both draws
    QCOMPARE(s.chart.bars[0].y, 50.0);
    rates->click();
    // Unchecked again, the chart is recomputed as counts: number 2 was drawn twice.
    QCOMPARE(s.chart.bars[1].y, 2.0);
    QCOMPARE(s.chart.valueName, s.messages.text(Msg::TimesDrawnAxis));
}

void TestChartPage::chartShowsSeries()
{
    m_window->frequencyAction();
    auto* chart = m_window->findChild<BarChartView*>(QStringLiteral("Chart1"));
    QVERIFY(chart);
    // The view shows exactly the session's chart.
    QCOMPARE(chart->shownSeries(), m_window->session().chart);
    QCOMPARE(chart->shownSeries().bars.size(), size_t(50));

    // The bars are drawn in the two colours.
    m_window->showPage(QStringLiteral("TabSheet5"));
    // Showing the chart's tab and sizing the window gives the chart an area to paint before it is
    // grabbed.
    m_window->resize(900, 600);
    const QImage image = chart->grab().toImage();
    int red = 0, green = 0;
    for (int yy = 0; yy < image.height(); ++yy)
        for (int xx = 0; xx < image.width(); ++xx) {
            const QRgb p = image.pixel(xx, yy) & 0xFFFFFF;
            red += p == 0xFF0000;
            green += p == 0x008000;
        }
    // Primes are red and the other numbers green, so both colours must cover some pixels.
    QVERIFY(red > 20);
    QVERIFY(green > 20);

    click("SpeedButton1"); // pairs of 7 of 50: 49 bars in the series colour
    QCOMPARE(chart->shownSeries().bars.size(), size_t(49));
    // Bars without their own colour draw no red at all.
    QCOMPARE(countRed(chart->grab().toImage()), 0);

    m_window->session().chart = {}; // the searches clear the chart
    m_window->controller().everythingChanged();
    // everythingChanged makes the view take the empty chart.
    QCOMPARE(chart->shownSeries().bars.size(), size_t(0));
}

void TestChartPage::errorKeepsChart()
{
    m_window->frequencyAction();
    const StatisticSeries before = m_window->session().chart;
    m_window->session().startDate = QDate(2020, 6, 1); // no draw after it
    // Queues ok as the answer to the one message that the failing cross-sum statistic raises.
    m_window->prompts().nextAnswers.push_back(QStringLiteral("ok"));
    click("SpeedButton900");
    QCOMPARE(m_window->prompts().shown.size(), 1);
    // The failing statistic leaves the previous chart and the current tab untouched.
    QCOMPARE(m_window->session().chart, before);
    QCOMPARE(currentPage(), QStringLiteral("TabSheet1"));
}

void TestChartPage::startDatePicker()
{
    auto* picker = m_window->control<QDateEdit>(QStringLiteral("DateTimePicker2"));
    QVERIFY(picker);
    // The picker starts at the session's start date.
    QCOMPARE(picker->date(), QDate(2020, 1, 1));
    QCOMPARE(picker->minimumDate(), QDate(2009, 9, 25));
    picker->setDate(QDate(2020, 1, 5));
    // Changing the picker writes the session's start date at once.
    QCOMPARE(m_window->session().startDate, QDate(2020, 1, 5));
    m_window->frequencyAction();
    QCOMPARE(m_window->session().chart.bars[0].y, 0.0); // the draw of 03.01. is before the window
}

QTEST_MAIN(TestChartPage)
#include "TestChartPage.moc"
