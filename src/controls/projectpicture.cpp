/*
 * Renders named SVG resources at three scales, keeps the results for later calls, and hands out
 * the one that suits a screen's pixel ratio.
 */
#include "projectpicture.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

QImage render(QSvgRenderer &renderer, QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * scale)));
    }
    // Set after painting: set earlier, the ratio would make the painter scale the drawing a second
    // time.
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

ProjectPicture ProjectPicture::named(const QString &name)
{
    static QHash<QString, ProjectPicture> loaded;
    const auto found = loaded.constFind(name);
    if (found != loaded.constEnd())
        return *found;

    ProjectPicture picture;
    QSvgRenderer renderer(QStringLiteral(":/controls/icons/%1.svg").arg(name));
    if (renderer.isValid() && !renderer.defaultSize().isEmpty()) {
        picture.m_size = renderer.defaultSize();
        for (int scale = 1; scale <= 3; ++scale)
            picture.m_renderings[scale - 1] = render(renderer, picture.m_size, scale);
    }
    // A null picture is stored too, so a missing name is tried only once.
    loaded.insert(name, picture);
    return picture;
}

QPixmap ProjectPicture::pixmap(qreal devicePixelRatio) const
{
    if (isNull())
        return QPixmap();
    // The 0.01 absorbs rounding noise: 2.005 gives 2, while 1.25 gives 2 and 4 is capped at 3.
    const int scale = std::clamp(int(std::ceil(devicePixelRatio - 0.01)), 1, 3);
    return QPixmap::fromImage(m_renderings[scale - 1]);
}
