/*
 * Holds a weight text and a checked flag for each number 1 to highestNumber and moves them to and
 * from a file of one line per number. A RandomTipAnimation counts presses in m_losgeht, and each
 * tick keeps the numbers in positions below that count and draws new, distinct ones for the
 * positions from it up to maxTipp.
 */
#include "tips/ValueList.h"

#include "draws/AtomicFile.h"
#include "draws/Error.h"
#include "language/MessageTable.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

FileError fileError(const QString& what, const QString& path, const QString& detail)
{
    // Formats the message as "what: path", then the detail in parentheses on its own line.
    return FileError{QStringLiteral("%1: %2\n(%3)").arg(what, QDir::toNativeSeparators(path), detail)};
}

} // namespace

ValueList ValueList::fromCounts(const std::array<int, Game::MaxHighestNumber + 1>& counts, int highestNumber)
{
    ValueList list;
    list.highestNumber = highestNumber;
    for (int n = 1; n <= highestNumber; ++n)
        list.entries[std::size_t(n)] = {counts[std::size_t(n)] > 0, QString::number(counts[std::size_t(n)])};
    return list;
}

int ValueList::weightOf(int number) const
{
    // A weight that is not an integer reads as 0.
    return entries[number].weight.trimmed().toInt();
}

void ValueList::applyClick(int number, bool minus)
{
    Entry& e = entries[number];
    bool ok = false;
    int w = e.weight.trimmed().toInt(&ok);
    // Only a checked entry changes its weight by one, with a non-number counted as 0: a checked
    // "abc" plus one gives "1". An unchecked entry only has a non-number or negative weight reset
    // to "0".
    if (e.checked) {
        w = (ok ? w : 0) + (minus ? -1 : 1);
        ok = true;
        e.weight = QString::number(w);
    }
    if (!ok || w < 0)
        e.weight = QStringLiteral("0");
    // A weight that ends at "0" unchecks the entry: a checked "1" with minus becomes "0" and
    // unchecked, and a checked "0" with minus gives -1, then "0".
    if (e.weight == QLatin1String("0"))
        e.checked = false;
}

QString ValueList::statusLine(int number) const
{
    // A number never weighted has no text yet; it counts as what a save would write for it.
    const Entry& e = entries[number];
    const QString weight = e.weight.trimmed();
    return say(Msg::ValueListStatus)
        .arg(number)
        .arg(weight.isEmpty() ? QLatin1String(e.checked ? "1" : "0") : weight);
}

QByteArray ValueList::toFileBytes()
{
    QByteArray bytes;
    for (int n = 1; n <= highestNumber; ++n) {
        Entry& e = entries[n];
        // This write-back changes the entry itself, so after a save a checked entry never has an
        // empty weight.
        if (e.checked && e.weight.isEmpty())
            e.weight = QStringLiteral("1");
        if (e.checked)
            bytes += e.weight.toLatin1();
        // Every number gets a line, empty when unchecked, so line n always belongs to number n.
        bytes += "\r\n";
    }
    return bytes;
}

void ValueList::fromFileBytes(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (int n = 1; n <= highestNumber; ++n) {
        QByteArray line = n - 1 < lines.size() ? lines[n - 1] : QByteArray();
        if (line.endsWith('\r'))
            line.chop(1);
        // Empty lines, and lines missing past the end of the file, give an unchecked entry with
        // weight "1". Any other text, even "0", is taken as a checked weight.
        if (line.isEmpty())
            entries[n] = {false, QStringLiteral("1")};
        else
            entries[n] = {true, QString::fromLatin1(line)};
    }
}

void ValueList::save(const QString& path)
{
    const QByteArray bytes = toFileBytes();
    // AtomicFile::replace reports failure as a non-empty reason text and success as an empty one.
    if (const QString reason = AtomicFile::replace(path, bytes); !reason.isEmpty())
        throw fileError(say(Msg::ValueListNotWritten), path, reason);
}

void ValueList::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(say(Msg::ValueListNotRead), path, file.errorString());
    fromFileBytes(file.readAll());
}

RandomTipAnimation::Press RandomTipAnimation::press()
{
    // With maxTipp 3 the presses give Started (count 1), Kept (2), Kept (3), then Stopped.
    // Starting clears the earlier tip.
    if (!m_running) {
        m_running = true;
        m_tippreihe = {};
        m_losgeht = 1;
        return Press::Started;
    }
    if (m_losgeht < maxTipp) {
        ++m_losgeht;
        return Press::Kept;
    }
    stop();
    return Press::Stopped;
}

void RandomTipAnimation::stop()
{
    m_running = false;
    m_losgeht = 1;
}

std::array<bool, Game::MaxHighestNumber + 1> RandomTipAnimation::tick(RandomSource& random)
{
    std::array<bool, Game::MaxHighestNumber + 1> checked{};
    // Positions run from 1 to maxTipp, clamped to 1 through Capacity - 1, so index 0 is never
    // used.
    const int last = std::clamp(maxTipp, 1, Capacity - 1);
    // Positions below m_losgeht keep their numbers from earlier ticks and are marked first, so new
    // draws avoid them.
    for (int i = 1; i < m_losgeht; ++i)
        checked[m_tippreihe[i]] = true;
    for (int i = m_losgeht; i <= last; ++i) {
        int b = 0;
        // The draw is repeated while the number is already marked, so the tip never holds a number
        // twice.
        do
            b = int(random.random(std::uint32_t(highestNumber))) + 1;
        while (checked[b]);
        m_tippreihe[i] = b;
        checked[b] = true;
    }
    return checked;
}
