/*
 * Shows search hits in a tree view over a model that holds verse numbers and makes a row's
 * description only when it is asked for. A request for text or italics goes from data() to row(),
 * which runs the describe callback and keeps its answer in m_rows. m_verses and m_rows must keep
 * the same length and order, so they change together between the model's begin and end notices.
 * The view adds selection handling on top, and moves the current row before it reports a new
 * choice.
 */
#include "hitlistbox.h"

#include "listbox.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

// --- The model

void HitListModel::setVerses(QList<int> verses, Describe describe)
{
    beginResetModel();
    m_verses = std::move(verses);
    // Sized from the member, since the argument has been moved from. The entries are default-made,
    // and a negative verseIndex marks them as not yet described.
    m_rows = QList<WordSearch::HitRow>(m_verses.size());
    m_describe = std::move(describe);
    endResetModel();
}

void HitListModel::clear()
{
    // An already empty model sends no reset to its views.
    if (m_verses.isEmpty())
        return;
    setVerses({}, {});
}

void HitListModel::removeRows(const QList<int> &rows)
{
    // From the bottom up, a run of neighbours at a time, so that the rows
    // above keep their numbers.
    for (qsizetype i = rows.size() - 1; i >= 0;) {
        // For rows 1, 2, 3, 6 the first pass removes 6 alone; the second starts with last = 3,
        // walks first down to 1 and removes all three in one notice.
        const int last = rows.at(i);
        int first = last;
        while (i > 0 && rows.at(i - 1) == first - 1)
            first = rows.at(--i);
        --i;
        // A run that reaches outside the list is skipped whole, before any notice is sent.
        if (first < 0 || last >= m_verses.size())
            continue;
        beginRemoveRows({}, first, last);
        m_verses.remove(first, last - first + 1);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
    }
}

const WordSearch::HitRow &HitListModel::row(int row) const
{
    // Fills the mutable cache from a const method. The reference points into m_rows, so callers
    // must not keep it across a change of the rows.
    WordSearch::HitRow &made = m_rows[row];
    if (made.verseIndex < 0)
        made = m_describe(m_verses.at(row));
    return made;
}

int HitListModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows; a valid parent is a row of this flat list and has no
    // children.
    return parent.isValid() ? 0 : int(m_verses.size());
}

QVariant HitListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_verses.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return row(index.row()).text;
    case VerseRole:
        return m_verses.at(index.row());
    case ItalicRole:
        return row(index.row()).italic;
    default:
        return {};
    }
}

// --- The view

namespace {

class HitDelegate : public QStyledItemDelegate
{
public:
    explicit HitDelegate(HitListBox *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Painted before the item, so that the text lies over the handler's background.
        paintCellBackground(m_list->CellBackgroundPaint, painter, option, index);
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call sets up the option's font, so italics have to be added after it.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(HitListModel::ItalicRole).toBool())
            option->font.setItalic(true);
    }

private:
    HitListBox *m_list;
};

} // namespace

HitListBox::HitListBox(QWidget *parent)
    : QTreeView(parent)
    , m_model(this)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(0);
    // With uniform heights the view need not measure each row, which would ask for every text and
    // so describe the whole list.
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setModel(&m_model);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new HitDelegate(this));
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { Q_EMIT CellClick(index.row(), index.column()); });
}

void HitListBox::setVerses(QList<int> verses, HitListModel::Describe describe)
{
    // Emptied first, so that the page hears that no row is chosen any more.
    clear();
    m_model.setVerses(std::move(verses), std::move(describe));
}

void HitListBox::clear()
{
    // The selection goes while the rows still exist: a model reset drops it without a
    // selectionChanged signal, and the page would not hear of it.
    selectionModel()->clear();
    m_model.clear();
}

int HitListBox::rowCount() const
{
    return m_model.rowCount();
}

const WordSearch::HitRow &HitListBox::hit(int row) const
{
    return m_model.row(row);
}

QList<int> HitListBox::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (range.parent().isValid())
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // The selection's ranges follow no set row order, while removeRows() needs ascending numbers
    // without repeats.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int HitListBox::firstSelectedRow() const
{
    int first = -1;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        if (!range.parent().isValid() && (first < 0 || range.top() < first))
            first = range.top();
    }
    return first;
}

int HitListBox::chosenCurrentRow() const
{
    const QModelIndex current = currentIndex();
    // The current row can be unselected, for instance after a Ctrl+click took it out of the
    // choice, so being current is not enough.
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

int HitListBox::currentSelectedRow() const
{
    const int current = chosenCurrentRow();
    return current >= 0 ? current : firstSelectedRow();
}

void HitListBox::selectRow(int row, const std::function<void()> &changed)
{
    const QModelIndex index = m_model.index(row, 0);
    if (!index.isValid())
        return;
    const QItemSelection chosen = selectionModel()->selection();
    // Read before the call below. Choosing the row that is already the only one changes no
    // selection, so no signal would come and changed is run by hand; otherwise the signal does the
    // telling.
    const bool alreadyAlone = chosen.size() == 1 && chosen.first().top() == row && chosen.first().bottom() == row;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (alreadyAlone)
        changed();
}

void HitListBox::reselect(const std::function<void()> &changed)
{
    if (rowCount() == 0)
        return;
    if (firstSelectedRow() < 0)
        selectRow(0, changed);
    else
        changed();
}

void HitListBox::removeSelectedRows()
{
    const QList<int> rows = selectedRows();
    // When every row is chosen, clear() drops the selection and resets the model once instead of
    // removing run after run.
    if (rows.size() == rowCount())
        clear();
    else
        m_model.removeRows(rows);
}

void HitListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // The page shows the current row: one chosen by a screen reader or by
    // code is made current here, as a click would make it.
    const QModelIndex current = currentIndex();
    // NoUpdate moves the current index without touching the selection, so this does not call
    // itself again through another selection change.
    if (!selected.isEmpty() && (!current.isValid() || !selectionModel()->isSelected(current)))
        selectionModel()->setCurrentIndex(selected.first().topLeft(), QItemSelectionModel::NoUpdate);
    QTreeView::selectionChanged(selected, deselected);
    Q_EMIT itemSelectionChanged();
}
