// The update server's answer as the update's HTTP client sees it: the fuzz input is sent as the whole
// HTTP response by a server on 127.0.0.1, which then closes the connection. Whatever arrives, the
// client either hands over an answer or names a failure, and never hands over a body shorter than the
// one announced.
#include "FuzzCheck.h"
#include "draws/UpdateClient.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <cctype>
#include <cstring>

namespace {

// The announced length of a plain 200 answer; -1 when the response announces none or is anything else.
qint64 announcedLength(const QByteArray& response, qsizetype& bodyStart)
{
    bodyStart = response.indexOf("\r\n\r\n");
    if (bodyStart < 0 || !response.startsWith("HTTP/1.1 200 "))
        return -1;
    const QList<QByteArray> lines = response.left(bodyStart).split('\n');
    bodyStart += 4;
    qint64 length = -1;
    for (const QByteArray& raw : lines.mid(1)) {
        const QByteArray line = raw.trimmed().toLower();
        // A header line that is no "token: value" leaves the framing to the client's reading of it (the
        // client may stop at it): no promise.
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return -1;
        for (const char c : line.left(colon))
            if (c == '\0' ||
                (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("!#$%&'*+-.^_`|~", c)))
                return -1;
        if (line.startsWith("transfer-encoding") || line.startsWith("content-encoding"))
            return -1;
        if (line.startsWith("content-length:")) {
            bool ok = false;
            const QByteArray value = line.mid(15).trimmed();
            const qint64 n = value.toLongLong(&ok);
            if (!ok || length >= 0 || value.startsWith('+') || value.startsWith('-'))
                return -1;
            length = n;
        }
    }
    return length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_update_client";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray response(reinterpret_cast<const char*>(data), qsizetype(size));
    // A redirect would lead the client to other hosts.
    if (response.toLower().contains("location"))
        return 0;

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, &response] {
        QTcpSocket* socket = server.nextPendingConnection();
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, &response] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            socket->write(response);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });

    UpdateClient::Settings settings;
    settings.server = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
    settings.timeoutMs = 2000;
    settings.maxBodyBytes = 4096;
    UpdateClient client(settings);
    // The server above answers on this thread.
    client.setWhileWaiting([] { QCoreApplication::processEvents(); });
    const UpdateClient::Answer answer = client.get(QDate(2020, 1, 10));

    FUZZ_CHECK((answer.status == 0) == !answer.failure.isEmpty());
    FUZZ_CHECK(answer.body.size() <= settings.maxBodyBytes);
    qsizetype bodyStart = 0;
    const qint64 announced = announcedLength(response, bodyStart);
    if (announced >= 0 && response.size() - bodyStart < announced)
        FUZZ_CHECK(answer.status == 0);
    return 0;
}
