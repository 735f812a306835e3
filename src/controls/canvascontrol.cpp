#include "canvascontrol.h"

#include "controls/projectpicture.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

CanvasControl::CanvasControl(QWidget *parent)
    : QWidget(parent)
{
}

bool CanvasControl::MouseDown(int, int)
{
    return false;
}

void CanvasControl::MouseDrag(int, int)
{
}

void CanvasControl::MouseUp(int x, int y)
{
    Q_EMIT mouseUp(x, y);
}

void CanvasControl::MouseEnter()
{
    Q_EMIT mouseEnter();
}

void CanvasControl::MouseExit()
{
    Q_EMIT mouseExit();
}

qreal CanvasControl::paintRatio(const QPainter &g)
{
    const QPaintDevice *target = g.paintEngine() ? g.paintEngine()->paintDevice() : g.device();
    return target ? target->devicePixelRatioF() : 1.0;
}

QPixmap CanvasControl::pictureFor(const QPainter &g, const ProjectPicture &picture)
{
    return picture.pixmap(paintRatio(g));
}

QPixmap CanvasControl::pictureFor(const QPainter &g, const char *name)
{
    return pictureFor(g, ProjectPicture::named(QLatin1String(name)));
}

void CanvasControl::drawPicture(QPainter &g, const ProjectPicture &picture, QPointF at)
{
    drawPixmap(g, pictureFor(g, picture), at);
}

void CanvasControl::drawPixmap(QPainter &g, const QPixmap &pixmap, QPointF at)
{
    if (!pixmap.isNull())
        g.drawPixmap(at, pixmap);
}

bool CanvasControl::event(QEvent *event)
{
    // The colours follow the light or dark appearance; the next paint shows it.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        update();
    return QWidget::event(event);
}

void CanvasControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && MouseDown(at.x(), at.y())) {
        m_pressClaimed = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void CanvasControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressClaimed) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    MouseDrag(at.x(), at.y());
}

void CanvasControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressClaimed || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressClaimed = false;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

void CanvasControl::enterEvent(QEnterEvent *)
{
    MouseEnter();
}

void CanvasControl::leaveEvent(QEvent *)
{
    MouseExit();
}

void CanvasControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Paint(g);
}
