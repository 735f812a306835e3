#include "canvascontrol.h"

#include "controls/projectpicture.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>

namespace CanvasPaint {

qreal paintRatio(const QPainter &g)
{
    const QPaintDevice *target = g.paintEngine() ? g.paintEngine()->paintDevice() : g.device();
    return target ? target->devicePixelRatioF() : 1.0;
}

QPixmap pictureFor(const QPainter &g, const ProjectPicture &picture)
{
    return picture.pixmap(paintRatio(g));
}

QPixmap pictureFor(const QPainter &g, const char *name)
{
    return pictureFor(g, ProjectPicture::named(QLatin1String(name)));
}

void drawPicture(QPainter &g, const ProjectPicture &picture, QPointF at)
{
    drawPixmap(g, pictureFor(g, picture), at);
}

void drawPixmap(QPainter &g, const QPixmap &pixmap, QPointF at)
{
    if (!pixmap.isNull())
        g.drawPixmap(at, pixmap);
}

} // namespace CanvasPaint

CanvasControl::CanvasControl(QWidget *parent)
    : QWidget(parent)
{
}

bool CanvasControl::event(QEvent *event)
{
    // The colours follow the light or dark appearance; the next paint shows it.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        update();
    return QWidget::event(event);
}

void CanvasControl::enterEvent(QEnterEvent *)
{
    Q_EMIT mouseEnter();
}

void CanvasControl::leaveEvent(QEvent *)
{
    Q_EMIT mouseExit();
}

void CanvasControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Paint(g);
}
