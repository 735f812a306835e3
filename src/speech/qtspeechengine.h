#pragma once

#include "speech/speechengine.h"
#include "speech/speechthread.h"

class QtSpeechWorker;

// The system's text-to-speech engine through Qt. The engine lives in a thread
// of its own: starting it lists thousands of voices and takes seconds, and a
// speech daemon without an audio device can block in any call; the program's
// thread only ever posts to it.
class QtSpeechEngine : public SpeechEngine
{
    Q_OBJECT

public:
    explicit QtSpeechEngine(QObject *parent = nullptr);
    ~QtSpeechEngine() override;

    Status status() const override { return m_status; }
    QList<EngineVoice> voices() const override { return m_voices; }
    void listVoices() override;
    void say(const QString &voiceDescription, const QString &text) override;
    void sayNext(const QString &text) override;
    void stop() override;

    // The engine reads Hebrew points and cantillation marks letter by letter.
    static bool spellsHebrewMarks() { return true; }

private:
    void listedFromWorker(bool available, const QList<EngineVoice> &voices);
    void shutDown();

    QtSpeechWorker *m_worker = nullptr;
    SpeechThread m_thread;
    Status m_status = Status::Starting;
    QList<EngineVoice> m_voices;
};
