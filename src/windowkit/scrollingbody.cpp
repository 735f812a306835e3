/*
 * Scrolls content of a fixed size and keeps the focused control in view. Each focus change in the
 * application is checked, and only one inside the content moves the view.
 */
#include "scrollingbody.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

ScrollingBody::ScrollingBody(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control of the content, and the area follows
    // the focus, however it came; the area itself is no stop.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(content);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && widget() && widget()->isAncestorOf(now))
            showWhole(now);
    });
}

QSize ScrollingBody::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return widget()->size() + QSize(frame, frame);
}

void ScrollingBody::showWhole(const QWidget *control)
{
    const QRect rect(control->mapTo(widget(), QPoint(0, 0)), control->size());
    // The margins reach from the centre to the edges; the extra 1 makes up for halves rounded
    // down.
    ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 1, rect.height() / 2 + 1);
}

QSize ScrollingBody::windowSizeWithin(QSize whole, QSize room) const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize size = whole.boundedTo(room);
    // With whole 400x600, room 800x500 and a bar of 16, the height is cut to 500, so the width
    // grows to 416 and nothing scrolls sideways.
    if (size.height() < whole.height())
        size.setWidth(std::min(whole.width() + bar, room.width()));
    if (size.width() < whole.width())
        size.setHeight(std::min(whole.height() + bar, room.height()));
    return size;
}
