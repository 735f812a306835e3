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

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
// port may find, or something that answers as a daemon does at first:
class FakePeer : public QObject
{
public:
    enum class Kind {
        WebServer,       // an HTTP error, then the connection closed
        Garbage,         // lines that are no answers, unasked, and to each line
        Streamer,        // bytes that never end their line, begun as a voice list
        Silent,          // takes the connection, never answers
        LongLine,        // a first answer with a line of a megabyte
        MailServer,      // its greeting at once, then 502 to every line
        FtpServer,       // its greeting at once, then 530 to every line
        NameThenGarbage, // the daemon's answer to the client's name, then garbage
        NameThenSilence, // the daemon's answer to the client's name, then nothing
        ListThenGarbage, // a daemon up to its first list, answered with garbage
        ListThenSilence, // a daemon up to its first list, which it never answers
        OkToEverything,  // "200 OK" to every line
        OkStream,        // "200 OK" lines without end, unasked, from the start
        HugeVoiceLists,  // a daemon with four modules, each listing just under 8 MB of voices
        ManyVoices,      // a daemon with one module of 150,000 voices, in 1.5 MB
        AnswersAhead,    // the answers of a whole listing at once, to the first line
        UnaskedAfterListing, // a daemon until its voices are listed, then "200 OK" lines unasked
        ForeignReport,   // a daemon until its voices are listed, then a report on a text of nobody's
        BlackHole,       // a TCP port whose queue is full: no connection completes
    };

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
        if (kind == Kind::BlackHole) {
            fillQueue(port);
            return;
        }
        m_tcpServer.listen(QHostAddress::LocalHost, port);
        connect(&m_tcpServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_tcpServer.nextPendingConnection())
                accept(client);
        });
    }

    ~FakePeer() override { end(); }

    // Every kind that takes the connection and answers something or
    // nothing, by name.
    static QList<std::pair<const char *, Kind>> answering()
    {
        return {{"a web server", Kind::WebServer},
                {"garbage lines", Kind::Garbage},
                {"a stream", Kind::Streamer},
                {"silence", Kind::Silent},
                {"a line of a megabyte", Kind::LongLine},
                {"a mail server", Kind::MailServer},
                {"an FTP server", Kind::FtpServer},
                {"the name, then garbage", Kind::NameThenGarbage},
                {"the name, then silence", Kind::NameThenSilence},
                {"a daemon up to its list, then garbage", Kind::ListThenGarbage},
                {"a daemon up to its list, then silence", Kind::ListThenSilence},
                {"200 OK to every line", Kind::OkToEverything},
                {"200 OK lines unasked", Kind::OkStream},
                {"answers ahead", Kind::AnswersAhead}};
    }

    bool listening() const { return m_server.isListening() || m_tcpServer.isListening() || m_blackHole >= 0; }
    quint16 port() const { return m_blackHole >= 0 ? m_blackHolePort : m_tcpServer.serverPort(); }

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
        m_queued.clear();
        if (m_blackHole >= 0)
            ::close(m_blackHole);
        m_blackHole = -1;
    }

private:
    // A listening socket whose queue is full: the system drops what comes
    // next without an answer. Nothing ever accepts the one queued.
    void fillQueue(quint16 port)
    {
        m_blackHole = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        ::setsockopt(m_blackHole, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        where.sin_port = htons(port);
        socklen_t size = sizeof where;
        if (::bind(m_blackHole, reinterpret_cast<sockaddr *>(&where), size) != 0 || ::listen(m_blackHole, 0) != 0
            || ::getsockname(m_blackHole, reinterpret_cast<sockaddr *>(&where), &size) != 0) {
            ::close(m_blackHole);
            m_blackHole = -1;
            return;
        }
        m_blackHolePort = ntohs(where.sin_port);
        for (bool taken = true; taken && m_queued.size() < 8;) {
            m_queued.push_back(std::make_unique<QTcpSocket>());
            m_queued.back()->connectToHost(QHostAddress::LocalHost, m_blackHolePort);
            taken = m_queued.back()->waitForConnected(1000);
        }
        if (m_queued.back()->state() == QAbstractSocket::ConnectedState)
            end(); // the queue never filled: the peer is not there
    }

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
            repeat(client, 5, "\x13\x37 !? <garbage> 0x7f\r\n");
        } else if (m_kind == Kind::Streamer) {
            write(client, "249-");
            stream(client, QByteArray(64 * 1024, 'x'), streamLimit, {});
        } else if (m_kind == Kind::OkStream) {
            stream(client, QByteArray("200 OK\r\n").repeated(8 * 1024), streamLimit, {});
        } else if (m_kind == Kind::MailServer) {
            write(client, "220 localhost ESMTP Postfix (Debian/GNU)\r\n");
        } else if (m_kind == Kind::FtpServer) {
            write(client, "220 (vsFTPd 3.0.3)\r\n");
        }
    }

    // Written again and again as long as the connection lasts.
    void repeat(QIODevice *client, int ms, const QByteArray &bytes)
    {
        auto *timer = new QTimer(client);
        connect(timer, &QTimer::timeout, this, [this, client, bytes] { write(client, bytes); });
        timer->start(ms);
    }

    // Written as fast as the other side reads, up to limit bytes, then the
    // last line; never more than a little waits here: the peer's own memory
    // is not what is measured.
    void stream(QIODevice *client, const QByteArray &piece, qint64 limit, const QByteArray &last)
    {
        auto *timer = new QTimer(client);
        auto streamed = std::make_shared<qint64>(0);
        connect(timer, &QTimer::timeout, this, [=, this] {
            while (fakeConnected(client) && client->bytesToWrite() < 1024 * 1024 && *streamed < limit
                   && sent < streamLimit) {
                const QByteArray bytes = piece.left(limit - *streamed);
                *streamed += bytes.size();
                write(client, bytes);
            }
            if (*streamed >= limit) {
                write(client, last);
                timer->deleteLater();
            }
        });
        timer->start(0);
    }

    void serve(QIODevice *client)
    {
        const bool first = client->property("heard").isNull();
        if (first) {
            client->setProperty("heard", true);
            const QByteArray line = client->peek(4096);
            heard << line.left(line.indexOf('\n') + 1);
        }
        switch (m_kind) {
        case Kind::WebServer:
            client->readAll();
            write(client, "HTTP/1.1 400 Bad Request\r\nServer: test\r\nContent-Type: text/html\r\n"
                          "Content-Length: 24\r\nConnection: close\r\n\r\n<html>Bad Request</html>");
            if (auto *tcp = qobject_cast<QTcpSocket *>(client))
                tcp->disconnectFromHost();
            else
                static_cast<QLocalSocket *>(client)->disconnectFromServer();
            return;
        case Kind::Garbage: write(client, "?? what is " + client->readAll().left(20).toHex() + "\r\n"); return;
        case Kind::LongLine:
            client->readAll();
            if (first)
                write(client, "208-" + QByteArray(1024 * 1024, 'a') + "\r\n208 OK CLIENT NAME SET\r\n");
            return;
        case Kind::AnswersAhead:
            // The answers to all that the client will ask, as a daemon gives
            // them, before it asks.
            client->readAll();
            if (first && heard.constLast().trimmed().endsWith(":look"))
                write(client, "208 OK CLIENT NAME SET\r\n250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n");
            else if (first)
                write(client, "208 OK CLIENT NAME SET\r\n" + QByteArray("220 OK NOTIFICATION SET\r\n").repeated(3)
                                  + "218 OK VOLUME SET\r\n250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n"
                                    "216 OK OUTPUT MODULE SET\r\n249-Bengali\tbn\tnone\r\n249 OK VOICE LIST SENT\r\n");
            return;
        case Kind::Streamer:
        case Kind::Silent:
        case Kind::OkStream:
        case Kind::BlackHole: client->readAll(); return;
        default: break;
        }
        // The rest answer line by line.
        while (client->canReadLine()) {
            const QByteArray command = client->readLine().trimmed().toUpper();
            const int line = client->property("lines").toInt() + 1;
            client->setProperty("lines", line);
            answer(client, command, line);
        }
    }

    void answer(QIODevice *client, const QByteArray &command, int line)
    {
        switch (m_kind) {
        case Kind::MailServer: write(client, "502 5.5.2 Error: command not recognized\r\n"); return;
        case Kind::FtpServer: write(client, "530 Please login with USER and PASS.\r\n"); return;
        case Kind::OkToEverything: write(client, "200 OK\r\n"); return;
        case Kind::NameThenGarbage:
            write(client, line == 1 ? QByteArray("208 OK CLIENT NAME SET\r\n") : QByteArray("<garbage>\r\n"));
            return;
        case Kind::NameThenSilence:
            if (line == 1)
                write(client, "208 OK CLIENT NAME SET\r\n");
            return;
        default: break;
        }
        // A daemon, as far as it goes.
        if (command.startsWith("SET SELF CLIENT_NAME "))
            write(client, "208 OK CLIENT NAME SET\r\n");
        else if (command.startsWith("SET SELF NOTIFICATION "))
            write(client, "220 OK NOTIFICATION SET\r\n");
        else if (command.startsWith("SET SELF VOLUME "))
            write(client, "218 OK VOLUME SET\r\n");
        else if (command.startsWith("SET SELF OUTPUT_MODULE "))
            write(client, "216 OK OUTPUT MODULE SET\r\n");
        else if (command == "LIST OUTPUT_MODULES" && m_kind == Kind::ListThenGarbage)
            write(client, "\x13\x37 <garbage>\r\n");
        else if (command == "LIST OUTPUT_MODULES" && m_kind == Kind::ListThenSilence)
            return;
        else if (command == "LIST OUTPUT_MODULES" && m_kind == Kind::HugeVoiceLists)
            write(client, "250-one\r\n250-two\r\n250-three\r\n250-four\r\n250 OK MODULE LIST SENT\r\n");
        else if (command == "LIST OUTPUT_MODULES")
            write(client, "250-espeak-ng\r\n250 OK MODULE LIST SENT\r\n");
        else if (command == "LIST SYNTHESIS_VOICES")
            listVoices(client);
        else
            write(client, "500 ERR INVALID COMMAND\r\n");
    }

    void listVoices(QIODevice *client)
    {
        const QByteArray end = "249 OK VOICE LIST SENT\r\n";
        if (m_kind == Kind::HugeVoiceLists) {
            // Lines near the longest a line may be, so that only the bytes
            // give the list away.
            const QByteArray line = "249-" + QByteArray(4000, 'v') + "\tbn\tnone\r\n";
            stream(client, line.repeated(64), (8 * 1024 * 1024 - 1) / line.size() * line.size(), end);
        } else if (m_kind == Kind::ManyVoices) {
            stream(client, QByteArray("249-v\tbn\r\n").repeated(6400), 150000 * 10, end);
        } else {
            write(client, "249-Bengali\tbn\tnone\r\n" + end);
            if (m_kind == Kind::UnaskedAfterListing)
                repeat(client, 2, QByteArray("200 OK\r\n").repeated(64));
            else if (m_kind == Kind::ForeignReport)
                write(client, "701-999999\r\n701-1\r\n701 BEGIN\r\n");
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
    int m_blackHole = -1;
    quint16 m_blackHolePort = 0;
    std::vector<std::unique_ptr<QTcpSocket>> m_queued; // what fills the black hole's queue
};
