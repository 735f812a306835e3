#include "fakedaemon.h"
#include "fakespeechengine.h"

#include "speech/daemonspeechengine.h"
#include "speech/qtspeechengine.h"
#include "speech/speaker.h"
#include "speech/speechpieces.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using Kind = SpeechDaemon::Address::Kind;
Q_DECLARE_METATYPE(SpeechDaemon::Address)
Q_DECLARE_METATYPE(FakePeer::Kind)


// What the client may hold of a peer's flood. The address sanitizer's
// allocator pads every allocation and keeps what is freed aside for a while,
// which the process's memory shows: three times as much is allowed there.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 keptAtMost = 48 * 1024 * 1024;
#else
constexpr qint64 keptAtMost = 16 * 1024 * 1024;
#endif
namespace {

const QList<std::pair<QByteArray, QByteArray>> twoModules = {
    {"espeak-ng", "249-Bengali\tbn\tnone\r\n249-Greek+f1\tel\tf1\r\n249-Bengali\tbn\tnone\r\n"},
    {"other", "249-Hebrew\the\tnone\r\n"}};

QString localeName(const char *tag)
{
    return QLocale(QString::fromLatin1(tag)).name();
}

// What this process holds in memory now.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

QStringList described(const QList<EngineVoice> &voices)
{
    QStringList list;
    for (const EngineVoice &voice : voices)
        list << describeVoice(voice);
    return list;
}

// The fallback of these tests: a fake engine that knows one Italian voice.
SpeechEngine *fakeFallback()
{
    auto *engine = new FakeSpeechEngine;
    engine->installed = {{QStringLiteral("fallback"), QStringLiteral("it_IT")}};
    return engine;
}

} // namespace

class TestDaemonSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A socket of its own for every test: a closed server's may linger.
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("speechd-%1.sock").arg(++m_sockets));
        m_fallbacks = 0;
    }

    void voicesOfReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("locales");
        QTest::newRow("language alone") << QByteArray("249-Bengali\tbn\tnone\r\n249 OK VOICE LIST SENT\r\n")
                                        << QStringList{"Bengali"} << QStringList{localeName("bn")};
        QTest::newRow("language and variant")
            << QByteArray("249-Greek+Adam\tel\tAdam\r\n249-Hebrew\the\tnone\r\n249 OK VOICE LIST SENT\r\n")
            << QStringList{"Greek+Adam", "Hebrew"} << QStringList{localeName("el_Adam"), localeName("he")};
        QTest::newRow("no variant field") << QByteArray("249-Latin\tla\r\n249 OK VOICE LIST SENT\r\n")
                                          << QStringList{"Latin"} << QStringList{localeName("la")};
        QTest::newRow("name in UTF-8") << QByteArray("249-বাংলা\tbn\tnone\r\n249 OK VOICE LIST SENT\r\n")
                                       << QStringList{QStringLiteral("বাংলা")} << QStringList{localeName("bn")};
        QTest::newRow("a line without a language") << QByteArray("249-broken\r\n249-Italian\tit\tnone\r\n249 OK\r\n")
                                                   << QStringList{"Italian"} << QStringList{localeName("it")};
        QTest::newRow("no voices") << QByteArray("249 OK VOICE LIST SENT\r\n") << QStringList() << QStringList();
    }

    void voicesOfReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, names);
        QFETCH(QStringList, locales);
        QStringList gotNames, gotLocales;
        for (const SpeechDaemon::Voice &voice : SpeechDaemon::voicesOfReply(reply, "espeak-ng")) {
            gotNames << voice.voice.name;
            gotLocales << voice.voice.language;
            QCOMPARE(voice.module, QByteArray("espeak-ng"));
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotLocales, locales);
    }

    void speakData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("one line") << QStringLiteral("In the beginning") << QByteArray("In the beginning\r\n.\r\n");
        QTest::newRow("a line that begins with a dot")
            << QStringLiteral("first\n.second") << QByteArray("first\r\n..second\r\n.\r\n");
        QTest::newRow("a lone dot") << QStringLiteral("before\n.\nafter") << QByteArray("before\r\n..\r\nafter\r\n.\r\n");
        QTest::newRow("CR LF and CR line ends")
            << QStringLiteral("a\r\n.b\rc") << QByteArray("a\r\n..b\r\nc\r\n.\r\n");
        QTest::newRow("a dot inside a line") << QStringLiteral("a . b.") << QByteArray("a . b.\r\n.\r\n");
        QTest::newRow("Bangla") << QStringLiteral("আদিতে ঈশ্বর") << QStringLiteral("আদিতে ঈশ্বর\r\n.\r\n").toUtf8();
    }

    void speakData()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, data);
        QCOMPARE(SpeechDaemon::speakData(text), data);
    }

    void socketPath()
    {
        qputenv("SPEECHD_ADDRESS", "unix_socket:/somewhere/speechd.sock");
        QCOMPARE(SpeechDaemon::socketPath(), QStringLiteral("/somewhere/speechd.sock"));
        QVERIFY(!SpeechDaemon::mayStartDaemon());
        qputenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:6560");
        QCOMPARE(SpeechDaemon::socketPath(), QString());
        qunsetenv("SPEECHD_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", "/run/user/7");
        QCOMPARE(SpeechDaemon::socketPath(), QStringLiteral("/run/user/7/speech-dispatcher/speechd.sock"));
        qputenv("XDG_RUNTIME_DIR", runtime);
    }

    // The forms the daemon's clients accept, with what each leaves out taken
    // from the daemon's defaults. An address they would not take, or that
    // names no port there can be, reaches no daemon.
    void addressOf_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<SpeechDaemon::Address>("address");
        const auto local = [](const QString &path) { return SpeechDaemon::Address{Kind::Local, path, {}, 0}; };
        const auto tcp = [](const char *host, quint16 port) {
            return SpeechDaemon::Address{Kind::Tcp, {}, QString::fromLatin1(host), port};
        };
        const QString runtimeSocket = QStringLiteral("/run/user/7/speech-dispatcher/speechd.sock");
        QTest::newRow("local socket") << "unix_socket:/tmp/my.sock" << local("/tmp/my.sock");
        QTest::newRow("a colon in the path") << "unix_socket:/tmp/a:b.sock" << local("/tmp/a:b.sock");
        QTest::newRow("local socket, no path") << "unix_socket" << local(runtimeSocket);
        QTest::newRow("local socket, empty path") << "unix_socket:" << local(runtimeSocket);
        QTest::newRow("host and port") << "inet_socket:192.168.0.34:6563" << tcp("192.168.0.34", 6563);
        QTest::newRow("host named") << "inet_socket:localhost:46110" << tcp("localhost", 46110);
        QTest::newRow("host, no port") << "inet_socket:192.168.0.34" << tcp("192.168.0.34", 6560);
        QTest::newRow("host, empty port") << "inet_socket:speech.example:" << tcp("speech.example", 6560);
        QTest::newRow("no host, a port") << "inet_socket::6570" << tcp("127.0.0.1", 6570);
        QTest::newRow("TCP, nothing else") << "inet_socket" << tcp("127.0.0.1", 6560);
        QTest::newRow("highest port") << "inet_socket:127.0.0.1:65535" << tcp("127.0.0.1", 65535);
        QTest::newRow("leading zeros") << "inet_socket:127.0.0.1:06560" << tcp("127.0.0.1", 6560);
        const SpeechDaemon::Address none;
        QTest::newRow("port 0") << "inet_socket:127.0.0.1:0" << none;
        QTest::newRow("port out of range") << "inet_socket:127.0.0.1:65536" << none;
        QTest::newRow("port far out of range") << "inet_socket:127.0.0.1:99999999999999999999" << none;
        QTest::newRow("negative port") << "inet_socket:127.0.0.1:-1" << none;
        QTest::newRow("port not a number") << "inet_socket:127.0.0.1:speech" << none;
        QTest::newRow("port with a blank") << "inet_socket:127.0.0.1: 6560" << none;
        QTest::newRow("a third field") << "inet_socket:127.0.0.1:6560:7" << none;
        QTest::newRow("unknown method") << "tcp:127.0.0.1:6560" << none;
        QTest::newRow("method in capitals") << "INET_SOCKET:127.0.0.1:6560" << none;
        QTest::newRow("garbage") << "\x01\xff::" << none;
        QTest::newRow("a path alone") << "/tmp/my.sock" << none;
    }

    void addressOf()
    {
        QFETCH(QString, value);
        QFETCH(SpeechDaemon::Address, address);
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", "/run/user/7");
        const auto restore = qScopeGuard([runtime] { qputenv("XDG_RUNTIME_DIR", runtime); });
        const SpeechDaemon::Address got = SpeechDaemon::addressOf(value);
        QCOMPARE(int(got.kind), int(address.kind));
        QCOMPARE(got.path, address.path);
        QCOMPARE(got.host, address.host);
        QCOMPARE(got.port, address.port);
    }

    // Every module's voices in the daemon's order, each description once. A
    // daemon that refuses or goes away during the listing leaves the engine
    // unavailable until it answers: no other engine is handed an address
    // where something took the connection.
    void listsEveryModule_data()
    {
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<QByteArray>("closing");
        QTest::addColumn<int>("modules"); // 0 the two, 1 a name with a line end, 2 more than any daemon has
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("every module") << QByteArray() << QByteArray() << 0
                                      << QStringList{"Bengali - " + localeName("bn"), "Greek+f1 - " + localeName("el_f1"),
                                                     "Hebrew - " + localeName("he")};
        QTest::newRow("modules refused") << QByteArray("LIST OUTPUT_MODULES") << QByteArray() << 0 << QStringList();
        QTest::newRow("second module refused") << QByteArray("SET SELF OUTPUT_MODULE other") << QByteArray() << 0
                                               << QStringList();
        const QByteArray user = qEnvironmentVariableIsEmpty("USER") ? QByteArray("user") : qgetenv("USER");
        QTest::newRow("the client's name refused") << QByteArray("SET SELF CLIENT_NAME " + user + ":versilo:main")
                                                   << QByteArray() << 0 << QStringList();
        QTest::newRow("closed before the modules") << QByteArray() << QByteArray("LIST OUTPUT_MODULES") << 0
                                                   << QStringList();
        QTest::newRow("closed during the voices") << QByteArray() << QByteArray("LIST SYNTHESIS_VOICES") << 0
                                                  << QStringList();
        QTest::newRow("a module's name with a line end") << QByteArray() << QByteArray() << 1 << QStringList();
        QTest::newRow("a hundred and one modules") << QByteArray() << QByteArray() << 2 << QStringList();
    }

    void listsEveryModule()
    {
        QFETCH(QByteArray, failing);
        QFETCH(QByteArray, closing);
        QFETCH(int, modules);
        QFETCH(QStringList, expected);
        QList<std::pair<QByteArray, QByteArray>> table = twoModules;
        if (modules == 1) {
            table = {{"espeak-ng", twoModules.constFirst().second}, {"esp\neak", twoModules.constLast().second}};
        } else if (modules == 2) {
            table.clear();
            for (int i = 0; i < 101; ++i)
                table.append({"module" + QByteArray::number(i), "249-Bengali\tbn\tnone\r\n"});
        }
        FakeDaemon daemon(m_path, table);
        daemon.failing = failing;
        daemon.closing = closing;
        QVERIFY(daemon.listening());
        DaemonSpeechEngine engine(local(), false, fallback());
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 20000);
        QCOMPARE(engine.status(), expected.isEmpty() ? SpeechEngine::Status::Unavailable : SpeechEngine::Status::Ready);
        QCOMPARE(engine.mayAnswerLater(), expected.isEmpty());
        QCOMPARE(m_fallbacks, 0);
        QCOMPARE(described(engine.voices()), expected);
        // Nothing the peer sent made a command of its own.
        QVERIFY(!daemon.commands.contains("eak"));
        QVERIFY(!daemon.commands.contains("SET SELF OUTPUT_MODULE module0"));
    }

    // With nothing listening on the daemon's socket, the fallback speaks;
    // without a fallback the engine is unavailable until a daemon answers.
    // Neither waits for anything.
    void noDaemon()
    {
        DaemonSpeechEngine engine(local(), false, fallback());
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 20000);
        QCOMPARE(m_fallbacks, 1);
        QCOMPARE(described(engine.voices()), QStringList{"fallback - it_IT"});

        DaemonSpeechEngine alone(local(), false, {});
        QSignalSpy aloneListed(&alone, &SpeechEngine::voicesListed);
        QTRY_COMPARE_WITH_TIMEOUT(aloneListed.size(), 1, 20000);
        QCOMPARE(alone.status(), SpeechEngine::Status::Unavailable);
        QVERIFY(alone.mayAnswerLater());
        QVERIFY(alone.voices().isEmpty());

        // Only looking first, the engine that speaks is made there when
        // asked for (it may start the daemon itself), else not.
        const std::unique_ptr<DaemonSpeechEngine> looking(DaemonSpeechEngine::lookingFirst(local(), true, fallback()));
        QTRY_COMPARE_WITH_TIMEOUT(m_fallbacks, 2, 20000);
        QCOMPARE(described(looking->voices()), QStringList{"fallback - it_IT"});
        const std::unique_ptr<DaemonSpeechEngine> notThere(DaemonSpeechEngine::lookingFirst(local(), false, fallback()));
        QSignalSpy notThereListed(notThere.get(), &SpeechEngine::voicesListed);
        QTRY_COMPARE_WITH_TIMEOUT(notThereListed.size(), 1, 20000);
        QCOMPARE(notThere->status(), SpeechEngine::Status::Unavailable);
        QVERIFY(notThere->mayAnswerLater());
        QCOMPARE(m_fallbacks, 2);
    }

    // A text asked for through the program's speaker reaches the daemon with
    // its voice selected and its dot lines escaped; the daemon's reports of
    // it, begun, ended, cut off, set the speaking state that the menus follow.
    void speaksAndFollowsTheDaemon()
    {
        FakeDaemon daemon(m_path, twoModules);
        DaemonSpeechEngine engine(local(), false, fallback());
        Speech::setEngine(&engine);
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QSignalSpy started(&engine, &SpeechEngine::speakingStarted);
        QSignalSpy ended(&engine, &SpeechEngine::speakingEnded);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        // Asked before the voices are listed: the text waits for the listing,
        // which finds its voice.
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("hebrew - ") + localeName("he"), QStringLiteral("first\n.second")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
        QCOMPARE(listed.size(), 1);
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(daemon.texts, QList<QByteArray>{"first\r\n..second\r\n.\r\n"});
        // The voice's module is the one the listing ended on.
        const auto lastModuleBefore = [&daemon](qsizetype at) {
            const QList<QByteArray> before = daemon.commands.first(at);
            for (qsizetype i = before.size() - 1; i >= 0; --i) {
                if (before.at(i).startsWith("SET SELF OUTPUT_MODULE "))
                    return before.at(i).mid(23);
            }
            return QByteArray();
        };
        const qsizetype speak = daemon.commands.indexOf("SPEAK");
        QCOMPARE(daemon.commands.mid(speak - 2, 3),
                 (QList<QByteArray>{"SET SELF LANGUAGE he", "SET SELF SYNTHESIS_VOICE Hebrew", "SPEAK"}));
        QCOMPARE(lastModuleBefore(speak), QByteArray("other"));
        QVERIFY(daemon.commands.contains("SET SELF NOTIFICATION end on"));

        daemon.finish();
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        QCOMPARE(ended.size(), 1);

        // A second text with a voice of the first module, then a stop.
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Bengali - ") + localeName("bn"), QStringLiteral("আদিতে")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 20000);
        QCOMPARE(daemon.texts.last(), QStringLiteral("আদিতে\r\n.\r\n").toUtf8());
        const qsizetype second = daemon.commands.lastIndexOf("SPEAK");
        QCOMPARE(daemon.commands.at(second - 1), QByteArray("SET SELF SYNTHESIS_VOICE Bengali"));
        QCOMPARE(lastModuleBefore(second), QByteArray("espeak-ng"));
        Titbits::oleStopSpeaking();
        QVERIFY(!Speaker::instance().isSpeaking());
        QTRY_VERIFY_WITH_TIMEOUT(daemon.commands.contains("CANCEL SELF"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 20000);
        QVERIFY(!Speaker::instance().isSpeaking());

        // A text that replaces one being spoken cuts it off first, and the
        // state stays speaking through the cut-off's report.
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Bengali - ") + localeName("bn"), QStringLiteral("one")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 3, 20000);
        const qsizetype cancels = daemon.commands.count("CANCEL SELF");
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Bengali - ") + localeName("bn"), QStringLiteral("two")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 4, 20000);
        QCOMPARE(daemon.commands.count("CANCEL SELF"), cancels + 1);
        QCOMPARE(daemon.texts.last(), QByteArray("two\r\n.\r\n"));
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(failed.size(), 0);
        QCOMPARE(daemon.connections, 1);
        Speech::setEngine(nullptr);
    }

    // A long text goes as several texts, the next one sent as the daemon
    // begins the one before, so that it waits its turn there: no cancel and
    // no voice between them. The engine ends the reading once, when the
    // daemon has ended or cut off every text; a text the daemon cuts off on
    // its own is reported apart from an end, and the rest of the reading goes
    // with it, as with a stop.
    void readsInPieces_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("sent");    // texts the daemon gets
        QTest::addColumn<int>("cancels"); // CANCEL SELF sent
        QTest::addColumn<int>("canceledReports");
        QTest::newRow("to the end") << "end" << 3 << 0 << 0;
        QTest::newRow("texts that end as they begin") << "at once" << 3 << 0 << 0;
        QTest::newRow("stopped during the second") << "stop" << 3 << 1 << 0;
        QTest::newRow("the first cut off by the daemon") << "cut" << 2 << 1 << 1;
    }

    void readsInPieces()
    {
        QFETCH(QString, how);
        QFETCH(int, sent);
        FakeDaemon daemon(m_path, twoModules);
        daemon.endAtOnce = how == QLatin1String("at once");
        DaemonSpeechEngine engine(local(), false, fallback());
        Speech::setEngine(&engine);
        const auto restore = qScopeGuard([] { Speech::setEngine(nullptr); });
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QSignalSpy started(&engine, &SpeechEngine::speakingStarted);
        QSignalSpy ended(&engine, &SpeechEngine::speakingEnded);
        QSignalSpy canceled(&engine, &SpeechEngine::speakingCanceled);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        QSignalSpy changes(&Speaker::instance(), &Speaker::speakingChanged);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 20000);
        const QString line = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। ").repeated(50) + u'\n';
        const QString text = line.repeated(2) + QStringLiteral(".শেষ");
        const QStringList pieces = Speech::pieces(text);
        QCOMPARE(pieces.size(), 3);

        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Bengali - ") + localeName("bn"), text}));
        if (how == QLatin1String("at once")) {
            QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(daemon.texts.size(), 2, 20000);
            QCOMPARE(daemon.waiting(), 1);
        }
        if (how == QLatin1String("end") || how == QLatin1String("stop")) {
            daemon.finish();
            QTRY_COMPARE_WITH_TIMEOUT(daemon.texts.size(), 3, 20000);
            QVERIFY(Speaker::instance().isSpeaking());
            QCOMPARE(ended.size(), 0);
        }
        if (how == QLatin1String("end")) {
            daemon.finish();
            daemon.finish();
        } else if (how == QLatin1String("stop")) {
            Titbits::oleStopSpeaking();
        } else if (how == QLatin1String("cut")) {
            daemon.cutOff();
        }
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
        QVERIFY(!Speaker::instance().isSpeaking());
        QCOMPARE(daemon.waiting(), 0);
        QTEST(int(canceled.size()), "canceledReports");
        QCOMPARE(failed.size(), 0);
        QCOMPARE(changes.size(), 2);
        // Each text begins in its turn.
        for (int i = 0; i < started.size(); ++i)
            QCOMPARE(started.at(i).value(0).toInt(), i + 1);
        QCOMPARE(started.size(), how == QLatin1String("at once") || how == QLatin1String("end") ? 3 : 2);

        // Nothing of it is sent any more: a new text, which comes after
        // whatever the engine was handed before, is the next to arrive.
        daemon.endAtOnce = false;
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Bengali - ") + localeName("bn"), QStringLiteral("ফের")}));
        QTRY_COMPARE_WITH_TIMEOUT(daemon.texts.constLast(), SpeechDaemon::speakData(QStringLiteral("ফের")), 20000);
        QCOMPARE(daemon.texts.size(), sent + 1);
        QCOMPARE(ended.size(), 1);
        for (int i = 0; i < sent; ++i)
            QCOMPARE(daemon.texts.at(i), SpeechDaemon::speakData(pieces.at(i)));
        QTEST(int(daemon.commands.count("CANCEL SELF")), "cancels");
        // The voice was set once for the reading, and once for the new text.
        const qsizetype firstSpeak = daemon.commands.indexOf("SPEAK");
        const qsizetype voiceAgain = daemon.commands.lastIndexOf("SET SELF LANGUAGE bn");
        QVERIFY(firstSpeak < voiceAgain);
        for (const QByteArray &command : daemon.commands.sliced(firstSpeak, voiceAgain - firstSpeak))
            QVERIFY2(command == "SPEAK" || command == "CANCEL SELF", command.constData());
    }

    // A daemon that goes away with the text reports a failure, not a hang;
    // the next text connects again.
    void daemonGoneWhileSpeaking()
    {
        FakeDaemon daemon(m_path, twoModules);
        DaemonSpeechEngine engine(local(), false, fallback());
        Speech::setEngine(&engine);
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QSignalSpy started(&engine, &SpeechEngine::speakingStarted);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 20000);
        daemon.closeAfterText = true;
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Hebrew - ") + localeName("he"), QStringLiteral("gone")}));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
        QVERIFY(!Speaker::instance().isSpeaking());
        QCOMPARE(m_fallbacks, 0);

        daemon.closeAfterText = false;
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Hebrew - ") + localeName("he"), QStringLiteral("back")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
        QCOMPARE(daemon.connections, 2);
        QCOMPARE(daemon.texts.last(), QByteArray("back\r\n.\r\n"));
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(engine.voices().size(), 3);
        Speech::setEngine(nullptr);
    }

    // A daemon reached over TCP, by number or by name, reads as one on a
    // local socket does. Killed during a reading, it ends the reading as
    // failed at once, with no stop asked; killed between readings, it takes
    // nothing of the next text with it. Either way a text given while no
    // daemon runs fails, with the voices still known, and the next text is
    // read by the daemon started next on that port.
    void overTcp_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("reading");
        QTest::newRow("during a reading") << "127.0.0.1" << true;
        QTest::newRow("between readings, host named") << "localhost" << false;
    }

    void overTcp()
    {
        QFETCH(QString, host);
        QFETCH(bool, reading);
        auto first = std::make_unique<FakeDaemon>(quint16(0), twoModules);
        QVERIFY(first->listening());
        const quint16 port = first->port();
        DaemonSpeechEngine engine(SpeechDaemon::Address{Kind::Tcp, {}, host, port}, false, fallback());
        Speech::setEngine(&engine);
        const auto restore = qScopeGuard([] { Speech::setEngine(nullptr); });
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QSignalSpy started(&engine, &SpeechEngine::speakingStarted);
        QSignalSpy ended(&engine, &SpeechEngine::speakingEnded);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 20000);
        QCOMPARE(m_fallbacks, 0);
        QCOMPARE(described(engine.voices()).size(), 3);
        const QString bengali = QStringLiteral("Bengali - ") + localeName("bn");

        if (reading) {
            const QString line = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। ").repeated(50) + u'\n';
            QVERIFY(Titbits::oleStartSpeaking({bengali, line.repeated(2) + QStringLiteral("শেষ")}));
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
            first->finish();
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 20000);
            QElapsedTimer clock;
            clock.start();
            first->end();
            QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
            qInfo("the reading ended %lld ms after the daemon", clock.elapsed());
            QVERIFY(clock.elapsed() < 1000);
            QCOMPARE(failed.size(), 1);
        } else {
            QVERIFY(Titbits::oleStartSpeaking({bengali, QStringLiteral("আদিতে")}));
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
            first->finish();
            QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
            QCOMPARE(ended.size(), 1);
            first->end();
        }
        first.reset();
        const qsizetype failedBefore = failed.size();
        QVERIFY(Titbits::oleStartSpeaking({bengali, QStringLiteral("কেউ নেই")}));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), failedBefore + 1, 20000);
        QVERIFY(!Speaker::instance().isSpeaking());
        QCOMPARE(engine.status(), SpeechEngine::Status::Ready);

        FakeDaemon second(port, twoModules);
        QVERIFY(second.listening());
        QVERIFY(Titbits::oleStartSpeaking({bengali, QStringLiteral("ফের")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), reading ? 3 : 2, 20000);
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(second.texts, QList<QByteArray>{SpeechDaemon::speakData(QStringLiteral("ফের"))});
        QCOMPARE(second.commands.count("SET SELF SYNTHESIS_VOICE Bengali"), 1);
        Titbits::oleStopSpeaking();
        QTRY_VERIFY_WITH_TIMEOUT(second.commands.contains("CANCEL SELF"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), reading ? 1 : 2, 20000);
        QCOMPARE(failed.size(), reading ? 2 : 1);
        QCOMPARE(m_fallbacks, 0);
        QCOMPARE(second.connections, 1);
        second.end();
    }

    // No daemon at a TCP address, or an address no daemon can have: the
    // engine is unavailable for now. The fallback is for the daemon's socket
    // alone, where nothing there means that no daemon runs.
    void noDaemonAtTheAddress_data()
    {
        QTest::addColumn<SpeechDaemon::Address>("address");
        QTest::newRow("a TCP port nobody listens on") << SpeechDaemon::Address{Kind::Tcp, {}, "127.0.0.1", closedPort()};
        QTest::newRow("an address of no kind") << SpeechDaemon::Address{};
    }

    void noDaemonAtTheAddress()
    {
        QFETCH(SpeechDaemon::Address, address);
        QElapsedTimer clock;
        clock.start();
        DaemonSpeechEngine engine(address, false, fallback());
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 20000);
        qInfo("unavailable after %lld ms", clock.elapsed());
        QCOMPARE(engine.status(), SpeechEngine::Status::Unavailable);
        QVERIFY(engine.mayAnswerLater());
        QCOMPARE(m_fallbacks, 0);
    }

    // A host that never takes the connection (its packets dropped on the
    // way, say) is given up on within seconds, rather than waited for as long
    // as the system tries to connect, which is minutes; a Start then fails
    // as soon. Looking first, it is no daemon either, never a place where
    // nothing listens: the engine asked for is not made there.
    void silentHost_data()
    {
        QTest::addColumn<bool>("onlyLook");
        QTest::newRow("speaking") << false;
        QTest::newRow("only looking") << true;
    }

    void silentHost()
    {
        QFETCH(bool, onlyLook);
        FakePeer hole(FakePeer::Kind::BlackHole, quint16(0));
        QVERIFY2(hole.listening(), "the queue never filled");
        const SpeechDaemon::Address address{Kind::Tcp, {}, "127.0.0.1", hole.port()};
        const std::unique_ptr<DaemonSpeechEngine> engine(onlyLook ? DaemonSpeechEngine::lookingFirst(address, true, fallback())
                                                                  : new DaemonSpeechEngine(address, false, fallback()));
        Speech::setEngine(engine.get());
        const auto restore = qScopeGuard([] { Speech::setEngine(nullptr); });
        QSignalSpy listed(engine.get(), &SpeechEngine::voicesListed);
        QSignalSpy failed(engine.get(), &SpeechEngine::speakingFailed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 15000);
        QCOMPARE(engine->status(), SpeechEngine::Status::Unavailable);
        QVERIFY(engine->mayAnswerLater());
        QVERIFY(Titbits::oleStartSpeaking({QStringLiteral("Bengali - ") + localeName("bn"), QStringLiteral("আদিতে")}));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 8000);
        QCOMPARE(m_fallbacks, 0);
    }

    // Where the daemon is started and its start command has ended, its socket
    // answers then or no daemon will: the engine does not wait on.
    void startCommandEndedWithoutADaemon()
    {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        QFile command(bin.filePath(QStringLiteral("speech-dispatcher")));
        QVERIFY(command.open(QIODevice::WriteOnly));
        command.write("#!/bin/sh\nexit 0\n");
        command.close();
        QVERIFY(command.setPermissions(command.permissions() | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
        const auto restore = qScopeGuard([path] { qputenv("PATH", path); });

        QElapsedTimer clock;
        clock.start();
        DaemonSpeechEngine engine(local(), true, {});
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 8000);
        qInfo("unavailable after %lld ms", clock.elapsed());
        QCOMPARE(engine.status(), SpeechEngine::Status::Unavailable);
    }

    // The client's name is one command whatever the user's name holds.
    void clientNameIsOneLine_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plain") << QByteArray("anna") << QByteArray("anna");
        QTest::newRow("a blank and a colon") << QByteArray("an na:x") << QByteArray("an_na_x");
        QTest::newRow("CR LF and a command") << QByteArray("anna\r\nQUIT") << QByteArray("anna__QUIT");
        QTest::newRow("a lone LF") << QByteArray("anna\nQUIT") << QByteArray("anna_QUIT");
        QTest::newRow("empty") << QByteArray() << QByteArray("user");
    }

    void clientNameIsOneLine()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, name);
        const QByteArray before = qgetenv("USER");
        qputenv("USER", user);
        const auto restore = qScopeGuard([before] { qputenv("USER", before); });
        QCOMPARE(SpeechDaemon::clientNameCommand("main"), "SET SELF CLIENT_NAME " + name + ":versilo:main");
    }

    // One rule for a line's length, its CR LF left out, however the line is
    // cut into reads; and a line holds no line end but its own.
    void answerLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("cut"); // where the second read begins, -1 for one read
        QTest::addColumn<bool>("taken");
        const QByteArray longest = "208 " + QByteArray(SpeechDaemon::lineLimit - 4, 'a');
        const QByteArray tooLong = longest + 'a';
        const int end = int(longest.size());
        QTest::newRow("the longest line, in one read") << longest + "\r\n" << -1 << true;
        QTest::newRow("the longest line, its LF apart") << longest + "\r\n" << end + 1 << true;
        QTest::newRow("the longest line, its CR LF apart") << longest + "\r\n" << end << true;
        QTest::newRow("a byte more, in one read") << tooLong + "\r\n" << -1 << false;
        QTest::newRow("a byte more, its LF apart") << tooLong + "\r\n" << end + 2 << false;
        QTest::newRow("a byte more, its CR LF apart") << tooLong + "\r\n" << end + 1 << false;
        QTest::newRow("a lone LF inside") << QByteArray("250-esp\neak\r\n250 OK\r\n") << -1 << false;
        QTest::newRow("a lone CR inside") << QByteArray("250-esp\reak\r\n250 OK\r\n") << -1 << false;
        QTest::newRow("an LF alone at the end") << QByteArray("208 OK CLIENT NAME SET\n") << -1 << false;
        QTest::newRow("lines of two codes") << QByteArray("250-espeak-ng\r\n200 OK\r\n") << -1 << false;
    }

    void answerLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, cut);
        QFETCH(bool, taken);
        SpeechDaemon::AnswerReader reader;
        std::optional<SpeechDaemon::Answer> answer;
        for (const QByteArray &read : cut < 0 ? QList<QByteArray>{bytes} : QList<QByteArray>{bytes.first(cut), bytes.sliced(cut)}) {
            reader.append(read);
            if (!answer)
                answer = reader.take();
        }
        QCOMPARE(answer.has_value(), taken);
        QCOMPARE(reader.broken(), !taken);
        // The greeting judges the same lines alike.
        SpeechDaemon::Greeting greeting;
        QByteArray send;
        std::optional<SpeechDaemon::Peer> peer;
        for (const QByteArray &read : cut < 0 ? QList<QByteArray>{bytes} : QList<QByteArray>{bytes.first(cut), bytes.sliced(cut)}) {
            if (!peer)
                peer = greeting.take(read, &send);
        }
        if (!taken)
            QCOMPARE(peer, std::optional(SpeechDaemon::Peer::Other));
        else if (bytes.startsWith("208 "))
            QVERIFY(!peer && send == "LIST OUTPUT_MODULES\r\n");
    }

    // What answers at an address, as Qt's engine's worker asks before it is
    // made: only a daemon's own answers make it a daemon's, and a host that
    // does not take the connection is something, not nothing.
    void peerAtAnAddress_data()
    {
        QTest::addColumn<int>("peer"); // a FakePeer::Kind; -1 a daemon, -2 nothing
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("found"); // a SpeechDaemon::Peer
        const int other = int(SpeechDaemon::Peer::Other);
        for (const bool tcp : {true, false}) {
            const char *where = tcp ? "over TCP" : "on a local socket";
            QTest::addRow("a daemon %s", where) << -1 << tcp << int(SpeechDaemon::Peer::Daemon);
            QTest::addRow("nothing %s", where) << -2 << tcp << int(SpeechDaemon::Peer::Nothing);
            QTest::addRow("a mail server %s", where) << int(FakePeer::Kind::MailServer) << tcp << other;
            QTest::addRow("the name, then silence %s", where) << int(FakePeer::Kind::NameThenSilence) << tcp << other;
            QTest::addRow("a daemon up to its list, then garbage %s", where)
                << int(FakePeer::Kind::ListThenGarbage) << tcp << other;
            QTest::addRow("200 OK to every line %s", where) << int(FakePeer::Kind::OkToEverything) << tcp << other;
            QTest::addRow("answers ahead %s", where) << int(FakePeer::Kind::AnswersAhead) << tcp << other;
            QTest::addRow("four voice lists of 8 MB %s", where) << int(FakePeer::Kind::HugeVoiceLists) << tcp << other;
        }
        QTest::newRow("a port whose connections never complete") << int(FakePeer::Kind::BlackHole) << true << other;
    }

    void peerAtAnAddress()
    {
        QFETCH(int, peer);
        QFETCH(bool, tcp);
        QFETCH(int, found);
        std::unique_ptr<FakeDaemon> daemon;
        std::unique_ptr<FakePeer> stranger;
        SpeechDaemon::Address address = local();
        if (peer == -1) {
            daemon = tcp ? std::make_unique<FakeDaemon>(quint16(0), twoModules) : std::make_unique<FakeDaemon>(m_path, twoModules);
            address.port = daemon->port();
        } else if (peer == -2) {
            address.port = closedPort();
        } else {
            stranger = tcp ? std::make_unique<FakePeer>(FakePeer::Kind(peer), quint16(0))
                           : std::make_unique<FakePeer>(FakePeer::Kind(peer), m_path);
            QVERIFY(stranger->listening());
            address.port = stranger->port();
        }
        if (tcp)
            address = SpeechDaemon::Address{Kind::Tcp, {}, QStringLiteral("127.0.0.1"), address.port};
        // The fakes answer from this thread's loop: the worker's blocking
        // look runs on a thread of its own.
        std::atomic<int> seen = -1;
        std::unique_ptr<QThread> looking(QThread::create([&] { seen = int(SpeechDaemon::peerAt(address, 2000, 2000)); }));
        looking->start();
        QTRY_VERIFY_WITH_TIMEOUT(looking->isFinished(), 10000);
        QCOMPARE(seen.load(), found);
    }

    // Whatever takes the connection at the address and is no daemon is given
    // up on within seconds, and what it sent is dropped. It is never handed
    // to the fallback: Qt's engine ends the program on an answer that is not
    // the daemon's. Reading aloud stays offered: a Start looks at the address
    // again and fails while the peer is there, and is read by a daemon that
    // has taken its place, through the engine only looking first too.
    void noDaemonAnswers_data()
    {
        QTest::addColumn<FakePeer::Kind>("peer");
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("onlyLook");
        using K = FakePeer::Kind;
        for (const auto &[name, kind] : FakePeer::answering()) {
            QTest::addRow("%s over TCP", name) << kind << true << false;
            QTest::addRow("%s over TCP, only looking", name) << kind << true << true;
        }
        QTest::newRow("four voice lists of 8 MB over TCP") << K::HugeVoiceLists << true << false;
        QTest::newRow("four voice lists of 8 MB over TCP, only looking") << K::HugeVoiceLists << true << true;
        QTest::newRow("150,000 voices over TCP") << K::ManyVoices << true << false;
        QTest::newRow("150,000 voices over TCP, only looking") << K::ManyVoices << true << true;
        QTest::newRow("silence on a local socket") << K::Silent << false << false;
        QTest::newRow("a stream on a local socket, only looking") << K::Streamer << false << true;
        QTest::newRow("a mail server on a local socket") << K::MailServer << false << false;
        QTest::newRow("a mail server on a local socket, only looking") << K::MailServer << false << true;
        QTest::newRow("the name, then silence on a local socket") << K::NameThenSilence << false << false;
        QTest::newRow("the name, then silence on a local socket, only looking") << K::NameThenSilence << false << true;
        QTest::newRow("200 OK lines unasked on a local socket") << K::OkStream << false << false;
        QTest::newRow("a daemon up to its list, then garbage on a local socket, only looking")
            << K::ListThenGarbage << false << true;
        QTest::newRow("four voice lists of 8 MB on a local socket") << K::HugeVoiceLists << false << false;
    }

    void noDaemonAnswers()
    {
        QFETCH(FakePeer::Kind, peer);
        QFETCH(bool, tcp);
        QFETCH(bool, onlyLook);
        auto [stranger, address] = peerAt(peer, tcp);
        QVERIFY(stranger->listening());
        const quint16 port = address.port;
        const qint64 before = residentBytes();
        qint64 peak = before;
        const std::unique_ptr<DaemonSpeechEngine> engine(
            onlyLook ? DaemonSpeechEngine::lookingFirst(address, true, fallback())
                     : new DaemonSpeechEngine(address, false, fallback()));
        Speech::setEngine(engine.get());
        const auto restore = qScopeGuard([] { Speech::setEngine(nullptr); });
        QSignalSpy listed(engine.get(), &SpeechEngine::voicesListed);
        QSignalSpy started(engine.get(), &SpeechEngine::speakingStarted);
        QSignalSpy failed(engine.get(), &SpeechEngine::speakingFailed);
        QTRY_VERIFY_WITH_TIMEOUT((peak = std::max(peak, residentBytes()), !listed.isEmpty()), 15000);
        qInfo("the peer sent %lld bytes; memory grew by %lld KB at most", stranger->sent, (peak - before) / 1024);
        QCOMPARE(engine->status(), SpeechEngine::Status::Unavailable);
        QVERIFY(engine->mayAnswerLater());
        QCOMPARE(m_fallbacks, 0);
        QCOMPARE(stranger->connections, 1);
        QVERIFY(stranger->heard.value(0).startsWith("SET SELF CLIENT_NAME "));
        // No more than the longest answer the client may hold, and a little.
        QVERIFY2(peak - before < keptAtMost, "what the peer sent was kept");

        const QString bengali = QStringLiteral("Bengali - ") + localeName("bn");
        QVERIFY(Titbits::oleStartSpeaking({bengali, QStringLiteral("আদিতে")}));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 8000);
        QVERIFY(!Speaker::instance().isSpeaking());
        QCOMPARE(stranger->connections, 2);
        QCOMPARE(m_fallbacks, 0);
        QVERIFY(engine->mayAnswerLater());

        stranger.reset();
        QLocalServer::removeServer(m_path);
        const auto daemon = tcp ? std::make_unique<FakeDaemon>(port, twoModules)
                                : std::make_unique<FakeDaemon>(m_path, twoModules);
        QVERIFY(daemon->listening());
        QVERIFY(Titbits::oleStartSpeaking({bengali, QStringLiteral("ফের")}));
        if (onlyLook) {
            // The engine made once a daemon answered reads the text.
            QTRY_COMPARE_WITH_TIMEOUT(m_fallbacks, 1, 15000);
            const auto *made = engine->findChild<FakeSpeechEngine *>();
            QVERIFY(made);
            QCOMPARE(made->said.size(), 1);
            QCOMPARE(made->said.constFirst().voice, bengali);
            QCOMPARE(made->said.constFirst().text, QStringLiteral("ফের"));
            QCOMPARE(daemon->connections, 1);
            QVERIFY(daemon->texts.isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 15000);
            QCOMPARE(engine->status(), SpeechEngine::Status::Ready);
            QCOMPARE(described(engine->voices()).size(), 3);
            QCOMPARE(daemon->texts, QList<QByteArray>{SpeechDaemon::speakData(QStringLiteral("ফের"))});
            QCOMPARE(m_fallbacks, 0);
        }
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(failed.size(), 1);
        daemon->end();
    }

    // A peer that answered as a daemon does and then says what nobody asked
    // for (answers, or reports on a text of nobody's) is no daemon: its
    // connection is ended, not read for ever.
    void unaskedAnswers_data()
    {
        QTest::addColumn<FakePeer::Kind>("peer");
        QTest::addColumn<bool>("tcp");
        QTest::newRow("200 OK lines over TCP") << FakePeer::Kind::UnaskedAfterListing << true;
        QTest::newRow("200 OK lines on a local socket") << FakePeer::Kind::UnaskedAfterListing << false;
        QTest::newRow("a report on a text of nobody's over TCP") << FakePeer::Kind::ForeignReport << true;
    }

    void unaskedAnswers()
    {
        QFETCH(FakePeer::Kind, peer);
        QFETCH(bool, tcp);
        auto [stranger, address] = peerAt(peer, tcp);
        QVERIFY(stranger->listening());
        DaemonSpeechEngine engine(address, false, fallback());
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 15000);
        QCOMPARE(engine.status(), SpeechEngine::Status::Ready);
        QTRY_COMPARE_WITH_TIMEOUT(stranger->closedByClient, 1, 5000);
        QCOMPARE(stranger->connections, 1);
        QCOMPARE(m_fallbacks, 0);
    }

    // The engine ends at once, and the program with it, whatever is at the
    // address: its thread is never held by the peer, during the first
    // exchange or during a Start that looks again. The engine that would be
    // held is Qt's, whose client library waits on the peer: it is the one
    // that would be made here, were the peer taken for a daemon.
    void endsAtOnceWhateverThePeer_data()
    {
        QTest::addColumn<FakePeer::Kind>("peer");
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("onlyLook");
        QTest::newRow("silence over TCP") << FakePeer::Kind::Silent << true << false;
        QTest::newRow("silence over TCP, only looking") << FakePeer::Kind::Silent << true << true;
        QTest::newRow("a stream over TCP") << FakePeer::Kind::Streamer << true << false;
        QTest::newRow("silence on a local socket, only looking") << FakePeer::Kind::Silent << false << true;
    }

    void endsAtOnceWhateverThePeer()
    {
        QFETCH(FakePeer::Kind, peer);
        QFETCH(bool, tcp);
        QFETCH(bool, onlyLook);
        const auto [stranger, address] = peerAt(peer, tcp);
        QVERIFY(stranger->listening());
        const auto qt = [] { return new QtSpeechEngine; };
        const auto make = [&] {
            return std::unique_ptr<DaemonSpeechEngine>(onlyLook ? DaemonSpeechEngine::lookingFirst(address, true, qt)
                                                                : new DaemonSpeechEngine(address, false, qt));
        };
        const auto endedWithin = [](std::unique_ptr<DaemonSpeechEngine> &engine) {
            QElapsedTimer clock;
            clock.start();
            engine.reset();
            qInfo("the engine ended in %lld ms", clock.elapsed());
            return clock.elapsed() < 1000;
        };

        std::unique_ptr<DaemonSpeechEngine> first = make();
        QTRY_COMPARE_WITH_TIMEOUT(stranger->connections, 1, 15000);
        QVERIFY(endedWithin(first));

        std::unique_ptr<DaemonSpeechEngine> second = make();
        QSignalSpy listed(second.get(), &SpeechEngine::voicesListed);
        // The end is timed whatever came before it.
        const bool given = QTest::qWaitFor([&] { return !listed.isEmpty(); }, 15000);
        const bool mayAnswerLater = second->mayAnswerLater();
        const bool qtMade = second->findChild<QtSpeechEngine *>() != nullptr;
        second->say(QString(), QStringLiteral("আদিতে"));
        const bool lookedAgain = QTest::qWaitFor([&] { return stranger->connections >= 3; }, 15000);
        QVERIFY(endedWithin(second));
        QVERIFY(given);
        QVERIFY(lookedAgain);
        QVERIFY(mayAnswerLater);
        QVERIFY(!qtMade);
        QCOMPARE(stranger->connections, 3);
    }

private:
    SpeechDaemon::Address local() const { return {Kind::Local, m_path, {}, 0}; }

    // A peer that is no daemon, on a TCP port or on this test's socket, and
    // the address it is at.
    std::pair<std::unique_ptr<FakePeer>, SpeechDaemon::Address> peerAt(FakePeer::Kind kind, bool tcp) const
    {
        if (!tcp)
            return {std::make_unique<FakePeer>(kind, m_path), local()};
        auto peer = std::make_unique<FakePeer>(kind, quint16(0));
        const quint16 port = peer->port();
        return {std::move(peer), SpeechDaemon::Address{Kind::Tcp, {}, QStringLiteral("127.0.0.1"), port}};
    }

    // Makes the fallback of these tests, and counts how many it made.
    std::function<SpeechEngine *()> fallback()
    {
        return [this] {
            ++m_fallbacks;
            return fakeFallback();
        };
    }

    // A port that was free a moment ago, so that nothing listens on it.
    static quint16 closedPort()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        return server.serverPort();
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_sockets = 0;
    int m_fallbacks = 0;
};

QTEST_GUILESS_MAIN(TestDaemonSpeech)

#include "tst_daemonspeech.moc"
