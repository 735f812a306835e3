#pragma once

#include "search/inserterwords.h"
#include "shell/menucommands.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QAbstractTableModel>
#include <QTimer>
#include <QWidget>

class InserterList;
class QComboBox;
class QLabel;

// The four columns of one initial letter, as the inserter's list shows them.
class InserterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(InserterWords::LetterRows rows);
    const InserterWords::LetterRows &rows() const { return m_rows; }
    void setHeadings(const QStringList &headings);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    InserterWords::LetterRows m_rows;
    QStringList m_headings;
};

// The Bangla word inserter: the word forms of the loaded Bible and the names
// of persons, places and peoples under one initial letter; a click puts a
// word into the search the user is working on.
class InserterWin : public QWidget,
                    public SharedWindow<InserterWin>,
                    public WordInserterWindow,
                    public MenuKeysForwarder
{
    Q_OBJECT
    friend SharedWindow<InserterWin>;

public:
    // Offers the window to the pages' word-list buttons and the Utility menu.
    static void serveRequests();

    // The lists of the run: built from the loaded Bible on the first opening.
    static const InserterWords::Columns &lists();
    // Puts other lists in place of the built ones (measurements).
    static void useLists(InserterWords::Columns columns);

    QComboBox *alphaMenu = nullptr;
    InserterList *Listbox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QTimer Timer1;
    InserterModel model;

    bool isMax = false;
    int tempHeightIns = 0;
    int tempWidthIns = 0;

    void alphaMenu_Change();
    // True when the click is handled, so that the row is not selected.
    bool Listbox1_CellClick(int row, int column, bool alt);
    void Listbox1_DoubleClick();
    void Timer1_Action();

    int letterRow() const override;
    void chooseLetter(int row) override;
    void setListBold(bool bold) override;
    // The window behind it: its menu keys work there.
    QWidget *servedWindow() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    InserterWin();
    void Event_Open();
    void placeControls();

    int m_labelTop = 2;
    int m_labelHeight = 29;
    int m_menuTop = 34;
    int m_listTop = 64;
    bool m_statisticsLayout = false;
};
