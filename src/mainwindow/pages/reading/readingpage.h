#pragma once

#include "pagekit/designpage.h"
#include "passages/passageselector.h"
#include "passages/readingpassage.h"
#include "pagekit/stagedlayout.h"

#include <QImage>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QTextDocument;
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

    // --- Reading state. The chapter and verse pop-ups mirror the selector,
    // which keeps "to" from standing before "from".
    Passages::PassageSelector selector;
    bool booksReady = false;       // the pop-ups hold the chapters of the chosen book
    bool populatingPop = false;    // code is filling the pop-ups: their handlers wait
    bool loadingTxt = false;       // code is filling a pane: its handlers wait
    bool coloring = false;         // the Bible pane is being styled
    bool continuousDone = false;   // the Bible pane holds the current list's passage
    bool restoringChapters = false; // a language switch rebuilds the list
    bool dontAllow = false;        // a language switch puts selections back
    int prevRef = -1;              // the row to select again after a language switch
    qsizetype beginAt = -1;        // first and last verseIndex of the chosen range;
    qsizetype terminators = -1;    // -1 when the choice names no verse
    QStringList selTemp;           // the passage's lines, one per row
    QList<int> refListSelected;    // rows selected since the list was made, in order
    Passages::PassageText passage; // where each row's verse stands in the pane
    StagedLayout passageLayout;    // lays the passage out a slice per turn of the event loop

    // The page's captions, help tags and the labels of one language in the
    // interface language.
    void SetLanguage();
    // The book list in the interface language; at start-up (restoring false)
    // its first book is chosen and loaded, after a switch none is chosen.
    void SetMenusLanguage(bool restoring);
    // The book list in the interface language, in the chosen book order: row
    // text the title, column 0's tag the Bangla tag, column 1's the canonical
    // index. A book chosen before stays chosen.
    void fillBooks();
    // Keys and sorts the book list by the order in force.
    void setSortTags();
    // Fills the chapter pop-ups (which -1: this page's) and selects the first.
    void SetChapterPop(int which, const QString &bookTag);
    // Mirrors the verse rows of pop-up index (0 "from", 1 "to") from the selector.
    void SetVersePops(int which, int index);
    void getChapterVerseRowTag();
    void TimerLoad_Action();
    void TimerSearchNormal_Action();
    void DoNormalSearch();
    void timerBibleReset_Action();
    // The light or dark colours again: the pane's text and every verse marked
    // since the list was made, then the current row once more.
    void resetColors();
    // Selects the reference list's current row again and runs its handler,
    // which Qt would not do for a row that is already selected.
    void reselectRefList();
    // The apparatus of the verse of a row: cross-references, notes and terms.
    void showApparatus(int row);
    void ReturnMiniPct(const QImage &map);

    // What the start-up restore needs: the book by its canonical index, then
    // the chapter and verse rows of "from" (0) and "to" (1).
    int selectedBookIndex() const;
    bool selectBook(int bookIndex);
    void selectChapterRow(int which, int row);
    void selectVerseRow(int which, int row);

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
    void ImageWell1_Open();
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
    void Canvas22_Open();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Loads, measures and draws aside, one turn at a time, the faces the first
    // passage and its apparatus will be shown in, at the size they will have.
    void warmUpFaces();
    bool facesWarmed = false;
    void readSourceTextAhead();
    void connectHandlers();
    void openControls();
    void mirrorSelector();
    void clearPage();
    void enablePaneButtons();
    QTextDocument *passageDocument();
    void showPassage(QTextDocument *document);
    void markVerse(QTextDocument *document, int row);
    void scrollToVerse(int row);
    bool RefList_MouseDown(QEvent *event);
    void createRefMenu(int row);
};
