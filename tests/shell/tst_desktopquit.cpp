// The real program on a desktop, quit by the keys a user types: the desktop's
// Quit keys (Ctrl+Q), in the main window and in one without a bar, and
// File › Exit by its letters. Either ends the run with
// status 0, the preferences written with the window's place and the page
// shown, as Exit has always done.

#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "settings/prefsrecord.h"

#include "desktoptool.h"
#include "programrun.h"

#include <QFile>
#include <QKeySequence>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int startWait = 120000;

// The letter of a caption's "&", as xdotool names its key.
QString letterOf(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QString() : QChar(mnemonic[0].key()).toLower();
}

} // namespace

class TestDesktopQuit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::setSystemLanguage(QStringLiteral("en")); }

    void quitsAsExitDoes_data()
    {
        QTest::addColumn<QStringList>("opening"); // the keys of the window they are typed in
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Ctrl+Q") << QStringList{} << QStringList{QStringLiteral("ctrl+q")};
        QTest::newRow("Alt+F, then Exit's letter")
            << QStringList{}
            << QStringList{QStringLiteral("alt+") + letterOf(txt::Titbits::kFile()), letterOf(txt::Titbits::kFileQuit())};
        // A window without a bar, which works for the window behind it.
        QTest::newRow("Ctrl+Q in the Books of the Bible") << QStringList{QStringLiteral("ctrl+shift+a")}
                                                          << QStringList{QStringLiteral("ctrl+q")};
    }

    void quitsAsExitDoes()
    {
        QFETCH(QStringList, opening);
        QFETCH(QStringList, keys);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        PrefsRecord prefs = prefsOfAnEarlierRun(QRect(0, 0, 1280, 800), QRect(60, 90, 1100, 640), 2);
        prefs.checkUpdatesAtLaunch = false;
        ProgramRun run(dir, prefs);
        QVERIFY(run.saved);
        const auto ending = killedAtTheEnd(run);
        QVERIFY2(run.startUntilMainWindowReady(startWait), run.output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(!programInFront(run.process.processId()).isEmpty(), 30000);
        // Whatever is in the file now is not what the quit writes.
        QVERIFY(QFile::remove(run.prefsPath));
        int status = -1;
        if (!opening.isEmpty()) {
            const QString main = xdotool({QStringLiteral("getactivewindow")});
            xdotool(QStringList{QStringLiteral("key")} + opening, &status);
            QCOMPARE(status, 0);
            QTRY_VERIFY_WITH_TIMEOUT(!programInFront(run.process.processId()).isEmpty()
                                         && xdotool({QStringLiteral("getactivewindow")}) != main,
                                     30000);
        }

        xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} + keys, &status);
        QCOMPARE(status, 0);
        const bool ended = run.process.waitForFinished(30000);
        run.output += run.process.readAll();
        QVERIFY2(ended, run.output.constData());
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        const PrefsFileResult written = readPrefsFile(run.prefsPath);
        QCOMPARE(written.state, PrefsFileResult::Read);
        QCOMPARE(QSize(written.record.mainWinWidth, written.record.mainWinHeight), QSize(1100, 640));
        QCOMPARE(written.record.tempPane, 2);
    }
};

QTEST_GUILESS_MAIN(TestDesktopQuit)
#include "tst_desktopquit.moc"
