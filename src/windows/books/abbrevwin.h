#pragma once

#include "shell/menucommands.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QWidget>

#include <array>

class ListBox;
class QRadioButton;

// A small floating table of the books and their abbreviations, book first in
// Bible order or abbreviation first, sorted; a clicked cell goes into the
// entry being written in the editor. A Bangla word inserter closes it. It has
// no menu bar: the menu keys pressed in it act in the window it works for.
class abbrevWin : public QWidget,
                  public SharedWindow<abbrevWin>,
                  public BooksTableWindow,
                  public MenuKeysForwarder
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

    // The window the user came from, the editor a clicked cell writes into
    // among them.
    QWidget *servedWindow() const override;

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
