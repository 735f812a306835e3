#include "qtspeechengine.h"

#include "speech/speechtext.h"

#include <QCoreApplication>
#include <QSet>
#include <QTextToSpeech>

// Lives in the engine's thread and owns the Qt speech object there.
class QtSpeechWorker : public QObject
{
    Q_OBJECT

public:
    QtSpeechWorker() = default;

    void list()
    {
        // Qt learns the installed voices when its engine starts: a new listing
        // needs a new engine, unless it is speaking.
        if (m_speech && m_speech->state() != QTextToSpeech::Speaking) {
            delete m_speech;
            m_speech = nullptr;
        }
        if (!m_speech) {
            m_speech = new QTextToSpeech(this);
            connect(m_speech, &QTextToSpeech::stateChanged, this, &QtSpeechWorker::stateChanged);
        }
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
        if (!m_speech)
            list();
        // Cut off before the new number is taken: what the text cut off
        // reports at once is still reported as its own.
        stop();
        m_reading = reading;
        m_received = 1;
        m_spoken = 0;
        m_stopped = false;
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
        if (reading != m_reading || !m_speech)
            return;
        ++m_received;
        if (m_stopped) {
            if (m_speech->state() != QTextToSpeech::Speaking)
                Q_EMIT ended(m_reading, m_received);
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
        if (m_speech)
            m_speech->stop();
    }

private:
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
            if (!m_next.isEmpty())
                speak(m_next.takeFirst());
            else
                Q_EMIT ended(m_reading, m_received);
            break;
        case QTextToSpeech::Paused: break;
        default: Q_EMIT failed(m_reading); break;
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
    QStringList m_next;     // texts waiting for the engine to be ready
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
