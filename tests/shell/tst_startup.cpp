#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "scripture/store/scripturestore.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "settings/prefsrecord.h"
#include "settings/settings.h"
#include "shell/splashwindow.h"
#include "userdata/exchangefile.h"
#include "windowkit/windowrequests.h"

#include "programrun.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <chrono>
#include <csignal>
#include <condition_variable>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// How long a case waits for a start to come to what it checks: far more than
// a start takes, however busy the machine.
constexpr int startWait = 120000;

// Closes the first-run welcome message, as a user would.
// What each message box answered so far said, in order.
QStringList &answeredMessages()
{
    static QStringList texts;
    return texts;
}

void answerDialogs()
{
    static QTimer *timer = nullptr;
    if (timer)
        return;
    timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            answeredMessages().append(box->text());
        dialog->accept();
    });
    timer->start(50);
}

// Ends the run with a message should the main thread stop for longer than
// the start can take: a start that waits for ever fails instead of holding
// the suite until its own time runs out.
class HangGuard
{
public:
    HangGuard(std::chrono::seconds limit, const QString &what)
        : m_what(what.toLocal8Bit())
        , m_thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_ended.wait_for(lock, limit, [this] { return m_done; }))
                qFatal("The start hung with %s at the preferences path", m_what.constData());
        })
    {}
    ~HangGuard()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }

private:
    QByteArray m_what;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

// Puts at path what the row names.
bool makeOddThing(const QString &thing, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (thing == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (thing == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (thing == QLatin1String("folder"))
        return QDir().mkdir(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (thing == QLatin1String("large"))
        return file.resize(PrefsLimits::maxFileBytes + 1);
    file.write(encodePrefs(firstRunPrefs(QRect(0, 0, 1600, 1000), 0)));
    return file.setPermissions(QFileDevice::WriteOwner);
}

void removeOddThing(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir().rmdir(path);
    else
        QFile::remove(path);
}

// A record that no first run would write: another page, window and update
// choice, and voices.
PrefsRecord storedRecord()
{
    PrefsRecord record = firstRunPrefs(QRect(0, 0, 1600, 1000), 0x3399ff);
    record.mainWinLeft = 70;
    record.mainWinTop = 130;
    record.mainWinWidth = 1180;
    record.mainWinHeight = 780;
    record.tempPane = 3;
    record.checkUpdatesAtLaunch = false;
    record.mVoices = {{QStringLiteral("Anna (L)"), QStringLiteral("Anna - Italian")},
                      {QStringLiteral("Rupa (B)"), QStringLiteral("Rupa - Bengali")}};
    record.voiceBangla = QStringLiteral("Rupa - Bengali");
    return record;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a running process does with its signals, as the kernel tells it: the
// mask on the line named ("SigIgn:", "SigCgt:"), one bit a signal.
quint64 signalMask(pid_t pid, const char *line)
{
    const QList<QByteArray> lines = fileBytes(QStringLiteral("/proc/%1/status").arg(pid)).split('\n');
    for (const QByteArray &entry : lines) {
        if (entry.startsWith(line))
            return entry.mid(qstrlen(line)).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

constexpr quint64 signalBit(int number)
{
    return quint64(1) << (number - 1);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A case that failed half-way leaves its windows behind: the next one
    // starts without them.
    void cleanup()
    {
        refreshWin::closeIfOpen();
        mainWin::closeIfOpen();
        QTRY_VERIFY_WITH_TIMEOUT(!mainWin::exists() && !refreshWin::exists(), startWait);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startupChainAndPreferences()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        // A damaged record (cut short) counts as a first run: defaults, written anew.
        {
            QFile damaged(prefsFilePath());
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(encodePrefs(firstRunPrefs(QRect(0, 0, 1600, 1000), 0)).left(57));
        }
        QCOMPARE(readPrefsFile(prefsFilePath()).state, PrefsFileResult::Damaged);

        answerDialogs();
        // The silent update check, served here by a counter: no test reaches a server.
        int updateChecks = 0;
        WindowRequests::serve<WindowRequest::StartupUpdateCheck>([&updateChecks] { ++updateChecks; });
        const auto withdraw = qScopeGuard([] { WindowRequests::withdraw(WindowRequest::StartupUpdateCheck); });
        QVERIFY(App::instance()->Event_Open());
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(refreshWin::exists());
        // First run: the record is written as soon as the preferences are read.
        QTRY_VERIFY_WITH_TIMEOUT(readPrefsFile(prefsFilePath()).state == PrefsFileResult::Read, startWait);
        QTRY_VERIFY_WITH_TIMEOUT(Titbits::appReady, startWait);
        mainWin &window = mainWin::instance();
        QVERIFY(window.isVisible());
        QVERIFY(!refreshWin::exists());
        QCOMPARE(ScriptureStore::instance().arrayPair.size(), 35513);
        // The first run starts on the reading page, and the title says so.
        QCOMPARE(window.windowTitle(), QStringLiteral("Versilo LB - ") + txt::Titbits::kSearchByRef());
        QVERIFY(window.width() >= 850 && window.height() >= 350);

        // Six menus; the trimmed entries are gone.
        int menus = 0;
        for (QAction *action : MenuBar1::instance().actions())
            menus += action->menu() ? 1 : 0;
        QCOMPARE(menus, 6);
        QVERIFY(MenuBar1::instance().item(MenuItem::FileClose)->associatedObjects().isEmpty());

        // A first run checks for updates, three seconds after the splash has gone, once.
        QVERIFY(Titbits::checkUpdatesAtLaunch);
        QCOMPARE(updateChecks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(updateChecks, 1, startWait);
        QTest::qWait(3500);
        QCOMPARE(updateChecks, 1);

        // The window's place is kept at close and found again by the next reading.
        window.setGeometry(120, 160, 900, 600);
        Settings::set<PrefsField::fontsizeLB>(30);
        // The page on show is the one kept.
        window.PagePanel1->setCurrentIndex(5);
        QVERIFY(window.close());
        const PrefsFileResult saved = readPrefsFile(prefsFilePath());
        QCOMPARE(saved.state, PrefsFileResult::Read);
        QCOMPARE(saved.record.mainWinLeft, 120);
        QCOMPARE(saved.record.mainWinTop, 160);
        QCOMPARE(saved.record.mainWinWidth, 900);
        QCOMPARE(saved.record.mainWinHeight, 600);
        QCOMPARE(saved.record.fontsizeLB, 30);
        QCOMPARE(saved.record.tempPane, 5);

        QTRY_VERIFY(!mainWin::exists());
        // Back to the first-run values, so that what comes back is what was read.
        applyPrefs(PrefsRecord{});
        mainWin &again = mainWin::instance();
        QTRY_COMPARE_WITH_TIMEOUT(mainWinState().fontsizeLB, 30, startWait);
        QCOMPARE(mainWinState().tempPane, 5);
        QCOMPARE(again.geometry(), QRect(120, 160, 900, 600));
        // The saved page is shown when the texts are loaded.
        QTRY_VERIFY_WITH_TIMEOUT(again.isVisible(), startWait);
        QCOMPARE(again.PagePanel1->currentIndex(), 5);
        QVERIFY(!again.newUser);
        again.close();
    }

    // Closed maximised, the window opens maximised the next time, over the
    // normal bounds it had before: un-maximising it gives them back.
    void closedMaximisedComesBackMaximised()
    {
        PrefsRecord record = firstRunPrefs(QRect(0, 0, 1600, 1000), 0);
        record.mainWinLeft = 120;
        record.mainWinTop = 160;
        record.mainWinWidth = 900;
        record.mainWinHeight = 600;
        QVERIFY(writePrefsFile(prefsFilePath(), record));
        QTRY_VERIFY(!mainWin::exists());
        mainWin &window = mainWin::instance();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && Titbits::appReady, startWait);
        QVERIFY(!window.isMaximized());
        const QRect normal(120, 160, 900, 600);
        QCOMPARE(window.geometry(), normal);

        window.showMaximized();
        QTRY_VERIFY(window.isMaximized() && window.geometry() != normal);
        QVERIFY(window.close());
        const PrefsFileResult saved = readPrefsFile(prefsFilePath());
        QCOMPARE(saved.state, PrefsFileResult::Read);
        QVERIFY(saved.record.mainWinMaximized);
        QCOMPARE(QRect(saved.record.mainWinLeft, saved.record.mainWinTop, saved.record.mainWinWidth,
                       saved.record.mainWinHeight),
                 normal);

        QTRY_VERIFY(!mainWin::exists());
        applyPrefs(PrefsRecord{});
        mainWin &again = mainWin::instance();
        QTRY_VERIFY_WITH_TIMEOUT(again.isVisible() && Titbits::appReady, startWait);
        QVERIFY(again.isMaximized());
        QVERIFY(again.isMax);
        // The maximised bounds come from the screen a moment after the state.
        QTRY_VERIFY_WITH_TIMEOUT(again.geometry() != normal, startWait);
        again.showNormal();
        QTRY_COMPARE(again.geometry(), normal);
        // Closed unmaximised, it is stored so.
        QVERIFY(again.close());
        QVERIFY(!readPrefsFile(prefsFilePath()).record.mainWinMaximized);
    }

    void storedPlaceOffTheScreenComesBack()
    {
        // A place kept from a monitor that is gone, and a height no screen has.
        PrefsRecord record = firstRunPrefs(QRect(0, 0, 1600, 1000), 0);
        record.mainWinLeft = 30000;
        record.mainWinTop = 200;
        record.mainWinHeight = 32767;
        QVERIFY(writePrefsFile(prefsFilePath(), record));
        QTRY_VERIFY(!mainWin::exists());

        // The start-up chain goes on from the reading through the wiring that
        // serve() made for the run.
        mainWin &window = mainWin::instance();
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), startWait);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        // Taller than the screen, it starts at the top of the area: the
        // toolbar has its room inside the window.
        QCOMPARE(window.frameGeometry().top(), available.top());
        window.close();
    }

    // Each saved page comes back with its title; a damaged page number or
    // damaged selections still end with the window shown and the splash gone.
    void startsOnTheSavedPage_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("onReferencePage");
        QTest::addColumn<int>("shown");
        for (int page = 0; page < 7; ++page)
            QTest::addRow("page %d", page) << page << false << false << page;
        // The record's reader keeps the number within the seven pages.
        QTest::newRow("damaged page and selections") << 40 << true << false << 6;
        QTest::newRow("always the reading page") << 5 << false << true << 0;
    }

    void startsOnTheSavedPage()
    {
        QFETCH(int, saved);
        QFETCH(bool, damaged);
        QFETCH(bool, onReferencePage);
        QFETCH(int, shown);
        PrefsRecord record = firstRunPrefs(QRect(0, 0, 1600, 1000), 0);
        record.tempPane = saved;
        record.startOnReferencePage = onReferencePage;
        if (damaged) {
            record.filterConcIdx = 9;
            record.otherVal = -3;
            record.synValue = 77;
            record.concBeforeMenuIndex = 300;
        }
        QVERIFY(writePrefsFile(prefsFilePath(), record));
        QTRY_VERIFY(!mainWin::exists());
        refreshWin::instance().show();
        mainWin &window = mainWin::instance();
        const auto closing = qScopeGuard([&window] {
            window.close();
            Titbits::startOnReferencePage = false;
        });
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && !refreshWin::exists(), startWait);
        QCOMPARE(window.PagePanel1->currentIndex(), shown);
        const QString captions[] = {txt::Titbits::kSearchByRef(), txt::Titbits::kSearchByWord(),
                                    txt::Titbits::kSearchByTopics(), txt::Titbits::kSearchComp(),
                                    txt::Titbits::kSynopsis(), txt::Titbits::kConc(), txt::Titbits::kOther()};
        QCOMPARE(window.windowTitle(), QStringLiteral("Versilo LB - ") + captions[shown]);
        QVERIFY(!window.initingStart);
        QVERIFY(Titbits::appReady);
    }

    // Whatever stands at the preferences path, the start goes on at once with
    // the first-run values and says what it found there. Where a record can
    // take its place, the first-run record is written there.
    void oddThingAtThePrefsPath_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("mentions");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("named pipe") << "fifo" << "a named pipe" << false;
        QTest::newRow("link to /dev/zero") << "zero" << "a device" << false;
        QTest::newRow("folder") << "folder" << "a folder" << false;
        QTest::newRow("over the size limit") << "large" << "more than the" << true;
        QTest::newRow("unreadable") << "unreadable" << "cannot be opened" << true;
    }

    void oddThingAtThePrefsPath()
    {
        QFETCH(QString, thing);
        QFETCH(QString, mentions);
        QFETCH(bool, replaced);
        if (thing == QLatin1String("unreadable") && ::geteuid() == 0)
            QSKIP("Running as root, which reads any file whatever its permissions.");
        QTRY_VERIFY(!mainWin::exists());
        const QString path = prefsFilePath();
        removeOddThing(path); // a run that ended early may have left one
        QVERIFY(makeOddThing(thing, path));
        const auto cleanup = qScopeGuard([path] { removeOddThing(path); });
        // Values of an earlier run, which the first-run ones must replace.
        PrefsRecord earlier = firstRunPrefs(QRect(0, 0, 1600, 1000), 0);
        earlier.fontsizeLB = 30;
        earlier.tempPane = 5;
        applyPrefs(earlier);
        const PrefsRecord defaults;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(path) + QStringLiteral(": .*")
                                                + QRegularExpression::escape(mentions)));
        answerDialogs();

        const HangGuard guard(std::chrono::seconds(60), QString::fromLatin1(QTest::currentDataTag()));
        refreshWin::instance().show();
        mainWin &window = mainWin::instance();
        const auto closing = qScopeGuard([&window] { window.close(); });
        QTRY_VERIFY_WITH_TIMEOUT(window.newUser, startWait);
        QCOMPARE(mainWinState().fontsizeLB, defaults.fontsizeLB);
        QCOMPARE(mainWinState().tempPane, defaults.tempPane);
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && !refreshWin::exists(), startWait);
        const PrefsFileResult after = readPrefsFile(path);
        QCOMPARE(after.state == PrefsFileResult::Read, replaced);
        if (replaced)
            QCOMPARE(after.record.fontsizeLB, defaults.fontsizeLB);
    }

    // A record that cannot be read is kept beside the new one under the day's
    // name and the user is told once that the settings were reset; a missing
    // record is a first run, which says nothing of the kind.
    void damagedRecordKeptAndTold_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("present");
        const QByteArray record = encodePrefs(firstRunPrefs(QRect(0, 0, 1600, 1000), 0));
        QTest::newRow("missing") << 0 << QByteArray() << false;
        QTest::newRow("cut short") << 57 << QByteArray() << true;
        QTest::newRow("bytes left over") << int(record.size()) << QByteArray("\x01\x02") << true;
    }

    void damagedRecordKeptAndTold()
    {
        QFETCH(int, cut);
        QFETCH(QByteArray, extra);
        QFETCH(bool, present);
        QTRY_VERIFY(!mainWin::exists());
        const QString path = prefsFilePath();
        const QDir folder = QFileInfo(path).dir();
        const QStringList keptPattern{QFileInfo(path).fileName() + QStringLiteral(" (damaged *")};
        const auto removeKept = [folder, keptPattern] {
            for (const QString &name : folder.entryList(keptPattern, QDir::Files))
                QFile::remove(folder.filePath(name));
        };
        removeKept();
        const auto cleanup = qScopeGuard(removeKept);
        QFile::remove(path);
        PrefsRecord earlier = firstRunPrefs(QRect(0, 0, 1600, 1000), 0);
        earlier.fontsizeLB = 30;
        const QByteArray damaged = encodePrefs(earlier).left(cut) + extra;
        if (present) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path) + QStringLiteral(": ")));
        }
        applyPrefs(earlier);
        answerDialogs();
        answeredMessages().clear();

        refreshWin::instance().show();
        mainWin &window = mainWin::instance();
        const auto closing = qScopeGuard([&window] { window.close(); });
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && !refreshWin::exists() && Titbits::appReady, startWait);
        QCOMPARE(mainWinState().fontsizeLB, PrefsRecord{}.fontsizeLB);
        QCOMPARE(readPrefsFile(path).state, PrefsFileResult::Read);
        const QStringList kept = folder.entryList(keptPattern, QDir::Files);
        QTRY_COMPARE(answeredMessages().count(txt::mainWin::kPrefsReset()), present ? 1 : 0);
        QCOMPARE(kept.size(), present ? 1 : 0);
        if (present) {
            QFile copy(folder.filePath(kept.first()));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), damaged);
        }
    }

    void secondProgramHandsOverItsDocument()
    {
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        ProgramRun run(dir, firstRunPrefs(QRect(0, 0, 1280, 900), 0x3399ff), QStringLiteral("offscreen"));
        QVERIFY(run.saved);
        QProcess &first = run.process;
        run.start();
        QVERIFY(first.waitForStarted());
        const QString socket = dir.filePath(QStringLiteral("run/red.adoridederude.rareruzuz.sockpath"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

        // A real exchange file of one new theological term.
        const QString document = dir.filePath(QStringLiteral("terms.theolb"));
        QString error;
        QVERIFY2(ExchangeFile::write(document, EntryKind::Theo, {{QStringLiteral("নতুন শব্দ"), QStringLiteral("entry")}}, &error),
                 qPrintable(error));
        QProcess second;
        second.setProcessEnvironment(first.processEnvironment());
        second.start(first.program(), {document});
        QVERIFY(second.waitForFinished(startWait));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // The running program opens the document once its start-up is done.
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += first.readAll()).contains(document.toUtf8()), startWait);
        first.terminate();
        QVERIFY(first.waitForFinished(startWait));
    }

    void endsOnSignalKeepingThePreferences_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM, as at logout") << int(SIGTERM);
        QTest::newRow("SIGINT, Ctrl+C in a terminal") << int(SIGINT);
        QTest::newRow("SIGHUP, its terminal closed") << int(SIGHUP);
    }

    // A signal ends the program as its Quit does: the preferences are written,
    // with the window's place and the page shown, and it ends by itself.
    void endsOnSignalKeepingThePreferences()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        // The desktop-sized screen of this test, so that the place fits.
        ProgramRun run(dir, prefsOfAnEarlierRun(QRect(0, 0, 1600, 1000), QRect(70, 130, 1180, 780), 2));
        QVERIFY(run.saved);
        run.logStartUp();
        run.start();
        QVERIFY(run.process.waitForStarted());
        // The whole start: the pages filled, the saved page on show, the window shown.
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += run.process.readAll()).contains("main window ready"), startWait);
        QVERIFY(QFile::remove(run.prefsPath));

        QCOMPARE(::kill(pid_t(run.process.processId()), signalNumber), 0);
        QVERIFY(run.process.waitForFinished(startWait));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        const PrefsFileResult written = readPrefsFile(run.prefsPath);
        QCOMPARE(written.state, PrefsFileResult::Read);
        QCOMPARE(QRect(written.record.mainWinLeft, written.record.mainWinTop, written.record.mainWinWidth,
                       written.record.mainWinHeight),
                 QRect(70, 130, 1180, 780));
        QCOMPARE(written.record.tempPane, 2);
    }

    // Started under nohup, the program is meant to outlive its terminal:
    // SIGHUP stays ignored, and SIGTERM still ends it as a quit does.
    void sighupIgnoredUnderNohup()
    {
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        ProgramRun run(dir, prefsOfAnEarlierRun(QRect(0, 0, 1600, 1000), QRect(70, 130, 1180, 780), 2));
        QVERIFY(run.saved);
        run.logStartUp();
        run.process.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
        run.start();
        QVERIFY(run.process.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += run.process.readAll()).contains("main window ready"), startWait);
        const pid_t pid = pid_t(run.process.processId());
        QCOMPARE(signalMask(pid, "SigIgn:") & signalBit(SIGHUP), signalBit(SIGHUP));
        QCOMPARE(signalMask(pid, "SigCgt:") & signalBit(SIGTERM), signalBit(SIGTERM));
        QVERIFY(QFile::remove(run.prefsPath));

        QCOMPARE(::kill(pid, SIGHUP), 0);
        QCOMPARE(::kill(pid, SIGTERM), 0);
        QVERIFY(run.process.waitForFinished(startWait));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(readPrefsFile(run.prefsPath).state, PrefsFileResult::Read);
    }

    // Each step of the start that the log names, up to the window shown;
    // the program handles the signal from the first of them.
    void endsOnSignalDuringTheSplash_data()
    {
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("signalNumber");
        for (const char *step : {"application made", "splash shown", "fonts added", "main window made",
                                 "preferences read", "store built", "main window ready"})
            QTest::newRow(step) << QByteArray(step) << 70 << int(SIGTERM);
        // Left with its content past the screen's edge by its border: the
        // start brings it inside before it is shown, but until it has been
        // shown the place kept is the one read.
        for (const char *step : {"preferences read", "store built"})
            QTest::addRow("%s, past the left edge", step) << QByteArray(step) << -2 << int(SIGTERM);
        for (const char *step : {"application made", "preferences read"})
            QTest::addRow("%s, SIGHUP", step) << QByteArray(step) << 70 << int(SIGHUP);
    }

    // Ended at any step of the start, the program ends by itself, as it
    // would later, and the user's record is the same to the byte: nothing is
    // written before it is read, and the page kept is the saved one until
    // the start has shown it.
    void endsOnSignalDuringTheSplash()
    {
        QFETCH(QByteArray, step);
        QFETCH(int, left);
        QFETCH(int, signalNumber);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        PrefsRecord record = storedRecord();
        record.mainWinLeft = left;
        ProgramRun run(dir, record);
        QVERIFY(run.saved);
        const QByteArray before = fileBytes(run.prefsPath);
        QVERIFY(!before.isEmpty());
        QVERIFY(before != encodePrefs(firstRunPrefs(QRect(0, 0, 1600, 1000), 0x3399ff)));
        run.logStartUp();
        run.start();
        QVERIFY(run.process.waitForStarted());
        QByteArray output;
        QTRY_VERIFY2_WITH_TIMEOUT((output += run.process.readAll()).contains(step + " at "), output.constData(),
                                  30000);
        QCOMPARE(::kill(pid_t(run.process.processId()), signalNumber), 0);
        QVERIFY(run.process.waitForFinished(20000));
        output += run.process.readAll();
        QVERIFY2(run.process.exitStatus() == QProcess::NormalExit, output.constData());
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(fileBytes(run.prefsPath), before);
    }

    // Last here: the program ends. An output not saved asks nothing and is
    // dropped; the preferences are written.
    void signalAsksNothing()
    {
        // The signal is heard once the program has started, in the first test.
        if (!Titbits::appReady)
            QSKIP("runs after startupChainAndPreferences");
        // The end deletes the main window: it is watched through a pointer
        // that knows when it is gone.
        const QPointer<mainWin> window = &mainWin::instance();
        window->show();
        concWin &output = concWin::instance();
        output.TextArea1->setPlainText(QStringLiteral("not saved"));
        output.pSaved = false;
        int asked = 0;
        output.askSave = [&asked](QWidget *) {
            ++asked;
            return int(QMessageBox::Cancel);
        };
        output.show();
        // A window whose start has read the record, which a signal then keeps.
        QTRY_VERIFY_WITH_TIMEOUT(window->prefsRead, 5000);
        QFile::remove(prefsFilePath());
        QVERIFY(!QFile::exists(prefsFilePath()));

        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), startWait);
        QCOMPARE(asked, 0);
        QVERIFY(!concWin::exists() || !concWin::existing()->isVisible());
        QCOMPARE(readPrefsFile(prefsFilePath()).state, PrefsFileResult::Read);
    }
};

int main(int argc, char *argv[])
{
    // A desktop-sized offscreen screen: the default one is narrower than the
    // main window's minimum width. Its description goes to a folder of this
    // run's own, so that two runs at once never share it.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile config(screens);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    config.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1600, "height": 1000,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    App app(argc, argv);
    mainWin::serve(app);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
