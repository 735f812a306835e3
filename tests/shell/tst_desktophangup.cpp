// The real program on a desktop, started from an interactive shell in a
// terminal, ended by the terminal hanging up: as a terminal window closed or
// a dropped remote session ends it. The shell passes the hang-up on to its
// foreground job and the kernel sends it to the terminal's foreground group
// again as the shell ends, well under a millisecond later; the program ends
// as a quit does all the same, its record written with the page the user
// chose and its user database closed.

#include "settings/prefsrecord.h"
#include "shell/singleinstance.h"

#include "desktoptool.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <pty.h>
#include <poll.h>
// This C library's header declares its functions without C linkage.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int startWait = 120000;
constexpr int desktopWait = 30000;
// The record stored before the run shows this page; the run chooses the last.
constexpr int storedPage = 2;
constexpr int chosenPage = 6;

// An interactive bash in a terminal of its own, as a terminal window runs
// one: the test holds the terminal's master side and types into it.
class Terminal
{
public:
    explicit Terminal(const QProcessEnvironment &environment)
    {
        QStringList variables = environment.toStringList();
        variables << QStringLiteral("PS1=$ ") << QStringLiteral("TERM=dumb") << QStringLiteral("HISTFILE=/dev/null");
        std::vector<QByteArray> bytes;
        for (const QString &variable : std::as_const(variables))
            bytes.push_back(variable.toLocal8Bit());
        std::vector<char *> envp;
        for (QByteArray &variable : bytes)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        char bash[] = "/bin/bash", norc[] = "--norc", noprofile[] = "--noprofile", interactive[] = "-i";
        char *argv[] = {bash, norc, noprofile, interactive, nullptr};
        // Only what may be called between fork and exec in a threaded
        // process happens in the child.
        m_shell = ::forkpty(&m_master, nullptr, nullptr, nullptr);
        if (m_shell == 0) {
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        if (m_shell > 0)
            ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    }

    ~Terminal()
    {
        hangUp();
        if (m_shell > 0) {
            ::kill(m_shell, SIGKILL);
            ::waitpid(m_shell, nullptr, 0);
        }
    }

    bool started() const { return m_shell > 0 && m_master >= 0; }

    bool type(const QByteArray &line) { return ::write(m_master, line.constData(), line.size()) == line.size(); }

    // All the terminal has shown so far; read often, so that a program
    // writing to it never waits for room.
    const QByteArray &shown()
    {
        char chunk[4096];
        ssize_t got = 0;
        while (m_master >= 0 && (got = ::read(m_master, chunk, sizeof chunk)) > 0)
            m_shown.append(chunk, got);
        return m_shown;
    }

    // The process group in the terminal's foreground: the shell's own until
    // it starts a job there.
    pid_t foreground() const { return m_master >= 0 ? ::tcgetpgrp(m_master) : -1; }

    pid_t shell() const { return m_shell; }

    // The terminal window closed: the master side goes.
    void hangUp()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    pid_t m_shell = -1;
    QByteArray m_shown;
};

// The program, which may be the child of the terminal's shell rather than
// of this process: watched through a descriptor that names that process
// alone, whatever process later gets its number; killed should the case
// end before it.
class Watch
{
public:
    explicit Watch(pid_t pid) : m_fd(::pidfd_open(pid, 0)) {}

    ~Watch()
    {
        if (m_fd < 0)
            return;
        ::pidfd_send_signal(m_fd, SIGKILL, nullptr, 0);
        ::close(m_fd);
    }

    bool valid() const { return m_fd >= 0; }

    bool ended() const
    {
        pollfd ready{m_fd, POLLIN, 0};
        return ::poll(&ready, 1, 0) == 1;
    }

private:
    int m_fd;
};

bool press(const QStringList &keys)
{
    int status = -1;
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} + keys, &status);
    return status == 0;
}

QString quoted(const QString &path)
{
    QString inside = path;
    return QLatin1Char('\'') + inside.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

} // namespace

class TestDesktopHangUp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!xdotool({QStringLiteral("getdisplaygeometry")}).isEmpty(), "xdotool finds no display");
    }

    void endsKeepingTheRecord_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("apartUs"); // the two SIGHUPs; -1: the terminal hangs up
        // Half of such runs lost the record: each language a few times.
        for (const char *locale : {"C.UTF-8", "bn_BD.UTF-8", "it_IT.UTF-8"}) {
            for (int run = 1; run <= 3; ++run)
                QTest::addRow("terminal closed, %s, %d", locale, run) << QString::fromLatin1(locale) << -1;
        }
        QTest::newRow("two SIGHUPs back to back") << QStringLiteral("C.UTF-8") << 0;
        QTest::newRow("two SIGHUPs 1 ms apart") << QStringLiteral("C.UTF-8") << 1000;
    }

    void endsKeepingTheRecord()
    {
        QFETCH(QString, locale);
        QFETCH(int, apartUs);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        PrefsRecord prefs = prefsOfAnEarlierRun(QRect(0, 0, 1280, 800), QRect(60, 90, 1100, 640), storedPage);
        prefs.checkUpdatesAtLaunch = false;
        ProgramRun run(dir, prefs);
        QVERIFY(run.saved);
        QProcessEnvironment env = run.process.processEnvironment();
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
        run.process.setProcessEnvironment(env);

        pid_t pid = -1;
        std::optional<Terminal> terminal;
        const auto ending = killedAtTheEnd(run);
        if (apartUs < 0) {
            run.logStartUp();
            terminal.emplace(run.process.processEnvironment());
            QVERIFY(terminal->started());
            QVERIFY(terminal->type(quoted(ProgramRun::programPath()).toLocal8Bit() + '\n'));
            QTRY_VERIFY2_WITH_TIMEOUT(terminal->shown().contains("main window ready"), terminal->shown().constData(),
                                      startWait);
            pid = terminal->foreground();
            QVERIFY2(pid > 0 && pid != terminal->shell(), "the program is not the terminal's foreground job");
        } else {
            QVERIFY2(run.startUntilMainWindowReady(startWait), run.output.constData());
            pid = pid_t(run.process.processId());
        }
        const Watch program(pid);
        QVERIFY(program.valid());

        // The user chooses another page than the stored one: the View menu
        // (the third menu left of the first, File), then its last item.
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = programInFront(pid)).isEmpty(), desktopWait);
        const QString title = xdotool({QStringLiteral("getwindowname"), window});
        QVERIFY(press({QStringLiteral("F10"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"),
                       QStringLiteral("Up"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(xdotool({QStringLiteral("getwindowname"), window}) != title, desktopWait);
        // Whatever is in the file now is not what the end writes.
        QVERIFY(QFile::remove(run.prefsPath));
        const QDir runtime(ProgramRun::runtimeFolder(dir));
        QVERIFY(runtime.exists(SingleInstanceChannel::lockFileName()));

        if (terminal) {
            terminal->hangUp();
            QTRY_VERIFY_WITH_TIMEOUT(program.ended(), startWait);
        } else {
            QCOMPARE(::kill(pid, SIGHUP), 0);
            if (apartUs > 0)
                ::usleep(useconds_t(apartUs));
            QCOMPARE(::kill(pid, SIGHUP), 0);
            QVERIFY(run.process.waitForFinished(startWait));
            QVERIFY2(run.process.exitStatus() == QProcess::NormalExit,
                     qPrintable(QStringLiteral("killed by signal %1").arg(run.process.exitCode())));
            QCOMPARE(run.process.exitCode(), 0);
        }
        // The record written with the page chosen, the user database closed,
        // and the run's last step taken: the lock that keeps a second
        // instance away, which a killed run leaves behind, is gone.
        const PrefsFileResult written = readPrefsFile(run.prefsPath);
        QCOMPARE(written.state, PrefsFileResult::Read);
        QCOMPARE(written.record.tempPane, chosenPage);
        const QString database = QFileInfo(run.prefsPath).dir().filePath(QStringLiteral("LB database"));
        QVERIFY(QFile::exists(database));
        QVERIFY(!QFile::exists(database + QStringLiteral("-journal")));
        QVERIFY(!runtime.exists(SingleInstanceChannel::lockFileName()));
        QVERIFY(!runtime.exists(SingleInstanceChannel::socketFileName()));
    }
};

QTEST_GUILESS_MAIN(TestDesktopHangUp)
#include "tst_desktophangup.moc"
