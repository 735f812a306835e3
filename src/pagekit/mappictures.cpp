#include "mappictures.h"

#include <QHash>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace MapPictures {

namespace {

// The map drawn at the given height, or at its own size for a height of 0.
QImage drawn(const QString &name, int height)
{
    // The tribes' map keeps the file name the maps window lists it by.
    const QString file = name == QLatin1String("Tribes") ? QStringLiteral("12Tribes") : name;
    QSvgRenderer renderer(QStringLiteral(":/maps/") + file + QStringLiteral(".svg"));
    const QSize own = renderer.defaultSize();
    if (!renderer.isValid() || own.isEmpty())
        return QImage();
    const QSize size = height > 0 ? QSize(int(height * (double(own.width()) / double(own.height()))), height) : own;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // A thumbnail's lines are finer than its pixels: smoothed, they keep the
    // look of the whole map made small.
    if (height > 0)
        painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return picture;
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

QImage picture(const QString &name)
{
    return kept(name, 0);
}

QImage thumbnail(const QString &name, int height)
{
    return height > 0 ? kept(name, height) : QImage();
}

} // namespace MapPictures
