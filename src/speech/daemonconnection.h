#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QTimer;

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
    // How a connection that was asked for went.
    enum class Opening {
        Open,
        Refused,  // nothing listens there, or the host could not be found
        TimedOut, // something holds the address and did not take the connection in time
    };

    explicit Connection(const Address &address, QObject *parent = nullptr);
    ~Connection() override;

    const Address &address() const { return m_address; }
    // Null for an address of no kind, which nothing can be reached at.
    QIODevice *device() const;

    // Begins to connect; connected() or failed() follows. Nothing bounds the
    // time a host may take to take it: the caller does.
    void open();
    // Connects on the calling thread, waiting at most ms milliseconds.
    Opening openWithin(int ms);
    // Ends the connection at once, unsent bytes dropped; no signal follows.
    void abort();
    // Writes what the device holds as far as the system takes it, without
    // waiting.
    void flush();
    // True when the daemon has closed the connection (it ended), looked at
    // now and without reading from it: the close may not have been handled
    // yet.
    bool closedByDaemon() const;

Q_SIGNALS:
    void connected();
    // The connection could not be made. Refused: nothing listens, or the
    // host could not be found; else the system gave up on what holds the
    // address.
    void failed(bool refused);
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
    bool m_refused = false; // of the last failure to connect
};

// The code of an answer's line ("225" of "225-12"), or -1.
int codeOf(QByteArrayView line);
// The longest line a daemon gives, its CR LF left out, with room to spare
// (none of the voice list of a daemon with every espeak-ng voice is longer
// than 113 bytes): a peer that sends more without ending its line is no
// daemon, however its bytes are cut into reads.
constexpr qsizetype lineLimit = 4096;
// The longest answer other than a listing's: one line, two for a value, three
// for a report of the daemon's.
constexpr qsizetype shortAnswerLimit = 64 * 1024;
// What is read of a connection at a time.
constexpr qsizetype readChunk = 64 * 1024;
// What a connection holds of what the peer sent and the client has not read.
constexpr qsizetype readBuffer = 4 * readChunk;

// One answer of the daemon's: lines of one code, each "NNN-..." but the
// last, "NNN ...", each ended by CR LF.
struct Answer
{
    int code = -1;
    QByteArray text; // the lines as they came
    qsizetype lines = 0;
    // Begun before the command last sent: nobody asked for it, unless it is
    // a report of the daemon's.
    bool ahead = false;
    // The text after "NNN-" of each line but the last.
    QList<QByteArray> items() const;
};

// Cuts what comes on the connection into the daemon's answers, however it is
// cut into reads. What no daemon sends (a line without its code, a CR or LF
// inside a line, a line or an answer past its limit, lines of two codes in
// one answer) breaks the reader for good: the peer is no daemon.
class AnswerReader
{
public:
    void append(const QByteArray &bytes);
    // The next whole answer, or nullopt while none is whole or once the
    // reader is broken.
    std::optional<Answer> take();
    bool broken() const { return m_broken; }
    // The most the answer being read may hold, in bytes.
    void setLimit(qsizetype bytes) { m_limit = bytes; }
    // The whole lines of the answer being read so far.
    qsizetype linesBegun() const { return m_linesBegun; }
    // A command goes now: what is held came before it.
    void sent() { m_sentAt = m_in.size(); }
    void clear();

private:
    bool judgeHeld();

    QByteArray m_in;
    qsizetype m_lineStart = 0;
    qsizetype m_answerStart = 0;
    qsizetype m_linesBegun = 0;
    int m_answerCode = -1;
    qsizetype m_sentAt = 0;
    qsizetype m_limit = shortAnswerLimit;
    bool m_broken = false;
};

// What answered at an address: a daemon, nothing (nobody took the
// connection), or something that took it and is not one (it answered what no
// daemon answers, or nothing in time). Qt's engine is never handed an address
// of the last kind, nor one reached over TCP where no daemon answered: its
// client library ends the whole process on an answer that is not a daemon's,
// or waits on it for good.
enum class Peer { Nothing, Daemon, Other };

// The command that names a client to the daemon, the program's user and a
// role of its own in the name ("main" for the program's client). Whatever the
// user's name holds, it is one line.
QByteArray clientNameCommand(QByteArrayView role);

// What one listing of the daemon's voices may take, its modules, voices and
// bytes together: the daemon with every espeak-ng voice lists 13,363 voices in
// 483,111 bytes. Past any of these the peer is no daemon, and what it sent is
// dropped; what a client holds of it stays far below what the program may
// grow by.
constexpr qsizetype listingByteBudget = 4 * 1024 * 1024;
constexpr qsizetype listingVoiceBudget = 100000;
constexpr qsizetype listingModuleBudget = 100;

// The one exchange by which the program tells a daemon from anything else at
// its address, before Qt's engine is handed it: the client is named, and the
// output modules and their voices listed, within the listing's budget (Qt's
// engine reads every voice list, and spends minutes on one of megabytes).
// Each answer must be the daemon's own for its command, and come only once
// asked for.
class Greeting
{
public:
    // The first line to send.
    static QByteArray firstLine();
    // What came on the connection: the verdict once it is known, else
    // nullopt, with *send the line to send next, if any.
    std::optional<Peer> take(const QByteArray &bytes, QByteArray *send);
    // The answer awaited is a voice list, the one that may take long.
    bool awaitingVoices() const { return m_step == Step::Voices; }

private:
    enum class Step { Name, Modules, Module, Voices };
    std::optional<Peer> next(QByteArray *send);

    AnswerReader m_reader;
    Step m_step = Step::Name;
    QList<QByteArray> m_modules; // still to be listed
    qsizetype m_bytes = 0;       // of the listing so far
    qsizetype m_voices = 0;
};

// The greeting, without waiting on the connection: answered() follows, once,
// within connectMs for the connection and answerMs for each answer. A peer
// that sends more than the greeting's answers is not read past them.
class Knock : public QObject
{
    Q_OBJECT

public:
    Knock(const Address &address, int connectMs, int answerMs, QObject *parent = nullptr);

Q_SIGNALS:
    // The knock is done with; it may be deleted later, not from here.
    void answered(SpeechDaemon::Peer peer);

private:
    void finish(Peer peer);

    Connection *m_connection;
    Greeting m_greeting;
    QTimer *m_bound;
    int m_answerMs;
    bool m_done = false;
};

// Connects and greets on the calling thread, within ms milliseconds for the
// connection and each answer but a voice list, listMs for each of those, once
// the host's address is known: the system looks a host name up first,
// outside the bound (the daemon's default address, a numeric one and a local
// socket need no look-up). A connection the host did not take in time is
// Other, as one that is taken and not answered.
Peer peerAt(const Address &address, int ms, int listMs);

} // namespace SpeechDaemon
