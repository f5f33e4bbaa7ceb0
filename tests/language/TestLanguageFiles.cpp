/*
 * Checks the language-file helpers without any GUI. CaptionRecords looks up captions in a flat
 * list of five-field records, but only a limited window ahead of its current position; seekView
 * jumps to where a view starts, and an optional second list switches it to translation mode.
 * Further tests check which items exportRecord writes, how decodeLines picks an encoding from the
 * byte-order mark, and how the language indices map to code pages, locales and day names.
 */
#include "language/LanguageFiles.h"

#include <QTest>

using namespace LanguageFiles;

namespace {

// A caption file of records "view, item, caption, hint, character set".
QStringList records(const QList<QStringList>& items)
{
    // Joins the records end to end, five strings each, which is the flat form CaptionRecords
    // takes.
    QStringList lines;
    for (const QStringList& item : items)
        lines += item;
    return lines;
}

// Every record belongs to view Form1 and has a hint made from its item name, so different records
// can be told apart.
QStringList record(const QString& item, const QString& caption = QStringLiteral("Text"),
                   const QString& characterSet = QStringLiteral("0"))
{
    return {QStringLiteral("Form1"), item, caption, QStringLiteral("Hinweis ") + item, characterSet};
}

} // namespace

class TestLanguageFiles : public QObject
{
    Q_OBJECT

private slots:
    // Label1 sits at index 0. Skipping 9 puts Label2 at index 10, which is still found; skipping
    // 10 puts it at index 11, which is out of reach.
    void theSearchLooksElevenRecordsAhead_data()
    {
        QTest::addColumn<int>("skipped");
        QTest::addColumn<bool>("found");
        QTest::addRow("nine passed over") << 9 << true;
        QTest::addRow("ten passed over") << 10 << false;
    }
    void theSearchLooksElevenRecordsAhead()
    {
        QFETCH(int, skipped);
        QFETCH(bool, found);
        QList<QStringList> items{record(QStringLiteral("Label1"))};
        for (int i = 0; i < skipped; ++i)
            items << record(QStringLiteral("Tagged%1").arg(i));
        items << record(QStringLiteral("Label2"), QStringLiteral("Zweites"))
              << record(QStringLiteral("Label3"));
        CaptionRecords search(records(items));

        QVERIFY(search.find(QStringLiteral("Form1"), QStringLiteral("Label1")));
        QCOMPARE(search.find(QStringLiteral("Form1"), QStringLiteral("Label2")).has_value(), found);
        // A hit moves the position to the index of the record found, for example 10 when nine
        // records are skipped. A miss leaves it at 0.
        QCOMPARE(search.position(), found ? skipped + 1 : 0);
        // A miss leaves the position, so the record after it is out of reach as well.
        QCOMPARE(search.find(QStringLiteral("Form1"), QStringLiteral("Label3")).has_value(), found);
    }

    void theFirstOfTwoRecordsWins()
    {
        CaptionRecords search(
            records({record(QStringLiteral("Label1")), record(QStringLiteral("Label2"), "erster"),
                     record(QStringLiteral("Label2"), "zweiter")}));
        search.find(QStringLiteral("Form1"), QStringLiteral("Label1"));
        QCOMPARE(search.find(QStringLiteral("Form1"), QStringLiteral("Label2"))->caption,
                 QStringLiteral("erster"));
        // The first Label2 is at index 1, which confirms that the search stopped at the first
        // match.
        QCOMPARE(search.position(), 1);
        // Names are compared trimmed, captions taken with their blanks.
        CaptionRecords padded({QStringLiteral(" Form1 "), QStringLiteral("Label1  "),
                               QStringLiteral(" Mit Rand "), QString(), QStringLiteral("204")});
        // The character set "204" is parsed as a number, even though the names around it carry
        // blanks.
        QCOMPARE(*padded.find(QStringLiteral("Form1"), QStringLiteral("Label1")),
                 (Texts{QStringLiteral(" Mit Rand "), QString(), 204}));
    }

    void characterSetsComeOnlyFromTheCaptionFile()
    {
        const QStringList base = records({record(QStringLiteral("Label1"), "Eins", "204"),
                                          record(QStringLiteral("Label2"), "Zwei", "kyrillisch"),
                                          record(QStringLiteral("Label3"), "Drei", "0")});
        CaptionRecords german(base);
        // A valid number in the fifth field becomes the character set. Text that is not a number
        // gives none, and the record is still returned.
        QCOMPARE(german.find("Form1", "Label1")->characterSet, std::optional(204));
        QCOMPARE(german.find("Form1", "Label2")->characterSet, std::nullopt); // not a number: kept
        QVERIFY(!german.translating());

        // Translation mode: two lines a record; a short list gives empty texts, never a character set.
        CaptionRecords english(base, QStringList{"One", "Hint one", "Two"});
        QCOMPARE(*english.find("Form1", "Label1"), (Texts{"One", "Hint one", std::nullopt}));
        QCOMPARE(*english.find("Form1", "Label2"), (Texts{"Two", QString(), std::nullopt}));
        QCOMPARE(*english.find("Form1", "Label3"), (Texts{QString(), QString(), std::nullopt}));
    }

    // Form3's record comes after 21 others, so find cannot reach it from position 0. It is found
    // only after seekView jumps to the start of that view.
    void aLaterViewIsFoundFromItsFirstRecord()
    {
        QStringList base = records({record("Label1")});
        for (int i = 0; i < 20; ++i)
            base += record(QStringLiteral("Edit%1").arg(i));
        base += QStringList{"Form3", "Label1", "Datum", "", "1"};
        CaptionRecords search(base);
        QVERIFY(!search.find("Form3", "Label1"));
        QVERIFY(search.seekView("Form3"));
        QCOMPARE(search.find("Form3", "Label1")->caption, QStringLiteral("Datum"));
        QVERIFY(!search.seekView("Form9"));
    }

    // Checks which captions are written: numbers on labels and check boxes are not ("12,5" counts
    // as a number under the German locale), nor are empty labels and speed buttons. A button's
    // "12", an empty page and a visible menu entry are written. An edit is written with its hint
    // as caption only when that hint is wording. Line breaks become single blanks.
    void exportWritesWordingNotValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("lines"); // empty: not exported
        const QStringList none;
        auto lines = [](const char* caption, const char* hint, const char* set) {
            return QStringList{"Form1", "X1", QString::fromUtf8(caption), QString::fromUtf8(hint), set};
        };
        // clang-format off
        QTest::addRow("label 0")                 << int(ItemKind::Label) << "0" << "" << true << none;
        QTest::addRow("label 12,5")              << int(ItemKind::Label) << "12,5" << "" << true << none;
        QTest::addRow("label 12 with a hint")    << int(ItemKind::Label) << "12" << "Anzahl" << true << none;
        QTest::addRow("empty label")             << int(ItemKind::Label) << "" << "" << true << none;
        QTest::addRow("label with wording")      << int(ItemKind::Label) << "Bonus" << "" << true << lines("Bonus", "", "1");
        QTest::addRow("check box 7")             << int(ItemKind::CheckBox) << "7" << "" << true << none;
        QTest::addRow("button 12")               << int(ItemKind::Button) << "12" << "" << true << lines("12", "", "1");
        QTest::addRow("empty button")            << int(ItemKind::SpeedButton) << "" << "" << true << none;
        QTest::addRow("empty page")              << int(ItemKind::Page) << "" << "" << true << lines("", "", "1");
        QTest::addRow("edit with hint 3")        << int(ItemKind::Edit) << "" << "3" << true << none;
        QTest::addRow("edit with hint Anzahl")   << int(ItemKind::Edit) << "42" << "Anzahl" << true << lines("Anzahl", "Anzahl", "1");
        QTest::addRow("visible menu entry")      << int(ItemKind::MenuEntry) << "&Hilfe" << "" << true << lines("&Hilfe", "", "1");
        QTest::addRow("two-line caption")        << int(ItemKind::Label) << "N\nU" << "a\r\nb" << true << lines("N U", "a b", "1");
        QTest::addRow("hidden menu entry")       << int(ItemKind::MenuEntry) << "Export" << "" << false << none;
        // clang-format on
    }
    void exportWritesWordingNotValues()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(bool, visible);
        QFETCH(QStringList, lines);
        // The character set 1 in the item becomes the last field "1" in each exported record.
        const ExportItem item{ItemKind(kind), "Form1", "X1", caption, hint, 1, visible};
        const auto written = exportRecord(item, QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(written.value_or(QStringList()), lines);
    }

    void filesAreReadInTheEncodingTheirMarkNames()
    {
        const QStringList lines{QStringLiteral("Größe €"), QStringLiteral("Выбор"), QString()};
        // The UTF-8 and UTF-16 little-endian encoders write a mark that decodeLines recognises, so
        // the lines round-trip, the empty last line included.
        QCOMPARE(decodeLines(encodeUtf8(lines)), lines);
        QCOMPARE(decodeLines(encodeUtf16Le(lines)), lines);
        // Builds big-endian UTF-16 by hand, high byte first after the mark. The trailing line
        // break does not add an empty third line.
        QByteArray bigEndian("\xFE\xFF", 2);
        for (const QChar c : QStringLiteral("Выбор\r\nZwei\r\n"))
            bigEndian += char(c.unicode() >> 8), bigEndian += char(c.unicode() & 0xFF);
        QCOMPARE(decodeLines(bigEndian), (QStringList{"Выбор", "Zwei"}));

        // No mark: Windows-1252, which is also how the caption file is written.
        QCOMPARE(decodeLines(QByteArray("Gr\xF6\xDF"
                                        "e \x80\r\n\x84Zitat\x93\nletzte")),
                 (QStringList{QStringLiteral("Größe €"), QStringLiteral("„Zitat“"), "letzte"}));
        // Characters that Windows-1252 cannot hold become one '?' each, and every line ends with
        // CR LF.
        QCOMPARE(encodeWindows1252({QStringLiteral("Größe €"), QStringLiteral("Выбор")}),
                 QByteArray("Gr\xF6\xDF"
                            "e \x80\r\n?????\r\n"));
        QCOMPARE(encodeUtf16Le({"A"}), QByteArray("\xFF\xFE"
                                                  "A\0\r\0\n\0",
                                                  8));
    }

    // Each language's text files use the code page a Windows system of that language writes: no letter
    // of the language may become '?', and the bytes must be the ones that system reads back.
    void codePagesKeepTheLettersOfTheirLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("de 1252") << 0 << QStringLiteral("Größe €")
                                 << QByteArray("Gr\xF6\xDF"
                                               "e \x80");
        QTest::addRow("fr 1252") << 2 << QStringLiteral("numéro complémentaire œ")
                                 << QByteArray("num\xE9ro compl\xE9mentaire \x9C");
        QTest::addRow("pl 1250") << 8 << QStringLiteral("Łódź żółć Ś")
                                 << QByteArray("\xA3\xF3"
                                               "d\x9F \xBF\xF3\xB3\xE6 \x8C");
        QTest::addRow("cz 1250") << 7 << QStringLiteral("Příliš žluťoučký")
                                 << QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD");
        QTest::addRow("ru 1251") << 5 << QStringLiteral("Тираж ёЁ №")
                                 << QByteArray("\xD2\xE8\xF0\xE0\xE6 \xB8\xA8 \xB9");
        QTest::addRow("tr 1254") << 4 << QStringLiteral("Çekiliş ğĞıİ")
                                 << QByteArray("\xC7"
                                               "ekili\xFE \xF0\xD0\xFD\xDD");
    }

    // The encoding is checked both ways against the exact bytes, so any difference in the code
    // page chosen for a language shows up.
    void codePagesKeepTheLettersOfTheirLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const CodePage page = codePageOf(language);
        QCOMPARE(encode8Bit(text, page), bytes);
        QCOMPARE(decode8Bit(bytes, page), text);
        // What the code page lacks becomes '?', never another letter.
        QCOMPARE(encode8Bit(QStringLiteral("✓"), page), QByteArray("?"));
    }

    // Byte 0 is left out. Every other byte must survive decoding and then encoding in each of the
    // four code pages.
    void everyByteReadsBackAsItWasWritten()
    {
        for (const CodePage page :
             {CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252, CodePage::Windows1254}) {
            QByteArray all;
            for (int b = 1; b < 256; ++b)
                all += char(b);
            QCOMPARE(encode8Bit(decode8Bit(all, page), page), all);
        }
    }

    void dayNamesComeFromTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("friday");
        QTest::addRow("de") << 0 << "Freitag";
        QTest::addRow("en") << 1 << "Friday";
        QTest::addRow("fr") << 2 << "vendredi";
        QTest::addRow("ru") << 5 << "пятница";
        QTest::addRow("pl") << 8 << "piątek";
        QTest::addRow("no language") << 9 << "Freitag";
    }

    void dayNamesComeFromTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, friday);
        // Day 5 is Friday in QLocale numbering. Index 9 is not one of the languages, so the German
        // name is expected as the fallback.
        QCOMPARE(localeOf(language).dayName(5, QLocale::LongFormat), friday);
    }

    void theSystemLanguageIsUsedOnlyWhenItIsOneOfTheNine()
    {
        // Only the language decides the result, not the country, so Canadian French maps to 2.
        // Languages outside the nine, and the C locale, give no index.
        QCOMPARE(languageOfLocale(QLocale(QLocale::French, QLocale::Canada)), std::optional(2));
        QCOMPARE(languageOfLocale(QLocale(QLocale::English, QLocale::UnitedStates)), std::optional(1));
        QCOMPARE(languageOfLocale(QLocale(QLocale::Czech)), std::optional(7));
        QCOMPARE(languageOfLocale(QLocale(QLocale::Japanese)), std::nullopt);
        QCOMPARE(languageOfLocale(QLocale::c()), std::nullopt);
    }
};

// No widgets are used, so a core application is enough.
QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "TestLanguageFiles.moc"
