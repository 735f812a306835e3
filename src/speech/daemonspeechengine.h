#pragma once

#include "speech/speechengine.h"
#include "speech/speechthread.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class DaemonClient;
class QAbstractSocket;
class QLocalSocket;

// The speech daemon (speech-dispatcher) spoken to over its own socket. Qt's
// engine reaches the same daemon through a client library that reads each
// answer a byte at a time and walks it from its start for every voice: at
// every start that cost seconds of CPU for the thirteen thousand voices of
// espeak-ng. Read here in one pass, the list costs a small part of that.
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

// One voice of an answer to LIST SYNTHESIS_VOICES, with what selecting it
// takes: its output module, and the daemon's name and language for it.
struct Voice
{
    EngineVoice voice; // placed as Qt's engine places it
    QByteArray module;
    QByteArray name;
    QByteArray language;
};

// The voices of one answer to LIST SYNTHESIS_VOICES ("249-name<TAB>language
// <TAB>variant" lines), each placed in the locale of its language with its
// variant, when it has one.
QList<Voice> voicesOfReply(const QByteArray &reply, const QByteArray &module);

// True when the daemon has closed this connection (it ended), looked at now
// and without reading from it: the close may not have been handled yet.
bool closedByDaemon(const QLocalSocket &connection);
bool closedByDaemon(const QAbstractSocket &connection);
// The same for a connection that connectedTo made.
bool closedByDaemon(const QIODevice &connection);

// A connection to the daemon at this address, local or TCP, made on the
// calling thread within ms milliseconds; null when none was made. Its
// disconnected() signal tells when the daemon closes it.
QIODevice *connectedTo(const Address &address, int ms, QObject *parent);

// A text as the daemon takes it after SPEAK: lines ended by CR LF, a line that
// begins with a dot given a second one (a lone dot ends the text), and the
// closing line of one dot.
QByteArray speakData(const QString &text);

} // namespace SpeechDaemon

// Speaks through the daemon's socket, local or TCP, from a thread of its own;
// the program's thread only posts to it. A daemon is started only for a local
// socket: one reached over TCP may run on another machine. When no daemon answers, or the first listing fails
// on the way, the engine that `fallback` makes takes over for the rest of the
// run (Qt's in the program), and this one forwards to it.
class DaemonSpeechEngine : public SpeechEngine
{
    Q_OBJECT

public:
    DaemonSpeechEngine(const SpeechDaemon::Address &address, bool mayStartDaemon,
                       std::function<SpeechEngine *()> fallback, QObject *parent = nullptr);
    // The daemon on the local socket at this path.
    DaemonSpeechEngine(const QString &socketPath, bool mayStartDaemon, std::function<SpeechEngine *()> fallback,
                       QObject *parent = nullptr);
    ~DaemonSpeechEngine() override;

    Status status() const override;
    QList<EngineVoice> voices() const override;
    void listVoices() override;
    void say(const QString &voiceDescription, const QString &text) override;
    void sayNext(const QString &text) override;
    void stop() override;

    // True once the fallback engine does the speaking.
    bool fellBack() const { return m_fallback != nullptr; }

private:
    void listedFromClient(bool listed, const QList<EngineVoice> &voices);
    void fallBack();
    void shutDown();

    DaemonClient *m_client = nullptr;
    SpeechThread m_thread;
    std::function<SpeechEngine *()> m_makeFallback;
    SpeechEngine *m_fallback = nullptr;
    Status m_status = Status::Starting;
    QList<EngineVoice> m_voices;
};
