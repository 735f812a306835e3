#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <vector>

class QWidget;

// Hands the events of one kind that reach a widget to a handler of the page,
// for the events Qt has no signal for (a press in a text area, a key in a
// list, the pointer entering a check box). A handler that returns true keeps
// the event from the widget.
class EventHook : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(QEvent *event)>;

    static void on(QWidget *widget, QEvent::Type type, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EventHook(QWidget *widget);

    std::vector<std::pair<QEvent::Type, Handler>> m_handlers;
};
