/*
 * Checks how Actions and DrawHistory::Index pick the draw record to show: lookup by a selected
 * date, the next and previous arrows, deletion of the newest date, and a missing or empty draw
 * file. Each test writes its records through sessionWith into the draw file of one shared
 * temporary directory, replacing what the previous test left. It then reads back the shown
 * CurrentDraw, the selected date, the ENCORE digits and the formatted draw line. Records with
 * bonus 0 behind a main draw stand for that date's extra draws, which the arrows pass over unless
 * mainDrawOnly is cleared. Row 0 of the sheet is checked after each move, so its hit count also
 * shows which draw was reached.
 */
#include "draws/DrawDate.h"
#include "session/Actions.h"
#include "session/DrawMaintenance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each character of encore becomes its digit by subtracting '0', so the string must hold seven
// decimal digits.
DrawRecord record(const QDate& date, std::array<int, 7> numbers, int bonus, const char* encore = "0000000")
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(date);
    for (int k = 0; k < 7; ++k)
        r.zahlen[k] = std::uint8_t(numbers[k]);
    r.bonus = std::uint8_t(bonus);
    for (int k = 0; k < 7; ++k)
        r.spiel77[k] = std::uint8_t(encore[k] - '0');
    return r;
}

// Day number in the form the Index functions take as a date.
double day(const QDate& d)
{
    return DrawDate::fromQDate(d);
}

} // namespace

// Lookup by date and the previous/next arrows over a small draw file: Friday main draws, one Tuesday
// draw, and two records without bonus behind a main draw.
class TestDrawLookup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_checks = 0;

    Session sessionWith(const std::vector<DrawRecord>& records)
    {
        Session s(m_dir.path() + QLatin1Char('/'));
        s.gameRules = GameRules::Classic; // steps by date, one week back
        // replaceAll rewrites the draw file in the shared directory, so each test starts from
        // exactly its own records.
        s.drawFile().replaceAll(records);
        s.sheetSettled = true;
        // Row 0 shares 5, 12 and 19 with the 25.09.09 draw, giving the 3 hits without bonus
        // expected whenever that draw is shown.
        s.sheet.cells[0] = {5, 12, 19, 1, 2, 3, 4};
        return s;
    }
    Session standard()
    {
        // Positions 2 and 3 carry bonus 0 and count as extra draws of 02.10.09. The Tuesday at
        // position 4 is a real draw that the weekly Classic step backwards jumps over.
        return sessionWith({
            record({2009, 9, 25}, {5, 12, 19, 23, 34, 38, 44}, 7, "0471126"),  // 0 Fri
            record({2009, 10, 2}, {1, 2, 3, 4, 5, 6, 7}, 9, "1111111"),        // 1 Fri
            record({2009, 10, 2}, {11, 12, 13, 14, 15, 16, 17}, 0),            // 2 secondary
            record({2009, 10, 2}, {21, 22, 23, 24, 25, 26, 27}, 0),            // 3 secondary
            record({2009, 10, 6}, {31, 32, 33, 34, 35, 36, 37}, 8, "2222222"), // 4 Tue
            record({2009, 10, 9}, {41, 42, 43, 44, 45, 46, 47}, 1, "3333333"), // 5 Fri, newest
        });
    }
    static QDate currentDate(const Session& s) { return DrawDate::toQDate(s.current.date); }
    // The line depends both on the draw and on s.shownBy, so the same draw can be laid out
    // differently.
    static QString drawLine(const Session& s) { return DrawHistory::drawLine(s.current, s.shownBy); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The expected draw lines use German weekday abbreviations such as Fr and Sa and dd.MM.yy
        // dates.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void lookup_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("position");
        QTest::addRow("on a draw date") << QDate(2009, 10, 6) << 4;
        // A day without a draw resolves to the first record on or after it: 07.10 goes to Friday
        // 09.10 at position 5.
        QTest::addRow("between two draws") << QDate(2009, 10, 7) << 5;
        QTest::addRow("after the newest draw") << QDate(2026, 1, 1) << 5;
        // 28.09 lies before 02.10, whose three records start with the main draw at position 1, so
        // neither extra draw is chosen.
        QTest::addRow("several records on a day") << QDate(2009, 9, 28) << 1;
    }
    void lookup()
    {
        QFETCH(QDate, selected);
        Session s = standard();
        // These preset digits must be cleared by lookup even though record 4 carries 2222222; the
        // next arrow, tested below, fills them from the record instead.
        s.encoreDigits = QStringLiteral("1234567");
        s.selectedDate = selected;
        QCOMPARE(Actions::lookup(s), Actions::LookupOutcome::Shown);
        QTEST(s.current.position, "position");
        // The selected date snaps to the date of the draw actually shown.
        QCOMPARE(s.selectedDate, currentDate(s));
        QVERIFY(s.encoreDigits.isEmpty());
        QVERIFY(drawLine(s).endsWith(QStringLiteral(" B: %1").arg(s.current.bonus)));
        QVERIFY(s.sheet.hits[0].has_value()); // the sheet was checked
    }

    void lookupLineOfFirstAndLaterRecords()
    {
        Session s = standard();
        s.selectedDate = QDate(2009, 9, 25);
        Actions::lookup(s);
        // Reached by lookup, the line has one more space before the single-digit 5 than the same
        // draw reached by nextDraw in showsDrawLineAndEncore.
        QCOMPARE(drawLine(s), QStringLiteral("Fr 25.09.09     5  12  19  23  34  38  44 B: 7"));
        // 5+12+19+23+34+38+44 = 175.
        QCOMPARE(DrawHistory::crossSumLine(s.current), QStringLiteral("QS: 175"));
        QCOMPARE(s.sheet.hits[0], (TipSheet::RowHits{3, false}));
        s.selectedDate = QDate(2009, 10, 9);
        Actions::lookup(s);
        QCOMPARE(drawLine(s), QStringLiteral("Fr 09.10.09    41  42  43  44  45  46  47 B: 1"));
    }

    void lookupWithoutFile()
    {
        Session s(m_dir.path() + QStringLiteral("/missing/"));
        QVERIFY(QDir().mkpath(s.home));
        QCOMPARE(Actions::lookup(s, false), Actions::LookupOutcome::FileMissing);
        QVERIFY(!s.drawFile().exists()); // the command line never creates it
        QCOMPARE(Actions::lookup(s), Actions::LookupOutcome::FileMissing);
        QVERIFY(s.drawFile().exists());
        QCOMPARE(QFile(s.drawFile().path()).size(), 0);
        QVERIFY(!s.drawShown);

        s.sheetSettled = true;
        s.sheet.cells[0] = {9, 8, 7, 6, 5, 4, 3};
        // Once the empty file exists the outcome turns from FileMissing to Empty, and current is
        // reset to a default CurrentDraw.
        QCOMPARE(Actions::lookup(s), Actions::LookupOutcome::Empty);
        QVERIFY(!s.drawShown);
        QCOMPARE(s.current, CurrentDraw{});
        QCOMPARE(s.sheet.cells[0], (TipSheet::Row{3, 4, 5, 6, 7, 8, 9})); // checked all the same
    }

    void showsDrawLineAndEncore()
    {
        Session s = standard();
        s.current.position = 5;
        Actions::nextDraw(s); // from the newest: stays there
        QCOMPARE(s.current.position, 5);
        QCOMPARE(currentDate(s), QDate(2009, 10, 9));
        // Position -1 is before the first record, so the next arrow lands on position 0.
        s.current.position = -1;
        Actions::nextDraw(s);
        QCOMPARE(s.current.position, 0);
        QCOMPARE(drawLine(s), QStringLiteral("Fr 25.09.09    5  12  19  23  34  38  44 B: 7"));
        QCOMPARE(DrawHistory::crossSumLine(s.current), QStringLiteral("QS: 175"));
        // nextDraw copies the shown record's ENCORE digits, unlike lookup.
        QCOMPARE(s.encoreDigits, QStringLiteral("0471126"));
        QCOMPARE(s.selectedDate, QDate(2009, 9, 25));
        QCOMPARE(s.sheet.hits[0], (TipSheet::RowHits{3, false}));
    }

    void previous_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("position");
        QTest::addColumn<QDate>("shown");
        // Classic rules step back one week by date, from 09.10 to 02.10, and land on that date's
        // main draw at position 1, skipping the Tuesday 06.10.
        QTest::addRow("from a Friday over the Tuesday") << QDate(2009, 10, 9) << 1 << QDate(2009, 10, 2);
        // With nothing a week before the oldest draw, previous wraps to the newest record.
        QTest::addRow("oldest shows the newest") << QDate(2009, 9, 25) << 5 << QDate(2009, 10, 9);
        // 06.10 minus a week is 29.09, which has no draw, so again the newest record is shown.
        QTest::addRow("from the Tuesday: no draw a week before")
            << QDate(2009, 10, 6) << 5 << QDate(2009, 10, 9);
    }
    void previous()
    {
        QFETCH(QDate, selected);
        Session s = standard();
        s.selectedDate = selected;
        Actions::previousDraw(s);
        QTEST(s.current.position, "position");
        QTEST(currentDate(s), "shown");
        QTEST(s.selectedDate, "shown");
    }

    void nextSkipsRecordsWithoutBonus()
    {
        Session s = standard();
        s.selectedDate = QDate(2009, 10, 2);
        s.current.position = 1;
        Actions::nextDraw(s);
        // Positions 2 and 3 have bonus 0 and are passed over under the default setting, so next
        // lands on the Tuesday draw.
        QCOMPARE(s.current.position, 4);
        QCOMPARE(currentDate(s), QDate(2009, 10, 6));
        QCOMPARE(s.encoreDigits, QStringLiteral("2222222"));
    }

    void nextShowsRecordWithoutBonusWhenAllDrawsCount()
    {
        Session s = standard();
        s.mainDrawOnly = false;
        s.current.position = 1;
        s.encoreDigits = QStringLiteral("1111111");
        Actions::nextDraw(s);
        QCOMPARE(s.current.position, 2);
        // The extra draw's line names its series and its place among the date's two extra draws
        // instead of a bonus.
        QCOMPARE(drawLine(s), QStringLiteral("Fr 02.10.09    11  12  13  14  15  16  17  MAXMILLIONS 1/2"));
        // The main draw's ENCORE digits stay when an extra draw is shown.
        QCOMPARE(s.encoreDigits, QStringLiteral("1111111"));
    }

    void skipIntoEndOfFileKeepsPosition()
    {
        Session s = sessionWith({
            record({2009, 10, 2}, {1, 2, 3, 4, 5, 6, 7}, 9),
            record({2009, 10, 9}, {11, 12, 13, 14, 15, 16, 17}, 0),
            record({2009, 10, 9}, {21, 22, 23, 24, 25, 26, 27}, 0),
        });
        // Both records after the main draw lack a bonus, so the step runs into the end of the
        // file; the test expects position 1 together with the first number 21 of the last record.
        s.current.position = 0;
        Actions::nextDraw(s);
        QCOMPARE(s.current.position, 1);
        QCOMPARE(s.current.numbers[0], 21);
    }

    // A file out of date order is walked from its start as ever: the first record on or after the day,
    // and a week back the first record of that date.
    void outOfOrderFileIsWalked()
    {
        const std::vector<DrawRecord> records{
            record({2009, 10, 9}, {41, 42, 43, 44, 45, 46, 47}, 1), // 0
            record({2009, 9, 25}, {5, 12, 19, 23, 34, 38, 44}, 7),  // 1
            record({2009, 10, 2}, {1, 2, 3, 4, 5, 6, 7}, 9),        // 2
            record({2009, 10, 16}, {8, 9, 10, 11, 12, 13, 14}, 2),  // 3
        };
        const DrawHistory::Index index(records);
        QVERIFY(!index.inDateOrder());
        // Unsorted, the index walks from the start: 09.10 at position 0 is the first record on or
        // after 02.10, although 02.10 itself sits at position 2.
        QCOMPARE(index.lookup(day({2009, 10, 2}))->position, 0);
        QCOMPARE(index.lookup(day({2009, 10, 12}))->position, 3);
        // No record lies on or after 01.11, so the last record, position 3, is returned.
        QCOMPARE(index.lookup(day({2009, 11, 1}))->position, 3);
        // The week back is counted from the day argument: 09.10 minus 7 is 02.10, whose first
        // record is position 2.
        const auto back =
            index.previous(CurrentDraw::of(records[3], 3), day({2009, 10, 9}), GameRules::Classic, true);
        QCOMPARE(back.draw.position, 2);
        const auto none =
            index.previous(CurrentDraw::of(records[2], 2), day({2009, 9, 30}), GameRules::Classic, true);
        QCOMPARE(none.draw.position, 3); // no draw a week back: the last record

        std::vector<DrawRecord> ordered = records;
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.datum < b.datum; });
        const DrawHistory::Index inOrder(ordered);
        QVERIFY(inOrder.inDateOrder());
        // Sorted, 02.10 is found at position 1, and 03.10 resolves to the next date, 09.10, at
        // position 2.
        QCOMPARE(inOrder.lookup(day({2009, 10, 2}))->position, 1);
        QCOMPARE(inOrder.lookup(day({2009, 10, 3}))->position, 2);
        QCOMPARE(inOrder.lookup(day({2009, 11, 1}))->position, 3);
        QCOMPARE(
            inOrder.previous(CurrentDraw::of(ordered[3], 3), day({2009, 10, 16}), GameRules::Classic, true)
                .draw.position,
            2);
        // The week back comes from the day passed, not from the draw's own date: 17.10 minus 7 is
        // 10.10, which has no record, so the last record is returned although position 3 is dated
        // 16.10.
        QCOMPARE(
            inOrder.previous(CurrentDraw::of(ordered[3], 3), day({2009, 10, 17}), GameRules::Classic, true)
                .draw.position,
            3);
    }

    // The file ends with the extra draws of its newest date, as every history with MAXMILLIONS does:
    // whatever runs into its end shows the main draw of that date, with its bonus.
    void endOfFileShowsNewestMainDraw_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("mainDrawOnly");
        QTest::addRow("lookup of a later day") << "lookup" << true;
        QTest::addRow("lookup, all draws") << "lookup" << false;
        QTest::addRow("next from the main draw") << "next" << true;
        QTest::addRow("previous, no draw a week back") << "previous" << false;
        QTest::addRow("deletion of the newest date") << "delete" << true;
    }
    void endOfFileShowsNewestMainDraw()
    {
        QFETCH(QString, action);
        QFETCH(bool, mainDrawOnly);
        // The 09.10 main draw sits at position 2 with bonus 4 and is followed by two extra draws;
        // the selected date lies far past the newest record.
        Session s = sessionWith({
            record({2009, 10, 2}, {1, 2, 3, 4, 5, 6, 7}, 9),
            record({2009, 10, 2}, {8, 12, 13, 14, 15, 16, 17}, 0),
            record({2009, 10, 9}, {11, 12, 13, 14, 15, 16, 18}, 4),
            record({2009, 10, 9}, {21, 22, 23, 24, 25, 26, 27}, 0),
            record({2009, 10, 9}, {31, 32, 33, 34, 35, 36, 37}, 0),
        });
        s.mainDrawOnly = mainDrawOnly;
        s.selectedDate = QDate(2026, 12, 12);
        QDate expected(2009, 10, 9);
        if (action == QLatin1String("next")) {
            // From the main draw, next finds only bonus-less records after it, and the expected
            // result is that main draw again.
            s.current.position = 2;
            Actions::nextDraw(s);
        } else if (action == QLatin1String("previous")) {
            // 06.10 minus a week has no draw, so previous falls back to the newest date.
            s.selectedDate = QDate(2009, 10, 6);
            Actions::previousDraw(s);
        } else if (action == QLatin1String("delete")) {
            Actions::lookup(s);
            const auto plan = DrawMaintenance::planDeletion(s);
            QVERIFY(plan);
            // All three records of 09.10 are planned for deletion, after which the newest date is
            // 02.10.
            QCOMPARE(plan->records, 3);
            DrawMaintenance::deleteDate(s, *plan);
            expected = QDate(2009, 10, 2);
        } else {
            Actions::lookup(s);
        }
        QCOMPARE(currentDate(s), expected);
        // A bonus above 0 shows that the main draw, not an extra one, is displayed; QVERIFY2
        // prints the line on failure.
        QVERIFY2(s.current.bonus > 0, qPrintable(drawLine(s)));
        QVERIFY2(drawLine(s).contains(QStringLiteral(" B: %1").arg(s.current.bonus)),
                 qPrintable(drawLine(s)));
        QVERIFY(!drawLine(s).contains(QLatin1String("MAXMILLIONS")));
    }

    void emptyFileShowsZeroRecord()
    {
        Session s = sessionWith({});
        s.selectedDate = QDate(2020, 1, 3);
        Actions::previousDraw(s);
        // With no records the shown draw is a zero record: all seven numbers 0, no bonus part, and
        // the date 30.12.99.
        QCOMPARE(drawLine(s), QStringLiteral("Sa 30.12.99    0  0  0  0  0  0  0"));
        QCOMPARE(DrawHistory::crossSumLine(s.current), QStringLiteral("QS: 0"));
        QCOMPARE(s.selectedDate, QDate(2020, 1, 3)); // the picker refuses 1899
    }
};

// Runs the slots without a GUI application object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDrawLookup)
#include "TestDrawLookup.moc"
