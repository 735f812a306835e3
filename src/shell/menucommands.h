#pragma once

#include <QHash>
#include <QString>

#include <functional>

// A window or the application binds its menu handlers to item names. A handler
// returns true when it has handled the command; names compare ignoring case.
class MenuBindings
{
public:
    using Handler = std::function<bool()>;

    void bind(const QString &itemName, Handler handler) { m_handlers.insert(itemName.toLower(), std::move(handler)); }
    bool binds(const QString &itemName) const { return m_handlers.contains(itemName.toLower()); }
    // Runs the handler bound to the name; false when there is none.
    bool run(const QString &itemName) const
    {
        const auto it = m_handlers.constFind(itemName.toLower());
        return it != m_handlers.constEnd() && (*it)();
    }

private:
    QHash<QString, Handler> m_handlers;
};

// What the menu bar asks of the application and of the front window.
class MenuCommandTarget
{
public:
    virtual ~MenuCommandTarget() = default;
    virtual const MenuBindings &menuBindings() const = 0;
    // Enables, disables, checks and re-captions items before the menus are used.
    virtual void Event_EnableMenuItems() {}
};
