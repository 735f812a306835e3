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
    // True for an engine that is Unavailable only because no daemon answered
    // at its address for now, and that tries the address again at the next
    // say(): reading aloud stays offered, and the user is told where no
    // daemon answers rather than that none is installed.
    virtual bool mayAnswerLater() const { return false; }
    // The installed voices in the engine's order; empty until Ready.
    virtual QList<EngineVoice> voices() const = 0;
    // Asks for the installed voices again; voicesListed follows.
    virtual void listVoices() = 0;

    // Speaks a text with the voice of that description, or the engine's
    // default voice when none has it. Whatever was being spoken, or waited
    // its turn, is cut off.
    virtual void say(const QString &voiceDescription, const QString &text) = 0;
    // Speaks a text once those given since the last say() have been spoken,
    // in the same voice. Nothing is cut off and the voice is not set again.
    virtual void sayNext(const QString &text) = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    // The status left Starting, or a new listing is in voices().
    void voicesListed();
    // The engine began to speak one of the texts it was given: the text of
    // the last say() is 1, the first said after it 2, and so on.
    void speakingStarted(int text);
    // The engine spoke that text to its end.
    void textEnded(int text);
    // Every text given since the last say() has been spoken or cut off: the
    // engine is silent and has nothing left.
    void speakingEnded();
    // The engine cut a text off on its own (the speech of another program
    // took its place, say) and dropped those given after it. The end follows.
    void speakingCanceled();
    // The engine refused the text it was given last.
    void speakingFailed();

protected:
    // For an engine whose worker speaks from a thread of its own. The texts
    // of one reading (a say() and the sayNext()s after it) carry its number,
    // and the worker's reports, which come late, count only for the reading
    // given last. The worker tells how many texts of it it had when it ran
    // out: that is the reading's end only once it has had every one of them.
    quint64 startReading()
    {
        m_handed = 1;
        return ++m_reading;
    }
    quint64 addText()
    {
        ++m_handed;
        return m_reading;
    }
    void reportStarted(quint64 reading, int text)
    {
        if (reading == m_reading)
            Q_EMIT speakingStarted(text);
    }
    void reportTextEnded(quint64 reading, int text)
    {
        if (reading == m_reading)
            Q_EMIT textEnded(text);
    }
    void reportEnded(quint64 reading, quint64 received)
    {
        if (reading == m_reading && received == m_handed)
            Q_EMIT speakingEnded();
    }
    void reportCanceled(quint64 reading)
    {
        if (reading == m_reading)
            Q_EMIT speakingCanceled();
    }
    void reportFailed(quint64 reading)
    {
        if (reading == m_reading)
            Q_EMIT speakingFailed();
    }

private:
    quint64 m_reading = 0;
    quint64 m_handed = 0; // texts of the reading handed to the worker
};

// How a voice is known everywhere in the program and in the preferences: its
// name and its locale, as the engine gives them.
QString describeVoice(const EngineVoice &voice);
