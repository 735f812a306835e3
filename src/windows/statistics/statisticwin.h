#pragma once

#include "shell/menucommands.h"
#include "statistics/bookcounts.h"
#include "windowkit/inserterhosts.h"
#include "windowkit/sharedwindow.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class ScriptureStore;
class keyboardCanvas;
class pictCanvas;
namespace WordSearch {
class BookSpans;
}

// Chapters, verses and words of every book on one page, the occurrences of one
// word in the Bible, a Testament or a book on the other. While open, it takes
// every word of the Bangla inserter into its word field and counts it.
class statisticWin : public QWidget,
                     public MenuCommandTarget,
                     public SharedWindow<statisticWin>,
                     public BanglaInserterHost
{
    Q_OBJECT
    friend SharedWindow<statisticWin>;

public:
    // Offers the window for its menu item; the window reads the program's store.
    static bool serve();

    // The word field, for the word inserter to type into.
    QLineEdit *wordField() const { return countFld; }
    // A word picked in the word inserter: it replaces the field's text and is
    // counted at once in the scope and match mode chosen now.
    void countFromInserter(const QString &word);

    QLineEdit *inserterField() const override { return countFld; }
    bool takesInserterWords() const override { return isVisible(); }
    bool singleWordHost() const override { return true; }
    void insertWord(const QString &word, bool clearFirst) override;
    void clearInsertedWords() override;
    bool searchInsertedWords() override;

    // Controls, by their design names.
    std::array<QRadioButton *, 2> statisticPanel{};
    QStackedWidget *PagePanel1 = nullptr;
    QComboBox *filterMenu = nullptr;
    QLabel *LabelCountBangla = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *countFld = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QRadioButton *, 3> statisticBtn{};
    QPushButton *PushButton1 = nullptr;
    QTreeWidget *Listbox1 = nullptr;
    QListWidget *BooksOtherMenu = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    pictCanvas *InsertBtn = nullptr;
    keyboardCanvas *cursorBtn = nullptr;
    QLabel *Label17 = nullptr;

    bool inited = false;
    bool computing = false;
    bool isMax = false;
    int tempHeight = 0;
    // The height of the application's menu bar above the pages.
    int m_bar = 0;
    QTimer timerCount;

    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override;

    void DoCountSingle();
    void BooksOtherMenu_Change();
    void PushButton1_Action();
    // The release of a press on the word-list and keyboard buttons, in the
    // button's coordinates.
    void InsertBtn_MouseUp(int x, int y);
    void cursorBtn_MouseUp(int x, int y);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    statisticWin();
    ~statisticWin() override;

    void createControls();
    void nameControls();
    void orderTabs();
    void Event_Open();
    void SetWin32();
    void SetMenuLanguage();
    void applyLanguage();
    void statisticPanel_Action(int index);
    void PagePanel1_Change();
    void setPageHeight(int page);
    void filterMenu_Change(int row);
    void statisticBtn_Action(int index);
    bool countFld_KeyDown(QKeyEvent *key);
    void countFld_TextChange();
    void DoCount(int n);
    void AddLast();
    void addRow(const QString &number, const QString &title, const Statistics::BookFigures &figures, bool bold);
    void paintRows();
    void placeLists();

    void bindMenus();
    bool wordPageShown() const;

    MenuBindings m_bindings;
    const ScriptureStore &m_store;
    std::unique_ptr<WordSearch::BookSpans> m_spans;
    QList<Statistics::BookFigures> m_figures;
    QStringList m_titles;
};
