#include "speaker.h"

#include "speech/daemonspeechengine.h"
#include "speech/qtspeechengine.h"
#include "speech/speechengine.h"
#include "speech/voices.h"

#include "localization/catalogue.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <utility>

namespace Speech {

namespace {

QPointer<SpeechEngine> &installed()
{
    static QPointer<SpeechEngine> current;
    return current;
}

// The texts that say where no daemon answers: at the address SPEECHD_ADDRESS
// gives (given the place), that its value is no address (given the value as
// set), or, without the variable, at the daemon's own socket (given its path).
struct UnansweredTexts
{
    const LocalizedConstant &atAddress;
    const LocalizedConstant &notAnAddress;
    const LocalizedConstant &atOwnSocket;
};

const UnansweredTexts noteTexts{txt::Titbits::kNoDaemonAt, txt::Titbits::kNotAnAddress,
                                txt::Titbits::kNoDaemonAtSocket};
const UnansweredTexts boxTexts{txt::Titbits::kNoDaemonAtBox, txt::Titbits::kNotAnAddressBox,
                               txt::Titbits::kNoDaemonAtSocketBox};

// Where no daemon answers, in those texts; empty where the daemon is missing
// from this machine. Without SPEECHD_ADDRESS the engine knows which it is: one
// that met something other than a daemon at the daemon's socket may find one
// there later, while nothing listening there, with none to start, is a machine
// without the daemon.
QString unansweredAddress(const QString &lang, const UnansweredTexts &texts)
{
    const QString value = qEnvironmentVariable("SPEECHD_ADDRESS");
    if (value.isEmpty()) {
        const SpeechEngine *speech = engine();
        const SpeechDaemon::Address address = SpeechDaemon::address();
        if (!speech || speech->status() != SpeechEngine::Status::Unavailable || !speech->mayAnswerLater()
            || address.kind != SpeechDaemon::Address::Kind::Local)
            return QString();
        return texts.atOwnSocket(lang).arg(QDir::toNativeSeparators(address.path));
    }
    const SpeechDaemon::Address address = SpeechDaemon::addressOf(value);
    switch (address.kind) {
    case SpeechDaemon::Address::Kind::Tcp:
        return texts.atAddress(lang).arg(
            txt::Titbits::kDaemonHostPort(lang).arg(address.host, QString::number(address.port)));
    case SpeechDaemon::Address::Kind::Local:
        return texts.atAddress(lang).arg(txt::Titbits::kDaemonSocket(lang).arg(QDir::toNativeSeparators(address.path)));
    case SpeechDaemon::Address::Kind::None:
        break;
    }
    return texts.notAnAddress(lang).arg(value);
}

// The log's line for an engine without voices, in English as the log is.
QString unavailableLog()
{
    const QString unanswered = unansweredAddress(QStringLiteral("en"), noteTexts);
    return unanswered.isEmpty() ? QStringLiteral("speech: no speech engine on this system")
                                : QStringLiteral("speech: ") + unanswered.simplified();
}

} // namespace

SpeechEngine *engine()
{
    return installed();
}

void setEngine(SpeechEngine *speechEngine)
{
    installed() = speechEngine;
    Speaker::instance().follow(speechEngine);
}

void startEngine(QObject *owner)
{
    const QString chosen = qEnvironmentVariable("VERSILO_SPEECH_ENGINE");
    if (chosen == QLatin1String("none"))
        return;
    // The daemon is spoken to directly at its address, a local socket or TCP;
    // Qt's engine stays for an address the daemon's clients do not know, and
    // takes over where nothing listens on the daemon's socket.
    const SpeechDaemon::Address address = SpeechDaemon::address();
    const auto qt = [] { return new QtSpeechEngine; };
    if (address.kind == SpeechDaemon::Address::Kind::None) {
        setEngine(new QtSpeechEngine(owner));
    } else if (chosen == QLatin1String("qt")) {
        // Qt's engine ends the program on an answer that is not the daemon's,
        // so it is made only once a daemon has answered there. Where nothing
        // listens on the daemon's own socket, it starts the daemon, or finds
        // that none is installed.
        const bool ownSocket = qEnvironmentVariable("SPEECHD_ADDRESS").isEmpty();
        setEngine(DaemonSpeechEngine::lookingFirst(address, ownSocket, qt, owner));
    } else {
        setEngine(new DaemonSpeechEngine(address, SpeechDaemon::mayStartDaemon(), qt, owner));
    }
}

void loadAndCheckVoicesWhenListed()
{
    SpeechEngine *speech = engine();
    if (!speech)
        return;
    const auto unavailableForGood = [speech] {
        return speech->status() == SpeechEngine::Status::Unavailable && !speech->mayAnswerLater();
    };
    // One line in the log tells why the speech items may be missing, also
    // where the engine knew it before it was asked.
    const bool unavailable = speech->status() == SpeechEngine::Status::Unavailable;
    if (unavailable)
        qInfo("%s", qPrintable(unavailableLog()));
    if (speech->status() == SpeechEngine::Status::Ready || unavailableForGood()) {
        Titbits::loadVoices();
        Titbits::checkVoices();
        return;
    }
    // Until the engine has voices: an engine that found no daemon at its
    // address lists them at a later start, when one answers there.
    auto listening = std::make_shared<QMetaObject::Connection>();
    auto toldUnavailable = std::make_shared<bool>(unavailable);
    *listening = QObject::connect(speech, &SpeechEngine::voicesListed, speech, [=] {
        if (speech->status() == SpeechEngine::Status::Starting)
            return;
        if (speech->status() == SpeechEngine::Status::Ready || unavailableForGood())
            QObject::disconnect(*listening);
        Titbits::loadVoices();
        Titbits::checkVoices();
        if (speech->status() == SpeechEngine::Status::Ready)
            qInfo("speech: %lld of the %lld installed voices read one of the five scripts",
                  qlonglong(Titbits::mVoices.size()), qlonglong(speech->voices().size()));
        else if (!std::exchange(*toldUnavailable, true))
            qInfo("%s", qPrintable(unavailableLog()));
    });
}

bool voiceMayRead(const QString &description)
{
    if (Titbits::checkSingleVoice(description))
        return true;
    const SpeechEngine *speech = engine();
    return !description.isEmpty() && speech && speech->status() == SpeechEngine::Status::Unavailable
        && speech->mayAnswerLater();
}

bool takeMissingEngineNotice()
{
    static bool told = false;
    const SpeechEngine *speech = engine();
    if (told || !speech || speech->status() != SpeechEngine::Status::Unavailable)
        return false;
    told = true;
    return true;
}

QString missingEngineNotice(const QString &lang)
{
    const QString unanswered = unansweredAddress(lang, boxTexts);
    return unanswered.isEmpty() ? txt::Titbits::kInstallSpeechEngine(lang) : unanswered;
}

QString availabilityNote(const QString &lang)
{
    const SpeechEngine *speech = engine();
    if (!speech || speech->status() == SpeechEngine::Status::Starting)
        return QString();
    if (speech->status() == SpeechEngine::Status::Unavailable) {
        const QString unanswered = unansweredAddress(lang, noteTexts);
        return unanswered.isEmpty() ? txt::Titbits::kNoSpeechEngine(lang) : unanswered;
    }
    // Syriac is never read aloud, so its missing voice is no news.
    const std::pair<Script, const LocalizedConstant *> scripts[] = {{Script::Bangla, &txt::Titbits::kScriptBangla},
                                                                   {Script::Greek, &txt::Titbits::kScriptGreek},
                                                                   {Script::Hebrew, &txt::Titbits::kScriptHebrew},
                                                                   {Script::Latin, &txt::Titbits::kScriptLatin}};
    QStringList missing;
    for (const auto &[script, name] : scripts) {
        if (!Titbits::checkSingleVoice(chosenVoice(script)))
            missing << (*name)(lang);
    }
    if (missing.isEmpty())
        return QString();
    return txt::Titbits::kNoVoiceFor(lang) + missing.join(QStringLiteral(", "));
}

} // namespace Speech

Speaker &Speaker::instance()
{
    static Speaker *speaker = new Speaker;
    return *speaker;
}

void Speaker::follow(SpeechEngine *engine)
{
    // One speaker for the whole run, whatever engine is installed.
    static QList<QMetaObject::Connection> connections;
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    endReading();
    if (!engine)
        return;
    connections << connect(engine, &SpeechEngine::speakingStarted, this, &Speaker::engineStarted)
                << connect(engine, &SpeechEngine::speakingEnded, this, &Speaker::engineEnded)
                << connect(engine, &SpeechEngine::speakingCanceled, this, &Speaker::engineCanceled)
                << connect(engine, &SpeechEngine::speakingFailed, this, &Speaker::engineFailed)
                << connect(engine, &QObject::destroyed, this, &Speaker::engineGone);
    // A program that ends hands its engine nothing more; the engine itself
    // falls silent as it goes, and no window is told of it.
    if (QCoreApplication *app = QCoreApplication::instance())
        connections << connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            m_rest.clear();
            m_window = nullptr;
        });
}

bool Speaker::start(const QString &voiceDescription, const QString &text)
{
    SpeechEngine *engine = Speech::engine();
    // An engine that found no daemon for now looks again for this text.
    if (!engine || (engine->status() == SpeechEngine::Status::Unavailable && !engine->mayAnswerLater()))
        return false;
    // The text being spoken is cut off with its pieces still to come; the
    // state stays Speaking when another one takes its place.
    if (m_speaking)
        engine->stop();
    m_rest.clear();
    if (text.trimmed().isEmpty()) {
        endReading();
        return true;
    }
    m_rest = Speech::TextPieces(text);
    m_awaitingStart = true;
    m_unbegun = 1;
    engine->say(voiceDescription, m_rest.take());
    setSpeaking(true);
    return true;
}

bool Speaker::startFor(QObject *window, const QString &voiceDescription, const QString &text)
{
    const bool started = start(voiceDescription, text);
    // Also without a window: the one of the reading cut off is not told of this one.
    m_window = started && m_awaitingStart ? window : nullptr;
    return started;
}

void Speaker::stop()
{
    if (!m_speaking)
        return;
    m_rest.clear();
    if (SpeechEngine *engine = Speech::engine())
        engine->stop();
    endReading();
}

void Speaker::handNext()
{
    SpeechEngine *engine = Speech::engine();
    if (m_rest.isEmpty() || !engine)
        return;
    ++m_unbegun;
    engine->sayNext(m_rest.take());
}

void Speaker::endReading()
{
    m_rest.clear();
    m_unbegun = 0;
    m_awaitingStart = false;
    m_window = nullptr;
    setSpeaking(false);
}

void Speaker::engineStarted()
{
    // A start reported after a stop belongs to a text that was cut off.
    if (!m_speaking)
        return;
    m_awaitingStart = false;
    m_window = nullptr;
    if (m_unbegun > 0)
        --m_unbegun;
    // The engine begins the last piece it has: the next one waits behind it.
    if (m_unbegun == 0)
        handNext();
}

void Speaker::engineEnded()
{
    if (m_awaitingStart || !m_speaking)
        return;
    // An engine that ran out before the next piece reached it takes it now.
    if (!m_rest.isEmpty()) {
        m_unbegun = 0;
        handNext();
        return;
    }
    endReading();
}

void Speaker::engineCanceled()
{
    endReading();
}

void Speaker::engineFailed()
{
    const QPointer<QObject> unheard = m_window;
    // Pieces the engine holds besides the one that failed are not read either.
    if (m_speaking) {
        if (SpeechEngine *engine = Speech::engine())
            engine->stop();
    }
    endReading();
    // Told once the reading has ended, so that the window's menus that the
    // box brings up offer Start Reading again. A reading cut off after words
    // were heard ends quietly: the user heard it stop.
    if (unheard)
        Q_EMIT startFailed(unheard);
}

void Speaker::engineGone()
{
    const QPointer<QObject> unheard = m_window;
    endReading();
    // An engine that goes with the application object, in a run that ended
    // without the quit's notice, has no window left to tell it in.
    if (unheard && !QCoreApplication::closingDown())
        Q_EMIT startFailed(unheard);
}

void Speaker::setSpeaking(bool speaking)
{
    if (m_speaking == speaking)
        return;
    m_speaking = speaking;
    Q_EMIT speakingChanged(speaking);
}

namespace Titbits {

bool oleStartSpeaking(const QStringList &voiceAndText, QObject *window)
{
    if (voiceAndText.size() < 2)
        return false;
    return Speaker::instance().startFor(window, voiceAndText.at(0), voiceAndText.at(1));
}

void oleStopSpeaking()
{
    Speaker::instance().stop();
}

} // namespace Titbits
