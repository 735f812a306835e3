#include "mappictures.h"

#include <QHash>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace MapPictures {

QImage picture(const QString &name)
{
    static QHash<QString, QImage> drawn;
    const auto found = drawn.constFind(name);
    if (found != drawn.constEnd())
        return *found;
    // The tribes' map keeps the file name the maps window lists it by.
    const QString file = name == QLatin1String("Tribes") ? QStringLiteral("12Tribes") : name;
    QSvgRenderer renderer(QStringLiteral(":/maps/") + file + QStringLiteral(".svg"));
    QImage picture;
    if (renderer.isValid()) {
        picture = QImage(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    drawn.insert(name, picture);
    return picture;
}

} // namespace MapPictures
