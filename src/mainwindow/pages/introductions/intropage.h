#pragma once

#include "mainwindow/layout/designpage.h"

#include <array>

class QGroupBox;
class QLabel;
class QPainter;
class QRadioButton;
class QTextEdit;
class ListBox;
class OverlayScrollBars;
class appsCanvas;
class bookCanvas;
class fullTextCanvas;
class infoCanvas;

// Page 6: introductions, notes and terms. Six collections, built in or the
// user's own (OtherBtn 0 to 5), the entries of the chosen one and its text.
class IntroPage : public DesignPage
{
    Q_OBJECT

public:
    IntroPage(mainWin &win, QWidget *parent);

    QTextEdit *introFld = nullptr;
    fullTextCanvas *canvas36 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    std::array<QRadioButton *, 6> OtherBtn{};
    QLabel *Label26 = nullptr;
    ListBox *introListBox = nullptr;
    OverlayScrollBars *OverlayScrollBars7 = nullptr;
    appsCanvas *Canvas8 = nullptr;
    bookCanvas *Canvas7 = nullptr;
    QLabel *Label53 = nullptr;
    infoCanvas *helpTikaIntro = nullptr;

    void introFld_SelChange();
    bool introFld_MouseDown(int x, int y);
    void introFld_Open();
    void canvas36_MouseUp(int x, int y);
    void GroupBox4_Open();
    void OtherBtn_Action(int index);
    void Label26_Open();
    void introListBox_Change();
    bool introListBox_CompareRows(int row1, int row2, int column, int &result);
    bool introListBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void Canvas8_MouseUp(int x, int y);
    void Canvas8_Open();
    void Canvas7_Open();
    void Canvas7_MouseUp(int x, int y);
    void helpTikaIntro_MouseUp(int x, int y);

private:
    void connectHandlers();
    void openControls();
};
