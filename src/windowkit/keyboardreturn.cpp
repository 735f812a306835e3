#include "keyboardreturn.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// A window the keyboard can be given to: menus, tool tips and the splash
// come and go without being one.
bool takesKeyboard(const QWidget *widget)
{
    if (!widget->isWindow() || widget->testAttribute(Qt::WA_DontShowOnScreen)
        || widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

// True when the window is inside the other one, across window boundaries: a
// box of a modal window is not blocked by it.
bool within(const QWidget *widget, const QWidget *outer)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == outer)
            return true;
    }
    return false;
}

class Returner : public QObject
{
public:
    explicit Returner(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

    QPointer<QWidget> mainWindow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every event of the program passes here: the cheapest test first.
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate
             && type != QEvent::WindowDeactivate)
            || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow())
            return false;
        if (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) {
            activation(window, type == QEvent::WindowActivate);
            return false;
        }
        // A window the window manager hides (minimised, on another desktop)
        // leaves the keyboard to it.
        if (event->spontaneous() || !takesKeyboard(window))
            return false;
        if (type == QEvent::Show)
            opened(window);
        else
            closed(window);
        return false;
    }

private:
    void opened(QWidget *window)
    {
        if (!m_origins.contains(window))
            connect(window, &QObject::destroyed, this, [this](QObject *gone) { m_origins.remove(gone); });
        m_origins.insert(window, cameFrom(QApplication::activeWindow(), window));
        // A window opened in the turn another closed (the window a file
        // dialog's choice opens) is where the keyboard goes, not back.
        if (m_scheduled && !window->testAttribute(Qt::WA_ShowWithoutActivating))
            m_pending = window;
    }

    // The first window still open on the way back from candidate, through
    // the windows each one was opened from; never besides itself.
    QWidget *cameFrom(QWidget *candidate, const QWidget *besides) const
    {
        // Bounded, though a window reopened from one it opened could make a loop.
        for (int step = 0; candidate && step < 64; ++step) {
            if (candidate != besides && candidate->isVisible() && takesKeyboard(candidate))
                return candidate;
            candidate = m_origins.value(candidate);
        }
        return nullptr;
    }

    // Qt lets go of the active window as soon as the program hides it,
    // before the window is told it is hidden: which window that was is kept
    // until its close has been dealt with, or the window manager names
    // another.
    void activation(QWidget *window, bool active)
    {
        m_droppedBy = !active && window->isHidden() ? window : nullptr;
    }

    void closed(QWidget *window)
    {
        // The keyboard was the program's: with this window, or with one closed
        // in this turn. A window closing while no window of the program is
        // active (the user works elsewhere) takes nothing.
        const QWidget *active = QApplication::activeWindow();
        const bool held = active == window || m_droppedBy == window || m_pending == window
                          || (!active && m_droppedBy && m_droppedBy->isHidden());
        if (!held)
            return;
        m_pending = cameFrom(m_origins.value(window), window);
        if (!m_pending && mainWindow != window)
            m_pending = mainWindow;
        // Once the windows closed in this turn are all gone: the last of them
        // says where the keyboard goes.
        if (!m_scheduled) {
            m_scheduled = true;
            QMetaObject::invokeMethod(this, &Returner::giveBack, Qt::QueuedConnection);
        }
    }

    void giveBack()
    {
        m_scheduled = false;
        // The closes of this turn are dealt with here: what they noted is
        // spent, whether or not a window of the program is given the keyboard.
        // With none given it, no word of the window manager follows to clear it.
        m_droppedBy = nullptr;
        QWidget *target = cameFrom(m_pending, nullptr);
        m_pending = nullptr;
        if (!target && mainWindow && mainWindow->isVisible())
            target = mainWindow;
        // While a modal window is open, the keyboard can only be there.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible() && takesKeyboard(modal)
                                                               && !(target && within(target, modal)))
            target = modal;
        if (target && !target->isMinimized())
            target->activateWindow();
    }

    QHash<const QObject *, QPointer<QWidget>> m_origins;
    QPointer<QWidget> m_pending;
    QPointer<QWidget> m_droppedBy;
    bool m_scheduled = false;
};

// Goes with the application object: one made again gets a returner of its own.
QPointer<Returner> returner;

} // namespace

namespace KeyboardReturn {

void follow(QWidget *mainWindow)
{
    if (!qApp)
        return;
    if (!returner)
        returner = new Returner(qApp);
    returner->mainWindow = mainWindow;
}

} // namespace KeyboardReturn
