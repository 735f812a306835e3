#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One voice as the speech engine reports it.
struct EngineVoice
{
    QString name;
    QString language; // the engine's locale code, e.g. "bn_BD" or "grc"
    bool operator==(const EngineVoice &) const = default;
};
Q_DECLARE_METATYPE(EngineVoice)

// What the program asks of a text-to-speech engine. The engine speaks on its
// own; nothing here waits for speech, and a hung engine never blocks the
// caller.
class SpeechEngine : public QObject
{
    Q_OBJECT

public:
    enum class Status {
        Starting,    // still listing its voices
        Ready,       // voices() is the list of installed voices
        Unavailable, // no engine on this system, or it failed to start
    };

    using QObject::QObject;

    virtual Status status() const = 0;
    // The installed voices in the engine's order; empty until Ready.
    virtual QList<EngineVoice> voices() const = 0;
    // Asks for the installed voices again; voicesListed follows.
    virtual void listVoices() = 0;

    // Speaks a text with the voice of that description, or the engine's
    // default voice when none has it. Whatever was being spoken is cut off.
    virtual void say(const QString &voiceDescription, const QString &text) = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    // The status left Starting, or a new listing is in voices().
    void voicesListed();
    // The engine began to speak a text, or stopped speaking (finished, cut
    // off or failed).
    void speakingStarted();
    void speakingEnded();
    // The engine refused the text it was given last.
    void speakingFailed();
};

// How a voice is known everywhere in the program and in the preferences: its
// name and its locale, as the engine gives them.
QString describeVoice(const EngineVoice &voice);
