/*
 * Tests how PrintDocument turns a TipSheet into a printed ticket and a win check, comparing each
 * result with German text. sheetOf and twelveRows build the sheets. PrintDocument::ticket takes a
 * loaded draw date, rules, a message table and a locale, and returns the title, game, grouped
 * plays, price and notes. playRows turns the plays into comparable strings. The last test feeds
 * evaluate's result to PrintDocument::check and reads back the section lines.
 */
#include "tipfiles/PrintDocument.h"

#include <QTest>

namespace {

// Copies the given rows into the sheet's cells from index 0, so rows[0] becomes tip 1; cells past
// the given rows keep TipSheet's default.
TipSheet sheetOf(const std::vector<TipSheet::Row>& rows)
{
    TipSheet sheet;
    for (std::size_t r = 0; r < rows.size(); ++r)
        sheet.cells[r] = rows[r];
    return sheet;
}

// Twelve different rows of numbers up to `highest`.
TipSheet twelveRows(int highest)
{
    std::vector<TipSheet::Row> rows;
    for (int r = 0; r < TipSheet::Rows; ++r) {
        TipSheet::Row row;
        for (int c = 0; c < Game::NumbersPerDraw; ++c)
            row[std::size_t(c)] = (r * 4 + c * 7) % highest + 1;
        rows.push_back(row);
    }
    return sheetOf(rows);
}

// Turns each play's zero-based row indexes into 1-based tip numbers joined by commas, so rows
// {0,1,2} read "1,2,3".
QStringList playRows(const PrintDocument::Ticket& t)
{
    QStringList out;
    for (const auto& play : t.plays) {
        QStringList rows;
        for (int r : play.rows)
            rows << QString::number(r + 1);
        out << rows.join(QLatin1Char(','));
    }
    return out;
}

} // namespace

// The ticket as it goes onto the slip: the draw after the loaded one, plays of the game's lines, price.
class TestPrintDocument : public QObject
{
    Q_OBJECT

private slots:
    void ticketOfTheNextDraw_data()
    {
        QTest::addColumn<QDate>("loaded");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("plays");
        QTest::addColumn<QString>("price");
        // clang-format off
        QTest::addRow("7 of 49, Friday draws") << QDate(2015, 3, 6) << 49 << "Lottoschein für Freitag, 13.03.2015"
            << "Lotto Max 7 aus 49" << QStringList{"1,2,3", "4,5,6", "7,8,9", "10,11,12"}
            << "Preis je Spiel: $5 · 4 Spiele · Gesamt: $20";
        // Loaded Friday 11.06.2021 leads to Tuesday 15.06.2021, and the twelve rows still form
        // four plays of three at $5, so 4 × $5 = $20.
        QTest::addRow("7 of 50, Friday to Tuesday") << QDate(2021, 6, 11) << 50 << "Lottoschein für Dienstag, 15.06.2021"
            << "Lotto Max 7 aus 50" << QStringList{"1,2,3", "4,5,6", "7,8,9", "10,11,12"}
            << "Preis je Spiel: $5 · 4 Spiele · Gesamt: $20";
        // The last draw of 7 of 50 is followed by the first of 7 of 52: the ticket is for the new game.
        QTest::addRow("into 7 of 52") << QDate(2026, 4, 10) << 50 << "Lottoschein für Dienstag, 14.04.2026"
            << "Lotto Max 7 aus 52" << QStringList{"1,2,3,4", "5,6,7,8", "9,10,11,12"}
            << "Preis je Spiel: $6 · 3 Spiele · Gesamt: $18";
        // clang-format on
    }

    void ticketOfTheNextDraw()
    {
        QFETCH(QDate, loaded);
        QFETCH(int, highest);
        const MessageTable messages;
        const TipSheet sheet = twelveRows(highest);
        // luckyNumberIsNoted passes 4711 where this passes {}, so no lucky-number note is expected
        // and notes stay empty.
        const PrintDocument::Ticket t = PrintDocument::ticket(sheet, loaded, GameRules::AsPlayed, messages,
                                                              {}, QLocale(QLocale::German, QLocale::Germany));
        QTEST(t.title, "title");
        QTEST(t.game, "game");
        QTEST(playRows(t), "plays");
        QTEST(t.price, "price");
        QCOMPARE(t.notes, QStringList{});
        // The second play's first line must equal the sheet cell its first row index points at, so
        // a play carries the sheet's numbers.
        QCOMPARE(t.plays[1].lines[0], sheet.cells[std::size_t(t.plays[1].rows[0])]);
        // All twelve lines are counted whether the game groups them in threes or fours.
        QCOMPARE(PrintDocument::lineCount(t), 12);
    }

    // Rows that cannot be played are named and left out; the others keep their order.
    void rowsLeftOutAndShortPlays_data()
    {
        QTest::addColumn<std::vector<TipSheet::Row>>("rows");
        QTest::addColumn<QStringList>("plays");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QStringList>("notes");
        const TipSheet::Row a{1, 2, 3, 4, 5, 6, 7};
        const TipSheet::Row b{8, 9, 10, 11, 12, 13, 14};
        const TipSheet::Row incomplete{1, 2, 3, 0, 5, 6, 7};
        const TipSheet::Row repeat{1, 2, 3, 3, 5, 6, 7};
        const TipSheet::Row beyond{1, 2, 3, 4, 5, 6, 52}; // 52 is no number of 7 of 50
        const TipSheet::Row empty{};
        // Rows with content but a zero, repeated or out-of-range number get a note. An empty row,
        // like tip 4 in the first case, gets none. The second a (tip 6) is kept although it
        // repeats tip 1.
        const QString leftOut = QStringLiteral(
            " ist unvollständig oder enthält eine ungültige oder doppelte Zahl und wurde nicht gedruckt");
        const QString quickPick =
            QStringLiteral("Die fehlenden Reihen eines Spiels wählt die Annahmestelle zufällig (Quick Pick)");
        // clang-format off
        QTest::addRow("incomplete and repeated rows")
            << std::vector<TipSheet::Row>{a, incomplete, b, empty, repeat, a}
            << QStringList{"1,3,6"} << "Preis je Spiel: $5 · 1 Spiel · Gesamt: $5"
            << QStringList{"Tipp 2" + leftOut, "Tipp 5" + leftOut};
        // Tips 1 to 4 are valid and plays hold three rows, so tip 4 forms a play alone and the
        // Quick Pick note follows the left-out note.
        QTest::addRow("a short last play")
            << std::vector<TipSheet::Row>{a, b, a, b, beyond}
            << QStringList{"1,2,3", "4"} << "Preis je Spiel: $5 · 2 Spiele · Gesamt: $10"
            << QStringList{"Tipp 5" + leftOut, quickPick};
        // With no valid row, the price is empty and the general note comes before the per-row
        // note.
        QTest::addRow("nothing to play")
            << std::vector<TipSheet::Row>{empty, incomplete}
            << QStringList{} << QString()
            << QStringList{"Kein vollständiger Tipp zum Drucken", "Tipp 2" + leftOut};
        // clang-format on
    }

    void rowsLeftOutAndShortPlays()
    {
        QFETCH(std::vector<TipSheet::Row>, rows);
        // Loaded 11.06.2021 gives the Tuesday draw of 7 of 50, which is why 52 is out of range and
        // plays group in threes.
        const PrintDocument::Ticket t =
            PrintDocument::ticket(sheetOf(rows), QDate(2021, 6, 11), GameRules::AsPlayed, MessageTable());
        QTEST(playRows(t), "plays");
        QTEST(t.price, "price");
        QTEST(t.notes, "notes");
    }

    void luckyNumberIsNoted()
    {
        // Under Classic rules on this date, the lucky number is the only note and no row is left
        // out.
        const PrintDocument::Ticket t = PrintDocument::ticket(twelveRows(49), QDate(2015, 3, 6),
                                                              GameRules::Classic, MessageTable(), 4711);
        QCOMPARE(t.notes, QStringList{QStringLiteral("Ihre Glückszahl: 4711")});
    }

    // Every checked line with its class, then the plays' account.
    void checkAgainstTheDrawOnDisplay()
    {
        // 15.06.2021 under AsPlayed is a 7 of 50 draw, as in the first table.
        const Game game = GameEras::on(QDate(2021, 6, 15), GameRules::AsPlayed);
        CurrentDraw draw;
        draw.numbers = {1, 2, 3, 4, 5, 6, 7};
        draw.bonus = 8;
        const TipSheet sheet =
            sheetOf({{1, 2, 3, 4, 20, 21, 22}, {1, 2, 3, 8, 20, 21, 22}, {30, 31, 32, 33, 34, 35, 36}});
        const PrintDocument::Section s = PrintDocument::check(
            evaluate(sheet, draw, game, {}), QStringLiteral("the draw line"), MessageTable());
        // The given draw line is echoed as the first section line, before the per-tip lines.
        QCOMPARE(s.heading, QStringLiteral("Gewinnprüfung der Ziehung vom"));
        QCOMPARE(
            s.lines.mid(0, 4),
            (QStringList{QStringLiteral("the draw line"), QStringLiteral("Tipp 1: 4/7 – $20"),
                         QStringLiteral("Tipp 2: 3/7+B – $20"), QStringLiteral("Tipp 3: 0/7 – nichts")}));
        // The three tips form one $5 play whose winnings add up as $20 + $20 = $40; only the
        // line's start is fixed, and all lines are printed on failure.
        QVERIFY2(s.lines.at(4).startsWith(QStringLiteral("Spiel 1 (Tipp 1, 2, 3, $5): $40")),
                 qPrintable(s.lines.join(QLatin1Char('\n'))));
    }
};

// The GUI-less main is enough because nothing here builds widgets.
QTEST_GUILESS_MAIN(TestPrintDocument)
#include "TestPrintDocument.moc"
