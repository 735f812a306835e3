#pragma once

#include "pagekit/anchorgeometry.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Keeps the controls placed on one host widget (a page, the window's content)
// at their design rectangles, moved and stretched by their locks as the host
// is resized. Rectangles are in window coordinates, also for a control nested
// in another registered control: the layout turns them into the parent's
// coordinates. A container moved by its open handler takes its children
// along, as a frame does with what it holds.
class AnchorLayout : public QObject
{
public:
    struct Entry
    {
        QWidget *widget = nullptr;
        const char *name = "";
        int index = -1;          // element of a control set, -1 for a single control
        QWidget *parent = nullptr; // the registered control holding it; nullptr: the host
        QRect design;            // window coordinates at the window's design size
        unsigned locks = Anchor::NoLocks;
        // False for a control whose class places itself (an overlay scroll bar
        // covers its list); its design rectangle is kept all the same.
        bool placed = true;
        // What the control's open handler changed, added to the design rectangle.
        int dx = 0, dy = 0, dw = 0, dh = 0;

        QRect base() const { return QRect(design.x() + dx, design.y() + dy, design.width() + dw, design.height() + dh); }
    };

    // hostOrigin: where the host's top-left corner lies in window coordinates;
    // hostDesignSize: the host's size when the window has its design size.
    AnchorLayout(QWidget *host, QPoint hostOrigin, QSize hostDesignSize);

    void add(QWidget *widget, const char *name, int index, QWidget *parent, const QRect &design, unsigned locks,
             bool placed = true);
    // An open handler's move or resize of its control, kept through later resizes.
    void adjust(QWidget *widget, int dx, int dy, int dw = 0, int dh = 0);
    // The design rectangle with the open handlers' changes of the control and
    // the moves of the containers holding it.
    QRect openedRect(const Entry &entry) const;
    // Window-coordinate rectangle of a registered control for a host of this size.
    QRect windowRect(const Entry &entry, QSize hostSize) const;
    void relayout();

    const std::vector<Entry> &entries() const { return m_entries; }
    const Entry *entry(const QWidget *widget) const;
    QPoint hostOrigin() const { return m_origin; }
    QSize hostDesignSize() const { return m_designSize; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_host;
    QPoint m_origin;
    QSize m_designSize;
    std::vector<Entry> m_entries;
};
