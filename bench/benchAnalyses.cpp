// Times (CPU time) the parameter backtest with default options and the draw similarity analysis, file read
// included: over about 1,100 weekly draws from 25.09.2009 (classic rules, a step a week), then over
// histories ten and a hundred times as large (as played, a step a day): 11,000 daily draws, and
// 110,000 records as a main and an extra draw on each of 55,000 days (the draw file ends in 2199).
// Goals: backtest below 1 s, 0.5 s and 5 s; similarity below 0.2 s, -, 0.5 s.
#include "CpuTimer.h"
#include "RandomDraws.h"
#include "draws/DrawDate.h"
#include "session/Actions.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

void measure(const char* name, const std::vector<DrawRecord>& records, GameRules rules, int rounds)
{
    QTemporaryDir dir;
    Session session(dir.path() + QLatin1Char('/'));
    session.drawFile().replaceAll(records);
    session.gameRules = rules;
    const QDate first = DrawDate::toQDate(records.front().datum);
    session.today = DrawDate::toQDate(records.back().datum).addDays(30);
    for (int round = 0; round < rounds; ++round) {
        session.selectedDate = first;
        CpuTimer timer;
        const auto backtest = Actions::backtest(session, 4711, false);
        const double backtestSeconds = timer.seconds();
        session.selectedDate = first;
        timer.restart();
        Similarity::Hooks yes;
        yes.goOn = [](const QDate&) { return true; };
        Actions::similarity(session, 7, yes);
        const double similaritySeconds = timer.seconds();
        std::printf("%s, %zu records: backtest %d steps in %.3f s; similarity %.3f s\n", name, records.size(),
                    backtest.result.steps, backtestSeconds, similaritySeconds);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QDate first(2009, 9, 25);
    measure("real size (goals 1 s, 0.2 s)", weeklyRandomDraws(1100, 20090925, first), GameRules::Classic, 3);
    measure("ten times (goal 0.5 s)", randomDraws(11000, 20090925, first, 1), GameRules::AsPlayed, 3);
    measure("a hundred times (goals 5 s, 0.5 s)", randomDraws(110000, 20090925, first, 1, 2),
            GameRules::AsPlayed, 3);
    return 0;
}
