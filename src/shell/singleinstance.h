#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QTimer;

// Keeps the program to one instance per user. The first instance holds a lock
// file and listens on a local socket beside it; a later instance sends the path
// of its document there and is told to quit.
class SingleInstanceChannel : public QObject
{
    Q_OBJECT

public:
    // The same names for every version, so that two versions never run side by side.
    static QString lockFileName();
    static QString socketFileName();

    // How long a later instance waits for the running one before it gives up.
    static constexpr int kHandOverWaitMs = 5000;
    // How long a sender may keep its connection open before it is dropped.
    static constexpr int kPeerTimeoutMs = 10000;
    // No document path comes near this; more is not a path.
    static constexpr qsizetype kMaxMessageBytes = 64 * 1024;

    // folder: where the lock file and the socket live; empty means the user's
    // runtime folder.
    explicit SingleInstanceChannel(const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstanceChannel() override;

    // True when this process is the first instance: it then holds the lock and
    // listens. False when another instance runs: documentPath (possibly empty)
    // has then been handed to it, or the hand-over failed, and the caller quits.
    bool claim(const QString &documentPath);
    // Closes the socket, then leaves and drops the lock; for quit.
    void release();

    // Senders get kPeerTimeoutMs unless told otherwise (tests shorten it).
    void setPeerTimeout(int milliseconds) { m_peerTimeoutMs = milliseconds; }

    bool isListening() const;
    bool holdsLock() const;
    QString lockPath() const;
    QString socketPath() const;

Q_SIGNALS:
    // A document path handed over by a later instance, in the order the
    // instances connected.
    void msgReceived(const QString &documentPath);

private:
    struct Peer
    {
        QLocalSocket *socket = nullptr;
        QTimer *deadline = nullptr;
        QByteArray message;
        bool finished = false;
        bool valid = true;
    };

    void listen();
    void handOver(const QString &documentPath);
    void acceptPeers();
    void readPeer(QLocalSocket *socket);
    void finishPeer(QLocalSocket *socket, bool valid);
    void deliverFinished();
    Peer *peerOf(QLocalSocket *socket);

    QString m_folder;
    std::unique_ptr<QLockFile> mMutex;
    QLocalServer *m_server = nullptr;
    QList<Peer> m_peers;
    int m_peerTimeoutMs = kPeerTimeoutMs;
};

namespace Shell {
// The document path an instance message carries, or an empty string when the
// bytes are no usable path (not UTF-8, a NUL inside, not absolute).
QString documentPathOfMessage(const QByteArray &message);
} // namespace Shell
