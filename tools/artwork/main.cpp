// Draws the splash picture: an open book under a rising light, on a night-blue
// ground that leaves the lower band dark for the lines of text drawn over it.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

// Drawn on a 1024 unit square, saved at the splash window's own size: the
// program shows it as it is, with no decoding of a larger picture to scale
// down at every start.
constexpr int side = 1024;
// The drawing functions work in units of side; main scales them by 576 / 1024 = 0.5625, so a pen 2
// units wide comes out a little over one pixel. The saved size can change here without touching a
// coordinate.
constexpr int shownSide = 576;

// Must run first: its opening fill is opaque and covers the whole square, and a new QImage holds
// undefined pixels until something is painted on them.
void drawGround(QPainter &p)
{
    QLinearGradient ground(0, 0, 0, side);
    ground.setColorAt(0.0, QColor(0x0d1b3e));
    ground.setColorAt(0.55, QColor(0x1d2f6b));
    ground.setColorAt(1.0, QColor(0x070d20));
    p.fillRect(0, 0, side, side, ground);

    // Centred at (512, 430) with a radius of about 461 units. The last stop keeps the colour of
    // the one before it and drops alpha to 0, so the glow ends without an edge and the fill beyond
    // the radius adds nothing.
    QRadialGradient light(side / 2.0, side * 0.42, side * 0.45);
    light.setColorAt(0.0, QColor(255, 236, 170, 200));
    light.setColorAt(0.35, QColor(255, 210, 120, 70));
    light.setColorAt(1.0, QColor(255, 210, 120, 0));
    p.fillRect(0, 0, side, side, light);

    // Rays from the light behind the book.
    p.save();
    p.translate(side / 2.0, side * 0.5);
    // The rotation adds up, 15 degrees a turn, so every ray is drawn with the same upward
    // coordinates and its gradient turns with it. After 24 turns the angle is back at its start
    // but the origin is still at the centre, which is why the painter is restored before the book
    // is drawn.
    for (int i = 0; i < 24; ++i) {
        p.rotate(360.0 / 24);
        QLinearGradient ray(0, 0, 0, -side * 0.55);
        ray.setColorAt(0, QColor(255, 230, 160, 60));
        ray.setColorAt(1, QColor(255, 230, 160, 0));
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(-14, -side * 0.55);
        path.lineTo(14, -side * 0.55);
        path.closeSubpath();
        p.fillPath(path, ray);
    }
    p.restore();
}

// Both pages share one outline, mirrored by sign about x = 512, so their outer edges fall at about
// 164 and 860, inside the cover's 143 to 881. The lower curve runs back to the spine, and closing
// the path draws the spine itself.
QPainterPath page(bool left)
{
    const double mid = side / 2.0;
    const double top = side * 0.46;
    const double width = side * 0.34;
    const double sign = left ? -1 : 1;
    QPainterPath path;
    path.moveTo(mid, top + 30);
    path.cubicTo(mid + sign * width * 0.35, top - 30, mid + sign * width * 0.75, top - 10, mid + sign * width, top);
    path.lineTo(mid + sign * width, top + 230);
    path.cubicTo(mid + sign * width * 0.75, top + 220, mid + sign * width * 0.35, top + 200, mid, top + 260);
    path.closeSubpath();
    return path;
}

void drawBook(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Cover under the pages.
    QPainterPath cover;
    cover.addRoundedRect(QRectF(side * 0.14, side * 0.47, side * 0.72, side * 0.27), 18, 18);
    p.fillPath(cover, QColor(0x6b1e1e));
    for (bool left : {true, false}) {
        // Runs from the spine to the outer edge of the page, for the left page from 512 down to
        // 164, so the darker first stop shades the fold on both sides.
        QLinearGradient paper(side / 2.0, 0, left ? side * 0.16 : side * 0.84, 0);
        paper.setColorAt(0, QColor(0xd9c89c));
        paper.setColorAt(0.15, QColor(0xf6ecd0));
        paper.setColorAt(1, QColor(0xfbf4e2));
        p.fillPath(page(left), paper);
        p.setPen(QPen(QColor(0x8a7a55), 2));
        p.drawPath(page(left));
        // Lines of text on the page.
        p.setPen(QPen(QColor(120, 105, 80, 150), 3, Qt::SolidLine, Qt::RoundCap));
        const double sign = left ? -1 : 1;
        for (int line = 0; line < 8; ++line) {
            const double y = side * 0.49 + line * 24;
            const double x0 = side / 2.0 + sign * 40;
            // The remainder gives the lines three lengths in turn: they end about 307, 289 and 271
            // units from the spine, like ragged text.
            const double x1 = side / 2.0 + sign * (side * 0.30 - (line % 3) * 18);
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
    }
    // Ribbon marker.
    QPainterPath ribbon;
    // Starts at about y = 737, just under the pages' lowest point at 731, and is painted last so
    // that it lies over the cover. The third point, higher than its neighbours, cuts the notch in
    // the end.
    ribbon.moveTo(side / 2.0 + 6, side * 0.72);
    ribbon.lineTo(side / 2.0 + 30, side * 0.83);
    ribbon.lineTo(side / 2.0 + 18, side * 0.81);
    ribbon.lineTo(side / 2.0 + 10, side * 0.84);
    ribbon.closeSubpath();
    p.fillPath(ribbon, QColor(0xc9a227));
}

void drawTitle(QPainter &p)
{
    QFont font(QStringLiteral("Serif"));
    // In drawing units: after the painter's scale the letters are about 47 pixels high in the
    // saved picture.
    font.setPixelSize(84);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(font);
    p.setPen(QColor(0xf3e3b5));
    p.drawText(QRectF(0, side * 0.12, side, 120), Qt::AlignCenter, QStringLiteral("Versilo LB"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a QGuiApplication, so it has to exist before drawTitle puts text on the image.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    QImage image(shownSide, shownSide, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(shownSide) / side, double(shownSide) / side);
    drawGround(painter);
    drawBook(painter);
    drawTitle(painter);
    // Painting has to be finished before the image is read for saving.
    painter.end();
    const QString path = dir.filePath(QStringLiteral("splashPctMacWin.png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
