#pragma once

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "pagekit/listbox.h"
#include "search/wordentry.h"
#include "shell/menucommands.h"
#include "userdata/entrykind.h"
#include "delallcanvas.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QColor>
#include <QMessageBox>
#include <QWidget>

#include <array>
#include <functional>

class AnchorLayout;
class DesignCanvas;
class OverlayScrollBars;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QTreeWidgetItem;
class UserDatabase;
class VerseChooser;

// The editor of the user's introductions, biblical notes and theological
// terms. It owns no entries: it reads and writes them through the user
// database, whose signals keep every page that shows them in step.
class editorWin : public QWidget,
                  public SharedWindow<editorWin>,
                  public EntryEditorWindow,
                  public MenuCommandTarget
{
    Q_OBJECT

public:
    // Serves the editor request with the database the entries live in.
    static void serve(std::function<UserDatabase *()> database);
    // Shows the editor on a kind; a verse key then adds a note for it.
    static void open(EntryKind kind, const QString &verseKey);

    // Runs a question box and answers the role of the button pressed. Tests
    // answer in its place.
    static std::function<QMessageBox::ButtonRole(QMessageBox &)> runBox;
    // Runs the entry text's context menu at a place on the screen and answers
    // the item chosen, null for none. Tests choose in its place.
    static std::function<QAction *(QMenu &, const QPoint &)> runMenu;

    // The controls, in the order they are made (a control made later lies
    // above); their places are the design's, kept by the anchor layout.
    infoCanvas *helpBibleBtn = nullptr;
    QFrame *Separator1 = nullptr;
    QPushButton *RefBtn = nullptr;
    QStackedWidget *PagePanel1 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *VersePop = nullptr;
    QComboBox *ChapterPop = nullptr;
    QComboBox *BookNotesMenu = nullptr;
    QLineEdit *TextField1 = nullptr;
    addCanvas *alphaAdd = nullptr;
    addCanvas *alphaAddTheo = nullptr;
    keyboardCanvas *cursorBtn = nullptr;
    DesignCanvas *Canvas1 = nullptr;
    std::array<QRadioButton *, 3> editorIdx{};
    DesignCanvas *Canvas4 = nullptr;
    ListBox *Listbox1 = nullptr;
    OverlayScrollBars *OverlayScrollBars2 = nullptr;
    QTextEdit *TextArea2 = nullptr;
    QPlainTextEdit *TextArea1 = nullptr;
    DesignCanvas *Canvas3 = nullptr;
    DesignCanvas *Canvas6 = nullptr;
    delAllCanvas *Canvas5 = nullptr;
    addCanvas *alphaRemove = nullptr;
    QComboBox *PopupMenu1 = nullptr;

    // Where each control stands, for the window's size.
    const AnchorLayout &anchors() const { return *m_anchors; }
    // The verse chooser of the notes page.
    VerseChooser *verseChooser = nullptr;
    // The titles of the introductions in the interface language, made on
    // first need and kept while the window lives.
    QStringList tempBooks;

    // The kind shown, or -1 before the first is chosen.
    int kind() const { return m_kind; }
    // Chooses a kind as a click on its button does, save prompt first; false
    // when the user cancelled and the previous kind stays.
    bool chooseKind(EntryKind kind);
    // The key of the entry shown: a note's verse key, a term, an
    // introduction's number in digits; empty while none is.
    QString shownKey() const { return m_hasShown ? m_shownKey : QString(); }

    // Asks to save a modified entry; true when the user cancelled (or the
    // save failed), so the caller must stay where it is.
    bool SaveAsk();
    // Stores the shown entry's text under its stored key.
    bool DoSave();
    // Adds an empty note or term, or selects the one that exists.
    bool doAdd(const QString &key);
    void deleteSelected();
    void deleteAll();

    bool insertText(const QString &text) override;
    // The list is read again; the entry shown takes the stored text unless
    // the user has changed it, and then it is told when the import changed
    // the stored entry under their text.
    void entriesImported(EntryKind kind) override;
    // Shows the editor in front with a message over it.
    void SetMsg(const QString &text);
    // Marks the references of the entry text again in the colours of the
    // appearance now in effect, and gives the verse pane its background.
    void resetClr() override;

    bool mModified = false;
    // The hidden column of the list that holds each row's key.
    static constexpr int keyColumn = 2;
    // The letters of a term typed into the term field.
    static constexpr int termFieldSize = 18;

    // The text colour of a listed entry that has no text yet, readable on
    // the light and on the dark list.
    static QColor emptyEntryColour() { return QColor(0x8B, 0x8B, 0x8B); }

    // The entry text (entrytext.cpp).
    bool TextArea1_KeyDown(QKeyEvent *key);
    void TextArea1_ContextMenu(const QPoint &position);
    void RefBtn_Action();
    // The groups of references the last press of "Build references" found in
    // the entry shown; the first key typed after it drops them.
    QStringList groupRefs() const { return m_groups; }

    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override;

    bool isMax = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend SharedWindow<editorWin>;
    editorWin();

    // The frame: the controls at their design places, their set-up in the
    // interface language, the drawn canvases, the insert menu and the help
    // and palette buttons.
    void buildFrame();
    // Places the verse chooser once its rows are in.
    void fitVerseChooser();
    void createControls();
    void openControls();
    void openRadioButtons();
    void PopupMenu1_Open();
    void PopupMenu1_Change(int row);
    void helpBibleBtn_Action();
    void cursorBtn_Action();
    void Canvas3_Paint(QPainter &g);
    void Canvas4_Paint(QPainter &g);
    void Canvas6_Paint(QPainter &g);
    // Lays out the list and the entry areas for a kind.
    void layOutKind(int kind);
    // Moves or sizes a control to a rectangle given at the design size.
    void placeAt(QWidget *control, const QRect &design);
    void centreKinds();
    void restoreBounds();
    void storeBounds();

    UserDatabase *db() const;
    QString textOf(const QString &key) const;
    bool store(const QString &key, const QString &text);
    void editorIdx_Action(int index);
    void SetBox(int kind, const QString &selectKey);
    QTreeWidgetItem *rowOf(const QString &key) const;
    QString keyOf(const QTreeWidgetItem *row) const;
    void Listbox1_Change();
    void showEntry(const QString &key);
    void showNothing();
    void setUpEntryText();
    void TextArea1_TextChange();
    void setModified(bool modified);
    bool TextField1_KeyDown(QKeyEvent *key);
    // A key or a pasted text the term field refuses: the hint says why.
    void refuseInTerm(WordSearch::KeyVerdict verdict);
    void TextField1_TextChange();
    void markGrey(QTreeWidgetItem *row, bool empty);
    // The row a filling of the list selects when the caller names none.
    QTreeWidgetItem *firstSelection(int kind) const;
    void closeCompanions();
    bool confirmDelete(bool all);
    void alphaAddTheo_Action();
    void alphaAdd_Action();
    void makeTempBooks();
    void sortRows(int kind, QList<QTreeWidgetItem *> &rows) const;
    QString lang() const;
    static bool holdsParentheses(const QString &text);

    static std::function<UserDatabase *()> s_database;

    AnchorLayout *m_anchors = nullptr;
    QMenuBar *m_menuBar = nullptr;

    int m_kind = -1;
    // The first kind has been chosen: later fillings of the introductions
    // select no row.
    bool m_inited = false;
    bool selecting = false;
    // Entries of the kind shown whose addition the file refused: listed with
    // their text in the editor only, until a save stores them.
    QStringList m_unstored;
    bool m_hasShown = false;
    QString m_shownKey;
    QString currentTxt;
    // The entry text as the last change left it: a change of colours alone
    // is no edit.
    QString m_seenText;
    QStringList m_groups;
    MenuBindings m_bindings;
};
