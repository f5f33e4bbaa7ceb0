#pragma once

#include "draws/DrawHistory.h"
#include "draws/DrawRecord.h"
#include "draws/Game.h"
#include "draws/GameEras.h"
#include "draws/RunControl.h"
#include "generator/GeneratorOptions.h"

#include <array>
#include <cstdint>
#include <vector>

class DatabaseFilters;

// The rule audit: what each of the generator's row rules that a single line can fail throws away, among
// all lines of the game (counted exactly) and among the real winning draws (each judged as the generator
// would have judged it the day before). Rule 1 compares tips of one sheet and is not audited.
namespace RuleAudit {

// Rules by their place in the generator's order, 2..13.
constexpr int FirstRule = 2;
constexpr int LastRule = 13;
constexpr int RuleSlots = LastRule + 1;

// The option key of a rule's switch ("crossSum" for the cross-sum rule, which is always applied).
const char* keyOf(int rule);
// Whether the options apply the rule. A bound of 0 on a reference draw takes that draw's numbers out of
// the pool instead of testing rows; for the lines that can come out it is the same as "shares none", so
// the audit counts it as that rule.
bool inForce(int rule, const GeneratorOptions& options);

// Every line of the game, split by the rules in force.
struct LineCounts
{
    std::int64_t total = 0;
    std::array<std::int64_t, RuleSlots> rejected{}; // by each rule on its own
    std::int64_t kept = 0;                          // passes every rule in force
    bool stopped = false;                           // the counts are partial
};

// The rules' inputs as the generator has them: the three reference draws, the database windows (no
// filters: the database rules reject nothing) and the statistics' start date.
struct LineInputs
{
    Game game;
    GeneratorOptions options;
    std::array<CurrentDraw, 3> draws{};
    const DatabaseFilters* filters = nullptr;
    double statisticStart = 0;
};

// Counts every line exactly on all cores: lines sharing their six smallest numbers are counted together
// from bit masks of the seventh number each rule rejects.
LineCounts countLines(const LineInputs& inputs, const RunControl& control = {});

// Whether the options accept a line (seven distinct numbers, ascending) on their own rule by rule, judged
// by the generator's own row rules; rejected[0] is every rule together.
std::array<bool, RuleSlots> judge(const std::array<int, 7>& line, const LineInputs& inputs);

struct Inputs
{
    const std::vector<DrawRecord>& records;
    GeneratorOptions options;
    GameRules rules = GameRules::AsPlayed;
    double selectedDay = 0; // the date on display: its draw is the newest the rules know
    double startDay = 0;    // the statistics' start date: the database rule's window begins after it
    double fromDay = -1;    // the first real draw to judge; below 0: the first draw of the current game
    bool mainDrawOnly = true;
    CurrentDraw shown; // stands in for the newest draw when there are none
};

// A rule's verdict on the real draws against chance.
enum class Verdict
{
    None,      // no draw judged, or the rule rejects no line
    Chance,    // within what chance gives
    FewerWins, // rejects more winning draws than lines: it costs the player
    MoreWins,  // rejects fewer winning draws than lines
};

struct RuleResult
{
    int rule = 0;
    std::int64_t linesRejected = 0;
    int drawsRejected = 0;
    double expectedRejected = 0; // among the draws judged, if they were random lines
    double pValue = 1;           // two-sided, of the draws rejected under chance
    Verdict verdict = Verdict::None;
};

struct Result
{
    Game game; // of the next draw after the date on display
    double endDay = 0;
    double fromDay = 0;
    LineCounts lines;
    std::vector<RuleResult> rules; // the rules in force, in order
    int drawsTested = 0;
    int drawsKept = 0;
    bool stopped = false;
};

Result run(const Inputs& inputs, const RunControl& control = {});

// Probability of a count at least as far from the expectation as `observed` when draw i is rejected with
// probability p[i] independently: twice the smaller tail, at most 1.
double twoSidedPValue(const std::vector<double>& p, int observed);

} // namespace RuleAudit
