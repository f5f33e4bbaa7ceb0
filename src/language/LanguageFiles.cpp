/*
 * Reads and writes the language files and converts their text. Decoding takes the encoding from a
 * byte-order mark; without one it reads Windows-1252 through hand-written tables of the upper 128
 * bytes, which encode8Bit also searches to go back to bytes. Written lines end with CR LF. A fixed
 * table of nine languages ties each setting number to a file suffix, and codePageOf and localeOf
 * map the same numbers to a code page and a Qt locale. CaptionRecords walks the 5-line caption
 * records in the order a loader asks for them, taking texts from a parallel 2-line translation
 * when one is given, and exportRecord builds such records from items.
 */
#include "language/LanguageFiles.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace LanguageFiles {

namespace {

// Each entry's number equals its index, and byNumber and localeOf rely on that, so the order must
// stay. A new language needs LanguageCount, the locales of localeOf and the cases of codePageOf
// kept in step with this table.
constexpr Language Languages[LanguageCount] = {
    {0, "de", "Deutsch1"},       {1, "en", "Englisch1"},   {2, "fr", "Franzsisch1"},
    {3, "sp", "Spanisch1"},      {4, "tr", "Trkisch1"},    {5, "ru", "Russisch1"},
    {6, "nl", "Niederlndisch1"}, {7, "cz", "schechisch1"}, {8, "pl", "Polnisch1"},
};

// 0x80..0xFF of the Windows code pages; 0 where a code page leaves the byte undefined (read as the C1
// control of that byte). Written out here because Qt 6.4 converts none of them on Linux.
constexpr std::array<char16_t, 128> High1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
constexpr std::array<char16_t, 128> High1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
constexpr std::array<char16_t, 128> High1252 = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x0000, 0x017D, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
constexpr std::array<char16_t, 128> High1254 = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x0000, 0x0000, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x0000, 0x0000, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};

// Windows-1252 has no return of its own and falls through to the common return, which also covers
// any CodePage value the switch does not name.
const std::array<char16_t, 128>& highHalf(CodePage page)
{
    switch (page) {
    case CodePage::Windows1250:
        return High1250;
    case CodePage::Windows1251:
        return High1251;
    case CodePage::Windows1254:
        return High1254;
    case CodePage::Windows1252:
        break;
    }
    return High1252;
}

// Splits on LF and removes one CR from each line, so CR LF and LF files give the same lines. Only
// one empty last element is dropped: "a\nb\n" gives two lines, "a\n\n" gives "a" and an empty
// line, and a text of just "\n" gives one empty line. A text with no LF gives one line.
QStringList splitLines(const QString& text)
{
    // Without this, split would turn the empty text into one empty line.
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// Every line, the last included, is followed by CR LF, so splitLines gets the same list back: [""]
// becomes "\r\n" and is read again as one empty line. An empty list gives an empty text.
QString joined(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

// Indexes the table directly, which works because each entry's number is its position. Negative
// numbers and numbers from 9 up give nullptr.
const Language* byNumber(int number)
{
    return number >= 0 && number < LanguageCount ? &Languages[number] : nullptr;
}

// An exact, case-sensitive match on the suffix, so "DE" finds nothing.
const Language* byCode(const QString& code)
{
    for (const Language& language : Languages) {
        if (code == QLatin1String(language.code))
            return &language;
    }
    return nullptr;
}

// Any byte-order mark Qt recognises picks the decoder. With no mark the bytes are read as
// Windows-1252 whatever the file's language, so a file in another 8-bit code page shows the wrong
// letters.
QStringList decodeLines(const QByteArray& bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom); // drops the mark itself
        return splitLines(decoder.decode(bytes));
    }
    return splitLines(decode8Bit(bytes, CodePage::Windows1252));
}

// A file that opens but is empty gives an empty list, not nullopt; only a failed open yields
// nullopt.
std::optional<QStringList> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeLines(file.readAll());
}

QByteArray encodeWindows1252(const QStringList& lines)
{
    return encode8Bit(joined(lines), CodePage::Windows1252);
}

// Writes one character per byte, so the text is as long as the byte count. Bytes below 0x80 pass
// as ASCII. A zero table entry falls back to the byte's own value, so a byte b whose entry is zero
// becomes U+00b. A zero byte stays U+0000 through the same fallback.
QString decode8Bit(QByteArrayView bytes, CodePage page)
{
    const auto& high = highHalf(page);
    // Allocated at full size and filled through a pointer, since the loop writes exactly one QChar
    // per byte.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char16_t u = b < 0x80 ? char16_t(b) : high[b - 0x80];
        *out++ = QChar(u ? u : char16_t(b));
    }
    return text;
}

// The inverse of decode8Bit, writing one byte per UTF-16 unit. A unit from 0x80 up is found by a
// linear search of the 128 entries, and a hit at position i gives byte 0x80 + i: a character at
// position 5 of the page's table becomes byte 0x85.
QByteArray encode8Bit(QStringView text, CodePage page)
{
    const auto& high = highHalf(page);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            bytes += char(u);
            continue;
        }
        // u is at least 0x80 here, so the search can never stop on a zero entry.
        const auto at = std::find(high.begin(), high.end(), u);
        // Without a hit, a character from U+0080 to U+00FF is written as its own byte only where
        // that byte's entry is zero, mirroring decode8Bit. Anything else becomes '?', each half of
        // a surrogate pair included. The u <= 0xFF test keeps the index u - 0x80 inside the table.
        if (at != high.end())
            bytes += char(0x80 + (at - high.begin()));
        else if (u <= 0xFF && high[u - 0x80] == 0)
            bytes += char(u); // an undefined byte read as its C1 control goes back as that byte
        else
            bytes += '?';
    }
    return bytes;
}

// The numbers follow the Languages table: 4 is Turkish, 5 Russian, 7 and 8 Czech and Polish. Every
// other number, valid or not, gets Windows-1252.
CodePage codePageOf(int languageNumber)
{
    switch (languageNumber) {
    case 4:
        return CodePage::Windows1254;
    case 5:
        return CodePage::Windows1251;
    case 7:
    case 8:
        return CodePage::Windows1250;
    default:
        return CodePage::Windows1252;
    }
}

QLocale localeOf(int languageNumber)
{
    // Canadian English and French: the players' own spelling of dates and weekdays.
    static const QLocale locales[LanguageCount] = {
        QLocale(QLocale::German, QLocale::Germany),    QLocale(QLocale::English, QLocale::Canada),
        QLocale(QLocale::French, QLocale::Canada),     QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::Turkish, QLocale::Turkey),    QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale(QLocale::Czech, QLocale::CzechRepublic),
        QLocale(QLocale::Polish, QLocale::Poland),
    };
    // An out-of-range number gives nullptr and falls to index 0, German. The static array is built
    // once, on the first call.
    const Language* language = byNumber(languageNumber);
    return locales[language ? language->number : 0];
}

int systemLanguage()
{
    // Any system locale whose language is not among the nine gives 0.
    return languageOfLocale(QLocale::system()).value_or(0);
}

// Compares only the language, not the country, so an English or French locale of any region
// matches; the first match in number order wins.
std::optional<int> languageOfLocale(const QLocale& locale)
{
    for (int n = 0; n < LanguageCount; ++n) {
        if (localeOf(n).language() == locale.language())
            return n;
    }
    return std::nullopt;
}

QByteArray encodeUtf16Le(const QStringList& lines)
{
    // With WriteBom the encoder puts the mark once, before the first line, because this single
    // encode call is its first.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(joined(lines));
}

QByteArray encodeUtf8(const QStringList& lines)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::WriteBom);
    return encoder.encode(joined(lines));
}

CaptionRecords::CaptionRecords(QStringList base, std::optional<QStringList> translation)
    : m_base(std::move(base))
    , m_translation(std::move(translation))
{
}

std::optional<Texts> CaptionRecords::find(const QString& view, const QString& item)
{
    for (int k = m_position; k < m_position + Window; ++k) {
        const qsizetype line = qsizetype(k) * 5;
        // Lines past the end of the file read as empty, so the part of a window beyond the last
        // record matches only when view and item are both empty.
        if (base(line).trimmed() != view || base(line + 1).trimmed() != item)
            continue;
        m_position = k;
        if (m_translation) {
            const auto at = [&](qsizetype i) {
                // A translation shorter than the caption file gives empty texts for the records it
                // lacks instead of failing.
                return i < m_translation->size() ? m_translation->at(i) : QString();
            };
            return Texts{at(qsizetype(k) * 2), at(qsizetype(k) * 2 + 1), std::nullopt};
        }
        bool ok = false;
        // An empty or non-numeric line gives no character set rather than 0.
        const int characterSet = base(line + 4).toInt(&ok);
        return Texts{base(line + 2), base(line + 3), ok ? std::optional(characterSet) : std::nullopt};
    }
    return std::nullopt;
}

// Searches from the first record, not from the current position, and compares view with a record's
// first or second line; the first record found wins.
bool CaptionRecords::seekView(const QString& view)
{
    for (qsizetype line = 0; line < m_base.size(); line += 5) {
        if (base(line).trimmed() == view || base(line + 1).trimmed() == view) {
            m_position = int(line / 5);
            return true;
        }
    }
    return false;
}

bool hasCaption(ItemKind kind)
{
    return kind != ItemKind::Edit;
}

bool hasCharacterSet(ItemKind kind)
{
    return kind != ItemKind::MenuEntry;
}

bool isNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    // Trimmed first and parsed with the given locale's separators; an empty text is not a number.
    locale.toDouble(text.trimmed(), &ok);
    return ok;
}

std::optional<QStringList> exportRecord(const ExportItem& given, const QLocale& locale)
{
    // A line break inside a text would split its record and shift every record after it.
    ExportItem item = given;
    // "\r\n" is replaced first, so it becomes one space and not two.
    for (QString* text : {&item.caption, &item.hint}) {
        text->replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text->replace(QLatin1Char('\n'), QLatin1Char(' '));
        text->replace(QLatin1Char('\r'), QLatin1Char(' '));
    }
    const bool hasText = !item.caption.isEmpty() || !item.hint.isEmpty();
    const QString characterSet = QString::number(item.characterSet);
    // Menu entries go out only when visible, and their character-set line is always "1" whatever
    // the item holds. Labels and check boxes need some text and a caption that is not a number.
    // Panels, buttons and views need some text. Radio buttons, pages and choice groups always go
    // out, even when empty. Edits need a hint that is not a number.
    switch (item.kind) {
    case ItemKind::MenuEntry:
        if (!item.visible)
            return std::nullopt;
        return QStringList{item.view, item.name, item.caption, item.hint, QStringLiteral("1")};
    case ItemKind::Label:
    case ItemKind::CheckBox:
        if (!hasText || isNumber(item.caption, locale))
            return std::nullopt;
        break;
    case ItemKind::Panel:
    case ItemKind::PictureButton:
    case ItemKind::Button:
    case ItemKind::SpeedButton:
    case ItemKind::View:
        if (!hasText)
            return std::nullopt;
        break;
    case ItemKind::RadioButton:
    case ItemKind::Page:
    case ItemKind::ChoiceGroup:
        break;
    case ItemKind::Edit:
        if (item.hint.isEmpty() || isNumber(item.hint, locale))
            return std::nullopt;
        // An edit has no caption by hasCaption, so its hint fills both the caption and the hint
        // line and the record keeps five lines.
        return QStringList{item.view, item.name, item.hint, item.hint, characterSet};
    }
    return QStringList{item.view, item.name, item.caption, item.hint, characterSet};
}

} // namespace LanguageFiles
