/*
 * The wheel command, which works in two modes. With --check it loads one or more wheel files and
 * verifies them against the chosen numbers and guarantee. Otherwise it generates a wheel and
 * verifies the result the same way. Both modes share parseNumbers, which checks and sorts the
 * numbers, and Wheel::parseGuarantee for the T-if-M text. Output is one JSON object, and the exit
 * code reports the verification: 3 for a failed check, 1 for a generated wheel that did not
 * verify, 0 otherwise.
 */
#include "analysis/Wheel.h"
#include "cli/Cli.h"
#include "draws/OutputFile.h"
#include "tipfiles/WheelFile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Names the wheel search's end states for the JSON "end" field. A value outside the listed cases
// gives an empty string.
const char* endName(Wheel::End end)
{
    switch (end) {
    case Wheel::End::LowerBound:
        return "bound";
    case Wheel::End::Patience:
        return "patience";
    case Wheel::End::TimeLimit:
        return "time";
    case Wheel::End::Stopped:
        return "stopped";
    }
    return "";
}

QJsonArray numbersJson(const std::vector<int>& numbers)
{
    QJsonArray array;
    for (int n : numbers)
        array.append(n);
    return array;
}

std::vector<int> parseNumbers(const QString& text, const Game& game)
{
    std::vector<int> numbers;
    // Each comma-separated part is trimmed and must be a whole number. "3, 5,9" gives 3, 5, 9,
    // while an empty part, as in "3,,5", is refused.
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        numbers.push_back(part.trimmed().toInt(&ok));
        if (!ok)
            throw Cli::UsageError{QStringLiteral("--numbers: not a whole number: ") + part};
    }
    // Wheel::numbersProblem judges the list against the game before sorting. The result is
    // returned in ascending order, so "9,3,5" becomes 3, 5, 9.
    if (const QString problem = Wheel::numbersProblem(numbers, game); !problem.isEmpty())
        throw Cli::UsageError{QStringLiteral("--numbers: ") + problem};
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// wheel: a wheel over the chosen numbers with a verified guarantee, or the check of a given wheel.
int wheelCommand(Cli::Context& context)
{
    Session session = context.makeSession();
    const auto numbersText = context.args.value(QStringLiteral("--numbers"));
    const auto guaranteeText = context.args.value(QStringLiteral("--guarantee"));
    const QStringList checks = context.args.values(QStringLiteral("--check"));
    const auto seed = context.args.integer(QStringLiteral("--seed"));
    const auto seconds = context.args.value(QStringLiteral("--seconds"));
    const auto out = context.args.value(QStringLiteral("--out"));
    // All options are taken before finish(), so a leftover argument is reported before the
    // required ones are checked.
    context.args.finish();
    if (!numbersText || !guaranteeText)
        throw Cli::UsageError{QStringLiteral("wheel needs --numbers n1,...,nv and --guarantee T-if-M")};
    // parseGuarantee yields no value for text it rejects, and the message then states the accepted
    // form.
    const auto guarantee = Wheel::parseGuarantee(*guaranteeText);
    if (!guarantee)
        throw Cli::UsageError{QStringLiteral("--guarantee T-if-M with 2 <= T <= M <= 7: ") + *guaranteeText};
    const Game game = session.tipGame();
    const std::vector<int> numbers = parseNumbers(*numbersText, game);
    if (!checks.isEmpty()) {
        // Check mode takes only the numbers and the guarantee. A search option given with --check
        // is a usage error rather than being ignored.
        if (seed || seconds || out)
            throw Cli::UsageError{QStringLiteral("--check takes no --seed, --seconds or --out")};
        std::vector<Wheel::Line> lines;
        // The lines of all --check files are joined in order and verified as one wheel.
        for (const QString& file : checks) {
            const auto loaded = WheelFile::load(file, game);
            lines.insert(lines.end(), loaded.begin(), loaded.end());
        }
        const Wheel::Verification verification = Wheel::verify(numbers, lines, *guarantee);
        QJsonArray examples;
        for (const auto& example : verification.examples)
            examples.append(numbersJson(example));
        Cli::printJson(QJsonObject{{QStringLiteral("verified"), verification.verified},
                                   {QStringLiteral("lines"), qint64(lines.size())},
                                   {QStringLiteral("cases"), verification.cases},
                                   {QStringLiteral("uncovered"), verification.uncovered},
                                   {QStringLiteral("examples"), examples}});
        // Exit 3 signals that the given wheel does not keep its guarantee. The JSON is printed in
        // either case.
        return verification.verified ? 0 : 3;
    }

    Wheel::Options options;
    if (seed)
        options.seed = std::uint32_t(*seed);
    if (seconds) {
        bool ok = false;
        options.seconds = seconds->toDouble(&ok);
        // Values such as "0", "-2" or "abc" are refused. Without --seconds the Options default
        // applies.
        if (!ok || options.seconds <= 0)
            throw Cli::UsageError{QStringLiteral("--seconds: a positive number: ") + *seconds};
    }
    const Wheel::Result result = Wheel::generate(numbers, *guarantee, options);
    // The generated lines are checked again with verify, however the search ended.
    const Wheel::Verification verification = Wheel::verify(numbers, result.lines, *guarantee);
    // The CSV is written before the JSON is printed, even when verification failed.
    if (out)
        OutputFile::write(*out, WheelFile::encodeCsv(result.lines));
    QJsonArray lines;
    for (const Wheel::Line& line : result.lines)
        lines.append(numbersJson({line.begin(), line.end()}));
    // The play count and price come from the number of lines and the game.
    const Wheel::Cost cost = Wheel::cost(result.lines.size(), game);
    Cli::printJson(QJsonObject{
        {QStringLiteral("numbers"), numbersJson(numbers)},
        {QStringLiteral("guarantee"),
         QJsonObject{{QStringLiteral("t"), guarantee->t}, {QStringLiteral("m"), guarantee->m}}},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("verified"), verification.verified},
        {QStringLiteral("uncovered"), verification.uncovered},
        {QStringLiteral("lowerBound"), result.lowerBound},
        {QStringLiteral("plays"), cost.plays},
        {QStringLiteral("cost"), cost.price},
        {QStringLiteral("probability"), Wheel::conditionProbability(int(numbers.size()), guarantee->m, game)},
        {QStringLiteral("end"), QLatin1String(endName(result.end))}});
    // A generated wheel that did not verify exits with 1 after its JSON has been printed.
    return verification.verified ? 0 : 1;
}

const Cli::RegisterCommand wheelRegistration(
    "wheel",
    "wheel --numbers n1,...,nv --guarantee T-if-M [--seed N] [--seconds S] [--out FILE.csv]\n"
    "        a wheel of lines over 8 to 24 chosen numbers that guarantees T right numbers in one line\n"
    "        whenever M of the drawn seven are among them, proven by checking every case\n"
    "wheel --check FILE.csv|FILE.tlt... --numbers n1,...,nv --guarantee T-if-M\n"
    "        checks a given wheel; exit 3 when the guarantee fails",
    wheelCommand);

} // namespace
