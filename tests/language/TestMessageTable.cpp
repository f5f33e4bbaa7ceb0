/*
 * Checks the message table: the built-in German texts by index, how a shorter or longer list of
 * lines replaces them, and that say() and shortFileNote read whichever table was last made
 * current. It also checks that each shipped message file matches the defaults entry by entry. The
 * data functions feed rows to their tests through QTest columns. The last test loads each
 * language's file from the source tree, decodes it and gathers every mismatch before failing once.
 */
#include "../TestFiles.h"
#include "language/LanguageFiles.h"
#include "language/MessageTable.h"

#include <QRegularExpression>
#include <QTest>
#include <set>

class TestMessageTable : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void shortListKeepsTheProgramsTexts();
    void theCurrentTableIsWhatTextsAreReadFrom();
    void messageFilesTranslateEveryEntry_data();
    void messageFilesTranslateEveryEntry();
};

// Index and text pairs spread across the table. Trailing blanks and empty entries are part of the
// expected text, so a loader that trims or skips lines would fail these rows.
void TestMessageTable::defaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::addRow("first") << 0 << "Zahlenverteilung";
    QTest::addRow("12 keeps its trailing blank") << 12 << "Schein Nr ";
    QTest::addRow("16 stop caption") << 16 << "Stoppen";
    QTest::addRow("17 trailing blank") << 17 << "Berechnung der ";
    QTest::addRow("27 empty") << 27 << "";
    QTest::addRow("32 trailing blank") << 32 << "Ihre Glückszahl ist jetzt die ";
    QTest::addRow("35 empty") << 35 << "";
    QTest::addRow("52 empty") << 52 << "";
    QTest::addRow("53 empty") << 53 << "";
    QTest::addRow("54 after the empty ones") << 54 << "Scheinnummer?";
    QTest::addRow("55 last of the first table")
        << 55
        << "Die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
           "Zugriffsrechte des Programmes oder starten Sie als Administrator";
    QTest::addRow("56 first text of the charts' axes") << 56 << "Zahl";
    QTest::addRow("68 rate title") << 68
                                   << "Zahlenverteilung je Ziehung, in der die Zahl gezogen werden konnte";
    QTest::addRow("69 first of the printout") << 69 << "Lottoschein für";
    QTest::addRow("81 last of the printout") << 81 << "PDF gespeichert:";
    QTest::addRow("82 stop, added after the others") << 82 << "gestoppt";
    QTest::addRow("83 the first composed text of the views") << 83
                                                             << "Die Meldungsdatei %1 hat %2 Zeilen zu "
                                                                "wenig; für diese Meldungen bleiben die "
                                                                "Texte des Programms.";
    // Msg::Count is one past the last entry. Both it and -1 must give an empty text rather than
    // fail.
    QTest::addRow("past the end") << int(Msg::Count) << "";
    QTest::addRow("negative") << -1 << "";
}

void TestMessageTable::defaults()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    // A default-constructed table holds the built-in texts, one per Msg value, so its size equals
    // Msg::Count.
    const MessageTable table;
    QCOMPARE(table.size(), int(Msg::Count));
    QCOMPARE(table.text(index), text);
    QCOMPARE(table.text(table.size()), QString()); // past the end
}

// A damaged or cut message file must not blank the texts it lacks.
void TestMessageTable::shortListKeepsTheProgramsTexts()
{
    MessageTable table;
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("line %1 ").arg(i);
    // own is the length of the built-in list. If it held 84 entries, ten given lines would leave
    // 74 unfilled, and replaceAll must return that count of missing entries.
    const int own = int(MessageTable::defaults().size());
    QCOMPARE(table.replaceAll(lines), own - 10);
    QCOMPARE(table.size(), own);
    QCOMPARE(table.text(9), QStringLiteral("line 9 "));
    // Index 10 lies beyond the ten lines given, so it keeps its built-in text instead of turning
    // empty.
    QCOMPARE(table.text(10), QStringLiteral("gefunden"));
    QCOMPARE(table.text(Msg::TicketNumberQuestion), QStringLiteral("Scheinnummer?"));
    QCOMPARE(table.text(own), QString());

    // A whole file (or a longer one) replaces every text and lacks nothing.
    lines.clear();
    // With own + 2 lines, the two extra lines are kept too, as text(own + 1) shows, and replaceAll
    // reports 0 missing.
    for (int i = 0; i < own + 2; ++i)
        lines << QString::number(i);
    QCOMPARE(table.replaceAll(lines), 0);
    QCOMPARE(table.text(10), QStringLiteral("10"));
    QCOMPARE(table.text(own + 1), QString::number(own + 1));
}

// Texts composed away from a session (errors of the model, file filters) follow the language loaded.
void TestMessageTable::theCurrentTableIsWhatTextsAreReadFrom()
{
    // say() reads the current table, which starts out as the built-in German one.
    QCOMPARE(say(Msg::Close), QStringLiteral("Schließen"));
    QStringList lines = MessageTable::defaults();
    lines[int(Msg::Close)] = QStringLiteral("Close");
    MessageTable english;
    english.replaceAll(lines);
    // makeCurrent switches the table that say() and shortFileNote read. The test ends by making a
    // fresh default table current, so later code again sees German.
    MessageTable::makeCurrent(english);
    QCOMPARE(say(Msg::Close), QStringLiteral("Close"));
    // shortFileNote puts the file name into %1 and the count into %2 of the current table's
    // ShortMessageFile text.
    QCOMPARE(MessageTable::shortFileNote(QStringLiteral("f"), 3),
             english.text(Msg::ShortMessageFile).arg("f").arg(3));
    MessageTable::makeCurrent(MessageTable());
    QCOMPARE(say(Msg::Close), QStringLiteral("Schließen"));
}

namespace {

// Collects each % followed by one digit and sorts the matches. "%2 von %1" and "%1 of %2" both
// give [%1, %2], so a translation may reorder placeholders but not add or drop any.
QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const auto& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// Names, codes and numbers read the same in every language; wording is a run of three letters.
bool isWording(const QString& text)
{
    // Strips placeholders and the listed fixed terms, then looks for three letters in a row.
    // "ENCORE %1: %2 links" still has "links" and counts as wording, while "CSV" or "%1 %2" alone
    // does not, so such entries may stay unchanged in any file.
    QString words = text;
    words.remove(QRegularExpression(QStringLiteral("%\\d|ENCORE|MAXMILLIONS|MAXPLUS|CSV|HTTP|SMTP")));
    return words.contains(QRegularExpression(QStringLiteral("\\p{L}{3,}")));
}

} // namespace

void TestMessageTable::messageFilesTranslateEveryEntry_data()
{
    QTest::addColumn<QString>("code");
    // Words that the language writes as German does.
    QTest::addColumn<QStringList>("same");
    // The second column lists German texts allowed to appear unchanged in that language's file. An
    // empty list means every worded entry must differ.
    QTest::addRow("en") << "en" << QStringList{"Loading", "Received %1 bytes"};
    QTest::addRow("fr") << "fr" << QStringList();
    QTest::addRow("nl") << "nl" << QStringList{"Stoppen",
                                               "Garantie:",
                                               "Als &CSV …",
                                               "Regel",
                                               "Klasse",
                                               "Datum",
                                               "ENCORE %1: %2 links, %3 rechts – %4"};
    QTest::addRow("sp") << "sp" << QStringList();
    QTest::addRow("pl") << "pl" << QStringList();
    QTest::addRow("cz") << "cz" << QStringList{"Datum"};
    QTest::addRow("ru") << "ru" << QStringList();
    QTest::addRow("tr") << "tr" << QStringList();
}

// A shipped message file holds every entry of the table, with the placeholders of the German text
// (a lost %2 would drop a value, an extra one would show "%2"), and no entry left in German.
void TestMessageTable::messageFilesTranslateEveryEntry()
{
    QFETCH(QString, code);
    QFETCH(QStringList, same);
    const QStringList german = MessageTable::defaults();
    // The file name is the message stem followed by the language code, read from the land folder
    // relative to the test data. decodeLines turns its bytes into one string per entry.
    const QStringList lines = LanguageFiles::decodeLines(fileBytes(
        QStringLiteral(TEST_DATA_DIR "/../../land/") + QLatin1String(LanguageFiles::MessageStem) + code));
    // A file with a different number of lines fails here, before the loop below indexes lines by
    // the German count.
    QCOMPARE(lines.size(), german.size());
    QStringList wrong;
    for (int i = 0; i < german.size(); ++i) {
        if (placeholders(lines[i]) != placeholders(german[i]))
            wrong << QStringLiteral("%1 placeholders: %2").arg(i).arg(lines[i]);
        if (lines[i] == german[i] && isWording(german[i]) && !same.contains(german[i]))
            wrong << QStringLiteral("%1 German: %2").arg(i).arg(lines[i]);
        // An entry blank in German must be blank in the translation and the other way round. Both
        // sides are trimmed, so spaces alone count as blank.
        if (lines[i].trimmed().isEmpty() != german[i].trimmed().isEmpty())
            wrong << QStringLiteral("%1 empty or not: %2").arg(i).arg(lines[i]);
    }
    // Every mismatch is gathered first and printed one per line, so a single run names all faulty
    // entries of a file.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestMessageTable)
#include "TestMessageTable.moc"
