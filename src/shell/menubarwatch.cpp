#include "menubarwatch.h"

#include "menubar.h"
#include "speech/speaker.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <utility>

namespace {

QTimer &soonTimer()
{
    static QTimer *timer = [] {
        auto *t = new QTimer(qApp);
        t->setSingleShot(true);
        t->setInterval(0);
        QObject::connect(t, &QTimer::timeout, t, [] { MenuBar1::prepareEveryBar(); });
        return t;
    }();
    return *timer;
}

// What a window shows changed without a key or a click: a timer or a thread's
// result filled a list, chose its row, or put a text in an area. Every bar is
// prepared once after the turn, however many changes the turn made.
void shownStateChanged()
{
    if (!soonTimer().isActive())
        MenuBarWatch::prepareSoon();
}

// Follows, from its first Polish on, what the items may depend on in a
// widget: its text and selection, its list's rows and chosen row, its page or
// choice. Widgets of other kinds hold nothing the items read.
void followShownState(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return;
    if (auto *text = qobject_cast<QTextEdit *>(widget)) {
        QObject::connect(text, &QTextEdit::textChanged, text, shownStateChanged);
        QObject::connect(text, &QTextEdit::selectionChanged, text, shownStateChanged);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        QObject::connect(plain, &QPlainTextEdit::textChanged, plain, shownStateChanged);
        QObject::connect(plain, &QPlainTextEdit::selectionChanged, plain, shownStateChanged);
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        QObject::connect(line, &QLineEdit::textChanged, line, shownStateChanged);
        QObject::connect(line, &QLineEdit::selectionChanged, line, shownStateChanged);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        // The lists get their models when they are made, before they show.
        if (QItemSelectionModel *selection = view->selectionModel()) {
            QObject::connect(selection, &QItemSelectionModel::selectionChanged, view, shownStateChanged);
            QObject::connect(selection, &QItemSelectionModel::currentChanged, view, shownStateChanged);
        }
        if (QAbstractItemModel *model = view->model()) {
            // A list emptied or made anew drops its selection without a word.
            QObject::connect(model, &QAbstractItemModel::modelReset, view, shownStateChanged);
            QObject::connect(model, &QAbstractItemModel::rowsInserted, view, shownStateChanged);
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, shownStateChanged);
        }
    } else if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        QObject::connect(stack, &QStackedWidget::currentChanged, stack, shownStateChanged);
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        QObject::connect(tabs, &QTabBar::currentChanged, tabs, shownStateChanged);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, shownStateChanged);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable()) {
        QObject::connect(button, &QAbstractButton::toggled, button, shownStateChanged);
    }
}

// The top-level window an event was sent to, whether to its window on the
// display or straight to a widget.
QWidget *windowOf(QObject *receiver)
{
    if (auto *widget = qobject_cast<QWidget *>(receiver))
        return widget->window();
    if (auto *handle = qobject_cast<QWindow *>(receiver)) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() == handle)
                return window;
        }
    }
    return QApplication::activeWindow();
}

// Watches every event of the application for the bars. An object of its own:
// a menu bar installs and removes itself as the application's filter for its
// Alt key, which would take a filter of the bar's own away with it.
class KeyWatch : public QObject
{
public:
    explicit KeyWatch(MenuBar1 &bar)
        : QObject(&bar)
        , m_bar(bar)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [] { MenuBarWatch::prepareSoon(); });
        connect(&Speaker::instance(), &Speaker::speakingChanged, this, [] { MenuBarWatch::prepareSoon(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return shortcutOverride(watched, static_cast<QKeyEvent *>(event));
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
            // What the user did may have changed what the items depend on:
            // a page shown, a text chosen, an entry edited.
            m_keyPrepared = false;
            MenuBarWatch::prepareSoon();
            break;
        case QEvent::Shortcut:
            m_keyPrepared = false;
            break;
        case QEvent::Polish:
            followShownState(watched);
            break;
        case QEvent::FocusIn:
            // The focus moved by the program, say to a list a search filled.
            shownStateChanged();
            break;
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                MenuBarWatch::prepareSoon();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QKeyCombination keysOf(const QKeyEvent *key)
    {
        return QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
    }

    // A key is offered to its window, the focus widget and that one's parents
    // in turn before Qt matches it against the shortcuts; the bar is prepared
    // where it starts. A key from the display starts at its window; any key
    // ends with a press, a release or a shortcut event.
    bool shortcutOverride(QObject *watched, QKeyEvent *key)
    {
        const QKeyCombination keys = keysOf(key);
        if (watched->isWindowType() || keys != m_keys)
            m_keyPrepared = false;
        if (m_keyPrepared)
            return false;
        m_keyPrepared = true;
        m_keys = keys;
        m_forward = {};
        const std::optional<MenuItem> item = m_bar.itemForKeys(keys);
        if (!item)
            return false;
        QWidget *window = windowOf(watched);
        if (auto *forwarder = dynamic_cast<MenuKeysForwarder *>(window);
            forwarder && forwardLater(*item, forwarder->servedWindow(), key))
            return true;
        if (MenuBar1 *bar = MenuBar1::barOf(window)) {
            bar->prepareMenus();
            return false;
        }
        // A window without a bar of its own (the about window, a map, a
        // reference pop-up, a word list whose window went) still quits the
        // program on the desktop's Quit keys, as every window of it does.
        if (*item != MenuItem::FileQuit || !quitsByItsKeys(window))
            return false;
        m_forward = {*item, window};
        key->accept();
        return true;
    }

    // A box or a dialog answers its own keys, and a menu belongs to its
    // window. A modal window (the export and import, the download) closes
    // with the others, as Cancel or Stop would.
    static bool quitsByItsKeys(const QWidget *window)
    {
        return window && window->isWindow() && !qobject_cast<const QDialog *>(window)
            && window->windowType() != Qt::Popup;
    }

    // The key is taken from Qt's shortcuts and acts on its press, for the
    // window served, when that window's menu offers the item.
    bool forwardLater(MenuItem item, QWidget *served, QKeyEvent *key)
    {
        MenuBar1 *bar = MenuBar1::barOf(served);
        if (!bar || MenuItems::servedByPlatform(item))
            return false;
        bar->prepareMenus();
        if (!bar->item(item)->isEnabled())
            return false;
        m_forward = {item, served};
        key->accept();
        return true;
    }

    bool keyPress(QObject *watched, QKeyEvent *key)
    {
        m_keyPrepared = false;
        if (m_forward.served && keysOf(key) == m_keys) {
            const Forward forward = std::exchange(m_forward, {});
            m_bar.route(forward.item, forward.served);
            return true;
        }
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier)
            return false;
        // F10 opens the first menu of the window's bar, and closes an open one.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menu->close();
            return true;
        }
        MenuBar1 *bar = MenuBar1::barOf(windowOf(watched));
        return bar && bar->isVisible() && bar->openFirstMenu();
    }

    struct Forward
    {
        MenuItem item = MenuItem::FileMenu;
        QPointer<QWidget> served;
    };

    MenuBar1 &m_bar;
    bool m_keyPrepared = false;
    QKeyCombination m_keys;
    Forward m_forward;
};

} // namespace

namespace MenuBarWatch {

void start(MenuBar1 &applicationBar)
{
    new KeyWatch(applicationBar);
}

void prepareSoon()
{
    // The application going down takes the engine with it, whose end tells
    // that reading stopped: no bar is left to prepare, and the timer could
    // no longer be started.
    if (QCoreApplication::closingDown())
        return;
    soonTimer().start();
}

bool preparationPending()
{
    return soonTimer().isActive();
}

} // namespace MenuBarWatch
