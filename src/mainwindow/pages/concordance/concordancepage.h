#pragma once

#include "pagekit/designpage.h"
#include "windowkit/inserterhosts.h"

#include <QList>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>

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
namespace Concordance {
class ConcordanceRun;
struct Options;
}

// Page 5: concordance. The words to look up, the books, how a word matches,
// the hits with the selected verse, and the concordance compiled from them.
class ConcordancePage : public DesignPage, public BanglaInserterHost
{
    Q_OBJECT

public:
    ConcordancePage(mainWin &win, QWidget *parent);
    ~ConcordancePage() override;

    // The Bangla word inserter puts its words into the list of this page.
    QLineEdit *inserterField() const override;
    bool takesInserterWords() const override;
    void insertWord(const QString &word, bool clearFirst) override;
    void clearInsertedWords() override;
    bool searchInsertedWords() override;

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

    // The tops of Label48, Label49, Label51 and Label76 once they opened.
    int orig48 = 0;
    int orig49 = 0;
    int orig51Top = 0;
    int origTop23 = 0;
    // The opened width of concOutput and left of Label51, before any
    // language's caption moved them.
    int openedOutputWidth = -1;
    int openedNoteLeft = 0;

    // The verse ranges of the chosen books, first and last verseIndex of each,
    // in the order of the book list's selected rows.
    QList<int> beginConcAt;
    QList<int> endConcatAt;
    // Chosen books that the Bible text has no place for: left out of the search.
    QStringList skippedBooks;

    // Guards: filling the panes, refilling the lists, removing result rows.
    bool loadingTxt = false;
    bool dontAllow = false;
    bool concDeleting = false;

    // Verse slices a concordance of several words scans between two looks at
    // the event loop.
    int versesPerSlice = 3000;

    // This page's part of the window's language routines: the captions and
    // the filter rows, and the book list with the context-word pop-ups (kept
    // selections, or row 0 at start-up).
    void SetLanguage();
    void SetMenusLanguage(bool restoring);
    // The Hebrew or Bible order of the book rows, from sortByBookOrder.
    void setSortTags();

    void AddConcWord();
    void SetConcTot();
    // The start command: a concordance of the listed words, or the end of the
    // one that is running.
    void startConcSearch();
    void prepareConcord();
    void DoSearchConc();
    void DoSearchConcMulti(const QStringList &words);
    // A concordance of several words is running (its button reads "Stop").
    bool isRunning() const { return bool(m_run); }
    QString setSelectedItems(const QString &caption) const;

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
    void placeOutputNote();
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
    void emptyResults();
    void removeSelectedWords();
    void concSliceTimer_Action();
    // The end of a concordance of several words, finished, stopped or failed:
    // the page at rest again and the output window with what was compiled.
    void closeConcMulti(bool failed);
    void showMessage(const QString &text, bool warning = false);
    // The page's choices of how occurrences are compiled; references in
    // Bangla or in the system language's form.
    Concordance::Options chosenOptions(bool banglaReferences) const;
    QStringList listedWords() const;

    std::unique_ptr<Concordance::ConcordanceRun> m_run;
    QTimer concSliceTimer;
    // The word of the last manual concordance, for excerpts once the list is empty.
    QString m_searchedWord;
    void openControls();
    // The context pop-ups offer 1 to 6 words, the first chosen.
    static void fillWordCounts(QComboBox *menu);
};
