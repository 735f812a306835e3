#pragma once

#include "scripture/references/references.h"

#include <QString>
#include <QStringList>

class QMenu;
class QTextEdit;
class QWidget;
class ScriptureStore;

namespace Titbits {
// Colours every reference of the area's text as a link and keeps its lists,
// groups and link positions beside the area. The area must have been given
// to ReferenceLinks::install.
void createRefs(QTextEdit *area);
// Selects the reference around the caret and shows it.
void prepareRef(QTextEdit *area, QWidget *window);
// Shows the verses of one reference, or says why it cannot.
void bringUpRef(const QString &reference, QWidget *window, QTextEdit *area);
// Shows the verses of every reference of one group.
void bringUpGroupRef(const QString &group, QWidget *window, QTextEdit *area);
// The groups of the text last marked in this area.
QStringList groupsOf(const QTextEdit *area);
} // namespace Titbits

namespace ReferenceLinks {
// Makes the area one whose references can be marked, and whose verses come
// from store, which must outlive it. A click on a link opens its reference;
// the context menu offers the area's groups. A link is a place in the text,
// kept beside the area, never a colour: text of the link colour is no link,
// and a link stays one whatever colour it is given later. An area is
// installed once; a second call changes nothing.
void install(QTextEdit *area, const ScriptureStore &store);
// Adds one item per group of the area to a menu; the chosen one is shown.
void addGroupItems(QMenu *menu, QTextEdit *area);
// Whether a position of the area lies on a link.
bool isLinkAt(const QTextEdit *area, int position);
// Where the area's links lie now, edits since the marking followed.
QList<References::Link> linksOf(const QTextEdit *area);
} // namespace ReferenceLinks
