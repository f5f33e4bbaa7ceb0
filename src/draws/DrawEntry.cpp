/*
 * Converts between a stored DrawRecord and the entry dialog's DrawEntryValue. start picks the
 * value the dialog first shows, problem checks a typed value, and record turns a checked value
 * back into a DrawRecord. problem is expected to return empty before record is used, because
 * record itself checks nothing.
 */
#include "draws/DrawEntry.h"

#include "draws/DrawDate.h"
#include "draws/DrawFile.h"
#include "language/MessageTable.h"

#include <algorithm>

DrawEntryValue DrawEntryValue::of(const DrawRecord& record)
{
    DrawEntryValue v;
    v.date = DrawDate::toQDate(record.datum);
    std::copy(record.zahlen.begin(), record.zahlen.end(), v.numbers.begin());
    v.bonus = record.bonus;
    std::copy(record.spiel77.begin(), record.spiel77.end(), v.encore.begin());
    std::copy(record.super6.begin(), record.super6.end(), v.super6.begin());
    return v;
}

namespace DrawEntry {

Start start(const std::vector<DrawRecord>& records, const QDate& day)
{
    Start s;
    if (records.empty()) {
        s.value.date = day;
        s.blank = true;
    } else {
        const double wanted = DrawDate::fromQDate(day);
        // This takes the first record whose date equals the day exactly; otherwise it uses the
        // last record in the vector.
        const auto it = std::find_if(records.begin(), records.end(),
                                     [wanted](const DrawRecord& r) { return r.datum == wanted; });
        s.value = DrawEntryValue::of(it != records.end() ? *it : records.back());
    }
    s.remembered = s.value.date;
    return s;
}

QString problem(const DrawEntryValue& typed, const Game& game)
{
    // The date is checked first, so a bad date hides any problem with the numbers.
    if (!typed.date.isValid() || !DrawFile::isSupportedDate(DrawDate::fromQDate(typed.date)))
        return say(Msg::EntryDateRange).arg(DrawDate::format(DrawDate::earliestPickerDate()));
    for (std::size_t i = 0; i < typed.numbers.size(); ++i) {
        const int n = typed.numbers[i];
        if (!game.contains(n))
            return say(Msg::EntryAllNumbers).arg(game.numbersPerDraw).arg(game.highestNumber);
        // Only earlier positions are searched, so the repeat is found at its second place. For
        // example, with 3, 7, 3 the loop stops at i = 2 and reports 3.
        if (std::find(typed.numbers.begin(), typed.numbers.begin() + std::ptrdiff_t(i), n) !=
            typed.numbers.begin() + std::ptrdiff_t(i))
            return say(Msg::EntryTwice).arg(n);
    }
    // A bonus of 0 means there is none and is not checked.
    if (typed.bonus != 0 && !game.contains(typed.bonus))
        return say(Msg::EntryBonusRange).arg(game.highestNumber);
    if (typed.bonus != 0 &&
        std::find(typed.numbers.begin(), typed.numbers.end(), typed.bonus) != typed.numbers.end())
        return say(Msg::EntryBonusIsNumber).arg(typed.bonus);
    return {};
}

DrawRecord record(const DrawEntryValue& typed, const DrawEntryValue& shown)
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(typed.date);
    std::array<int, Game::NumbersPerDraw> numbers = typed.numbers;
    // A sorted copy is made, so the typed order is left as it was.
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        r.zahlen[i] = std::uint8_t(numbers[i] & 0xFF);
    r.bonus = std::uint8_t(typed.bonus & 0xFF);
    // The same date means a correction of the shown draw, so its ENCORE and Super 6 digits carry
    // over.
    if (typed.date == shown.date) {
        for (std::size_t i = 0; i < r.spiel77.size(); ++i)
            r.spiel77[i] = std::uint8_t(typed.encore[i] & 0xFF);
        for (std::size_t i = 0; i < r.super6.size(); ++i)
            r.super6[i] = std::uint8_t(typed.super6[i] & 0xFF);
    }
    // Typed ENCORE digits override the ones carried over, and % 10 keeps the last digit: a typed
    // 12 is stored as 2.
    if (typed.encoreTyped)
        for (std::size_t i = 0; i < r.spiel77.size(); ++i)
            r.spiel77[i] = std::uint8_t(typed.encore[i] % 10);
    return r;
}

} // namespace DrawEntry
