/*
 * Turns QTreeWidget into a flat list whose owner can supply callbacks for comparing rows and
 * painting cells. Sorting reaches the owner through the row type's operator<, painting through the
 * delegate, and each falls back to Qt's own behaviour when no callback is set. Column widths are
 * kept as text and worked out again whenever the list is resized. The selection overrides can hold
 * on to the last chosen row, and make a row chosen in code the current one.
 */
#include "listbox.h"

#include <QHeaderView>
#include <QPainter>

#include <algorithm>

namespace {

// AddRow() makes rows of this type. A plain QTreeWidgetItem put into the list is compared by Qt's
// rules when it stands on the left, even with CompareRows set.
class ListRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        // treeWidget() is null for an item outside a tree; the cast then gives null and Qt's
        // comparison is used.
        auto *list = qobject_cast<ListBox *>(treeWidget());
        if (list && list->CompareRows) {
            const int column = list->sortColumn();
            int result = 0;
            // The callback works on row numbers, so both items are looked up first; the casts are
            // there because the lookup takes non-const pointers. A callback that returns false
            // leaves the decision to Qt.
            if (list->CompareRows(list->indexOfTopLevelItem(const_cast<ListRow *>(this)),
                                  list->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(&other)), column, result))
                return result < 0;
        }
        return QTreeWidgetItem::operator<(other);
    }
};

class ListDelegate : public QStyledItemDelegate
{
public:
    ListDelegate(ListBox *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        paintCellBackground(m_list->CellBackgroundPaint, painter, option, index);
        if (m_list->CellTextPaint) {
            painter->save();
            // True means the handler drew the cell's content, so the default drawing is skipped;
            // on false the usual text follows.
            const bool done = m_list->CellTextPaint(*painter, index.row(), index.column(), option.rect);
            painter->restore();
            if (done)
                return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A height of 0 or less keeps the height the style works out.
        if (m_list->defaultRowHeight() > 0)
            size.setHeight(m_list->defaultRowHeight());
        return size;
    }

private:
    ListBox *m_list;
};

} // namespace

// Also used by the delegate of HitListBox. Saving and restoring the painter keeps the handler's
// pen, brush or clip from leaking into the text drawn next.
void paintCellBackground(const CellPainter &paint, QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index)
{
    if (!paint)
        return;
    painter->save();
    paint(*painter, index.row(), index.column(), option.rect);
    painter->restore();
}

ListBox::ListBox(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setColumnCount(1);
    setUniformRowHeights(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new ListDelegate(this));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int column) {
        Q_EMIT CellClick(indexOfTopLevelItem(item), column);
    });
}

void ListBox::setColumnWidths(const QString &widths)
{
    m_columnWidths = widths;
    applyColumnWidths();
}

void ListBox::setDefaultRowHeight(int height)
{
    m_rowHeight = height;
    // Has the view lay out its rows again, which asks the delegate for the new height.
    doItemsLayout();
}

QTreeWidgetItem *ListBox::AddRow(const QString &text)
{
    // Constructing the item with the list as parent appends it and makes the list its owner.
    auto *row = new ListRow(this);
    row->setText(0, text);
    return row;
}

QList<int> ListBox::resolveColumnWidths(const QString &widths, int columns, int total)
{
    QList<int> result(columns, -1);
    // Empty parts are dropped, not counted: "10,,20" sets the first two columns, not the first and
    // third.
    const QStringList parts = widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    int given = 0;
    for (int i = 0; i < columns && i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        bool ok = false;
        // For "50%,30" with 4 columns and a total of 200 the first two become 100 and 30. The
        // other two share the remaining 70 and get 35 each. A part that is no whole number, such
        // as "12.5%", or is negative also leaves its column open.
        const int value = part.endsWith(QLatin1Char('%')) ? part.chopped(1).toInt(&ok) * total / 100 : part.toInt(&ok);
        if (ok && value >= 0) {
            result[i] = value;
            given += value;
        }
    }
    const int open = int(std::count(result.cbegin(), result.cend(), -1));
    if (open > 0) {
        // When the given widths exceed the total, the open columns get 0 instead of a negative
        // width.
        const int share = std::max(0, total - given) / open;
        for (int &width : result) {
            if (width < 0)
                width = share;
        }
    }
    return result;
}

void ListBox::applyColumnWidths()
{
    // A single column is stretched to the full width by the header.
    if (columnCount() < 2)
        return;
    const QList<int> widths = resolveColumnWidths(m_columnWidths, columnCount(), viewport()->width());
    for (int i = 0; i < widths.size(); ++i)
        setColumnWidth(i, widths.at(i));
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags command = QTreeWidget::selectionCommand(index, event);
    // Only commands that can take a row out of the selection need the check; a plain click, which
    // clears and selects, passes unchanged.
    if (!m_selectionRequired || !(command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return command;
    // Taking away a row leaves none only when it is the one selected.
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Toggling a different row would add it, so only the sole selected row itself is held.
    if (rows.size() == 1 && rows.first().row() == index.row() && rows.first().parent() == index.parent())
        return QItemSelectionModel::NoUpdate;
    return command;
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // A row chosen without the mouse or the keys (by a screen reader, or by
    // code) becomes the current row, as a click makes it: the pages read the
    // chosen row as the current one. Runs before itemSelectionChanged is
    // heard, so that its handlers find the row current.
    const QModelIndex current = currentIndex();
    if (!selected.isEmpty() && (!current.isValid() || !selectionModel()->isSelected(current))) {
        const QModelIndex chosen = selected.indexes().constFirst();
        // Keeps the current column where there is one. NoUpdate leaves the selection alone, so
        // this does not run again through a further selection change.
        selectionModel()->setCurrentIndex(chosen.siblingAtColumn(current.isValid() ? current.column() : 0),
                                          QItemSelectionModel::NoUpdate);
    }
    QTreeWidget::selectionChanged(selected, deselected);
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}
