/*
 * Tests ValueList, a table indexed by number that holds a checked flag and a weight text for each
 * of the numbers 1 to 49, together with RandomTipAnimation. The tests cover how clicks change the
 * flag and weight, the status line showing the weight that counts, saving and loading the
 * one-line-per-number file, and building a list from counts. The animation test presses and ticks
 * the animation until seven numbers are shown, six of them kept by presses.
 */
#include "draws/Error.h"
#include "tips/ValueList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <set>

class TestValueList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // checkedAfterToggle is the box state after a left click's toggle. A left click on a checked
    // box raises the weight by one, treating empty or non-numeric text as 0. A left click that
    // leaves the box unchecked keeps the weight, with empty or negative text becoming "0". A right
    // click lowers the weight, and reaching 0 or below unchecks the box. A right click on an
    // unchecked box changes nothing.
    void click_data()
    {
        QTest::addColumn<bool>("checkedAfterToggle");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("weightAfter");
        // A left click toggles the box first; a right click leaves it as it is.
        QTest::addRow("left selects and raises") << true << "2" << false << true << "3";
        QTest::addRow("left on fresh box") << true << "" << false << true << "1";
        QTest::addRow("left deselects, weight kept") << false << "4" << false << false << "4";
        QTest::addRow("deselected without weight") << false << "" << false << false << "0";
        QTest::addRow("right lowers") << true << "3" << true << true << "2";
        QTest::addRow("right to zero deselects") << true << "1" << true << false << "0";
        QTest::addRow("right below zero") << true << "0" << true << false << "0";
        QTest::addRow("right on unchecked box") << false << "5" << true << false << "5";
        QTest::addRow("not a number") << true << "x" << false << true << "1";
        QTest::addRow("negative on unchecked box") << false << "-2" << false << false << "0";
    }
    void click()
    {
        QFETCH(bool, checkedAfterToggle);
        QFETCH(QString, weight);
        QFETCH(bool, minus);
        ValueList list;
        list.entries[17] = {checkedAfterToggle, weight};
        // minus set means a right click.
        list.applyClick(17, minus);
        QTEST(list.entries[17].checked, "checked");
        QTEST(list.entries[17].weight, "weightAfter");
    }

    void statusLine_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("line");
        QTest::addRow("weighted 0") << false << "0"
                                    << "Die Zahl 9 geht mit der Gewichtung 0 in die Berechnung ein";
        QTest::addRow("weighted 3") << true << "3"
                                    << "Die Zahl 9 geht mit der Gewichtung 3 in die Berechnung ein";
        // Never weighted: no empty gap where the weight belongs.
        QTest::addRow("unticked, no weight") << false << ""
                                             << "Die Zahl 9 geht mit der Gewichtung 0 in die Berechnung ein";
        // Without a weight, an unticked entry counts as 0 and a ticked one as 1.
        QTest::addRow("ticked, no weight") << true << ""
                                           << "Die Zahl 9 geht mit der Gewichtung 1 in die Berechnung ein";
    }

    void statusLine()
    {
        QFETCH(bool, checked);
        QFETCH(QString, weight);
        ValueList list;
        list.entries[9] = {checked, weight};
        QTEST(list.statusLine(9), "line");
    }

    void initialListSavesOnes()
    {
        ValueList list;
        const QString path = m_dir.filePath(QStringLiteral("initial.tlw"));
        list.save(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A fresh list has every weight "1", so it saves 49 lines of "1" with CR LF.
        QCOMPARE(f.readAll(), QByteArray("1\r\n").repeated(49));
        QCOMPARE(list.entries[49].weight, QStringLiteral("1"));
    }

    void saveAndLoadRoundTrip()
    {
        ValueList list;
        for (int n = 1; n <= 49; ++n)
            list.entries[n] = {n % 3 != 0, QString::number(n % 5)};
        // Every third number is unchecked, and weights run 0 to 4, so n = 5 is checked with "0"
        // and n = 3 is unchecked with "3".
        list.entries[20] = {true, QStringLiteral("Gewicht \u00e4")}; // kept as it stands, in Latin-1
        const QString path = m_dir.filePath(QStringLiteral("trip.tlw"));
        list.save(path);
        ValueList back;
        back.load(path);
        for (int n = 1; n <= 49; ++n) {
            QCOMPARE(back.entries[n].checked, list.entries[n].checked);
            // An unchecked entry loads back unchecked with weight "1", whatever weight it had when
            // saved.
            QCOMPARE(back.entries[n].weight,
                     list.entries[n].checked ? list.entries[n].weight : QStringLiteral("1"));
        }
    }

    void loadEdgeCases()
    {
        QByteArray bytes;
        for (int n = 1; n <= 10; ++n)
            bytes += (n == 5 ? "3" : n == 6 ? "" : "2") + QByteArray("\r\n");
        bytes += "7"; // line 11 without line end; lines 12..49 missing
        ValueList list;
        list.fromFileBytes(bytes);
        QCOMPARE(list.entries[5], (ValueList::Entry{true, QStringLiteral("3")}));
        QCOMPARE(list.entries[6], (ValueList::Entry{false, QStringLiteral("1")}));
        QCOMPARE(list.entries[11], (ValueList::Entry{true, QStringLiteral("7")}));
        QCOMPARE(list.entries[12], (ValueList::Entry{false, QStringLiteral("1")}));
        QCOMPARE(list.entries[49], (ValueList::Entry{false, QStringLiteral("1")}));

        // The list is reused, so this also shows that loading replaces what an earlier load set.
        list.fromFileBytes("4\n5\n"); // bare line feeds read the same
        QCOMPARE(list.entries[2], (ValueList::Entry{true, QStringLiteral("5")}));
    }

    void unreadableFileThrows()
    {
        ValueList list;
        QVERIFY_THROWS_EXCEPTION(FileError, list.load(m_dir.filePath(QStringLiteral("none.tlw"))));
        QVERIFY_THROWS_EXCEPTION(FileError, list.save(m_dir.filePath(QStringLiteral("no/such/dir.tlw"))));
    }

    void fromCounts()
    {
        // Indexed by number. A count above zero becomes a checked entry with the count as its
        // weight, and zero becomes unchecked with "0".
        std::array<int, Game::MaxHighestNumber + 1> counts{};
        counts[4] = 3;
        const ValueList list = ValueList::fromCounts(counts, 49);
        QCOMPARE(list.entries[4], (ValueList::Entry{true, QStringLiteral("3")}));
        QCOMPARE(list.entries[5], (ValueList::Entry{false, QStringLiteral("0")}));
        QCOMPARE(list.weightOf(4), 3);
    }

    void randomAnimationKeepsNumbers()
    {
        RandomSource random;
        random.seed = 4711;
        RandomTipAnimation anim;
        QCOMPARE(anim.press(), RandomTipAnimation::Press::Started);
        std::set<int> kept;
        std::array<bool, Game::MaxHighestNumber + 1> checked{};
        // Each round of three ticks followed by a press keeps one more number; tippreihe()[press]
        // gives the number kept by that press.
        for (int press = 1; press <= 6; ++press) {
            for (int t = 0; t < 3; ++t)
                checked = anim.tick(random);
            QCOMPARE(anim.press(), RandomTipAnimation::Press::Kept);
            kept.insert(anim.tippreihe()[press]);
        }
        // After the sixth kept number, one more tick and press stop the animation.
        checked = anim.tick(random);
        QCOMPARE(anim.press(), RandomTipAnimation::Press::Stopped);
        QVERIFY(!anim.running());
        QCOMPARE(anim.losgeht(), 1);
        // Exactly seven numbers are shown at the end, and all six kept numbers, which are
        // distinct, are among them.
        QCOMPARE(std::count(checked.begin(), checked.end(), true), 7);
        for (int n : kept)
            QVERIFY(checked[n]);
        QCOMPARE(kept.size(), std::size_t(6));
    }
};

QTEST_GUILESS_MAIN(TestValueList)
#include "TestValueList.moc"
