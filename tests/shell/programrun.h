#pragma once

#include "settings/prefsrecord.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>

// The record an earlier run left: the main window at a place on a screen of
// the given size, and the page with the given index shown.
inline PrefsRecord prefsOfAnEarlierRun(const QRect &screen, const QRect &window, int page)
{
    PrefsRecord prefs = firstRunPrefs(screen, 0x3399ff);
    prefs.mainWinLeft = window.x();
    prefs.mainWinTop = window.y();
    prefs.mainWinWidth = window.width();
    prefs.mainWinHeight = window.height();
    prefs.tempPane = page;
    return prefs;
}

// The real program, with a private home in dir and the given preferences
// saved there before (not a first run: the welcome message would wait for an
// answer).
struct ProgramRun
{
    static QString runtimeFolder(const QTemporaryDir &dir)
    {
        // Local socket names are short: keep the folder near the root.
        const QString folder = dir.filePath(QStringLiteral("run"));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder;
    }

    explicit ProgramRun(const QTemporaryDir &dir, const PrefsRecord &prefs, const QString &platform = QString())
        : prefsPath(dir.filePath(QStringLiteral("data/Versilo LB/Versilo Prefs")))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder(dir));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QDir().mkpath(QFileInfo(prefsPath).path());
        saved = writePrefsFile(prefsPath, prefs);
    }

    // The start's steps are logged, by name.
    void logStartUp()
    {
        QProcessEnvironment env = process.processEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("versilo.startup.debug=true"));
        process.setProcessEnvironment(env);
    }

    static QString programPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/versilo"); }

    void start(const QStringList &arguments = {}) { process.start(programPath(), arguments); }

    // Starts the program with its start's steps logged and waits, at most
    // wait ms, until it says its main window is ready; what it printed on
    // the way is in output.
    bool startUntilMainWindowReady(int wait)
    {
        logStartUp();
        start();
        const QDeadlineTimer deadline(wait);
        if (!process.waitForStarted(wait))
            return false;
        while (!output.contains("main window ready")) {
            if (!process.waitForReadyRead(int(deadline.remainingTime())))
                return false;
            output += process.readAll();
        }
        return true;
    }

    QProcess process;
    QByteArray output;
    const QString prefsPath;
    bool saved = false;
};

// Kills the program should the case end before it.
inline auto killedAtTheEnd(ProgramRun &run)
{
    return qScopeGuard([&run] {
        run.process.kill();
        run.process.waitForFinished();
    });
}
