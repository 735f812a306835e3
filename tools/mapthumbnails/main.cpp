// Draws the map thumbnails the reading and synopsis pages show, at the heights
// they show them, into Resources/maps/: the program reads them there instead
// of drawing every map's place names at start.
//
// mapthumbnails <output folder> <map.svg>...

#include "pagekit/mapdrawing.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: mapthumbnails <output folder> <map.svg>...\n");
        return 2;
    }
    const QDir out(arguments.first());
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    for (const QString &svg : arguments.mid(1)) {
        const QString file = QFileInfo(svg).completeBaseName();
        for (const int height : MapPictures::thumbnailHeights) {
            const QImage picture = MapPictures::draw(svg, height);
            const QString target = out.filePath(MapPictures::thumbnailFileName(file, height));
            if (picture.isNull() || !picture.save(target)) {
                std::fprintf(stderr, "cannot draw %s at %d px into %s\n", qPrintable(svg), height, qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
