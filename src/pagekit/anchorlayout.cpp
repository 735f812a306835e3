/*
 * Keeps registered controls in step with their host's size. Each entry holds a design rectangle
 * plus accumulated deltas, and every pass recomputes geometry from these rather than from the
 * widget's current one, so repeated resizes do not drift. A host resize or a call to adjust starts
 * a pass.
 */
#include "anchorlayout.h"

#include <QEvent>
#include <QWidget>

AnchorLayout::AnchorLayout(QWidget *host, QPoint hostOrigin, QSize hostDesignSize)
    : QObject(host)
    , m_host(host)
    , m_origin(hostOrigin)
    , m_designSize(hostDesignSize)
{
    host->installEventFilter(this);
}

// Only records the entry; the widget gets its geometry at the next relayout.
void AnchorLayout::add(QWidget *widget, const char *name, int index, QWidget *parent, const QRect &design,
                       unsigned locks, bool placed)
{
    Entry entry;
    entry.widget = widget;
    entry.name = name;
    entry.index = index;
    entry.parent = parent;
    entry.design = design;
    entry.locks = locks;
    entry.placed = placed;
    m_entries.push_back(entry);
}

// Deltas add up over calls, and a widget that was not registered is ignored.
void AnchorLayout::adjust(QWidget *widget, int dx, int dy, int dw, int dh)
{
    for (Entry &entry : m_entries) {
        if (entry.widget != widget)
            continue;
        entry.dx += dx;
        entry.dy += dy;
        entry.dw += dw;
        entry.dh += dh;
        relayout();
        return;
    }
}

// The pointer goes into the vector, so a later add may invalidate it.
const AnchorLayout::Entry *AnchorLayout::entry(const QWidget *widget) const
{
    for (const Entry &entry : m_entries) {
        if (entry.widget == widget)
            return &entry;
    }
    return nullptr;
}

QRect AnchorLayout::openedRect(const Entry &entry) const
{
    QRect rect = entry.base();
    // Holders pass on their moves but not their size changes; the walk ends at the first parent
    // that is not registered.
    for (const Entry *holder = this->entry(entry.parent); holder; holder = this->entry(holder->parent))
        rect.translate(holder->dx, holder->dy);
    return rect;
}

QRect AnchorLayout::windowRect(const Entry &entry, QSize hostSize) const
{
    // With both side locks, a 400 wide control becomes 500 when the host is 100 wider than its
    // design size.
    return Anchor::anchoredRect(openedRect(entry), entry.locks, hostSize - m_designSize);
}

void AnchorLayout::relayout()
{
    const QSize size = m_host->size();
    for (const Entry &entry : m_entries) {
        if (!entry.placed)
            continue;
        QPoint parentOrigin = m_origin;
        if (entry.parent) {
            if (const Entry *holder = this->entry(entry.parent))
                parentOrigin = windowRect(*holder, size).topLeft();
        }
        entry.widget->setGeometry(windowRect(entry, size).translated(-parentOrigin));
    }
}

bool AnchorLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        relayout();
    // The base filter returns false, so the host still handles its own resize.
    return QObject::eventFilter(watched, event);
}
