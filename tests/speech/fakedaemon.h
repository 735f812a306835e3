#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <optional>
#include <utility>

// The servers' connections are local sockets or TCP alike.
inline bool fakeConnected(const QIODevice *client)
{
    if (const auto *tcp = qobject_cast<const QTcpSocket *>(client))
        return tcp->state() == QAbstractSocket::ConnectedState;
    const auto *local = qobject_cast<const QLocalSocket *>(client);
    return local && local->state() == QLocalSocket::ConnectedState;
}

inline void fakeAbort(QIODevice *client)
{
    if (auto *local = qobject_cast<QLocalSocket *>(client))
        local->abort();
    else if (auto *tcp = qobject_cast<QTcpSocket *>(client))
        tcp->abort();
}

// A speech daemon that knows the commands the program's engine and Qt's
// speech engine send. It answers from its table of modules in pieces of a few
// bytes, as a socket may deliver them. It speaks the texts of its client in
// turn, as speech-dispatcher does: the first begins as soon as it has it, the
// others wait their turn, and the test says when the one spoken ends or is cut
// off. The client is the connection that sent a command last; one that sends
// none (a watch on the daemon) is only kept open. It listens on a local
// socket, or on a TCP port of this machine's loopback address.
class FakeDaemon : public QObject
{
public:
    FakeDaemon(const QString &path, QList<std::pair<QByteArray, QByteArray>> modules)
        : m_modules(std::move(modules))
    {
        m_server.listen(path);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *client = m_server.nextPendingConnection())
                accept(client);
        });
    }

    // On this port, or on one the system chooses when it is 0.
    FakeDaemon(quint16 port, QList<std::pair<QByteArray, QByteArray>> modules)
        : m_modules(std::move(modules))
    {
        m_tcpServer.listen(QHostAddress::LocalHost, port);
        connect(&m_tcpServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_tcpServer.nextPendingConnection())
                accept(client);
        });
    }

    bool listening() const { return m_server.isListening() || m_tcpServer.isListening(); }
    quint16 port() const { return m_tcpServer.serverPort(); }

    // The daemon ends as a killed one does: every connection closes at once,
    // with nothing more said on it, and nobody listens any more.
    void end()
    {
        m_server.close();
        m_tcpServer.close();
        for (QIODevice *client : std::as_const(m_open))
            fakeAbort(client);
        m_open.clear();
    }

    QByteArray failing;    // a command answered with an error
    QByteArray closing;    // a command after which the connection is closed, unanswered
    bool closeAfterText = false;
    QList<QByteArray> commands; // every command line, the texts left out
    QList<QByteArray> texts;    // the bytes after each SPEAK, up to the closing dot
    int connections = 0;

    bool endAtOnce = false; // each text ends as soon as it begins

    // The text spoken ends, or is cut off as another program's speech would
    // cut it; the next one waiting begins.
    void finish() { endSpoken(702, "END"); }
    void cutOff() { endSpoken(703, "CANCELED"); }
    int waiting() const { return int(m_waiting.size()); }

    // The daemon is slow to stop: the texts a cancel cut off report so only
    // when the test says.
    bool holdCanceled = false;
    void releaseCanceled()
    {
        for (const int message : std::exchange(m_cutOff, {})) {
            report(703, message, "CANCELED");
            if (message == m_spoken) {
                m_spoken = 0;
                if (!m_waiting.isEmpty())
                    begin(m_waiting.takeFirst());
            }
        }
    }

private:
    void accept(QIODevice *client)
    {
        ++connections;
        m_open << client;
        connect(client, &QIODevice::readyRead, this, [this, client] { serve(client); });
    }

    void report(int code, int message, const char *what)
    {
        send(m_client, QByteArray::number(code) + '-' + QByteArray::number(message) + "\r\n"
                           + QByteArray::number(code) + "-1\r\n" + QByteArray::number(code) + ' ' + what + "\r\n");
    }

    void endSpoken(int code, const char *what)
    {
        if (!m_spoken)
            return;
        report(code, m_spoken, what);
        m_spoken = 0;
        if (!m_waiting.isEmpty())
            begin(m_waiting.takeFirst());
    }

    void begin(int message)
    {
        m_spoken = message;
        report(701, message, "BEGIN");
        if (endAtOnce)
            finish();
    }

    void serve(QIODevice *client)
    {
        if (client != m_client) {
            m_client = client;
            m_data.reset();
            m_spoken = 0;
            m_waiting.clear();
            m_cutOff.clear();
        }
        while (client->canReadLine()) {
            const QByteArray line = client->readLine();
            if (m_data) {
                *m_data += line;
                if (line != ".\r\n")
                    continue;
                texts << *m_data;
                m_data.reset();
                if (closeAfterText) {
                    client->close();
                    return;
                }
                ++m_message;
                send(client, "225-" + QByteArray::number(m_message) + "\r\n225 OK MESSAGE QUEUED\r\n");
                if (m_spoken)
                    m_waiting << m_message;
                else
                    begin(m_message);
                continue;
            }
            const QByteArray command = line.trimmed();
            commands << command;
            if (command == closing) {
                client->close();
                return;
            }
            send(client, answer(command));
        }
    }

    QByteArray answer(const QByteArray &command)
    {
        if (command == failing)
            return "300 ERR INTERNAL\r\n";
        // Commands are known in either case, as the daemon knows them; Qt's
        // engine sends some in small letters.
        const QByteArray keyword = command.toUpper();
        if (keyword.startsWith("SET SELF CLIENT_NAME "))
            return "208 OK CLIENT NAME SET\r\n";
        if (keyword.startsWith("SET SELF NOTIFICATION "))
            return "220 OK NOTIFICATION SET\r\n";
        if (keyword.startsWith("SET SELF PRIORITY "))
            return "202 OK PRIORITY SET\r\n";
        if (keyword.startsWith("SET SELF VOLUME ")) {
            m_volume = command.mid(16).toInt();
            return "218 OK VOLUME SET\r\n";
        }
        if (keyword.startsWith("SET SELF LANGUAGE "))
            return "201 OK LANGUAGE SET\r\n";
        if (keyword.startsWith("SET SELF SYNTHESIS_VOICE "))
            return "209 OK VOICE SET\r\n";
        if (keyword == "LIST OUTPUT_MODULES") {
            QByteArray list;
            for (const auto &module : std::as_const(m_modules))
                list += "250-" + module.first + "\r\n";
            return list + "250 OK MODULE LIST SENT\r\n";
        }
        if (keyword.startsWith("SET SELF OUTPUT_MODULE ")) {
            m_module = command.mid(23);
            return "216 OK OUTPUT MODULE SET\r\n";
        }
        if (keyword == "GET OUTPUT_MODULE")
            return "251-" + (m_module.isEmpty() ? m_modules.value(0).first : m_module) + "\r\n251 OK GET RETURNED\r\n";
        if (keyword == "GET VOLUME")
            return "251-" + QByteArray::number(m_volume) + "\r\n251 OK GET RETURNED\r\n";
        if (keyword == "LIST SYNTHESIS_VOICES") {
            QByteArray list;
            for (const auto &module : std::as_const(m_modules)) {
                if (module.first == m_module)
                    list = module.second;
            }
            return list + "249 OK VOICE LIST SENT\r\n";
        }
        if (keyword == "SPEAK") {
            m_data = QByteArray();
            return "230 OK RECEIVING DATA\r\n";
        }
        if (keyword == "CANCEL SELF" || keyword == "CANCEL ALL") {
            // The reports of the texts cut off, those waiting first, follow
            // the answer; a text given after it waits for them.
            QList<int> cut = std::exchange(m_waiting, {});
            if (m_spoken)
                cut << m_spoken;
            m_cutOff << cut;
            if (!holdCanceled)
                QTimer::singleShot(0, this, [this] { releaseCanceled(); });
            return "213 OK CANCELED\r\n";
        }
        return "300 ERR UNKNOWN COMMAND\r\n";
    }

    void send(QIODevice *client, const QByteArray &bytes)
    {
        if (!client || !fakeConnected(client))
            return;
        for (qsizetype at = 0; at < bytes.size(); at += 7) {
            client->write(bytes.mid(at, 7));
            if (auto *tcp = qobject_cast<QTcpSocket *>(client))
                tcp->flush();
            else
                static_cast<QLocalSocket *>(client)->flush();
        }
    }

    QLocalServer m_server;
    QTcpServer m_tcpServer;
    QList<std::pair<QByteArray, QByteArray>> m_modules;
    QByteArray m_module;
    int m_volume = 0;
    QPointer<QIODevice> m_client;
    QList<QPointer<QIODevice>> m_open;
    std::optional<QByteArray> m_data;
    int m_message = 40;
    int m_spoken = 0; // the text being spoken
    QList<int> m_waiting;
    QList<int> m_cutOff; // texts canceled whose reports are still to come
};

// Something other than a speech daemon at the daemon's address, as a mistyped
// port may find: a web server, a sender of garbage lines, a streamer of bytes
// that never ends its line, one that takes the connection and never answers,
// one that answers with a line of a megabyte. The long line and the stream
// begin as a daemon's answer would, so that only their length gives them
// away.
class FakePeer : public QObject
{
public:
    enum class Kind { WebServer, Garbage, Streamer, Silent, LongLine };

    FakePeer(Kind kind, const QString &path) : m_kind(kind)
    {
        m_server.listen(path);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *client = m_server.nextPendingConnection())
                accept(client);
        });
    }

    // On this port, or on one the system chooses when it is 0.
    FakePeer(Kind kind, quint16 port) : m_kind(kind)
    {
        m_tcpServer.listen(QHostAddress::LocalHost, port);
        connect(&m_tcpServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_tcpServer.nextPendingConnection())
                accept(client);
        });
    }

    ~FakePeer() override { end(); }

    bool listening() const { return m_server.isListening() || m_tcpServer.isListening(); }
    quint16 port() const { return m_tcpServer.serverPort(); }

    int connections = 0;
    int closedByClient = 0; // connections the other side ended
    qint64 sent = 0;        // bytes written, over every connection
    QList<QByteArray> heard; // the first line of each connection
    // The streamer stops here even if nobody ends its connection, so that a
    // client without a limit takes no more than this.
    qint64 streamLimit = 256 * 1024 * 1024;

    void end()
    {
        m_server.close();
        m_tcpServer.close();
        for (QIODevice *client : std::as_const(m_open)) {
            if (!client)
                continue;
            client->disconnect(this);
            fakeAbort(client);
        }
        m_open.clear();
    }

private:
    void accept(QIODevice *client)
    {
        ++connections;
        m_open << client;
        const auto gone = [this, client] {
            if (m_open.removeAll(client) > 0)
                ++closedByClient;
        };
        if (auto *tcp = qobject_cast<QTcpSocket *>(client))
            connect(tcp, &QTcpSocket::disconnected, this, gone);
        else
            connect(static_cast<QLocalSocket *>(client), &QLocalSocket::disconnected, this, gone);
        connect(client, &QIODevice::readyRead, this, [this, client] { serve(client); });
        if (m_kind == Kind::Garbage) {
            auto *timer = new QTimer(client);
            connect(timer, &QTimer::timeout, this, [this, client] { write(client, "\x13\x37 !? <garbage> 0x7f\r\n"); });
            timer->start(5);
        } else if (m_kind == Kind::Streamer) {
            write(client, "249-");
            auto *timer = new QTimer(client);
            connect(timer, &QTimer::timeout, this, [this, client] {
                // As fast as the other side reads, and never more than a
                // little waits here: the peer's own memory is not what is
                // measured.
                while (fakeConnected(client) && client->bytesToWrite() < 1024 * 1024 && sent < streamLimit)
                    write(client, QByteArray(64 * 1024, 'x'));
            });
            timer->start(0);
        }
    }

    void serve(QIODevice *client)
    {
        const bool first = client->property("heard").isNull();
        const QByteArray got = client->readAll();
        if (first) {
            client->setProperty("heard", true);
            heard << got.left(got.indexOf('\n') + 1);
        }
        switch (m_kind) {
        case Kind::WebServer:
            write(client, "HTTP/1.1 400 Bad Request\r\nServer: test\r\nContent-Type: text/html\r\n"
                          "Content-Length: 24\r\nConnection: close\r\n\r\n<html>Bad Request</html>");
            if (auto *tcp = qobject_cast<QTcpSocket *>(client))
                tcp->disconnectFromHost();
            else
                static_cast<QLocalSocket *>(client)->disconnectFromServer();
            break;
        case Kind::Garbage: write(client, "?? what is " + got.left(20).toHex() + "\r\n"); break;
        case Kind::LongLine:
            if (first)
                write(client, "208-" + QByteArray(1024 * 1024, 'a') + "\r\n208 OK CLIENT NAME SET\r\n");
            break;
        case Kind::Streamer:
        case Kind::Silent: break;
        }
    }

    void write(QIODevice *client, const QByteArray &bytes)
    {
        if (fakeConnected(client))
            sent += client->write(bytes);
    }

    Kind m_kind;
    QLocalServer m_server;
    QTcpServer m_tcpServer;
    QList<QPointer<QIODevice>> m_open;
};
