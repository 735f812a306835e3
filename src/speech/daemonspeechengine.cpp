#include "daemonspeechengine.h"

#include "scripture/store/recordfile.h"
#include "speech/speechtext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace SpeechDaemon {

QList<Voice> voicesOfReply(const QByteArray &reply, const QByteArray &module)
{
    QList<Voice> voices;
    qsizetype start = 0;
    for (qsizetype end = reply.indexOf("\r\n"); end >= 0; start = end + 2, end = reply.indexOf("\r\n", start)) {
        const QByteArrayView line(reply.constData() + start, end - start);
        if (line.size() < 4 || line.at(3) != '-')
            continue;
        const QByteArrayView item = line.sliced(4);
        const qsizetype tab = item.indexOf('\t');
        if (tab < 0)
            continue;
        const QByteArrayView name = item.first(tab);
        QByteArrayView language = item.sliced(tab + 1);
        QByteArrayView variant;
        if (const qsizetype second = language.indexOf('\t'); second >= 0) {
            variant = language.sliced(second + 1);
            language = language.first(second);
        }
        QString tag = QString::fromLatin1(language);
        if (!variant.isEmpty() && variant != "none")
            tag += QLatin1Char('_') + QString::fromLatin1(variant);
        voices.append({{QString::fromUtf8(name), QLocale(tag).name()}, module, name.toByteArray(), language.toByteArray()});
    }
    return voices;
}

QByteArray speakData(const QString &text)
{
    const QString lines = RecordFile::uniformLineEnds(text);
    QByteArray data;
    data.reserve(lines.size() * 3 + 8);
    for (const QStringView line : QStringView(lines).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('.')))
            data += '.';
        data += line.toUtf8();
        data += "\r\n";
    }
    data += ".\r\n";
    return data;
}

} // namespace SpeechDaemon

namespace SpeechDaemon {

// How a listing, or a look for a daemon, ended.
enum class Listing {
    Listed,         // a daemon answered
    NothingListens, // on a local socket: nobody took the connection
    NoDaemon,       // a host refused or could not be found, or what answered is no daemon
};

} // namespace SpeechDaemon

Q_DECLARE_METATYPE(SpeechDaemon::Listing)

using SpeechDaemon::Answer;
using SpeechDaemon::listingByteBudget;
using SpeechDaemon::listingModuleBudget;
using SpeechDaemon::listingVoiceBudget;
using SpeechDaemon::Listing;
using SpeechDaemon::Use;

namespace {

// How long the daemon may take over any answer before it counts as gone, or
// as no daemon. It answers a command within milliseconds; the longest, the
// list of every espeak-ng voice, took under a second on a machine at load 20.
// Five times that leaves room for a busy machine, and is still no wait a
// user sits through: past it a Start fails with its box.
constexpr int answerTimeoutMs = 5000;
// How long a daemon being started may take to open its socket, while its
// start command runs.
constexpr int startTimeoutMs = 15000;
// How long a host may take to take a connection.
constexpr int connectTimeoutMs = 5000;
// The daemon's code of success for each command sent, as it answers them.
int successCode(QByteArrayView command)
{
    static const std::pair<const char *, int> codes[] = {
        {"SET SELF CLIENT_NAME ", 208},  {"SET SELF NOTIFICATION ", 220}, {"SET SELF VOLUME ", 218},
        {"SET SELF OUTPUT_MODULE ", 216}, {"SET SELF LANGUAGE ", 201},     {"SET SELF SYNTHESIS_VOICE ", 209},
        {"LIST OUTPUT_MODULES", 250},     {"LIST SYNTHESIS_VOICES", 249},   {"SPEAK", 230},
        {"CANCEL SELF", 213},
    };
    for (const auto &[start, code] : codes) {
        if (command.startsWith(start))
            return code;
    }
    return -1;
}

// The daemon's answers that refuse a command: errors of its own, each of one
// line. Any other code than the command's and these is no daemon's answer.
bool refusal(const Answer &answer)
{
    return answer.code >= 300 && answer.code < 600 && answer.lines == 1;
}

} // namespace

// Lives in the engine's thread and owns the connection there. Commands go one
// at a time, each when the answer to the one before has come: the daemon reads
// the text that follows SPEAK only once it has said so.
//
// A reading is a text and those given after it; each is a message of its own
// to the daemon, which speaks the messages of one connection in turn. The
// client counts the texts of the reading from their arrival to the daemon's
// end or cancel of each, and reports the reading's end when none is left.
//
// Only the daemon's own answers are taken: each command's answer with the
// code the daemon gives it (or one of its refusals), within answerTimeoutMs,
// and nothing unasked but the daemon's reports on this client's texts.
// Anything else ends the connection as no daemon's.
class DaemonClient : public QObject
{
    Q_OBJECT

public:
    // A client that only looks greets the address, as Qt's engine's watch
    // does, and closes the connection again.
    DaemonClient(const SpeechDaemon::Address &address, bool mayStart, Use use)
        : m_address(address)
        , m_mayStart(mayStart && address.kind == SpeechDaemon::Address::Kind::Local)
        , m_onlyLook(use == Use::Look)
    {
        m_watchdog.setSingleShot(true);
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            if (m_state == State::Starting) {
                tryConnecting();
            } else if (m_state == State::Connecting) {
                // A host that never answers the connection's first packet.
                m_connection->abort();
                m_state = State::Closed;
                giveUp(Listing::NoDaemon);
            } else {
                lost();
            }
        });
    }

    void list()
    {
        if (m_onlyLook) {
            look();
            return;
        }
        m_listWanted = true;
        pump();
    }

    void say(quint64 reading, const QString &description, const QString &text)
    {
        // A daemon that ended while nothing was read may not have been seen
        // to go yet. Seen now, it takes nothing of the new text with it: the
        // text connects again instead of failing on the broken connection.
        if (m_connection && m_state == State::Open && m_connection->closedByDaemon())
            lost();
        cutReading();
        m_reading = reading;
        m_received = 1;
        m_left = 1;
        m_cut = false;
        m_waiting.append({description, text, 1});
        pump();
    }

    // Neither cuts off nor replaces a text: the daemon speaks this one after.
    void sayNext(quint64 reading, const QString &text)
    {
        if (reading != m_reading)
            return;
        ++m_received;
        if (m_cut) {
            // The reading was cut off meanwhile; its end waited for this text.
            if (m_left == 0)
                Q_EMIT ended(m_reading, m_received);
            return;
        }
        ++m_left;
        m_waiting.append({std::nullopt, text, int(m_received)});
        pump();
    }

    void stop()
    {
        const bool reading = m_left > 0;
        cutReading();
        if (reading && m_left == 0)
            Q_EMIT ended(m_reading, m_received);
        pump();
    }

    // The program ends: a text still being spoken is cut off with it.
    void close()
    {
        m_watchdog.stop();
        delete m_knock;
        m_knock = nullptr;
        if (!m_connection)
            return;
        m_connection->disconnect(this);
        // Not while the daemon waits for a text: it would read the command
        // as part of it.
        const bool textAwaited = m_inFlight && m_inFlight->line == "SPEAK";
        if (m_state == State::Open && !textAwaited && (!m_onDaemon.isEmpty() || (m_inFlight && m_inFlight->ofText))) {
            m_connection->device()->write("CANCEL SELF\r\n");
            m_connection->flush();
        }
        m_connection->abort();
    }

Q_SIGNALS:
    // Each names the reading it reports on; an end, how many texts of it
    // had come here.
    void listed(Listing how, const QList<EngineVoice> &voices);
    void began(quint64 reading, int text);
    void textEnded(quint64 reading, int text);
    void ended(quint64 reading, quint64 received);
    void canceled(quint64 reading);
    void failed(quint64 reading);

private:
    enum class State { Closed, Connecting, Starting, Open };

    struct Command
    {
        QByteArray line;
        // Given whether the daemon did it (false for a refusal), and the
        // answer.
        std::function<void(bool done, const Answer &answer)> answered;
        bool ofText = false; // part of speaking a text, dropped by a stop
        bool raw = false;    // sent as it stands (the text after SPEAK)
        bool ofListing = false;
        int code = -1;       // the daemon's answer when it does it
    };

    // A text given, before its commands are queued: the voice of the first
    // text of a reading, none for the texts after it.
    struct Waiting
    {
        std::optional<QString> description;
        QString text;
        int position = 1; // in the reading
    };

    // A text the daemon holds: its reading and its place there.
    struct Held
    {
        quint64 reading = 0;
        int position = 0;
    };

    static Command command(const QByteArray &line, std::function<void(bool, const Answer &)> answered = {},
                           bool ofText = false)
    {
        return Command{line, std::move(answered), ofText, false, false, successCode(line)};
    }

    void enqueue(const QByteArray &line, std::function<void(bool, const Answer &)> answered, bool ofText = false)
    {
        m_queue.append(command(line, std::move(answered), ofText));
    }

    // The look of a client that only looks: the greeting that Qt's engine's
    // worker gives too, judged as it judges it.
    void look()
    {
        if (m_knock)
            return;
        m_knock = new SpeechDaemon::Knock(m_address, connectTimeoutMs, answerTimeoutMs, this);
        connect(m_knock, &SpeechDaemon::Knock::answered, this, [this](SpeechDaemon::Peer peer) {
            m_knock->deleteLater();
            m_knock = nullptr;
            const bool local = m_address.kind == SpeechDaemon::Address::Kind::Local;
            Q_EMIT listed(peer == SpeechDaemon::Peer::Daemon                 ? Listing::Listed
                          : peer == SpeechDaemon::Peer::Nothing && local ? Listing::NothingListens
                                                                          : Listing::NoDaemon,
                          {});
        });
    }

    // What is left of the reading is dropped, and the daemon told to cut off
    // what it has of it; the daemon's reports of those texts follow, and the
    // reading ends with the last of them.
    void cutReading()
    {
        if (m_cut)
            return;
        m_cut = true;
        m_left -= m_waiting.size();
        m_waiting.clear();
        m_left -= std::count_if(m_queue.cbegin(), m_queue.cend(),
                                [](const Command &command) { return command.ofText && command.line == "SPEAK"; });
        m_queue.removeIf([](const Command &command) { return command.ofText; });
        if (m_state == State::Open && (!m_onDaemon.isEmpty() || (m_inFlight && m_inFlight->ofText)))
            enqueue("CANCEL SELF", {});
    }

    // Sends the next command when none awaits its answer; a listing goes
    // before the text that waits for it, so that its voice can be found.
    void pump()
    {
        if (m_state == State::Closed) {
            if (!m_listWanted && m_waiting.isEmpty())
                return;
            if (!m_connection)
                makeConnection();
            m_state = State::Connecting;
            openConnection();
            return;
        }
        if (m_state != State::Open || m_inFlight)
            return;
        if (m_queue.isEmpty() && m_listWanted && !m_listing) {
            m_listWanted = false;
            startListing();
        }
        if (m_queue.isEmpty() && !m_waiting.isEmpty() && !m_listing) {
            for (const Waiting &waiting : std::as_const(m_waiting))
                queueText(waiting);
            m_waiting.clear();
        }
        if (m_queue.isEmpty())
            return;
        m_inFlight = m_queue.takeFirst();
        // A listing's answers share what is left of its budget.
        m_reader.setLimit(m_inFlight->ofListing ? listingByteBudget - m_listingBytes : SpeechDaemon::shortAnswerLimit);
        m_reader.sent();
        m_connection->device()->write(m_inFlight->raw ? m_inFlight->line : m_inFlight->line + "\r\n");
        m_watchdog.start(answerTimeoutMs);
    }

    void connected()
    {
        m_state = State::Open;
        m_watchdog.stop();
        m_module.clear();
        // These go before whatever was asked while the connection was made.
        // The first is answered by every daemon, and by nothing else.
        QList<Command> setUp;
        setUp.append(command(SpeechDaemon::clientNameCommand("main")));
        for (const char *event : {"begin", "end", "cancel"})
            setUp.append(command(QByteArray("SET SELF NOTIFICATION ") + event + " on"));
        // The program always reads at full volume; rate and pitch stay the user's.
        setUp.append(command("SET SELF VOLUME 100"));
        m_queue = setUp + m_queue;
        pump();
    }

    void makeConnection()
    {
        m_connection = new SpeechDaemon::Connection(m_address, this);
        connect(m_connection, &SpeechDaemon::Connection::connected, this, &DaemonClient::connected);
        connect(m_connection, &SpeechDaemon::Connection::failed, this, &DaemonClient::connectFailed);
        connect(m_connection, &SpeechDaemon::Connection::closed, this, [this] { lost(); });
        connect(m_connection, &SpeechDaemon::Connection::readyRead, this, &DaemonClient::readAnswers);
    }

    void openConnection()
    {
        m_watchdog.start(connectTimeoutMs);
        m_connection->open();
    }

    void connectFailed(bool refused)
    {
        if (m_state != State::Connecting && m_state != State::Starting)
            return;
        if (m_state == State::Connecting && refused && m_mayStart && !m_startedDaemon) {
            startDaemon();
            return;
        }
        // Tried again while the daemon's start command runs; once it has
        // ended, its socket answers or no daemon will.
        if (m_state == State::Starting && !m_startEnded && !m_startDeadline.hasExpired()) {
            m_watchdog.start(200);
            return;
        }
        m_state = State::Closed;
        const bool local = m_address.kind == SpeechDaemon::Address::Kind::Local;
        giveUp(local && refused ? Listing::NothingListens : Listing::NoDaemon);
    }

    // Starts the daemon as its client library does when its socket is not
    // there; the command ends once the daemon takes connections there, or
    // once it has failed.
    void startDaemon()
    {
        m_startedDaemon = true;
        m_startEnded = false;
        m_state = State::Starting;
        m_startDeadline = QDeadlineTimer(startTimeoutMs);
        auto *process = new QProcess(this);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        connect(process, &QProcess::finished, this, [this, process] {
            process->deleteLater();
            m_startEnded = true;
            tryConnecting();
        });
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            m_state = State::Closed;
            giveUp(Listing::NothingListens);
        });
        process->start(QStringLiteral("speech-dispatcher"),
                       {QStringLiteral("--spawn"), QStringLiteral("--communication-method"),
                        QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), m_address.path});
    }

    void tryConnecting()
    {
        if (m_state != State::Starting)
            return;
        m_connection->abort();
        openConnection();
    }

    // No daemon to be had: what was asked of it ends here.
    void giveUp(Listing why)
    {
        m_watchdog.stop();
        const bool wasListing = m_listing || m_listWanted;
        const bool hadText = !m_waiting.isEmpty() || !m_onDaemon.isEmpty() || hasText();
        reset();
        if (wasListing)
            Q_EMIT listed(why, {});
        if (hadText)
            Q_EMIT failed(m_reading);
    }

    // The connection broke, the daemon stopped answering, or what answered is
    // no daemon: the text being spoken counts as failed, and the next request
    // connects again.
    void lost()
    {
        if (m_state != State::Open)
            return;
        drop();
        giveUp(Listing::NoDaemon);
    }

    void drop()
    {
        m_watchdog.stop();
        m_connection->disconnect(this);
        m_connection->abort();
        m_connection->deleteLater();
        m_connection = nullptr;
        m_state = State::Closed;
        // A daemon that went away may be started again at the next request.
        m_startedDaemon = false;
    }

    bool hasText() const
    {
        return (m_inFlight && m_inFlight->ofText)
            || std::any_of(m_queue.cbegin(), m_queue.cend(), [](const Command &command) { return command.ofText; });
    }

    void reset()
    {
        m_inFlight.reset();
        m_queue.clear();
        m_waiting.clear();
        m_onDaemon.clear();
        m_left = 0;
        m_cut = true;
        m_listWanted = false;
        m_listing = false;
        m_found.clear();
        m_reader.clear();
    }

    // Read a piece at a time, so that what is held of a peer that never ends
    // its line stays within the limits.
    void readAnswers()
    {
        const SpeechDaemon::Connection *reading = m_connection;
        while (m_connection == reading && m_connection && m_connection->device()->bytesAvailable() > 0) {
            m_reader.append(m_connection->device()->read(SpeechDaemon::readChunk));
            if (!takeAnswers()) {
                lost();
                return;
            }
        }
    }

    // False when what came is no daemon's.
    bool takeAnswers()
    {
        while (const std::optional<Answer> answer = m_reader.take()) {
            const SpeechDaemon::Connection *reading = m_connection;
            if (!handleAnswer(*answer))
                return false;
            if (m_connection != reading) // the answer ended the connection, and what it held
                return true;
        }
        if (m_reader.broken())
            return false;
        // A voice list is judged as it comes, not only once it is whole.
        return !m_inFlight || !m_inFlight->ofListing || m_listingVoices + m_reader.linesBegun() <= listingVoiceBudget;
    }

    // False when the answer is none the daemon gives here.
    bool handleAnswer(const Answer &answer)
    {
        if (answer.code >= 700 && answer.code < 800)
            return report(answer);
        if (!m_inFlight || answer.ahead)
            return false;
        const bool done = answer.code == m_inFlight->code;
        // The client's name is answered by every daemon, and by nothing else.
        if (!done && (!refusal(answer) || m_inFlight->code == 208))
            return false;
        m_watchdog.stop();
        const Command command = *std::exchange(m_inFlight, std::nullopt);
        if (command.ofListing) {
            m_listingBytes += answer.text.size();
            m_listingVoices += answer.lines - 1;
            if (m_listingVoices > listingVoiceBudget)
                return false;
        }
        if (command.answered)
            command.answered(done, answer);
        pump();
        return true;
    }

    // The daemon reports what became of a text: begun, ended, cut off. A
    // text cut off that was not asked to be cuts off the rest of its reading
    // too, as a stop does. Only a text of this client's is reported on: a
    // report of another comes from no daemon. (One may come before the answer
    // that gave the text its number; it is let pass.)
    bool report(const Answer &answer)
    {
        const QList<QByteArray> items = answer.items();
        bool numbered = false;
        const qulonglong message = items.value(0).toULongLong(&numbered);
        const auto found = m_onDaemon.constFind(message);
        if (found == m_onDaemon.constEnd())
            return numbered && m_inFlight && m_inFlight->raw;
        const auto [reading, position] = *found;
        if (answer.code == 701) {
            Q_EMIT began(reading, position);
            return true;
        }
        if (answer.code != 702 && answer.code != 703)
            return true; // pause, resume and index marks are never asked for
        m_onDaemon.erase(found);
        if (answer.code == 702)
            Q_EMIT textEnded(reading, position);
        if (reading != m_reading)
            return true;
        --m_left;
        if (answer.code == 703 && !m_cut) {
            Q_EMIT canceled(reading);
            cutReading();
            pump();
        }
        if (m_left == 0)
            Q_EMIT ended(reading, m_received);
        return true;
    }

    void textFailed(quint64 reading)
    {
        if (reading == m_reading)
            --m_left;
        Q_EMIT failed(reading);
    }

    void startListing()
    {
        m_listing = true;
        m_found.clear();
        m_listingBytes = 0;
        m_listingVoices = 0;
        Command modules = command("LIST OUTPUT_MODULES", [this](bool done, const Answer &answer) {
            const QList<QByteArray> names = done ? answer.items() : QList<QByteArray>();
            if (!done) {
                finishListing(false);
                return;
            }
            if (names.size() > listingModuleBudget) {
                lost();
                return;
            }
            if (names.isEmpty()) {
                finishListing(true);
                return;
            }
            QList<Command> asks;
            for (const QByteArray &module : names) {
                const bool last = &module == &names.last();
                Command select = command("SET SELF OUTPUT_MODULE " + module, [this, module](bool done, const Answer &) {
                    if (!done)
                        finishListing(false);
                    else
                        m_module = module;
                });
                Command list = command("LIST SYNTHESIS_VOICES", [this, module, last](bool done, const Answer &answer) {
                    if (!done) {
                        finishListing(false);
                        return;
                    }
                    m_found += SpeechDaemon::voicesOfReply(answer.text, module);
                    if (last)
                        finishListing(true);
                });
                select.ofListing = list.ofListing = true;
                asks << select << list;
            }
            m_queue = asks + m_queue;
        });
        modules.ofListing = true;
        m_queue.prepend(modules);
    }

    void finishListing(bool ok)
    {
        if (!m_listing)
            return;
        m_listing = false;
        // What was asked after a failed step is of no use any more.
        m_queue.removeIf([](const Command &command) { return command.ofListing; });
        if (!ok) {
            m_found.clear();
            Q_EMIT listed(Listing::NoDaemon, {});
            return;
        }
        // A voice may come with more than one locale; each description once.
        m_voices.clear();
        QList<EngineVoice> unique;
        QSet<QString> seen;
        seen.reserve(m_found.size());
        for (const SpeechDaemon::Voice &voice : std::as_const(m_found)) {
            const QString description = describeVoice(voice.voice);
            if (seen.contains(description))
                continue;
            seen.insert(description);
            m_voices.insert(description.toCaseFolded(), voice);
            unique << voice.voice;
        }
        m_found.clear();
        Q_EMIT listed(Listing::Listed, unique);
    }

    void queueText(const Waiting &waiting)
    {
        // The voice is set once, before the first text of a reading; a
        // description no installed voice has leaves the voice as it was.
        const auto found = waiting.description ? m_voices.constFind(waiting.description->toCaseFolded())
                                               : m_voices.constEnd();
        if (found != m_voices.constEnd()) {
            if (found->module != m_module) {
                const QByteArray module = found->module;
                enqueue("SET SELF OUTPUT_MODULE " + module, [this, module](bool done, const Answer &) {
                    if (done)
                        m_module = module;
                }, true);
            }
            enqueue("SET SELF LANGUAGE " + found->language, {}, true);
            enqueue("SET SELF SYNTHESIS_VOICE " + found->name, {}, true);
        }
        // The engine reads Hebrew points and cantillation marks letter by letter.
        const QByteArray data = SpeechDaemon::speakData(Speech::withoutHebrewMarks(waiting.text));
        const Held held{m_reading, waiting.position};
        enqueue("SPEAK", [this, data, held](bool done, const Answer &) {
            if (!done) {
                textFailed(held.reading);
                return;
            }
            Command text{data, [this, held](bool done, const Answer &answer) {
                             bool numbered = false;
                             const qulonglong message = done ? answer.items().value(0).toULongLong(&numbered) : 0;
                             if (!numbered)
                                 textFailed(held.reading);
                             else
                                 m_onDaemon.insert(message, held);
                         }, true, true, false, 225};
            m_queue.prepend(text);
        }, true);
    }

    SpeechDaemon::Address m_address;
    bool m_mayStart = false;
    bool m_onlyLook = false;
    bool m_startedDaemon = false;
    bool m_startEnded = false; // the daemon's start command has ended
    QDeadlineTimer m_startDeadline;
    SpeechDaemon::Connection *m_connection = nullptr;
    SpeechDaemon::Knock *m_knock = nullptr; // when only looking
    State m_state = State::Closed;
    QTimer m_watchdog{this};

    SpeechDaemon::AnswerReader m_reader;
    QList<Command> m_queue;
    std::optional<Command> m_inFlight;

    bool m_listWanted = false;
    bool m_listing = false;
    qsizetype m_listingBytes = 0; // of the listing's answers so far
    qsizetype m_listingVoices = 0;
    QList<SpeechDaemon::Voice> m_found;
    QHash<QString, SpeechDaemon::Voice> m_voices; // by folded description
    QByteArray m_module;                          // the connection's output module, when known

    QList<Waiting> m_waiting;              // texts given, their commands not queued yet
    QHash<qulonglong, Held> m_onDaemon; // by the daemon's number of each text
    quint64 m_reading = 0;
    quint64 m_received = 0; // texts of the reading that came here
    qsizetype m_left = 0;   // and of them, those not ended or dropped
    bool m_cut = true;      // the reading was stopped or cut off: later texts are dropped
};

DaemonSpeechEngine::DaemonSpeechEngine(const SpeechDaemon::Address &address, bool mayStartDaemon,
                                       std::function<SpeechEngine *()> fallback, QObject *parent)
    : DaemonSpeechEngine(address, mayStartDaemon, Use::Speak, false, std::move(fallback), parent)
{
}

DaemonSpeechEngine *DaemonSpeechEngine::lookingFirst(const SpeechDaemon::Address &address,
                                                     bool speakWhereNothingListens,
                                                     std::function<SpeechEngine *()> speaker, QObject *parent)
{
    return new DaemonSpeechEngine(address, false, Use::Look, speakWhereNothingListens, std::move(speaker), parent);
}

DaemonSpeechEngine::DaemonSpeechEngine(const SpeechDaemon::Address &address, bool mayStartDaemon, Use use,
                                       bool speakWhereNothingListens, std::function<SpeechEngine *()> successor,
                                       QObject *parent)
    : SpeechEngine(parent)
    , m_client(new DaemonClient(address, mayStartDaemon, use))
    , m_thread(m_client)
    , m_onlyLook(use == Use::Look)
    , m_speakWhereNothingListens(speakWhereNothingListens)
    , m_makeSuccessor(std::move(successor))
{
    qRegisterMetaType<QList<EngineVoice>>();
    qRegisterMetaType<SpeechDaemon::Listing>();
    connect(m_client, &DaemonClient::listed, this, &DaemonSpeechEngine::listedFromClient, Qt::QueuedConnection);
    connect(m_client, &DaemonClient::began, this, &DaemonSpeechEngine::reportStarted, Qt::QueuedConnection);
    connect(m_client, &DaemonClient::textEnded, this, &DaemonSpeechEngine::reportTextEnded, Qt::QueuedConnection);
    connect(m_client, &DaemonClient::ended, this, &DaemonSpeechEngine::reportEnded, Qt::QueuedConnection);
    connect(m_client, &DaemonClient::canceled, this, &DaemonSpeechEngine::reportCanceled, Qt::QueuedConnection);
    connect(m_client, &DaemonClient::failed, this, &DaemonSpeechEngine::reportFailed, Qt::QueuedConnection);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DaemonSpeechEngine::shutDown);
    listVoices();
}

DaemonSpeechEngine::~DaemonSpeechEngine()
{
    shutDown();
}

void DaemonSpeechEngine::shutDown()
{
    if (!m_thread.running())
        return;
    m_thread.end([client = m_client] { client->close(); });
    m_client = nullptr;
}

SpeechEngine::Status DaemonSpeechEngine::status() const
{
    return m_successor ? m_successor->status() : m_status;
}

bool DaemonSpeechEngine::mayAnswerLater() const
{
    return m_successor ? m_successor->mayAnswerLater() : m_client && m_status == Status::Unavailable;
}

QList<EngineVoice> DaemonSpeechEngine::voices() const
{
    return m_successor ? m_successor->voices() : m_voices;
}

void DaemonSpeechEngine::listVoices()
{
    if (m_successor)
        m_successor->listVoices();
    else if (m_client)
        QMetaObject::invokeMethod(m_client, [client = m_client] { client->list(); }, Qt::QueuedConnection);
}

void DaemonSpeechEngine::say(const QString &voiceDescription, const QString &text)
{
    if (m_successor) {
        m_successor->say(voiceDescription, text);
        return;
    }
    if (!m_client)
        return;
    const quint64 reading = startReading();
    // No daemon answered before: the address is tried again, and the text
    // waits for its voices.
    if (m_status == Status::Unavailable)
        listVoices();
    if (m_onlyLook) {
        m_held = Held{reading, voiceDescription, {text}};
        return;
    }
    QMetaObject::invokeMethod(m_client, [client = m_client, reading, voiceDescription, text] {
        client->say(reading, voiceDescription, text);
    }, Qt::QueuedConnection);
}

void DaemonSpeechEngine::sayNext(const QString &text)
{
    if (m_successor) {
        m_successor->sayNext(text);
    } else if (m_held) {
        addText();
        m_held->texts << text;
    } else if (m_client && !m_onlyLook) {
        const quint64 reading = addText();
        QMetaObject::invokeMethod(m_client, [client = m_client, reading, text] { client->sayNext(reading, text); },
                                  Qt::QueuedConnection);
    }
}

void DaemonSpeechEngine::stop()
{
    if (m_successor) {
        m_successor->stop();
    } else if (m_held) {
        const quint64 reading = m_held->reading;
        const quint64 texts = m_held->texts.size();
        m_held.reset();
        reportEnded(reading, texts);
    } else if (m_client && !m_onlyLook) {
        QMetaObject::invokeMethod(m_client, [client = m_client] { client->stop(); }, Qt::QueuedConnection);
    }
}

void DaemonSpeechEngine::listedFromClient(SpeechDaemon::Listing how, const QList<EngineVoice> &voices)
{
    if (m_successor)
        return;
    // Looking first, the engine asked for takes over where a daemon
    // answered; speaking, Qt's takes over only where no daemon can be met.
    // Either way an engine that met a peer other than the daemon might end
    // the program.
    const bool nothingListens = how == Listing::NothingListens;
    const bool handOverNow = m_onlyLook ? how == Listing::Listed || (nothingListens && m_speakWhereNothingListens)
                                        : nothingListens && m_status == Status::Starting;
    if (handOverNow && m_makeSuccessor) {
        handOver();
        return;
    }
    if (how == Listing::Listed && !m_onlyLook) {
        m_voices = voices;
        m_status = Status::Ready;
    } else if (m_status == Status::Starting) {
        // A later listing that fails keeps the voices known before.
        m_status = Status::Unavailable;
    }
    if (m_held)
        reportFailed(std::exchange(m_held, std::nullopt)->reading);
    Q_EMIT voicesListed();
}

void DaemonSpeechEngine::handOver()
{
    shutDown();
    m_successor = m_makeSuccessor();
    m_successor->setParent(this);
    connect(m_successor, &SpeechEngine::voicesListed, this, &SpeechEngine::voicesListed);
    connect(m_successor, &SpeechEngine::speakingStarted, this, &SpeechEngine::speakingStarted);
    connect(m_successor, &SpeechEngine::textEnded, this, &SpeechEngine::textEnded);
    connect(m_successor, &SpeechEngine::speakingEnded, this, &SpeechEngine::speakingEnded);
    connect(m_successor, &SpeechEngine::speakingCanceled, this, &SpeechEngine::speakingCanceled);
    connect(m_successor, &SpeechEngine::speakingFailed, this, &SpeechEngine::speakingFailed);
    // A reading given meanwhile is the new engine's; it reads it once it
    // knows its voices.
    if (const std::optional<Held> held = std::exchange(m_held, std::nullopt)) {
        m_successor->say(held->voiceDescription, held->texts.constFirst());
        for (const QString &text : held->texts.sliced(1))
            m_successor->sayNext(text);
    }
    // A successor that already knows where it stands says so now.
    if (m_successor->status() != Status::Starting)
        Q_EMIT voicesListed();
}

#include "daemonspeechengine.moc"
