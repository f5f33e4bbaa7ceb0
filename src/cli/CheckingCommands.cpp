/*
 * Provides the lookup, check, odds and history commands. lookup and check go through a
 * SessionController and lookupOrFail, which turns a missing or empty draw file into a command
 * error. lookup then steps between draws. check scores the tips against the current draw and
 * prints hits, marks, prize classes, plays, extra matches and an optional ticket result. odds
 * lists the prize classes and their odds for the game of the draws after a date. history tallies
 * the sheet over a date range through sheetHistory. Each command takes its options and calls
 * finish() before it prints.
 */
#include "checking/SheetHistory.h"
#include "cli/Cli.h"
#include "draws/DrawDate.h"
#include "session/SessionController.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The label the window shows beside a checked row.
QString hitLabel(const TipSheet::RowHits& hits)
{
    // For example, 5 hits with the bonus gives "5 + B", and 5 without it gives "5".
    return QString::number(hits.hits) + (hits.bonus ? QStringLiteral(" + B") : QString());
}

// The lookup of the window, but a missing or empty draw file is an error here instead of a prompt (and
// the command line never creates the file).
void lookupOrFail(Cli::Context& context, SessionController& controller)
{
    Session& s = controller.session();
    // --date is consumed here, so callers must call finish() only after this function.
    if (const auto date = context.args.date(QStringLiteral("--date")))
        s.selectedDate = *date;
    const Actions::LookupOutcome outcome = controller.lookup(false);
    // Only FileMissing and Empty are turned into errors; every other outcome falls through and the
    // command carries on.
    if (outcome == Actions::LookupOutcome::FileMissing)
        throw Cli::CommandError{Actions::readDrawsFirstMessage() + QStringLiteral(" (") +
                                s.drawFile().path() + QLatin1Char(')')};
    if (outcome == Actions::LookupOutcome::Empty)
        throw Cli::CommandError{QStringLiteral("the draw file holds no draw: ") + s.drawFile().path()};
}

QJsonArray numbersOf(const TipSheet::Row& row)
{
    QJsonArray a;
    for (int v : row)
        a.append(v);
    return a;
}

// Rows are 0-based inside the program and printed 1-based: {0, 3} becomes [1, 4].
QJsonArray rowNumbers(const std::vector<int>& rows)
{
    QJsonArray a;
    for (int row : rows)
        a.append(row + 1);
    return a;
}

// Fixed prizes print their dollar amount, while free plays and shares print as text. Share breaks
// out of the switch to the final return, as does any value outside the enum.
QJsonValue prizeOf(const Prizes::PrizeClass& c)
{
    switch (c.kind) {
    case Prizes::Kind::Fixed:
        return c.dollars;
    case Prizes::Kind::FreePlay:
        return QStringLiteral("free play");
    case Prizes::Kind::Share:
        break;
    }
    return QStringLiteral("share");
}

// Null when the row has no line entry or the line has no prize class. The row is used as an index
// without a bounds check.
QJsonValue className(const SheetPrizes& prizes, int row)
{
    const auto& line = prizes.lines[std::size_t(row)];
    return line && line->prizeClass ? QJsonValue(line->prizeClass->name()) : QJsonValue();
}

int runLookup(Cli::Context& context)
{
    SessionController controller(context.makeSession());
    Session& s = controller.session();
    s.sheetSettled = false;
    const QStringList steps = context.args.values(QStringLiteral("--step"));
    // Every --step is checked before the lookup, so a wrong value fails before the draw file is
    // read.
    for (const QString& step : steps)
        if (step != QLatin1String("previous") && step != QLatin1String("next"))
            throw Cli::UsageError{QStringLiteral("--step takes previous or next: ") + step};
    lookupOrFail(context, controller);
    // finish() comes after lookupOrFail because that function consumes --date.
    context.args.finish();
    // As the draw bar's arrows do, in the order given.
    for (const QString& step : steps) {
        if (step == QLatin1String("previous"))
            controller.previousDraw();
        else
            controller.nextDraw();
    }
    QJsonArray numbers;
    for (int n : s.current.numbers)
        numbers.append(n);
    // The game printed is the one in force on the date of the current draw, which may have moved
    // after the steps.
    Cli::printJson(
        QJsonObject{{QStringLiteral("date"), DrawDate::format(s.current.date)},
                    {QStringLiteral("numbers"), numbers},
                    {QStringLiteral("bonus"), s.current.bonus},
                    {QStringLiteral("position"), s.current.position},
                    {QStringLiteral("drawLine"), DrawHistory::drawLine(s.current, s.shownBy)},
                    {QStringLiteral("game"), Cli::gameJson(s.gameOn(DrawDate::toQDate(s.current.date)))}});
    return 0;
}

int runCheck(Cli::Context& context)
{
    SessionController controller(context.makeSession());
    Session& s = controller.session();
    s.sheetSettled = false; // the lookup's own check is repeated below
    lookupOrFail(context, controller);
    // The tips are read for the game of the draw after the one they are checked against.
    Cli::applyTipArgs(context.args, s);
    // --ticket is checked only for its form here; the check itself comes after the sheet.
    const std::optional<QString> ticket = context.args.value(QStringLiteral("--ticket"));
    if (ticket && !Encore::isTicket(*ticket))
        throw Cli::UsageError{QStringLiteral("--ticket takes seven digits: ") + *ticket};
    context.args.finish();
    // sheetSettled is set only once every argument has been accepted, just before the check runs.
    s.sheetSettled = true;
    const int best = controller.check();
    const SheetPrizes& prizes = s.prizes;

    QJsonArray rows;
    for (int r = 0; r < TipSheet::Rows; ++r) {
        // An unusable row prints as null, so the array keeps one entry per sheet row and its index
        // stays the row number minus one.
        if (!s.sheet.rowUsable(r)) {
            rows.append(QJsonValue::Null);
            continue;
        }
        // The hits are scored again against the current draw. The label, however, dereferences the
        // stored hits of the row, so it relies on check() having filled them for every usable row.
        const HitResult hit = scoreTip(s.sheet.cells[r], s.current);
        QJsonArray marks;
        for (auto m : s.sheet.marks[r])
            marks.append(int(m));
        // The cross sum is the sum of the row's seven cells; for example, 1 to 7 gives 28.
        int sum = 0;
        for (int v : s.sheet.cells[r])
            sum += v;
        rows.append(QJsonObject{{QStringLiteral("row"), r + 1},
                                {QStringLiteral("numbers"), numbersOf(s.sheet.cells[r])},
                                {QStringLiteral("crossSum"), sum},
                                {QStringLiteral("hits"), hit.hits},
                                {QStringLiteral("bonus"), hit.bonusHit},
                                {QStringLiteral("marks"), marks},
                                {QStringLiteral("label"), hitLabel(*s.sheet.hits[r])},
                                {QStringLiteral("class"), className(prizes, r)}});
    }
    QJsonArray plays;
    for (const PlayPrize& play : prizes.plays)
        plays.append(QJsonObject{{QStringLiteral("rows"), rowNumbers(play.rows)},
                                 {QStringLiteral("price"), play.price},
                                 {QStringLiteral("won"), play.won.dollars},
                                 {QStringLiteral("freePlays"), play.won.freePlays}});
    QJsonArray extra;
    // Each extra match reports its hits as Game::NumbersPerDraw, a full match.
    for (const ExtraMatch& match : prizes.extra)
        extra.append(QJsonObject{{QStringLiteral("row"), match.row + 1},
                                 {QStringLiteral("series"), match.draw.series},
                                 {QStringLiteral("index"), match.draw.index},
                                 {QStringLiteral("hits"), Game::NumbersPerDraw}});
    QJsonArray tally;
    // Only the first two entries of each tally line are printed.
    for (const auto& line : s.tally)
        tally.append(QJsonArray{line[0], line[1]});
    QJsonObject out{{QStringLiteral("date"), DrawDate::format(s.current.date)},
                    {QStringLiteral("rows"), rows},
                    {QStringLiteral("best"), best},
                    {QStringLiteral("tally"), tally},
                    {QStringLiteral("plays"), plays},
                    {QStringLiteral("singleRows"), rowNumbers(prizes.singleRows)},
                    {QStringLiteral("cost"), prizes.cost},
                    {QStringLiteral("extra"), extra},
                    {QStringLiteral("extraDraws"), prizes.extraDraws}};
    // The encore object exists only when --ticket was given. Its drawn and prize fields are null
    // when no prize was won.
    if (ticket) {
        const Encore::Result encore = Encore::check(*ticket, s.drawnEncore);
        out.insert(
            QStringLiteral("encore"),
            QJsonObject{
                {QStringLiteral("ticket"), encore.ticket},
                {QStringLiteral("drawn"), encore.prize ? QJsonValue(encore.drawn) : QJsonValue()},
                {QStringLiteral("left"), encore.left},
                {QStringLiteral("right"), encore.right},
                {QStringLiteral("prize"), encore.prize ? QJsonValue(double(*encore.prize)) : QJsonValue()}});
    }
    Cli::printJson(out);
    return 0;
}

int runOdds(Cli::Context& context)
{
    Session s = context.makeSession();
    // Without --date the odds are for the draws after today.
    const QDate after = context.args.date(QStringLiteral("--date")).value_or(s.today);
    context.args.finish();
    // The game used is the one the tips after this date are played in, which can differ from the
    // game of the date itself.
    const Game game = GameEras::forTipsAfter(after, s.gameRules);
    QJsonArray classes;
    for (const Prizes::PrizeClass& c : Prizes::classes(game)) {
        const Prizes::Odds odds = Prizes::odds(game, c);
        classes.append(QJsonObject{{QStringLiteral("class"), c.name()},
                                   {QStringLiteral("prize"), prizeOf(c)},
                                   {QStringLiteral("perLine"), odds.perLine},
                                   {QStringLiteral("perPlay"), odds.perPlay}});
    }
    const Prizes::Odds any = Prizes::anyPrize(game);
    Cli::printJson(
        QJsonObject{{QStringLiteral("game"), Cli::gameJson(game)},
                    {QStringLiteral("date"), DrawDate::format(GameEras::nextDrawDay(after, s.gameRules))},
                    {QStringLiteral("linesPerPlay"), game.linesPerPlay},
                    {QStringLiteral("pricePerPlay"), game.pricePerPlay},
                    {QStringLiteral("classes"), classes},
                    {QStringLiteral("anyPrize"), QJsonObject{{QStringLiteral("perLine"), any.perLine},
                                                             {QStringLiteral("perPlay"), any.perPlay}}}});
    return 0;
}

int runHistory(Cli::Context& context)
{
    Session s = context.makeSession();
    const std::optional<QDate> from = context.args.date(QStringLiteral("--from"));
    if (!from)
        throw Cli::UsageError{QStringLiteral("history needs --from dd.mm.yyyy")};
    const std::optional<QDate> to = context.args.date(QStringLiteral("--to"));
    Cli::applyTipArgs(context.args, s);
    context.args.finish();
    const std::vector<DrawRecord> records = s.readDraws();
    // An empty draw file is an error here, so last below is never −1.
    if (records.empty())
        throw Cli::CommandError{QStringLiteral("the draw file holds no draw: ") + s.drawFile().path()};
    // By default the range ends at the last record. It ends earlier only when DrawHistory::lookup
    // finds a draw for --to.
    int last = int(records.size()) - 1;
    if (to)
        if (const auto draw = DrawHistory::lookup(records, DrawDate::fromQDate(*to)))
            last = draw->position;
    const SheetHistory h = sheetHistory(records, s.sheet, *from, last, s.gameRules);
    QJsonObject counts, expected;
    for (const SheetHistory::ClassCount& c : h.classes) {
        counts.insert(c.prizeClass.name(), c.count);
        expected.insert(c.prizeClass.name(), c.expected);
    }
    QJsonArray best;
    for (const SheetHistory::BestDraw& b : h.best)
        best.append(QJsonObject{{QStringLiteral("date"), DrawDate::format(b.date)},
                                {QStringLiteral("class"), b.bestClass.isEmpty() ? QJsonValue() : b.bestClass},
                                {QStringLiteral("won"), b.won.dollars},
                                {QStringLiteral("extraMatches"), b.extraMatches}});
    Cli::printJson(QJsonObject{
        {QStringLiteral("draws"), h.draws},
        {QStringLiteral("first"), h.first.isValid() ? QJsonValue(DrawDate::format(h.first)) : QJsonValue()},
        {QStringLiteral("last"), h.last.isValid() ? QJsonValue(DrawDate::format(h.last)) : QJsonValue()},
        {QStringLiteral("classes"), counts},
        {QStringLiteral("expected"), expected},
        {QStringLiteral("won"), double(h.won.dollars)},
        {QStringLiteral("freePlays"), h.won.freePlays},
        {QStringLiteral("cost"), double(h.cost)},
        {QStringLiteral("extraMatches"), h.extraMatches},
        {QStringLiteral("best"), best}});
    return 0;
}

// Each usage string is the text the command list shows for its command.
const Cli::RegisterCommand lookupCommand("lookup", "lookup [--date dd.mm.yyyy] [--step previous|next]...",
                                         runLookup);
const Cli::RegisterCommand
    checkCommand("check", "check [--date dd.mm.yyyy] --tip n1,...,n7 [--tip ...] [--ticket DIGITS]",
                 runCheck);
const Cli::RegisterCommand oddsCommand("odds", "odds [--date dd.mm.yyyy]", runOdds);
const Cli::RegisterCommand
    historyCommand("history",
                   "history --from dd.mm.yyyy [--to dd.mm.yyyy] (--tip n1,...,n7 ... | --tip-file F)",
                   runHistory);

} // namespace
