/*
 * Drives the mail dialog of a full LottoZahlen window through its child controls, found by object
 * name. Each test builds a fresh window over a temporary home folder, often after writing the
 * settings file there first. The sending tests start a local SmtpTestServer, or a bare QTcpServer
 * that never answers, on a port written into that file. They click the send button, check that the
 * click returns within a second, and then poll isSending until the background send ends. Results
 * are read from the status memo, the dialog's visibility, the server's received list and the
 * prompts the window recorded.
 */
#include "../TestFiles.h"
#include "SmtpTestServer.h"
#include "gui/LottoZahlen.h"
#include "gui/MainUnit.h"
#include "mail/MailSettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTimer>
#include <memory>

// The mail dialog in the real window: the tip e-mail button, the settings file, the HTML and
// attachment buttons, and sending to a real server off the window's thread.
class TestMailView : public QObject
{
    Q_OBJECT

private:
    // XDG_CONFIG_HOME points here for the whole run, so no window reads or writes the user's own
    // configuration folder.
    QTemporaryDir m_config;
    // Holds the certificate made once in initTestCase; each server start is given this folder.
    QTemporaryDir m_certs;
    // Home folder of every window; the settings file lives here and init deletes it before each
    // test.
    QTemporaryDir m_home;
    // Replaced by each newWindow call and reset in cleanup, so no window outlives its test.
    std::unique_ptr<LottoZahlen> m_window;

    // Path of the mail settings file inside the temporary home folder, built from the name
    // MailSettings declares.
    QString settingsPath() const { return m_home.filePath(QLatin1String(MailSettings::FileName)); }
    MainUnit& dialog() { return m_window->mailDialog(); }
    // Looks a control up among the dialog's children by object name. qFatal ends the whole run
    // instead of returning null, so callers never check the pointer, and a renamed control fails
    // at once.
    template <typename T> T* field(const char* name)
    {
        auto* w = dialog().findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) { return field<QLineEdit>(name)->text(); }
    QString memo(const char* name) { return field<QPlainTextEdit>(name)->toPlainText(); }
    void click(const char* name) { field<QAbstractButton>(name)->click(); }
    void newWindow()
    {
        // The home path gets a trailing slash. The tests expect the new window to pick up any
        // settings file already written there.
        m_window =
            std::make_unique<LottoZahlen>(LottoZahlen::Options{m_home.path() + QLatin1Char('/'), false});
        // A fixed today keeps the dates the dialog writes predictable: 2026-03-05 shows up as
        // 05.03.2026 in the tip subject.
        m_window->session().today = QDate(2026, 3, 5);
    }
    // A window whose settings file points at the server, ready to send one short message.
    void windowFor(int port, const QString& extraSmtp = {})
    {
        writeFile(settingsPath(),
                  QStringLiteral("[SMTP]\nHost=127.0.0.1:%1\nUser=spieler\nPass=geh eim\n%2\n[MAIL]\n"
                                 "From=ich@example.org\nTo=du@example.org\n")
                      .arg(port)
                      .arg(extraSmtp)
                      .toUtf8());
        newWindow();
        // Shown first, because the sending tests check whether the dialog closes afterwards.
        dialog().show();
        field<QPlainTextEdit>("Body")->setPlainText(QStringLiteral("Hallo"));
    }
    // Clicks "Send Mail" and waits for the end; the click itself must return at once.
    void sendAndWait(int timeoutMs = 15000)
    {
        // The timer covers only the click, so a send that runs on the window's thread would push
        // the elapsed time past one second.
        QElapsedTimer clock;
        clock.start();
        click("btnSendMail");
        // A failed QVERIFY here only returns from this helper; the caller keeps running, but the
        // test is already marked as failed.
        QVERIFY2(clock.elapsed() < 1000, "sending blocked the window");
        // Still sending after the click returned, which shows the work goes on in the background.
        QVERIFY(dialog().isSending());
        // QTRY polls while processing events, which lets the background send hand its results back
        // to the window's thread.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog().isSending(), timeoutMs);
    }
    // Same user and password as the lines windowFor writes, so the server accepts the login.
    SmtpTestServer::Options loginServer() const
    {
        SmtpTestServer::Options o;
        o.user = QStringLiteral("spieler");
        o.password = QStringLiteral("geh eim");
        return o;
    }

private slots:
    void initTestCase()
    {
        // Must be set before any window exists.
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QVERIFY(SmtpTestServer::makeCertificate(m_certs.path()));
    }
    // Every test starts without a settings file unless it writes one itself.
    void init() { QFile::remove(settingsPath()); }
    void cleanup() { m_window.reset(); }

    void tipButtonFillsTheDialogAndClosingKeepsTheSettings()
    {
        // No User line is written, and VerifyCertificate=0 must survive the save made on closing.
        writeFile(settingsPath(),
                  "[SMTP]\nHost=smtp.example.org\nVerifyCertificate=0\n[MAIL]\nTo=alt@example.org\n");
        newWindow();
        // The values from the file are already in the fields as soon as the window exists, before
        // the dialog has been opened.
        QCOMPARE(text("ledHost"), QStringLiteral("smtp.example.org"));
        QCOMPARE(text("ledTo"), QStringLiteral("alt@example.org"));
        QCOMPARE(text("LedUser"), QString());
        QCOMPARE(field<QLineEdit>("LEdPass")->echoMode(), QLineEdit::Password);
        QCOMPARE(text("ledSubject"), QStringLiteral("Bitte vergeben Sie einen Betreff für Ihre Nachricht"));
        QVERIFY(!field<QCheckBox>("Bestaetigung")->isChecked()); // asked for only when ticked
        QCOMPARE(memo("StatusMemo"), QStringLiteral("Status...\n"));

        Session& s = m_window->session();
        // Rows 0 and 2 are filled and row 1 stays empty. The body below must skip the empty row: a
        // date line, a blank line, then the two rows.
        s.sheet.cells[0] = {3, 12, 17, 25, 33, 41, 48};
        s.sheet.cells[2] = {1, 2, 3, 4, 5, 6, 49};
        field<QPlainTextEdit>("HTMLBody")->setPlainText(QStringLiteral("bleibt"));
        bool shownModal = false;
        // The button opens the dialog modally, so its click returns only after reject. This
        // zero-delay timer runs inside that modal loop, types into the fields as a user would, and
        // then closes the dialog.
        QTimer::singleShot(0, this, [&] {
            shownModal = dialog().isVisible() && dialog().isModal();
            field<QLineEdit>("ledHost")->setText(QStringLiteral("mail.example.org:587"));
            field<QLineEdit>("LedUser")->setText(QStringLiteral("spieler"));
            field<QLineEdit>("LEdPass")->setText(QStringLiteral("Geheim 1"));
            field<QLineEdit>("ledFrom")->setText(QStringLiteral("ich@example.org"));
            field<QLineEdit>("ledTo")->setText(QStringLiteral("du@example.org"));
            field<QLineEdit>("ledCC")->setText(QStringLiteral("wir@example.org"));
            field<QLineEdit>("BCCEmail")->setText(QStringLiteral("nicht@example.org"));
            dialog().reject();
        });
        m_window->control<QAbstractButton>(QStringLiteral("SpeedButton36"))->click();
        QVERIFY(shownModal);
        // After the click, the subject ends with the today set in newWindow, in dd.MM.yyyy form.
        QCOMPARE(text("ledSubject"), QStringLiteral("Torvane Numerant Tipp vom 05.03.2026"));
        const QStringList body = memo("Body").split(QLatin1Char('\n'));
        QVERIFY2(body.value(0).startsWith(QStringLiteral("Tipps für die Ziehung vom ")),
                 qPrintable(body.value(0)));
        // No draw on display yet: the next draw from today.
        QVERIFY(QDate::fromString(body.value(0).right(10), QStringLiteral("dd.MM.yyyy")) >=
                QDate(2026, 3, 5));
        // Each filled row becomes one comma-joined line in stored order. Row 0 gives
        // "3,12,17,25,33,41,48"; the empty row 1 gives no line.
        QCOMPARE(body.mid(1), QStringList({QString(), QStringLiteral("3,12,17,25,33,41,48"),
                                           QStringLiteral("1,2,3,4,5,6,49")}));
        // No names of the program's maker.
        QCOMPARE(text("FromName"), QString());
        QCOMPARE(text("ToName"), QString());
        // Text already in the HTML body is left as it was.
        QCOMPARE(memo("HTMLBody"), QStringLiteral("bleibt"));

        // Closing wrote the six fields (BCC is not kept) and kept the verification switch.
        const MailSettings expected{QStringLiteral("mail.example.org:587"),
                                    QStringLiteral("spieler"),
                                    QStringLiteral("Geheim 1"),
                                    QStringLiteral("ich@example.org"),
                                    QStringLiteral("du@example.org"),
                                    QStringLiteral("wir@example.org"),
                                    false};
        // The six typed fields plus false, the verification switch taken from the file, are what
        // closing must have saved.
        QCOMPARE(MailSettings::load(settingsPath()), expected);
        // The password is written to the file as typed, space included.
        QVERIFY(fileBytes(settingsPath()).contains("Pass=Geheim 1\n"));

        // A second window reads the same file back. BCC comes back empty because it is never
        // saved.
        newWindow();
        QCOMPARE(dialog().settings(), expected);
        QCOMPARE(text("BCCEmail"), QString());
    }

    void htmlAndAttachmentButtons()
    {
        newWindow();
        field<QPlainTextEdit>("Body")->setPlainText(QStringLiteral("a b\nc"));
        // Traced: "a b\nc" becomes "a &nbsp;b\n<br>c". The space gains a following &nbsp;, each
        // newline is followed by <br>, and the whole is wrapped in html and body tags.
        click("MailFormHTMLButton");
        QCOMPARE(memo("HTMLBody"), QStringLiteral("<html><body>a &nbsp;b\n<br>c</body></html>"));

        const QString first = m_home.filePath(QStringLiteral("eins.txt"));
        const QString second = m_home.filePath(QStringLiteral("zwei.pdf"));
        // The prompts object hands these answers out in order, one per file prompt. The empty
        // answer stands for a cancelled choice.
        m_window->prompts().nextAnswers = {first, QString(), second};
        click("btnAttachment");
        click("btnAttachment"); // cancelled: nothing added
        click("btnAttachment");
        // Chosen files are listed one per line, in the order they were picked.
        QCOMPARE(memo("ledAttachment"), first + QLatin1Char('\n') + second);
    }

    void sendsOffTheWindowThreadAndCloses()
    {
        SmtpTestServer server;
        QVERIFY(server.start(loginServer(), m_certs.path()));
        // VerifyCertificate=0 makes the client accept the certificate the test made itself.
        windowFor(server.port, QStringLiteral("VerifyCertificate=0"));
        sendAndWait();
        // A successful send closes the dialog.
        QVERIFY(!dialog().isVisible());
        const auto got = server.received();
        QCOMPARE(got.size(), 1);
        // The server marks the message as sent after a login with loginServer's credentials.
        QVERIFY(got[0].meta[QStringLiteral("authenticated")].toBool());
        const QStringList status = memo("StatusMemo").split(QLatin1Char('\n'));
        // New status lines go on top. The outcome is therefore the first line, and the connect
        // message sits second from the end.
        QCOMPARE(status.first(), QStringLiteral("Status: Nachricht gesendet"));
        QCOMPARE(status.value(status.size() - 2),
                 QStringLiteral("Status: Verbinde mit 127.0.0.1:%1").arg(server.port));
        // No box is shown on success.
        QVERIFY(m_window->prompts().shown.isEmpty());
    }

    void refusedRecipientGetsABox()
    {
        SmtpTestServer server;
        SmtpTestServer::Options options = loginServer();
        // The server refuses this one address. It is used as CC while the To address is still
        // accepted.
        options.refuse = QStringList{QStringLiteral("niemand@example.org")};
        QVERIFY(server.start(options, m_certs.path()));
        windowFor(server.port, QStringLiteral("VerifyCertificate=0"));
        field<QLineEdit>("ledCC")->setText(QStringLiteral("niemand@example.org"));
        // Answers are ready for any box the send raises; the test expects exactly one box.
        m_window->prompts().nextAnswers = {QStringLiteral("ok"), QStringLiteral("ok")};
        sendAndWait();
        QCOMPARE(m_window->prompts().shown.size(), 1);
        // The box carries the server's 550 refusal.
        QVERIFY2(m_window->prompts().shown[0].startsWith(QLatin1String("ERROR: 550")),
                 qPrintable(m_window->prompts().shown[0]));
        // The message was still delivered once, for the address the server did accept.
        QCOMPARE(server.received().size(), 1);
    }

    void errorsComeFirstInTheStatusAndInABox()
    {
        // The test's own certificate is not trusted unless the settings file says so.
        SmtpTestServer server;
        QVERIFY(server.start(loginServer(), m_certs.path()));
        // No extra line here, so the certificate check stays on.
        windowFor(server.port);
        m_window->prompts().nextAnswers = {QStringLiteral("ok"), QStringLiteral("ok")};
        sendAndWait();
        QCOMPARE(m_window->prompts().shown.size(), 1);
        // The error box names the setting that would let the connection through.
        QVERIFY(m_window->prompts().shown[0].contains(QLatin1String("VerifyCertificate=0")));
        // The top status line is "ERROR: " followed by the same text as the box.
        QCOMPARE(memo("StatusMemo").section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("ERROR: ") + m_window->prompts().shown[0]);
        QVERIFY(!dialog().isVisible()); // the server was reached: the view closed
        // The connection failed before any message was handed over.
        QCOMPARE(server.received().size(), 0);
    }

    void silentHostEndsWithinTimeAndViewStaysOpen()
    {
        QTcpServer silent; // takes the connection, never greets
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Any connection is accepted but never greeted, so the client waits until its own time
        // limit.
        windowFor(silent.serverPort(), QStringLiteral("VerifyCertificate=0"));
        m_window->prompts().nextAnswers = {QStringLiteral("ok"), QStringLiteral("ok")};
        QElapsedTimer clock;
        clock.start();
        // Clicked by hand rather than through sendAndWait, because reject has to be tried while
        // the send is still running.
        click("btnSendMail");
        QVERIFY(dialog().isSending());
        dialog().reject(); // no closing in the middle of a send
        QVERIFY(dialog().isVisible());
        // The send must give up by itself. The elapsed time is measured from before the click, so
        // it covers the whole attempt.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog().isSending(), 30000);
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY2(memo("StatusMemo").startsWith(QLatin1String("ERROR: ")), qPrintable(memo("StatusMemo")));
        QCOMPARE(m_window->prompts().shown.size(), 1);
        QVERIFY(dialog().isVisible()); // never connected: the view stays open for a correction
        // The send button is enabled again, so the user can correct the settings and retry.
        QVERIFY(field<QAbstractButton>("btnSendMail")->isEnabled());
    }
};

// QTEST_MAIN creates a full application object, which the widgets need.
QTEST_MAIN(TestMailView)
#include "TestMailView.moc"
