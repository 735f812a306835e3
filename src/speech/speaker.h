#pragma once

#include "speech/speechpieces.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class SpeechEngine;

namespace Speech {

// The engine every window speaks through; null while speech is off.
SpeechEngine *engine();
// Installs the engine (tests install a fake); the speaker follows its state.
// The caller keeps ownership.
void setEngine(SpeechEngine *engine);
// Creates the system's engine, which lists its voices in the background. The
// environment variable VERSILO_SPEECH_ENGINE set to "none" keeps speech off
// (the tests set it: a speech daemon without an audio device can hang); set to
// "qt" it takes Qt's engine even where the daemon could be spoken to directly,
// once the program's own client has found a daemon answering at the address
// (or nothing listening on the local socket, where Qt's engine may start one).
void startEngine(QObject *owner);

// The voice list rebuilt and the empty voice choices filled: at once when the
// engine knows its voices, else as soon as it has listed them, also where it
// lists them only once a daemon answers at its address, long after the start.
void loadAndCheckVoicesWhenListed();

// The engine can be asked to read with the voice of this description: an
// installed voice has it, or the engine has no voices for now only because no
// daemon answered at its address, and tries it again at the next start. The
// choice made when the daemon last answered is then handed over as it is.
bool voiceMayRead(const QString &description);

// True the first time it is asked while the system has no speech engine, and
// never again in the run: the user who asks for reading aloud is told once why
// nothing is read and what to install.
bool takeMissingEngineNotice();
// What that first click is told: what to install, or that no daemon answers
// at the address SPEECHD_ADDRESS names, or at the daemon's own socket where
// what listens there is no daemon.
QString missingEngineNotice(const QString &lang);

// A note for the speech buttons: why nothing or some scripts cannot be read
// aloud. Empty while all is well or still unknown.
QString availabilityNote(const QString &lang);

} // namespace Speech

// The one speaking state of the program: a text started from any window
// replaces the one being spoken, and a stop from any window ends it. A long
// text goes to the engine in pieces, the next one as the engine begins the one
// before, so that the engine starts at once and always has the next at hand;
// the state stays on from the first piece to the end of the last.
class Speaker : public QObject
{
    Q_OBJECT

public:
    static Speaker &instance();

    bool isSpeaking() const { return m_speaking; }
    // False when no engine can speak. An empty text only ends the current one.
    bool start(const QString &voiceDescription, const QString &text);
    // The same for a start the user chose in a window, which is told with
    // startFailed when not a word of the reading is heard.
    bool startFor(QObject *window, const QString &voiceDescription, const QString &text);
    void stop();

Q_SIGNALS:
    void speakingChanged(bool speaking);
    // The reading that startFor began for this window failed before a word of
    // it was heard: the engine refused it, or went, before it began. Told once.
    void startFailed(QObject *window);

private:
    friend void Speech::setEngine(SpeechEngine *engine);
    Speaker() = default;
    void follow(SpeechEngine *engine);
    void setSpeaking(bool speaking);
    void handNext();
    void endReading();
    void engineStarted();
    void engineEnded();
    void engineCanceled();
    void engineFailed();
    void engineGone();

    bool m_speaking = false;
    // A text was handed to the engine and its start not yet reported: an end
    // reported meanwhile belongs to the text it replaced.
    bool m_awaitingStart = false;
    // What the engine has not been handed yet.
    Speech::TextPieces m_rest;
    // Pieces handed to the engine whose start it has not reported.
    int m_unbegun = 0;
    // The window the reading was started for, while none of it has been
    // heard: it is told when the reading fails before its first word.
    QPointer<QObject> m_window;
};

namespace Titbits {
// Element 0 is the voice's description, element 1 the text; further elements
// are not read. False when nothing could be started. A window given is told
// when the reading fails before a word is heard (Speaker::startFor).
bool oleStartSpeaking(const QStringList &voiceAndText, QObject *window = nullptr);
void oleStopSpeaking();
} // namespace Titbits
