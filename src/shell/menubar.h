#pragma once

#include <QAction>
#include <QMenuBar>

struct LocalizedConstant;
class MenuCommandTarget;

// The program's one menu bar: File, Edit, Font, View, Utility, Window and Help,
// every entry named. Commands go to the front window's handler for the item's
// name, then to the application's; the standard editing commands act on the
// focused text field.
class MenuBar1 : public QMenuBar
{
    Q_OBJECT

public:
    static MenuBar1 &instance();

    // An entry anywhere in the bar by name, ignoring case; menus and submenus
    // are found by their menu action. Null when there is none.
    QAction *item(const QString &name) const;
    // Takes an entry out of its menu; false when no entry has the name.
    bool removeItem(const QString &name);
    // Takes a whole top-level menu out of the bar.
    bool closeMenu(const QString &name);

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
    void route(const QString &name);

private:
    MenuBar1();
    void build();
    QAction *addEntry(QMenu *menu, const char *name, const LocalizedConstant *caption, const char *fixedCaption,
                      const QString &shortcut, bool autoEnable, QAction::MenuRole role = QAction::NoRole);
    QMenu *addMenu(QMenu *parent, const char *name, const LocalizedConstant *caption, bool autoEnable = true);
    void addSeparator(QMenu *menu, const char *name);
    MenuCommandTarget *frontTarget() const;
    bool servedByPlatform(const QString &name) const;
    void prepareEditCommands();
    bool runEditCommand(const QString &name);

    MenuCommandTarget *m_application = nullptr;
};
