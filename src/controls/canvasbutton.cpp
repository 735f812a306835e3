#include "canvasbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

CanvasButton::CanvasButton(int ownerHears, QWidget *parent)
    : QAbstractButton(parent)
    , m_ownerHears(ownerHears)
{
    setFocusPolicy(Qt::TabFocus);
    // Space, Return and a screen reader's press click without a mouse: an
    // owner that acts on the release hears it as one in the button's middle,
    // so the keyboard does whatever the mouse does.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_mouseReleasing || !(m_ownerHears & (OwnerHearsRelease | OwnerHearsReleaseInside)))
            return;
        const QPoint middle = rect().center();
        Q_EMIT mouseUp(middle.x(), middle.y());
    });
}

void CanvasButton::refreshTexts()
{
    const QString name = accessibleText();
    if (name != accessibleName())
        setAccessibleName(name);
    setToolTip(helpTag());
}

bool CanvasButton::hitButton(const QPoint &pos) const
{
    return isInside(pos.x(), pos.y());
}

bool CanvasButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        refreshTexts();
        break;
    // The colours follow the light or dark appearance; the next paint shows it.
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void CanvasButton::changeEvent(QEvent *event)
{
    // A button disabled under a held press forgets the press; the base class
    // lets it up.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_pressHeld = false;
    QAbstractButton::changeEvent(event);
}

void CanvasButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.save();
    Paint(g);
    g.restore();
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // While the keyboard moves the focus, a thin ring in the selection
        // colour shows where it is; a window that merely opened with the focus
        // here looks as it always does.
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(palette().color(QPalette::Highlight), 1));
        g.setBrush(Qt::NoBrush);
        g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

void CanvasButton::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isDown())
        m_pressHeld = true;
}

void CanvasButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool ended = m_pressHeld && event->button() == Qt::LeftButton;
    if (ended) {
        m_pressHeld = false;
        // The highlight comes back only when the pointer leaves and enters
        // again, so the button does not look armed after it has acted.
        m_hoverLit = false;
    }
    const QPoint at = event->position().toPoint();
    // An owner may close the window the button is in when it is clicked.
    const QPointer<CanvasButton> alive(this);
    m_mouseReleasing = true;
    QAbstractButton::mouseReleaseEvent(event);
    if (!alive)
        return;
    m_mouseReleasing = false;
    if (!ended)
        return;
    update();
    if ((m_ownerHears & OwnerHearsRelease) || ((m_ownerHears & OwnerHearsReleaseInside) && isInside(at.x(), at.y())))
        Q_EMIT mouseUp(at.x(), at.y());
}

void CanvasButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CanvasButton::enterEvent(QEnterEvent *event)
{
    m_entered = true;
    m_hoverLit = true;
    refreshTexts();
    update();
    QAbstractButton::enterEvent(event);
    if (m_ownerHears & OwnerHearsHover)
        Q_EMIT mouseEnter();
}

void CanvasButton::leaveEvent(QEvent *event)
{
    m_entered = false;
    m_hoverLit = false;
    update();
    QAbstractButton::leaveEvent(event);
    if (m_ownerHears & OwnerHearsHover)
        Q_EMIT mouseExit();
}

void CanvasButton::focusInEvent(QFocusEvent *event)
{
    refreshTexts();
    QAbstractButton::focusInEvent(event);
}
