#include "daemonconnection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <sys/socket.h>

namespace SpeechDaemon {

namespace {

QString defaultSocketPath()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a runtime folder the daemon's clients fall back to the cache.
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(QStringLiteral("speech-dispatcher/speechd.sock"));
}

// A port as the daemon's clients write it: decimal digits, and not 0.
std::optional<quint16> portOf(QStringView text)
{
    if (text.isEmpty())
        return defaultPort;
    if (text.size() > 5 || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int port = text.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

bool peerClosed(qintptr descriptor)
{
    char byte = 0;
    const ssize_t got = ::recv(int(descriptor), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

} // namespace

Address addressOf(const QString &value)
{
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    const QStringView method = QStringView(value).first(colon < 0 ? value.size() : colon);
    const QStringView rest = colon < 0 ? QStringView() : QStringView(value).sliced(colon + 1);
    Address address;
    if (method == QLatin1String("unix_socket")) {
        // The rest is the path, a colon in it included.
        address.path = rest.isEmpty() ? defaultSocketPath() : rest.toString();
        if (!address.path.isEmpty())
            address.kind = Address::Kind::Local;
    } else if (method == QLatin1String("inet_socket")) {
        const qsizetype second = rest.indexOf(QLatin1Char(':'));
        const QStringView host = second < 0 ? rest : rest.first(second);
        const std::optional<quint16> port = portOf(second < 0 ? QStringView() : rest.sliced(second + 1));
        if (port) {
            address.kind = Address::Kind::Tcp;
            address.host = host.isEmpty() ? QStringLiteral("127.0.0.1") : host.toString();
            address.port = *port;
        }
    }
    return address;
}

Address address()
{
    const QString value = qEnvironmentVariable("SPEECHD_ADDRESS");
    return value.isEmpty() ? addressOf(QStringLiteral("unix_socket")) : addressOf(value);
}

QString socketPath()
{
    const Address daemon = address();
    return daemon.kind == Address::Kind::Local ? daemon.path : QString();
}

bool mayStartDaemon()
{
    return qEnvironmentVariable("SPEECHD_ADDRESS").isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
}

Connection::Connection(const Address &address, QObject *parent) : QObject(parent), m_address(address)
{
    if (address.kind == Address::Kind::Tcp) {
        m_tcp = new QTcpSocket(this);
        connect(m_tcp, &QTcpSocket::connected, this, &Connection::deviceConnected);
        connect(m_tcp, &QTcpSocket::errorOccurred, this, &Connection::deviceFailed);
        connect(m_tcp, &QTcpSocket::disconnected, this, &Connection::deviceFailed);
    } else if (address.kind == Address::Kind::Local) {
        m_local = new QLocalSocket(this);
        connect(m_local, &QLocalSocket::connected, this, &Connection::deviceConnected);
        connect(m_local, &QLocalSocket::errorOccurred, this, &Connection::deviceFailed);
        connect(m_local, &QLocalSocket::disconnected, this, &Connection::deviceFailed);
    }
    if (QIODevice *io = device())
        connect(io, &QIODevice::readyRead, this, &Connection::readyRead);
}

Connection::~Connection()
{
    // Whatever the device does as it goes is no news to anyone.
    if (QIODevice *io = device())
        io->disconnect(this);
}

QIODevice *Connection::device() const
{
    return m_tcp ? static_cast<QIODevice *>(m_tcp) : static_cast<QIODevice *>(m_local);
}

void Connection::open()
{
    m_state = State::Opening;
    if (m_tcp)
        m_tcp->connectToHost(m_address.host, m_address.port);
    else if (m_local)
        m_local->connectToServer(m_address.path);
    else
        QTimer::singleShot(0, this, &Connection::deviceFailed);
}

bool Connection::openWithin(int ms)
{
    open();
    if (m_tcp)
        m_tcp->waitForConnected(ms);
    else if (m_local)
        m_local->waitForConnected(ms);
    if (m_state != State::Open)
        abort();
    return m_state == State::Open;
}

void Connection::abort()
{
    // Set first: the device reports its own close as it aborts.
    m_state = State::Idle;
    if (m_tcp)
        m_tcp->abort();
    else if (m_local)
        m_local->abort();
}

void Connection::flush()
{
    if (m_tcp)
        m_tcp->flush();
    else if (m_local)
        m_local->flush();
}

bool Connection::closedByDaemon() const
{
    if (m_state != State::Open)
        return false;
    return peerClosed(m_tcp ? m_tcp->socketDescriptor() : m_local->socketDescriptor());
}

QIODevice *Connection::takeDevice(QObject *parent)
{
    QIODevice *io = device();
    if (io) {
        io->disconnect(this);
        io->setParent(parent);
    }
    m_tcp = nullptr;
    m_local = nullptr;
    m_state = State::Idle;
    return io;
}

void Connection::deviceConnected()
{
    // No low-delay option for TCP: measured, the first word came no sooner
    // with it (the wait is the daemon's, between its queued answer and its
    // begin report).
    m_state = State::Open;
    Q_EMIT connected();
}

void Connection::deviceFailed()
{
    const State was = std::exchange(m_state, State::Idle);
    if (was == State::Opening)
        Q_EMIT failed();
    else if (was == State::Open)
        Q_EMIT closed();
}

int codeOf(QByteArrayView line)
{
    if (line.size() < 4 || (line.at(3) != '-' && line.at(3) != ' '))
        return -1;
    int code = 0;
    for (const char digit : line.first(3)) {
        if (digit < '0' || digit > '9')
            return -1;
        code = code * 10 + (digit - '0');
    }
    return code;
}

QByteArray clientNameCommand(QByteArrayView role)
{
    QByteArray user = qgetenv("USER").replace(' ', '_').replace(':', '_');
    return "SET SELF CLIENT_NAME " + (user.isEmpty() ? QByteArray("user") : user) + ":versilo:" + role.toByteArray();
}

QByteArray greeting()
{
    return clientNameCommand("look") + "\r\n";
}

std::optional<Peer> answerToGreeting(QByteArrayView received)
{
    const qsizetype end = received.indexOf('\n');
    if (end < 0)
        return received.size() > lineLimit ? std::optional(Peer::Other) : std::nullopt;
    // One line, "208 OK CLIENT NAME SET", is every daemon's answer.
    const int code = codeOf(received.first(end));
    return code / 100 == 2 ? Peer::Daemon : Peer::Other;
}

Peer peerAt(const Address &address, int ms)
{
    QDeadlineTimer deadline(ms);
    Connection connection(address);
    if (!connection.openWithin(ms))
        return Peer::Nothing;
    QIODevice *io = connection.device();
    io->write(greeting());
    connection.flush();
    QByteArray received;
    while (!deadline.hasExpired()) {
        if (!io->bytesAvailable() && !io->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        received += io->read(lineLimit + 1);
        if (const std::optional<Peer> peer = answerToGreeting(received)) {
            connection.abort();
            return *peer;
        }
    }
    connection.abort();
    return Peer::Other;
}

} // namespace SpeechDaemon
