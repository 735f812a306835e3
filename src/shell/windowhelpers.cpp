#include "windowhelpers.h"

#include "placement.h"
#include "settings.h"

#include "scripture/references/refswindows.h"
#include "windowkit/windowroles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QList<QRect> screenRects()
{
    QList<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

} // namespace

namespace Titbits {

int GetScreenIndex(const QWidget *window)
{
    return Placement::screenIndexFor(window->geometry(), screenRects());
}

void resetBounds(QWidget *window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    currentScreenIndex = screens.size() > 1 ? GetScreenIndex(window) : 0;
    // A window on no screen at all goes to the primary screen.
    const QScreen *screen = currentScreenIndex >= 0 && currentScreenIndex < screens.size()
        ? screens.at(currentScreenIndex)
        : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    const QRectF bounds = Placement::boundsWithin(frame, screen->availableGeometry());
    // The frame moves as a whole; its size changes by what the content loses.
    const QRect target = bounds.toRect();
    window->setGeometry(content.x() + target.x() - frame.x(), content.y() + target.y() - frame.y(),
                        content.width() + target.width() - frame.width(),
                        content.height() + target.height() - frame.height());
}

void closeRefsWin()
{
    refsWin::closeIfOpen();
}

void CloseTheWindows()
{
    closeRefsWin();
    if (QWidget *window = WordInserterWindow::lastOpen())
        window->close();
}

void AnimateWindowWFS(QWidget *window, int time, int flags)
{
    // There is no system animation to run here; what the caller relies on is
    // the hide or the repaint that follows it.
    Q_UNUSED(time);
    constexpr int hideFlag = 0x10000;
    if (flags & hideFlag)
        window->hide();
    else
        window->update();
}

} // namespace Titbits
