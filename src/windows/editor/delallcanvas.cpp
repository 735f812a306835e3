/*
 * Draws a button's face and gives its accessible text from one caption, looked up at each call, so
 * both follow the interface language.
 */
#include "delallcanvas.h"

#include "controls/appearance.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "typefaces/families.h"

#include <QPainter>

delAllCanvas::delAllCanvas(QWidget *parent)
    : CanvasButton(OwnerHearsRelease, parent)
{
}

QString delAllCanvas::caption() const
{
    return txt::Titbits::kDelAll(Titbits::interfaceLanguage());
}

void delAllCanvas::Paint(QPainter &g)
{
    g.setPen(isEnabled() ? Appearance::textColor(this) : Appearance::disabledTextColor(this));
    if (Titbits::banglaInUse()) {
        QFont font(Titbits::banglaFamily());
        font.setPixelSize(18);
        font.setBold(true);
        g.setFont(font);
    } else {
        g.setFont(this->font());
    }
    // The point is the left end of the baseline, not a top corner: letters stand on y = 16 and a
    // larger font grows upwards.
    g.drawText(QPointF(4, 16), caption());
}

QString delAllCanvas::accessibleText() const
{
    return caption();
}
