#include "screens.h"

#include "settings/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Titbits {

QRect availableArea()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int index = currentScreenIndex;
    const QScreen *screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace Titbits
