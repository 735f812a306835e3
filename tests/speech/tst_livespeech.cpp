#include "silentdaemon.h"

#include "speech/daemonspeechengine.h"
#include "speech/qtspeechengine.h"
#include "speech/speaker.h"
#include "pagekit/speechmenus.h"
#include "speech/voices.h"

#include "settings/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QTextToSpeech>

#include <memory>

namespace {

QStringList voicesMarked(const QString &mark)
{
    QStringList names;
    for (const VoiceEntry &entry : std::as_const(Titbits::mVoices)) {
        if (entry.displayName.endsWith(mark))
            names << entry.description;
    }
    return names;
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
        DaemonSpeechEngine direct(socket, SpeechDaemon::mayStartDaemon(), {});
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
            made = std::make_unique<DaemonSpeechEngine>(SpeechDaemon::socketPath(), SpeechDaemon::mayStartDaemon(), nullptr);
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
};

QTEST_MAIN(TestLiveSpeech)

#include "tst_livespeech.moc"
