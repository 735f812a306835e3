#include "resultlist.h"
#include "silentdaemon.h"

#include "speech/daemonspeechengine.h"
#include "speech/qtspeechengine.h"
#include "speech/speaker.h"
#include "pagekit/speechmenus.h"
#include "speech/voices.h"
#include "speech/speechpieces.h"
#include "versions/versionspeech.h"

#include "settings/settings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextToSpeech>

#include <memory>

#include <csignal>

Q_DECLARE_METATYPE(Speech::Script)

namespace {

// The daemon's socket as its clients find it.
SpeechDaemon::Address ownSocket()
{
    return {SpeechDaemon::Address::Kind::Local, SpeechDaemon::socketPath(), {}, 0};
}

QStringList voicesMarked(const QString &mark)
{
    QStringList names;
    for (const VoiceEntry &entry : std::as_const(Titbits::mVoices)) {
        if (entry.displayName.endsWith(mark))
            names << entry.description;
    }
    return names;
}

// Every verse of the Greek New Testament that holds καὶ, or of the Hebrew
// Bible that holds the divine name, as the versions window lists what it
// found.
QString foundVerses(Speech::Script script)
{
    if (script == Speech::Script::Greek)
        return versionsResultList(1, QStringLiteral("\u03BA\u03B1\u1F76"));
    return versionsResultList(0, QStringLiteral("\u05D9\u05D4\u05D5\u05D4"));
}

// The daemon's engine, or Qt's, installed as the program's once it has listed
// its voices, with the voice of each script chosen afresh; null when it
// lists none.
std::unique_ptr<SpeechEngine> installListed(std::unique_ptr<SpeechEngine> made)
{
    Speech::setEngine(made.get());
    QSignalSpy listed(made.get(), &SpeechEngine::voicesListed);
    if (!listed.wait(60000) || made->status() != SpeechEngine::Status::Ready) {
        Speech::setEngine(nullptr);
        return nullptr;
    }
    Titbits::mVoices.clear();
    for (QString *choice : {&Titbits::voiceBangla, &Titbits::voiceGreek, &Titbits::voiceHebrew, &Titbits::voiceLatin})
        choice->clear();
    Titbits::loadVoices();
    Titbits::checkVoices();
    return made;
}

std::unique_ptr<SpeechEngine> installListedEngine(bool direct)
{
    if (direct)
        return installListed(
            std::make_unique<DaemonSpeechEngine>(ownSocket(), SpeechDaemon::mayStartDaemon(), nullptr));
    return installListed(std::make_unique<QtSpeechEngine>());
}

// A daemon of this test's own on a TCP port of the loopback address, started
// as one is started for clients on the network; it reads the private
// configuration as the others do. Only this daemon is ever killed here, by
// the pid it wrote, once that pid is seen to be a process started with this
// daemon's own pid file.
class TcpDaemon
{
public:
    ~TcpDaemon() { kill(); }

    bool start(quint16 port)
    {
        m_pidFile = m_dir.filePath(QStringLiteral("speech-dispatcher-%1.pid").arg(++m_started));
        const QString &pidFile = m_pidFile;
        if (QProcess::execute(QStringLiteral("speech-dispatcher"),
                              {QStringLiteral("-d"), QStringLiteral("-c"), QStringLiteral("inet_socket"),
                               QStringLiteral("-p"), QString::number(port), QStringLiteral("-P"), pidFile,
                               QStringLiteral("-t"), QStringLiteral("0")})
            != 0)
            return false;
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            // The daemon writes its pid before it goes into the background,
            // and again after: the first is that of a process gone.
            QFile file(pidFile);
            pid = file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
            if (!ours(pid))
                pid = 0;
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (pid > 0 && probe.waitForConnected(1000))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void kill()
    {
        if (ours(pid))
            ::kill(pid, SIGKILL);
        pid = 0;
    }

    pid_t pid = 0;

private:
    bool ours(pid_t process) const { return startedWithPidFile(process, m_pidFile); }

    QString m_pidFile;
    QTemporaryDir m_dir;
    int m_started = 0;
};

// A port that was free a moment ago.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// The daemon that serves the socket, from the pid file it keeps beside it;
// the socket's own peer is the parent that started it and is gone.
pid_t daemonPid()
{
    QFile file(QFileInfo(SpeechDaemon::socketPath()).dir().filePath(QStringLiteral("pid/speech-dispatcher.pid")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(file.readAll().trimmed().toInt());
}

} // namespace

// The system's engine on this machine: its voices are listed and a Bangla
// verse is read through the context menu. It starts a speech daemon, so it
// runs only when asked for with VERSILO_LIVE_SPEECH=1.
class TestLiveSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariable("VERSILO_LIVE_SPEECH") != QLatin1String("1"))
            QSKIP("set VERSILO_LIVE_SPEECH=1 to list and use the system's voices");
        QString error;
        if (!configureSilentDaemon(&error))
            QSKIP(qPrintable(error));
    }

    // The daemon asked directly lists the voices Qt's engine lists, each under
    // the same description.
    void daemonListsWhatQtLists()
    {
        const QString socket = SpeechDaemon::socketPath();
        if (socket.isEmpty())
            QSKIP("the daemon's address names no local socket");
        DaemonSpeechEngine direct(ownSocket(), SpeechDaemon::mayStartDaemon(), {});
        QSignalSpy listed(&direct, &SpeechEngine::voicesListed);
        QVERIFY(listed.wait(60000));
        if (direct.status() != SpeechEngine::Status::Ready)
            QSKIP("no speech daemon answers on this machine");
        QSet<QString> daemon;
        for (const EngineVoice &voice : direct.voices())
            daemon.insert(describeVoice(voice));

        QTextToSpeech speech;
        QSet<QString> throughQt;
        for (const QLocale &locale : speech.availableLocales()) {
            speech.setLocale(locale);
            for (const QVoice &voice : speech.availableVoices())
                throughQt.insert(describeVoice({voice.name(), voice.locale().name()}));
        }
        qInfo("%lld voices listed by the daemon, %lld through Qt", qlonglong(daemon.size()), qlonglong(throughQt.size()));
        QVERIFY(!daemon.isEmpty());
        QCOMPARE(daemon, throughQt);
    }

    void listsVoicesAndReadsABanglaVerse_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("Qt's engine") << false;
        QTest::newRow("the daemon's socket") << true;
    }

    void listsVoicesAndReadsABanglaVerse()
    {
        QFETCH(bool, direct);
        std::unique_ptr<SpeechEngine> made;
        if (direct)
            made = std::make_unique<DaemonSpeechEngine>(ownSocket(), SpeechDaemon::mayStartDaemon(), nullptr);
        else
            made = std::make_unique<QtSpeechEngine>();
        SpeechEngine &engine = *made;
        Speech::setEngine(&engine);
        Titbits::mVoices.clear();
        for (QString *choice : {&Titbits::voiceBangla, &Titbits::voiceGreek, &Titbits::voiceHebrew, &Titbits::voiceLatin})
            choice->clear();
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QVERIFY(listed.wait(60000));
        QCOMPARE(engine.status(), SpeechEngine::Status::Ready);

        Titbits::loadVoices();
        Titbits::checkVoices();
        for (const char *mark : {" (B)", " (G)", " (H)", " (L)"}) {
            const QStringList voices = voicesMarked(QLatin1String(mark));
            qInfo("%s %lld voices, first %s", mark, qlonglong(voices.size()), qPrintable(voices.value(0)));
            QVERIFY2(!voices.isEmpty(), mark);
        }
        const QStringList latin = voicesMarked(QStringLiteral(" (L)"));
        QVERIFY(latin.filter(QStringLiteral(" - it_")).size() > 0);
        qInfo("chosen: Bangla %s, Greek %s, Hebrew %s, Latin %s", qPrintable(Titbits::voiceBangla),
              qPrintable(Titbits::voiceGreek), qPrintable(Titbits::voiceHebrew), qPrintable(Titbits::voiceLatin));
        QVERIFY(Titbits::checkSingleVoice(Titbits::voiceBangla));

        QTextEdit bible;
        bible.setPlainText(QStringLiteral("[আদি ১:১] আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"));
        bible.selectAll();
        QMenu menu;
        QVERIFY(SpeechMenus::loadContextual(&bible, &menu));
        QCOMPARE(menu.actions().size(), 1);

        QSignalSpy started(&engine, &SpeechEngine::speakingStarted);
        QSignalSpy ended(&engine, &SpeechEngine::speakingEnded);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(SpeechMenus::doSpeech(menu.actions().first()));
        QVERIFY(Speaker::instance().isSpeaking());
        QVERIFY(started.wait(20000));
        const qint64 startedAt = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 30000);
        qInfo("the engine spoke from %lld ms to %lld ms", startedAt, clock.elapsed());
        QVERIFY(ended.size() >= 1);
        QCOMPARE(failed.size(), 0);

        // A real stop: a long text cut off ends at once.
        QString longText;
        for (int i = 0; i < 200; ++i)
            longText += QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। ");
        started.clear();
        ended.clear();
        QVERIFY(Titbits::oleStartSpeaking({Titbits::voiceBangla, longText}));
        QVERIFY(started.wait(20000));
        Titbits::oleStopSpeaking();
        QVERIFY(!Speaker::instance().isSpeaking());
        QVERIFY(ended.wait(10000));
        Speech::setEngine(nullptr);
    }

    // A long list of found verses read aloud: prepared whole, handed a piece
    // at a time, each piece queued behind the one spoken by the daemon, or
    // held until Qt's engine, which has no queue, is ready again. The
    // times are printed, not judged: the time from the choice to the first
    // word, and from each piece's end to the next one's start. A piece the
    // daemon cuts off, or speaks out of turn, fails the test.
    void readsLongListsInPieces_data()
    {
        QTest::addColumn<Speech::Script>("script");
        QTest::addColumn<bool>("direct");
        QTest::newRow("Greek, καὶ, the daemon's socket") << Speech::Script::Greek << true;
        QTest::newRow("Hebrew, the divine name, the daemon's socket") << Speech::Script::Hebrew << true;
        QTest::newRow("Greek, καὶ, Qt's engine") << Speech::Script::Greek << false;
    }

    void readsLongListsInPieces()
    {
        QFETCH(Speech::Script, script);
        QFETCH(bool, direct);
        const QString socket = SpeechDaemon::socketPath();
        if (direct && socket.isEmpty())
            QSKIP("the daemon's address names no local socket");
        const std::unique_ptr<SpeechEngine> made = installListedEngine(direct);
        QVERIFY(made);
        SpeechEngine &engine = *made;
        const auto restore = qScopeGuard([] { Speech::setEngine(nullptr); });
        const QString voice = script == Speech::Script::Greek ? Titbits::voiceGreek : Titbits::voiceHebrew;
        QVERIFY(!voice.isEmpty());
        const QString verses = foundVerses(script);
        QVERIFY(verses.size() > 5 * Speech::pieceLimit);

        constexpr int piecesHeard = 4;
        QElapsedTimer clock;
        QList<int> order;            // the texts begun, in the order they began
        QHash<int, qint64> begunAt;  // by text
        QHash<int, qint64> endedAt;
        connect(&engine, &SpeechEngine::speakingStarted, this, [&](int text) {
            order << text;
            begunAt.insert(text, clock.elapsed());
        });
        connect(&engine, &SpeechEngine::textEnded, this, [&](int text) { endedAt.insert(text, clock.elapsed()); });
        QSignalSpy canceled(&engine, &SpeechEngine::speakingCanceled);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        QSignalSpy ended(&engine, &SpeechEngine::speakingEnded);

        clock.start();
        VersionSpeech::Request request;
        request.text = verses;
        request.script = script;
        const QString prepared = VersionSpeech::prepare(request, VersionSpeech::createDictNmb(QString()));
        const qint64 preparedAt = clock.elapsed();
        QVERIFY(Speaker::instance().start(voice, prepared));
        const qint64 handedAt = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(order.size() >= piecesHeard || !canceled.isEmpty() || !failed.isEmpty()
                                     || !Speaker::instance().isSpeaking(),
                                 240000);
        Speaker::instance().stop();
        QVERIFY(ended.wait(20000));

        qInfo("%s: %lld lines, %lld characters prepared in %lld ms and the first piece (%lld characters) handed at "
              "%lld ms; the engine began to speak at %lld ms",
              qPrintable(voice), qlonglong(verses.count(QLatin1Char('\n'))), qlonglong(prepared.size()), preparedAt,
              qlonglong(Speech::pieces(prepared).constFirst().size()), handedAt, begunAt.value(1, -1));
        for (int text = 2; text <= order.size(); ++text)
            qInfo("  piece %d began %lld ms after piece %d ended", text,
                  begunAt.value(text) - endedAt.value(text - 1, -1), text - 1);
        QCOMPARE(canceled.size(), 0);
        QCOMPARE(failed.size(), 0);
        QVERIFY(order.size() >= piecesHeard);
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(order.at(i), i + 1);
        for (int text = 1; text < order.size(); ++text) {
            QVERIFY(endedAt.contains(text));
            QVERIFY(endedAt.value(text) <= begunAt.value(text + 1));
        }
    }

    // The daemon killed during the second piece of a long list: the reading
    // ends as failed with no stop asked, and the next text starts a new
    // daemon and is read. The time from the kill to the end is printed.
    // Over TCP the daemon is one this test starts, the next one as well,
    // on the same port.
    void daemonKilledDuringAReading_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("tcp");
        QTest::newRow("the daemon's socket") << true << false;
        QTest::newRow("Qt's engine") << false << false;
        QTest::newRow("the daemon's TCP port") << true << true;
        QTest::newRow("Qt's engine, the daemon's TCP port") << false << true;
    }

    void daemonKilledDuringAReading()
    {
        QFETCH(bool, direct);
        QFETCH(bool, tcp);
        TcpDaemon tcpDaemon;
        const quint16 port = tcp ? freePort() : 0;
        std::unique_ptr<SpeechEngine> made;
        // Qt's engine finds the daemon where its clients do.
        const bool addressSet = qEnvironmentVariableIsSet("SPEECHD_ADDRESS");
        const QByteArray address = qgetenv("SPEECHD_ADDRESS");
        const auto addressBack = qScopeGuard([addressSet, address] {
            if (addressSet)
                qputenv("SPEECHD_ADDRESS", address);
            else
                qunsetenv("SPEECHD_ADDRESS");
        });
        if (tcp) {
            QVERIFY(tcpDaemon.start(port));
            qputenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:" + QByteArray::number(port));
            if (direct) {
                made = installListed(std::make_unique<DaemonSpeechEngine>(
                    SpeechDaemon::Address{SpeechDaemon::Address::Kind::Tcp, {}, QStringLiteral("127.0.0.1"), port},
                    false, nullptr));
            } else {
                made = installListed(std::make_unique<QtSpeechEngine>());
            }
        } else {
            if (SpeechDaemon::socketPath().isEmpty() || !SpeechDaemon::mayStartDaemon())
                QSKIP("the program does not start this machine's daemon");
            made = installListedEngine(direct);
        }
        QVERIFY(made);
        SpeechEngine &engine = *made;
        const auto restore = qScopeGuard([] { Speech::setEngine(nullptr); });
        QSignalSpy started(&engine, &SpeechEngine::speakingStarted);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        VersionSpeech::Request request;
        request.text = foundVerses(Speech::Script::Greek);
        request.script = Speech::Script::Greek;
        QVERIFY(Speaker::instance().start(
            Titbits::voiceGreek, VersionSpeech::prepare(request, VersionSpeech::createDictNmb(QString()))));
        QTRY_VERIFY_WITH_TIMEOUT(started.size() >= 2 || !Speaker::instance().isSpeaking(), 240000);
        QVERIFY(Speaker::instance().isSpeaking());
        const pid_t daemon = tcp ? tcpDaemon.pid : daemonPid();
        QVERIFY(daemon > 0);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::kill(daemon, SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        qInfo("the reading ended %lld ms after the kill", clock.elapsed());
        QCOMPARE(failed.size(), 1);
        if (tcp) {
            QVERIFY(clock.elapsed() < 1000);
            QVERIFY(tcpDaemon.start(port));
        }

        started.clear();
        QVERIFY(Titbits::oleStartSpeaking({Titbits::voiceBangla, QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।")}));
        QVERIFY(started.wait(60000));
        const pid_t next = tcp ? tcpDaemon.pid : daemonPid();
        QVERIFY(next > 0);
        QVERIFY(next != daemon);
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 30000);
        QCOMPARE(failed.size(), 1);
    }
};

QTEST_MAIN(TestLiveSpeech)

#include "tst_livespeech.moc"
