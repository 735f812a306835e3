#pragma once

#include "speech/daemonconnection.h"
#include "speech/speechengine.h"
#include "speech/speechthread.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DaemonClient;

namespace SpeechDaemon {
enum class Listing;
// What a client at the daemon's address is for: to speak there, or only to
// look whether a daemon answers, before another engine is handed the address.
enum class Use { Speak, Look };
}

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
// socket: one reached over TCP may run on another machine. Where nothing
// listens on a local socket, the engine that `fallback` makes takes over for
// the rest of the run (Qt's in the program), and this one forwards to it.
// Anywhere else where no daemon answers (a host that refuses, a peer that is
// no daemon or says nothing) the engine is Unavailable for now, and tries the
// address again at each say().
class DaemonSpeechEngine : public SpeechEngine
{
    Q_OBJECT

public:
    DaemonSpeechEngine(const SpeechDaemon::Address &address, bool mayStartDaemon,
                       std::function<SpeechEngine *()> fallback, QObject *parent = nullptr);
    // An engine that only makes sure a daemon answers at the address before
    // `speaker` makes the engine that speaks to it: one that is handed a
    // peer other than a daemon may end the program. It is made where a
    // daemon answers, or, when speakWhereNothingListens, where nothing
    // listens on a local socket; until then each say() looks again.
    static DaemonSpeechEngine *lookingFirst(const SpeechDaemon::Address &address, bool speakWhereNothingListens,
                                            std::function<SpeechEngine *()> speaker, QObject *parent = nullptr);
    ~DaemonSpeechEngine() override;

    Status status() const override;
    bool mayAnswerLater() const override;
    QList<EngineVoice> voices() const override;
    void listVoices() override;
    void say(const QString &voiceDescription, const QString &text) override;
    void sayNext(const QString &text) override;
    void stop() override;

private:
    DaemonSpeechEngine(const SpeechDaemon::Address &address, bool mayStartDaemon, SpeechDaemon::Use use,
                       bool speakWhereNothingListens, std::function<SpeechEngine *()> successor, QObject *parent);
    void listedFromClient(SpeechDaemon::Listing how, const QList<EngineVoice> &voices);
    // The engine that takes over is made, and this one forwards to it.
    void handOver();
    void shutDown();

    DaemonClient *m_client = nullptr;
    SpeechThread m_thread;
    bool m_onlyLook = false;
    bool m_speakWhereNothingListens = false; // when only looking
    // The engine that takes over: the fallback when speaking, the engine
    // asked for when only looking.
    std::function<SpeechEngine *()> m_makeSuccessor;
    SpeechEngine *m_successor = nullptr;
    Status m_status = Status::Starting;
    QList<EngineVoice> m_voices;
    // A reading given while only looking for a daemon: the engine made once
    // one answers reads it.
    struct Held
    {
        quint64 reading = 0;
        QString voiceDescription;
        QStringList texts;
    };
    std::optional<Held> m_held;
};
