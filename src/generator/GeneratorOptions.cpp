/*
 * Builds the one table of generator options and reaches each option through it. Each entry pairs
 * an option's key and control name with its kind, range, edit field, stored value name and a
 * function that returns a pointer to the member inside a given GeneratorOptions. Lookups go by key
 * or control name, reads and writes go through that pointer, and defaults come from a freshly
 * constructed GeneratorOptions, so the struct's initialisers are the only defaults. The cross sum
 * and the sheet overlap bounds are also checked as minimum–maximum pairs.
 */
#include "generator/GeneratorOptions.h"

#include <algorithm>
#include <array>

namespace {
using O = GeneratorOptions;
using K = GeneratorOptions::Kind;

// Stored check boxes keep the old misspelt value names "ChekcboxN"; up-downs are stored by their name.
#define FLAG(key, control, number, member)                                                                   \
    O::Field                                                                                                 \
    {                                                                                                        \
        key, control, K::Flag, 0, 1, "", "Chekcbox" #number, +[](O& o) { return &o.member; }, nullptr        \
    }
// For up-downs the control name doubles as the stored value name, and set() clamps into lo..hi, so
// crossSum.min set to 10 becomes 28. The leading + turns the capture-free lambda into the plain
// function pointer the field holds.
#define NUMBER(key, control, lo, hi, edit, member)                                                           \
    O::Field                                                                                                 \
    {                                                                                                        \
        key, control, K::Number, lo, hi, edit, control, nullptr, +[](O& o) { return &o.member; }             \
    }
// Radio groups are read and written through the number accessor with the range 0..hi, and have no
// edit field and no stored name in the table; bonusNumber.choice set to 5 is kept as 2.
#define CHOICE(key, control, hi, member)                                                                     \
    O::Field                                                                                                 \
    {                                                                                                        \
        key, control, K::Choice, 0, hi, "", "", nullptr, +[](O& o) { return &o.member; }                     \
    }

// clang-format off
const std::array kFields{
    // Statistics that fill the pool
    FLAG("preferFrequent.on", "CheckBox2", 2, preferFrequent.on),
    NUMBER("preferFrequent.percent", "UpDown12", 5, 75, "Edit85", preferFrequent.percent),
    FLAG("preferRare.on", "CheckBox14", 14, preferRare.on),
    NUMBER("preferRare.percent", "UpDown14", 5, 75, "Edit87", preferRare.percent),
    FLAG("preferOverdue.on", "CheckBox10", 10, preferOverdue.on),
    NUMBER("preferOverdue.percent", "UpDown13", 5, 75, "Edit86", preferOverdue.percent),
    FLAG("pairs.frequent", "CheckBox1", 1, pairs.frequent),
    FLAG("pairs.rare", "CheckBox11", 11, pairs.rare),
    FLAG("triples.frequent", "CheckBox6", 6, triples.frequent),
    FLAG("triples.rare", "CheckBox12", 12, triples.rare),
    FLAG("quads.frequent", "CheckBox7", 7, quads.frequent),
    FLAG("quads.rare", "CheckBox13", 13, quads.rare),
    FLAG("preferNeighboursOfLastDraw", "CheckBox19", 19, preferNeighboursOfLastDraw),
    FLAG("avoidMonthNumbers", "CheckBox29", 29, avoidMonthNumbers),
    FLAG("weakenDateNumbers", "CheckBox30", 30, weakenDateNumbers),
    // The tips of one sheet among each other
    FLAG("overlapWithSheet.maxOn", "CheckBox3", 3, overlapWithSheet.maxOn),
    NUMBER("overlapWithSheet.max", "UpDown3", 0, 5, "Edit39", overlapWithSheet.max),
    FLAG("overlapWithSheet.minOn", "CheckBox24", 24, overlapWithSheet.minOn),
    NUMBER("overlapWithSheet.min", "UpDown9", 0, 5, "Edit88", overlapWithSheet.min),
    FLAG("overlapWithSheet.everyPair", "CheckBox27", 27, overlapWithSheet.everyPair),
    // The tips against past draws
    FLAG("notInDatabase.on", "CheckBox9", 9, notInDatabase.on),
    NUMBER("notInDatabase.hits", "UpDown6", 4, 7, "Edit36", notInDatabase.hits),
    FLAG("lastDrawsShort.on", "CheckBox28", 28, lastDrawsShort.on),
    NUMBER("lastDrawsShort.hits", "UpDown17", 2, 7, "Edit91", lastDrawsShort.hits),
    NUMBER("lastDrawsShort.draws", "UpDown18", 4, 500, "Edit92", lastDrawsShort.draws),
    FLAG("lastDrawsLong.on", "CheckBox34", 34, lastDrawsLong.on),
    NUMBER("lastDrawsLong.hits", "UpDown20", 2, 7, "Edit194", lastDrawsLong.hits),
    NUMBER("lastDrawsLong.draws", "UpDown21", 4, 500, "Edit195", lastDrawsLong.draws),
    FLAG("sharedWithLastDraw.on", "CheckBox4", 4, sharedWithDraw[0].on),
    NUMBER("sharedWithLastDraw.max", "UpDown4", 0, 5, "Edit40", sharedWithDraw[0].max),
    FLAG("sharedWithSecondLastDraw.on", "CheckBox5", 5, sharedWithDraw[1].on),
    NUMBER("sharedWithSecondLastDraw.max", "UpDown5", 0, 5, "Edit41", sharedWithDraw[1].max),
    FLAG("sharedWithThirdLastDraw.on", "CheckBox23", 23, sharedWithDraw[2].on),
    NUMBER("sharedWithThirdLastDraw.max", "UpDown11", 0, 5, "Edit84", sharedWithDraw[2].max),
    FLAG("bonusCountsAsHit", "CheckBox35", 35, bonusCountsAsHit),
    // Each tip on its own
    NUMBER("crossSum.min", "UpDown1", 28, 343, "Edit37", crossSum.min),
    NUMBER("crossSum.max", "UpDown2", 28, 343, "Edit38", crossSum.max),
    FLAG("minPrimes.on", "CheckBox22", 22, minPrimes.on),
    NUMBER("minPrimes.min", "UpDown10", 0, 7, "Edit83", minPrimes.min),
    FLAG("minEven.on", "CheckBox25", 25, minEven.on),
    NUMBER("minEven.min", "UpDown15", 0, 7, "Edit89", minEven.min),
    FLAG("minOdd.on", "CheckBox26", 26, minOdd.on),
    NUMBER("minOdd.min", "UpDown16", 0, 7, "Edit90", minOdd.min),
    FLAG("forcePair", "CheckBox8", 8, forcePair),
    FLAG("noRunsOfThree", "CheckBox18", 18, noRunsOfThree),
    // The run
    FLAG("onlyPreferredNumbers", "CheckBox15", 15, onlyPreferredNumbers),
    FLAG("reviewPool", "CheckBox20", 20, reviewPool),
    NUMBER("budgetThousands", "UpDown7", 1, 30000, "Edit155", budgetThousands),
    // The hidden bonus-number page
    FLAG("bonusNumber.avoidRecent", "CheckBox33", 33, bonusNumber.avoidRecent),
    NUMBER("bonusNumber.recentDraws", "UpDown19", 1, 8, "Edit93", bonusNumber.recentDraws),
    CHOICE("bonusNumber.choice", "RadioGroup1", 2, bonusNumber.choice),
    CHOICE("bonusNumber.ticketChoice", "RadioGroup2", 4, bonusNumber.ticketChoice),
};
// clang-format on
#undef FLAG
#undef NUMBER
#undef CHOICE
} // namespace

// Builds a whole default GeneratorOptions on every call and reads this one field from it; for
// crossSum.min that gives 50.
int GeneratorOptions::Field::defaultValue() const
{
    return GeneratorOptions{}.get(*this);
}

// The table is static, so the span and every Field pointer into it stay valid for the whole
// program.
std::span<const GeneratorOptions::Field> GeneratorOptions::fields()
{
    return kFields;
}

const GeneratorOptions::Field* GeneratorOptions::field(const QString& name)
{
    // A linear search in table order that returns the first entry whose key or control name equals
    // name exactly, case included; "crossSum.min" and "UpDown1" find the same entry.
    for (const Field& f : kFields)
        if (name == QLatin1String(f.key) || name == QLatin1String(f.control))
            return &f;
    return nullptr;
}

int GeneratorOptions::get(const Field& f) const
{
    // get only reads through the returned pointer, so this object is not changed.
    auto& self = const_cast<GeneratorOptions&>(*this); // the accessors serve both directions
    // A flag reads as 1 or 0; a number or choice is returned as stored, without clamping.
    return f.flag ? (*f.flag(self) ? 1 : 0) : *f.number(self);
}

void GeneratorOptions::set(const Field& f, int value)
{
    // Any nonzero value switches a flag on, so 7 is stored as true and read back as 1.
    if (f.flag)
        *f.flag(*this) = value != 0;
    else
        *f.number(*this) = std::clamp(value, f.minimum, f.maximum);
}

// Clamping is silent: a value out of range still returns true.
bool GeneratorOptions::set(const QString& name, int value)
{
    const Field* f = field(name);
    if (!f)
        return false;
    set(*f, value);
    return true;
}

std::optional<int> GeneratorOptions::get(const QString& name) const
{
    const Field* f = field(name);
    return f ? std::optional<int>(get(*f)) : std::nullopt;
}

std::span<const GeneratorOptions::MinMaxPair> GeneratorOptions::minMaxPairs()
{
    // Built once, on the first call, by looking the four keys up in the table. Each key must name
    // an entry there, since reversedPair dereferences both pointers.
    static const std::array pairs{
        MinMaxPair{field(QStringLiteral("crossSum.min")), field(QStringLiteral("crossSum.max"))},
        MinMaxPair{field(QStringLiteral("overlapWithSheet.min")),
                   field(QStringLiteral("overlapWithSheet.max"))},
    };
    return pairs;
}

std::optional<GeneratorOptions::MinMaxPair> GeneratorOptions::reversedPair() const
{
    // Compares the plain values whatever the on flags say, checking the cross sum pair first; with
    // crossSum.min 260 and crossSum.max 250, the cross sum pair is returned.
    for (const MinMaxPair& pair : minMaxPairs())
        if (get(*pair.min) > get(*pair.max))
            return pair;
    return std::nullopt;
}
