#include "qtspeechengine.h"

#include "speech/daemonspeechengine.h"
#include "speech/speechtext.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSet>
#include <QTextToSpeech>

namespace {

// How long the daemon's socket may take to take the watch's connection; Qt's
// engine has just connected to it.
constexpr int watchConnectMs = 3000;

} // namespace

// Lives in the engine's thread and owns the Qt speech object there.
//
// Qt's speechd engine keeps one connection to the speech daemon for its life
// and never learns that it broke: a daemon that ends reports no end of the text
// it was speaking, and the next call into the engine crashes in the daemon's
// client library. So the worker holds a connection of its own to the same
// daemon, which says nothing on it: the daemon's end closes it. Then the
// reading ends as failed, the engine is put aside unused, and the next text or
// listing makes a new one, which connects again (or starts a new daemon).
class QtSpeechWorker : public QObject
{
    Q_OBJECT

public:
    QtSpeechWorker() = default;

    void list()
    {
        // Qt learns the installed voices when its engine starts: a new listing
        // needs a new engine, unless it is speaking.
        if (speech() && m_speech->state() != QTextToSpeech::Speaking)
            dropEngine();
        if (!m_speech)
            makeEngine();
        m_voices.clear();
        QList<EngineVoice> found;
        QSet<QString> seen; // a voice may come with more than one locale
        const bool available = !m_speech->engine().isEmpty() && m_speech->state() != QTextToSpeech::Error;
        if (available) {
            // Qt lists the voices of one locale at a time.
            const QLocale before = m_speech->locale();
            m_configuring = true;
            for (const QLocale &locale : m_speech->availableLocales()) {
                m_speech->setLocale(locale);
                for (const QVoice &voice : m_speech->availableVoices()) {
                    const EngineVoice listed{voice.name(), voice.locale().name()};
                    if (seen.contains(describeVoice(listed)))
                        continue;
                    seen.insert(describeVoice(listed));
                    found << listed;
                    m_voices << voice;
                }
            }
            m_speech->setLocale(before);
            m_configuring = false;
        }
        Q_EMIT listed(available, found);
    }

    void say(quint64 reading, const QString &voiceDescription, const QString &text)
    {
        // An engine that could not reach its daemon tries again with a new
        // one, as one whose daemon has gone does.
        if (!speech() || unreachable())
            list();
        // Cut off before the new number is taken: what the text cut off
        // reports at once is still reported as its own.
        stop();
        m_reading = reading;
        m_received = 1;
        m_spoken = 0;
        m_stopped = false;
        m_open = true;
        if (!speech() || unreachable()) {
            // No daemon to be had: nothing would ever report on the text.
            reportFailure();
            return;
        }
        m_configuring = true;
        for (const QVoice &voice : std::as_const(m_voices)) {
            if (describeVoice({voice.name(), voice.locale().name()}).compare(voiceDescription, Qt::CaseInsensitive) == 0) {
                m_speech->setLocale(voice.locale());
                m_speech->setVoice(voice);
                break;
            }
        }
        m_speech->setVolume(1.0);
        m_configuring = false;
        speak(text);
    }

    // Qt's engine has no queue: a text given while it speaks waits here until
    // it is ready again.
    void sayNext(quint64 reading, const QString &text)
    {
        if (reading != m_reading || !speech() || unreachable())
            return;
        ++m_received;
        if (m_stopped) {
            if (m_speech->state() != QTextToSpeech::Speaking)
                reportEnd();
            return;
        }
        if (m_speech->state() == QTextToSpeech::Speaking)
            m_next << text;
        else
            speak(text);
    }

    void stop()
    {
        m_next.clear();
        m_stopped = true;
        // An engine without a connection would only try to connect again,
        // which takes the daemon's client library a second or more.
        if (speech() && !unreachable())
            m_speech->stop();
    }

private:
    void makeEngine()
    {
        m_speech = new QTextToSpeech(this);
        connect(m_speech, &QTextToSpeech::stateChanged, this, &QtSpeechWorker::stateChanged);
        watchDaemon();
    }

    // Only the speechd engine speaks to the daemon, and only one that reached
    // it is watched. Without a local socket (a daemon reached over TCP) the
    // loss goes unseen, as before.
    void watchDaemon()
    {
        if (m_speech->engine() != QLatin1String("speechd") || unreachable())
            return;
        const QString path = SpeechDaemon::socketPath();
        if (path.isEmpty())
            return;
        auto *watch = new QLocalSocket(this);
        watch->connectToServer(path);
        if (!watch->waitForConnected(watchConnectMs)) {
            delete watch;
            return;
        }
        connect(watch, &QLocalSocket::disconnected, this, &QtSpeechWorker::daemonGone);
        m_watch = watch;
    }

    // The engine has no connection to a daemon. Its error state says less: a
    // locale without a voice, chosen while listing, sets it as well.
    bool unreachable() const
    {
        return m_speech->errorReason() == QTextToSpeech::ErrorReason::Initialization;
    }

    // Qt's engine, or null once its daemon has gone. Every call into the
    // engine goes through here: the watch's close may not have been read
    // yet, so it is looked for before the engine is spoken to.
    QTextToSpeech *speech()
    {
        if (m_speech && m_watch && SpeechDaemon::closedByDaemon(*m_watch))
            daemonGone();
        return m_speech;
    }

    // An engine whose daemon is there ends as Qt ends it.
    void dropEngine()
    {
        delete m_speech;
        m_speech = nullptr;
        forgetWatch();
    }

    void forgetWatch()
    {
        if (!m_watch)
            return;
        disconnect(m_watch, nullptr, this, nullptr);
        m_watch->deleteLater();
        m_watch = nullptr;
    }

    void daemonGone()
    {
        forgetWatch();
        if (!m_speech)
            return;
        // Deleting the engine would speak to the daemon through the broken
        // connection (a cancel, a close) and crash as a call does: it is left
        // to the end of the process, never spoken to again. Its client
        // library's reading thread has ended with the connection.
        disconnect(m_speech, nullptr, this, nullptr);
        m_speech->setParent(nullptr);
        m_speech = nullptr;
        m_next.clear();
        if (m_open)
            reportFailure();
    }

    void reportEnd()
    {
        m_open = false;
        Q_EMIT ended(m_reading, m_received);
    }

    void reportFailure()
    {
        m_open = false;
        Q_EMIT failed(m_reading);
    }

    void speak(const QString &text)
    {
        ++m_spoken;
        m_speech->say(QtSpeechEngine::spellsHebrewMarks() ? Speech::withoutHebrewMarks(text) : text);
    }

    void stateChanged(QTextToSpeech::State state)
    {
        // Choosing a locale or a voice may report an error of its own; only
        // what becomes of the text counts.
        if (m_configuring)
            return;
        switch (state) {
        case QTextToSpeech::Speaking: Q_EMIT began(m_reading, m_spoken); break;
        case QTextToSpeech::Ready:
            if (m_spoken > 0 && !m_stopped)
                Q_EMIT textEnded(m_reading, m_spoken);
            if (!speech())
                break; // the daemon has gone, and the reading with it
            if (!m_next.isEmpty())
                speak(m_next.takeFirst());
            else
                reportEnd();
            break;
        case QTextToSpeech::Paused: break;
        default: reportFailure(); break;
        }
    }

Q_SIGNALS:
    // Signals, not posted calls: a queued signal to an engine that is gone is
    // dropped, whatever this thread is doing at the time. Each names the
    // reading it reports on, and an end how many texts that reading had here.
    void listed(bool available, const QList<EngineVoice> &voices);
    void began(quint64 reading, int text);
    void textEnded(quint64 reading, int text);
    void ended(quint64 reading, quint64 received);
    void failed(quint64 reading);

private:
    QTextToSpeech *m_speech = nullptr;
    QList<QVoice> m_voices;
    bool m_configuring = false;
    quint64 m_reading = 0;
    quint64 m_received = 0; // texts of the reading given here
    int m_spoken = 0;       // and of them, those handed to Qt's engine
    bool m_stopped = false;
    bool m_open = false;    // the reading's end or failure is not reported yet
    QStringList m_next;     // texts waiting for the engine to be ready
    QLocalSocket *m_watch = nullptr; // the worker's own connection to the engine's daemon
};

QtSpeechEngine::QtSpeechEngine(QObject *parent)
    : SpeechEngine(parent)
    , m_worker(new QtSpeechWorker)
    , m_thread(m_worker)
{
    qRegisterMetaType<QList<EngineVoice>>();
    connect(m_worker, &QtSpeechWorker::listed, this, &QtSpeechEngine::listedFromWorker, Qt::QueuedConnection);
    connect(m_worker, &QtSpeechWorker::began, this, &QtSpeechEngine::reportStarted, Qt::QueuedConnection);
    connect(m_worker, &QtSpeechWorker::textEnded, this, &QtSpeechEngine::reportTextEnded, Qt::QueuedConnection);
    connect(m_worker, &QtSpeechWorker::ended, this, &QtSpeechEngine::reportEnded, Qt::QueuedConnection);
    connect(m_worker, &QtSpeechWorker::failed, this, &QtSpeechEngine::reportFailed, Qt::QueuedConnection);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &QtSpeechEngine::shutDown);
    listVoices();
}

QtSpeechEngine::~QtSpeechEngine()
{
    shutDown();
}

void QtSpeechEngine::shutDown()
{
    if (!m_thread.running())
        return;
    m_thread.end([worker = m_worker] { worker->stop(); });
    m_worker = nullptr;
}

void QtSpeechEngine::listVoices()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->list(); }, Qt::QueuedConnection);
}

void QtSpeechEngine::say(const QString &voiceDescription, const QString &text)
{
    if (!m_worker)
        return;
    const quint64 reading = startReading();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, reading, voiceDescription, text] {
        worker->say(reading, voiceDescription, text);
    }, Qt::QueuedConnection);
}

void QtSpeechEngine::sayNext(const QString &text)
{
    if (!m_worker)
        return;
    const quint64 reading = addText();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, reading, text] { worker->sayNext(reading, text); },
                              Qt::QueuedConnection);
}

void QtSpeechEngine::stop()
{
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->stop(); }, Qt::QueuedConnection);
}

void QtSpeechEngine::listedFromWorker(bool available, const QList<EngineVoice> &voices)
{
    m_status = available ? Status::Ready : Status::Unavailable;
    m_voices = voices;
    Q_EMIT voicesListed();
}

#include "qtspeechengine.moc"
