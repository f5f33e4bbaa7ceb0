/*
 * Carries out the user-facing actions on a Session: most actions read the draw file once, pass the
 * records and session fields to a model routine and write the outcome back. Showing a draw sets
 * the current draw; then noteDraw derives the main-draw flag, extra draws and ENCORE digits, and
 * check recomputes tally, prizes and ticket comparison from them, so noteDraw must come first.
 * Backtest and similarity change no session field and only write reports.
 */
#include "session/Actions.h"

#include "analysis/ReportFile.h"
#include "draws/DrawDate.h"
#include "language/LanguageFiles.h"
#include "language/MessageTable.h"
#include "tips/TipSheetOps.h"

namespace Actions {

namespace {

// The extra draws and ENCORE digits of the draw on display, for what the sheet won.
void noteDraw(Session& s, const std::vector<DrawRecord>& records)
{
    // Because && stops at the first false operand, records[at] is read only after drawShown and
    // isMainDraw hold. A main draw whose record date differs from the current date counts as not
    // shown, so its extra draws and ENCORE digits come out empty.
    const auto at = std::size_t(s.current.position);
    s.mainDrawShown =
        s.drawShown && ExtraDraws::isMainDraw(records, at) && records[at].datum == s.current.date;
    s.extraDraws = s.mainDrawShown ? ExtraDraws::of(records, s.current.position) : std::vector<ExtraDraw>{};
    s.drawnEncore = s.mainDrawShown ? DrawHistory::encoreDigits(records[at]) : QString();
}

// Also moves the date picker to the shown draw, so that stepping to the previous draw, which reads
// the selected date, starts from it.
void show(Session& s, const CurrentDraw& draw, DrawShownBy shownBy)
{
    s.current = draw;
    s.shownBy = shownBy;
    s.drawShown = true;
    s.setSelectedDate(DrawDate::toQDate(draw.date));
}

void lookupIn(Session& s, const std::vector<DrawRecord>& records)
{
    // When no draw is found, the current draw stays as it was, and the picker below is still moved
    // back to that draw's date.
    if (const auto draw = DrawHistory::lookup(records, DrawDate::fromQDate(s.selectedDate))) {
        s.current = *draw;
        s.shownBy = DrawShownBy::Lookup;
        s.drawShown = true;
    }
    // Without ENCORE digits the ticket-number comparison stays off until the user steps.
    s.encoreDigits.clear();
    s.setSelectedDate(DrawDate::toQDate(s.current.date));
    noteDraw(s, records);
    check(s);
}

void step(Session& s, const std::vector<DrawRecord>& records, const DrawHistory::Step& landed)
{
    show(s, landed.draw, DrawShownBy::Step);
    noteDraw(s, records);
    if (landed.draw.bonus > 0)
        s.encoreDigits = DrawHistory::encoreDigits(landed.record);
    check(s);
}

} // namespace

QString readDrawsFirstMessage()
{
    return say(Msg::ReadDrawsFirst);
}

LookupOutcome lookup(Session& s, bool createMissing)
{
    const DrawFile file = s.drawFile();
    if (!file.exists()) {
        if (createMissing)
            file.createIfMissing();
        return LookupOutcome::FileMissing;
    }
    const std::vector<DrawRecord> records = s.readDraws();
    lookupIn(s, records);
    return records.empty() ? LookupOutcome::Empty : LookupOutcome::Shown;
}

void previousDraw(Session& s)
{
    const std::vector<DrawRecord> records = s.readDraws();
    step(s, records,
         DrawHistory::previous(records, s.current, DrawDate::fromQDate(s.selectedDate), s.gameRules,
                               s.mainDrawOnly));
}

void nextDraw(Session& s)
{
    const std::vector<DrawRecord> records = s.readDraws();
    step(s, records, DrawHistory::next(records, s.current.position, s.mainDrawOnly));
}

int check(Session& s)
{
    // The results are cleared first. An unsettled sheet therefore returns 0 with an empty tally,
    // empty prizes and an empty ENCORE result, and no stale result survives a new check.
    s.tally = {};
    s.prizes = {};
    s.encore = {};
    if (!s.sheetSettled)
        return 0;
    const CheckSummary summary = checkSheet(s.sheet, s.current);
    // An extra draw on display has no prize classes of its own.
    if (s.drawShown && s.mainDrawShown) {
        s.prizes = evaluate(s.sheet, s.current, s.gameOn(DrawDate::toQDate(s.current.date)), s.extraDraws);
        s.encore = Encore::check(s.ticketNumber, s.drawnEncore);
    }
    s.tally = summary.tally;
    // Here soundDue can only be raised, never lowered, so a sound request stays pending until
    // other code clears it.
    s.soundDue = s.soundDue || summary.soundDue;
    // Without digits of the draw on display the label shows the plain number, never an old comparison.
    s.ticketComparison = Ticket::compare(s.messages, s.ticketNumber, s.encoreDigits, s.compareTicket == 1);
    return summary.best;
}

void clearSheet(Session& s)
{
    clearUnlocked(s.sheet);
    // The flag is forced on only for this one check and restored afterwards, so clearing does not
    // change whether later checks run in full.
    const bool settled = s.sheetSettled;
    s.sheetSettled = true;
    check(s);
    s.sheetSettled = settled;
}

StatisticSeries runStatistic(Session& s, StatisticKind kind)
{
    // Kinds that need no draws get an empty record list, and the file is not read. s.chart is
    // assigned only after computeStatistic returns, so a thrown error leaves the old chart.
    const std::vector<DrawRecord> records = readsDraws(kind) ? s.readDraws() : std::vector<DrawRecord>{};
    s.chart = computeStatistic(kind, {records, s.window(true), s.messages, s.sheet, s.chart.title,
                                      s.gameRules, nullptr, s.frequencyRates});
    return s.chart;
}

TipGenerator::Outcome generate(Session& s, const TipGenerator::Hooks& hooks,
                               const std::function<void()>& drawFileMissing)
{
    const DrawFile file = s.drawFile();
    if (!file.exists()) {
        file.createIfMissing();
        if (drawFileMissing)
            drawFileMissing();
    }
    const std::vector<DrawRecord> records = s.readDraws();

    // While the generator runs, the sheet is unsettled, so any check made meanwhile only clears
    // results. The catch restores the flag before rethrowing, so a failed run does not leave the
    // sheet unsettled.
    s.sheetSettled = false;
    const TipGenerator::Inputs inputs{records,
                                      s.messages,
                                      s.options,
                                      s.sheet,
                                      s.gameRules,
                                      DrawDate::fromQDate(s.selectedDate),
                                      DrawDate::fromQDate(s.startDate),
                                      s.mainDrawOnly,
                                      s.current,
                                      s.chart.title};
    TipGenerator::Outcome outcome;
    try {
        outcome = TipGenerator::run(inputs, s.random, hooks);
    } catch (...) {
        s.sheetSettled = true;
        throw;
    }
    s.sheet = outcome.sheet;
    s.status = outcome.status;
    if (outcome.chart)
        s.chart = *outcome.chart;
    // The picker moves to the generator's chosen day, and the sheet is settled before lookupIn, so
    // the lookup starts from that day and its check is the complete one.
    s.setSelectedDate(DrawDate::toQDate(outcome.selectedDay));
    s.sheetSettled = true;
    lookupIn(s, records);
    return outcome;
}

TipSearch::Outcome search(Session& s, int threshold, const std::function<bool(const TipSearch::Stop&)>& goOn,
                          const std::function<void()>& shown, const RunControl& control)
{
    const std::vector<DrawRecord> records = s.readDraws();
    // The callback uses the local records, which live until run returns. It clears the prize
    // results instead of calling check, and takes the ENCORE digits from the draw's record only
    // when the draw has a bonus number.
    return TipSearch::run(
        records, s.window(true), s.sheet, s.chart, threshold, goOn,
        [&s, &shown, &records](const CurrentDraw& draw) {
            // The search shows each draw but leaves the date picker alone.
            s.current = draw;
            s.shownBy = DrawShownBy::Search;
            s.drawShown = true;
            // The ticket comparison and the tally follow the draw on display too; what the sheet won
            // belongs to a complete check, which the search does not make.
            s.tally = {};
            s.prizes = {};
            s.encore = {};
            noteDraw(s, records);
            s.encoreDigits =
                draw.bonus > 0 ? DrawHistory::encoreDigits(records[std::size_t(draw.position)]) : QString();
            s.ticketComparison =
                Ticket::compare(s.messages, s.ticketNumber, s.encoreDigits, s.compareTicket == 1);
            if (shown)
                shown();
        },
        control);
}

BacktestRun backtest(Session& s, std::int32_t luckyNumber, bool recomputeOnlyAfterThree,
                     const Backtest::Hooks& hooks)
{
    const std::vector<DrawRecord> records = s.readDraws();
    const Backtest::Inputs inputs{records,
                                  s.messages,
                                  s.options,
                                  s.sheet,
                                  s.gameRules,
                                  DrawDate::fromQDate(s.selectedDate),
                                  DrawDate::fromQDate(s.today),
                                  DrawDate::fromQDate(s.startDate),
                                  s.mainDrawOnly,
                                  luckyNumber,
                                  recomputeOnlyAfterThree};
    BacktestRun run{Backtest::run(inputs, hooks), {}};
    // A stopped run returns with an empty reportPath and writes nothing.
    if (run.result.stopped)
        return run;
    run.reportPath = s.home + QLatin1String(ReportFile::BacktestName);
    // The report text is encoded to the 8-bit code page of the session's language before writing.
    ReportFile::write(run.reportPath, LanguageFiles::encode8Bit(Backtest::report(run.result, s.messages),
                                                                LanguageFiles::codePageOf(s.language)));
    // The backtest works on its own copy of the sheet: the player's rows, the draw on display and the
    // chosen date are as they were, so the next analysis starts where the player left it.
    return run;
}

SimilarityRun similarity(Session& s, int threshold, const Similarity::Hooks& hooks)
{
    const std::vector<DrawRecord> records = s.readDraws();
    SimilarityRun run{
        Similarity::run(records, DrawDate::fromQDate(s.selectedDate), s.mainDrawOnly, threshold, hooks), {}};
    // Either a stop or a set stoppedAt skips the report. Otherwise the RTF text is written as
    // returned, without any code-page encoding.
    if (run.result.stopped || run.result.stoppedAt)
        return run;
    run.reportPath = s.home + QLatin1String(ReportFile::SimilarityName);
    ReportFile::write(run.reportPath, Similarity::reportRtf(run.result, s.messages));
    return run;
}

} // namespace Actions
