#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// Gives the offscreen platform one screen of this size. Its description is a
// file in the test's own temporary folder, which must live as long as the
// application: tests never write in the shared temporary folder.
inline bool useOffscreenScreen(const QTemporaryDir &dir, int width, int height)
{
    if (!dir.isValid())
        return false;
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    config.write(QByteArrayLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": ")
                 + QByteArray::number(width) + QByteArrayLiteral(", \"height\": ") + QByteArray::number(height)
                 + QByteArrayLiteral(", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}"));
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return true;
}
