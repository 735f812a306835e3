/*
 * Builds a short-lived menu for each context click on a text pane and carries out the item chosen.
 * The two install functions connect a pane's context-menu signal to showMenu, which constructs a
 * CopyZoomMenu, runs it until the user chooses or dismisses it, and passes the result to act.
 * Which items exist is settled in the constructor from the pane's text, selection and reference
 * groups at that moment.
 */
#include "textmenus.h"

#include "apparatus.h"
#include "menuentries.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "refwindows/referencelinks.h"
#include "windowkit/windowrequests.h"
#include "pagekit/menukeys.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Records the column on every press, whichever button, before any menu.
class PressRecorder : public QObject
{
public:
    PressRecorder(QTextEdit *column, int index, std::function<void(int)> record)
        : QObject(column), m_index(index), m_record(std::move(record))
    {
        // Mouse events of a text edit arrive at its viewport, so the filter is set there and not
        // on the column itself. The recorder is a child of the column and lives as long as it
        // does.
        column->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && m_record)
            m_record(m_index);
        // The press is only observed; returning true would keep it from placing the caret or
        // selecting text.
        return false;
    }

private:
    int m_index;
    std::function<void(int)> m_record;
};

void showMenu(QTextEdit *area, const QPoint &position, bool withGroups)
{
    TextMenus::CopyZoomMenu menu(area, withGroups);
    // A pane with neither text nor selection offers no items, so no empty menu pops up.
    if (menu.menu()->isEmpty())
        return;
    menu.act(menu.menu()->exec(area->viewport()->mapToGlobal(position)));
}

} // namespace

namespace TextMenus {

CopyZoomMenu::CopyZoomMenu(QTextEdit *area, bool withGroups) : m_area(area), m_menu(new QMenu(area))
{
    const QString lang = Titbits::interfaceLanguage();
    const bool hasText = !area->document()->isEmpty();
    QString selected = area->textCursor().selectedText();
    // Qt marks paragraph breaks in a selection with U+2029, which is turned into a line break
    // before the text goes to the clipboard.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (!selected.isEmpty()) {
        copyItem = m_menu->addAction(txt::Titbits::kCopy(lang));
        copyItem->setData(selected);
    }
    const QStringList groups = withGroups ? Titbits::groupsOf(area) : QStringList();
    if (hasText && !groups.isEmpty()) {
        m_menu->addSeparator();
        QMenu *sub = m_menu->addMenu(txt::Titbits::kOpenRefs(lang));
        for (int i = 0; i < groups.size(); ++i) {
            QAction *item = sub->addAction(MenuEntries::groupLabel(groups.at(i)));
            item->setData(i);
            groupItems.append(item);
        }
    }
    // Shown, but disabled while no zoom window is there to open.
    if (hasText) {
        m_menu->addSeparator();
        zoomItem = m_menu->addAction(txt::Titbits::kZoomTxt(lang));
        zoomItem->setEnabled(WindowRequests::available(WindowRequest::Zoom));
    }
}

CopyZoomMenu::~CopyZoomMenu()
{
    // The pane is the menu's parent, so without this the menus of past clicks would pile up until
    // the pane is destroyed.
    delete m_menu;
}

void CopyZoomMenu::act(QAction *chosen)
{
    // A dismissed menu hands over a null action.
    if (!chosen || !m_area)
        return;
    if (chosen == copyItem) {
        QGuiApplication::clipboard()->setText(chosen->data().toString());
        // Copying returns before the caret is moved, so the user's selection stays in place.
        return;
    }
    // Zoom shows the whole text, and a group is shown from a plain caret.
    QTextCursor cursor = m_area->textCursor();
    // Moving the position without keeping the anchor drops the selection: one from 5 to 9 leaves a
    // caret at 5.
    cursor.setPosition(cursor.selectionStart());
    m_area->setTextCursor(cursor);
    if (chosen == zoomItem) {
        WindowRequests::ask<WindowRequest::Zoom>(m_area.data());
        return;
    }
    const qsizetype group = groupItems.indexOf(chosen);
    const QStringList groups = Titbits::groupsOf(m_area);
    // The groups are read afresh, so the index taken from the menu is checked against the present
    // list. An action that is no group item has index -1 and does nothing.
    if (group >= 0 && group < groups.size())
        Titbits::bringUpGroupRef(groups.at(group), m_area->window(), m_area);
}

void installSynopsisColumn(QTextEdit *column, int index, std::function<void(int)> record)
{
    new PressRecorder(column, index, std::move(record));
    column->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(column, &QWidget::customContextMenuRequested, column,
                     [column](const QPoint &position) { showMenu(column, position, false); });
    MenuKeys::route(column);
}

void installIntroField(QTextEdit *introFld, const ScriptureStore &store)
{
    ReferenceLinks::install(introFld, store);
    // Removes every handler connected to this signal so far, so it has to follow the link
    // installation and precede the connection below; otherwise an earlier handler could answer the
    // same click, or the new one would be lost.
    QObject::disconnect(introFld, &QWidget::customContextMenuRequested, nullptr, nullptr);
    introFld->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(introFld, &QWidget::customContextMenuRequested, introFld, [introFld](const QPoint &position) {
        // Asks for the keys held at this moment rather than those recorded with the last event.
        if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)
            return;
        showMenu(introFld, position, true);
    });
    MenuKeys::route(introFld);
}

} // namespace TextMenus
