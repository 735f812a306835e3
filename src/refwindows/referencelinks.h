#pragma once

#include "scripture/references/references.h"

#include <QString>
#include <QStringList>

class QMenu;
class QAbstractScrollArea;
class QWidget;
class ScriptureStore;

// The areas are rich or plain text areas.
namespace Titbits {
// Colours every reference of the area's text as a link and keeps its lists,
// groups and link positions beside the area. The area must have been given
// to ReferenceLinks::install.
void createRefs(QAbstractScrollArea *area);
// Selects the reference around the caret and shows it.
void prepareRef(QAbstractScrollArea *area, QWidget *window);
// Shows the verses of one reference, or says why it cannot.
void bringUpRef(const QString &reference, QWidget *window, QAbstractScrollArea *area);
// Shows the verses of every reference of one group.
void bringUpGroupRef(const QString &group, QWidget *window, QAbstractScrollArea *area);
// The groups of the text last marked in this area.
QStringList groupsOf(const QAbstractScrollArea *area);
} // namespace Titbits

namespace ReferenceLinks {
// Makes the area one whose references can be marked, and whose verses come
// from store, which must outlive it. A click on a link opens its reference;
// the context menu offers the area's groups. A link is a place in the text,
// kept beside the area, never a colour: text of the link colour is no link,
// and a link stays one whatever colour it is given later. An area is
// installed once; a second call changes nothing.
void install(QAbstractScrollArea *area, const ScriptureStore &store);
// Adds one item per group of the area to a menu; the chosen one is shown.
void addGroupItems(QMenu *menu, QAbstractScrollArea *area);
// Whether a position of the area lies on a link.
bool isLinkAt(const QAbstractScrollArea *area, int position);
// Where the area's links lie now, edits since the marking followed.
QList<References::Link> linksOf(const QAbstractScrollArea *area);
} // namespace ReferenceLinks
