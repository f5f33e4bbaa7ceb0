/*
 * The stat command: computes one statistic over the stored draws through SessionController and
 * prints it as JSON or, with --png or --svg, as a picture drawn by the Paint library. It validates
 * the statistic name first, then applies the date, draw-selection, rate and tip options to the
 * session and parses --size. Only after finish() does it check how the picture options combine.
 * toJson and imageSize serve this command, and drawsPictures lets the caller tell from the raw
 * arguments whether a picture will be drawn.
 */
#include "cli/Cli.h"
#include "gui/ChartImage.h"
#include "session/SessionController.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonObject toJson(StatisticKind kind, const StatisticSeries& s)
{
    QJsonArray bars;
    for (const auto& bar : s.bars) {
        QJsonValue colour = QJsonValue::Null;
        if (bar.colour)
            colour = QStringLiteral("#%1").arg(*bar.colour, 6, 16, QLatin1Char('0'));
        bars.append(QJsonObject{
            {QStringLiteral("x"), bar.x}, {QStringLiteral("y"), bar.y}, {QStringLiteral("colour"), colour}});
    }
    // scale is reported as either fixed or automatic, and the axis limits are passed on as the
    // series holds them.
    return QJsonObject{
        {QStringLiteral("statistic"), statisticName(kind)},
        {QStringLiteral("title"), s.title},
        {QStringLiteral("scale"),
         s.scale == StatisticSeries::Scale::Fixed ? QStringLiteral("fixed") : QStringLiteral("automatic")},
        {QStringLiteral("axisMinimum"), s.axisMinimum},
        {QStringLiteral("axisMaximum"), s.axisMaximum},
        {QStringLiteral("bars"), bars},
    };
}

// --size WxH, each side within the limits of ChartImage.
QSize imageSize(const std::optional<QString>& text)
{
    // Without --size the picture gets ChartImage::DefaultSize.
    if (!text)
        return ChartImage::DefaultSize;
    const QStringList parts = text->split(QLatin1Char('x'));
    bool okW = false;
    bool okH = false;
    // Anything but exactly two parts leaves the ok flags false, so "800" and "800x600x2" are
    // refused just like "axb". "800x600" gives 800 by 600 when both sides lie within
    // SmallestSide..LargestSide.
    const int w = parts.size() == 2 ? parts[0].toInt(&okW) : 0;
    const int h = parts.size() == 2 ? parts[1].toInt(&okH) : 0;
    const auto fits = [](int side) {
        return side >= ChartImage::SmallestSide && side <= ChartImage::LargestSide;
    };
    if (!okW || !okH || !fits(w) || !fits(h))
        throw Cli::UsageError{QStringLiteral("--size takes WIDTHxHEIGHT in pixels, each from %1 to %2: %3")
                                  .arg(ChartImage::SmallestSide)
                                  .arg(ChartImage::LargestSide)
                                  .arg(*text)};
    return {w, h};
}

int stat(Cli::Context& context)
{
    Cli::Args& args = context.args;
    // The statistic name is checked before the session is made, so a missing or unknown name fails
    // at once with exit 2.
    const auto name = args.positional();
    if (!name)
        throw Cli::UsageError{QStringLiteral("stat needs the name of a statistic")};
    const auto kind = statisticKindFromName(*name);
    if (!kind)
        throw Cli::UsageError{QStringLiteral("unknown statistic: ") + *name};

    SessionController controller(context.makeSession());
    Session& session = controller.session();
    if (const auto start = args.date(QStringLiteral("--start")))
        session.startDate = *start;
    // Without --end the window ends today. Without --start the session's start date stays as it
    // was made.
    session.selectedDate = args.date(QStringLiteral("--end")).value_or(session.today);
    // --all-draws can only clear mainDrawOnly. --rates sets frequencyRates either way, to false
    // when it is absent.
    if (args.flag(QStringLiteral("--all-draws")))
        session.mainDrawOnly = false;
    session.frequencyRates = args.flag(QStringLiteral("--rates"));
    Cli::applyTipArgs(args, session);
    const auto png = args.value(QStringLiteral("--png"));
    const auto svg = args.value(QStringLiteral("--svg"));
    const auto sizeText = args.value(QStringLiteral("--size"));
    // --size is parsed before finish(), so its range error is reported first. The checks on how
    // the options combine run after finish().
    const QSize size = imageSize(sizeText);
    args.finish();
    if (png && svg)
        throw Cli::UsageError{QStringLiteral("stat writes one picture: --png or --svg")};
    if (sizeText && !png && !svg)
        throw Cli::UsageError{QStringLiteral("--size needs --png or --svg")};
    // An empty file name, such as --png "", is refused for either format.
    for (const auto& path : {png, svg})
        if (path && path->isEmpty())
            throw Cli::UsageError{QStringLiteral("--png and --svg need a file name")};

    // Computed once; the same series feeds either the picture or the JSON.
    const StatisticSeries series = controller.runStatistic(*kind);
    if (png || svg) {
        // The picture replaces the JSON: a script that asks for a file reads its name.
        const QString path = png ? *png : *svg;
        using Save = void(const QString&, bool png, const StatisticSeries&, const QSize&);
        // The boolean tells the library which of the two formats to write. The file name is
        // printed only after the call returns.
        Cli::libraryFunction<Save>(Cli::Library::Paint, "numerantSaveChart")(path, png.has_value(), series,
                                                                             size);
        Cli::printLine(path);
        return 0;
    }
    Cli::printJson(toJson(*kind, series));
    return 0;
}

const Cli::RegisterCommand registered(
    "stat",
    "stat NAME [--start dd.mm.yyyy] [--end dd.mm.yyyy] [--all-draws] [--rates] [--tip n1,...,n7 ...]\n"
    "      [--png FILE | --svg FILE] [--size WxH]\n"
    "      --rates: frequency as % of the draws in which each number could be drawn\n"
    "      NAME: frequency overdue pairs triples quads crosssum primes odd even tipdistribution",
    stat);

} // namespace

// Matches whole arguments only: --png=FILE is not recognised, while any argument equal to --png,
// --svg or --pdf is, wherever it stands.
bool Cli::drawsPictures(const QStringList& arguments)
{
    return arguments.contains(QLatin1String("--png")) || arguments.contains(QLatin1String("--svg")) ||
           arguments.contains(QLatin1String("--pdf"));
}
