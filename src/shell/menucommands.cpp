/*
 * Looks up a menu item's constant by its text in a hash built once, on the first call.
 */
#include "menucommands.h"

#include <QHash>
#include <QtDebug>

namespace MenuItems {

std::optional<MenuItem> named(const QString &name)
{
    static const QHash<QString, MenuItem> byName = [] {
        QHash<QString, MenuItem> items;
        // Names must differ by more than case, or the later item replaces the earlier.
        for (MenuItem item : all)
            items.insert(QString::fromLatin1(MenuItems::name(item)).toLower(), item);
        return items;
    }();
    const auto it = byName.constFind(name.toLower());
    if (it != byName.constEnd())
        return *it;
    qWarning("No menu item is named \"%s\".", qPrintable(name));
    return std::nullopt;
}

} // namespace MenuItems
