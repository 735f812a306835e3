// Times the first word of a Start on a real speech daemon (speech-dispatcher
// with espeak-ng, speaking to libao's null device), from the Start to the
// engine's report that the daemon began the text:
// - the program's own client on a ready engine, and on the first Start after
//   the daemon was killed and started again, on a TCP port beside the local
//   socket;
// - Qt's engine, made as the program makes it (VERSILO_SPEECH_ENGINE=qt: once
//   its own client has met a daemon at the address), on the first Start after
//   the daemon was killed and started again, given as soon as the new daemon
//   takes connections or 1, 3 or 5 s after its port first answered, on either
//   address; 5 s after it came back when a Start failed while no daemon ran;
//   and 1, 3 or 5 s after a daemon first answered in a run that began with
//   none at the address, where Qt's engine is made only then.
// Each run of a case is a fresh process with a daemon of its own, in a home of
// its own. Not a test: it reports the times and asserts nothing about them.
// Run bin/bench_firstword [runs] [case] by hand.

#include "benchstats.h"
#include "silentdaemon.h"

#include "speech/daemonspeechengine.h"
#include "speech/speaker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include <csignal>

namespace {

const QString verse = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।");

// Runs the loop until the condition holds or ms pass; whether it held.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// A daemon of this run's own at an address, started as one is started for
// its clients; it reads the private configuration. Only this daemon is ever
// killed, by the pid it wrote, once that pid is seen to be a process started
// with its own pid file.
class Daemon
{
public:
    Daemon(SpeechDaemon::Address address, const QString &folder)
        : m_address(std::move(address))
        , m_folder(folder)
    {
    }
    ~Daemon() { kill(); }

    // Done once it takes connections.
    bool start()
    {
        m_pidFile = QDir(m_folder).filePath(QStringLiteral("speech-dispatcher-%1.pid").arg(++m_started));
        QStringList arguments{QStringLiteral("-d"), QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-P"),
                              m_pidFile, QStringLiteral("-c")};
        if (m_address.kind == SpeechDaemon::Address::Kind::Tcp)
            arguments << QStringLiteral("inet_socket") << QStringLiteral("-p") << QString::number(m_address.port);
        else
            arguments << QStringLiteral("unix_socket") << QStringLiteral("-S") << m_address.path;
        QProcess process;
        // Its output would mix with the figure this run prints.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("speech-dispatcher"), arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return false;
        // The daemon writes its pid before it goes into the background, and
        // again after: the first is that of a process gone.
        return waitFor(
            [this] {
                QFile file(m_pidFile);
                m_pid = file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
                if (!ours(m_pid))
                    return false;
                SpeechDaemon::Connection probe(m_address);
                return probe.openWithin(1000) == SpeechDaemon::Connection::Opening::Open;
            },
            30000);
    }

    // As a crash or kill -9 ends it; done once the process has gone.
    void kill()
    {
        if (!ours(m_pid))
            return;
        ::kill(m_pid, SIGKILL);
        waitFor([this] { return !ours(m_pid); }, 10000);
        m_pid = 0;
    }

private:
    bool ours(pid_t process) const { return startedWithPidFile(process, m_pidFile); }

    SpeechDaemon::Address m_address;
    QString m_folder;
    QString m_pidFile;
    pid_t m_pid = 0;
    int m_started = 0;
};

// The engine's first Bangla voice; empty when it has none.
QString banglaVoice(const SpeechEngine &engine)
{
    for (const EngineVoice &voice : engine.voices()) {
        if (voice.language.startsWith(QLatin1String("bn")))
            return describeVoice(voice);
    }
    return {};
}

// From a Start to the report that the daemon began it, in ms; the reading is
// then stopped and its end waited for. Negative when the text failed or
// nothing was reported within a minute.
double firstWord(SpeechEngine &engine, const QString &voice)
{
    bool started = false;
    bool over = false;
    double at = -1;
    QElapsedTimer clock;
    const QMetaObject::Connection begun = QObject::connect(&engine, &SpeechEngine::speakingStarted, [&] {
        if (!started)
            at = clock.nsecsElapsed() / 1e6;
        started = true;
    });
    const QMetaObject::Connection failed
        = QObject::connect(&engine, &SpeechEngine::speakingFailed, [&over] { over = true; });
    const QMetaObject::Connection ended
        = QObject::connect(&engine, &SpeechEngine::speakingEnded, [&over] { over = true; });
    clock.start();
    engine.say(voice, verse);
    waitFor([&] { return started || over; }, 60000);
    if (started && !over) {
        engine.stop();
        waitFor([&over] { return over; }, 60000);
    }
    for (const QMetaObject::Connection &connection : {begun, failed, ended})
        QObject::disconnect(connection);
    return at;
}

enum class Client { Own, Qt };
enum class When {
    Ready,            // the daemon ran all along
    Restarted,        // killed and started again
    RestartedFailed,  // killed, a Start failed meanwhile, started again
    CameLater,        // none at the address when the engine started
};

struct Case
{
    const char *name;
    const char *title;
    Client client;
    bool tcp;
    When when;
    int waitMs; // from the daemon's port first answering to the Start
};

const Case cases[] = {
    {"own-local", "own client, a ready engine, the local socket", Client::Own, false, When::Ready, 0},
    {"own-tcp", "own client, a ready engine, TCP", Client::Own, true, When::Ready, 0},
    {"own-local-restart", "own client, the first Start after a restart, the local socket", Client::Own, false,
     When::Restarted, 0},
    {"own-tcp-restart", "own client, the first Start after a restart, TCP", Client::Own, true, When::Restarted, 0},
    {"qt-tcp-at-once", "Qt's engine, a Start as soon as the daemon is back, TCP", Client::Qt, true, When::Restarted,
     0},
    {"qt-tcp-1s", "Qt's engine, a Start 1 s after a restart, TCP", Client::Qt, true, When::Restarted, 1000},
    {"qt-tcp-3s", "Qt's engine, a Start 3 s after a restart, TCP", Client::Qt, true, When::Restarted, 3000},
    {"qt-tcp-5s", "Qt's engine, a Start 5 s after a restart, TCP", Client::Qt, true, When::Restarted, 5000},
    {"qt-local-at-once", "Qt's engine, a Start as soon as the daemon is back, the local socket", Client::Qt, false,
     When::Restarted, 0},
    {"qt-local-1s", "Qt's engine, a Start 1 s after a restart, the local socket", Client::Qt, false, When::Restarted,
     1000},
    {"qt-local-3s", "Qt's engine, a Start 3 s after a restart, the local socket", Client::Qt, false, When::Restarted,
     3000},
    {"qt-local-5s", "Qt's engine, a Start 5 s after a restart, the local socket", Client::Qt, false, When::Restarted,
     5000},
    {"qt-tcp-failed-5s", "Qt's engine, a Start 5 s after a restart, one failed before it, TCP", Client::Qt, true,
     When::RestartedFailed, 5000},
    {"qt-local-failed-5s", "Qt's engine, a Start 5 s after a restart, one failed before it, the local socket",
     Client::Qt, false, When::RestartedFailed, 5000},
    {"qt-tcp-later-1s", "Qt's engine, a Start 1 s after a daemon first answered in the run, TCP", Client::Qt, true,
     When::CameLater, 1000},
    {"qt-tcp-later-3s", "Qt's engine, a Start 3 s after a daemon first answered in the run, TCP", Client::Qt, true,
     When::CameLater, 3000},
    {"qt-tcp-later-5s", "Qt's engine, a Start 5 s after a daemon first answered in the run, TCP", Client::Qt, true,
     When::CameLater, 5000},
    {"qt-local-later-1s", "Qt's engine, a Start 1 s after a daemon first answered in the run, the local socket",
     Client::Qt, false, When::CameLater, 1000},
    {"qt-local-later-3s", "Qt's engine, a Start 3 s after a daemon first answered in the run, the local socket",
     Client::Qt, false, When::CameLater, 3000},
    {"qt-local-later-5s", "Qt's engine, a Start 5 s after a daemon first answered in the run, the local socket",
     Client::Qt, false, When::CameLater, 5000},
};

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A port that was free a moment ago.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// One run in this process: the figure in ms on stdout, or a failure.
int runOnce(const Case &c)
{
    QString error;
    if (!configureSilentDaemon(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SpeechDaemon::Address address;
    if (c.tcp) {
        address = {SpeechDaemon::Address::Kind::Tcp, {}, QStringLiteral("127.0.0.1"), freePort()};
        qputenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:" + QByteArray::number(address.port));
    } else {
        address = {SpeechDaemon::Address::Kind::Local, QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("speechd.sock")), {}, 0};
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + address.path.toLocal8Bit());
    }
    Daemon daemon(address, qEnvironmentVariable("HOME"));
    if (!daemon.start()) {
        std::fprintf(stderr, "the daemon did not start\n");
        return 1;
    }
    // The engine as the program makes it, owned by an object of this run.
    qputenv("VERSILO_SPEECH_ENGINE", c.client == Client::Qt ? "qt" : "");
    auto owner = std::make_unique<QObject>();
    const auto makeEngine = [&owner, &address, &c]() -> SpeechEngine * {
        if (c.client == Client::Own)
            return new DaemonSpeechEngine(address, false, nullptr, owner.get());
        Speech::startEngine(owner.get());
        return Speech::engine();
    };
    const auto listed = [](SpeechEngine *engine) {
        return waitFor([engine] { return engine->status() != SpeechEngine::Status::Starting; }, 120000);
    };
    QString voice;
    SpeechEngine *engine = nullptr;
    if (c.when == When::CameLater) {
        // The voice a user chose in an earlier run, listed by a daemon gone
        // before this run's engine starts.
        {
            DaemonSpeechEngine earlier(address, false, nullptr);
            if (!listed(&earlier) || (voice = banglaVoice(earlier)).isEmpty()) {
                std::fprintf(stderr, "no Bangla voice\n");
                return 1;
            }
        }
        daemon.kill();
        engine = makeEngine();
        if (!listed(engine) || engine->status() != SpeechEngine::Status::Unavailable) {
            std::fprintf(stderr, "the engine found a daemon where none runs\n");
            return 1;
        }
        if (!daemon.start()) {
            std::fprintf(stderr, "the daemon did not start\n");
            return 1;
        }
    } else {
        engine = makeEngine();
        if (!listed(engine) || engine->status() != SpeechEngine::Status::Ready) {
            std::fprintf(stderr, "the engine listed no voices\n");
            return 1;
        }
        voice = banglaVoice(*engine);
        if (voice.isEmpty()) {
            std::fprintf(stderr, "no Bangla voice\n");
            return 1;
        }
        // The first reading of a run connects and sets the voice: only the
        // later ones are what the user waits for most of the time.
        if (firstWord(*engine, voice) < 0) {
            std::fprintf(stderr, "the first reading failed\n");
            return 1;
        }
    }
    if (c.when == When::Restarted || c.when == When::RestartedFailed) {
        daemon.kill();
        // The engine has seen the loss once the daemon's connections close.
        pause(500);
        // Nothing reads it: no daemon runs.
        if (c.when == When::RestartedFailed && firstWord(*engine, voice) >= 0) {
            std::fprintf(stderr, "a reading began with no daemon\n");
            return 1;
        }
        if (!daemon.start()) {
            std::fprintf(stderr, "the daemon did not start again\n");
            return 1;
        }
    }
    if (c.waitMs > 0)
        pause(c.waitMs);
    const double ms = firstWord(*engine, voice);
    if (ms < 0) {
        std::fprintf(stderr, "the timed reading failed\n");
        return 1;
    }
    std::printf("%.2f\n", ms);
    Speech::setEngine(nullptr);
    owner.reset();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--once")) {
        QCoreApplication app(argc, argv);
        for (const Case &c : cases) {
            if (only == QLatin1String(c.name))
                return runOnce(c);
        }
        return 1;
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    const QString self = QCoreApplication::applicationFilePath();
    for (const Case &c : cases) {
        if (!only.isEmpty() && only != QLatin1String(c.name))
            continue;
        std::printf("%s (%s), load before %s\n", c.title, c.name, qPrintable(BenchStats::loadAverage()));
        std::fflush(stdout);
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            // A home and a runtime folder of the run's own: the daemon's
            // configuration, its socket and its pid files go there.
            QTemporaryDir home;
            QDir(home.path()).mkdir(QStringLiteral("runtime"));
            const QString runtime = QDir(home.path()).filePath(QStringLiteral("runtime"));
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
                environment.remove(QString::fromLatin1(name));
            environment.insert(QStringLiteral("HOME"), home.path());
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(self, {QStringLiteral("--once"), QString::fromLatin1(c.name)});
            bool ok = false;
            const double ms = child.waitForFinished(600000) && child.exitCode() == 0
                ? QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok)
                : 0;
            if (!ok) {
                std::printf("  run %d failed\n", run);
                continue;
            }
            times.push_back(ms);
            std::printf("  %.1f", ms);
            std::fflush(stdout);
        }
        if (times.empty())
            continue;
        std::sort(times.begin(), times.end());
        std::printf("\n  median %.1f ms (best %.1f, worst %.1f), %zu runs; load after %s\n", BenchStats::median(times),
                    times.front(), times.back(), times.size(), qPrintable(BenchStats::loadAverage()));
    }
    return 0;
}
