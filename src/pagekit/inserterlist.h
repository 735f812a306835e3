#pragma once

#include <QTableView>

#include <functional>

// The list of a word inserter: words in one or more columns on the inserters'
// own background, the cell under the pointer and the clicked cell of the
// selected row drawn in colours of their own, no selection band. A click is
// offered to the owner first; one the owner handles selects nothing. Tab
// reaches the list; the arrows move over the words, the word the keyboard is
// on framed, and Return or Space is its click.
class InserterList : public QTableView
{
    Q_OBJECT

public:
    explicit InserterList(QWidget *parent = nullptr);

    // The row and column under the pointer; mRow is -1 off the rows.
    int mRow = -1;
    int mClm = 0;
    // The column of the last click.
    int clickedClm = 0;

    // Mouse-down on a cell, Alt held or not: true when handled.
    std::function<bool(int row, int column, bool alt)> CellClick;
    std::function<void()> DoubleClick;

    QColor cellTextColor(int row, int column, bool selected) const;
    // Forgets the pointer's cell, for a list filled anew.
    void resetHover();

protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void changeEvent(QEvent *event) override;

private:
    void setHover(int row, int column);
    // True when the owner took the click on the cell.
    bool clickCell(const QModelIndex &index, bool alt);
    void applyBackground();
};
