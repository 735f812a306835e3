#include "windowhelpers.h"

#include "placement.h"
#include "settings/settings.h"

#include "refwindows/refswindows.h"
#include "windowkit/windowroles.h"

#include <QApplication>
#include <QMargins>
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

// What the window manager adds around the window's content.
QMargins ownFrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    return {content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
            frame.bottom() - content.bottom()};
}

// The frame a window has, or, before the window manager has framed it, the
// frame it will get: that of another framed window of the program, as one
// window manager frames the windows of a program alike.
QMargins frameMargins(const QWidget *window)
{
    const QMargins own = ownFrameMargins(window);
    if (!own.isNull())
        return own;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup
            || other->windowType() == Qt::ToolTip)
            continue;
        if (const QMargins margins = ownFrameMargins(other); !margins.isNull())
            return margins;
    }
    return {};
}

// The frame rectangle, from the content and the frame it has or will have.
QRectF frameRect(const QWidget *window, const QMargins &margins)
{
    return QRectF(window->geometry().marginsAdded(margins));
}

// Gives the window's frame the bounds: the content is placed inside them, so
// that the frame moves as a whole and its size changes by what the content
// loses. The content is what Qt can place before the window manager has told
// it the frame.
void setFrame(QWidget *window, const QRectF &bounds, const QMargins &margins)
{
    window->setGeometry(bounds.toRect().marginsRemoved(margins));
}

// The frame's screen area: the screen holding the window, as the screen
// index of the shared module records it.
const QScreen *placementScreen(const QWidget *window)
{
    return screenOrPrimary(QGuiApplication::screens().size() > 1 ? Titbits::GetScreenIndex(window) : 0);
}

// The screen has the last word over the least size a window was drawn with:
// on a screen smaller than that the window gives way, and its content scrolls
// or its layout shrinks, rather than its frame running off the screen.
void yieldTo(QWidget *window, const QSize &room)
{
    const QSize least = window->minimumSize();
    if (const QSize fitting = least.boundedTo(room); fitting != least)
        window->setMinimumSize(fitting);
}

void clampFrame(QWidget *window)
{
    if (const QScreen *screen = placementScreen(window)) {
        const QMargins margins = frameMargins(window);
        const QRect available = screen->availableGeometry();
        yieldTo(window, available.size().shrunkBy(margins));
        QRectF bounds = Placement::boundsWithin(frameRect(window, margins), available);
        // A window whose content lies inside the area is not one left past its
        // edge: the borders the desktop puts round it do not push it out.
        if (available.contains(window->geometry()))
            bounds = Placement::pulledInside(bounds, available);
        setFrame(window, bounds, margins);
    }
}

// A window placed before the window manager framed it was placed with the
// frame it was expected to get. Once it is shown with its real frame, it is
// placed again if that frame differs, so that its title bar is on the screen.
class FrameCheck : public QObject
{
public:
    // One check per window, with the frame of its latest placement.
    static void watch(QWidget *window, const QMargins &expected)
    {
        for (QObject *child : window->children()) {
            if (auto *check = dynamic_cast<FrameCheck *>(child)) {
                check->m_expected = expected;
                return;
            }
        }
        new FrameCheck(window, expected);
    }

protected:
    FrameCheck(QWidget *window, const QMargins &expected)
        : QObject(window)
        , m_window(window)
        , m_expected(expected)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The first paint comes after the window was mapped, and so framed.
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            if (ownFrameMargins(m_window) != m_expected)
                clampFrame(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
    QMargins m_expected;
};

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
    keepFrameOnScreen(window);
}

QSize roomInsideFrame(const QWidget *window)
{
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen *screen = placementScreen(owner);
    return screen ? screen->availableGeometry().size().shrunkBy(frameMargins(window)) : QSize();
}

void fitFrameToScreen(QWidget *window)
{
    const QSize room = roomInsideFrame(window);
    if (room.isValid()) {
        yieldTo(window, room);
        window->resize(window->size().boundedTo(room));
    }
}

void keepFrameOnScreen(QWidget *window)
{
    if (!window->isVisible() && ownFrameMargins(window).isNull())
        FrameCheck::watch(window, frameMargins(window));
    clampFrame(window);
}

void moveContent(QWidget *window, QPoint topLeft)
{
    window->setGeometry(QRect(topLeft, window->size()));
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
