#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QPoint;
class QTextEdit;
class QWidget;

namespace Titbits {
// Colours every reference of the area's text as a link and keeps its lists and
// groups; the groups stay with the area they were made from.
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
// A click on link-coloured text opens its reference; the context menu offers
// the area's groups. The pages and windows that show marked text use this.
void install(QTextEdit *area);
// Adds one item per group of the area to a menu; the chosen one is shown.
void addGroupItems(QMenu *menu, QTextEdit *area);
// The link colour at a position of the area, if any.
bool isLinkAt(const QTextEdit *area, int position);
} // namespace ReferenceLinks
