/*
 * Paints a colour swatch from nested rectangles, changes its colour through Qt's picker, and turns
 * mouse presses and releases on a picture label into signals with widget coordinates.
 */
#include "swatches.h"

#include "controls/appearance.h"
#include "localization/catalogue.h"
#include "localization/language.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

mCanvas::mCanvas(QWidget *parent)
    : CanvasButton(OwnerHearsRelease, parent)
{
}

bool mCanvas::chooseColor(const QString &prompt)
{
    // A cancelled picker returns an invalid colour, so mColor is overwritten only after the check.
    const QColor chosen = QColorDialog::getColor(mColor, this, prompt);
    if (!chosen.isValid())
        return false;
    mColor = chosen;
    update();
    return true;
}

void mCanvas::Paint(QPainter &g)
{
    const int W = width(), H = height();
    const QColor frame = Appearance::darkTingeColor(this);
    g.fillRect(QRect(0, 0, W, 1), frame);
    g.fillRect(QRect(0, 0, 1, H), frame);
    g.fillRect(QRect(0, H - 1, W, 1), frame);
    g.fillRect(QRect(W - 1, 0, 1, H), frame);
    g.fillRect(QRect(1, 1, W - 2, H - 2), isDown() ? frame : Appearance::lightTingeColor(this));
    // At 20 by 20 the colour covers pixels 2 to 17 each way and the fill beneath shows as the
    // ring; at 4 or less there is no room for it.
    if (W > 4 && H > 4)
        g.fillRect(QRect(2, 2, W - 4, H - 4), mColor);
}

QString mCanvas::accessibleText() const
{
    return txt::Controls::kChooseColor(Titbits::interfaceLanguage());
}

NSColorWell::NSColorWell(QWidget *parent)
    : CanvasControl(parent)
{
}

mImageWell::mImageWell(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void mImageWell::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseDown(at.x(), at.y());
    // Accepted, the press does not travel on to the parent widget.
    event->accept();
}

void mImageWell::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseUp(at.x(), at.y());
    event->accept();
}
