/*
 * Tints template icons pixel by pixel and scrolls an item view to its topmost selected row. The
 * pixmap overload converts to an image and back, so the image overload holds the only tinting
 * code.
 */
#include "orvelcocoa.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace OrvelCocoa {

QImage NSIconTemplateSetColor(const QImage &templ, const QColor &colour)
{
    // The loop reads each pixel as one QRgb with colours not multiplied by alpha, which is what
    // this format guarantees whatever the template came in.
    const QImage source = templ.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    result.setDevicePixelRatio(templ.devicePixelRatio());
    const int red = colour.red(), green = colour.green(), blue = colour.blue();
    const int colourAlpha = colour.alpha();
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // The template laid on white, read as a grey level: black is
            // fully covered, white and transparent are not covered at all.
            const int a = qAlpha(in[x]);
            const auto onWhite = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            const int grey = qGray(onWhite(qRed(in[x])), onWhite(qGreen(in[x])), onWhite(qBlue(in[x])));
            // With an opaque colour, black at alpha 128 becomes grey 127 on white and so coverage
            // 128; a colour of alpha 128 brings that down to 64.
            const int coverage = (255 - grey) * colourAlpha / 255;
            out[x] = qRgba(red, green, blue, coverage);
        }
    }
    return result;
}

QPixmap NSIconTemplateSetColor(const QPixmap &templ, const QColor &colour)
{
    if (templ.isNull())
        return QPixmap();
    return QPixmap::fromImage(NSIconTemplateSetColor(templ.toImage(), colour));
}

} // namespace OrvelCocoa

namespace macOSsystImage {

QPixmap SystemImage(const QString &, double, SystemImageWeights, SymbolScale, const QColor &, const QPixmap &)
{
    return QPixmap();
}

} // namespace macOSsystImage

namespace Titbits {

void setScrollPos(QAbstractItemView *list)
{
    if (!list || !list->model() || !list->selectionModel())
        return;
    int firstSelected = -1;
    // The selection comes in no promised row order, so the smallest row is searched for. Rows
    // under another parent are passed over, because their numbers count from that parent and not
    // from the list's root.
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes()) {
        if (index.parent() == list->rootIndex() && (firstSelected < 0 || index.row() < firstSelected))
            firstSelected = index.row();
    }
    if (firstSelected < 0)
        return;
    list->scrollTo(list->model()->index(firstSelected, 0, list->rootIndex()), QAbstractItemView::PositionAtTop);
}

} // namespace Titbits
