#pragma once

#include "shell/menucommands.h"
#include "userdata/entrykind.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QMessageBox>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QTreeWidget;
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

    std::array<QRadioButton *, 3> editorIdx{};
    QStackedWidget *PagePanel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *TextField1 = nullptr;
    QPushButton *alphaAddTheo = nullptr;
    QTreeWidget *Listbox1 = nullptr;
    QTextEdit *TextArea1 = nullptr;
    QPushButton *alphaRemove = nullptr;
    QPushButton *Canvas5 = nullptr;
    // The verse chooser of the notes page and its add button.
    QComboBox *BookNotesMenu = nullptr;
    QComboBox *ChapterPop = nullptr;
    QComboBox *VersePop = nullptr;
    QPushButton *alphaAdd = nullptr;
    VerseChooser *verseChooser = nullptr;
    // The titles of the introductions in the interface language, made on
    // first need and kept while the window lives.
    QStringList tempBooks;
    QPushButton *RefBtn = nullptr;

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

    bool mModified = false;

    // The entry text (entrytext.cpp).
    bool TextArea1_KeyDown(QKeyEvent *key);
    void TextArea1_ContextMenu(const QPoint &position);
    void RefBtn_Action();
    // The groups of references the last press of "Build references" found in
    // the entry shown; the first key typed after it drops them.
    QStringList groupRefs() const { return m_groups; }

    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend SharedWindow<editorWin>;
    editorWin();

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
    void TextField1_TextChange();
    void markGrey(QTreeWidgetItem *row, bool empty);
    bool confirmDelete(bool all);
    void alphaAddTheo_Action();
    void alphaAdd_Action();
    void makeTempBooks();
    void sortRows(int kind, QList<QTreeWidgetItem *> &rows) const;
    QString lang() const;

    static std::function<UserDatabase *()> s_database;

    int m_kind = -1;
    bool selecting = false;
    bool m_hasShown = false;
    QString m_shownKey;
    QString currentTxt;
    // The entry text as the last change left it: a change of colours alone
    // is no edit.
    QString m_seenText;
    QStringList m_groups;
    MenuBindings m_bindings;
};
