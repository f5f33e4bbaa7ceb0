/*
 * Tests the mail model without any network. It covers saving, loading and parsing the settings
 * file and the file's permissions, parsing a host and port, turning plain text into HTML, and the
 * tip e-mail's body lines and subject. Data functions feed each check through QTest columns.
 * MailSettings and TipSheet are compared as whole values, and a failed save surfaces as a
 * FileError exception.
 */
#include "../TestFiles.h"
#include "draws/Error.h"
#include "mail/MailMessage.h"
#include "mail/MailSettings.h"
#include "mail/TipMail.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// The mail model without a server: the settings file, the server address, the HTML button and the tip
// e-mail's texts.
class TestMailModel : public QObject
{
    Q_OBJECT

private slots:
    // Settings must come back unchanged after save and load. This includes an all-empty set, and
    // values with blanks, quotes, = and ; that the file format could otherwise take as syntax.
    void settingsRoundTrip_data()
    {
        QTest::addColumn<MailSettings>("settings");
        MailSettings plain{QStringLiteral("smtp.example.org:587"),
                           QStringLiteral("spieler@example.org"),
                           QStringLiteral("geheim"),
                           QStringLiteral("spieler@example.org"),
                           QStringLiteral("freund@example.org"),
                           QStringLiteral("a@example.org, b@example.org"),
                           true};
        QTest::addRow("plain") << plain;
        QTest::addRow("empty") << MailSettings{};
        MailSettings odd = plain;
        odd.password = QStringLiteral("  =\"Pässwörd\"; #1 ");
        odd.user = QStringLiteral("\"quoted\"");
        odd.verifyCertificate = false;
        QTest::addRow("blanks, quotes, umlauts, no verification") << odd;
    }
    void settingsRoundTrip()
    {
        QFETCH(MailSettings, settings);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(MailSettings::FileName));
        MailSettings::save(path, settings);
        QCOMPARE(MailSettings::load(path), settings);
        // Plain text, as the file is meant to be read and edited by hand.
        if (!settings.password.isEmpty())
            QVERIFY(fileBytes(path).contains(settings.password.toUtf8()));
    }

    void settingsFileIsReadableByItsOwnerOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(MailSettings::FileName));
        writeFile(path, "[SMTP]\nPass=alt\n");
        // The file starts out readable by group and others. save must leave it at mode 0600, owner
        // read and write only, rather than keep the old mode.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther));
        MailSettings s;
        s.password = QStringLiteral("neu");
        MailSettings::save(path, s);
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        // Only the settings file is left in the folder, hidden files included, so saving leaves no
        // temporary or backup copy behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QLatin1String(MailSettings::FileName)});

        // A folder that cannot take the file: an error that names it, nothing half-written.
        QVERIFY_THROWS_EXCEPTION(FileError,
                                 MailSettings::save(dir.filePath(QStringLiteral("fehlt/x.ini")), s));
    }

    void settingsReadFromHandWrittenFile()
    {
        // Section names match regardless of case ([smtp]), and so do keys (USER). Keys and values
        // are trimmed, and the comment, the line without = and the unknown key are skipped. An
        // empty To stays empty, and a section that is not known, such as [Other], does not break
        // parsing.
        const MailSettings s =
            MailSettings::parse("; comment\r\n[smtp]\r\n host = smtp.example.org \r\nUSER=u\r\n"
                                "VerifyCertificate=0\r\n[Other]\r\nFrom=x@y\r\n[MAIL]\r\n"
                                "From=ich@example.org\r\nTo=\r\nunknown=1\r\nno line\r\n");
        MailSettings expected;
        expected.host = QStringLiteral("smtp.example.org");
        expected.user = QStringLiteral("u");
        expected.from = QStringLiteral("ich@example.org");
        expected.verifyCertificate = false;
        QCOMPARE(s, expected);
        QTemporaryDir dir;
        // A missing file loads as empty settings rather than failing.
        QCOMPARE(MailSettings::load(dir.filePath(QStringLiteral("fehlt.ini"))), MailSettings{});
    }

    void hostAndPort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host"); // empty: refused
        // Without a port, 25 is used. The port must lie in 1..65535, and an IPv6 address in
        // brackets comes back without them. URLs, user parts and blanks inside are refused.
        QTest::addColumn<int>("port");
        // clang-format off
        QTest::addRow("plain host")   << "smtp.example.org"      << "smtp.example.org" << 25;
        QTest::addRow("with port")    << " smtp.example.org:587 " << "smtp.example.org" << 587;
        QTest::addRow("IPv4")         << "127.0.0.1:2525"        << "127.0.0.1"        << 2525;
        QTest::addRow("IPv6")         << "[::1]:465"             << "::1"              << 465;
        QTest::addRow("empty")        << ""                      << ""                 << 0;
        QTest::addRow("port 0")       << "smtp.example.org:0"    << ""                 << 0;
        QTest::addRow("port 65536")   << "smtp.example.org:65536" << ""                << 0;
        QTest::addRow("no port")      << "smtp.example.org:"     << ""                 << 0;
        QTest::addRow("url")          << "smtp://evil/x"         << ""                 << 0;
        QTest::addRow("user part")    << "me@smtp.example.org"   << ""                 << 0;
        QTest::addRow("blank inside") << "smtp example.org"      << ""                 << 0;
        QTest::addRow("bad IPv6")     << "[evil/]:25"            << ""                 << 0;
        // clang-format on
    }
    void hostAndPort()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        const auto parsed = HostAndPort::parse(text);
        // An empty expected host marks a row that parse must refuse by returning nothing.
        if (host.isEmpty()) {
            QVERIFY(!parsed);
        } else {
            QVERIFY(parsed);
            QCOMPARE(parsed->host, host);
            QCOMPARE(parsed->port, port);
        }
    }

    void htmlFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // Each blank becomes a blank plus &nbsp;, and each line break keeps its \n and adds <br>.
        // < and & are escaped, so markup typed into the text shows as written.
        QTest::addRow("two lines") << "a b\nc"
                                   << "<html><body>a &nbsp;b\n<br>c</body></html>";
        QTest::addRow("markup stays text")
            << "1 < 2 & x"
            << "<html><body>1 &nbsp;&lt; &nbsp;2 &nbsp;&amp; &nbsp;x</body></html>";
        QTest::addRow("empty") << ""
                               << "<html><body></body></html>";
    }
    void htmlFromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(MailText::htmlFromText(text), html);
    }

    void tipMail_data()
    {
        QTest::addColumn<TipSheet>("sheet");
        QTest::addColumn<QStringList>("tipLines");
        TipSheet sheet;
        sheet.cells[0] = {3, 12, 17, 25, 33, 41, 48};
        sheet.cells[1] = {0, 5, 6, 7, 8, 9, 10}; // first field empty: no line
        sheet.cells[2] = {1, 2, 3, 4, 5, 6, 49};
        // Only tips whose first field is set give a line, with their numbers joined by commas. An
        // empty sheet gives just the heading and the empty line.
        QTest::addRow("tips 1 and 3")
            << sheet << QStringList{QStringLiteral("3,12,17,25,33,41,48"), QStringLiteral("1,2,3,4,5,6,49")};
        QTest::addRow("empty sheet") << TipSheet{} << QStringList{};
    }
    void tipMail()
    {
        QFETCH(TipSheet, sheet);
        QFETCH(QStringList, tipLines);
        // The draw the tips are for first; no link to an address that does not answer.
        const QStringList lines = TipMail::bodyLines(sheet, QDate(2026, 3, 6));
        QCOMPARE(lines,
                 QStringList({QStringLiteral("Tipps für die Ziehung vom 06.03.2026"), QString()}) + tipLines);
    }

    // Nothing goes out in the maker's name, and no read receipt is asked for unless the user asks.
    void messageDefaults()
    {
        const MailMessage m;
        QVERIFY(m.fromName.isEmpty() && m.toName.isEmpty());
        QVERIFY(!m.receipt);
    }

    void tipMailSubject()
    {
        // The subject carries the date as dd.MM.yyyy.
        QCOMPARE(TipMail::subject(QDate(2026, 3, 5)), QStringLiteral("Torvane Numerant Tipp vom 05.03.2026"));
    }
};

QTEST_GUILESS_MAIN(TestMailModel)
#include "TestMailModel.moc"
