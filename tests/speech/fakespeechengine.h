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
        QString voice; // empty for a text said after the one before
        QString text;
    };

    Status state = Status::Ready;
    // Unavailable only because no daemon answered at its address yet: the
    // next say() tries it again.
    bool answersLater = false;
    QList<EngineVoice> installed;
    QStringList calls; // "say", "next", "stop", "list" in the order asked
    QList<Said> said;

    Status status() const override { return state; }
    QList<EngineVoice> voices() const override { return state == Status::Ready ? installed : QList<EngineVoice>(); }
    void listVoices() override { calls << QStringLiteral("list"); }
    void say(const QString &voiceDescription, const QString &text) override
    {
        calls << QStringLiteral("say");
        said.append({voiceDescription, text});
        m_readingStart = said.size() - 1;
        m_begun = 0;
    }
    void sayNext(const QString &text) override
    {
        calls << QStringLiteral("next");
        said.append({QString(), text});
    }
    void stop() override { calls << QStringLiteral("stop"); }
    bool mayAnswerLater() const override { return state == Status::Unavailable && answersLater; }

    // The texts of the last reading: the one said last with a voice and those
    // said after it.
    QStringList readingPieces() const
    {
        QStringList pieces;
        for (qsizetype i = m_readingStart; i >= 0 && i < said.size(); ++i)
            pieces << said.at(i).text;
        return pieces;
    }
    QString readingText() const { return readingPieces().join(QString()); }

    // Each text of the reading begun in turn, those handed meanwhile too, and
    // then the end: an engine that speaks the reading to its end. The
    // reading's texts, joined.
    QString speakToTheEnd()
    {
        while (m_readingStart >= 0 && m_readingStart + m_begun < said.size())
            begin();
        end();
        return readingText();
    }

    void begin()
    {
        ++m_begun;
        Q_EMIT speakingStarted(int(m_begun));
    }
    void end() { Q_EMIT speakingEnded(); }
    void cancel() { Q_EMIT speakingCanceled(); }
    void fail() { Q_EMIT speakingFailed(); }
    // A listing that found no daemon at the address, for now or for good.
    void failListing(bool answersLaterToo)
    {
        state = Status::Unavailable;
        answersLater = answersLaterToo;
        Q_EMIT voicesListed();
    }
    void finishListing(const QList<EngineVoice> &voices)
    {
        installed = voices;
        state = Status::Ready;
        Q_EMIT voicesListed();
    }

private:
    qsizetype m_readingStart = -1;
    qsizetype m_begun = 0; // texts of the reading begun
};
