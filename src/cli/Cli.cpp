/*
 * Holds the core of the command line. Static RegisterCommand and ProvideCommand objects fill a
 * command registry. Args removes each option from the argument list as a command asks for it, so
 * finish() can reject whatever is left. Context builds the session from the read-only settings
 * store plus the context's overrides. Output helpers write JSON or plain lines to standard output
 * and throw CommandError on a short write. parseTip, applyTipArgs and applyOptionArgs turn --tip,
 * --tip-file and --set into sheet rows and generator options.
 */
#include "cli/Cli.h"

#include "draws/DrawDate.h"
#include "draws/GameEras.h"
#include "session/SettingsStore.h"
#include "tipfiles/TipFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Cli {

namespace {
// A function-local static is built on first use, so registrations made during other files' static
// initialisation always find it constructed.
std::vector<Command>& registry()
{
    static std::vector<Command> all;
    return all;
}
} // namespace

Args::Args(QStringList args)
    : m_args(std::move(args))
{
}

// Takes every occurrence of the option, and the last one wins: "--x a --x b" returns b and removes
// all four entries. An option with nothing after it throws.
std::optional<QString> Args::value(const QString& option)
{
    std::optional<QString> result;
    for (qsizetype i = 0; i < m_args.size();) {
        if (m_args[i] == option) {
            if (i + 1 >= m_args.size())
                throw UsageError{option + QStringLiteral(" needs a value")};
            result = m_args[i + 1];
            m_args.remove(i, 2);
        } else {
            ++i;
        }
    }
    return result;
}

// Collects every value of the option in order and removes both the option and its value each time.
QStringList Args::values(const QString& option)
{
    QStringList result;
    for (qsizetype i = 0; i < m_args.size();) {
        if (m_args[i] == option) {
            if (i + 1 >= m_args.size())
                throw UsageError{option + QStringLiteral(" needs a value")};
            result << m_args[i + 1];
            m_args.remove(i, 2);
        } else {
            ++i;
        }
    }
    return result;
}

// Removes every copy of the flag and reports whether there was at least one.
bool Args::flag(const QString& option)
{
    return m_args.removeAll(option) > 0;
}

// Takes the first argument that does not start with "--". A value whose option has not been
// consumed yet also qualifies, so options should be taken before this is called.
std::optional<QString> Args::positional()
{
    for (qsizetype i = 0; i < m_args.size(); ++i)
        if (!m_args[i].startsWith(QLatin1String("--")))
            return m_args.takeAt(i);
    return std::nullopt;
}

// Only the first leftover argument is named in the error.
void Args::finish() const
{
    if (!m_args.isEmpty())
        throw UsageError{QStringLiteral("unexpected argument: ") + m_args.first()};
}

std::optional<QDate> Args::date(const QString& option)
{
    const auto text = value(option);
    if (!text)
        return std::nullopt;
    const QDate d = DrawDate::parse(*text);
    if (!d.isValid())
        throw UsageError{option + QStringLiteral(": not a date dd.mm.yyyy: ") + *text};
    // Earlier dates than the pickers' are taken (a lookup before the first draw), but not dates no draw
    // file can hold: negative years, the year 9999.
    static const QDate first(1900, 1, 1);
    static const QDate last(2199, 12, 31);
    // Limits dates to 01.01.1900 to 31.12.2199 inclusive.
    if (d < first || d > last)
        throw UsageError{QStringLiteral("%1: %2 lies outside %3 to %4")
                             .arg(option, *text, DrawDate::format(first), DrawDate::format(last))};
    return d;
}

std::optional<int> Args::integer(const QString& option)
{
    const auto text = value(option);
    if (!text)
        return std::nullopt;
    bool ok = false;
    // toInt also fails on values that overflow int, so those become usage errors too.
    const int v = text->toInt(&ok);
    if (!ok)
        throw UsageError{option + QStringLiteral(": not a whole number: ") + *text};
    return v;
}

void warn(const QString& text)
{
    const QByteArray bytes = (QStringLiteral("numerant-cli: warning: ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

Session Context::makeSession() const
{
    // The order matters: stored settings are restored first, then the context's game rules,
    // messages and language override them.
    Session s(home);
    // What the window showed when it was last closed; the command line never writes the store.
    const SettingsStore store = SettingsStore::openDefault(SettingsStore::Mode::ReadOnly);
    if (store.unreadable()) {
        // Static, so the warning appears at most once per process however many sessions are built.
        static bool warned = false;
        if (!warned) {
            warned = true;
            warn(QStringLiteral("the settings store %1 cannot be read; the designed defaults are used")
                     .arg(QDir::toNativeSeparators(store.filePath())));
        }
    }
    StoredSettings::restoreAll(store, s);
    if (gameRules)
        s.gameRules = *gameRules;
    if (messages)
        s.messages.replaceAll(*messages);
    if (language)
        s.language = *language;
    // The callback captures the draw file path by value. It warns only when records were skipped,
    // and only once per process.
    s.drawsRead = [path = s.drawFile().path()](int skipped) {
        static bool warned = false;
        if (skipped == 0 || warned)
            return;
        warned = true;
        warn(QStringLiteral("%1 record(s) of %2 skipped: their date is not a draw date from %3 to 31.12.2199")
                 .arg(skipped)
                 .arg(path, DrawDate::format(DrawDate::earliestPickerDate())));
    };
    return s;
}

const std::vector<Command>& commands()
{
    return registry();
}

RegisterCommand::RegisterCommand(const char* name, const char* usage, std::function<int(Context&)> run,
                                 HomeUse home)
{
    // Commands are kept in the order their static objects are constructed.
    registry().push_back({QString::fromUtf8(name), QString::fromUtf8(usage), std::move(run), home});
}

ProvideCommand::ProvideCommand(const char* name, std::function<int(Context&)> run)
{
    // Provided commands have no usage text and always use HomeUse::ReadOnly.
    registry().push_back({QString::fromUtf8(name), QString(), std::move(run), HomeUse::ReadOnly});
}

void printJson(const QJsonValue& value)
{
    QByteArray bytes;
    // A scalar is wrapped in a one-element array and the brackets are cut off: 5 becomes "[5]" and
    // then "5".
    if (value.isObject())
        bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        bytes = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else
        bytes = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    bytes += '\n';
    writeAll(stdout, bytes);
}

void printLine(const QString& line)
{
    writeAll(stdout, line.toUtf8() + '\n');
}

void writeAll(FILE* to, const QByteArray& bytes)
{
    // Any short write, including one of zero bytes, throws.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to) != size_t(bytes.size()))
        throw CommandError{outputErrorMessage(to)};
}

QString outputErrorMessage(FILE* to)
{
    // errno is read when the message is built, so this has to be called right after the failed
    // write.
    return QStringLiteral("cannot write to %1: %2")
        .arg(to == stderr ? QStringLiteral("standard error") : QStringLiteral("standard output"),
             QString::fromLocal8Bit(std::strerror(errno)));
}

void applyOptionArgs(Args& args, Session& session)
{
    for (const QString& setting : args.values(QStringLiteral("--set"))) {
        // The key is the text before the first '=' and the value is everything after it. So
        // "a=b=3" gives key a and value "b=3", which fails toInt.
        const auto name = setting.section(QLatin1Char('='), 0, 0);
        bool ok = false;
        const int value = setting.section(QLatin1Char('='), 1).toInt(&ok);
        const GeneratorOptions::Field* field = GeneratorOptions::field(name);
        if (!ok || !field)
            throw UsageError{QStringLiteral("--set KEY=VALUE with a known option key or control name: ") +
                             setting};
        // The window's controls cannot show another value; clamping it would run other options than asked.
        if (value < field->minimum || value > field->maximum)
            throw UsageError{QStringLiteral("--set %1: %2 lies outside %3..%4")
                                 .arg(name)
                                 .arg(value)
                                 .arg(field->minimum)
                                 .arg(field->maximum)};
        session.options.set(*field, value);
    }
    // A minimum above its maximum lets no tip pass: every run would end without tips.
    if (const auto reversed = session.options.reversedPair())
        throw UsageError{QStringLiteral("--set: %1=%2 lies above %3=%4")
                             .arg(QLatin1String(reversed->min->key))
                             .arg(session.options.get(*reversed->min))
                             .arg(QLatin1String(reversed->max->key))
                             .arg(session.options.get(*reversed->max))};
}

TipSheet::Row parseTip(const QString& text, const Game& game)
{
    // Needs exactly TipSheet::Cells comma-separated parts; "1,2,3" fails.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != TipSheet::Cells)
        throw UsageError{QStringLiteral("a tip needs seven numbers n1,...,n7: ") + text};
    TipSheet::Row row{};
    for (int i = 0; i < TipSheet::Cells; ++i) {
        row[i] = TipSheet::cellValue(parts[i], game);
        // A value of 0 from cellValue is treated as a rejected cell.
        if (row[i] == 0)
            throw UsageError{QStringLiteral("not a number 1..%1 in tip: ").arg(game.highestNumber) + text};
    }
    if (TipSheet::hasRepeat(row))
        throw UsageError{QStringLiteral("a number appears twice in tip: ") + text};
    return row;
}

void applyTipArgs(Args& args, Session& session)
{
    const QStringList tips = args.values(QStringLiteral("--tip"));
    // More --tip values than sheet rows is an error, not a truncation.
    if (tips.size() > TipSheet::Rows)
        throw UsageError{QStringLiteral("at most twelve --tip")};
    if (const auto file = args.value(QStringLiteral("--tip-file"))) {
        if (!tips.isEmpty())
            throw UsageError{QStringLiteral("--tip and --tip-file exclude each other")};
        // As the load button does: read and check first, then clear the unlocked rows and fill from the file.
        const QByteArray bytes = TipFile::read(*file);
        const Game game = session.tipGame();
        TipFile::checkRange(bytes, game);
        const TipFile::Contents contents =
            TipFile::parse(bytes, game, LanguageFiles::codePageOf(session.language));
        // Locked rows keep their cells when a file is loaded.
        for (int r = 0; r < TipSheet::Rows; ++r)
            if (!session.sheet.locked[r])
                session.sheet.clearRow(r);
        TipFile::apply(contents, session.sheet, session.ticketNumber);
        return;
    }
    // Without --tip or --tip-file the restored sheet is used unchanged.
    if (tips.isEmpty())
        return;
    // With --tip every row is cleared, locked ones included, and the tips fill the rows from the
    // first one onwards.
    for (int r = 0; r < TipSheet::Rows; ++r)
        session.sheet.clearRow(r);
    for (int r = 0; r < tips.size(); ++r)
        session.sheet.cells[r] = parseTip(tips[r], session.tipGame());
}

QJsonObject gameJson(const Game& game)
{
    return QJsonObject{
        {QStringLiteral("highest"), game.highestNumber},
        {QStringLiteral("numbers"), game.numbersPerDraw},
        {QStringLiteral("drawDays"), QJsonArray::fromStringList(GameEras::drawDayNames(game))}};
}

namespace {

QJsonValue drawJson(const DrawRecord& r)
{
    QJsonArray numbers;
    for (int n : r.zahlen)
        numbers << n;
    return QJsonObject{{QStringLiteral("numbers"), numbers}, {QStringLiteral("bonus"), r.bonus}};
}

} // namespace

QJsonObject mergeReport(const DrawImport::MergeResult& result)
{
    QJsonArray conflicts;
    for (const auto& c : result.conflicts)
        conflicts << QJsonObject{{QStringLiteral("date"), DrawDate::format(c.file.datum)},
                                 {QStringLiteral("file"), drawJson(c.file)},
                                 {QStringLiteral("stored"), c.stored ? drawJson(*c.stored) : QJsonValue()}};
    return QJsonObject{{QStringLiteral("added"), int(result.appended.size())},
                       {QStringLiteral("skipped"), result.skipped},
                       {QStringLiteral("conflicts"), conflicts}};
}

} // namespace Cli
