#include "mappictures.h"

#include "mapdrawing.h"
#include "settings/folders.h"

#include <QDir>
#include <QHash>
#include <QString>

namespace MapPictures {

namespace {

// A thumbnail the build drew ahead of time, read in a fraction of the time
// drawing it takes (the map's place names above all); null if there is none
// of that size.
QImage drawnAtBuild(const QString &file, int height)
{
    const QString path = QDir(Folders::resourceFolder()).filePath(QStringLiteral("maps/") + thumbnailFileName(file, height));
    QImage picture(path);
    return picture.height() == height ? picture : QImage();
}

QImage drawn(const QString &name, int height)
{
    const QString file = fileOf(name);
    if (height > 0) {
        if (QImage picture = drawnAtBuild(file, height); !picture.isNull())
            return picture;
    }
    return draw(QStringLiteral(":/maps/") + file + QStringLiteral(".svg"), height);
}

QImage kept(const QString &name, int height)
{
    static QHash<std::pair<QString, int>, QImage> made;
    const std::pair<QString, int> key{name, height};
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    const QImage picture = drawn(name, height);
    made.insert(key, picture);
    return picture;
}

} // namespace

QImage thumbnail(const QString &name, int height)
{
    return height > 0 ? kept(name, height) : QImage();
}

} // namespace MapPictures
