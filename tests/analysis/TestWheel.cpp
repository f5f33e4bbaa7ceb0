/*
 * Exercises wheels: Wheel::verify counts the draws of m chosen numbers that leave fewer than t
 * right numbers in every line, Wheel::generate searches for such a set of lines under a seed, time
 * limit, patience and RunControl, and Wheel::lowerBound gives the floor a wheel's size is held
 * against. Generated wheels are fed back through verify, so the verifier is first checked on
 * hand-made cases whose counts follow from binomials. WheelFile moves lines through CSV and tip
 * files. The command line is driven through runCliIn with its own home and config, reading the
 * JSON it prints and its exit code.
 */
#include "../TestFiles.h"
#include "analysis/Wheel.h"
#include "draws/Error.h"
#include "tipfiles/TipFile.h"
#include "tipfiles/WheelFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <numeric>

using Lines = std::vector<Wheel::Line>;
using Numbers = std::vector<int>;

namespace {

Numbers range(int from, int to)
{
    // Inclusive at both ends, so range(1, 8) holds the eight numbers 1 to 8.
    Numbers numbers(std::size_t(to - from + 1), 0);
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

// Every line of seven over the numbers.
Lines allLines(const Numbers& numbers)
{
    Lines lines;
    const int v = int(numbers.size());
    for (std::uint32_t mask = 0; mask < (1u << v); ++mask) {
        if (std::popcount(mask) != Wheel::LineSize)
            continue;
        Wheel::Line line{};
        int i = 0;
        // Bits are read from low to high, so a line keeps the order of the numbers and ascending
        // input gives ascending lines.
        for (int b = 0; b < v; ++b)
            if (mask >> b & 1)
                line[std::size_t(i++)] = numbers[std::size_t(b)];
        lines.push_back(line);
    }
    return lines;
}

// A fixed seed makes the search repeatable; with sixty seconds as a loose ceiling,
// sameSeedSameWheel expects the patience of 3000 to end the run.
Wheel::Options quick(std::uint32_t seed = 7)
{
    Wheel::Options options;
    options.seed = seed;
    options.seconds = 60;
    options.patience = 3000;
    return options;
}

} // namespace

// Registering both vector types lets them serve as QTest data columns.
Q_DECLARE_METATYPE(Numbers)
Q_DECLARE_METATYPE(Lines)

// Wheels: the verifier on hand-made wheels, generated wheels for a table of guarantees, the repeat of a
// seed, the time limit and stop, the files a wheel travels in, and the command line.
class TestWheel : public QObject
{
    Q_OBJECT

private slots:
    void verifier_data()
    {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<long long>("uncovered");
        QTest::addColumn<Numbers>("firstExample");

        const Lines one{{1, 2, 3, 4, 5, 6, 7}};
        // Seven of the eight numbers drawn always leave six in the line; five drawn may hold the 8.
        QTest::newRow("one line meets 5 if 7") << range(1, 8) << one << 5 << 7 << 0LL << Numbers{};
        QTest::newRow("... and 6 if 7") << range(1, 8) << one << 6 << 7 << 0LL << Numbers{};
        // Of the 56 draws of five from eight, only the 21 inside 1 to 7 lie wholly in the line,
        // leaving 35; in lexicographic order the first miss is 1 2 3 4 8.
        QTest::newRow("... but not 5 if 5") << range(1, 8) << one << 5 << 5 << 35LL << Numbers{1, 2, 3, 4, 8};
        // Of the eight draws of seven, only the one without 8 matches the line fully, so seven
        // stay uncovered, the first being 1 to 6 with 8.
        QTest::newRow("... nor 7 if 7")
            << range(1, 8) << one << 7 << 7 << 7LL << Numbers{1, 2, 3, 4, 5, 6, 8};
        // Only chosen numbers count: 7 and 8 lie outside, so one line keeps six chosen numbers.
        const Numbers gapped{1, 2, 3, 4, 5, 6, 10, 11};
        // Of the eight draws of seven, the two lacking 10 or 11 keep all of 1 to 6 and pass; the
        // six lacking one of 1 to 6 leave five, and the first of them in order is the one without
        // 6.
        QTest::newRow("numbers outside the choice never count")
            << gapped << one << 6 << 7 << 6LL << Numbers{1, 2, 3, 4, 5, 10, 11};
        // The last line in mask order, 3 to 9, is dropped so that exactly one draw goes uncovered
        // and is named.
        Lines allButLast = allLines(range(1, 9));
        const Wheel::Line last = allButLast.back();
        allButLast.pop_back();
        QTest::newRow("every line of nine numbers: 7 if 7")
            << range(1, 9) << allLines(range(1, 9)) << 7 << 7 << 0LL << Numbers{};
        QTest::newRow("one line short names it")
            << range(1, 9) << allButLast << 7 << 7 << 1LL << Numbers(last.begin(), last.end());
        // With no lines every pair of the ten numbers, C(10, 2) = 45, is uncovered, the first
        // being 1 2.
        QTest::newRow("no lines") << range(1, 10) << Lines{} << 2 << 2 << 45LL << Numbers{1, 2};
    }
    void verifier()
    {
        QFETCH(Numbers, numbers);
        QFETCH(Lines, lines);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(long long, uncovered);
        QFETCH(Numbers, firstExample);
        // {t, m} is the guarantee: at least t right numbers in some line whenever m of the chosen
        // numbers are drawn.
        const auto result = Wheel::verify(numbers, lines, {t, m});
        QCOMPARE(result.uncovered, uncovered);
        QCOMPARE(result.verified, uncovered == 0);
        // Examples follow lexicographic order of the draws and are capped at ten, so the row with
        // 35 misses expects ten.
        if (uncovered > 0)
            QCOMPARE(result.examples.front(), firstExample);
        QCOMPARE(result.examples.size(), std::size_t(std::min<long long>(uncovered, 10)));
    }

    void generated_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("atMost"); // a size any fair search reaches
        QTest::newRow("8: 7 if 7 is every line") << 8 << 7 << 7 << 8;
        QTest::newRow("9: 3 if 3") << 9 << 3 << 3 << 4;
        QTest::newRow("10: 2 if 2") << 10 << 2 << 2 << 3;
        QTest::newRow("10: 5 if 7") << 10 << 5 << 7 << 3;
        QTest::newRow("12: 4 if 7") << 12 << 4 << 7 << 4;
        QTest::newRow("12: 3 if 5") << 12 << 3 << 5 << 6;
        QTest::newRow("13: 4 if 4") << 13 << 4 << 4 << 50;
        QTest::newRow("15: 5 if 6") << 15 << 5 << 6 << 120;
        QTest::newRow("24: 2 if 7") << 24 << 2 << 7 << 8;
    }
    void generated()
    {
        QFETCH(int, v);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, atMost);
        Numbers numbers = range(1, v);
        for (int& n : numbers)
            n = n * 2; // not 1..v, so positions and numbers differ
        // The generated wheel is not taken as is: verify must pass it, and its size must lie
        // between lowerBound and the row's atMost.
        const auto result = Wheel::generate(numbers, {t, m}, quick());
        const auto check = Wheel::verify(numbers, result.lines, {t, m});
        QVERIFY2(check.verified, qPrintable(QString::number(check.uncovered)));
        QVERIFY(result.lines.size() >= std::size_t(result.lowerBound));
        QVERIFY2(result.lines.size() <= std::size_t(atMost),
                 qPrintable(QString::number(result.lines.size())));
        // Each line must be ascending, free of repeats and made of the doubled numbers;
        // binary_search needs those numbers sorted, which doubling an ascending range keeps.
        for (const auto& line : result.lines) {
            QVERIFY(std::is_sorted(line.begin(), line.end()));
            QVERIFY(std::adjacent_find(line.begin(), line.end()) == line.end());
            for (int n : line)
                QVERIFY(std::binary_search(numbers.begin(), numbers.end(), n));
        }
    }

    void lowerBounds_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<long long>("bound");
        // Schönheim bound for 10 numbers: ceil(8/5) = 2, ceil(9/6 · 2) = 3, ceil(10/7 · 3) = 5.
        QTest::newRow("Schönheim 3 if 3, 10") << 10 << 3 << 3 << 5LL;
        QTest::newRow("Schönheim 5 if 5, 9") << 9 << 5 << 5 << 9LL;
        // With t equal to m equal to seven each draw needs its own line, so the bound is C(24, 7)
        // = 346104.
        QTest::newRow("7 if 7 is every line") << 24 << 7 << 7 << 346104LL;
        QTest::newRow("5 if 7, 11 (three lines exist)") << 11 << 5 << 7 << 3LL;
        // Any line of seven among nine numbers shares at least 7 + 7 - 9 = 5 with any draw of
        // seven, so one line suffices.
        QTest::newRow("2 if 7: one line of the 7 held") << 9 << 2 << 7 << 1LL;
    }
    void lowerBounds()
    {
        QFETCH(int, v);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(long long, bound);
        QCOMPARE(Wheel::lowerBound(v, {t, m}), bound);
    }

    void sameSeedSameWheel()
    {
        // Fourteen numbers, 4 if 5, the same seed twice: the run must end by patience, not by its
        // time limit, and both runs must give identical lines.
        const Numbers numbers = range(3, 16);
        const auto first = Wheel::generate(numbers, {4, 5}, quick(4711));
        const auto second = Wheel::generate(numbers, {4, 5}, quick(4711));
        QCOMPARE(first.end, Wheel::End::Patience);
        QVERIFY(first.lines == second.lines);
    }

    void timeLimitAndStop()
    {
        Wheel::Options options;
        options.seconds = 0.5;
        // A patience of 2^40 leaves the half-second limit as the only end of the search, hence
        // End::TimeLimit.
        options.patience = 1LL << 40;
        QElapsedTimer timer;
        timer.start();
        const auto timed = Wheel::generate(range(1, 18), {5, 7}, options);
        QCOMPARE(timed.end, Wheel::End::TimeLimit);
        QVERIFY2(timer.elapsed() < 30000,
                 "the greedy start plus half a second, with room for a slow machine");
        // Even when cut short by time, the returned wheel must pass verify.
        QVERIFY(Wheel::verify(range(1, 18), timed.lines, {5, 7}).verified);

        // Stop once a wheel is found: the best is kept, and the last progress named its size.
        RunControl control;
        QStringList phases;
        control.progress = [&](double, const QString& phase) { phases << phase; };
        // The stop request turns true as soon as any progress phase has arrived, and with 1000
        // seconds only that request can end the run.
        control.stopRequested = [&] { return !phases.isEmpty(); };
        options.seconds = 1000;
        const auto stopped = Wheel::generate(range(1, 18), {5, 7}, options, control);
        QCOMPARE(stopped.end, Wheel::End::Stopped);
        QVERIFY(Wheel::verify(range(1, 18), stopped.lines, {5, 7}).verified);
        // The last phase text must start with the returned wheel's line count and a space, tying
        // progress to the lines kept.
        QVERIFY2(phases.last().startsWith(QString::number(stopped.lines.size()) + QLatin1Char(' ')),
                 qPrintable(phases.last() + QStringLiteral(" / %1").arg(stopped.lines.size())));
    }

    void refusesUnusableInput()
    {
        // Seven numbers and twenty-five numbers are both refused with Error, while generated
        // builds wheels for 8 to 24.
        QVERIFY_THROWS_EXCEPTION(Error, Wheel::generate(range(1, 7), {3, 3}, quick()));
        QVERIFY_THROWS_EXCEPTION(Error, Wheel::generate(range(1, 25), {3, 3}, quick()));
        // numbersProblem returns a message for a repeated number or for 50, outside the classic
        // game, and an empty string for 1 to 8.
        QVERIFY(!Wheel::numbersProblem({1, 2, 3, 4, 5, 6, 7, 7}, Game::classic()).isEmpty());
        QVERIFY(!Wheel::numbersProblem({1, 2, 3, 4, 5, 6, 7, 50}, Game::classic()).isEmpty());
        QVERIFY(Wheel::numbersProblem(range(1, 8), Game::classic()).isEmpty());
        // Both "-if-" and " if " separate the parts; below, t of 1, t above m, m of 8, missing
        // separators, a missing part and the empty string are refused.
        QCOMPARE(Wheel::parseGuarantee(QStringLiteral("4-if-7")), (Wheel::Guarantee{4, 7}));
        QCOMPARE(Wheel::parseGuarantee(QStringLiteral("4 if 7")), (Wheel::Guarantee{4, 7}));
        for (const char* bad : {"1-if-3", "5-if-4", "3-if-8", "3if3", "3-if-", ""})
            QVERIFY2(!Wheel::parseGuarantee(QLatin1String(bad)), bad);
    }

    void playsCostAndOdds()
    {
        Game game = Game::classic();
        game.linesPerPlay = 3;
        game.pricePerPlay = 5;
        // Ten lines at three a play need ceil(10/3) = 4 plays at 5 each, 20; nine lines fill
        // exactly 3 plays.
        QCOMPARE(Wheel::cost(10, game).plays, 4);
        QCOMPARE(Wheel::cost(10, game).price, 20);
        QCOMPARE(Wheel::cost(9, game).plays, 3);
        // Seven chosen numbers get 7 right only with the single draw of all seven, one in C(49, 7)
        // = 85900584.
        QCOMPARE(Wheel::conditionProbability(7, 7, game), 1.0 / 85900584.0);
        // 2 of 7 drawn among 24 chosen of 49: the complement of 0 or 1 among them.
        const double none = 1.0 * 25 * 24 * 23 * 22 * 21 * 20 * 19 / (49.0 * 48 * 47 * 46 * 45 * 44 * 43);
        // Exactly one of the 24 chosen drawn: C(24, 1) · C(25, 6) / C(49, 7), written as 7 · 24
        // times the six-factor falling product from 25 over the seven-factor one from 49.
        const double one = 7.0 * 24 * 25 * 24 * 23 * 22 * 21 * 20 / (49.0 * 48 * 47 * 46 * 45 * 44 * 43);
        QVERIFY(qFuzzyCompare(Wheel::conditionProbability(24, 2, game), 1 - none - one));
    }

    void files()
    {
        const Game game = Game::classic();
        const Lines lines = allLines(range(30, 38)); // 36 lines: three tip files of twelve
        // Encoding then parsing must give the same lines in the same order.
        QCOMPARE(WheelFile::parseCsv(WheelFile::encodeCsv(lines), game), lines);
        // The tip CSV, bare rows in any order and separator, and a faulty row named by its number.
        QCOMPARE(WheelFile::parseCsv("Tipp,Zahl1,Zahl2,Zahl3,Zahl4,Zahl5,Zahl6,Zahl7\r\n3,7,6,5,4,3,2,1\r\n",
                                     game),
                 (Lines{{1, 2, 3, 4, 5, 6, 7}}));
        QCOMPARE(WheelFile::parseCsv("1 2 3 4 5 6 7\n\n8;9;10;11;12;13;14\n", game),
                 (Lines{{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}}));
        // Each bad input fails on its second row, by a repeat, a short row or 50 out of range, and
        // the Error must name row 2; QFAIL marks a parse that did not throw.
        for (const QByteArray& bad :
             {QByteArray("1,2,3,4,5,6,7\n1,2,3,4,5,6,6\n"), QByteArray("1,2,3,4,5,6,7\n1,2,3\n"),
              QByteArray("1,2,3,4,5,6,7\n1,2,3,4,5,6,50\n")}) {
            try {
                WheelFile::parseCsv(bad, game);
                QFAIL(bad.constData());
            } catch (const Error& e) {
                QVERIFY2(e.message.startsWith(QStringLiteral("Zeile 2 ")), qPrintable(e.message));
            }
        }

        QTemporaryDir dir;
        // Thirty-six lines split into three files with -01 to -03 before .tlt; loading them back
        // in order must restore the wheel.
        const QStringList written = WheelFile::saveTipFiles(dir.filePath(QStringLiteral("rad.tlt")), lines);
        QCOMPARE(written, (QStringList{dir.filePath(QStringLiteral("rad-01.tlt")),
                                       dir.filePath(QStringLiteral("rad-02.tlt")),
                                       dir.filePath(QStringLiteral("rad-03.tlt"))}));
        Lines back;
        for (const QString& path : written) {
            const Lines part = WheelFile::load(path, game);
            back.insert(back.end(), part.begin(), part.end());
        }
        QCOMPARE(back, lines);
        // Two lines fit one file, which keeps the bare name and gains .tlt.
        QCOMPARE(WheelFile::saveTipFiles(dir.filePath(QStringLiteral("one")),
                                         Lines(lines.begin(), lines.begin() + 2)),
                 QStringList{dir.filePath(QStringLiteral("one.tlt"))});
        QCOMPARE(WheelFile::load(dir.filePath(QStringLiteral("one.tlt")), game).size(), std::size_t(2));

        // A wheel larger than a tip file may be still loads.
        QByteArray large;
        // Rows are appended until the bytes exceed TipFile::MaxBytes; load must still return one
        // line per newline.
        while (large.size() <= TipFile::MaxBytes)
            large += "11,12,13,14,15,16,17\n";
        QFile big(dir.filePath(QStringLiteral("big.csv")));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.write(large) == large.size());
        big.close();
        QCOMPARE(WheelFile::load(big.fileName(), game).size(), std::size_t(large.count('\n')));
    }

    void commandLine()
    {
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral("config"));
        const QString csv = home.filePath(QStringLiteral("rad.csv"));
        const QStringList numbers{QStringLiteral("--numbers"),
                                  QStringLiteral("3,7,11,15,19,23,27,31,35,39,43,47")};
        // The classic game: three lines a play for 5 dollars, whatever today's game is.
        const QStringList classic{QStringLiteral("--game"), QStringLiteral("classic"),
                                  QStringLiteral("wheel")};
        // With --out the wheel is written to the CSV while its summary is printed as JSON; the
        // fixed seed and 20 seconds bound the search.
        CliResult made = runCliIn(home.path(), config,
                                  classic + numbers +
                                      QStringList{QStringLiteral("--guarantee"), QStringLiteral("4-if-7"),
                                                  QStringLiteral("--seed"), QStringLiteral("5"),
                                                  QStringLiteral("--seconds"), QStringLiteral("20"),
                                                  QStringLiteral("--out"), csv});
        QVERIFY2(made.code == 0, made.err.constData());
        const QJsonObject wheel = QJsonDocument::fromJson(made.out).object();
        QCOMPARE(wheel[QStringLiteral("verified")].toBool(), true);
        QCOMPARE(wheel[QStringLiteral("uncovered")].toInt(), 0);
        QCOMPARE(wheel[QStringLiteral("guarantee")].toObject()[QStringLiteral("m")].toInt(), 7);
        QCOMPARE(wheel[QStringLiteral("numbers")].toArray().size(), 12);
        const int lines = int(wheel[QStringLiteral("lines")].toArray().size());
        QVERIFY(lines >= wheel[QStringLiteral("lowerBound")].toInt());
        // Plays round up at three lines each, (lines + 2) / 3, and each costs 5.
        QCOMPARE(wheel[QStringLiteral("plays")].toInt(), (lines + 2) / 3);
        QCOMPARE(wheel[QStringLiteral("cost")].toInt(), 5 * ((lines + 2) / 3));

        // --check reads the written CSV back and verifies it against the same twelve numbers.
        const QStringList check{QStringLiteral("wheel"), QStringLiteral("--check"), csv};
        CliResult checked =
            runCliIn(home.path(), config,
                     check + numbers + QStringList{QStringLiteral("--guarantee"), QStringLiteral("4-if-7")});
        QCOMPARE(checked.code, 0);
        QCOMPARE(QJsonDocument::fromJson(checked.out).object()[QStringLiteral("verified")].toBool(), true);

        // The same lines cannot promise 7 right numbers: exit 3 and the cases named.
        checked =
            runCliIn(home.path(), config,
                     check + numbers + QStringList{QStringLiteral("--guarantee"), QStringLiteral("7-if-7")});
        QCOMPARE(checked.code, 3);
        const QJsonObject failed = QJsonDocument::fromJson(checked.out).object();
        QCOMPARE(failed[QStringLiteral("verified")].toBool(), false);
        // Twelve numbers give C(12, 7) = 792 draws of seven and each line matches exactly one of
        // them fully, so 792 - lines stay uncovered, more than ten, hence ten examples.
        QCOMPARE(failed[QStringLiteral("uncovered")].toInt(), 792 - lines);
        QCOMPARE(failed[QStringLiteral("examples")].toArray().size(), 10);

        // Exit code 2 is expected for t above m, for a list of seven numbers given after the
        // twelve, and for --check together with --seed.
        for (const QStringList& wrong :
             {QStringList{QStringLiteral("--guarantee"), QStringLiteral("5-if-4")},
              QStringList{QStringLiteral("--guarantee"), QStringLiteral("3-if-3"),
                          QStringLiteral("--numbers"), QStringLiteral("1,2,3,4,5,6,7")},
              QStringList{QStringLiteral("--guarantee"), QStringLiteral("3-if-3"), QStringLiteral("--check"),
                          csv, QStringLiteral("--seed"), QStringLiteral("1")}})
            QCOMPARE(
                runCliIn(home.path(), config, QStringList{QStringLiteral("wheel")} + numbers + wrong).code,
                2);
    }
};

QTEST_GUILESS_MAIN(TestWheel)
#include "TestWheel.moc"
