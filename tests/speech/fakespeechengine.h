#pragma once

#include "speech/speechengine.h"

#include <QStringList>

// An engine that speaks nothing: it records what it was asked, and the test
// says when speech begins, ends or fails, as the system's engine would.
class FakeSpeechEngine : public SpeechEngine
{
public:
    struct Said
    {
        QString voice;
        QString text;
    };

    Status state = Status::Ready;
    QList<EngineVoice> installed;
    QStringList calls; // "say", "stop", "list" in the order asked
    QList<Said> said;

    Status status() const override { return state; }
    QList<EngineVoice> voices() const override { return state == Status::Ready ? installed : QList<EngineVoice>(); }
    void listVoices() override { calls << QStringLiteral("list"); }
    void say(const QString &voiceDescription, const QString &text) override
    {
        calls << QStringLiteral("say");
        said.append({voiceDescription, text});
    }
    void stop() override { calls << QStringLiteral("stop"); }

    void begin() { Q_EMIT speakingStarted(); }
    void end() { Q_EMIT speakingEnded(); }
    void fail() { Q_EMIT speakingFailed(); }
    void finishListing(const QList<EngineVoice> &voices)
    {
        installed = voices;
        state = Status::Ready;
        Q_EMIT voicesListed();
    }
};
