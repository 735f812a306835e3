// The home ctest gives each test: every folder the program or Qt may write in
// is private to the test and empty when it starts. The test leaves a file in
// each, so that a run that finds one knows its home was not new. The launcher
// that makes the homes is tried here too, on small shell commands.

#include "settings/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

namespace {

const char *const variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "XDG_RUNTIME_DIR"};

QString folderOf(const char *variable)
{
    return QDir::cleanPath(qEnvironmentVariable(variable));
}

bool within(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// A run of the launcher: the home it gave the command, as the command saw it.
struct LauncherRun
{
    QString home;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
    QByteArray errors;
};

// Runs script under the launcher. The script starts by checking that every
// folder it was given exists and is empty (else it ends with status 3), names
// its home on the output and leaves a file in each folder.
LauncherRun launch(const QString &script)
{
    const QString check = QStringLiteral(
        "for f in \"$HOME\" \"$XDG_CONFIG_HOME\" \"$XDG_DATA_HOME\" \"$XDG_CACHE_HOME\" \"$XDG_STATE_HOME\" "
        "\"$XDG_RUNTIME_DIR\"; do"
        "  case \"$f\" in \"$VERSILO_TEST_HOME\"/?*) ;; *) exit 3;; esac;"
        "  [ -d \"$f\" ] && [ -z \"$(ls -A \"$f\")\" ] || exit 3; touch \"$f/left\";"
        "done; printf %s \"$VERSILO_TEST_HOME\"; ");
    QProcess process;
    process.start(QStringLiteral(PYTHON_EXECUTABLE),
                  {QStringLiteral(PRIVATEHOME_LAUNCHER), QStringLiteral("/bin/sh"), QStringLiteral("-c"), check + script});
    LauncherRun run;
    if (!process.waitForFinished(-1))
        return run;
    run.home = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = process.readAllStandardError();
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    return run;
}

} // namespace

class TestPrivateHome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("VERSILO_TEST_HOME"), "run through ctest, which makes the home");
    }

    void foldersArePrivate_data()
    {
        QTest::addColumn<QByteArray>("variable");
        for (const char *variable : variables)
            QTest::newRow(variable) << QByteArray(variable);
    }
    // Each folder lies in the test's own home and is empty: nothing of an
    // earlier run, this test's own marker included, is found.
    void foldersArePrivate()
    {
        QFETCH(QByteArray, variable);
        const QString root = folderOf("VERSILO_TEST_HOME");
        const QString folder = folderOf(variable.constData());
        QVERIFY2(within(folder, root) && folder != root, qPrintable(folder));
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        const QStringList found = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot);
        QVERIFY2(found.isEmpty(), qPrintable(folder + QLatin1String(" holds ") + found.join(QLatin1String(", "))));
        for (const char *other : variables) {
            if (other != variable)
                QVERIFY2(folderOf(other) != folder, other);
        }
    }

    // Qt refuses a runtime folder that others can enter.
    void runtimeFolderIsTheOwners()
    {
        const QFile::Permissions permissions = QFileInfo(folderOf("XDG_RUNTIME_DIR")).permissions();
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QCOMPARE(permissions & owner, owner);
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QCOMPARE(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)),
                 folderOf("XDG_RUNTIME_DIR"));
    }

    // Where the program and Qt write: the user database and preferences
    // record in the data folder, Qt's own settings and caches.
    void writesLandInTheHome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("program's data") << Folders::dataFolder() << QByteArray("XDG_DATA_HOME");
        QTest::newRow("data") << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              << QByteArray("XDG_DATA_HOME");
        QTest::newRow("config") << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                << QByteArray("XDG_CONFIG_HOME");
        QTest::newRow("cache") << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                               << QByteArray("XDG_CACHE_HOME");
        QTest::newRow("home") << QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                              << QByteArray("HOME");
    }
    void writesLandInTheHome()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, variable);
        QVERIFY2(within(QDir::cleanPath(path), folderOf(variable.constData())), qPrintable(path));
    }

    void launcherKeepsOnlyFailedHomes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QProcess::ExitStatus>("exitStatus");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("kept");
        QTest::newRow("passed") << "exit 0" << QProcess::NormalExit << 0 << false;
        QTest::newRow("failed") << "exit 1" << QProcess::NormalExit << 1 << true;
        QTest::newRow("ended by a signal") << "kill -TERM $$" << QProcess::CrashExit << int(SIGTERM) << true;
        QTest::newRow("write permission taken") << "chmod 500 \"$XDG_DATA_HOME\"" << QProcess::NormalExit << 0
                                                << false;
    }
    // The command's outcome is the launcher's; a passed run's home goes, a
    // failed one's is kept and named for whoever looks into the failure.
    void launcherKeepsOnlyFailedHomes()
    {
        QFETCH(QString, script);
        QFETCH(QProcess::ExitStatus, exitStatus);
        QFETCH(int, exitCode);
        QFETCH(bool, kept);
        const LauncherRun run = launch(script);
        QVERIFY2(!run.home.isEmpty(), run.errors.constData());
        const auto removeKept = qScopeGuard([&run] { QDir(run.home).removeRecursively(); });
        QVERIFY2(within(run.home, QDir::tempPath()), qPrintable(run.home));
        QCOMPARE(run.exitStatus, exitStatus);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QFileInfo::exists(run.home), kept);
        QCOMPARE(run.errors.contains(run.home.toLocal8Bit()), kept);
    }

    // No two runs share a home, so that two ctest runs of one build folder at
    // once stay apart: each finds its home new and empty.
    void eachRunHasAHomeOfItsOwn()
    {
        const QString holder = QDir(QDir::tempPath()).filePath(QStringLiteral("privatehome-%1").arg(
            QCoreApplication::applicationPid()));
        QVERIFY(QDir().mkpath(holder));
        const auto removeHolder = qScopeGuard([&holder] { QDir(holder).removeRecursively(); });
        // The first run keeps its home busy until the second has come and gone.
        QProcess first;
        first.start(QStringLiteral(PYTHON_EXECUTABLE),
                    {QStringLiteral(PRIVATEHOME_LAUNCHER), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                     QStringLiteral("touch \"$HOME/first\"; printf %s \"$VERSILO_TEST_HOME\"; "
                                    "while [ ! -e \"%1/second done\" ]; do sleep 0.05; done")
                         .arg(holder)});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(first.bytesAvailable() > 0 || first.state() == QProcess::NotRunning, 60000);
        QVERIFY(first.state() == QProcess::Running);
        const QString firstHome = QString::fromLocal8Bit(first.readAllStandardOutput());
        QVERIFY(QFileInfo::exists(firstHome + QStringLiteral("/home/first")));
        const LauncherRun second = launch(QStringLiteral("exit 0"));
        QFile done(QDir(holder).filePath(QStringLiteral("second done")));
        QVERIFY(done.open(QIODevice::WriteOnly));
        done.close();
        QVERIFY(first.waitForFinished(-1));
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY2(!second.home.isEmpty() && second.home != firstHome, qPrintable(second.home));
        QVERIFY(!QFileInfo::exists(firstHome));
    }

    // Left on purpose for the next run to find, should its home not be emptied.
    void cleanupTestCase()
    {
        for (const char *variable : variables) {
            QFile marker(QDir(folderOf(variable)).filePath(QStringLiteral("left by tst_privatehome")));
            QVERIFY(marker.open(QIODevice::WriteOnly));
        }
    }
};

QTEST_GUILESS_MAIN(TestPrivateHome)
#include "tst_privatehome.moc"
