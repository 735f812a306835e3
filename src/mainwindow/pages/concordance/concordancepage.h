#pragma once

#include "mainwindow/layout/designpage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;
class ListBox;
class OverlayScrollBars;
class addCanvas;
class closeCanvas;
class fullTextCanvas;
class infoCanvas;
class keyboardCanvas;
class pictCanvas;
class roundCanvas;
class speechCanvas;

// Page 5: concordance. The words to look up, the books, how a word matches,
// the hits with the selected verse, and the concordance compiled from them.
class ConcordancePage : public DesignPage
{
    Q_OBJECT

public:
    ConcordancePage(mainWin &win, QWidget *parent);

    QTextEdit *bibleConcFld = nullptr;
    ListBox *RefConcList = nullptr;
    OverlayScrollBars *OverlayScrollBars14 = nullptr;
    QLabel *Label29 = nullptr;
    QLabel *Label30 = nullptr;
    QLabel *Label31 = nullptr;
    QTextEdit *concConcFld = nullptr;
    QPushButton *concBtn = nullptr;
    fullTextCanvas *canvas35 = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QComboBox *filterConcMenu = nullptr;
    QPushButton *searchConcBtn = nullptr;
    ListBox *concBox = nullptr;
    OverlayScrollBars *OverlayScrollBars6 = nullptr;
    QCheckBox *concOutput = nullptr;
    QProgressBar *ProgressWheel1 = nullptr;
    std::array<QRadioButton *, 2> concRefBtn{};
    QCheckBox *concRefBox = nullptr;
    QLabel *Label48 = nullptr;
    QLabel *Label49 = nullptr;
    QComboBox *concBeforeMenu = nullptr;
    QComboBox *concAfterMenu = nullptr;
    QLabel *Label50 = nullptr;
    QLabel *Label51 = nullptr;
    ListBox *BooksConcMenu = nullptr;
    OverlayScrollBars *OverlayScrollBars5 = nullptr;
    QLabel *Label68 = nullptr;
    QLabel *Label72 = nullptr;
    QLabel *Label61 = nullptr;
    infoCanvas *helpBtnWin = nullptr;
    addCanvas *alphaRemoveConc = nullptr;
    QLabel *Label76 = nullptr;
    pictCanvas *concInsertBtn = nullptr;
    keyboardCanvas *cursorBtn1 = nullptr;
    roundCanvas *roundCanvas2 = nullptr;
    QLineEdit *concTxtFld = nullptr;
    closeCanvas *Canvas1 = nullptr;
    speechCanvas *Canvas5 = nullptr;

    // The tops of Label48 and Label49 once they opened.
    int orig48 = 0;
    int orig49 = 0;

    void bibleConcFld_Open();
    bool bibleConcFld_MouseDown(int x, int y);
    void RefConcList_Change();
    bool RefConcList_KeyDown(QKeyEvent *key);
    bool RefConcList_CompareRows(int row1, int row2, int column, int &result);
    bool RefConcList_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void concConcFld_Open();
    void concConcFld_TextChange();
    bool concConcFld_MouseDown(int x, int y);
    void concBtn_Action();
    void concBtn_Open();
    void canvas35_MouseUp(int x, int y);
    void GroupBox5_Open();
    void filterConcMenu_Change();
    void searchConcBtn_Action();
    void concBox_Change();
    bool concBox_KeyDown(QKeyEvent *key);
    void concBox_Open();
    bool concBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void concOutput_Open();
    void concRefBtn_Action(int index);
    void concRefBox_Action();
    void Label48_Open();
    void Label49_Open();
    void concBeforeMenu_Open();
    void concAfterMenu_Open();
    void Label51_Open();
    void BooksConcMenu_Change();
    bool BooksConcMenu_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void BooksConcMenu_Open();
    bool BooksConcMenu_CompareRows(int row1, int row2, int column, int &result);
    bool BooksConcMenu_CellClick(int row, int column);
    void alphaRemoveConc_MouseUp(int x, int y);
    void Label76_Open();
    void concInsertBtn_MouseUp(int x, int y);
    void concInsertBtn_Open();
    void concInsertBtn_MouseEnter();
    void cursorBtn1_MouseUp(int x, int y);
    void cursorBtn1_MouseEnter();
    void cursorBtn1_Open();
    void roundCanvas2_Open();
    bool concTxtFld_KeyDown(QKeyEvent *key);
    void concTxtFld_Open();
    void concTxtFld_TextChange();
    bool concTxtFld_MouseDown(int x, int y);
    void Canvas1_Open();
    void Canvas5_Open();

private:
    void connectHandlers();
    void openControls();
    // The context pop-ups offer 1 to 6 words, the first chosen.
    static void fillWordCounts(QComboBox *menu);
};
