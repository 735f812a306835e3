#pragma once

#include "menucommands.h"

#include <QAction>
#include <QMenuBar>

#include <array>

struct LocalizedConstant;

// The program's one menu bar: File, Edit, Font, View, Utility, Window and Help.
// Commands go to the front window's handler for the item, then to the
// application's; the standard editing commands act on the focused text field.
class MenuBar1 : public QMenuBar
{
    Q_OBJECT

public:
    static MenuBar1 &instance();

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
    // then the enable-menus events of the application and the front window.
    // Items that no handler serves stay disabled.
    void prepareMenus();

    // Every caption from its constant in the interface language; Exit keeps the
    // system's language, Options the caption kept at start.
    void loadMenuNames(const QString &prefsCaption);

    // Shortcut texts such as "Ctrl+Shift+A", "Ctrl-Cntl+J" or "Ctrl-Cntl+shift+J".
    static QKeySequence shortcutFromText(const QString &text);

    // Runs a command as if the user had chosen the entry.
    void route(MenuItem item);

    // The active window when it takes menu commands of its own, else null.
    MenuCommandTarget *frontTarget() const;

private:
    struct Entry
    {
        QAction *action = nullptr;
        const LocalizedConstant *caption = nullptr;
        bool autoEnable = true;
    };

    MenuBar1();
    void build();
    QAction *addEntry(QMenu *menu, MenuItem item, const LocalizedConstant *caption, const char *fixedCaption,
                      const QString &shortcut, bool autoEnable, QAction::MenuRole role = QAction::NoRole);
    QMenu *addMenu(QMenu *parent, MenuItem item, const LocalizedConstant *caption);
    void addSeparator(QMenu *menu, MenuItem item);
    void keep(MenuItem item, QAction *action, const LocalizedConstant *caption, bool autoEnable);
    void prepareEditCommands();
    bool runEditCommand(MenuItem item);

    std::array<Entry, MenuItems::count> m_entries;
    MenuCommandTarget *m_application = nullptr;
};
