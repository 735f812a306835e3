#pragma once

#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QWidget>

#include <array>

class ListBox;
class QRadioButton;

// A small floating table of the books and their abbreviations, book first in
// Bible order or abbreviation first, sorted; a clicked cell goes into the
// entry being written in the editor. A Bangla word inserter closes it.
class abbrevWin : public QWidget, public SharedWindow<abbrevWin>, public BooksTableWindow
{
    Q_OBJECT

public:
    static void serve();
    // Closes an open books window, else opens one.
    static void toggle();

    // Fills the list in layout 0 for mode 0 and in layout 1 for any other.
    void DoSorting(int mode);

    ListBox *Listbox1 = nullptr;
    std::array<QRadioButton *, 2> RadioButton1{};
    int tempHeight = 0;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend SharedWindow<abbrevWin>;
    abbrevWin();
    void Event_Open();
    void RadioButton1_Action(int index);
    bool Listbox1_CellClick(int row, int column);
    bool CellBackgroundPaint(QPainter &g, int row, const QRect &cell) const;
};
