#pragma once

// The menus that open while a test runs, each caught by its own Show event:
// a menu that opens and closes again between two looks of a poll is still
// seen. Its items are noted, and the one asked for is reached with the arrow
// keys and chosen with Return, as a user does it; a menu without it is left
// with Escape. The keys go the way the test sends them: straight to the menu
// offscreen, through the display on a desktop.

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>

class MenuWatch : public QObject
{
public:
    enum class Key { Down, Return, Escape };
    // Sends one key to the menu; false when it could not be sent.
    using Press = std::function<bool(QMenu *menu, Key key)>;

    MenuWatch(QString choose, Press press)
        : m_choose(std::move(choose))
        , m_press(std::move(press))
    {
        qApp->installEventFilter(this);
    }

    // How many menus opened, and the items of the last one.
    int menus = 0;
    QStringList items;
    // Return was sent on the item asked for.
    bool chosen = false;
    // A menu went away before its item was chosen or it was left.
    bool closedByItself = false;

    bool seen() const { return menus > 0; }

    // The key's name as xdotool types it on a display.
    static QString keyName(Key key)
    {
        switch (key) {
        case Key::Down: return QStringLiteral("Down");
        case Key::Return: return QStringLiteral("Return");
        case Key::Escape: return QStringLiteral("Escape");
        }
        return QString();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu || !menu->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            opened(menu);
        } else if (event->type() == QEvent::Hide && menu == m_menu) {
            if (!m_done)
                closedByItself = true;
            disconnect(menu, &QMenu::hovered, this, nullptr);
            m_menu = nullptr;
        }
        return false;
    }

private:
    void opened(QMenu *menu)
    {
        ++menus;
        m_menu = menu;
        m_done = false;
        m_steps = 0;
        items.clear();
        bool offered = false;
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            items << item->text();
            offered = offered || (!m_choose.isEmpty() && item->text() == m_choose && item->isEnabled());
        }
        m_offered = offered;
        // Each arrow is followed by the next once the menu has shown its move:
        // on a desktop the keys arrive some time after they are sent.
        connect(menu, &QMenu::hovered, this, [this] { step(); }, Qt::QueuedConnection);
        // The keys go once the menu has finished showing.
        QMetaObject::invokeMethod(this, [this] { step(); }, Qt::QueuedConnection);
    }

    void step()
    {
        QMenu *menu = m_menu;
        if (!menu || m_done || !menu->isVisible())
            return;
        const QAction *active = menu->activeAction();
        if (m_offered && active && active->text() == m_choose) {
            m_done = true;
            chosen = m_press(menu, Key::Return);
            return;
        }
        if (!m_offered || m_steps++ > 20) {
            m_done = true;
            m_press(menu, Key::Escape);
            return;
        }
        m_press(menu, Key::Down);
    }

    QString m_choose;
    Press m_press;
    QPointer<QMenu> m_menu;
    bool m_offered = false;
    bool m_done = false;
    int m_steps = 0;
};
