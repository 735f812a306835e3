#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "scripture/store/scripturestore.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "settings/prefsrecord.h"
#include "settings/settings.h"
#include "shell/splashwindow.h"
#include "userdata/exchangefile.h"

#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Closes the first-run welcome message, as a user would.
void answerDialogs()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    timer->start(50);
}

QString runtimeFolder(const QTemporaryDir &dir)
{
    // Local socket names are short: keep the folder near the root.
    const QString folder = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QVERIFY(App::instance()->Event_Open());
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(refreshWin::exists());
        // First run: the record is written as soon as the preferences are read.
        QTRY_VERIFY_WITH_TIMEOUT(readPrefsFile(prefsFilePath()).state == PrefsFileResult::Read, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(Titbits::appReady, 15000);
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
        QTRY_COMPARE_WITH_TIMEOUT(mainWinState().fontsizeLB, 30, 5000);
        QCOMPARE(mainWinState().tempPane, 5);
        QCOMPARE(again.geometry(), QRect(120, 160, 900, 600));
        // The saved page is shown when the texts are loaded.
        QTRY_VERIFY_WITH_TIMEOUT(again.isVisible(), 15000);
        QCOMPARE(again.PagePanel1->currentIndex(), 5);
        QVERIFY(!again.newUser);
        again.close();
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
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 15000);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        // Room for the page toolbar above it, taken from its height.
        QCOMPARE(window.geometry().top(), 116);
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
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && !refreshWin::exists(), 15000);
        QCOMPARE(window.PagePanel1->currentIndex(), shown);
        const QString captions[] = {txt::Titbits::kSearchByRef(), txt::Titbits::kSearchByWord(),
                                    txt::Titbits::kSearchByTopics(), txt::Titbits::kSearchComp(),
                                    txt::Titbits::kSynopsis(), txt::Titbits::kConc(), txt::Titbits::kOther()};
        QCOMPARE(window.windowTitle(), QStringLiteral("Versilo LB - ") + captions[shown]);
        QVERIFY(!window.initingStart);
        QVERIFY(Titbits::appReady);
    }

    void secondProgramHandsOverItsDocument()
    {
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder(dir));
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/versilo");
        // Not a first run: the welcome message would wait for an answer before
        // start-up ends and documents open.
        const QString prefs = dir.filePath(QStringLiteral("data/Versilo LB/Versilo Prefs"));
        QVERIFY(QDir().mkpath(QFileInfo(prefs).path()));
        QVERIFY(writePrefsFile(prefs, firstRunPrefs(QRect(0, 0, 1280, 900), 0x3399ff)));

        QProcess first;
        first.setProcessEnvironment(env);
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start(program, {});
        QVERIFY(first.waitForStarted());
        const QString socket = dir.filePath(QStringLiteral("run/red.adoridederude.rareruzuz.sockpath"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

        // A real exchange file of one new theological term.
        const QString document = dir.filePath(QStringLiteral("terms.theolb"));
        QString error;
        QVERIFY2(ExchangeFile::write(document, EntryKind::Theo, {{QStringLiteral("নতুন শব্দ"), QStringLiteral("entry")}}, &error),
                 qPrintable(error));
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(program, {document});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // The running program opens the document once its start-up is done.
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += first.readAll()).contains(document.toUtf8()), 15000);
        first.terminate();
        QVERIFY(first.waitForFinished(5000));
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
