#pragma once

#include "menucommands.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include <array>
#include <optional>

struct LocalizedConstant;

// The program's one menu bar: File, Edit, Font, View, Utility, Window and Help.
// Commands go to the front window's handler for the item, then to the
// application's; the standard editing commands act on the focused text field.
//
// Qt draws a menu bar only inside the window that owns it, so a window that
// shows the application's bar holds a copy, built by the same steps, its
// commands routed through the application's bar. Every bar's keys act only in
// its own window, so a key never meets two matching shortcuts.
//
// Each bar holds the states of its own window: what its menu would show if it
// were opened now. They are worked out again whenever the active window
// changes, a window shows or hides, the user's input may have changed what
// they depend on, a window's content changed without it (a timer or a thread
// filled a list, chose its row, put a text in an area, moved the focus), and
// before a key is matched against the shortcuts, so that a shortcut, the
// opened menu and a screen reader all find the same states.
class MenuBar1 : public QMenuBar
{
    Q_OBJECT

public:
    static MenuBar1 &instance();
    ~MenuBar1() override;
    // A copy of the application's bar for the window, owned by it.
    static MenuBar1 *copyFor(QWidget *window);
    // The bar a window shows, or null.
    static MenuBar1 *barOf(const QWidget *window);
    // The bar whose items the enable-menus events and the menu handlers set
    // and read: the one being prepared, or the one of the window a command
    // runs for; at any other time the application's.
    static MenuBar1 &current();

    // The action of an item; a menu answers with its menu action. An item
    // taken out of its menu keeps its action.
    QAction *item(MenuItem item) const;
    // Takes an entry out of its menu; false, with a warning, when it is in none.
    bool removeItem(MenuItem item);
    // Takes a whole top-level menu out of the bar; false, with a warning, when
    // the item is no menu of the bar.
    bool closeMenu(MenuItem menu);

    // The application's handlers and enable-menus event.
    void setApplicationTarget(MenuCommandTarget *target) { m_application = target; }

    // Brings this bar's enabled, checked and captions up to date: auto-enable
    // defaults, then the enable-menus events of the application and of the
    // front window: the bar's own window (the active one for a bar that no
    // window holds), or the one named. Items that no handler serves stay
    // disabled.
    void prepareMenus();
    void prepareMenus(QWidget *front);
    // Every bar for its own window; soon, once for every call made before it.
    static void prepareEveryBar();
    static void prepareEveryBarSoon();
    // A preparation of every bar is asked for and not yet made: until it is,
    // an item may still show what it showed before the last change.
    static bool preparationPending();

    // Every caption from its constant in the interface language; Exit keeps the
    // system's language, Options the caption kept at start.
    void loadMenuNames(const QString &prefsCaption);

    // Shortcut texts such as "Ctrl+Shift+A", "Ctrl-Cntl+J" or "Ctrl-Cntl+shift+J".
    static QKeySequence shortcutFromText(const QString &text);
    // The item whose shortcut the keys are, if any.
    std::optional<MenuItem> itemForKeys(QKeyCombination keys) const;

    // Runs a command as if the user had chosen the entry, for the active
    // window or the one named.
    void route(MenuItem item);
    void route(MenuItem item, QWidget *front);

    // Opens the first menu, as F10 does; the arrow keys then move along the bar.
    bool openFirstMenu();

    // The front window, while the menus are prepared or a command runs for
    // it, else the active window, when it takes menu commands of its own;
    // else null.
    MenuCommandTarget *frontTarget() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Entry
    {
        QAction *action = nullptr;
        const LocalizedConstant *caption = nullptr;
        bool autoEnable = true;
    };
    enum class Kind { Application, Copy, Workbench };
    class CurrentBar;

    MenuBar1();
    MenuBar1(Kind kind, QWidget *window);
    void build();
    // A new copy starts with what the application's bar holds.
    void followOriginal();
    MenuBar1 &application();
    // Where the states of a preparation are worked out before they are set
    // on the bar, so that a bar shows no state between two.
    MenuBar1 &workbench();
    void takeStates(const MenuBar1 &from);
    // The window whose commands this bar's entries are.
    QWidget *ownWindow() const;
    void chosen(MenuItem item);
    void menuAboutToShow();
    void prepareBar(MenuBar1 &bar, QWidget *front);
    void prepareForFront(MenuBar1 &bench, QWidget *front);
    void routeToFront(MenuItem item);
    QAction *addEntry(QMenu *menu, MenuItem item, const LocalizedConstant *caption, const char *fixedCaption,
                      const QString &shortcut, bool autoEnable, QAction::MenuRole role = QAction::NoRole);
    QMenu *addMenu(QMenu *parent, MenuItem item, const LocalizedConstant *caption);
    static void setKeys(QAction *action, const QList<QKeySequence> &keys);
    void addSeparator(QMenu *menu, MenuItem item);
    void keep(MenuItem item, QAction *action, const LocalizedConstant *caption, bool autoEnable);
    // The field the editing items of the window act on; with no window
    // named, the field of the window that has the keyboard.
    static QWidget *keyboardField(QWidget *window);
    void followKeyboardField();
    void prepareEditCommands(QWidget *front);
    bool runEditCommand(MenuItem item);

    std::array<Entry, MenuItems::count> m_entries;
    Kind m_kind = Kind::Application;
    MenuCommandTarget *m_application = nullptr;
    // Only in a copy and the workbench: the application's bar.
    MenuBar1 *m_original = nullptr;
    MenuBar1 *m_workbench = nullptr;
    QPointer<QWidget> m_front;
    // Where the keyboard was when this bar took it to be walked by keys.
    QPointer<QWidget> m_fieldBeforeKeys;
};
