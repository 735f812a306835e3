#pragma once

#include "mainwindow/layout/designpage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPainter;
class QRadioButton;
class QTextEdit;
class DesignCanvas;
class ListBox;
class OverlayScrollBars;
class fullTextCanvas;
class infoCanvas;
class mImageWell;
class speechCanvas;

// Page 4: synopsis and parallels. The section menu, the rows of parallel
// passages of the chosen section, and up to four text columns.
class SynopsisPage : public DesignPage
{
    Q_OBJECT

public:
    SynopsisPage(mainWin &win, QWidget *parent);

    QGroupBox *GroupBox3 = nullptr;
    ListBox *synopsisLBox = nullptr;
    OverlayScrollBars *OverlayScrollBars4 = nullptr;
    QComboBox *synMenu = nullptr;
    std::array<QRadioButton *, 2> synopsBtn{};
    infoCanvas *helpBibleBtn11 = nullptr;
    mImageWell *ImageWell2 = nullptr;
    QCheckBox *extraLangSyn = nullptr;
    DesignCanvas *Canvas37 = nullptr;
    QCheckBox *extraLangSynAltern = nullptr;
    std::array<QTextEdit *, 4> synopsisFld{};
    fullTextCanvas *canvas31 = nullptr;
    fullTextCanvas *canvas32 = nullptr;
    fullTextCanvas *canvas33 = nullptr;
    fullTextCanvas *canvas34 = nullptr;
    speechCanvas *speechSyn = nullptr;
    speechCanvas *speechSyn1 = nullptr;
    speechCanvas *speechSyn2 = nullptr;
    speechCanvas *speechSyn3 = nullptr;

    void GroupBox3_Open();
    bool synopsisLBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void synopsisLBox_Change();
    void synopsisLBox_Open();
    void synMenu_Open();
    void synMenu_Change();
    void synopsBtn_Action(int index);
    void synopsBtn_Open(int index);
    void helpBibleBtn11_Open();
    void helpBibleBtn11_MouseUp(int x, int y);
    void ImageWell2_MouseDown(int x, int y);
    void ImageWell2_MouseUp(int x, int y);
    void extraLangSyn_Action();
    void Canvas37_Paint(QPainter &g);
    void extraLangSynAltern_Action();
    void extraLangSynAltern_MouseEnter();
    void extraLangSynAltern_MouseExit();
    void synopsisFld_Open(int index);
    bool synopsisFld_MouseDown(int index, int x, int y);
    void canvas31_MouseUp(int x, int y);
    void canvas32_MouseUp(int x, int y);
    void canvas33_MouseUp(int x, int y);
    void canvas34_MouseUp(int x, int y);
    void speechSyn_Open();
    void speechSyn1_Open();
    void speechSyn2_Open();
    void speechSyn3_Open();

private:
    void connectHandlers();
    void openControls();
};
