#include "menukeys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTextEdit>

namespace {

class MenuKeysFilter : public QObject
{
public:
    static constexpr const char *name = "menuKeys";

    explicit MenuKeysFilter(QAbstractScrollArea *area)
        : QObject(area)
        , m_area(area)
    {
        setObjectName(QLatin1String(name));
        area->installEventFilter(this);
    }

    std::function<void(const QPoint &)> show;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Compared with the parent, not through the guarded pointer: a text
        // area being deleted still sends events (a leave as it hides), and
        // by then it is no longer a scroll area that the pointer may be cast to.
        if (watched != parent())
            return false;
        // The display may turn the Menu key into a context-menu request of
        // its own, sent before the key or after it (a screen reader may ask
        // the same way): the key and its request open one menu between them.
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!asksForMenu(key)) {
                m_keyDue = m_requestDue = false;
                return false;
            }
            event->accept();
            const bool menuKey = key->key() == Qt::Key_Menu;
            if (menuKey && m_keyDue) {
                m_keyDue = false;
                return true;
            }
            m_requestDue = menuKey;
            openMenu();
            return true;
        }
        if (event->type() == QEvent::ContextMenu
            && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            event->accept();
            if (m_requestDue) {
                m_requestDue = false;
                return true;
            }
            if (!m_opening && !QApplication::activePopupWidget()) {
                m_keyDue = true;
                openMenu();
            }
            return true;
        }
        return false;
    }

private:
    static bool asksForMenu(const QKeyEvent *key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
            || (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    }

    // Where the caret is, or the top of the text shown when it is scrolled away.
    QPoint caretPoint() const
    {
        QWidget *viewport = m_area->viewport();
        QRect caret;
        if (auto *text = qobject_cast<QTextEdit *>(m_area.data()))
            caret = text->cursorRect();
        else
            caret = m_area->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-viewport->pos());
        const QPoint at = caret.center();
        if (viewport->rect().contains(at))
            return at;
        return QPoint(qMin(4, viewport->width() / 2), qMin(4, viewport->height() / 2));
    }

    // The menus are modal: the call returns once the menu has closed.
    void openMenu()
    {
        const QPoint at = caretPoint();
        const QPointer<QAbstractScrollArea> area(m_area);
        m_opening = true;
        if (show) {
            show(at);
        } else {
            QWidget *viewport = m_area->viewport();
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &request);
        }
        // The area may have gone with its window.
        if (area)
            m_opening = false;
    }

    QPointer<QAbstractScrollArea> m_area;
    bool m_opening = false;
    // A Menu key whose request came first, or a request whose key did.
    bool m_keyDue = false;
    bool m_requestDue = false;
};

} // namespace

namespace MenuKeys {

void route(QAbstractScrollArea *area, std::function<void(const QPoint &)> show)
{
    auto *filter = static_cast<MenuKeysFilter *>(
        area->findChild<QObject *>(QLatin1String(MenuKeysFilter::name), Qt::FindDirectChildrenOnly));
    if (!filter)
        filter = new MenuKeysFilter(area);
    filter->show = std::move(show);
    // Installed again, the filter hears the keys before any filter set on
    // the area since.
    area->installEventFilter(filter);
}

} // namespace MenuKeys
