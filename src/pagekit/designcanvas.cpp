/*
 * Lets connected slots draw through a painter that lives only for the paint event.
 */
#include "designcanvas.h"

#include <QPainter>

void DesignCanvas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Q_EMIT Paint(g);
}
