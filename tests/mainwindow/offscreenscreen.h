#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRect>
#include <QTemporaryDir>

// Gives the offscreen platform these screens, the first of them the primary.
// Their description is a file in the test's own temporary folder, which must
// live as long as the application: tests never write in the shared temporary
// folder.
inline bool useOffscreenScreens(const QTemporaryDir &dir, const QList<QRect> &screens)
{
    if (!dir.isValid())
        return false;
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArrayList described;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect &screen = screens.at(i);
        described << "{\"name\": \"test" + QByteArray::number(i) + "\", \"x\": " + QByteArray::number(screen.x())
                         + ", \"y\": " + QByteArray::number(screen.y()) + ", \"width\": "
                         + QByteArray::number(screen.width()) + ", \"height\": " + QByteArray::number(screen.height())
                         + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}";
    }
    config.write("{\"screens\": [" + described.join(", ") + "]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return true;
}

// Gives the offscreen platform one screen of this size.
inline bool useOffscreenScreen(const QTemporaryDir &dir, int width, int height)
{
    return useOffscreenScreens(dir, {QRect(0, 0, width, height)});
}
