/*
 * Draws a focus frame as a child widget laid over a control's face. Event filters on the control
 * and its face trigger repaints and keep the size in step, and each paint asks the control itself
 * whether it has the focus, so no copy of that state can go stale.
 */
#include "focusring.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

FocusRing *FocusRing::attach(QWidget *control)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(control);
    return new FocusRing(control, area ? area->viewport() : control);
}

FocusRing::FocusRing(QWidget *control, QWidget *face)
    : QWidget(face)
    , m_control(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(face->rect());
    control->installEventFilter(this);
    // A scroll area takes the focus itself, but the ring must match its viewport's size, so both
    // are watched.
    if (face != control)
        face->installEventFilter(this);
    raise();
    show();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    case QEvent::Resize:
        if (watched == parentWidget())
            setGeometry(parentWidget()->rect());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    if (!m_control->hasFocus())
        return;
    QPainter g(this);
    g.setPen(QPen(palette().color(QPalette::Highlight), 2));
    g.setBrush(Qt::NoBrush);
    // The two-pixel pen straddles its path, so the one-pixel inset keeps the whole stroke inside
    // the ring.
    g.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
