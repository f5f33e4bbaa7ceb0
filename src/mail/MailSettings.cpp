/*
 * Reads and writes the mail settings as INI-like text: an [SMTP] section with server, login and
 * certificate check, and a [MAIL] section with sender, recipient and copy. parse and serialize
 * work on bytes, while load and save add the file, save going through AtomicFile. written quotes
 * exactly the values that unquoted would otherwise change, so a saved value reads back the same.
 * HostAndPort::parse splits a server field into host and optional port.
 */
#include "mail/MailSettings.h"

#include "draws/AtomicFile.h"
#include "draws/Error.h"
#include "language/MessageTable.h"

#include <QFile>
#include <QList>
#include <cctype>

namespace {

// Removes one pair of enclosing quotes after trimming; a lone quote stays, and inner quotes are
// kept.
QString unquoted(const QString& raw)
{
    const QString v = raw.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        return v.mid(1, v.size() - 2);
    return v;
}

// Quotes a value whose blanks at either end or surrounding quotes would otherwise be lost on reading.
QByteArray written(QString value)
{
    // A line break would start a new line of the file; the fields are single lines anyway.
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Example: "a" (with its quotes) is written as ""a"", and unquoted gives back "a". An empty
    // value stays bare, since Host= reads back empty too.
    const bool keep = value != value.trimmed() || (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
                                                   value.endsWith(QLatin1Char('"')));
    return (keep ? QLatin1Char('"') + value + QLatin1Char('"') : value).toUtf8();
}

} // namespace

MailSettings MailSettings::parse(const QByteArray& bytes)
{
    MailSettings s;
    QString section;
    // A lone CR ends a line as well, so that no value can hold a line break.
    const QString text = QString::fromUtf8(bytes).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        // Blank lines and lines opening with ';' or '#' are comments.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Section and key names compare in upper case, so [smtp] and Host match; lines before
            // any section set nothing.
            section = line.mid(1, line.size() - 2).trimmed().toUpper();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without '=' or with nothing before it is skipped.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = unquoted(line.mid(eq + 1));
        // Unknown keys and sections are ignored, a key given twice keeps its last value, and
        // VerifyCertificate is off only for exactly 0.
        if (section == QLatin1String("SMTP")) {
            if (key == QLatin1String("HOST"))
                s.host = value;
            else if (key == QLatin1String("USER"))
                s.user = value;
            else if (key == QLatin1String("PASS"))
                s.password = value;
            else if (key == QLatin1String("VERIFYCERTIFICATE"))
                s.verifyCertificate = value != QLatin1String("0");
        } else if (section == QLatin1String("MAIL")) {
            if (key == QLatin1String("FROM"))
                s.from = value;
            else if (key == QLatin1String("TO"))
                s.to = value;
            else if (key == QLatin1String("CC"))
                s.cc = value;
        }
    }
    return s;
}

QByteArray MailSettings::serialize(const MailSettings& s)
{
    QByteArray out;
    out += "[SMTP]\nHost=" + written(s.host) + "\nUser=" + written(s.user) + "\nPass=" + written(s.password) +
           "\n";
    // Written only when the check is off, the one value parse treats as off.
    if (!s.verifyCertificate)
        out += "VerifyCertificate=0\n";
    out += "\n[MAIL]\nFrom=" + written(s.from) + "\nTo=" + written(s.to) + "\nCC=" + written(s.cc) + "\n";
    return out;
}

MailSettings MailSettings::load(const QString& path)
{
    QFile file(path);
    // An absent or unreadable file gives default settings, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

void MailSettings::save(const QString& path, const MailSettings& settings)
{
    const auto failure = [&path](const QString& detail) {
        return FileError{say(Msg::MailSettingsNotSaved).arg(detail, path)};
    };
    // The temporary file would otherwise take the old file's or the default mode.
    AtomicFile::Options options;
    // The file holds the password as plain text.
    options.ownerOnly = true;
    if (const QString reason = AtomicFile::replace(path, serialize(settings), options); !reason.isEmpty())
        throw failure(reason);
}

std::optional<HostAndPort> HostAndPort::parse(const QString& text)
{
    const QString t = text.trimmed();
    HostAndPort result;
    QString portText;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        result.host = t.mid(1, close - 1);
        const QString rest = t.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return std::nullopt;
            portText = rest.mid(1);
        }
        // An IPv6 address: hex digits and colons, an IPv4 tail allowed.
        if (!result.host.contains(QLatin1Char(':')))
            return std::nullopt;
        for (const QChar c : result.host)
            if (!(isxdigit(c.unicode()) && c.unicode() < 0x80) && c != QLatin1Char(':') &&
                c != QLatin1Char('.'))
                return std::nullopt;
    } else {
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        // Everything after the first colon is port text, so "a:b:c" fails the number check below.
        result.host = colon < 0 ? t : t.left(colon);
        if (colon >= 0)
            portText = t.mid(colon + 1);
        // Whatever would change the meaning of the server's address (user, path, query, blanks) is refused.
        for (const QChar c : result.host)
            if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                  c == QLatin1Char('_')))
                return std::nullopt;
    }
    if (result.host.isEmpty())
        return std::nullopt;
    if (!portText.isNull()) {
        bool ok = false;
        result.port = portText.toInt(&ok);
        // toInt accepts a leading '+', so it is refused here; 0 and values above 65535 are out of
        // range.
        if (!ok || result.port < 1 || result.port > 65535 || portText.startsWith(QLatin1Char('+')))
            return std::nullopt;
    }
    return result;
}
