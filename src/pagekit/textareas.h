#pragma once

#include <QTextCursor>

class QAbstractScrollArea;
class QPoint;
class QTextDocument;

// The windows show read-only text in two kinds of area: a QTextEdit, which
// lays its whole text out, and a QPlainTextEdit, which lays out only the
// lines it shows and so suits a list of thousands of verses. Code that serves
// both (menus, speech, clicks) reaches either through these; any other
// widget has no text: no document and a null cursor.
namespace TextAreas {

QTextDocument *document(const QAbstractScrollArea *area);
QTextCursor textCursor(const QAbstractScrollArea *area);
void setTextCursor(QAbstractScrollArea *area, const QTextCursor &cursor);
// The cursor at a point of the area's viewport.
QTextCursor cursorForPosition(const QAbstractScrollArea *area, const QPoint &at);
// The whole text, its paragraphs ending in line feeds.
QString plainText(const QAbstractScrollArea *area);

} // namespace TextAreas
