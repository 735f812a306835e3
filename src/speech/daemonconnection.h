#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <optional>

class QIODevice;
class QLocalSocket;
class QTcpSocket;

namespace SpeechDaemon {

// Where the daemon listens: a local socket, or a port of a host over TCP.
struct Address
{
    enum class Kind { None, Local, Tcp };
    Kind kind = Kind::None;
    QString path; // of a local socket
    QString host; // a name or a numeric address
    quint16 port = 0;
};

// The daemon's own port, where an address names none.
constexpr quint16 defaultPort = 6560;

// An address in the forms the daemon's clients accept: "unix_socket" or
// "unix_socket:PATH", "inet_socket", "inet_socket:HOST" or
// "inet_socket:HOST:PORT"; what is left out is the daemon's default (its
// socket in the runtime folder, 127.0.0.1, 6560). Kind None for anything
// else, a port out of range among them.
Address addressOf(const QString &value);

// The daemon's address as its clients find it: SPEECHD_ADDRESS when set,
// else its socket in the runtime folder.
Address address();

// The daemon's socket as its clients find it: the path of a SPEECHD_ADDRESS of
// the form "unix_socket:PATH", else speech-dispatcher/speechd.sock in the
// runtime folder. Empty when the address names no local socket.
QString socketPath();

// The daemon's clients start it when it is not running, as long as no address
// was set by hand and the daemon is installed; so does this engine.
bool mayStartDaemon();

// One connection to the daemon's address. Whether it is a local socket or TCP
// is known here and nowhere else: the rest of the program reads and writes
// device() and follows the signals.
class Connection : public QObject
{
    Q_OBJECT

public:
    explicit Connection(const Address &address, QObject *parent = nullptr);
    ~Connection() override;

    const Address &address() const { return m_address; }
    // Null for an address of no kind, which nothing can be reached at.
    QIODevice *device() const;

    // Begins to connect; connected() or failed() follows. Nothing bounds the
    // time a host may take to take it: the caller does.
    void open();
    // Connects on the calling thread, waiting at most ms milliseconds.
    bool openWithin(int ms);
    bool isOpen() const { return m_state == State::Open; }
    // Ends the connection at once, unsent bytes dropped; no signal follows.
    void abort();
    // Writes what the device holds as far as the system takes it, without
    // waiting.
    void flush();
    // True when the daemon has closed the connection (it ended), looked at
    // now and without reading from it: the close may not have been handled
    // yet.
    bool closedByDaemon() const;
    // The device, which the connection no longer owns or follows.
    QIODevice *takeDevice(QObject *parent);

Q_SIGNALS:
    void connected();
    // The connection could not be made: nothing listens, the host refused or
    // could not be found.
    void failed();
    // The daemon closed the connection, or it broke.
    void closed();
    void readyRead();

private:
    enum class State { Idle, Opening, Open };
    void deviceConnected();
    void deviceFailed();

    Address m_address;
    QTcpSocket *m_tcp = nullptr;
    QLocalSocket *m_local = nullptr;
    State m_state = State::Idle;
};

// The code of an answer's line ("225" of "225-12"), or -1.
int codeOf(QByteArrayView line);
// The longest line a daemon gives, with room to spare (none of the voice list
// of a daemon with every espeak-ng voice is longer than 113 bytes): a peer
// that sends more without ending its line is no daemon.
constexpr qsizetype lineLimit = 4096;

// What answered at an address: a daemon, or something that took the
// connection and is not one (it answered what no daemon answers, or nothing in
// time). Qt's engine is never handed an address of the second kind: its client
// library ends the whole process on an answer that is not a daemon's.
enum class Peer { Nothing, Daemon, Other };

// The command that names a client to the daemon, the program's user and a
// role of its own in the name ("main" for the program's client).
QByteArray clientNameCommand(QByteArrayView role);
// The client's first line, which every daemon answers at once: the name of
// one that only looks.
QByteArray greeting();
// What a peer sent in answer to the greeting tells, or nullopt while it has
// not yet sent a whole line.
std::optional<Peer> answerToGreeting(QByteArrayView received);
// Connects and greets on the calling thread, within ms milliseconds in all.
Peer peerAt(const Address &address, int ms);

} // namespace SpeechDaemon
