#include "shell/singleinstance.h"

#include "fileio/utf8text.h"
#include "shell/documentqueue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {
QString defaultFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}
} // namespace

namespace Shell {
QString documentPathOfMessage(const QByteArray &message)
{
    if (message.isEmpty())
        return QString();
    QString text;
    if (!FileIO::decodeWholeUtf8(message, &text) || text.contains(QChar(0)))
        return QString();
    // A relative path would be read against this instance's folder, not the
    // sender's; one that starts with ":" would name a resource of ours.
    if (text.startsWith(QLatin1Char(':')) || !QDir::isAbsolutePath(QDir::fromNativeSeparators(text)))
        return QString();
    return text;
}
} // namespace Shell

QString SingleInstanceChannel::lockFileName()
{
    return QStringLiteral("red.adoridederude.rareruzuz.mutex");
}

QString SingleInstanceChannel::socketFileName()
{
    return QStringLiteral("red.adoridederude.rareruzuz.sockpath");
}

SingleInstanceChannel::SingleInstanceChannel(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    release();
}

QString SingleInstanceChannel::lockPath() const
{
    return QDir(m_folder).filePath(lockFileName());
}

QString SingleInstanceChannel::socketPath() const
{
    return QDir::toNativeSeparators(QDir(m_folder).filePath(socketFileName()));
}

bool SingleInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstanceChannel::holdsLock() const
{
    return mMutex && mMutex->isLocked();
}

bool SingleInstanceChannel::claim(const QString &documentPath)
{
    if (holdsLock())
        return true;
    QDir().mkpath(m_folder);
    auto lock = std::make_unique<QLockFile>(lockPath());
    // The lock is held for the whole run, however long: only a holder that is
    // gone makes it stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        mMutex = std::move(lock);
        listen();
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        // Nobody can be asked whether another instance runs; refusing to start
        // would lock the user out of the program.
        qWarning("Single instance: cannot take the lock %s; running without it",
                 qPrintable(QDir::toNativeSeparators(lockPath())));
        return true;
    }
    lock.reset();
    handOver(Shell::absoluteFilePath(documentPath));
    return false;
}

void SingleInstanceChannel::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A crashed run leaves its socket file behind; whoever holds the lock owns it.
    QLocalServer::removeServer(socketPath());
    if (!m_server->listen(socketPath())) {
        qWarning("Single instance: cannot listen on %s: %s", qPrintable(socketPath()),
                 qPrintable(m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return;
    }
    // Some Qt versions leave the socket file to the process umask despite the
    // option; other users must not be able to hand documents over.
    QFile::setPermissions(socketPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::acceptPeers);
}

void SingleInstanceChannel::handOver(const QString &documentPath)
{
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    const auto remaining = [&waited] { return int(kHandOverWaitMs - waited.elapsed()); };
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(qMax(1, remaining())))
            break;
        const QLocalSocket::LocalSocketError error = socket.error();
        socket.abort();
        // The running instance takes the lock a moment before it listens.
        const bool mayComeUp = error == QLocalSocket::ServerNotFoundError
                               || error == QLocalSocket::ConnectionRefusedError;
        if (!mayComeUp || remaining() <= 0) {
            qWarning("Single instance: the running instance does not answer; %s is not handed over",
                     qPrintable(documentPath));
            return;
        }
        QThread::msleep(50);
    }
    if (!documentPath.isEmpty()) {
        socket.write(documentPath.toUtf8());
        while (socket.bytesToWrite() > 0 && remaining() > 0 && socket.waitForBytesWritten(remaining())) {
        }
        if (socket.bytesToWrite() > 0)
            qWarning("Single instance: %s could not be handed over", qPrintable(documentPath));
    }
    // The running instance takes the message as complete when we close.
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState && remaining() > 0)
        socket.waitForDisconnected(remaining());
}

void SingleInstanceChannel::acceptPeers()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        Peer peer;
        peer.socket = socket;
        // A sender that never closes must not hold up the ones behind it.
        peer.deadline = new QTimer(socket);
        peer.deadline->setSingleShot(true);
        connect(peer.deadline, &QTimer::timeout, this, [this, socket] { finishPeer(socket, false); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readPeer(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readPeer(socket);
            finishPeer(socket, true);
        });
        // A closed peer ends its message; any other error only loses this one
        // connection, the channel goes on listening.
        connect(socket, &QLocalSocket::errorOccurred, this, [this, socket](QLocalSocket::LocalSocketError error) {
            if (error != QLocalSocket::PeerClosedError)
                finishPeer(socket, false);
        });
        peer.deadline->start(m_peerTimeoutMs);
        m_peers.append(peer);
        readPeer(socket);
    }
}

SingleInstanceChannel::Peer *SingleInstanceChannel::peerOf(QLocalSocket *socket)
{
    for (Peer &peer : m_peers) {
        if (peer.socket == socket)
            return &peer;
    }
    return nullptr;
}

void SingleInstanceChannel::readPeer(QLocalSocket *socket)
{
    Peer *peer = peerOf(socket);
    if (!peer || peer->finished)
        return;
    peer->message += socket->readAll();
    if (peer->message.size() > kMaxMessageBytes)
        finishPeer(socket, false);
}

void SingleInstanceChannel::finishPeer(QLocalSocket *socket, bool valid)
{
    Peer *peer = peerOf(socket);
    if (!peer || peer->finished)
        return;
    peer->finished = true;
    peer->valid = valid;
    peer->deadline->stop();
    if (!valid) {
        socket->disconnect(this);
        socket->abort();
    }
    deliverFinished();
}

void SingleInstanceChannel::deliverFinished()
{
    // Messages go out in the order their senders connected, whichever closed first.
    while (!m_peers.isEmpty() && m_peers.first().finished) {
        const Peer peer = m_peers.takeFirst();
        peer.socket->disconnect(this);
        peer.socket->deleteLater();
        if (!peer.valid)
            continue;
        const QString path = Shell::documentPathOfMessage(peer.message);
        if (!path.isEmpty())
            Q_EMIT msgReceived(path);
    }
}

void SingleInstanceChannel::release()
{
    for (const Peer &peer : std::as_const(m_peers))
        peer.socket->disconnect(this);
    m_peers.clear();
    // The socket goes before the lock: a new instance that takes the lock next
    // must not find its fresh socket file removed by us.
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
    if (mMutex) {
        mMutex->unlock();
        mMutex.reset();
    }
}
