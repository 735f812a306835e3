#pragma once

#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>

// The owner's painter of a cell, as the lists offer it: true when it painted
// the cell (its background, or its text) itself.
using CellPainter = std::function<bool(QPainter &g, int row, int column, const QRect &cell)>;

// Lets the owner's painter paint a cell's background before the list draws
// the cell; nothing without one.
void paintCellBackground(const CellPainter &paint, QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index);

// The main window's list: rows of one or more columns, no header, the column
// widths given as a list of percentages and pixels ("32%,17%"; the columns
// left over share the rest). The owner can paint a cell's background or text
// and order two rows, as the pages' handlers do.
class ListBox : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);

    void setColumnWidths(const QString &widths);
    QString columnWidths() const { return m_columnWidths; }
    // -1: the height the font gives.
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return m_rowHeight; }

    QTreeWidgetItem *AddRow(const QString &text);

    // Once a row is selected the user cannot leave the list without one: a
    // Ctrl-click on the only selected row keeps it.
    void setSelectionRequired(bool required) { m_selectionRequired = required; }
    bool selectionRequired() const { return m_selectionRequired; }

    // True when the handler painted the cell's background (or its text) itself.
    CellPainter CellBackgroundPaint;
    CellPainter CellTextPaint;
    // True when the handler ordered the rows; result < 0, 0 or > 0.
    std::function<bool(int row1, int row2, int column, int &result)> CompareRows;

    // Widths in pixels for a list of this width, as the widths list gives them.
    static QList<int> resolveColumnWidths(const QString &widths, int columns, int total);

Q_SIGNALS:
    void CellClick(int row, int column);

protected:
    void resizeEvent(QResizeEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void applyColumnWidths();

    QString m_columnWidths;
    int m_rowHeight = -1;
    bool m_selectionRequired = false;
};
