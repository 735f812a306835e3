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
        // What the peer sends waits in the system's buffers until it is read:
        // a peer that floods is then held to what the client takes at once,
        // not to whatever it sent before the client judged it.
        m_tcp->setReadBufferSize(readBuffer);
        connect(m_tcp, &QTcpSocket::connected, this, &Connection::deviceConnected);
        connect(m_tcp, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            m_refused = error == QAbstractSocket::ConnectionRefusedError || error == QAbstractSocket::HostNotFoundError;
            deviceFailed();
        });
        connect(m_tcp, &QTcpSocket::disconnected, this, &Connection::deviceFailed);
    } else if (address.kind == Address::Kind::Local) {
        m_local = new QLocalSocket(this);
        m_local->setReadBufferSize(readBuffer);
        connect(m_local, &QLocalSocket::connected, this, &Connection::deviceConnected);
        connect(m_local, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
            // A socket whose queue is full is held by something that does
            // not take connections: not refused.
            m_refused = error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
            deviceFailed();
        });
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
    m_refused = false;
    if (m_tcp)
        m_tcp->connectToHost(m_address.host, m_address.port);
    else if (m_local)
        m_local->connectToServer(m_address.path);
    else
        QTimer::singleShot(0, this, [this] {
            m_refused = true;
            deviceFailed();
        });
}

Connection::Opening Connection::openWithin(int ms)
{
    m_refused = false;
    open();
    if (m_tcp)
        m_tcp->waitForConnected(ms);
    else if (m_local)
        m_local->waitForConnected(ms);
    if (m_state == State::Open)
        return Opening::Open;
    // Still opening: the bound passed.
    const bool refused = m_state == State::Idle && (m_refused || !device());
    abort();
    return refused ? Opening::Refused : Opening::TimedOut;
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
        Q_EMIT failed(m_refused);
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

QList<QByteArray> Answer::items() const
{
    QList<QByteArray> items;
    items.reserve(lines - 1);
    qsizetype start = 0;
    for (qsizetype end = text.indexOf("\r\n"); end >= 0; start = end + 2, end = text.indexOf("\r\n", start)) {
        if (text.at(start + 3) == '-')
            items << text.sliced(start + 4, end - start - 4);
    }
    return items;
}

void AnswerReader::append(const QByteArray &bytes)
{
    if (!m_broken)
        m_in += bytes;
}

std::optional<Answer> AnswerReader::take()
{
    if (m_broken)
        return std::nullopt;
    // Each line is looked at once, however many pieces it came in.
    for (qsizetype end = m_in.indexOf('\n', m_lineStart); end >= 0; end = m_in.indexOf('\n', m_lineStart)) {
        // The line's end is CR LF, and it holds neither before that: a line
        // end the daemon did not put there would end a command sent back.
        const QByteArrayView line(m_in.constData() + m_lineStart, end - m_lineStart);
        m_lineStart = end + 1;
        if (!line.endsWith('\r') || line.chopped(1).contains('\r') || line.size() - 1 > lineLimit
            || m_lineStart - m_answerStart > m_limit) {
            m_broken = true;
            return std::nullopt;
        }
        const int code = codeOf(line);
        if (code < 0 || (m_linesBegun > 0 && code != m_answerCode)) {
            m_broken = true;
            return std::nullopt;
        }
        m_answerCode = code;
        ++m_linesBegun;
        if (line.at(3) != ' ')
            continue;
        Answer answer{code, m_in.sliced(m_answerStart, m_lineStart - m_answerStart), m_linesBegun,
                      m_answerStart < m_sentAt};
        m_answerStart = m_lineStart;
        m_linesBegun = 0;
        return answer;
    }
    // What is left is the answer not yet whole; what came before it is used.
    m_in.remove(0, m_answerStart);
    m_lineStart -= m_answerStart;
    m_sentAt = std::max<qsizetype>(0, m_sentAt - m_answerStart);
    m_answerStart = 0;
    // A line whose CR has come and its LF not is as long as one whole.
    const qsizetype pending = m_in.size() - m_lineStart - (m_in.endsWith('\r') ? 1 : 0);
    if (pending > lineLimit || m_in.size() > m_limit)
        m_broken = true;
    return std::nullopt;
}

void AnswerReader::clear()
{
    *this = AnswerReader();
}

QByteArray clientNameCommand(QByteArrayView role)
{
    QByteArray user = qgetenv("USER");
    // A blank or a colon would split the name's fields, a control character
    // (a line end among them) the command.
    for (char &c : user) {
        if (uchar(c) < 0x20 || c == 0x7f || c == ' ' || c == ':')
            c = '_';
    }
    return "SET SELF CLIENT_NAME " + (user.isEmpty() ? QByteArray("user") : user) + ":versilo:" + role.toByteArray();
}

QByteArray Greeting::firstLine()
{
    return clientNameCommand("look") + "\r\n";
}

std::optional<Peer> Greeting::take(const QByteArray &bytes, QByteArray *send)
{
    m_reader.append(bytes);
    while (const std::optional<Answer> answer = m_reader.take()) {
        if (answer->ahead)
            return Peer::Other;
        switch (m_step) {
        case Step::Name:
            // "208 OK CLIENT NAME SET", one line, is every daemon's answer.
            if (answer->code != 208 || answer->lines != 1)
                return Peer::Other;
            break;
        case Step::Modules:
            if (answer->code != 250)
                return Peer::Other;
            m_modules = answer->items();
            if (m_modules.size() > listingModuleBudget)
                return Peer::Other;
            break;
        case Step::Module:
            if (answer->code != 216)
                return Peer::Other;
            break;
        case Step::Voices:
            m_voices += answer->lines - 1;
            if (answer->code != 249 || m_voices > listingVoiceBudget)
                return Peer::Other;
            break;
        }
        m_bytes += answer->text.size();
        if (const std::optional<Peer> peer = next(send))
            return peer;
    }
    if (m_reader.broken() || (m_step == Step::Voices && m_voices + m_reader.linesBegun() > listingVoiceBudget))
        return Peer::Other;
    return std::nullopt;
}

std::optional<Peer> Greeting::next(QByteArray *send)
{
    switch (m_step) {
    case Step::Name:
        m_step = Step::Modules;
        *send = "LIST OUTPUT_MODULES\r\n";
        break;
    case Step::Modules:
    case Step::Voices:
        if (m_modules.isEmpty())
            return Peer::Daemon;
        m_step = Step::Module;
        *send = "SET SELF OUTPUT_MODULE " + m_modules.takeFirst() + "\r\n";
        break;
    case Step::Module:
        m_step = Step::Voices;
        *send = "LIST SYNTHESIS_VOICES\r\n";
        break;
    }
    // The listing's answers share what is left of its budget.
    m_reader.setLimit(listingByteBudget - m_bytes);
    m_reader.sent();
    return std::nullopt;
}

Knock::Knock(const Address &address, int connectMs, int answerMs, QObject *parent)
    : QObject(parent), m_connection(new Connection(address, this)), m_bound(new QTimer(this)), m_answerMs(answerMs)
{
    m_bound->setSingleShot(true);
    connect(m_bound, &QTimer::timeout, this, [this] { finish(Peer::Other); });
    connect(m_connection, &Connection::failed, this, [this](bool refused) { finish(refused ? Peer::Nothing : Peer::Other); });
    connect(m_connection, &Connection::closed, this, [this] { finish(Peer::Other); });
    connect(m_connection, &Connection::connected, this, [this] {
        m_connection->device()->write(Greeting::firstLine());
        m_connection->flush();
        m_bound->start(m_answerMs);
    });
    connect(m_connection, &Connection::readyRead, this, [this] {
        QIODevice *io = m_connection->device();
        while (!m_done && io->bytesAvailable() > 0) {
            QByteArray send;
            if (const std::optional<Peer> peer = m_greeting.take(io->read(readChunk), &send)) {
                finish(*peer);
            } else if (!send.isEmpty()) {
                io->write(send);
                m_connection->flush();
                m_bound->start(m_answerMs);
            }
        }
    });
    m_bound->start(connectMs);
    // Later: a socket may fail at once, before anyone follows the knock.
    QMetaObject::invokeMethod(m_connection, &Connection::open, Qt::QueuedConnection);
}

void Knock::finish(Peer peer)
{
    if (std::exchange(m_done, true))
        return;
    m_bound->stop();
    m_connection->disconnect(this);
    m_connection->abort();
    Q_EMIT answered(peer);
}

Peer peerAt(const Address &address, int ms, int listMs)
{
    Connection connection(address);
    switch (connection.openWithin(ms)) {
    case Connection::Opening::Open: break;
    case Connection::Opening::Refused: return Peer::Nothing;
    case Connection::Opening::TimedOut: return Peer::Other;
    }
    QIODevice *io = connection.device();
    io->write(Greeting::firstLine());
    connection.flush();
    Greeting greeting;
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (!io->bytesAvailable() && !io->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        QByteArray send;
        if (const std::optional<Peer> peer = greeting.take(io->read(readChunk), &send)) {
            connection.abort();
            return *peer;
        }
        if (!send.isEmpty()) {
            io->write(send);
            connection.flush();
            deadline = QDeadlineTimer(greeting.awaitingVoices() ? listMs : ms);
        }
    }
    connection.abort();
    return Peer::Other;
}

} // namespace SpeechDaemon
