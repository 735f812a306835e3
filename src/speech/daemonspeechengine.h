#pragma once

#include "speech/daemonconnection.h"
#include "speech/speechengine.h"
#include "speech/speechthread.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class DaemonClient;

// The speech daemon (speech-dispatcher) spoken to over its own socket. Qt's
// engine reaches the same daemon through a client library that reads each
// answer a byte at a time and walks it from its start for every voice: at
// every start that cost seconds of CPU for the thirteen thousand voices of
// espeak-ng. Read here in one pass, the list costs a small part of that.
namespace SpeechDaemon {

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
