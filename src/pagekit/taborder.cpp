#include "taborder.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

const char *const indexProperty = "versiloTabIndex";

int sortKey(const QWidget *control)
{
    const int at = TabOrder::index(control);
    return at < 0 ? INT_MAX : at;
}

// The controls under parent that Tab stops at, in order. A control that takes
// the focus itself is a leaf: its inner parts (a text area's viewport, a
// pop-up's field) are its own business.
void collect(const QWidget *parent, QList<QWidget *> &chain)
{
    QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget *child) { return child->isWindow(); });
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget *a, const QWidget *b) { return sortKey(a) < sortKey(b); });
    for (QWidget *child : std::as_const(children)) {
        if (child->focusPolicy() & Qt::TabFocus)
            chain.append(child);
        else
            collect(child, chain);
    }
}

} // namespace

namespace TabOrder {

void setIndex(QWidget *control, int index)
{
    control->setProperty(indexProperty, index);
}

int index(const QWidget *control)
{
    const QVariant value = control->property(indexProperty);
    return value.isValid() ? value.toInt() : -1;
}

void apply(QWidget *root)
{
    QList<QWidget *> chain;
    collect(root, chain);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace TabOrder
