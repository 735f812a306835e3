#pragma once

#include "mainwindow/layout/designpage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QTextEdit;
class ListBox;
class OverlayScrollBars;
class fullTextCanvas;
class infoCanvas;
class mImageWell;
class speechCanvas;

// Page 0: reading by reference. The book list, the chapter and verse pop-ups
// of the passage's start (0) and end (1), the reference list, the passage and
// its apparatus.
class ReadingPage : public DesignPage
{
    Q_OBJECT

public:
    ReadingPage(mainWin &win, QWidget *parent);

    QTextEdit *bibleFld = nullptr;
    ListBox *RefList = nullptr;
    OverlayScrollBars *OverlayScrollBars10 = nullptr;
    QLabel *Label1 = nullptr;
    QTextEdit *NotesFld = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label22 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label5 = nullptr;
    std::array<QComboBox *, 2> versePop{};
    std::array<QComboBox *, 2> ChapterPop{};
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *entireBtn = nullptr;
    QCheckBox *extraTheo = nullptr;
    QCheckBox *extraNotes = nullptr;
    ListBox *BooksBox = nullptr;
    OverlayScrollBars *OverlayScrollBars8 = nullptr;
    QLabel *Label54 = nullptr;
    QLabel *Label59 = nullptr;
    QLabel *Label62 = nullptr;
    QLabel *Label63 = nullptr;
    QPushButton *searchBtn = nullptr;
    QCheckBox *extraLang = nullptr;
    QLabel *Label69 = nullptr;
    mImageWell *ImageWell1 = nullptr;
    QLabel *Label73 = nullptr;
    QCheckBox *extraRefs = nullptr;
    QPushButton *AudioBtn = nullptr;
    speechCanvas *Canvas21 = nullptr;
    fullTextCanvas *Canvas24 = nullptr;
    fullTextCanvas *canvas25 = nullptr;
    infoCanvas *helpTika = nullptr;
    speechCanvas *Canvas22 = nullptr;

    int origBtnHeight = 0;

    void bibleFld_Open();
    bool bibleFld_MouseDown(int x, int y);
    void bibleFld_SelChange();
    void RefList_Change();
    bool RefList_CellClick(int row, int column);
    bool RefList_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void Label1_Open();
    void NotesFld_Open();
    void NotesFld_SelChange();
    bool NotesFld_MouseDown(int x, int y);
    void GroupBox1_Open();
    void Label11_Open();
    void Label10_Open();
    void Label5_Open();
    void Label4_Open();
    void versePop_Change(int index);
    void ChapterPop_Change(int index);
    void entireBtn_Action();
    void extraTheo_Action();
    void extraNotes_Action();
    void BooksBox_Change();
    bool BooksBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    bool BooksBox_CompareRows(int row1, int row2, int column, int &result);
    void Label62_Open();
    void Label63_Open();
    void searchBtn_Open();
    void searchBtn_Action();
    void extraLang_Action();
    void extraLang_MouseEnter();
    void Label69_Open();
    void ImageWell1_MouseDown(int x, int y);
    void ImageWell1_MouseUp(int x, int y);
    void extraRefs_Action();
    void AudioBtn_Action();
    void AudioBtn_Open();
    void Canvas21_Open();
    void Canvas24_MouseUp(int x, int y);
    void canvas25_MouseUp(int x, int y);
    void canvas25_Open();
    void helpTika_Open();
    void helpTika_MouseUp(int x, int y);
    void Canvas22_Open();

private:
    void connectHandlers();
    void openControls();
};
