#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

// The speech daemon started from this process's home reads a configuration of
// its own, whose audio goes to libao's null device: no sound card is needed,
// nothing is heard, and the daemon still reports each text begun and ended.
inline bool configureSilentDaemon(QString *error)
{
    const QString system = QStringLiteral("/etc/speech-dispatcher");
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/speech-dispatcher");
    if (!QFile::exists(system + QStringLiteral("/speechd.conf"))) {
        *error = QStringLiteral("speech-dispatcher is not installed");
        return false;
    }
    QDirIterator it(system, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = own + from.mid(system.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile::remove(to);
        QFile::copy(from, to);
    }
    QFile conf(own + QStringLiteral("/speechd.conf"));
    QFile libao(QDir::homePath() + QStringLiteral("/.libao"));
    if (!conf.open(QIODevice::Append) || !libao.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write the daemon's configuration");
        return false;
    }
    conf.write("\nAudioOutputMethod \"libao\"\n");
    libao.write("default_driver=null\n");
    return true;
}

// Whether that process was started with this pid file on its command line: a
// pid file left by a daemon gone may name a process that is not one.
inline bool startedWithPidFile(qint64 process, const QString &pidFile)
{
    if (process <= 0)
        return false;
    QFile command(QStringLiteral("/proc/%1/cmdline").arg(process));
    return command.open(QIODevice::ReadOnly) && command.readAll().split('\0').contains(pidFile.toLocal8Bit());
}
