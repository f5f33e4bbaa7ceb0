// Rule audit speed, medians of several runs (the machine is shared, so single runs scatter):
//  (a) every rule that depends on the line alone over all 133,784,560 lines of 7 of 52;
//  (b) the same with the three database rules on (windows of 500 draws, 4 hits, the whole file of
//      2,000 draws for the database rule);
//  (c) the whole audit of the window and the command line on that file, classic rules (7 of 49):
//      lines and every real draw, each judged with the draws before it.
#include "RandomDraws.h"
#include "analysis/RuleAudit.h"
#include "checking/DatabaseFilters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>
#include <time.h>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The median wall time; `cpu` gets the median processor time of all threads together, which the other
// work on a shared machine disturbs less.
double medianSeconds(int runs, const std::function<void()>& work, double& cpu)
{
    std::vector<double> times, cpus;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const double c = cpuSeconds();
        work();
        cpus.push_back(cpuSeconds() - c);
        times.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpus.begin(), cpus.end());
    cpu = cpus[cpus.size() / 2];
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto records = weeklyRandomDraws(2000, 2024, QDate(1988, 1, 1));
    const double end = records.back().datum;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());

    Game game;
    game.highestNumber = 52;
    GeneratorOptions o;
    o.forcePair = o.noRunsOfThree = true;
    o.sharedWithDraw = {{{true, 1}, {true, 1}, {true, 2}}};
    o.minEven = o.minOdd = {true, 2};
    o.minPrimes = {true, 1};
    o.lastDrawsShort.on = o.lastDrawsLong.on = o.notInDatabase.on = false;
    RuleAudit::LineInputs in{game, o};
    for (std::size_t i = 0; i < 3; ++i) {
        const DrawRecord& r = records[records.size() - 1 - i];
        for (int k = 0; k < 7; ++k)
            in.draws[i].numbers[std::size_t(k)] = r.zahlen[std::size_t(k)];
    }
    RuleAudit::LineCounts counts;
    double cpu = 0;
    const double lineOnly = medianSeconds(
        7, [&] { counts = RuleAudit::countLines(in); }, cpu);
    std::printf("(a) line rules, 7 of 52: %.3f s wall, %.3f s processor time (medians of 7) on %u cores: "
                "%.0f million lines per processor second\n",
                lineOnly, cpu, cores, double(counts.total) / cpu / 1e6);

    in.options.lastDrawsShort = {true, 4, 500};
    in.options.lastDrawsLong = {true, 4, 500};
    in.options.notInDatabase = {true, 4};
    const DatabaseFilters filters(records, end, true, game, GameRules::AsPlayed);
    in.filters = &filters;
    in.statisticStart = 0;
    const double all = medianSeconds(
        5, [&] { counts = RuleAudit::countLines(in); }, cpu);
    std::printf("(b) every rule, 7 of 52, windows of 500/500/2000 draws at 4 hits: %.3f s wall, %.3f s "
                "processor time (medians of 5): %.0f million lines per processor second; %lld lines kept\n",
                all, cpu, double(counts.total) / cpu / 1e6, (long long)counts.kept);

    RuleAudit::Result result;
    const double audit = medianSeconds(
        3,
        [&] {
            result = RuleAudit::run({records, in.options, GameRules::Classic, end, 0, -1, true, {}});
        },
        cpu);
    std::printf("(c) whole audit, game of %d numbers, %d real draws judged: %.3f s wall, %.3f s processor "
                "time (medians of 3)\n",
                result.game.highestNumber, result.drawsTested, audit, cpu);
    return 0;
}
