/*
 * Turns a picture's size into the size it is shown at and the window around it, and file or map
 * names into list labels and rows. Nothing is kept between calls. mapRow counts by position in
 * builtInFiles, so reordering that list renumbers the maps.
 */
#include "picturefit.h"

#include <algorithm>

namespace PictureFit {

Fit fit(QSize picture, QSize available, int listColumn)
{
    Fit result;
    const int W = picture.width();
    const int H = picture.height();
    const int roomW = available.width() - listColumn;
    const int roomH = available.height() - 33;
    int w = W;
    int h = H;
    if (roomW >= W && roomH > H) {
        result.scaled = false;
    } else {
        const double ratio = double(W) / double(H);
        // With 1600 by 800 in a room of 1000 by 600, the width decides: 1000 by 500. In a room
        // only 400 high the height takes over: 800 by 400.
        if (roomW < W) {
            w = roomW;
            h = int(w / ratio);
            if (roomH < h) {
                h = roomH;
                w = int(h * ratio);
            }
        } else {
            h = roomH;
            w = int(h * ratio);
            if (roomW < w) {
                w = roomW;
                h = int(w / ratio);
            }
        }
        result.scaled = true;
    }
    // Dropping the fraction can leave nothing of a flat picture: 3000 by 1 brought to a width of
    // 1000 gets height 0, raised here to 1.
    result.picture = QSize(std::max(w, 1), std::max(h, 1));
    result.windowWidth = result.picture.width() + listWidth;
    result.windowHeight = std::max(result.picture.height(), minimumHeight);
    result.pictureTop = result.picture.height() < minimumHeight ? (minimumHeight - result.picture.height()) / 2 : 0;
    return result;
}

QString userLabel(const QString &fileName)
{
    QString extension;
    const QStringList fields = fileName.split(QLatin1Char('.'));
    const bool dotName = fileName.startsWith(QLatin1Char('.')) && fields.size() == 2;
    if (fields.size() > 1 && !dotName && !fields.last().contains(QLatin1Char(' ')))
        extension = fields.last();
    const qsizetype at = fileName.indexOf(QLatin1Char('.') + extension);
    return at >= 0 ? fileName.left(at) : fileName;
}

QStringList builtInFiles()
{
    return {QStringLiteral("Middle_East_OT"), QStringLiteral("12Tribes"), QStringLiteral("Israel_OT"),
            QStringLiteral("New_Testament_World"), QStringLiteral("Israel_NT"), QStringLiteral("Paul_Journeys"),
            QStringLiteral("templesJer"), QStringLiteral("Bible_Scroll")};
}

int mapRow(const QString &mapName)
{
    // The pages name the tribes' map "Tribes".
    const QString file = mapName == QLatin1String("Tribes") ? QStringLiteral("12Tribes") : mapName;
    const int row = int(builtInFiles().indexOf(file));
    // Rows 5 to 7 exist but give -1, as an unknown name does.
    return row >= 0 && row <= 4 ? row : -1;
}

} // namespace PictureFit
