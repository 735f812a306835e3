#pragma once

#include "pagekit/designpage.h"
#include "passages/passageselector.h"

#include <array>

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
class speechCanvas;

// Page 3: passage comparison. Two passage selectors of the same shape, the
// first (left) and the second (right), and their two panes side by side.
// In each pop-up set element 0 is the passage's start, 1 its end.
class ComparePage : public DesignPage
{
    Q_OBJECT

public:
    ComparePage(mainWin &win, QWidget *parent);

    QGroupBox *GroupBox7 = nullptr;
    QLabel *Label35 = nullptr;
    std::array<QComboBox *, 2> VerseMulti{};
    std::array<QComboBox *, 2> ChapterMulti{};
    QLabel *Label36 = nullptr;
    QLabel *Label39 = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label40 = nullptr;
    QLabel *Label41 = nullptr;
    std::array<QComboBox *, 2> VerseMultiBis{};
    std::array<QComboBox *, 2> ChapterMultiBis{};
    QLabel *Label42 = nullptr;
    QLabel *Label46 = nullptr;
    QLabel *Label47 = nullptr;
    std::array<QPushButton *, 2> paralBtn{};
    QPushButton *parallFullBtn = nullptr;
    ListBox *BooksBoxMulti = nullptr;
    OverlayScrollBars *OverlayScrollBars2 = nullptr;
    ListBox *BooksBoxMultiBis = nullptr;
    OverlayScrollBars *OverlayScrollBars3 = nullptr;
    QLabel *Label55 = nullptr;
    QLabel *Label38 = nullptr;
    QLabel *Label37 = nullptr;
    QLabel *Label64 = nullptr;
    QLabel *Label65 = nullptr;
    QLabel *Label66 = nullptr;
    QLabel *Label67 = nullptr;
    infoCanvas *helpBibleBtn111 = nullptr;
    QLabel *Label58 = nullptr;
    QLabel *Label57 = nullptr;
    std::array<QTextEdit *, 2> parallelFld{};
    fullTextCanvas *canvas29 = nullptr;
    fullTextCanvas *canvas30 = nullptr;
    speechCanvas *speechCanvas01 = nullptr;
    speechCanvas *Canvas4 = nullptr;

    void GroupBox7_Open();
    void Label35_Open();
    void Label36_Open();
    void Label27_Open();
    void Label40_Open();
    void Label41_Open();
    void Label42_Open();
    void Label46_Open();
    void Label47_Open();
    void VerseMulti_Change(int index);
    void ChapterMulti_Change(int index);
    void VerseMultiBis_Change(int index);
    void ChapterMultiBis_Change(int index);
    void paralBtn_Action(int index);
    void parallFullBtn_Action();
    void BooksBoxMulti_Change();
    bool BooksBoxMulti_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    bool BooksBoxMulti_CompareRows(int row1, int row2, int column, int &result);
    void BooksBoxMultiBis_Change();
    bool BooksBoxMultiBis_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    bool BooksBoxMultiBis_CompareRows(int row1, int row2, int column, int &result);
    void Label64_Open();
    void Label65_Open();
    void Label66_Open();
    void Label67_Open();
    void helpBibleBtn111_Open();
    void parallelFld_Open(int index);
    // The system's context-menu click in a pane, at a place of its viewport:
    // shows the pane's menu.
    bool parallelFld_MouseDown(int index, int x, int y);
    void parallelFld_SelChange(int index);
    void canvas29_MouseUp(int x, int y);
    void canvas30_MouseUp(int x, int y);
    void speechCanvas01_Open();
    void Canvas4_Open();

    // The comparison page's part of filling the book lists in the interface
    // language: at start-up the first book of each is chosen; on a switch of
    // language or book order the chosen passages are kept, and a pane that
    // showed one shows it again.
    void fillBookLists(bool keepSelections);
    // The page's captions and help tags in the interface language.
    void SetLanguage();
    // The page's lists in the interface language; at start-up (restoring
    // false) their first rows are chosen, after a switch none is.
    void SetMenusLanguage(bool restoring);


    // Fills pane index with the passage its selector names now.
    void DoPartialSearch(int index);
    // The verses each selector names, worked out after every choice.
    void getChapterVerseRowTagMulti() { m_range[0] = m_selector[0].range(); }
    void getChapterVerseRowTagMultiBis() { m_range[1] = m_selector[1].range(); }
    const Passages::RunVerses &range(int which) const { return m_range[which]; }
    const Passages::PassageSelector &selector(int which) const { return m_selector[which]; }

private:
    // The controls of selector which (0 left, 1 right).
    ListBox *bookList(int which) const { return which == 0 ? BooksBoxMulti : BooksBoxMultiBis; }
    const std::array<QComboBox *, 2> &chapterPops(int which) const { return which == 0 ? ChapterMulti : ChapterMultiBis; }
    const std::array<QComboBox *, 2> &versePops(int which) const { return which == 0 ? VerseMulti : VerseMultiBis; }
    void bookChosen(int which);
    void chapterChosen(int which, int index);
    void verseChosen(int which, int index);
    void rangeChanged(int which);
    // Puts the selector's rows and choices into its pop-ups.
    void showSelector(int which);
    // Clears a pane and disables its speech and zoom buttons.
    void clearPane(int which);
    // The speech and zoom buttons of both panes follow whether they hold text.
    void enablePaneButtons();

    std::array<Passages::PassageSelector, 2> m_selector;
    std::array<Passages::RunVerses, 2> m_range;
    // Set while the pop-ups are refilled from a selector, whose changes are
    // no choice of the user's.
    bool m_showingSelector = false;

    void connectHandlers();
    void openControls();
    // The Bangla words that follow the verse pop-ups in the Bangla interface.
    void openBanglaWord(QLabel *label);
};
