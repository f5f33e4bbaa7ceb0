/*
 * Runs the command-line mail command as a separate process against a local test SMTP server, with
 * its own temporary home and config folders. settingsFor writes the settings file that the command
 * reads from the home folder. The success test compares the JSON printed on standard output and
 * the mail the server recorded. The refusal rows check the exit code and error text when arguments
 * or settings are wrong.
 */
#include "../TestFiles.h"
#include "SmtpTestServer.h"

#include <QDate>
#include <QProcess>

// numerant-cli mail: the tip e-mail from a tip file with attachments, sent to a real server with the
// stored mail settings; and what it refuses.
class TestMailCli : public QObject
{
    Q_OBJECT

private:
    // Temporary folders for the config, the server's certificate and the working home, which run()
    // hands to runCliIn. They live as long as the test object, so a file written in one test stays
    // unless it is removed.
    QTemporaryDir m_config;
    QTemporaryDir m_certs;
    QTemporaryDir m_home;

    CliResult run(const QStringList& args)
    {
        return runCliIn(m_home.path(), m_config.path(), args, QProcessEnvironment::systemEnvironment(),
                        60000);
    }
    void settingsFor(int port)
    {
        // The login matches the Options set in the success test. VerifyCertificate=0 lets the
        // client accept the certificate made in initTestCase.
        writeFile(m_home.filePath(QStringLiteral("numerant.ini")),
                  QStringLiteral("[SMTP]\nHost=127.0.0.1:%1\nUser=spieler\nPass=geheim\nVerifyCertificate=0\n"
                                 "[MAIL]\nFrom=ich@example.org\nTo=alt@example.org\nCC=kopie@example.org\n")
                      .arg(port)
                      .toUtf8());
    }

private slots:
    void initTestCase() { QVERIFY(SmtpTestServer::makeCertificate(m_certs.path())); }

    void sendsTheTipMailWithAttachments()
    {
        SmtpTestServer server;
        SmtpTestServer::Options options;
        options.user = QStringLiteral("spieler");
        options.password = QStringLiteral("geheim");
        QVERIFY(server.start(options, m_certs.path()));
        settingsFor(server.port);
        // The tip file has two tips with an empty line between them and CRLF endings. The body
        // checked below holds the heading, one empty line, then both tips with no blank line
        // between them.
        writeFile(m_home.filePath(QStringLiteral("t.tlt")), "3,12,17,25,33,41,48\r\n\r\n1,2,3,4,5,6,7\r\n");
        writeFile(m_home.filePath(QStringLiteral("notiz.pdf")), "%PDF-1.4 x");

        const CliResult r =
            run({QStringLiteral("mail"), QStringLiteral("--to"), QStringLiteral("freund@example.org"),
                 QStringLiteral("--tip-file"), QStringLiteral("t.tlt"), QStringLiteral("--attach"),
                 QStringLiteral("notiz.pdf")});
        QVERIFY2(r.code == 0, r.err.constData());
        // The subject carries today's date as dd.MM.yyyy, so the expected text is built from the
        // clock.
        const QString subject = QStringLiteral("Torvane Numerant Tipp vom ") +
                                QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        // --to replaces the stored To while the CC still comes from the settings. refused is empty
        // because the server accepts both recipients.
        QCOMPARE(QJsonDocument::fromJson(r.out).object(),
                 QJsonObject({{"to", "freund@example.org"},
                              {"cc", QJsonArray{"kopie@example.org"}},
                              {"subject", subject},
                              {"attachments", QJsonArray{"notiz.pdf"}},
                              {"refused", QJsonArray{}}}));

        const auto got = server.received();
        QCOMPARE(got.size(), 1);
        // The envelope gets the --to address first, then the stored CC.
        QCOMPARE(got[0].meta[QStringLiteral("rcpt_tos")].toArray(),
                 QJsonArray({"freund@example.org", "kopie@example.org"}));
        QVERIFY(got[0].meta[QStringLiteral("authenticated")].toBool());
        QCOMPARE(got[0].header("Subject"), subject);
        const QJsonObject tree = got[0].tree();
        QCOMPARE(shape(tree), QStringLiteral("multipart/mixed(text/plain,application/pdf)"));
        const QList<QByteArray> lines = contentOf(partAt(tree, {0})).split('\n');
        QVERIFY(lines.value(0).startsWith("Tipps f\xc3\xbcr die Ziehung vom "));
        QCOMPARE(lines.mid(1, 3), QList<QByteArray>({"\r", "3,12,17,25,33,41,48\r", "1,2,3,4,5,6,7"}));
        // No read receipt is asked for by the command.
        QCOMPARE(got[0].header("Return-Receipt-To"), QString());
        QCOMPARE(contentOf(partAt(tree, {1})), QByteArray("%PDF-1.4 x"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("host"); // null: no settings file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QStringList to{"mail", "--to", "a@example.org"};
        QTest::addRow("no --to") << QStringList{"mail"} << "127.0.0.1:1" << 2 << "--to";
        QTest::addRow("no settings") << to << QString() << 1 << "numerant.ini";
        QTest::addRow("missing attachment")
            << to + QStringList{"--attach", "fehlt.pdf"} << "127.0.0.1:1" << 1 << "fehlt.pdf";
        QTest::addRow("bad host") << to << "smtp://x/" << 1 << "Ungültiger SMTP-Server";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, host);
        QFETCH(int, code);
        QFETCH(QString, message);
        // The settings file is removed before each row, so a row with a null host runs with none.
        QFile::remove(m_home.filePath(QStringLiteral("numerant.ini")));
        if (!host.isNull())
            writeFile(m_home.filePath(QStringLiteral("numerant.ini")),
                      "[SMTP]\nHost=" + host.toUtf8() + "\n[MAIL]\nFrom=ich@example.org\n");
        const CliResult r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        // A refused command prints nothing on standard output, only the error on the error stream.
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMailCli)
#include "TestMailCli.moc"
