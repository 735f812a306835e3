#pragma once

#include "pagekit/designpage.h"
#include "windowkit/inserterhosts.h"

#include <QList>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTextEdit;
class HitListBox;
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
class QTreeWidgetItem;

// What the apparatus pane is asked to show beside a word-search hit.
struct WordApparatusRequest
{
    int verseIndex = -1;
    QString rowText;          // the hit's reference as the result list shows it
    bool languages = false;   // the source language and the ancient versions
    bool crossReferences = false;
    bool notes = false;
    bool terms = false;
};

// Page 1: search by word. The search field, the list of words to find, the
// books, the kind of match, and the verses found with their apparatus.
class WordPage : public DesignPage, public BanglaInserterHost
{
    Q_OBJECT

public:
    WordPage(mainWin &win, QWidget *parent);

    // The Bangla word inserter puts its words into the list of this page.
    QLineEdit *inserterField() const override;
    bool takesInserterWords() const override;
    void insertWord(const QString &word, bool clearFirst) override;
    void clearInsertedWords() override;
    bool searchInsertedWords() override;

    QGroupBox *GroupBox2 = nullptr;
    QCheckBox *AndOrBox = nullptr;
    QComboBox *filterWordMenu = nullptr;
    QPushButton *searchWordBtn = nullptr;
    QCheckBox *extraNotesWord = nullptr;
    ListBox *wordsBox = nullptr;
    OverlayScrollBars *OverlayScrollBars15 = nullptr;
    ListBox *BooksWordBox = nullptr;
    OverlayScrollBars *OverlayScrollBars1 = nullptr;
    QCheckBox *extraLangWord = nullptr;
    QLabel *Label70 = nullptr;
    QLabel *Label56 = nullptr;
    QLabel *Label74 = nullptr;
    QLabel *Label71 = nullptr;
    addCanvas *alphaRemoveWord = nullptr;
    QLabel *Label75 = nullptr;
    keyboardCanvas *cursorBtn = nullptr;
    pictCanvas *wordInsertBtn = nullptr;
    roundCanvas *roundCanvas1 = nullptr;
    closeCanvas *Canvas2 = nullptr;
    QLineEdit *VerseFld = nullptr;
    QCheckBox *extraRefsWords = nullptr;
    QCheckBox *extraTheoWord = nullptr;
    QTextEdit *bibleOtherFld = nullptr;
    HitListBox *RefOtherList = nullptr;
    OverlayScrollBars *OverlayScrollBars11 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label24 = nullptr;
    QTextEdit *notesOtherFld = nullptr;
    QLabel *Label25 = nullptr;
    speechCanvas *speechCanvas1 = nullptr;
    fullTextCanvas *canvas26 = nullptr;
    fullTextCanvas *canvas27 = nullptr;
    infoCanvas *helpTikaWord = nullptr;
    speechCanvas *Canvas23 = nullptr;

    // The top of Label75 once it opened.
    int origTop7 = 0;

    // The verse ranges of the chosen books, first and last verseIndex of each,
    // in the order of the book list's selected rows.
    QList<int> beginWordAt;
    QList<int> endWordAt;
    // Chosen books that the Bible text has no place for: left out of the search.
    QStringList skippedBooks;

    // Guards: filling the text areas, refilling the book list.
    bool loadingTxt = false;
    bool dontAllow = false;
    bool coloring = false;
    // An interface-language switch repeats the search and selects this row again.
    bool restoring2 = false;
    int prevOtherRef = 0;

    // Builds the apparatus of a shown hit into the area, after the area was
    // emptied; the main window sets it. Without it the pane stays empty.
    std::function<void(QTextEdit &area, const WordApparatusRequest &request)> apparatusBuilder;

    // This page's part of the window's language routines: the captions and the
    // filter rows, and the book list (kept selections or row 0 at start-up).
    void SetLanguage();
    // The book list, its three group rows first, in the interface language;
    // at start-up (restoring false) "All books" is chosen, after a switch none.
    void SetMenusLanguage(bool restoring);
    // The Hebrew or Bible order of the book rows, from sortByBookOrder.
    void setSortTags();
    // The search button is usable only while the word list holds words.
    void enableSearchButton();

    void AddWords();
    void DoSearchByWord();
    void SetCount(int row);
    void setContextClr();
    void showApparatus(const WordApparatusRequest &request);
    QString setSelectedItems(const QString &caption) const;
    // The searched entries, as listed.
    QStringList searchedWords() const;

    void GroupBox2_Open();
    void AndOrBox_Open();
    void filterWordMenu_Change();
    void searchWordBtn_Action();
    void extraNotesWord_Action();
    void wordsBox_Change();
    bool wordsBox_CellTextPaint(QPainter &g, int row, int column, const QRect &cell);
    bool wordsBox_KeyDown(QKeyEvent *key);
    void wordsBox_Open();
    bool wordsBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void BooksWordBox_Change();
    bool BooksWordBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    bool BooksWordBox_CompareRows(int row1, int row2, int column, int &result);
    bool BooksWordBox_CellClick(int row, int column);
    void BooksWordBox_Open();
    void extraLangWord_Action();
    void extraLangWord_MouseEnter();
    void alphaRemoveWord_MouseUp(int x, int y);
    void alphaRemoveWord_Open();
    void Label75_Open();
    void cursorBtn_MouseUp(int x, int y);
    void cursorBtn_MouseEnter();
    void cursorBtn_Open();
    void wordInsertBtn_MouseUp(int x, int y);
    void wordInsertBtn_Open();
    void wordInsertBtn_MouseEnter();
    void roundCanvas1_Open();
    void Canvas2_Open();
    bool VerseFld_KeyDown(QKeyEvent *key);
    void VerseFld_Open();
    void VerseFld_TextChange();
    bool VerseFld_MouseDown(int x, int y);
    void extraRefsWords_Action();
    void extraTheoWord_Action();
    void bibleOtherFld_Open();
    bool bibleOtherFld_MouseDown(int x, int y);
    void RefOtherList_Change();
    bool RefOtherList_KeyDown(QKeyEvent *key);
    bool RefOtherList_CompareRows(int row1, int row2, int column, int &result);
    bool RefOtherList_CellClick(int row, int column);
    bool RefOtherList_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void notesOtherFld_Open();
    void notesOtherFld_SelChange();
    bool notesOtherFld_MouseDown(int x, int y);
    void Label25_Open();
    void speechCanvas1_Open();
    void canvas26_MouseUp(int x, int y);
    void canvas27_MouseUp(int x, int y);
    void canvas27_Open();
    void helpTikaWord_Open();
    void Canvas23_Open();

private:
    void connectHandlers();
    void openControls();
    void emptyResults();
    void removeSelectedWords();
    void checkBoxChanged();
    void keepFieldBangla();
};
