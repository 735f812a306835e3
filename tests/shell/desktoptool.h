#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Found as the test starts, before a test narrows PATH to fakes of its own.
inline const QString xdotoolPath = QStandardPaths::findExecutable(QStringLiteral("xdotool"));

// The display, through xdotool, as a user's keys reach it: what the tool
// printed, and its exit status when asked for (-1 when it did not end).
inline QString xdotool(const QStringList &arguments, int *status = nullptr)
{
    QProcess tool;
    tool.start(xdotoolPath.isEmpty() ? QStringLiteral("xdotool") : xdotoolPath, arguments);
    const bool finished = tool.waitForFinished(30000);
    if (status)
        *status = finished && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return finished ? QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed() : QString();
}

// The key of a caption's "&" letter, as xdotool names it; empty without one.
inline QString mnemonicKey(const QString &caption)
{
    // Read by hand: the desktop tests link no GUI module. "&&" is a plain "&".
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf(u'&', i + 2)) {
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
    }
    return QString();
}

// The program's window the window manager holds active, once one is; empty
// while none is.
inline QString programInFront(qint64 pid)
{
    const QString active = xdotool({QStringLiteral("getactivewindow")});
    const QStringList shown = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                       QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return !active.isEmpty() && shown.contains(active) ? active : QString();
}
