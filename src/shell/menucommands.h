#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QTextEdit;
class QWidget;

// Every item of the menu bar: menus, entries and separators. The bar, the
// handlers and the enable-menus events name items by these constants, so a
// misspelt item is a compile error; the names are those of the items' text
// form, used where a name comes in as text.
#define VERSILO_MENU_ITEMS(X)                                                                                    \
    X(FileMenu) X(FileClose) X(UntitledSeparator0) X(fileSave) X(UntitledSeparator1)                              \
    X(fileImpNotes) X(subImportIntro) X(subImportNotes) X(subImportTheo)                                          \
    X(fileExpNotes) X(subExpIntro) X(subExpNotes) X(subExpTheo) X(win32Separator) X(FileQuit)                     \
    X(EditMenu) X(EditUndo) X(UntitledMenu1) X(EditCut) X(EditCopy) X(EditPaste) X(EditClear) X(UntitledMenu0)    \
    X(EditSelectAll) X(UntitledSeparator3) X(editSpeech) X(StartSpeechMenu) X(stopSpeechMenu)                     \
    X(UntitledSeparator11) X(createAudioMenu) X(UntitledSeparator10) X(editCreateNote) X(UntitledSeparator6)      \
    X(menuPreferences)                                                                                            \
    X(fontMenu) X(fontBigger) X(fontSmaller) X(UntitledSeparator9) X(FontsBold)                                   \
    X(ViewMenu) X(subLang) X(viewSeparator) X(viewToolbar) X(UntitledSeparator12)                                 \
    X(viewRef) X(viewWord) X(viewTopic) X(viewCompare) X(viewGospel) X(viewConc) X(viewOther)                     \
    X(UtilityMenu) X(utilAbbrev) X(utilInserter) X(utilAlpha) X(UntitledSeparator2) X(utilIntro) X(utilNotes)    \
    X(utilEditor) X(UntitledSeparator4) X(utilPict) X(utilVersion) X(utilStatistics) X(UntitledSeparator)         \
    X(utilHebrew) X(utilMonths)                                                                                   \
    X(WindowMenu) X(windowMinimize) X(windowzoom)                                                                 \
    X(HelpMenu) X(appleAbout) X(winHelpSeparator) X(appleUpdate) X(appleSep)

enum class MenuItem {
#define VERSILO_MENU_ENUMERATOR(name) name,
    VERSILO_MENU_ITEMS(VERSILO_MENU_ENUMERATOR)
#undef VERSILO_MENU_ENUMERATOR
};

namespace MenuItems {

inline constexpr const char *names[] = {
#define VERSILO_MENU_NAME(name) #name,
    VERSILO_MENU_ITEMS(VERSILO_MENU_NAME)
#undef VERSILO_MENU_NAME
};
#undef VERSILO_MENU_ITEMS

inline constexpr int count = int(std::size(names));

inline constexpr std::array<MenuItem, count> all = [] {
    std::array<MenuItem, count> items{};
    for (int i = 0; i < count; ++i)
        items[i] = MenuItem(i);
    return items;
}();

constexpr const char *name(MenuItem item)
{
    return names[int(item)];
}

// The standard editing commands, which act on the focused text field when no
// handler of the program takes them, as the platform has them act.
constexpr bool servedByPlatform(MenuItem item)
{
    switch (item) {
    case MenuItem::EditUndo:
    case MenuItem::EditCut:
    case MenuItem::EditCopy:
    case MenuItem::EditPaste:
    case MenuItem::EditClear:
    case MenuItem::EditSelectAll:
        return true;
    default:
        return false;
    }
}

// The item of a name given as text, ignoring case. A name that no item has is
// reported as a warning: it is a fault of the caller, never a silent skip.
std::optional<MenuItem> named(const QString &name);

} // namespace MenuItems

// A window or the application binds its menu handlers to items. A handler
// returns true when it has handled the command.
class MenuBindings
{
public:
    using Handler = std::function<bool()>;

    // With a test of availability, the item is bound only while it answers
    // true: a command whose window is missing stays disabled, as if unbound.
    void bind(MenuItem item, Handler handler, std::function<bool()> available = {})
    {
        m_handlers[int(item)] = std::move(handler);
        m_available[int(item)] = std::move(available);
    }
    bool binds(MenuItem item) const
    {
        const std::function<bool()> &available = m_available[int(item)];
        return m_handlers[int(item)] && (!available || available());
    }
    // Runs the handler bound to the item; false when there is none.
    bool run(MenuItem item) const { return binds(item) && m_handlers[int(item)](); }

private:
    std::array<Handler, MenuItems::count> m_handlers;
    std::array<std::function<bool()>, MenuItems::count> m_available;
};

// What the menu bar asks of the application and of the front window.
class MenuCommandTarget
{
public:
    virtual ~MenuCommandTarget() = default;
    virtual const MenuBindings &menuBindings() const = 0;
    // Enables, disables, checks and re-captions items before the menus are used.
    virtual void Event_EnableMenuItems() {}
    // The text area whose selection the Edit menu reads aloud; none by default.
    virtual QTextEdit *speechArea() const { return nullptr; }
};

// A small window that works for the window behind it, as the word lists do:
// the menu keys pressed in it act as they would in that window.
class MenuKeysForwarder
{
public:
    virtual ~MenuKeysForwarder() = default;
    // The window served now, or null.
    virtual QWidget *servedWindow() const = 0;
};
