#include "silentdaemon.h"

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

    void listsVoicesAndReadsABanglaVerse()
    {
        QtSpeechEngine engine;
        Speech::setEngine(&engine);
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
