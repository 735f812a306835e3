#include "fakedaemon.h"

#include "speech/daemonspeechengine.h"
#include "speech/qtspeechengine.h"
#include "speech/speaker.h"
#include "speech/speechpieces.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(FakePeer::Kind)

namespace {

const QList<std::pair<QByteArray, QByteArray>> modules = {{"espeak-ng", "249-Bengali\tbn\tnone\r\n"}};

std::unique_ptr<SpeechEngine> makeEngine(bool qt, const QString &path)
{
    if (qt)
        return std::make_unique<QtSpeechEngine>();
    return std::make_unique<DaemonSpeechEngine>(SpeechDaemon::Address{SpeechDaemon::Address::Kind::Local, path, {}, 0},
                                                false, nullptr);
}

QString bengali()
{
    return QStringLiteral("Bengali - ") + QLocale(QStringLiteral("bn")).name();
}

} // namespace

// A speech daemon that ends (killed, say) while the program uses it, through
// Qt's engine and through the program's own client. Qt's engine reaches the
// daemon that SPEECHD_ADDRESS names, so a fake one on a private socket serves
// both, and a second one on the same socket stands for the daemon started
// anew.
class TestSpeechDaemonGone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            QSKIP("Qt's speechd engine is not installed");
        QVERIFY(m_dir.isValid());
        // Qt's engine starts in the user's locale, and fails without a voice
        // for it.
        QLocale::setDefault(QLocale(QLocale::Bengali, QLocale::Bangladesh));
    }

    void init()
    {
        // A socket of its own for every test: a closed server's may linger.
        m_path = m_dir.filePath(QStringLiteral("speechd-%1.sock").arg(++m_sockets));
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + m_path.toLocal8Bit());
    }

    void cleanup()
    {
        Speech::setEngine(nullptr);
        qunsetenv("SPEECHD_ADDRESS");
    }

    // A reading whose daemon ends during its second piece ends as failed, with
    // no stop asked; a daemon that ends between readings is noticed as well.
    // Either way the next text is read by the daemon started next, and nothing
    // speaks to the one that has gone.
    void nextStartReadsFromANewDaemon_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("reading");
        QTest::newRow("Qt's engine, during a reading") << true << false << true;
        QTest::newRow("Qt's engine, between readings") << true << false << false;
        QTest::newRow("Qt's engine over TCP, during a reading") << true << true << true;
        QTest::newRow("Qt's engine over TCP, between readings") << true << true << false;
        QTest::newRow("the daemon's socket, during a reading") << false << false << true;
        QTest::newRow("the daemon's socket, between readings") << false << false << false;
    }

    void nextStartReadsFromANewDaemon()
    {
        QFETCH(bool, qt);
        QFETCH(bool, tcp);
        QFETCH(bool, reading);
        auto first = tcp ? std::make_unique<FakeDaemon>(quint16(0), modules)
                         : std::make_unique<FakeDaemon>(m_path, modules);
        QVERIFY(first->listening());
        const quint16 port = first->port();
        if (tcp)
            qputenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:" + QByteArray::number(port));
        const std::unique_ptr<SpeechEngine> engine = makeEngine(qt, m_path);
        Speech::setEngine(engine.get());
        QSignalSpy listed(engine.get(), &SpeechEngine::voicesListed);
        QSignalSpy started(engine.get(), &SpeechEngine::speakingStarted);
        QSignalSpy failed(engine.get(), &SpeechEngine::speakingFailed);
        QTRY_VERIFY_WITH_TIMEOUT(!listed.isEmpty(), 20000);
        QCOMPARE(engine->status(), SpeechEngine::Status::Ready);

        if (reading) {
            const QString line = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। ").repeated(50) + u'\n';
            const QString text = line.repeated(2) + QStringLiteral("শেষ");
            QCOMPARE(Speech::pieces(text).size(), 3);
            QVERIFY(Titbits::oleStartSpeaking({bengali(), text}));
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
            first->finish();
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 20000);
            first->end();
            QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
            QCOMPARE(failed.size(), 1);
        } else {
            QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("আদিতে")}));
            QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
            first->finish();
            QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
            first->end();
        }

        QLocalServer::removeServer(m_path);
        first.reset();
        auto second = tcp ? std::make_unique<FakeDaemon>(port, modules) : std::make_unique<FakeDaemon>(m_path, modules);
        QVERIFY(second->listening());
        const qsizetype begun = started.size();
        QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("ফের")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), begun + 1, 20000);
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(second->texts.size(), 1);
        QVERIFY(second->texts.constFirst().startsWith(QStringLiteral("ফের").toUtf8()));
        second->finish();
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        QCOMPARE(failed.size(), reading ? 1 : 0);
        // The fake daemon answers only while this thread runs its loop; gone
        // first, it is not waited for as the engine ends.
        second->end();
        Speech::setEngine(nullptr);
    }

    // With no daemon to be had any more, a Start through Qt's engine fails
    // at once rather than wait for a report that never comes, and a listing
    // fails too; neither turns reading aloud off. The engine is made again
    // as soon as a daemon answers at the address, and the next Start is read
    // by it with the voices known, without listing them again.
    //
    // Whatever takes the address while the daemon is away is greeted first,
    // and is not handed to Qt's engine, whose client library would end the
    // process on its answer, or wait for good on its silence.
    void startAfterAFailedStart_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("meanwhile"); // a FakePeer::Kind, or -1 for none
        QTest::newRow("the daemon's socket") << false << -1;
        QTest::newRow("a TCP port") << true << -1;
        QTest::newRow("a TCP port, a web server there meanwhile") << true << int(FakePeer::Kind::WebServer);
        QTest::newRow("a TCP port, a silent peer there meanwhile") << true << int(FakePeer::Kind::Silent);
        QTest::newRow("the daemon's socket, garbage there meanwhile") << false << int(FakePeer::Kind::Garbage);
        QTest::newRow("a TCP port, the name then silence there meanwhile") << true << int(FakePeer::Kind::NameThenSilence);
        QTest::newRow("a TCP port, a daemon up to its list there meanwhile")
            << true << int(FakePeer::Kind::ListThenGarbage);
        QTest::newRow("a TCP port, 200 OK lines there meanwhile") << true << int(FakePeer::Kind::OkStream);
        QTest::newRow("a TCP port, black-holed meanwhile") << true << int(FakePeer::Kind::BlackHole);
        QTest::newRow("the daemon's socket, a mail server there meanwhile") << false << int(FakePeer::Kind::MailServer);
        QTest::newRow("the daemon's socket, the name then garbage there meanwhile")
            << false << int(FakePeer::Kind::NameThenGarbage);
    }

    void startAfterAFailedStart()
    {
        QFETCH(bool, tcp);
        QFETCH(int, meanwhile);
        auto first = daemonAt(tcp, 0);
        QVERIFY(first->listening());
        QtSpeechEngine engine;
        Speech::setEngine(&engine);
        QSignalSpy listed(&engine, &SpeechEngine::voicesListed);
        QSignalSpy started(&engine, &SpeechEngine::speakingStarted);
        QSignalSpy failed(&engine, &SpeechEngine::speakingFailed);
        QTRY_VERIFY_WITH_TIMEOUT(!listed.isEmpty(), 20000);
        QCOMPARE(engine.status(), SpeechEngine::Status::Ready);
        const QList<EngineVoice> voices = engine.voices();
        QVERIFY(!voices.isEmpty());
        const quint16 port = first->port();
        const qsizetype madeOnFirst = qtEngineConnections(*first);
        QVERIFY(madeOnFirst > 0);
        first->end();
        first.reset();

        QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("আদিতে")}));
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(engine.status(), SpeechEngine::Status::Ready);
        engine.listVoices();
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 2, 20000);
        QCOMPARE(engine.status(), SpeechEngine::Status::Ready);
        QCOMPARE(engine.voices(), voices);

        if (meanwhile >= 0) {
            std::unique_ptr<FakePeer> stranger;
            if (tcp) {
                stranger = std::make_unique<FakePeer>(FakePeer::Kind(meanwhile), port);
            } else {
                QLocalServer::removeServer(m_path);
                stranger = std::make_unique<FakePeer>(FakePeer::Kind(meanwhile), m_path);
            }
            QVERIFY(stranger->listening());
            // The worker finds it as it would find a daemon come back (a
            // port whose connections never complete is never found).
            if (FakePeer::Kind(meanwhile) != FakePeer::Kind::BlackHole)
                QTRY_VERIFY_WITH_TIMEOUT(stranger->connections > 0, 20000);
            QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("আদিতে")}));
            // The Start fails before a user gives up on it.
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, 8000);
            QVERIFY(!Speaker::instance().isSpeaking());
            QCOMPARE(engine.status(), SpeechEngine::Status::Ready);
            stranger->end();
        }
        QLocalServer::removeServer(m_path);
        const auto made = daemonAt(tcp, port);
        FakeDaemon &second = *made;
        QVERIFY(second.listening());
        // Qt's engine named itself (the worker's greeting names a client that
        // only looks): it was made before any text was given.
        QTRY_VERIFY_WITH_TIMEOUT(qtEngineConnections(second) >= madeOnFirst, 20000);
        QVERIFY(second.texts.isEmpty());
        QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("ফের")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
        // The engine made ahead read it: no other was made for it.
        QCOMPARE(qtEngineConnections(second), madeOnFirst);
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(second.texts.size(), 1);
        QVERIFY(second.texts.constFirst().startsWith(QStringLiteral("ফের").toUtf8()));
        QCOMPARE(listed.size(), 2);
        second.finish();
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        QCOMPARE(failed.size(), meanwhile >= 0 ? 2 : 1);
        second.end();
        Speech::setEngine(nullptr);
    }

    // A daemon slow to stop reports the end of the text cut off after the
    // next one was given. That end is the old text's: the new reading goes on
    // until the daemon has spoken its own text.
    void oldEndAfterANewText_data()
    {
        QTest::addColumn<bool>("qt");
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("Qt's engine, Start over a reading") << true << false;
        QTest::newRow("Qt's engine, Stop and Start") << true << true;
        QTest::newRow("the daemon's socket, Start over a reading") << false << false;
        QTest::newRow("the daemon's socket, Stop and Start") << false << true;
    }

    void oldEndAfterANewText()
    {
        QFETCH(bool, qt);
        QFETCH(bool, stopFirst);
        FakeDaemon daemon(m_path, modules);
        const std::unique_ptr<SpeechEngine> engine = makeEngine(qt, m_path);
        Speech::setEngine(engine.get());
        QSignalSpy listed(engine.get(), &SpeechEngine::voicesListed);
        QTRY_VERIFY_WITH_TIMEOUT(!listed.isEmpty(), 20000);
        QSignalSpy started(engine.get(), &SpeechEngine::speakingStarted);
        QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("আদিতে")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);

        daemon.holdCanceled = true;
        const auto cancels = [&daemon] {
            return daemon.commands.count("CANCEL ALL") + daemon.commands.count("CANCEL SELF");
        };
        const qsizetype cancelsBefore = cancels();
        QSignalSpy ended(engine.get(), &SpeechEngine::speakingEnded);
        QSignalSpy textEnded(engine.get(), &SpeechEngine::textEnded);
        if (stopFirst)
            Titbits::oleStopSpeaking();
        QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("ফের")}));
        QTRY_VERIFY_WITH_TIMEOUT(cancels() > cancelsBefore, 20000);
        daemon.releaseCanceled();
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, 20000);
        QCOMPARE(daemon.texts.size(), 2);
        QVERIFY(daemon.texts.constLast().startsWith(QStringLiteral("ফের").toUtf8()));
        QVERIFY(ended.isEmpty());
        QVERIFY(textEnded.isEmpty());
        QVERIFY(Speaker::instance().isSpeaking());

        daemon.finish();
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        QCOMPARE(textEnded.size(), 1);
        QCOMPARE(ended.size(), 1);
        daemon.end();
        Speech::setEngine(nullptr);
    }

    // Chosen by hand, Qt's engine is made only once a daemon has answered at
    // the address: handed anything else there, its client library would end
    // the program. Until then the engine is unavailable for now, and a Start
    // looks again: it fails while the peer is there, and is read through
    // Qt's engine by a daemon that has taken its place.
    void qtEngineOnlyWhereADaemonAnswers_data()
    {
        QTest::addColumn<FakePeer::Kind>("peer");
        QTest::addColumn<bool>("tcp");
        using K = FakePeer::Kind;
        for (const auto &[name, kind] : FakePeer::answering())
            QTest::addRow("%s over TCP", name) << kind << true;
        QTest::newRow("a port whose connections never complete") << K::BlackHole << true;
        QTest::newRow("four voice lists of 8 MB over TCP") << K::HugeVoiceLists << true;
        QTest::newRow("150,000 voices over TCP") << K::ManyVoices << true;
        QTest::newRow("four voice lists of 8 MB on a local socket") << K::HugeVoiceLists << false;
        QTest::newRow("a mail server on a local socket") << K::MailServer << false;
        QTest::newRow("the name, then garbage on a local socket") << K::NameThenGarbage << false;
        QTest::newRow("the name, then silence on a local socket") << K::NameThenSilence << false;
        QTest::newRow("200 OK lines unasked on a local socket") << K::OkStream << false;
    }

    void qtEngineOnlyWhereADaemonAnswers()
    {
        QFETCH(FakePeer::Kind, peer);
        QFETCH(bool, tcp);
        auto stranger = tcp ? std::make_unique<FakePeer>(peer, quint16(0)) : std::make_unique<FakePeer>(peer, m_path);
        QVERIFY(stranger->listening());
        const quint16 port = stranger->port();
        if (tcp)
            qputenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:" + QByteArray::number(port));
        const QByteArray chosen = qgetenv("VERSILO_SPEECH_ENGINE");
        qputenv("VERSILO_SPEECH_ENGINE", "qt");
        const auto restore = qScopeGuard([chosen] { qputenv("VERSILO_SPEECH_ENGINE", chosen); });
        auto owner = std::make_unique<QObject>();
        Speech::startEngine(owner.get());
        SpeechEngine *engine = Speech::engine();
        QVERIFY(engine);
        QSignalSpy started(engine, &SpeechEngine::speakingStarted);
        QSignalSpy failed(engine, &SpeechEngine::speakingFailed);
        QTRY_VERIFY_WITH_TIMEOUT(engine->status() != SpeechEngine::Status::Starting, 15000);
        QCOMPARE(engine->status(), SpeechEngine::Status::Unavailable);
        QVERIFY(engine->mayAnswerLater());
        QVERIFY(!engine->findChild<QtSpeechEngine *>());
        const bool accepts = peer != FakePeer::Kind::BlackHole;
        QCOMPARE(stranger->connections, accepts ? 1 : 0);

        QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("আদিতে")}));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 8000);
        QVERIFY(!Speaker::instance().isSpeaking());
        QVERIFY(!engine->findChild<QtSpeechEngine *>());
        QCOMPARE(stranger->connections, accepts ? 2 : 0);

        stranger.reset();
        QLocalServer::removeServer(m_path);
        auto daemon = tcp ? std::make_unique<FakeDaemon>(port, modules) : std::make_unique<FakeDaemon>(m_path, modules);
        QVERIFY(daemon->listening());
        QVERIFY(Titbits::oleStartSpeaking({bengali(), QStringLiteral("ফের")}));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 20000);
        QVERIFY(engine->findChild<QtSpeechEngine *>());
        QVERIFY(Speaker::instance().isSpeaking());
        QCOMPARE(daemon->texts.size(), 1);
        QVERIFY(daemon->texts.constFirst().startsWith(QStringLiteral("ফের").toUtf8()));
        daemon->finish();
        QTRY_VERIFY_WITH_TIMEOUT(!Speaker::instance().isSpeaking(), 20000);
        QCOMPARE(failed.size(), 1);
        daemon->end();
        Speech::setEngine(nullptr);
    }

private:
    // How many connections Qt's engines made to the daemon: each names its
    // client first.
    static qsizetype qtEngineConnections(const FakeDaemon &daemon)
    {
        return std::count_if(daemon.commands.cbegin(), daemon.commands.cend(),
                             [](const QByteArray &command) {
                                 // The worker's greeting before it makes an engine is not one.
                                 return command.startsWith("SET SELF CLIENT_NAME ") && !command.endsWith(":versilo:look");
                             });
    }

    // A fake daemon on this test's socket, or on a TCP port of the loopback
    // address (one the system chooses for 0) that SPEECHD_ADDRESS then names.
    std::unique_ptr<FakeDaemon> daemonAt(bool tcp, quint16 port)
    {
        if (!tcp)
            return std::make_unique<FakeDaemon>(m_path, modules);
        auto daemon = std::make_unique<FakeDaemon>(port, modules);
        qputenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:" + QByteArray::number(daemon->port()));
        return daemon;
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_sockets = 0;
};

QTEST_GUILESS_MAIN(TestSpeechDaemonGone)

#include "tst_speechdaemongone.moc"
