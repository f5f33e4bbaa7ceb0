/*
 * Tests the weekly draw update and the CSV update against a local test server that answers per
 * requested date and records each request with its path, query and headers. Before every test,
 * init rewrites the draw file so it holds only the 03.01.2020 record. The session helper points a
 * Session at the server with a fixed "today", so the dates asked for are predictable. Each test
 * then runs DrawUpdate or CsvUpdate in-process, or the command-line tool in a child process. It
 * checks the outcome, the hook output gathered by Recorded, the stored records and what the server
 * saw.
 */
#include "../TestFiles.h"
#include "UpdateServer.h"
#include "draws/DrawDate.h"
#include "draws/Error.h"
#include "draws/OperatorCsv.h"
#include "session/CsvUpdate.h"
#include "session/DrawMaintenance.h"
#include "session/DrawUpdate.h"
#include "session/SettingsStore.h"

#include <QElapsedTimer>
#include <QTimer>
#include <optional>

namespace {

// The update talks to a local server, which may take its time under the sanitizers.
CliResult runUpdateCli(const QStringList& args)
{
    // The last argument is the wait in milliseconds (60000 = one minute) before the child process
    // is given up.
    return runCli(args, QProcessEnvironment::systemEnvironment(), 60000);
}

// Short helper for writing expected dates; the text goes through the program's own date parser, so
// it uses the same day-first format as the draw file.
QDate d(const char* text)
{
    return DrawDate::parse(QLatin1String(text));
}

// Real draws of January 2020 (the ENCORE digits are made up); 17.01. had a second draw without bonus.
const QString k0310 = QStringLiteral("03.01.2020,8,18,20,24,31,37,39,34,1234567;");
// The eighth field is the bonus and the last field the seven ENCORE digits, which the expected
// record below splits into 0,4,7,1,1,2,6.
const QString k1001 = QStringLiteral("10.01.2020,10,13,14,24,28,47,48,12,0471126;");
// Two lines for one date; the second line has bonus 0 and an empty ENCORE field, so one answer can
// add two records for the same day.
const QString k1701 = QStringLiteral("17.01.2020,5,6,36,39,40,46,48,34,7654321;\r\n"
                                     "17.01.2020,8,13,14,19,23,41,44,0,;\r\n");

// Builds the record expected in the file; when no ENCORE digits are passed, they stay all zero.
DrawRecord draw(const char* date, std::array<std::uint8_t, 7> numbers, std::uint8_t bonus,
                std::array<std::uint8_t, 7> encore = {})
{
    DrawRecord r;
    r.datum = DrawDate::fromQDate(d(date));
    r.zahlen = numbers;
    r.bonus = bonus;
    r.spiel77 = encore;
    return r;
}

// Holds the same values as the k0310 line, with 1234567 split into digits, so it stands for the
// newest draw already stored before the update.
const DrawRecord kNewest = draw("03.01.2020", {8, 18, 20, 24, 31, 37, 39}, 34, {1, 2, 3, 4, 5, 6, 7});

// Collects whatever the update reports through its progress and note hooks, in call order. The
// returned hooks capture this object, so it must outlive the DrawUpdate that uses them.
struct Recorded
{
    QStringList progress;
    QStringList notes;
    DrawUpdate::Hooks hooks()
    {
        DrawUpdate::Hooks h;
        h.progress = [this](const QString& t) { progress << t; };
        h.note = [this](const QString& t) { notes << t; };
        return h;
    }
};

} // namespace

class TestDrawUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QString home() const { return m_home.path() + QLatin1Char('/'); }
    // With today at 18.01.2020 and the newest stored draw on 03.01.2020, the update asks for 10.01
    // and 17.01; 24.01 lies after today.
    Session session(const UpdateServer& server, const char* today = "18.01.2020")
    {
        Session s(home());
        s.today = d(today);
        s.gameRules = GameRules::Classic;
        s.updateServer = server.url();
        return s;
    }
    // Reads back the draw file itself rather than the session, so each check sees what was really
    // written.
    std::vector<DrawRecord> stored() const
    {
        return DrawFile(home() + QLatin1String(DrawFile::DefaultName)).readAll();
    }

private slots:
    // Runs before every test function, so records appended by one test never reach the next.
    void init() { DrawFile(home() + QLatin1String(DrawFile::DefaultName)).replaceAll({kNewest}); }

    void asksEveryWeekAndAppendsEveryLine()
    {
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001)},
                             {QStringLiteral("20200117"), UpdateServer::answer(200, k1701)}});
        QVERIFY(server.port() > 0);
        Session s = session(server);
        Recorded seen;
        DrawUpdate update(s, seen.hooks());
        // Runs the whole update synchronously and returns once every date has been answered or the
        // update has ended early.
        const DrawUpdate::Outcome outcome = update.run();

        QCOMPARE(server.requestedDates(),
                 (QStringList{QStringLiteral("20200110"), QStringLiteral("20200117")}));
        const auto requests = server.requests();
        // Each date goes into the query in yyyyMMdd form, after the program name.
        QCOMPARE(requests[0].query, QStringLiteral("Programm=Korvex&Datum=20200110"));
        for (const auto& r : requests) {
            // Every request, not just the first, must carry the same user-agent and accept
            // headers.
            QCOMPARE(r.headers[QStringLiteral("user-agent")].toString(),
                     QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
            QCOMPARE(r.headers[QStringLiteral("accept")].toString(), QStringLiteral("text/html, */*"));
        }
        // The cookie of the first answer goes with the second request.
        QVERIFY(!requests[0].headers.contains(QStringLiteral("cookie")));
        // The server's first answer sets this session cookie, and the update must send it back on
        // the later request.
        QCOMPARE(requests[1].headers[QStringLiteral("cookie")].toString(), QStringLiteral("sitzung=4711"));

        QCOMPARE(outcome.end, DrawUpdate::End::Completed);
        // One record comes from 10.01 and two from 17.01, which makes three.
        QCOMPARE(outcome.appended, 3);
        DrawRecord second = draw("17.01.2020", {8, 13, 14, 19, 23, 41, 44}, 0);
        // The extra draw's line has no ENCORE field, and the expected record copies super6 from
        // kNewest, so the test expects that value to carry over into it.
        second.super6 = kNewest.super6;
        QCOMPARE(
            stored(),
            (std::vector{kNewest, draw("10.01.2020", {10, 13, 14, 24, 28, 47, 48}, 12, {0, 4, 7, 1, 1, 2, 6}),
                         draw("17.01.2020", {5, 6, 36, 39, 40, 46, 48}, 34, {7, 6, 5, 4, 3, 2, 1}), second}));
        // Each date reports "Loading", then the body size in characters; k1001 gives "Received 43
        // bytes".
        QCOMPARE(
            seen.progress,
            (QStringList{QStringLiteral("Loading"), QStringLiteral("Received %1 bytes").arg(k1001.size()),
                         QStringLiteral("Loading"), QStringLiteral("Received %1 bytes").arg(k1701.size())}));
        // After each answer, the disclaimer is followed by the date one week later: 17.01 after
        // the 10.01 answer, 24.01 after the 17.01 answer.
        QCOMPARE(seen.notes, (QStringList{DrawUpdate::disclaimer(), QStringLiteral("17.01.2020"),
                                          DrawUpdate::disclaimer(), QStringLiteral("24.01.2020")}));
        // The lookup after the update finds nothing after 17.01.2020 and shows the main draw of that date,
        // not the extra draw at the end of the file.
        QCOMPARE(s.current, CurrentDraw::of(stored()[2], 2));
        QCOMPARE(s.selectedDate, d("17.01.2020"));
    }

    void otherStatusesAndRedirects()
    {
        // Seven numbers 1 to 7, bonus 8 and an empty ENCORE field; the first field is "x", not a
        // date.
        QJsonObject moved = UpdateServer::answer(200, QStringLiteral("x,1,2,3,4,5,6,7,8,;"));
        moved.insert(QStringLiteral("redirect"), true);
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(500)},
                             {QStringLiteral("20200117"), UpdateServer::answer(404, QStringLiteral("weg"))},
                             {QStringLiteral("20200124"), moved},
                             {QStringLiteral("20200131"), UpdateServer::answer(204)},
                             {QStringLiteral("20200207"), UpdateServer::answer(200, k1001)}});
        // With today at 07.02.2020 the update walks five Fridays, from 10.01 to 07.02, so each
        // status below is met once.
        Session s = session(server, "07.02.2020");
        Recorded seen;
        const DrawUpdate::Outcome outcome = DrawUpdate(s, seen.hooks()).run();
        QCOMPARE(outcome.end, DrawUpdate::End::Completed);
        // One per asked date; the followed redirect shows up in the server's request list but not
        // in this count.
        QCOMPARE(outcome.requests, 5);
        // A 500 answer counts as "not there yet", while the 404 and 204 answers are reported as
        // failures with their status text.
        QVERIFY2(seen.progress.contains(QStringLiteral("10.01.2020 noch nicht da!")),
                 qPrintable(seen.progress.join('|')));
        QVERIFY(seen.progress.contains(QStringLiteral("Failed : 404 Not Found")));
        QVERIFY(seen.progress.contains(QStringLiteral("Failed : 204 No Content")));
        const auto records = stored();
        QCOMPARE(records.size(), 3u);
        // The redirect's line has "x" in its date field, yet the record is dated 24.01, so the
        // date comes from the request and not from the line.
        QCOMPARE(records[1].datum, DrawDate::fromQDate(d("24.01.2020")));
        // The body is k1001, whose line says 10.01.2020, but it was the answer for 07.02; the
        // stored date again follows the request.
        QCOMPARE(records[2].datum, DrawDate::fromQDate(d("07.02.2020")));
        // The redirect was followed with the cookie.
        const auto requests = server.requests();
        // The redirect target is fetched as its own request, and its path shows it among the
        // recorded requests.
        const auto it = std::find_if(requests.begin(), requests.end(), [](const auto& r) {
            return r.path == QLatin1String("/zahlen/moved.asp");
        });
        QVERIFY(it != requests.end());
        QCOMPARE(it->headers[QStringLiteral("cookie")].toString(), QStringLiteral("sitzung=4711"));
    }

    void unreadableLineEndsTheUpdate()
    {
        // The second line lacks the ENCORE field and its ';', so it cannot be read; the third line
        // is never reached.
        const QString body =
            QStringLiteral("x,5,6,36,39,40,46,48,34,7654321;\nx,8,13,14,19,23,41,44,0\nx,1,2,3,4,5,6,7,0,;");
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001)},
                             {QStringLiteral("20200117"), UpdateServer::answer(200, body)}});
        Session s = session(server, "31.01.2020");
        const DrawUpdate::Outcome outcome = DrawUpdate(s, {}).run();
        QCOMPARE(outcome.end, DrawUpdate::End::Unreadable);
        // The line number counts within the answer for 17.01, starting at 1.
        QCOMPARE(outcome.unreadableLine, 2);
        // One record from 10.01 and the first line of 17.01 are kept, which with kNewest makes
        // three in the file.
        QCOMPARE(outcome.appended, 2);
        QCOMPARE(stored().size(), 3u);
        // With today at 31.01, 24.01 and 31.01 are left unasked because the unreadable line ends
        // the update.
        QCOMPARE(server.requestedDates().size(), 2);
        QVERIFY(DrawUpdate::unreadableMessage(outcome).contains(QStringLiteral("17.01.2020")));
        // The message quotes the whole received body at its end, so the user sees what the server
        // sent.
        QVERIFY(DrawUpdate::unreadableMessage(outcome).endsWith(body));
        QCOMPARE(DrawDate::toQDate(s.current.date), d("17.01.2020"));
    }

    // When the newest stored draw is dated today, there is no later Friday to ask for, and the
    // server must see nothing.
    void nothingToAskWhenTheNewestDrawIsToday()
    {
        UpdateServer server({});
        Session s = session(server, "03.01.2020");
        const DrawUpdate::Outcome outcome = DrawUpdate(s, {}).run();
        QCOMPARE(outcome.requests, 0);
        QVERIFY(server.requests().isEmpty());
        QCOMPARE(stored(), std::vector{kNewest});
    }

    void silentServerTimesOutAndTheUpdateGoesOn()
    {
        // The third argument delays the 10.01 answer; it is far longer than the 400 ms timeout set
        // below.
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001, 20)},
                             {QStringLiteral("20200117"), UpdateServer::answer(200, k1701)}});
        Session s = session(server);
        s.updateTimeoutMs = 400;
        Recorded seen;
        QElapsedTimer clock;
        clock.start();
        const DrawUpdate::Outcome outcome = DrawUpdate(s, seen.hooks()).run();
        // Ten seconds is well below the server's delay, which shows the update did not wait for
        // the delayed answer.
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY2(seen.progress.contains(QStringLiteral("Failed : keine Antwort nach 0.4 s")),
                 qPrintable(seen.progress.join('|')));
        // Only the 17.01 answer, with two lines, is stored; the timeout skips 10.01 without ending
        // the update.
        QCOMPARE(outcome.appended, 2);
    }

    void stopDuringARequest()
    {
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001, 20)},
                             {QStringLiteral("20200117"), UpdateServer::answer(200, k1701)}});
        Session s = session(server);
        Recorded seen;
        DrawUpdate::Hooks hooks = seen.hooks();
        // The window's turn while it waits: the timer fires in it.
        hooks.betweenRequests = [] { QCoreApplication::processEvents(); };
        DrawUpdate update(s, hooks);
        // Fires 300 ms into the first request, while the server is still holding back its delayed
        // answer.
        QTimer::singleShot(300, [&update] { update.stop(); });
        QElapsedTimer clock;
        clock.start();
        const DrawUpdate::Outcome outcome = update.run();
        QVERIFY(clock.elapsed() < 10000);
        // Only the first "Loading" and the stop text are reported, so nothing about an answer or a
        // later date comes out.
        QCOMPARE(seen.progress, (QStringList{DrawUpdate::loading(), DrawUpdate::Stopped}));
        QCOMPARE(outcome.end, DrawUpdate::End::Stopped);
        QCOMPARE(outcome.appended, 0);
        QCOMPARE(server.requestedDates(), QStringList{QStringLiteral("20200110")});
        QCOMPARE(stored(), std::vector{kNewest});
    }

    void stopAfterAnAnswerKeepsIt()
    {
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001)},
                             {QStringLiteral("20200117"), UpdateServer::answer(200, k1701)}});
        Session s = session(server);
        DrawUpdate* running = nullptr;
        DrawUpdate::Hooks hooks;
        // Right after the first answer was stored (the turns while waiting come before it).
        hooks.received = [&running] { running->stop(); };
        DrawUpdate update(s, hooks);
        // The hook reaches the update through this pointer, which must be set before run() first
        // calls the hook.
        running = &update;
        const DrawUpdate::Outcome outcome = update.run();
        QCOMPARE(outcome.end, DrawUpdate::End::Stopped);
        QCOMPARE(outcome.appended, 1);
        QCOMPARE(server.requestedDates(), QStringList{QStringLiteral("20200110")});
    }

    void tornRecordIsCutBeforeAppending()
    {
        const QString path = home() + QLatin1String(DrawFile::DefaultName);
        // A full record followed by 13 extra bytes imitates a record cut off mid-write.
        writeFile(path, kNewest.toBytes() + QByteArray(13, '\x7f'));
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001)}});
        Session s = session(server, "16.01.2020");
        DrawUpdate(s, {}).run();
        const QByteArray bytes = fileBytes(path);
        // The file ends as exactly two whole records, which shows the torn tail was removed before
        // the new record was added.
        QCOMPARE(bytes.size(), 2 * DrawRecord::Size);
        QCOMPARE(stored()[1].datum, DrawDate::fromQDate(d("10.01.2020")));
    }

    // Each row breaks one setting; the DrawUpdate constructor must throw Error with this exact
    // message before it sends a request.
    void unusableSettingsAreRefusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("proxyHost");
        QTest::addColumn<QString>("proxyPort");
        QTest::addColumn<QString>("error");
        // clang-format off
        QTest::addRow("port with a letter") << QString() << "127.0.0.1" << "80a"   << "Der Proxy-Port \"80a\" ist keine ganze Zahl von 1 bis 65535.";
        QTest::addRow("port too large")     << QString() << "127.0.0.1" << "70000" << "Der Proxy-Port \"70000\" ist keine ganze Zahl von 1 bis 65535.";
        QTest::addRow("not a web address")  << "ftp://127.0.0.1" << "" << "80"     << "Die Adresse des Update-Servers \"ftp://127.0.0.1\" ist ungültig.";
        QTest::addRow("no address")         << " " << "" << "80"                   << "Die Adresse des Update-Servers \" \" ist ungültig.";
        // clang-format on
    }
    void unusableSettingsAreRefusedBeforeAnyRequest()
    {
        QFETCH(QString, server);
        QFETCH(QString, proxyHost);
        QFETCH(QString, proxyPort);
        QFETCH(QString, error);
        UpdateServer peer({});
        Session s = session(peer);
        // A null server entry keeps the test server's address, so in the proxy rows only the proxy
        // port is at fault; " " is not null and replaces it.
        if (!server.isNull())
            s.updateServer = server;
        s.proxyHost = proxyHost;
        s.proxyPort = proxyPort;
        try {
            DrawUpdate update(s, {});
            QFAIL("no error");
        } catch (const Error& e) {
            QCOMPARE(e.message, error);
        }
        // Confirms the refusal happened before any traffic reached the server.
        QVERIFY(peer.requests().isEmpty());
    }

    void serverAddressIsStoredWithTheOtherSettings()
    {
        Session s(home());
        // A fresh Session starts from the built-in default address until something is set.
        QCOMPARE(s.updateServer, QString::fromLatin1(UpdateAnswer::DefaultServer));
        s.updateServer = QStringLiteral("http://127.0.0.1:8080");
        const QString path = m_home.filePath(QStringLiteral("Korvex.json"));
        SettingsStore store(path);
        StoredSettings::save(store, s);
        Session restored(home());
        // The address is restored through a read-only store from the file that save wrote.
        StoredSettings::restoreAll(SettingsStore(path, SettingsStore::Mode::ReadOnly), restored);
        QCOMPARE(restored.updateServer, s.updateServer);
    }

    void noConnectionEndsTheUpdateAfterTheFirstRequest()
    {
        QTcpServer closed;
        // Listening on port 0 lets the system pick a free port; closing it right away leaves a
        // port where connections are refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        Session s(home());
        s.today = d("18.01.2020");
        s.gameRules = GameRules::Classic;
        // The address has no scheme; a plain host:port is taken as a server address, unlike the
        // ftp address refused above.
        s.updateServer = QStringLiteral("127.0.0.1:%1").arg(port);
        Recorded seen;
        DrawUpdate update(s, seen.hooks());
        const DrawUpdate::Outcome outcome = update.run();
        // The refused first connection ends the update, so the later dates up to 18.01 are not
        // tried.
        QCOMPARE(outcome.requests, 1);
        QCOMPARE(outcome.end, DrawUpdate::End::Unreachable);
        QVERIFY2(DrawUpdate::unreachableMessage(s, outcome).contains(QStringLiteral("nicht erreichbar")),
                 qPrintable(DrawUpdate::unreachableMessage(s, outcome)));
        QCOMPARE(stored(), std::vector{kNewest});
    }

    // The CSV source: the operator's file from a web address, merged whole or not at all.
    void csvUpdate_data()
    {
        QTest::addColumn<bool>("viaProxy");
        QTest::addRow("direct") << false;
        QTest::addRow("through tinyproxy") << true;
    }
    void csvUpdate()
    {
        QFETCH(bool, viaProxy);
        const QByteArray csv =
            fileBytes(QStringLiteral(TEST_DATA_DIR "/operator-2026-04-21_to_2026-04-24.csv"));
        // No per-date answers are set; the second argument is the answer the CSV request receives,
        // whatever its path.
        UpdateServer server({}, UpdateServer::answer(200, QString::fromLatin1(csv)));
        TinyProxy proxy;
        Session s(home());
        s.today = d("12.12.2026");
        s.csvUpdateUrl = server.url() + QStringLiteral("/LOTTOMAX.csv");
        if (viaProxy) {
            QVERIFY2(proxy.ready(), "tinyproxy did not start (scripts/setup-debian installs it)");
            s.proxyHost = QStringLiteral("127.0.0.1");
            s.proxyPort = QString::number(proxy.port());
        }
        const DrawImport::MergeResult result = CsvUpdate::run(s);
        // The test file yields 94 new records; together with kNewest the file holds 95.
        QCOMPARE(result.appended.size(), size_t(94));
        QCOMPARE(stored().size(), size_t(95));
        // The newest main draw is on the draw bar, and the status line names what came.
        QCOMPARE(DrawDate::toQDate(s.current.date), d("24.04.2026"));
        // The draw bar shows the newest main draw's bonus from the CSV file, not the one of an
        // extra draw.
        QCOMPARE(s.current.bonus, 6);
        QCOMPARE(DrawMaintenance::mergeLine(s, result),
                 QStringLiteral("2 Ziehungen (mit 92 Extra-Ziehungen) ergänzt, neueste vom 24.04.2026"));
        // A second run on the same file adds nothing, because the records already in the file are
        // skipped.
        QCOMPARE(CsvUpdate::run(s).appended.size(), size_t(0));
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].path, QStringLiteral("/LOTTOMAX.csv"));
        // The proxy adds a via header naming itself, so this header shows whether the request
        // really went through it.
        QCOMPARE(requests[0].headers[QStringLiteral("via")].toString().contains(QLatin1String("tinyproxy")),
                 viaProxy);
    }

    void csvUpdateRefusals_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::addRow("broken file") << UpdateServer::answer(
                                            200,
                                            QString::fromLatin1(OperatorCsv::header()) +
                                                QStringLiteral("\n\"LOTTO MAX\",1,0,\"2026-04-24\",1,2\n"))
                                     << "Zeile 2";
        QTest::addRow("not found") << UpdateServer::answer(404, QStringLiteral("weg")) << "HTTP 404";
        QTest::addRow("unreachable") << QJsonObject() << "nicht erreichbar";
        // The "none" marker leaves csvUpdateUrl at its default, and the error is expected to name
        // the default source's host.
        QTest::addRow("no address") << QJsonObject{{"none", true}} << "www.wclc.com";
    }
    void csvUpdateRefusals()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        // Every refusal must leave the draw file byte for byte as it was, so its bytes are taken
        // first.
        const QByteArray before = fileBytes(home() + QLatin1String(DrawFile::DefaultName));
        Session s(home());
        // Only the rows with a real answer need a server, so it is built in place when needed.
        std::optional<UpdateServer> server;
        if (answer.isEmpty()) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            s.csvUpdateUrl = QStringLiteral("http://127.0.0.1:%1/LOTTOMAX.csv").arg(closed.serverPort());
            closed.close();
        } else if (!answer.contains(QStringLiteral("none"))) {
            server.emplace(QJsonObject{}, answer);
            s.csvUpdateUrl = server->url() + QStringLiteral("/LOTTOMAX.csv");
        }
        try {
            CsvUpdate::run(s);
            QFAIL("the update succeeded");
        } catch (const Error& e) {
            QVERIFY2(e.message.contains(message), qPrintable(e.message));
        }
        QCOMPARE(fileBytes(home() + QLatin1String(DrawFile::DefaultName)), before);
    }

    // The server announces the whole answer but closes the connection part-way.
    void brokenOffAnswerStoresNothingOfItsDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("sent");
        // k1001 has 43 characters, so 38 are sent and the cut falls after "047" of the ENCORE
        // digits.
        QTest::addRow("inside the ENCORE digits")
            << QStringLiteral("20200110") << k1001 << int(k1001.size() - 5);
        // The first line of k1701, with its "\r\n", is sent in full (43 characters), and the extra
        // draw's line is lost.
        QTest::addRow("after the first of two lines")
            << QStringLiteral("20200117") << k1701 << int(k1701.indexOf(QLatin1Char('\n')) + 1);
    }
    void brokenOffAnswerStoresNothingOfItsDate()
    {
        QFETCH(QString, date);
        QFETCH(QString, body);
        QFETCH(int, sent);
        QJsonObject broken = UpdateServer::answer(200, body);
        broken.insert(QStringLiteral("truncate"), sent);
        QJsonObject answers{{date, broken}};
        // When the cut answer is 17.01, the earlier date gets a whole answer, so the update still
        // has something to store.
        if (date != QLatin1String("20200110"))
            answers.insert(QStringLiteral("20200110"), UpdateServer::answer(200, k1001));
        UpdateServer server(answers);
        Recorded seen;
        Session s = session(server);
        const DrawUpdate::Outcome outcome = DrawUpdate(s, seen.hooks()).run();
        // Exactly one failure line means the cut answer counted as one failed request and did not
        // end the update.
        QVERIFY2(seen.progress.filter(QStringLiteral("Failed : ")).size() == 1,
                 qPrintable(seen.progress.join('|')));
        for (const DrawRecord& r : stored())
            QVERIFY2(DrawDate::toQDate(r.datum) != QDate::fromString(date, QStringLiteral("yyyyMMdd")),
                     "a part of a broken-off answer was stored");
        // Only whole answers were appended, so the file holds kNewest plus exactly what the
        // outcome reports.
        QCOMPARE(int(stored().size()), 1 + outcome.appended);
    }

    void twoUpdatesAtOnceStoreEveryDrawOnce()
    {
        // Slow answers, so that both updates ask for every date before either stores one.
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001, 0.5)},
                             {QStringLiteral("20200117"), UpdateServer::answer(200, k1701, 0.5)}});
        // Both processes share the same home, so they write to the same draw file.
        const QStringList args{QStringLiteral("--home"),
                               m_home.path(),
                               QStringLiteral("--game"),
                               QStringLiteral("classic"),
                               QStringLiteral("update"),
                               QStringLiteral("--server"),
                               server.url(),
                               QStringLiteral("--today"),
                               QStringLiteral("18.01.2020")};
        QProcess first, second;
        first.start(QStringLiteral(NUMERANT_CLI_PATH), args);
        second.start(QStringLiteral(NUMERANT_CLI_PATH), args);
        // Each process gets up to a minute, to cover the slow answers and the wait for the other
        // process's writes.
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        // Each process prints how many records it added; the two counts must add up to the three
        // new records, however they split.
        QCOMPARE(first.readAllStandardOutput().toInt() + second.readAllStandardOutput().toInt(), 3);
        QStringList dates;
        for (const DrawRecord& r : stored())
            dates << DrawDate::format(r.datum);
        // Each date appears once, except 17.01 with its main and extra draw, so neither process
        // stored a record twice.
        QCOMPARE(dates, (QStringList{"03.01.2020", "10.01.2020", "17.01.2020", "17.01.2020"}));
    }

    // A script must tell "no new draw" from "server unreachable"; behind a proxy, the proxy is named.
    void noAnswerAtAllFailsTheCommand_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QByteArray>("named");
        // With no proxy, the error must carry the system's text for the refused connection.
        QTest::addRow("closed port") << QStringList{} << QByteArray("Connection refused");
        QTest::addRow("unknown proxy host")
            << QStringList{QStringLiteral("--proxy"), QStringLiteral("no-such-proxy.invalid:3128")}
            << QByteArray("Proxy no-such-proxy.invalid:3128");
        // The "@" is replaced below with the closed port, so the proxy itself refuses the
        // connection.
        QTest::addRow("proxy on a closed port")
            << QStringList{QStringLiteral("--proxy"), QStringLiteral("127.0.0.1:@")}
            << QByteArray("Proxy 127.0.0.1:");
    }
    void noAnswerAtAllFailsTheCommand()
    {
        QFETCH(QStringList, extra);
        QFETCH(QByteArray, named);
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString port = QString::number(closed.serverPort());
        closed.close();
        extra.replaceInStrings(QStringLiteral("@"), port);
        const CliResult run =
            runUpdateCli(QStringList{QStringLiteral("--home"), m_home.path(), QStringLiteral("--game"),
                                     QStringLiteral("classic"), QStringLiteral("update"),
                                     QStringLiteral("--server"), QStringLiteral("127.0.0.1:") + port,
                                     QStringLiteral("--today"), QStringLiteral("18.01.2020")} +
                         extra);
        // Exit code 1 with "0" added lets a script tell an unreachable server apart from "no new
        // draw".
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray("0\n"));
        // No connection at the first request ends the update there, with one message.
        QVERIFY2(run.err.contains("nicht erreichbar"), run.err.constData());
        // The update stops after the first date's "Loading", so the message is not repeated for
        // each later date.
        QCOMPARE(run.err.count("Loading"), 1);
        QVERIFY2(run.err.contains(named), run.err.constData());
        QCOMPARE(stored(), std::vector{kNewest});
    }

    void throughTheProxy()
    {
        TinyProxy proxy;
        QVERIFY2(proxy.ready(), "tinyproxy did not start (scripts/setup-debian installs it)");
        UpdateServer server({{QStringLiteral("20200110"), UpdateServer::answer(200, k1001)}});
        Session s = session(server, "16.01.2020");
        s.proxyHost = QStringLiteral("127.0.0.1");
        s.proxyPort = QString::number(proxy.port());
        // A single date (10.01) between 03.01 and 16.01 is asked, and its one line is appended
        // through the proxy.
        QCOMPARE(DrawUpdate(s, {}).run().appended, 1);
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY2(requests[0].headers[QStringLiteral("via")].toString().contains(QLatin1String("tinyproxy")),
                 "the request did not pass the proxy");
    }

    void commandLine()
    {
        // The 17.01 answer is a plain maintenance text, so it cannot be read as a draw line.
        UpdateServer server(
            {{QStringLiteral("20200110"), UpdateServer::answer(200, k1001)},
             {QStringLiteral("20200117"), UpdateServer::answer(200, QStringLiteral("Wartung"))}});
        const QStringList base{QStringLiteral("--home"),
                               m_home.path(),
                               QStringLiteral("--game"),
                               QStringLiteral("classic"),
                               QStringLiteral("update"),
                               QStringLiteral("--server"),
                               server.url()};
        CliResult run =
            runUpdateCli(base + QStringList{QStringLiteral("--today"), QStringLiteral("16.01.2020")});
        QCOMPARE(run.code, 0);
        // Standard output carries only the count of appended records, and the progress text goes
        // to standard error.
        QCOMPARE(run.out, QByteArray("1\n"));
        QVERIFY2(run.err.contains(
                     "Loading\nReceived 43 bytes\nNot guarantee the accuracy of the numbers!\n17.01.2020\n"),
                 run.err.constData());

        run = runUpdateCli(base + QStringList{QStringLiteral("--today"), QStringLiteral("18.01.2020")});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray("0\n"));
        // The message ends with a blank line and then the body the server sent.
        QVERIFY2(run.err.contains("Zeile 1):\n\nWartung"), run.err.constData());

        run = runUpdateCli(base + QStringList{QStringLiteral("--proxy"), QStringLiteral("127.0.0.1:x")});
        QCOMPARE(run.code, 1);
        QVERIFY(run.err.contains("Proxy-Port"));
        // A proxy without a port ends with exit code 2 rather than 1, and, like the bad port,
        // sends no request.
        QCOMPARE(runUpdateCli(base + QStringList{QStringLiteral("--proxy"), QStringLiteral("nohost")}).code,
                 2);
        // Only the two runs with a usable proxy setting reached the server, once each.
        QCOMPARE(server.requestedDates().size(), 2);
    }

    void csvUpdateFromCommandLinePrintsTheMergeReport()
    {
        const QByteArray csv =
            fileBytes(QStringLiteral(TEST_DATA_DIR "/operator-2026-04-21_to_2026-04-24.csv"));
        UpdateServer server({}, UpdateServer::answer(200, QString::fromLatin1(csv)));
        const QString url = server.url() + QStringLiteral("/LOTTOMAX.csv");
        const CliResult run = runUpdateCli({QStringLiteral("--home"), m_home.path(), QStringLiteral("update"),
                                            QStringLiteral("--csv-url"), url});
        QCOMPARE(run.code, 0);
        // With --csv-url, standard output is the merge report as JSON, here 94 added, no conflicts
        // and none skipped.
        QCOMPARE(run.out, QByteArray("{\"added\":94,\"conflicts\":[],\"skipped\":0}\n"));
        const QString file = m_home.filePath(QStringLiteral("draws.csv"));
        writeFile(file, csv);
        const CliResult merged = runUpdateCli({QStringLiteral("--home"), m_home.path(),
                                               QStringLiteral("import"), QStringLiteral("--merge"), file});
        // Importing the same file with --merge afterwards skips all 94 records, as they were
        // already added by the update.
        QCOMPARE(merged.out, QByteArray("{\"added\":0,\"conflicts\":[],\"skipped\":94}\n"));
        const CliResult refused =
            runUpdateCli({QStringLiteral("--home"), m_home.path(), QStringLiteral("update"),
                          QStringLiteral("--csv-url"), QStringLiteral("http://127.0.0.1:1/x.csv")});
        // Port 1 on the local host is expected to refuse the connection, which fails the CSV
        // update with code 1.
        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.contains("nicht erreichbar"), refused.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestDrawUpdate)
#include "TestDrawUpdate.moc"
