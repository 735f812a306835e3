#pragma once

// What a desktop test waits for before it acts as a user would, so that it
// acts on what it means to on a machine busy with other work: the window
// framed, placed where Qt has it and shown, in front with the keyboard as the
// window manager sees it too, and the pointer over the widget before a click.
// Keys typed on the display go to the window the X server gives the
// keyboard, a click to the window the X server has at the point: a window the
// window manager has not yet moved, framed or activated takes neither.

#include "../shell/desktoptool.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace OnDesktop {

// Long enough for a display on a machine whose every core is busy.
inline constexpr int patience = 30000;

inline bool xdo(const QStringList &arguments)
{
    int status = -1;
    xdotool(arguments, &status);
    return status == 0;
}

// A reply of the X server's, freed with it.
template<typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    return {reply, &std::free};
}

struct XWindows
{
    xcb_connection_t *x = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_window_t frame = XCB_NONE; // the client's ancestor among the root's children
    xcb_window_t client = XCB_NONE;
};

// The X windows of a widget's window; empty while the X server has none.
inline XWindows xWindowsOf(const QWidget *widget)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWidget *top = widget->window();
    if (!x11 || !top->windowHandle() || !top->testAttribute(Qt::WA_WState_Created))
        return {};
    XWindows found{x11->connection(), XCB_NONE, xcb_window_t(top->winId()), xcb_window_t(top->winId())};
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(found.x, xcb_query_tree(found.x, found.frame), nullptr));
        if (!tree)
            return {};
        found.root = tree->root;
        if (tree->parent == found.root || tree->parent == XCB_NONE)
            return found;
        found.frame = tree->parent;
    }
}

// Where the X server has the window's content now, on the screen.
inline bool xPlace(const XWindows &w, QRect *place)
{
    const auto moved = owned(xcb_translate_coordinates_reply(
        w.x, xcb_translate_coordinates(w.x, w.client, w.root, 0, 0), nullptr));
    const auto shape = owned(xcb_get_geometry_reply(w.x, xcb_get_geometry(w.x, w.client), nullptr));
    if (!moved || !shape)
        return false;
    *place = QRect(moved->dst_x, moved->dst_y, shape->width, shape->height);
    return true;
}

// The window framed by the window manager, shown, and where and as large as
// Qt has it: the widget's geometry follows a move or a resize at once, the X
// window only once the window manager has dealt with it, and a window placed
// before it had its frame is placed again once it has it.
inline bool placedNow(const QWidget *window)
{
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed()
        || window->frameGeometry() == window->geometry())
        return false;
    const XWindows x = xWindowsOf(window);
    QRect place;
    return x.x && x.frame != x.client && xPlace(x, &place) && place == window->geometry();
}

inline bool placed(const QWidget *window)
{
    return QTest::qWaitFor([window] { return placedNow(window); }, patience);
}

// The window the window manager holds active, as xdotool reads it.
inline QString activeOnDisplay()
{
    return xdotool({QStringLiteral("getactivewindow")});
}

// Active as Qt and the window manager both have it, so that keys typed on
// the display reach it.
inline bool active(const QWidget *window)
{
    return QTest::qWaitFor(
        [window] {
            return QApplication::activeWindow() == window
                   && activeOnDisplay() == QString::number(quintptr(window->winId()));
        },
        patience);
}

// Placed, raised and active, as Qt and the window manager both see it.
inline bool inFront(QWidget *window)
{
    if (!window || !placed(window))
        return false;
    if (QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
    }
    return active(window) && placed(window);
}

// Where a click at a point of a widget goes, as the X server would route it
// now; empty when it reaches the widget there. The click goes to the topmost
// window of the screen that holds the point, which must be the frame of the
// widget's window, and lands inside that at the place Qt has for the point.
inline QString whereAClickGoes(const QWidget *widget, QPoint local)
{
    const XWindows w = xWindowsOf(widget);
    if (!w.x)
        return QStringLiteral("no X window");
    const QPoint global = widget->mapToGlobal(local);
    const auto onScreen = owned(xcb_translate_coordinates_reply(
        w.x, xcb_translate_coordinates(w.x, w.root, w.root, int16_t(global.x()), int16_t(global.y())), nullptr));
    const auto inWindow = owned(xcb_translate_coordinates_reply(
        w.x, xcb_translate_coordinates(w.x, w.root, w.client, int16_t(global.x()), int16_t(global.y())), nullptr));
    if (!onScreen || !inWindow)
        return QStringLiteral("the X server did not answer");
    if (onScreen->child != w.frame)
        return QStringLiteral("the X server shows another window at %1,%2").arg(global.x()).arg(global.y());
    const QPoint there(inWindow->dst_x, inWindow->dst_y);
    const QPoint meant = widget->mapTo(widget->window(), local);
    if (there != meant)
        return QStringLiteral("%1,%2 lands at %3,%4 in the window, not at %5,%6")
            .arg(global.x())
            .arg(global.y())
            .arg(there.x())
            .arg(there.y())
            .arg(meant.x())
            .arg(meant.y());
    return {};
}

// The pointer over a point of a widget, as the X server routes it and as
// the widget has seen it come; what kept it from there, or nothing. The
// pointer is moved again while it is elsewhere: the window may have moved
// under it.
inline QString pointAt(QWidget *widget, QPoint local)
{
    QString fault;
    const bool there = QTest::qWaitFor(
        [&] {
            if (!(fault = whereAClickGoes(widget, local)).isEmpty())
                return false;
            const QPoint global = widget->mapToGlobal(local);
            if (QCursor::pos() != global) {
                fault = QStringLiteral("the pointer is not at %1,%2").arg(global.x()).arg(global.y());
                xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                     QString::number(global.y())});
                return false;
            }
            fault = QStringLiteral("the widget has not seen the pointer come");
            return widget->underMouse();
        },
        patience);
    return there ? QString() : fault;
}

// A click of a button (1 the left, 2 the middle) at a point of a widget,
// once the pointer is there; what kept it from there, or nothing. A click
// near the last one within the double-click time would be taken for the
// second of a double click (the word under it selected): it waits for that
// time to have passed.
inline QString clickOn(QWidget *widget, QPoint local, int button = 1)
{
    static QElapsedTimer sinceLastClick;
    if (const QString fault = pointAt(widget, local); !fault.isEmpty())
        return fault;
    const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (sinceLastClick.isValid() && !QTest::qWaitFor([doubleClick] { return sinceLastClick.elapsed() > doubleClick; }, patience))
        return QStringLiteral("the double-click time did not pass");
    if (!xdo({QStringLiteral("click"), QString::number(button)}))
        return QStringLiteral("xdotool did not click");
    sinceLastClick.start();
    return {};
}

} // namespace OnDesktop
