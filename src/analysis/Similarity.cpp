#include "analysis/Similarity.h"

#include "draws/DrawDate.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace Similarity {

namespace {

std::uint64_t maskOf(const DrawRecord& r)
{
    std::uint64_t mask = 0;
    for (auto n : r.zahlen)
        mask |= std::uint64_t(1) << (n & 63);
    return mask;
}

void tally(Table& table, int shared)
{
    if (shared >= 0 && shared < int(table.size()))
        ++table[std::size_t(shared)];
}

// Rich text escapes: braces and backslashes, and every character outside ASCII as \uN.
QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80)
            out += char(u);
        else
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

// Counts of the subsets of six and seven numbers, which are too many to give each a slot: open
// addressing over twice as many slots as the draws can add keys.
class LargeSubsets
{
public:
    explicit LargeSubsets(std::size_t draws)
        : m_keys(std::bit_ceil(std::max<std::size_t>(draws * 16, 16)))
        , m_counts(m_keys.size())
        , m_shift(64 - std::countr_zero(m_keys.size()))
    {
    }
    std::int32_t count(std::uint64_t key) const { return m_counts[slot(key)]; }
    void add(std::uint64_t key)
    {
        const std::size_t i = slot(key);
        m_keys[i] = key;
        ++m_counts[i];
    }

private:
    // The key's slot, or the empty one where it would go; a subset of six numbers or more is never 0.
    std::size_t slot(std::uint64_t key) const
    {
        std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15u) >> m_shift);
        while (m_keys[i] != key && m_keys[i] != 0)
            i = (i + 1) & (m_keys.size() - 1);
        return i;
    }

    std::vector<std::uint64_t> m_keys;
    std::vector<std::int32_t> m_counts;
    int m_shift;
};

// How many of the draws counted so far hold each subset of a draw's numbers. Subsets of up to five
// numbers are counted in arrays indexed by their rank among all subsets of that size; the few larger
// ones of each draw in a hash table.
class SubsetCounts
{
public:
    SubsetCounts(int highestBit, std::size_t draws)
        : m_large(draws)
    {
        for (int n = 0; n <= 64; ++n) {
            m_choose[std::size_t(n)][0] = 1;
            for (int k = 1; k <= 7; ++k)
                m_choose[std::size_t(n)][std::size_t(k)] =
                    n == 0 ? 0
                           : m_choose[std::size_t(n - 1)][std::size_t(k - 1)] +
                                 m_choose[std::size_t(n - 1)][std::size_t(k)];
        }
        for (std::size_t k = 0; k < m_arrays.size(); ++k)
            m_arrays[k].assign(std::size_t(m_choose[std::size_t(highestBit + 1)][k]), 0);
    }

    // S[j]: over the draws counted so far, how many j-subsets of the draw each holds, summed.
    std::array<std::int64_t, 8> sums(std::uint64_t mask) { return visit(mask, false); }
    void add(std::uint64_t mask) { visit(mask, true); }

private:
    std::array<std::int64_t, 8> visit(std::uint64_t mask, bool add)
    {
        std::array<int, 64> bits{};
        int k = 0;
        for (std::uint64_t m = mask; m != 0; m &= m - 1)
            bits[std::size_t(k++)] = std::countr_zero(m);
        std::array<std::int64_t, 8> sums{};
        for (std::uint32_t s = 0; s < (std::uint32_t(1) << k); ++s) {
            std::size_t size = 0;
            std::uint64_t rank = 0;
            std::uint64_t subset = 0;
            for (int i = 0; i < k; ++i)
                if (s >> i & 1) {
                    rank += m_choose[std::size_t(bits[std::size_t(i)])][++size];
                    subset |= std::uint64_t(1) << bits[std::size_t(i)];
                }
            if (size < m_arrays.size()) {
                std::int32_t& count = m_arrays[size][std::size_t(rank)];
                if (add)
                    ++count;
                else
                    sums[size] += count;
            } else if (add) {
                m_large.add(subset);
            } else {
                sums[std::min<std::size_t>(size, 7)] += m_large.count(subset);
            }
        }
        return sums;
    }

    std::array<std::array<std::uint64_t, 8>, 65> m_choose{};
    std::array<std::vector<std::int32_t>, 6> m_arrays;
    LargeSubsets m_large;
};

// Exactly k shared numbers, from the sums over subsets, by inclusion and exclusion.
std::array<std::int64_t, 8> exactlyShared(const std::array<std::int64_t, 8>& sums)
{
    std::array<std::int64_t, 8> exact{};
    for (int k = 0; k < 8; ++k) {
        std::int64_t choose = 1; // C(j, k), j from k up
        for (int j = k; j < 8; ++j) {
            exact[std::size_t(k)] += ((j - k) % 2 ? -1 : 1) * choose * sums[std::size_t(j)];
            choose = choose * (j + 1) / (j + 1 - k);
        }
    }
    return exact;
}

} // namespace

Result run(const std::vector<DrawRecord>& records, double startDay, bool mainDrawOnly, int threshold,
           const Hooks& hooks)
{
    std::vector<std::size_t> draws; // the records the analysis looks at
    std::vector<std::uint64_t> masks;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (mainDrawOnly && !records[i].isMainDraw())
            continue;
        draws.push_back(i);
        masks.push_back(maskOf(records[i]));
    }

    // Over draws in date order the earlier draws of a base draw are the ones counted so far, and the
    // table follows from shared subsets without comparing every pair. A base draw that meets the
    // threshold, and any file out of date order, is compared pair by pair as the stop needs.
    bool inOrder = true;
    std::uint64_t allBits = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        inOrder = inOrder && (i == 0 || records[draws[i - 1]].datum <= records[draws[i]].datum);
        allBits |= masks[i];
    }
    std::optional<SubsetCounts> subsets;
    if (inOrder && !draws.empty())
        subsets.emplace(63 - std::countl_zero(allBits | 1), draws.size());
    std::size_t counted = 0;

    Result result;
    for (std::size_t b = 0; b < draws.size(); ++b) {
        const DrawRecord& base = records[draws[b]];
        if (subsets)
            for (; counted < b && records[draws[counted]].datum < base.datum; ++counted)
                subsets->add(masks[counted]);
        if (base.datum < startDay)
            continue;
        if (hooks.stopRequested && hooks.stopRequested()) {
            result.stopped = true;
            return result;
        }
        std::array<std::int64_t, 8> exact{};
        bool pairwise = !subsets;
        if (subsets) {
            exact = exactlyShared(subsets->sums(masks[b]));
            for (int k = std::max(threshold, 0); k < 8; ++k)
                pairwise = pairwise || exact[std::size_t(k)] != 0;
        }
        if (!pairwise) {
            for (std::size_t k = 0; k < result.database.size(); ++k)
                result.database[k] += int(exact[k]);
        } else {
            for (std::size_t e = 0; e < b; ++e) {
                if (records[draws[e]].datum >= base.datum)
                    break; // only draws before the base draw's date
                const int shared = std::popcount(masks[b] & masks[e]);
                tally(result.database, shared);
                if (shared >= threshold) {
                    const QDate found = DrawDate::toQDate(records[draws[e]].datum);
                    if (!hooks.goOn || !hooks.goOn(found)) {
                        result.stoppedAt = found;
                        return result;
                    }
                }
            }
        }
        Table* following[] = {&result.next, &result.second, &result.third};
        for (std::size_t k = 1; k <= 3 && b + k < draws.size(); ++k)
            tally(*following[k - 1], std::popcount(masks[b] & masks[b + k]));
        if (hooks.progress)
            hooks.progress(DrawDate::toQDate(base.datum));
    }
    return result;
}

QByteArray reportRtf(const Result& r, const MessageTable& messages)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\uc1\\f0\\fs20\r\n";
    auto line = [&](const QString& text) { rtf += rtfText(text) + "\\par\r\n"; };
    auto table = [&](Msg title, const Table& t) {
        line(messages.text(title));
        for (int i = 0; i < int(t.size()); ++i)
            line(QString::number(i) + QStringLiteral("x    =>") + QString::number(t[std::size_t(i)]));
    };
    table(Msg::SimilarityDatabase, r.database);
    line(QStringLiteral(" "));
    table(Msg::SimilarityNext, r.next);
    line(QStringLiteral(" "));
    table(Msg::SimilaritySecond, r.second);
    line(QStringLiteral(" "));
    table(Msg::SimilarityThird, r.third);
    rtf += "}\r\n";
    return rtf;
}

} // namespace Similarity
