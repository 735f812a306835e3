/*
 * Runs handlers ahead of a widget's own event handling. A widget has one hook, its child, which
 * on() creates at the first call and reuses afterwards; handlers run in the order added until one
 * returns true, which keeps the event from the widget.
 */
#include "eventhook.h"

#include <QWidget>

EventHook::EventHook(QWidget *widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

void EventHook::on(QWidget *widget, QEvent::Type type, Handler handler)
{
    EventHook *hook = widget->findChild<EventHook *>(QString(), Qt::FindDirectChildrenOnly);
    if (!hook)
        hook = new EventHook(widget);
    hook->m_handlers.emplace_back(type, std::move(handler));
}

bool EventHook::eventFilter(QObject *watched, QEvent *event)
{
    for (const auto &[type, handler] : m_handlers) {
        if (type == event->type() && handler(event))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
