#include "checking/TipSearch.h"

#include "checking/CompleteCheck.h"
#include "checking/Prizes.h"
#include "draws/DrawDate.h"
#include "language/MessageTable.h"

#include <algorithm>
#include <array>

namespace TipSearch {

QString thresholdCaption(const MessageTable& messages)
{
    return messages.text(Msg::TipTest);
}

// The question goes in the box, where it is read; the title names the action.
QString thresholdPrompt(const MessageTable& messages)
{
    return messages.text(Msg::SearchThresholdQuestion);
}

std::optional<int> parseThreshold(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString notANumberMessage(const QString& text)
{
    return say(Msg::NotAWholeNumber).arg(text);
}

QStringList findCells(const Stop& stop, const Game& game)
{
    const auto prizeClass = Prizes::classOf(game, stop.hits, stop.bonus);
    return {DrawDate::format(stop.date), QString::number(stop.row),
            QString::number(stop.hits) + (stop.bonus ? QStringLiteral(" + B") : QString()),
            prizeClass ? prizeClass->name() : QString()};
}

QString findsSummary(const std::vector<Stop>& finds, int threshold, End end)
{
    QString text = finds.empty()       ? say(Msg::SearchNoRow).arg(threshold)
                   : finds.size() == 1 ? say(Msg::SearchOneFind).arg(threshold)
                                       : say(Msg::SearchFinds).arg(finds.size()).arg(threshold);
    const auto best = std::max_element(finds.begin(), finds.end(), [](const Stop& a, const Stop& b) {
        return std::pair(a.hits, a.bonus) < std::pair(b.hits, b.bonus);
    });
    if (best != finds.end())
        text += QStringLiteral(", ") +
                say(Msg::SearchBest)
                    .arg(QString::number(best->hits) + (best->bonus ? QStringLiteral(" + B") : QString()),
                         DrawDate::format(best->date))
                    .arg(best->row);
    if (end == End::Cancelled)
        text += QStringLiteral(" – ") + say(Msg::SearchCancelled);
    return text;
}

QString stopCaption(const MessageTable& messages)
{
    return messages.text(Msg::DrawFound);
}

QString stopQuestion(const MessageTable& messages, const Stop& stop)
{
    return messages.text(Msg::HitFoundOn) + DrawDate::format(stop.date) + QStringLiteral("   ") +
           messages.text(Msg::GoOn);
}

Outcome run(const std::vector<DrawRecord>& records, const StatisticWindow& window, TipSheet& sheet,
            StatisticSeries& chart, int threshold, const std::function<bool(const Stop&)>& goOn,
            const std::function<void(const CurrentDraw&)>& shown, const RunControl& control)
{
    Outcome outcome;
    chart.bars.clear();
    // Its bars are no numbers of the statistic before: that one's axis names and legend would mislead.
    chart.categoryName.clear();
    chart.valueName.clear();
    chart.legend.clear();
    chart.source.reset();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A stop ends the search like a "no" to its question.
        if (control.stopped()) {
            outcome.end = End::Cancelled;
            return outcome;
        }
        control.report(double(i) / double(records.size()));
        const DrawRecord& r = records[i];
        if (!window.accepts(r))
            continue;
        const CurrentDraw draw = CurrentDraw::of(r, int(i));
        outcome.lastShown = draw;
        // Every row's marks and label belong to the draw on display before the first question, so a
        // stop never shows rows of this draw beside rows of the one before.
        std::array<std::optional<HitResult>, TipSheet::Rows> hits;
        for (int t = 0; t < TipSheet::Rows; ++t) {
            const auto row = std::size_t(t);
            if (TipSheet::hasRepeat(sheet.cells[row])) {
                sheet.marks[row] = {};
                sheet.hits[row].reset();
                continue;
            }
            hits[row] = scoreTip(sheet.cells[row], draw);
            sheet.marks[row] = hits[row]->marks;
            keepHits(sheet, t, *hits[row]);
        }
        if (shown)
            shown(draw);
        for (int t = 0; t < TipSheet::Rows; ++t) {
            const auto& hit = hits[std::size_t(t)];
            if (hit && hit->hits >= threshold &&
                !goOn({DrawDate::toQDate(r.datum), t + 1, hit->hits, hit->bonusHit})) {
                outcome.end = End::Cancelled;
                return outcome;
            }
        }
    }
    // What these ten bars should count was never settled; they stay zero.
    for (int x = 0; x <= 9; ++x)
        chart.bars.push_back({double(x), 0.0, std::nullopt});
    if (chart.scale == StatisticSeries::Scale::Automatic)
        chart.setAutomaticBoundsFromBars();
    return outcome;
}

} // namespace TipSearch
