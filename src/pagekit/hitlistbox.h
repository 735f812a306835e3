#pragma once

#include "search/hitrows.h"

#include <QAbstractListModel>
#include <QTreeView>

#include <functional>

// The rows of a result list, each made the first time the view asks for it:
// a search of ten thousand hits costs the rows on screen, not an item, a
// reference and a font for every hit.
class HitListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Read by the list's painter: true for a verse of the Greek Bible alone.
    static constexpr int ItalicRole = Qt::UserRole + 2;
    // The verse's index, as the rows of the other lists tag it.
    static constexpr int VerseRole = Qt::UserRole;

    using Describe = std::function<WordSearch::HitRow(int verseIndex)>;

    using QAbstractListModel::QAbstractListModel;

    // The listed verses, in the list's order; describe names a verse's row.
    void setVerses(QList<int> verses, Describe describe);
    void clear();
    // Takes away the rows, given in ascending order.
    void removeRows(const QList<int> &rows);

    // The row as the search described it.
    const WordSearch::HitRow &row(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<int> m_verses;
    mutable QList<WordSearch::HitRow> m_rows; // verseIndex -1 until asked for
    Describe m_describe;
};

// The result list of the word page: one column of references, no header, as
// the page's other lists look; several rows can be chosen.
class HitListBox : public QTreeView
{
    Q_OBJECT

public:
    explicit HitListBox(QWidget *parent = nullptr);

    void setVerses(QList<int> verses, HitListModel::Describe describe);
    void clear();

    int rowCount() const;
    // The row of a listed verse; row must be below rowCount().
    const WordSearch::HitRow &hit(int row) const;
    // The chosen rows, from the top of the list down.
    QList<int> selectedRows() const;
    // The first chosen row, or -1.
    int firstSelectedRow() const;
    // The current row when it is chosen, else -1.
    int chosenCurrentRow() const;
    // The current row when it is chosen, else the first chosen row, or -1.
    int currentSelectedRow() const;
    // Chooses one row alone and makes it current; changed runs even when the
    // row was already the only chosen one, as a choice made in code does here.
    void selectRow(int row, const std::function<void()> &changed);
    // Chooses the first row when none is chosen (the page hears of it), else
    // runs changed: the page shows its chosen row again.
    void reselect(const std::function<void()> &changed);
    // Takes away the chosen rows.
    void removeSelectedRows();

    // True when the handler painted the cell's background itself.
    std::function<bool(QPainter &g, int row, int column, const QRect &cell)> CellBackgroundPaint;

Q_SIGNALS:
    // After every change of the chosen rows, the current row already moved.
    void itemSelectionChanged();
    void CellClick(int row, int column);

protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    HitListModel m_model;
};
