#pragma once

#include <QTextCursor>

class QAbstractScrollArea;
class QMenu;
class QPoint;
class QTextDocument;

// The program's text areas are rich ones (QTextEdit), which lay their whole
// document out, and plain ones (QPlainTextEdit), which lay out only the
// paragraphs in view and so show a long entry or a list of thousands of
// verses at once. Both hold a document, a caret and the same menu, yet share
// no class that offers them: code that serves both (menus, speech, clicks)
// reaches them through these. Any other widget has no text: no document and
// a null cursor.
namespace TextAreas {

QTextDocument *document(const QAbstractScrollArea *area);
QTextCursor textCursor(const QAbstractScrollArea *area);
void setTextCursor(QAbstractScrollArea *area, const QTextCursor &cursor);
// The cursor at a point of the area's viewport.
QTextCursor cursorForPosition(const QAbstractScrollArea *area, const QPoint &at);
// The whole text, its paragraphs ending in line feeds.
QString plainText(const QAbstractScrollArea *area);
// The area's own context menu for a point of its viewport; the caller owns it.
QMenu *standardMenu(QAbstractScrollArea *area, const QPoint &at);

} // namespace TextAreas
