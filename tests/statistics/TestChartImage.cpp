/*
 * Checks that the frequency and pairs statistics come out as PNG and SVG pictures, both from the
 * command line and from the chart page's save actions. initTestCase writes two draws of 2020 into
 * the draw file of a temporary home and points the configuration at a second temporary folder.
 * Every test starts the command line through run(), which runs it in that home, so relative output
 * names land there. frequency() builds the 2020 argument list that the tests extend. The window
 * test compares its saved picture with one the command line draws on the offscreen platform.
 */
#include "../TestFiles.h"
#include "draws/DrawDate.h"
#include "gui/BarChartView.h"
#include "gui/ChartImage.h"
#include "gui/LottoZahlen.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Builds one draw on the given date from seven numbers. The bonus is always 49, which neither
// stored draw lists among its numbers.
DrawRecord draw(const QDate& date, std::array<int, 7> numbers)
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(date);
    for (int i = 0; i < 7; ++i)
        r.zahlen[std::size_t(i)] = std::uint8_t(numbers[std::size_t(i)]);
    r.bonus = 49;
    return r;
}

// Counts pixels of exactly the given colour. The alpha byte is masked off on both sides, so only
// RGB is compared, and blended edge pixels of a bar do not count.
int countPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The text of every element of an SVG; empty when the file is no well-formed XML.
QString svgText(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader xml(bytes);
    QString text;
    // root records that the first start element has been seen; only that element is checked to be
    // svg.
    bool root = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && !root) {
            root = true;
            if (xml.name() != QLatin1String("svg"))
                *error = QStringLiteral("root element ") + xml.name().toString();
        }
        // Character data of every element is joined without separators, so callers search the
        // result with contains().
        if (xml.isCharacters())
            text += xml.text();
    }
    // A parse error replaces any root-element message, and the text read up to the error is still
    // returned.
    if (xml.hasError())
        *error = xml.errorString();
    return text;
}

} // namespace

// The chart saved as PNG and SVG: by numerant-cli stat --png/--svg and by the chart's context menu.
class TestChartImage : public QObject
{
    Q_OBJECT

private:
    // Passed to the command line and set as XDG_CONFIG_HOME for this process, so the tests do not
    // use the configuration of the account running them.
    QTemporaryDir m_config;
    // The home holds ZahlenMax.dat. The command line runs in it, and every picture given a
    // relative name is written there.
    QTemporaryDir m_home;

    CliResult run(const QStringList& args, bool withDisplay = false)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A picture is drawn without any screen: no platform chosen, no display.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // withDisplay gives the command line the offscreen platform. The other calls leave it no
        // platform and no display, so they show that a picture is drawn without any screen.
        if (withDisplay)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return runCliIn(m_home.path(), m_config.path(), args, env);
    }
    QStringList frequency(const QStringList& more) const
    {
        // stat frequency over all of 2020, which covers both stored draws. The list's second entry
        // is the statistic's name, which svgIsXmlWithTheTitle swaps.
        return QStringList{QStringLiteral("stat"),    QStringLiteral("frequency"),
                           QStringLiteral("--start"), QStringLiteral("01.01.2020"),
                           QStringLiteral("--end"),   QStringLiteral("31.12.2020")} +
               more;
    }

private slots:
    void initTestCase()
    {
        // Set before any window or command line starts, so this process and the children, which
        // get the system environment, both use the temporary configuration.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        // Number 2 is in both draws and every other number at most once, so number 2's bar is
        // twice as tall as every other non-zero bar.
        DrawFile(m_home.filePath(QStringLiteral("ZahlenMax.dat")))
            .replaceAll({draw(QDate(2020, 1, 3), {1, 2, 3, 4, 5, 6, 7}),
                         draw(QDate(2020, 1, 10), {2, 13, 20, 21, 33, 40, 47})});
    }

    void pngOfTheRequestedSizeShowsTheBars()
    {
        // On success the command line prints the written path, as given, on standard output.
        const CliResult r = run(frequency({QStringLiteral("--png"), QStringLiteral("f.png"),
                                           QStringLiteral("--size"), QStringLiteral("640x360")}));
        QVERIFY2(r.code == 0, r.err.constData());
        QCOMPARE(r.out, QByteArray("f.png\n"));
        const QImage image(m_home.filePath(QStringLiteral("f.png")), "PNG");
        QCOMPARE(image.size(), QSize(640, 360));
        // Green bars for the other numbers, red ones for the primes, black text and axes.
        QVERIFY(countPixels(image, 0x008000) > 200);
        QVERIFY(countPixels(image, 0xFF0000) > 200);
        QVERIFY(countPixels(image, 0x000000) > 100);
        // Number 2, drawn twice, is the tallest bar: its column is red right under the top of the plot.
        int redRows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) {
                    ++redRows;
                    break;
                }
        QVERIFY(redRows > 360 / 2);

        // Without --size the picture has the default size.
        QCOMPARE(run(frequency({QStringLiteral("--png"), QStringLiteral("d.png")})).code, 0);
        QCOMPARE(QImage(m_home.filePath(QStringLiteral("d.png"))).size(), ChartImage::DefaultSize);
    }

    void svgIsXmlWithTheTitle()
    {
        // Without --png or --svg the command line prints the statistic as JSON. Its title field is
        // the exact text the SVG must contain.
        const CliResult json = run(frequency({}));
        QCOMPARE(json.code, 0);
        const QString title =
            QJsonDocument::fromJson(json.out).object().value(QStringLiteral("title")).toString();
        QVERIFY(title.startsWith(QStringLiteral("Zahlenverteilung")));

        const QString path = m_home.filePath(QStringLiteral("f.svg"));
        const CliResult r = run(
            frequency({QStringLiteral("--svg"), path, QStringLiteral("--size"), QStringLiteral("800x500")}));
        QVERIFY2(r.code == 0, r.err.constData());
        const QByteArray bytes = fileBytes(path);
        QString error;
        const QString text = svgText(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(text.contains(title));                // the runs of blanks of the title included
        QVERIFY(text.contains(QStringLiteral("10"))); // a category label
        // The viewBox carries the requested 800x500 as the SVG's user coordinates.
        QVERIFY(bytes.contains("viewBox=\"0 0 800 500\""));
        QVERIFY(bytes.contains("#008000"));
        // The axes' names and the legend of the colours
        for (const char* name : {"Zahl", "Wie oft gezogen", "Primzahl", "keine Primzahl"})
            QVERIFY2(text.contains(QLatin1String(name)), name);
        // Of a chart whose category is not a plain number, too
        QStringList pairArgs = frequency({QStringLiteral("--svg"), path});
        // Index 1 is the statistic's name in the list from frequency(), so this runs pairs over
        // the same year into the same file.
        pairArgs[1] = QStringLiteral("pairs");
        const CliResult pairs = run(pairArgs);
        QVERIFY2(pairs.code == 0, pairs.err.constData());
        const QString pairText = svgText(fileBytes(path), &error);
        QVERIFY(pairText.contains(QStringLiteral("Kleinste Zahl der Gruppe")));
        QVERIFY(pairText.contains(QStringLiteral("Anzahl der Ziehungen")));
        // Pairs colour no bar by primality, so no legend of primes appears.
        QVERIFY(!pairText.contains(QStringLiteral("Primzahl")));
    }

    void windowAndCommandLineDrawTheSamePicture()
    {
        LottoZahlen window(LottoZahlen::Options{m_home.path() + QLatin1Char('/'), false});
        Session& s = window.session();
        s.startDate = QDate(2020, 1, 1);
        s.selectedDate = QDate(2020, 12, 31);
        // Computes the 2020 frequency chart: the same statistic and window that frequency() gives
        // the command line.
        window.frequencyAction();
        auto* chart = window.findChild<BarChartView*>(QStringLiteral("Chart1"));
        QVERIFY(chart);
        // With ActionsContextMenu the widget's own actions make up its context menu, so the save
        // action must be one of chart->actions().
        QCOMPARE(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
        auto* save = chart->findChild<QAction*>(QStringLiteral("AlsBildspeichern1"));
        QVERIFY(save);
        QVERIFY(chart->actions().contains(save));

        const QString windowPng = m_home.filePath(QStringLiteral("window.png"));
        // prompts() feeds scripted answers, so the file dialog takes windowPng. shown stays empty
        // when no message is raised.
        window.prompts().nextAnswers = {windowPng};
        save->trigger();
        QVERIFY(window.prompts().shown.isEmpty());
        QVERIFY(window.statusText().contains(windowPng));
        QCOMPARE(run(frequency({QStringLiteral("--png"), QStringLiteral("cli.png")}), true).code, 0);
        // QImage equality compares size, format and every pixel, so the window's save and the
        // command line must draw identical pictures.
        QCOMPARE(QImage(windowPng), QImage(m_home.filePath(QStringLiteral("cli.png"))));

        // The menu entry saves the same chart; SVG by its suffix.
        const QString windowSvg = m_home.filePath(QStringLiteral("window.SVG"));
        window.prompts().nextAnswers = {windowSvg};
        // The upper-case .SVG suffix still selects SVG.
        window.findChild<QAction*>(QStringLiteral("DiagrammalsBildspeichern1"))->trigger();
        QVERIFY(fileBytes(windowSvg).contains("<svg"));

        // Refused: another suffix, a missing folder. The message names the file; nothing is written.
        for (const QString& bad : {m_home.filePath(QStringLiteral("chart.jpg")),
                                   m_home.filePath(QStringLiteral("missing/chart.png"))}) {
            window.prompts().shown.clear();
            // Two answers: the file name for the dialog, then ok to close the one error message.
            window.prompts().nextAnswers = {bad, QStringLiteral("ok")};
            save->trigger();
            QCOMPARE(window.prompts().shown.size(), 1);
            QVERIFY2(window.prompts().shown[0].contains(bad), qPrintable(window.prompts().shown[0]));
            QVERIFY(!QFile::exists(bad));
        }
    }

    void commandLineErrors_data()
    {
        // code is the expected exit status: 1 where writing fails, 2 where the arguments are
        // refused. named is text that standard error must contain.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("named");
        const QString missing = m_home.filePath(QStringLiteral("no/such/x.png"));
        QTest::addRow("missing folder") << QStringList{QStringLiteral("--png"), missing} << 1 << missing;
        // /dev/full opens but fails every write for lack of space, so a failed write must be
        // reported with the file's name.
        QTest::addRow("full disk") << QStringList{QStringLiteral("--png"), QStringLiteral("/dev/full")} << 1
                                   << QStringLiteral("/dev/full");
        // A folder given as the output file must be refused, with the folder's path in the
        // message.
        QTest::addRow("a folder") << QStringList{QStringLiteral("--svg"), m_home.path()} << 1
                                  << m_home.path();
        QTest::addRow("both formats") << QStringList{QStringLiteral("--png"), QStringLiteral("e.png"),
                                                     QStringLiteral("--svg"), QStringLiteral("e.svg")}
                                      << 2 << QStringLiteral("--svg");
        // --size without --png or --svg is refused.
        QTest::addRow("size alone") << QStringList{QStringLiteral("--size"), QStringLiteral("300x200")} << 2
                                    << QStringLiteral("--size");
        // Malformed sizes, plus width 99 and height 10001, are all refused, and the message must
        // name the rejected value.
        for (const char* size : {"300", "300x", "0x200", "99x200", "300x10001", "axb", "300x200x1"})
            QTest::addRow("size %s", size) << QStringList{QStringLiteral("--png"), QStringLiteral("e.png"),
                                                          QStringLiteral("--size"), QString::fromLatin1(size)}
                                           << 2 << QString::fromLatin1(size);
        // The only row not about the picture: primes finds no draw after 01.01.2024 and fails with
        // status 1. An empty named matches any message.
        QTest::addRow("no draw to divide by")
            << QStringList{QStringLiteral("--png"), QStringLiteral("e.png")} << 1 << QString();
    }
    void commandLineErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, named);
        // frequency over a window with no draw still succeeds with all-zero bars, so only the last
        // row uses primes to get a failing statistic.
        const QString name =
            QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("no draw to divide by")
                ? QStringLiteral("primes")
                : QStringLiteral("frequency");
        // The start 01.01.2024 lies after both stored draws.
        const CliResult r = run(QStringList{QStringLiteral("stat"), name, QStringLiteral("--start"),
                                            QStringLiteral("01.01.2024")} +
                                args);
        QCOMPARE(r.code, code);
        QVERIFY2(QString::fromUtf8(r.err).contains(named), r.err.constData());
        // A refused or failed run prints nothing to standard output and leaves no e.png behind.
        QVERIFY(r.out.isEmpty());
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("e.png"))));
        // /dev/full must still be the device and not have been replaced by a regular file.
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
};

QTEST_MAIN(TestChartImage)
#include "TestChartImage.moc"
