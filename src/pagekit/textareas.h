#pragma once

#include <QTextCursor>

class QAbstractScrollArea;
class QMenu;
class QPoint;
class QTextDocument;

// The program's text areas are rich ones, which lay their whole document out,
// and plain ones, which lay out only the paragraphs in view and so show a long
// entry at once. Both hold a document, a caret and the same menu, yet share no
// class that offers them: these reach them in either.
namespace TextAreas {

QTextDocument *document(const QAbstractScrollArea *area);
QTextCursor cursor(const QAbstractScrollArea *area);
void setCursor(QAbstractScrollArea *area, const QTextCursor &cursor);
// The area's own context menu for a point of its viewport; the caller owns it.
QMenu *standardMenu(QAbstractScrollArea *area, const QPoint &at);

} // namespace TextAreas
