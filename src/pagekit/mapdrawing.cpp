#include "mapdrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace MapPictures {

QString fileOf(const QString &name)
{
    // The tribes' map keeps the file name the maps window lists it by.
    return name == QLatin1String("Tribes") ? QStringLiteral("12Tribes") : name;
}

QString thumbnailFileName(const QString &file, int height)
{
    return QStringLiteral("%1-%2.png").arg(file).arg(height);
}

QSize ownSize(const QString &svgPath)
{
    const QSvgRenderer renderer(svgPath);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QImage drawAt(const QString &svgPath, const std::function<QSize(QSize own)> &sizeFor, bool smoothAlways)
{
    QSvgRenderer renderer(svgPath);
    const QSize own = renderer.defaultSize();
    if (!renderer.isValid() || own.isEmpty())
        return QImage();
    const QSize size = sizeFor(own);
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // A smaller picture's lines are finer than its pixels: smoothed, they keep
    // the look of the whole map made small.
    if (size != own || smoothAlways)
        painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return picture;
}

QImage draw(const QString &svgPath, int height)
{
    return drawAt(svgPath, [height](QSize own) {
        return height > 0 ? QSize(int(height * (double(own.width()) / double(own.height()))), height) : own;
    });
}

} // namespace MapPictures
