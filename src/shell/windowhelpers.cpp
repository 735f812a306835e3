#include "windowhelpers.h"

#include "placement.h"
#include "settings/settings.h"

#include "refwindows/refswindows.h"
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

// The screen of that index; a window on no screen at all goes to the primary screen.
const QScreen *screenOrPrimary(int index)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
}

// Gives the window's frame the bounds; the frame moves as a whole, and its
// size changes by what the content loses.
void setFrame(QWidget *window, const QRectF &bounds)
{
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    const QRect target = bounds.toRect();
    window->setGeometry(content.x() + target.x() - frame.x(), content.y() + target.y() - frame.y(),
                        content.width() + target.width() - frame.width(),
                        content.height() + target.height() - frame.height());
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
    if (const QScreen *screen = screenOrPrimary(currentScreenIndex))
        setFrame(window, Placement::boundsWithin(window->frameGeometry(), screen->availableGeometry()));
}

void keepOnScreenBelow(QWidget *window, int top)
{
    const QScreen *screen = screenOrPrimary(QGuiApplication::screens().size() > 1 ? GetScreenIndex(window) : 0);
    if (!screen)
        return;
    // Placed while hidden, the window had no frame yet: what the title bar and
    // borders add may now reach past the area.
    setFrame(window, Placement::boundsWithin(window->frameGeometry(), screen->availableGeometry()));
    const QRect content = window->geometry();
    if (content.top() >= top)
        return;
    const QRect frame = window->frameGeometry();
    const int decoration = frame.height() - content.height();
    setFrame(window, Placement::loweredWithin(frame, frame.top() + top - content.top(), screen->availableGeometry(),
                                              window->minimumHeight() + decoration));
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
