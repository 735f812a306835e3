#include "qtspeechengine.h"

#include "speech/daemonconnection.h"
#include "speech/speechtext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTextToSpeech>
#include <QTimer>

namespace {

// How long the daemon's socket may take to take the watch's connection; Qt's
// engine has just connected to it.
constexpr int watchConnectMs = 3000;
// How often, and how many times, a socket that refuses connections is tried
// again after it changed.
constexpr int probeIntervalMs = 100;
constexpr int probeCount = 20;
// A TCP port has no folder to watch: it is knocked at while no daemon answers
// there, often enough that an engine made after a daemon's restart is ready
// seconds before the user asks for it. A host that drops the knock's packets
// is given up on after a while and knocked at again.
constexpr int knockIntervalMs = 250;
constexpr int knockBoundMs = 2000;
// How long what takes the daemon's connection may take over each answer of
// the greeting before Qt's engine is made: a daemon answers within
// milliseconds, and the program's end waits for this thread. A voice list
// takes the daemon longer: half a second for every espeak-ng voice here, under
// a second at load 20.
constexpr int greetingBoundMs = 500;
constexpr int greetingListBoundMs = 3000;

// Qt's engine may be handed the address: a daemon answered there, or nothing
// listens on a local socket (Qt's engine may start the daemon there, or find
// that none is installed). Over TCP only a daemon's answer will do: a host
// that did not take the connection may be anything.
bool mayMakeEngine(SpeechDaemon::Peer peer)
{
    return peer == SpeechDaemon::Peer::Daemon
        || (peer == SpeechDaemon::Peer::Nothing
            && SpeechDaemon::address().kind == SpeechDaemon::Address::Kind::Local);
}

} // namespace

// Lives in the engine's thread and owns the Qt speech object there.
//
// Qt's speechd engine keeps one connection to the speech daemon for its life
// and never learns that it broke: a daemon that ends reports no end of the text
// it was speaking, and the next call into the engine crashes in the daemon's
// client library. So the worker holds a connection of its own to the same
// daemon, which says nothing on it: the daemon's end closes it. Then the
// reading ends as failed, the engine is put aside unused, and a new one is made
// as soon as a daemon answers on the socket again, or at the next text.
//
// Qt's engine tells no text from another: it reports the state of whatever the
// daemon speaks. So it is given one text at a time, and a text cut off is let
// report its end before the next one is given; what it reports meanwhile is
// its own, never the new reading's.
class QtSpeechWorker : public QObject
{
    Q_OBJECT

public:
    QtSpeechWorker() = default;

    void list()
    {
        // Qt learns the installed voices when its engine starts: a new listing
        // needs a new engine, unless it has a text.
        if (engineUnlessDaemonGone() && m_turn == Turn::Free)
            dropEngine();
        if (!m_speech)
            makeEngine();
        QList<EngineVoice> found;
        QList<QVoice> voices;
        QSet<QString> seen; // a voice may come with more than one locale
        const bool available = m_speech && !m_speech->engine().isEmpty() && m_speech->state() != QTextToSpeech::Error;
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
                    voices << voice;
                }
            }
            m_speech->setLocale(before);
            m_configuring = false;
            m_voices = voices;
        } else {
            waitForDaemon();
        }
        // A listing that failed leaves the voices known before: a daemon that
        // comes back has them still.
        Q_EMIT listed(available, found);
    }

    void say(quint64 reading, const QString &voiceDescription, const QString &text)
    {
        // Cut off before the new number is taken: what the text cut off
        // reports at once is still reported as its own.
        cut();
        // A loss seen only now is the old reading's.
        const bool reachable = engineUnlessDaemonGone() && !unreachable();
        m_reading = reading;
        m_received = 1;
        m_spoken = 0;
        m_stopped = false;
        m_open = true;
        // Where the engine lost its daemon, or none was reached, a new one
        // tries to reach a daemon again. Its voices are those known: listing
        // them again would keep the text waiting for seconds.
        if (!reachable)
            makeEngine();
        if (unreachable()) {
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
        m_next << text;
        speakWhenFree();
    }

    // Qt's engine has no queue: a text given while it has one waits here until
    // it is ready again.
    void sayNext(quint64 reading, const QString &text)
    {
        if (reading != m_reading || !engineUnlessDaemonGone() || unreachable())
            return;
        ++m_received;
        if (m_stopped) {
            if (engineFree())
                reportEnd();
            return;
        }
        m_next << text;
        speakWhenFree();
    }

    void stop()
    {
        cut();
        if (m_open && engineFree())
            reportEnd();
    }

private:
    // Where the text given to Qt's engine is. A text cut off may still
    // report, as the engine's state, after the cancel: nothing is given until
    // it has gone.
    enum class Turn {
        Free,      // the engine has no text of this worker's
        Given,     // it has one of the reading, not reported begun
        Speaking,  // it has reported that it began it
        Cut,       // cut off, not known to have begun; the cancel's fence is still to come
        CutBegun,  // cut off after it began; the fence is still to come
        CutEnding, // cut off after it began, the fence reached: only its end is to come
    };

    // Where the new engine reaches no daemon, one is waited for.
    void makeEngine()
    {
        stopWaitingForDaemon();
        // Whatever took the daemon's place since it was last reached (a
        // server on a port it had, say) must not reach Qt's engine.
        if (!mayMakeEngine(SpeechDaemon::peerAt(SpeechDaemon::address(), greetingBoundMs, greetingListBoundMs))) {
            waitForDaemon();
            return;
        }
        m_speech = new QTextToSpeech(this);
        if (unreachable()) {
            // Now, while no daemon answers: deleted later, it would connect
            // to the daemon come back, list every voice and close again, as
            // long as a new engine takes to start.
            delete m_speech;
            m_speech = nullptr;
            waitForDaemon();
            return;
        }
        connect(m_speech, &QTextToSpeech::stateChanged, this, &QtSpeechWorker::stateChanged);
        watchDaemon();
    }

    // Only the speechd engine speaks to the daemon, and only one that reached
    // it is watched, on a local socket or over TCP alike.
    void watchDaemon()
    {
        if (m_speech->engine() != QLatin1String("speechd") || unreachable())
            return;
        auto *watch = new SpeechDaemon::Connection(SpeechDaemon::address(), this);
        if (watch->openWithin(watchConnectMs) != SpeechDaemon::Connection::Opening::Open) {
            delete watch;
            return;
        }
        connect(watch, &SpeechDaemon::Connection::closed, this, &QtSpeechWorker::daemonGone);
        m_watch = watch;
    }

    // A new engine takes seconds to start (it lists every voice), so it is
    // made as soon as a daemon answers at its address again, not when the
    // next text comes.
    void waitForDaemon()
    {
        // Only an engine that had voices speaks without listing them.
        if (m_daemonFolder || m_knockTimer || m_voices.isEmpty())
            return;
        if (const QString socket = SpeechDaemon::socketPath(); !socket.isEmpty())
            watchDaemonFolder(socket);
        else if (SpeechDaemon::address().kind == SpeechDaemon::Address::Kind::Tcp)
            knockAtPort();
    }

    // The daemon makes its socket anew as it starts.
    void watchDaemonFolder(const QString &path)
    {
        m_daemonFolder = new QFileSystemWatcher(this);
        if (!m_daemonFolder->addPath(QFileInfo(path).path())) {
            stopWaitingForDaemon();
            return;
        }
        connect(m_daemonFolder, &QFileSystemWatcher::directoryChanged, this, [this] {
            m_probesLeft = probeCount;
            lookForDaemon();
        });
        if (!m_probeTimer) {
            m_probeTimer = new QTimer(this);
            m_probeTimer->setSingleShot(true);
            m_probeTimer->setInterval(probeIntervalMs);
            connect(m_probeTimer, &QTimer::timeout, this, &QtSpeechWorker::lookForDaemon);
        }
    }

    void knockAtPort()
    {
        m_knockTimer = new QTimer(this);
        m_knockTimer->setInterval(knockIntervalMs);
        connect(m_knockTimer, &QTimer::timeout, this, &QtSpeechWorker::knock);
        m_knockTimer->start();
    }

    // One knock at a time, without waiting on it: this thread stays free for
    // a Start, a Stop or the program's end meanwhile. What takes the
    // connection is greeted, and only a daemon's answers make the engine.
    void knock()
    {
        if (m_knock)
            return;
        m_knock = new SpeechDaemon::Knock(SpeechDaemon::address(), knockBoundMs, knockBoundMs, this);
        connect(m_knock, &SpeechDaemon::Knock::answered, this, [this](SpeechDaemon::Peer peer) {
            forgetKnock();
            if (peer == SpeechDaemon::Peer::Daemon && m_knockTimer && unreachable())
                makeEngine();
        });
    }

    void forgetKnock()
    {
        if (!m_knock)
            return;
        disconnect(m_knock, nullptr, this, nullptr);
        // It may be the knock's own signal that ends it.
        m_knock->deleteLater();
        m_knock = nullptr;
    }

    void stopWaitingForDaemon()
    {
        if (m_probeTimer)
            m_probeTimer->stop();
        forgetKnock();
        if (m_knockTimer) {
            m_knockTimer->deleteLater();
            m_knockTimer = nullptr;
        }
        if (!m_daemonFolder)
            return;
        // It may be the watcher's own signal that ends the wait.
        m_daemonFolder->deleteLater();
        m_daemonFolder = nullptr;
    }

    void lookForDaemon()
    {
        if (!m_daemonFolder || (m_speech && !unreachable()))
            return;
        const QString socket = SpeechDaemon::socketPath();
        if (socket.isEmpty() || !QFileInfo::exists(socket))
            return;
        // A daemon makes its socket a moment before it takes connections,
        // and a killed one leaves its socket behind: a socket that refuses
        // is looked at again for a little while.
        SpeechDaemon::Connection probe(SpeechDaemon::address());
        if (probe.openWithin(watchConnectMs) != SpeechDaemon::Connection::Opening::Open) {
            if (m_probesLeft-- > 0)
                m_probeTimer->start();
            return;
        }
        makeEngine();
    }

    // The engine has no connection to a daemon. Its error state says less: a
    // locale without a voice, chosen while listing, sets it as well.
    bool unreachable() const
    {
        return !m_speech || m_speech->errorReason() == QTextToSpeech::ErrorReason::Initialization;
    }

    // Qt's engine, or null once its daemon has gone: the engine is dropped
    // here when it has. Every call into the engine goes through here: the
    // watch's close may not have been read yet, so it is looked for before
    // the engine is spoken to.
    QTextToSpeech *engineUnlessDaemonGone()
    {
        if (m_speech && m_watch && m_watch->closedByDaemon())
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
        m_turn = Turn::Free;
        waitForDaemon();
        if (m_open)
            reportFailure();
    }

    // What is given to Qt's engine is dropped, and the text it has is cut
    // off; that text's end is still to come.
    void cut()
    {
        m_next.clear();
        m_stopped = true;
        if (m_turn != Turn::Given && m_turn != Turn::Speaking)
            return;
        const bool begun = m_turn == Turn::Speaking;
        // Whatever the engine reports while it is stopped is not the text's.
        m_turn = Turn::Free;
        // An engine without a connection would only try to connect again,
        // which takes the daemon's client library a second or more.
        if (!engineUnlessDaemonGone() || unreachable())
            return;
        m_speech->stop();
        // The daemon has answered the cancel. What it reported before that
        // answer is already posted to this thread, and is known once the
        // fence is reached: a text begun by then is still to end, one not
        // begun was dropped unspoken and reports nothing more.
        m_turn = begun ? Turn::CutBegun : Turn::Cut;
        QMetaObject::invokeMethod(this, [this, fence = ++m_fence] { fenceReached(fence); }, Qt::QueuedConnection);
    }

    void fenceReached(quint64 fence)
    {
        if (fence != m_fence)
            return;
        if (m_turn == Turn::Cut)
            settled();
        else if (m_turn == Turn::CutBegun)
            m_turn = Turn::CutEnding;
    }

    // The text cut off has gone: the next one may be given.
    void settled()
    {
        m_turn = Turn::Free;
        if (!m_next.isEmpty())
            speakWhenFree();
        else if (m_open && m_stopped)
            reportEnd();
    }

    bool engineFree() const { return m_turn == Turn::Free; }
    bool settling() const { return m_turn == Turn::Cut || m_turn == Turn::CutBegun || m_turn == Turn::CutEnding; }

    void speakWhenFree()
    {
        if (!engineFree() || m_next.isEmpty() || unreachable())
            return;
        ++m_spoken;
        m_turn = Turn::Given;
        const QString text = m_next.takeFirst();
        m_speech->say(QtSpeechEngine::spellsHebrewMarks() ? Speech::withoutHebrewMarks(text) : text);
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

    void stateChanged(QTextToSpeech::State state)
    {
        // Choosing a locale or a voice may report an error of its own; only
        // what becomes of the text counts.
        if (m_configuring)
            return;
        if (settling()) {
            settleOn(state);
            return;
        }
        if (m_turn == Turn::Free)
            return;
        switch (state) {
        case QTextToSpeech::Speaking:
            m_turn = Turn::Speaking;
            Q_EMIT began(m_reading, m_spoken);
            break;
        case QTextToSpeech::Ready:
            m_turn = Turn::Free;
            Q_EMIT textEnded(m_reading, m_spoken);
            if (!engineUnlessDaemonGone())
                break; // the daemon has gone, and the reading with it
            if (m_next.isEmpty())
                reportEnd();
            else
                speakWhenFree();
            break;
        case QTextToSpeech::Paused: break;
        default:
            m_turn = Turn::Free;
            reportFailure();
            break;
        }
    }

    // A report on the text cut off.
    void settleOn(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            if (m_turn == Turn::Cut)
                m_turn = Turn::CutBegun;
            break;
        case QTextToSpeech::Paused: break;
        default:
            if (m_turn == Turn::CutEnding)
                settled();
            else
                m_turn = Turn::Cut; // ended before the fence: gone once it is reached
            break;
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
    QStringList m_next;     // texts waiting for the engine to be free
    Turn m_turn = Turn::Free;
    quint64 m_fence = 0;
    SpeechDaemon::Connection *m_watch = nullptr; // the worker's own connection to the engine's daemon
    // While no daemon answers: the local socket's folder is watched, a TCP
    // port knocked at.
    QFileSystemWatcher *m_daemonFolder = nullptr;
    QTimer *m_probeTimer = nullptr;
    int m_probesLeft = 0;
    QTimer *m_knockTimer = nullptr;
    SpeechDaemon::Knock *m_knock = nullptr;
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
    // An engine that had voices keeps them when a later listing finds no
    // daemon: the next text tries to reach one again.
    if (available) {
        m_status = Status::Ready;
        m_voices = voices;
    } else if (m_status != Status::Ready) {
        m_status = Status::Unavailable;
    }
    Q_EMIT voicesListed();
}

#include "qtspeechengine.moc"
