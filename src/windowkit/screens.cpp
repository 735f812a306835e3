/*
 * Decides the screen area that windows are placed in, and shows windows on top with or without
 * handing them the keyboard.
 */
#include "screens.h"

#include "settings/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Titbits {

QRect availableArea()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int index = currentScreenIndex;
    // With two screens, index 2 or -1 falls back to the primary screen; the fixed rectangle below
    // serves only when there is no screen at all.
    const QScreen *screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void showBeside(QWidget *window)
{
    // show() reads this attribute, so it has to be set beforehand.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Qt also keeps the wish on the native window, for every later showing.
    if (QWindow *native = window->windowHandle())
        native->setProperty("_q_showWithoutActivating", QVariant());
}

} // namespace Titbits
