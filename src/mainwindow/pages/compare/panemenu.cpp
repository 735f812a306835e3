#include "panemenu.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/eventhook.h"
#include "pagekit/menukeys.h"
#include "refwindows/referencelinks.h"
#include "pagekit/speechmenus.h"
#include "windowkit/windowrequests.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTextEdit>

namespace PaneMenu {

namespace {

enum class Item { Copy = 1, Zoom };

QString selectedText(const QTextEdit *area)
{
    QString text = area->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QAction *addItem(QMenu *menu, const QString &caption, Item kind, const QVariant &tag = {})
{
    QAction *action = menu->addAction(caption);
    action->setProperty("paneItem", int(kind));
    action->setData(tag);
    return action;
}

} // namespace

void build(QTextEdit *area, QMenu *menu)
{
    if (SpeechMenus::loadContextual(area, menu))
        menu->addSeparator();
    if (area->document()->isEmpty())
        return;
    const QString lang = Titbits::interfaceLanguage();
    const QString selection = selectedText(area);
    if (selection.size() > 1) {
        addItem(menu, txt::Titbits::kCopy(lang), Item::Copy, selection);
        menu->addSeparator();
    }
    // Shown, but disabled while no zoom window is there to open.
    addItem(menu, txt::Titbits::kZoomTxt(lang), Item::Zoom)->setEnabled(WindowRequests::available(WindowRequest::Zoom));
    // The reference groups of a pane whose references are links; each item
    // shows its group itself.
    ReferenceLinks::addGroupItems(menu, area);
}

bool act(const QAction *item, QTextEdit *area)
{
    if (!item)
        return false;
    if (SpeechMenus::isSpeechItem(item))
        return SpeechMenus::doSpeech(item);
    switch (Item(item->property("paneItem").toInt())) {
    case Item::Copy:
        QGuiApplication::clipboard()->setText(item->data().toString());
        return true;
    case Item::Zoom: {
        QTextCursor cursor = area->textCursor();
        cursor.clearSelection();
        area->setTextCursor(cursor);
        WindowRequests::ask<WindowRequest::Zoom>(area);
        return true;
    }
    }
    return false;
}

void exec(QTextEdit *area, int x, int y)
{
    QMenu menu(area);
    build(area, &menu);
    if (menu.isEmpty())
        return;
    act(menu.exec(area->viewport()->mapToGlobal(QPoint(x, y))), area);
}

void onRequest(QTextEdit *area, std::function<bool(int, int)> handler)
{
    EventHook::on(area->viewport(), QEvent::ContextMenu, [handler = std::move(handler)](QEvent *event) {
        const QPoint at = static_cast<QContextMenuEvent *>(event)->pos();
        return handler(at.x(), at.y());
    });
    MenuKeys::route(area);
}

} // namespace PaneMenu
