/*
 * Keeps top-level widgets in order of their last activation, fed by the application's focus window
 * signal. follow() has to run first: until then recent() is empty and lastActiveBesides() finds
 * nothing.
 */
#include "windoworder.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class Follower : public QObject
{
public:
    Follower()
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &Follower::activated);
    }

    QList<QPointer<QWidget>> order;

private:
    void activated(QWindow *window)
    {
        QWidget *widget = widgetOf(window);
        if (!widget || (widget->windowType() == Qt::Popup) || widget->windowType() == Qt::ToolTip)
            return;
        // Taking the widget out before putting it in front keeps it listed once; entries whose
        // window was deleted have turned null and go too.
        order.removeAll(widget);
        order.removeAll(nullptr);
        order.prepend(widget);
    }

    static QWidget *widgetOf(const QWindow *window)
    {
        // The focus window is null when the program loses the focus; the order then stays as it
        // was.
        if (!window)
            return nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window)
                return widget;
        }
        return nullptr;
    }
};

Follower *follower = nullptr;

} // namespace

namespace WindowOrder {

void follow()
{
    if (!follower && qApp)
        follower = new Follower;
    if (follower && !follower->parent())
        follower->setParent(qApp);
}

QList<QWidget *> recent()
{
    QList<QWidget *> windows;
    if (!follower)
        return windows;
    // Hidden windows are skipped but not removed, so they regain their place when shown again.
    for (const QPointer<QWidget> &window : std::as_const(follower->order)) {
        if (window && window->isVisible())
            windows.append(window.data());
    }
    return windows;
}

QWidget *lastActiveBesides(const QWidget *window)
{
    for (QWidget *candidate : recent()) {
        if (candidate != window)
            return candidate;
    }
    return nullptr;
}

} // namespace WindowOrder
