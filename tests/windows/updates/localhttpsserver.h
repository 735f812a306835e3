/*
 * Once start() has loaded a key pair and begun to listen, the rest is driven by Qt signals, so the
 * event loop must run for a request to be answered. accept() collects what a socket sends until
 * the headers are complete, notes the path in requested and looks it up in routes at that moment,
 * so a route can be changed between requests. respond() writes the head and then the body, at once
 * or by timer, and finish() either closes the connection or parks it in m_held until closeHeld().
 */
#pragma once

// A small HTTPS server on the loopback address for the update tests: each
// path answers as its route says, with a certificate of the committed test
// CA (certs/). Nothing here ever leaves the machine.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

class LocalHttpsServer
{
public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        // Sent in pieces of this size, one every pieceMs; 0 sends it whole.
        int piece = 0;
        int pieceMs = 20;
        // After this many bytes of the body nothing more is sent and the
        // connection stays open; -1 sends everything.
        qsizetype holdAfter = -1;
        // The announced length is that of the full body even when holdAfter cuts it short: 1000
        // bytes with holdAfter 300 announce 1000 and send 300. Without the header, only the close
        // of the connection marks the end of the body.
        bool announceLength = true;
        bool answer = true;        // false: read the request, never answer
        QByteArray location;       // a redirect's target
    };

    // certName: "local" (issued for 127.0.0.1) or "other" (another host's).
    bool start(const QString &certName)
    {
        const QString dir = QStringLiteral(UPDATE_TEST_CERTS "/");
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        const auto certs = QSslCertificate::fromPath(dir + certName + QStringLiteral(".pem"));
        QFile keyFile(dir + certName + QStringLiteral(".key"));
        if (certs.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
            return false;
        config.setLocalCertificate(certs.first());
        config.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(config);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
        // No port is given, so the system picks a free one; url() reads it back and is therefore
        // useful only after start() has succeeded.
        return m_server.listen(QHostAddress::LocalHost);
    }

    static QList<QSslCertificate> authority()
    {
        return QSslCertificate::fromPath(QStringLiteral(UPDATE_TEST_CERTS "/ca.pem"));
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // Keyed by the request target as the client sends it, leading slash and any query included. A
    // path without an entry gets a 404.
    QHash<QByteArray, Route> routes;
    QList<QByteArray> requested;

    // Ends every held connection: what it sent so far is all that comes.
    void closeHeld()
    {
        // The client may have hung up already, in which case the socket has deleted itself and its
        // pointer is null.
        for (const QPointer<QSslSocket> &socket : std::as_const(m_held))
            if (socket)
                socket->disconnectFromHost();
        m_held.clear();
    }

private:
    void accept()
    {
        while (QTcpSocket *next = m_server.nextPendingConnection()) {
            auto *socket = qobject_cast<QSslSocket *>(next);
            // Lives on the heap because the headers may arrive over several readyRead signals,
            // long after accept() has returned; it is freed with its socket.
            auto *request = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [request] { delete request; });
            QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
                request->append(socket->readAll());
                if (!request->contains("\r\n\r\n"))
                    return;
                // "GET /file HTTP/1.1" split at the spaces gives "/file" as its second part.
                const QByteArray path = request->split(' ').value(1);
                request->clear();
                requested.append(path);
                respond(socket, routes.value(path, Route{404, "<html>Not here</html>"}));
            });
        }
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 503: return "Service Unavailable";
        default: return "Error";
        }
    }

    void respond(QSslSocket *socket, const Route &route)
    {
        if (!route.answer) {
            m_held.append(socket);
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason(route.status) + "\r\n";
        if (route.announceLength)
            head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
        socket->write(head);
        const qsizetype end = route.holdAfter < 0 ? route.body.size() : route.holdAfter;
        if (route.piece <= 0) {
            socket->write(route.body.left(end));
            finish(socket, route);
            return;
        }
        // As a child of the socket the timer dies with it, so no piece is written to a deleted
        // connection.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        // The route is captured by copy, since the caller's is a temporary. With a body of 100,
        // piece 40 and holdAfter 50, the ticks send 40 and then 10 bytes.
        QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, route, end, sent] {
            const qsizetype size = qMin<qsizetype>(route.piece, end - *sent);
            socket->write(route.body.mid(*sent, size));
            *sent += size;
            if (*sent >= end) {
                timer->stop();
                finish(socket, route);
            }
        });
        timer->start(route.pieceMs);
    }

    void finish(QSslSocket *socket, const Route &route)
    {
        if (route.holdAfter >= 0)
            m_held.append(socket);
        else
            socket->disconnectFromHost();
    }

    QSslServer m_server;
    QList<QPointer<QSslSocket>> m_held;
};
