/*
 * Holds named settings of three types (integer, text, binary) in a map, filled from a JSON file
 * or, on Windows through openDefault, from the registry; nothing reaches disk until commit. The
 * StoredSettings part lists every persisted value with its group and a restore and a save
 * function, in the order start-up reads them. restore walks the groups the caller names; a
 * ReadError ends the rest of that group, keeping its defaults, and for noted groups adds the
 * value's name to the returned list for one notice. restoreAll fixes the group order, restoring
 * the game rules before the numbers because the tip cells depend on them, and save writes every
 * listed value before one commit.
 */
#include "session/SettingsStore.h"

#include "draws/AtomicFile.h"
#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "language/MessageTable.h"
#include "session/Session.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// The same name serves as the JSON "type" field and in error texts; "unreadable" is never accepted
// back by valueFromJson.
const char* typeName(SettingsStore::Type type)
{
    switch (type) {
    case SettingsStore::Type::Integer:
        return "integer";
    case SettingsStore::Type::Text:
        return "text";
    case SettingsStore::Type::Binary:
        return "binary";
    case SettingsStore::Type::Unreadable:
        break;
    }
    return "unreadable";
}

bool isHex(const QString& text)
{
    // fromHex needs whole byte pairs: "0aFF" passes, "abc" does not.
    if (text.size() % 2 != 0)
        return false;
    // The check on 128 keeps characters beyond ASCII away from isxdigit.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return std::isxdigit(c.unicode()) != 0 && c.unicode() < 128; });
}

// An entry whose type and data do not match keeps a default-constructed Value, so one damaged
// entry does not spoil the rest.
SettingsStore::Value valueFromJson(const QJsonValue& json)
{
    SettingsStore::Value v;
    const QJsonObject o = json.toObject();
    const QString type = o.value(QLatin1String("type")).toString();
    const QJsonValue data = o.value(QLatin1String("value"));
    if (type == QLatin1String("integer") && data.isDouble()) {
        const double d = data.toDouble();
        // Only whole numbers within qint32 are taken: 3.0 is, 3.5 and 2147483648 are not.
        if (d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0) {
            v.type = SettingsStore::Type::Integer;
            v.integer = qint32(d);
        }
    } else if (type == QLatin1String("text") && data.isString()) {
        v.type = SettingsStore::Type::Text;
        v.text = data.toString();
    } else if (type == QLatin1String("binary") && data.isString() && isHex(data.toString())) {
        v.type = SettingsStore::Type::Binary;
        v.bytes = QByteArray::fromHex(data.toString().toLatin1());
    }
    return v;
}

#ifdef Q_OS_WIN
QString registryPath()
{
    return QStringLiteral("HKEY_CURRENT_USER") + QLatin1String(SettingsStore::KeyPath);
}
#endif

} // namespace

SettingsStore::SettingsStore(const QString& filePath, Mode mode)
    : m_path(filePath)
    , m_mode(mode)
{
    QFile file(filePath);
    // A missing file leaves an empty store that counts as readable, so a first start runs on
    // defaults.
    if (!file.exists())
        return;
    // Set before the open so a failed open or parse leaves the store marked unreadable.
    m_unreadable = true;
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    if (auto values = parse(bytes)) {
        m_values = std::move(*values);
        m_unreadable = false;
        return;
    }
    // A read-only store leaves the damaged file where it is.
    if (mode == Mode::ReadOnly)
        return;
    // Keep the damaged file for the user instead of overwriting it on the next close.
    const QString aside = filePath + QStringLiteral(".corrupt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // The suffix is ".corrupt-" plus the local time to the millisecond; if the rename fails the
    // store turns read-only so commit never writes over the damaged file.
    if (QFile::rename(filePath, aside))
        m_keptAside = aside;
    else
        m_mode = Mode::ReadOnly;
}

SettingsStore SettingsStore::openDefault(Mode mode)
{
#ifdef Q_OS_WIN
    SettingsStore store;
    store.m_registry = true;
    store.m_mode = mode;
    QSettings registry(registryPath(), QSettings::NativeFormat);
    // Every child key is inserted, with a default Value for a registry type other than the three
    // handled.
    for (const QString& name : registry.childKeys()) {
        const QVariant v = registry.value(name);
        Value value;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
            value.type = Type::Integer;
            // Read as unsigned and cast, so a stored 4294967295 comes back as -1.
            value.integer = qint32(v.toUInt());
            break;
        case QMetaType::QString:
            value.type = Type::Text;
            value.text = v.toString();
            break;
        case QMetaType::QByteArray:
            value.type = Type::Binary;
            value.bytes = v.toByteArray();
            break;
        default:
            break;
        }
        store.m_values.insert(name, value);
    }
    return store;
#else
    // Elsewhere the store is the JSON file under the user's configuration folder.
    return SettingsStore(defaultFilePath(), mode);
#endif
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Torvane/Korvex.json");
}

// Both a missing name and a wrong type throw ReadError, which restore() uses to end a group.
const SettingsStore::Value& SettingsStore::typed(const QString& name, Type type) const
{
    const auto it = m_values.constFind(name);
    if (it == m_values.constEnd())
        throw ReadError{QStringLiteral("no value ") + name};
    if (it->type != type)
        throw ReadError{QStringLiteral("value ") + name + QStringLiteral(" is not of type ") +
                        QLatin1String(typeName(type))};
    return *it;
}

bool SettingsStore::readBool(const QString& name) const
{
    // Any nonzero integer reads as true.
    return typed(name, Type::Integer).integer != 0;
}

qint32 SettingsStore::readInteger(const QString& name) const
{
    return typed(name, Type::Integer).integer;
}

QString SettingsStore::readText(const QString& name) const
{
    return typed(name, Type::Text).text;
}

double SettingsStore::readDate(const QString& name) const
{
    const QByteArray& bytes = typed(name, Type::Binary).bytes;
    // A date is exactly the 8 bytes of one double.
    if (bytes.size() != int(sizeof(double)))
        throw ReadError{QStringLiteral("value ") + name + QStringLiteral(" is not a date")};
    // The bits are read little-endian and copied into the double, so the file reads the same on
    // any host byte order.
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double days = 0;
    std::memcpy(&days, &bits, sizeof days);
    // Days outside what a date can be (NaN, infinities, far beyond the calendar) are not a date.
    if (!std::isfinite(days) || std::abs(days) > 3.0e6)
        throw ReadError{QStringLiteral("value ") + name + QStringLiteral(" is not a date")};
    return days;
}

void SettingsStore::writeBool(const QString& name, bool value)
{
    // Booleans are stored as the integers 1 and 0.
    writeInteger(name, value ? 1 : 0);
}

void SettingsStore::writeInteger(const QString& name, qint32 value)
{
    Value v;
    v.type = Type::Integer;
    v.integer = value;
    // insert replaces an earlier value of the same name, whatever its type.
    m_values.insert(name, v);
}

void SettingsStore::writeText(const QString& name, const QString& value)
{
    Value v;
    v.type = Type::Text;
    v.text = value;
    m_values.insert(name, v);
}

void SettingsStore::writeDate(const QString& name, double days)
{
    quint64 bits = 0;
    // The exact mirror of readDate: the double's bits, little-endian, as 8 binary bytes.
    std::memcpy(&bits, &days, sizeof days);
    Value v;
    v.type = Type::Binary;
    v.bytes.resize(sizeof bits);
    qToLittleEndian(bits, v.bytes.data());
    m_values.insert(name, v);
}

void SettingsStore::writeValue(const QString& name, const Value& value)
{
    m_values.insert(name, value);
}

void SettingsStore::commit()
{
    // A read-only store returns without writing and without error.
    if (m_mode == Mode::ReadOnly)
        return;
#ifdef Q_OS_WIN
    if (m_registry) {
        QSettings registry(registryPath(), QSettings::NativeFormat);
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            // Only the three readable types are written; any other value is skipped.
            if (it->type == Type::Integer)
                registry.setValue(it.key(), int(it->integer));
            else if (it->type == Type::Text)
                registry.setValue(it.key(), it->text);
            else if (it->type == Type::Binary)
                registry.setValue(it.key(), it->bytes);
        }
        registry.sync();
        // A failed sync throws FileError with the message for unsaved settings.
        if (registry.status() != QSettings::NoError)
            throw FileError{say(Msg::SettingsNotSaved)};
        return;
    }
#endif
    // A store without a file path has nowhere to write.
    if (m_path.isEmpty())
        return;
    // The folder is created first, as on a first save it may not exist yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // AtomicFile::replace returns an empty reason on success; any reason is thrown together with
    // the path.
    if (const QString reason = AtomicFile::replace(m_path, serialize(m_values)); !reason.isEmpty())
        throw FileError{reason + QStringLiteral(": ") + m_path};
}

QByteArray SettingsStore::serialize(const QMap<QString, Value>& values)
{
    QJsonObject all;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QJsonObject entry;
        switch (it->type) {
        case Type::Integer:
            // An integer 5 becomes {"value": 5, "type": "integer"} under its name.
            entry.insert(QLatin1String("value"), it->integer);
            break;
        case Type::Text:
            entry.insert(QLatin1String("value"), it->text);
            break;
        case Type::Binary:
            // Binary values are written as hex text, which valueFromJson checks with isHex when
            // read back.
            entry.insert(QLatin1String("value"), QString::fromLatin1(it->bytes.toHex()));
            break;
        case Type::Unreadable:
            continue; // nothing that could be read back
        }
        entry.insert(QLatin1String("type"), QLatin1String(typeName(it->type)));
        all.insert(it.key(), entry);
    }
    QJsonObject root;
    // The "key" field is written for the reader of the file; parse does not check it.
    root.insert(QLatin1String("key"), QLatin1String(KeyPath));
    root.insert(QLatin1String("values"), all);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<QMap<QString, SettingsStore::Value>> SettingsStore::parse(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Only invalid JSON or a document that is no object, and below a missing "values" object,
    // makes the whole file unreadable.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue values = doc.object().value(QLatin1String("values"));
    if (!values.isObject())
        return std::nullopt;
    QMap<QString, Value> result;
    const QJsonObject o = values.toObject();
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        result.insert(it.key(), valueFromJson(it.value()));
    return result;
}

namespace StoredSettings {

namespace {

// Collects the stored values that were not taken as stored, for one notice to the user.
class Notes
{
public:
    // The value cut or clamped to what the program can show.
    template <typename T> T adjusted(const QString& name, const T& stored, const T& taken)
    {
        // The name is noted only when the taken value differs: clamped(n, 15, 0, 1) returns 1 and
        // notes n.
        if (taken != stored)
            m_names << name;
        return taken;
    }
    QString cut(const QString& name, const QString& text, qsizetype length)
    {
        // left() keeps a text within length unchanged, so only a longer text is noted.
        return adjusted(name, text, text.left(length));
    }
    int clamped(const QString& name, int value, int low, int high)
    {
        return adjusted(name, value, std::clamp(value, low, high));
    }
    // The value that stopped its group: it and the rest of the group keep their defaults.
    void reset(const QString& name) { m_names << name; }
    QStringList names() const { return m_names; }

private:
    QStringList m_names;
};

// The restore steps of start-up, in their order. A value that cannot be read stops its group; the
// silent groups say nothing about it.
enum class Group
{
    Switches, // check boxes, comparison switches, window size
    Numbers,  // language, up-downs, edits
    Ticket,
    Proxy,
    Source, // silent
    StartDate,
    GameRules, // silent
    Locks      // silent; older versions stored none
};

bool noted(Group group)
{
    // Noted groups name the value that stopped them; the silent ones pass a failure by without a
    // word.
    return group != Group::Source && group != Group::GameRules && group != Group::Locks;
}

// One stored value: its name in the store, its group, and how it reaches the session or the window.
// restore() throws ReadError for a value of another type.
struct Stored
{
    QString name;
    Group group = Group::Switches;
    // Reads the value by name into the session or the window, noting anything it had to change.
    std::function<void(const SettingsStore&, const QString&, Session&, const WindowState&, Notes&)> restore;
    // Writes the value from the session or the window into the store.
    std::function<void(SettingsStore&, const QString&, const Session&, const WindowState&)> save;
};

// left() with this length keeps any text whole, so such a value is never noted as cut.
constexpr qsizetype Unlimited = std::numeric_limits<qsizetype>::max();

Stored option(const GeneratorOptions::Field& f)
{
    // A flag is any nonzero integer, stored back as 1 or 0.
    if (f.kind == GeneratorOptions::Kind::Flag)
        return {QLatin1String(f.stored), Group::Switches,
                [&f](const SettingsStore& store, const QString& name, Session& s, const WindowState&,
                     Notes&) { s.options.set(f, store.readBool(name) ? 1 : 0); },
                [&f](SettingsStore& store, const QString& name, const Session& s, const WindowState&) {
                    store.writeBool(name, s.options.get(f) != 0);
                }};
    return {
        QLatin1String(f.stored), Group::Numbers,
        [&f](const SettingsStore& store, const QString& name, Session& s, const WindowState&, Notes& notes) {
            const int v = store.readInteger(name);
            s.options.set(f, v);
            // The value is compared with what the options hold after set(), so a value that set()
            // changes is noted.
            notes.adjusted(name, v, s.options.get(f));
        },
        [&f](SettingsStore& store, const QString& name, const Session& s, const WindowState&) {
            store.writeInteger(name, s.options.get(f));
        }};
}

// An option kept a second time as the text of its edit field; a text that is no number is ignored.
Stored optionText(const char* key)
{
    // The field is looked up by its key; the value is stored under the name of its edit field.
    const GeneratorOptions::Field& f = *GeneratorOptions::field(QLatin1String(key));
    return {
        QLatin1String(f.edit), Group::Numbers,
        [&f](const SettingsStore& store, const QString& name, Session& s, const WindowState&, Notes& notes) {
            bool ok = false;
            // The text is cut before trimming, so a text longer than MaxEditText is noted even if
            // the cut part was blanks.
            const int v = notes.cut(name, store.readText(name), MaxEditText).trimmed().toInt(&ok);
            if (ok)
                s.options.set(f, v);
        },
        [&f](SettingsStore& store, const QString& name, const Session& s, const WindowState&) {
            store.writeText(name, QString::number(s.options.get(f)));
        }};
}

Stored tipCell(int row, int cell)
{
    // The name counts on from the row's first edit number: were it 10 for the row, cell 2 would be
    // stored as Edit12.
    return {QStringLiteral("Edit%1").arg(TipSheet::FirstEdit[std::size_t(row)] + cell), Group::Numbers,
            [row, cell](const SettingsStore& store, const QString& name, Session& s, const WindowState&,
                        Notes& notes) {
                const QString text = notes.cut(name, store.readText(name), MaxEditText);
                // The cell text is read against the widest game, which is why the game rules are
                // restored before this group.
                s.sheet.cells[std::size_t(row)][std::size_t(cell)] =
                    TipSheet::cellValue(text, s.widestGame());
            },
            [row, cell](SettingsStore& store, const QString& name, const Session& s, const WindowState&) {
                store.writeText(name, TipSheet::cellText(s.sheet.cells[std::size_t(row)][std::size_t(cell)]));
            }};
}

// A lock that cannot be read leaves its row unlocked and the other rows as stored.
Stored rowLock(int row)
{
    // Rows count from 1 in the name: row 0 is stored as TippGesperrt1.
    return {QStringLiteral("TippGesperrt%1").arg(row + 1), Group::Locks,
            [row](const SettingsStore& store, const QString& name, Session& s, const WindowState&, Notes&) {
                try {
                    // The error is caught here, so one bad lock never ends the Locks group.
                    s.sheet.locked[std::size_t(row)] = store.readBool(name);
                } catch (const SettingsStore::ReadError&) {
                }
            },
            [row](SettingsStore& store, const QString& name, const Session& s, const WindowState&) {
                store.writeBool(name, s.sheet.locked[std::size_t(row)]);
            }};
}

Stored flag(const char* name, bool Session::*field)
{
    return {QLatin1String(name), Group::Switches,
            [field](const SettingsStore& store, const QString& n, Session& s, const WindowState&, Notes&) {
                // field points to the session member that takes the value.
                s.*field = store.readBool(n);
            },
            [field](SettingsStore& store, const QString& n, const Session& s, const WindowState&) {
                store.writeBool(n, s.*field);
            }};
}

// A check box only the window holds.
Stored windowBox(const char* name, const char* control)
{
    const QString box = QLatin1String(control);
    return {QLatin1String(name), Group::Switches,
            [box](const SettingsStore& store, const QString& n, Session&, const WindowState& window, Notes&) {
                // Read before the window is asked, so a value of another type ends the group even
                // without a window.
                const bool checked = store.readBool(n);
                if (window.setCheckBox)
                    window.setCheckBox(box, checked);
            },
            [box](SettingsStore& store, const QString& n, const Session&, const WindowState& window) {
                // Without a window, or when it gives no state for the box, the value is not
                // written and the store keeps what it had.
                if (!window.checkBox)
                    return;
                if (const std::optional<bool> checked = window.checkBox(box))
                    store.writeBool(n, *checked);
            }};
}

// An integer clamped to the range its control shows.
Stored integer(const char* name, Group group, int Session::*field, int low, int high)
{
    return {
        QLatin1String(name), group,
        [field, low, high](const SettingsStore& store, const QString& n, Session& s, const WindowState&,
                           Notes& notes) { s.*field = notes.clamped(n, store.readInteger(n), low, high); },
        [field](SettingsStore& store, const QString& n, const Session& s, const WindowState&) {
            store.writeInteger(n, s.*field);
        }};
}

Stored text(const char* name, Group group, QString Session::*field, qsizetype longest)
{
    return {QLatin1String(name), group,
            [field, longest](const SettingsStore& store, const QString& n, Session& s, const WindowState&,
                             Notes& notes) { s.*field = notes.cut(n, store.readText(n), longest); },
            [field](SettingsStore& store, const QString& n, const Session& s, const WindowState&) {
                store.writeText(n, s.*field);
            }};
}

// The window's normal height or width; the window takes what fits the screen.
Stored windowSize(const char* name, std::function<int(int)> WindowState::*set, int (QSize::*get)() const)
{
    return {QLatin1String(name), Group::Switches,
            [set](const SettingsStore& store, const QString& n, Session&, const WindowState& window,
                  Notes& notes) {
                // The stored size is read even without a window so its type is still checked.
                const int stored = store.readInteger(n);
                if (window.*set)
                    notes.adjusted(n, stored, (window.*set)(stored));
            },
            [get](SettingsStore& store, const QString& n, const Session&, const WindowState& window) {
                // The normal size is saved only when the window provides one.
                if (window.normalSize)
                    store.writeInteger(n, (*window.normalSize.*get)());
            }};
}

// The old program read the numbered values of a kind in the order of their numbers; with one prefix
// a shorter name is a smaller number.
void appendByNumber(std::vector<Stored>& all, std::vector<Stored> series)
{
    // Ordered by length first: Edit9 comes before Edit10, though Edit10 sorts first as plain text.
    std::stable_sort(series.begin(), series.end(), [](const Stored& a, const Stored& b) {
        return std::pair(a.name.size(), a.name) < std::pair(b.name.size(), b.name);
    });
    std::move(series.begin(), series.end(), std::back_inserter(all));
}

std::vector<Stored> options(GeneratorOptions::Kind kind)
{
    std::vector<Stored> stored;
    // Only fields of the asked kind with a nonempty stored name are persisted.
    for (const GeneratorOptions::Field& f : GeneratorOptions::fields())
        if (f.kind == kind && *f.stored != '\0')
            stored.push_back(option(f));
    return stored;
}

// Every stored value in the order start-up reads it: the generator options come from their table,
// the rest from this one.
const std::vector<Stored>& storedValues()
{
    // Built once, on the first call, and shared by every later restore and save.
    static const std::vector<Stored> all = [] {
        std::vector<Stored> v;
        // The option flags and the extra check boxes are sorted together by their numbers.
        std::vector<Stored> checkBoxes = options(GeneratorOptions::Kind::Flag);
        checkBoxes.push_back(flag("Chekcbox16", &Session::mainDrawOnly));
        checkBoxes.push_back(windowBox("Chekcbox31", "CheckBox31"));
        checkBoxes.push_back(windowBox("Chekcbox32", "CheckBox32"));
        appendByNumber(v, std::move(checkBoxes));
        // Switches: anything but 0 and 1 is no state the window can show.
        v.push_back(integer("Spiel77Ja", Group::Switches, &Session::compareTicket, 0, 1));
        v.push_back(integer("Super6Ja", Group::Switches, &Session::compareSuper6, 0, 1));
        v.push_back(windowSize("height", &WindowState::setHeight, &QSize::height));
        v.push_back(windowSize("width", &WindowState::setWidth, &QSize::width));
        v.push_back(windowBox("CheckBoxFundFragen", "CheckBoxFundFragen"));

        // A number of no language loads none.
        v.push_back(integer("Sprache", Group::Numbers, &Session::language, std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()));
        std::vector<Stored> upDowns = options(GeneratorOptions::Kind::Number);
        upDowns.push_back(
            {QStringLiteral("UpDown8"), Group::Numbers,
             [](const SettingsStore& store, const QString& n, Session& s, const WindowState&, Notes& notes) {
                 // The tip count is clamped between 1 and the number of rows.
                 s.sheet.tipCount = notes.clamped(n, store.readInteger(n), 1, TipSheet::Rows);
             },
             [](SettingsStore& store, const QString& n, const Session& s, const WindowState&) {
                 store.writeInteger(n, s.sheet.tipCount);
             }});
        appendByNumber(v, std::move(upDowns));
        std::vector<Stored> edits{optionText("notInDatabase.hits")};
        for (int row = 0; row < TipSheet::Rows; ++row)
            for (int cell = 0; cell < TipSheet::Cells; ++cell)
                edits.push_back(tipCell(row, cell));
        appendByNumber(v, std::move(edits));

        for (int row = 0; row < TipSheet::Rows; ++row)
            v.push_back(rowLock(row));

        v.push_back(text("Losnummer", Group::Ticket, &Session::ticketNumber, MaxTicketNumber));
        v.push_back(text("ProxyHostEdit", Group::Proxy, &Session::proxyHost, MaxProxyHost));
        v.push_back(text("ProxyPortEdit", Group::Proxy, &Session::proxyPort, MaxProxyPort));
        v.push_back(text("UpdateServerEdit", Group::Source, &Session::updateServer, Unlimited));
        v.push_back(text("CsvUpdateUrlEdit", Group::Source, &Session::csvUpdateUrl, Unlimited));
        // 0: the operator's CSV file, 1: the maker's server
        v.push_back({QStringLiteral("UpdateSource"), Group::Source,
                     [](const SettingsStore& store, const QString& n, Session& s, const WindowState&,
                        Notes&) { s.updateFromCsv = store.readInteger(n) == 0; },
                     [](SettingsStore& store, const QString& n, const Session& s, const WindowState&) {
                         store.writeInteger(n, s.updateFromCsv ? 0 : 1);
                     }});
        v.push_back(
            {QStringLiteral("DateTimePicker2"), Group::StartDate,
             [](const SettingsStore& store, const QString& n, Session& s, const WindowState&, Notes&) {
                 try {
                     // The picker accepts nothing before its earliest date.
                     s.startDate =
                         std::max(DrawDate::toQDate(store.readDate(n)), DrawDate::earliestPickerDate());
                 } catch (const SettingsStore::ReadError&) {
                     // On a bad value the start date falls back to the earliest and the error is
                     // passed on, so the group is ended and the value noted.
                     s.startDate = DrawDate::earliestPickerDate();
                     throw;
                 }
             },
             [](SettingsStore& store, const QString& n, const Session& s, const WindowState&) {
                 store.writeDate(n, DrawDate::fromQDate(s.startDate));
             }});
        // 0 as played, 1 classic; anything else keeps the default.
        v.push_back(
            {QStringLiteral("Spielregeln"), Group::GameRules,
             [](const SettingsStore& store, const QString& n, Session& s, const WindowState&, Notes&) {
                 const int rules = store.readInteger(n);
                 // Only 0 and 1 change the rules; any other integer keeps them as they were.
                 if (rules == 0 || rules == 1)
                     s.gameRules = rules == 0 ? GameRules::AsPlayed : GameRules::Classic;
             },
             [](SettingsStore& store, const QString& n, const Session& s, const WindowState&) {
                 store.writeInteger(n, s.gameRules == GameRules::Classic ? 1 : 0);
             }});
        return v;
    }();
    return all;
}

QStringList restore(const SettingsStore& store, Session& session, const WindowState& window,
                    std::initializer_list<Group> groups)
{
    Notes notes;
    for (Group group : groups) {
        // Each group scans the whole list in its order; a value absent from the store is skipped
        // and keeps what the session holds.
        for (const Stored& value : storedValues()) {
            if (value.group != group || !store.exists(value.name))
                continue;
            try {
                value.restore(store, value.name, session, window, notes);
            } catch (const SettingsStore::ReadError&) {
                // the rest of the group keeps its defaults
                if (noted(group))
                    notes.reset(value.name);
                // The break ends only this group; the next group in the list still runs.
                break;
            }
        }
    }
    return notes.names();
}

} // namespace

QStringList restoreGroup1(const SettingsStore& store, Session& session, const WindowState& window)
{
    // Only this group gets the window; the other restore steps pass an empty window state.
    return restore(store, session, window, {Group::Switches});
}

QStringList restoreGroup2(const SettingsStore& store, Session& session)
{
    return restore(store, session, {}, {Group::Numbers});
}

QStringList restoreTicketNumber(const SettingsStore& store, Session& session)
{
    return restore(store, session, {}, {Group::Ticket});
}

QStringList restoreProxyAndStartDate(const SettingsStore& store, Session& session)
{
    return restore(store, session, {}, {Group::Proxy, Group::Source, Group::StartDate});
}

void restoreGameRules(const SettingsStore& store, Session& session)
{
    restore(store, session, {}, {Group::GameRules});
}

void restoreLocks(const SettingsStore& store, Session& session)
{
    restore(store, session, {}, {Group::Locks});
}

QStringList restoreAll(const SettingsStore& store, Session& session)
{
    // Switches come first, then the game rules, so the numbers group reads the tip cells under the
    // stored rules.
    QStringList notes = restoreGroup1(store, session);
    // The cells are checked against the stored rules' widest game, so the rules come first.
    restoreGameRules(store, session);
    notes += restoreGroup2(store, session);
    restoreLocks(store, session);
    notes += restoreTicketNumber(store, session);
    notes += restoreProxyAndStartDate(store, session);
    // The start-up rules are applied only after every group has been restored.
    session.applyStartUpRules();
    return notes;
}

void save(SettingsStore& store, const Session& session, const WindowState& window)
{
    // Every listed value writes into the store first; the single commit then writes to disk and
    // throws FileError when it fails.
    for (const Stored& value : storedValues())
        value.save(store, value.name, session, window);
    store.commit();
}

} // namespace StoredSettings
