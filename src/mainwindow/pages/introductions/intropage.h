#pragma once

#include "introductions/introlists.h"
#include "pagekit/designpage.h"

#include <array>

class QGroupBox;
class QLabel;
class QPainter;
class QRadioButton;
class QTextEdit;
class ListBox;
class OverlayScrollBars;
class appsCanvas;
class bookCanvas;
class fullTextCanvas;
class infoCanvas;
class QTreeWidgetItem;
struct IntroEntry;
enum class EntryKind;
enum class PrefsField;

// Page 6: introductions, notes and terms. Six collections, built in or the
// user's own (OtherBtn 0 to 5), the entries of the chosen one and its text.
class IntroPage : public DesignPage
{
    Q_OBJECT

public:
    IntroPage(mainWin &win, QWidget *parent);

    QTextEdit *introFld = nullptr;
    fullTextCanvas *canvas36 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    std::array<QRadioButton *, 6> OtherBtn{};
    QLabel *Label26 = nullptr;
    ListBox *introListBox = nullptr;
    OverlayScrollBars *OverlayScrollBars7 = nullptr;
    appsCanvas *Canvas8 = nullptr;
    bookCanvas *Canvas7 = nullptr;
    QLabel *Label53 = nullptr;
    infoCanvas *helpTikaIntro = nullptr;

    void introFld_SelChange();
    bool introFld_MouseDown(int x, int y);
    void introFld_Open();
    void canvas36_MouseUp(int x, int y);
    void GroupBox4_Open();
    void OtherBtn_Action(int index);
    void Label26_Open();
    void introListBox_Change();
    bool introListBox_CompareRows(int row1, int row2, int column, int &result);
    bool introListBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void Canvas8_Open();
    void Canvas7_Open();

    // Set while the text area is being filled: its selection handler then
    // takes no caret move for a click on a reference.
    bool populatingIntro = false;

    // The two general introductions, laid out run by run in their colours.
    void populateIntroOT(const QString &title);
    void populateIntroNT(const QString &title);

    // Selects the button of the kind chosen last, which fills the list and
    // shows its first entry; what the window does at start-up and after a
    // change of interface language.
    void restoreChoice();
    // The page's captions and help tags in the interface language.
    void SetLanguage();
    // The page's lists in the interface language; at start-up (restoring
    // false) their first rows are chosen, after a switch none is.
    void SetMenusLanguage(bool restoring);

    // Shows the selected entry again: after a change of text size, bold or
    // appearance, or of the user's entries.
    void reshowEntry();

    // Lists the user's entries of a kind and selects the row of the key (an
    // introduction's number, a note's verse key, a term), scrolled to the
    // top; an empty or unknown key selects none.
    void showUserEntry(EntryKind kind, const QString &key);

    // The kind of the list shown: the first of buttons 0 to 4 that is on,
    // else the user's terms.
    IntroKind shownKind() const;
    // The hidden values of a row of the list.
    IntroRow rowAt(int position) const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectHandlers();
    void openControls();
    // Selecting in code runs the handler, also for what is already selected.
    void selectOtherBtn(int index);
    // Fills the list of a kind and selects the row whose number (the cell
    // tag of column 1) is keep, else the first.
    void listKind(int index, const QVariant &keep);
    // The row of the number, -1 when no row has it.
    int rowOf(const QVariant &number) const;
    void selectRow(int position);
    void listWhenLoaded();
    void fillList(const IntroList &list);
    void setListFont(bool banglaFont);
    void resetArea(quint32 colour, int pointSize);
    void showEntry(const IntroEntry &entry);
    void showNotice(const QString &text);
    void appendPlain(const QString &text);
    void layOut(bool oldTestament, const QString &title);
    void tellNoUserTerms();
    void userEntriesChanged(EntryKind kind);
    void settingChanged(PrefsField field);
    quint32 bodyColor() const;

    // Set while the message that the user has no terms is open: the events it
    // lets through (a refresh, a click queued before it) must not open it again.
    bool m_tellingNoTerms = false;
    // The appearance the shown entry was laid out in.
    bool m_dark = false;
};
