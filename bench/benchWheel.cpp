// Wheel sizes within a time limit per wheel (first argument, seconds; 10 by default) beside the lower
// bound and the sizes to beat: "5 if 7" for v = 10..20 and the coverings "3 if 3", "4 if 4", "5 if 5"
// for v = 9..16; then the verifier on 253 lines over 20 numbers against "5 if 7" (goal < 50 ms).
#include "analysis/Wheel.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

namespace {

struct Case
{
    int v;
    Wheel::Guarantee guarantee;
    int target;
};

std::vector<int> firstNumbers(int v)
{
    std::vector<int> numbers(std::size_t(v), 0);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    // A second argument picks cases by guarantee ("5 if 5"), or "verify" for the verifier alone.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool sizes = only != QLatin1String("verify");
    std::vector<Case> cases;
    const int fiveOfSeven[] = {3, 5, 11, 18, 27, 43, 63, 105, 154, 159, 253};
    for (int v = 10; v <= 20; ++v)
        cases.push_back({v, {5, 7}, fiveOfSeven[v - 10]});
    const int coverings[3][8] = {
        {4, 6, 9, 12, 16, 19, 20, 27}, {6, 13, 19, 28, 39, 50, 72, 99}, {10, 24, 42, 71, 110, 173, 254, 370}};
    for (int t = 3; t <= 5; ++t)
        for (int v = 9; v <= 16; ++v)
            cases.push_back({v, {t, t}, coverings[t - 3][v - 9]});

    Wheel::Options options;
    options.seconds = seconds;
    options.seed = 4711;
    std::vector<Wheel::Line> twentyFive;
    if (sizes) {
        std::printf("guarantee  v  lines  bound  to beat  verified  seconds  end\n");
        for (const Case& c : cases) {
            if (!only.isEmpty() && c.guarantee.text() != only)
                continue;
            QElapsedTimer timer;
            timer.start();
            const auto result = Wheel::generate(firstNumbers(c.v), c.guarantee, options);
            const double took = timer.nsecsElapsed() / 1e9;
            const auto check = Wheel::verify(firstNumbers(c.v), result.lines, c.guarantee);
            const char* end[] = {"bound", "patience", "time", "stopped"};
            std::printf("%-9s %2d  %5zu  %5lld  %7d  %8s  %7.2f  %s\n", qPrintable(c.guarantee.text()), c.v,
                        result.lines.size(), result.lowerBound, c.target, check.verified ? "yes" : "NO", took,
                        end[int(result.end)]);
            std::fflush(stdout);
            if (c.v == 20 && c.guarantee == Wheel::Guarantee{5, 7})
                twentyFive = result.lines;
        }
    }
    // 253 lines: the generated wheel topped up with lines of a fixed pseudo-random sequence.
    std::vector<Wheel::Line> lines = twentyFive;
    std::uint32_t state = 20260101;
    while (lines.size() < 253) {
        std::uint32_t taken = 0;
        Wheel::Line line{};
        for (int j = 0; j < Wheel::LineSize;) {
            state = state * 1664525u + 1013904223u;
            const int n = int(state >> 16) % 20;
            if (!(taken >> n & 1)) {
                taken |= 1u << n;
                line[std::size_t(j++)] = n + 1;
            }
        }
        std::sort(line.begin(), line.end());
        lines.push_back(line);
    }
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto check = Wheel::verify(firstNumbers(20), lines, {5, 7});
        std::printf("verify: %zu lines over 20 numbers, \"5 if 7\": %lld of %lld sets uncovered, %.1f ms "
                    "(goal < 50 ms)\n",
                    lines.size(), check.uncovered, check.cases, timer.nsecsElapsed() / 1e6);
    }
    return 0;
}
