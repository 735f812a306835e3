#pragma once

#include "menucommands.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include <array>

struct LocalizedConstant;

// The program's one menu bar: File, Edit, Font, View, Utility, Window and Help.
// Commands go to the front window's handler for the item, then to the
// application's; the standard editing commands act on the focused text field.
//
// Qt draws a menu bar only inside the window that owns it, so a window that
// shows the application's bar holds a copy: built by the same steps, its
// entries showing what the application's bar holds and its commands routed
// through it. Every bar's keys act only in its own window, so a key never
// meets two matching shortcuts.
class MenuBar1 : public QMenuBar
{
    Q_OBJECT

public:
    static MenuBar1 &instance();
    // A copy of the application's bar for the window, owned by it.
    static MenuBar1 *copyFor(QWidget *window);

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

    // Brings enabled, checked and captions up to date: auto-enable defaults,
    // then the enable-menus events of the application and the front window
    // (the active one, or the one named). Items that no handler serves stay
    // disabled. Runs also before a key is matched against the shortcuts.
    void prepareMenus();
    void prepareMenus(QWidget *front);

    // Every caption from its constant in the interface language; Exit keeps the
    // system's language, Options the caption kept at start.
    void loadMenuNames(const QString &prefsCaption);

    // Shortcut texts such as "Ctrl+Shift+A", "Ctrl-Cntl+J" or "Ctrl-Cntl+shift+J".
    static QKeySequence shortcutFromText(const QString &text);

    // Runs a command as if the user had chosen the entry, for the active
    // window or the one named.
    void route(MenuItem item);
    void route(MenuItem item, QWidget *front);

    // The front window, while the menus are prepared or a command runs for
    // it, else the active window, when it takes menu commands of its own;
    // else null.
    MenuCommandTarget *frontTarget() const;

Q_SIGNALS:
    // States or captions changed: the copies show them.
    void prepared();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QAction *action = nullptr;
        const LocalizedConstant *caption = nullptr;
        bool autoEnable = true;
    };

    MenuBar1();
    explicit MenuBar1(QWidget *window);
    void build();
    // A copy shows the entries and states of the application's bar.
    void followOriginal();
    // The window whose commands this bar's entries are.
    QWidget *ownWindow() const;
    void chosen(MenuItem item);
    void menuAboutToShow();
    void prepareForFront();
    void routeToFront(MenuItem item);
    bool firstSightOfKey(const QEvent *event);
    bool isShortcut(QKeyCombination keys) const;
    QAction *addEntry(QMenu *menu, MenuItem item, const LocalizedConstant *caption, const char *fixedCaption,
                      const QString &shortcut, bool autoEnable, QAction::MenuRole role = QAction::NoRole);
    QMenu *addMenu(QMenu *parent, MenuItem item, const LocalizedConstant *caption);
    void addSeparator(QMenu *menu, MenuItem item);
    void keep(MenuItem item, QAction *action, const LocalizedConstant *caption, bool autoEnable);
    void prepareEditCommands();
    bool runEditCommand(MenuItem item);

    std::array<Entry, MenuItems::count> m_entries;
    MenuCommandTarget *m_application = nullptr;
    // Only in a copy: the application's bar.
    MenuBar1 *m_original = nullptr;
    QPointer<QWidget> m_front;
    // The key being offered, until it is released; the event is only
    // compared, never read.
    struct KeySeen
    {
        const QEvent *event = nullptr;
        QKeyCombination keys;
    };
    KeySeen m_keySeen;
};
