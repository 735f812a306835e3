#include "intropage.h"

#include "controls/appearance.h"
#include "controls/iconbuttons.h"
#include "controls/orvelcocoa.h"
#include "controls/overlayscrollbars.h"
#include "introductions/generalintro.h"
#include "introductions/introentry.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/settingsbinder.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/apparatus/textmenus.h"
#include "refwindows/referencelinks.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/windowrequests.h"
#include "controls/boxlists.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

namespace {

// Where a row keeps its hidden values: the cell tags of columns 0 and 1 and
// the row tag, the sort key.
constexpr int cellTag0Role = Qt::UserRole;
constexpr int cellTag1Role = Qt::UserRole + 1;
constexpr int rowTagRole = Qt::UserRole + 2;

} // namespace

IntroPage::IntroPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 6, parent)
{
    build({
        {slot(introFld), "introFld", -1, nullptr, {0, 236, 850, 224}, locks("L T R B"), banglaFont(16)},
        {slot(canvas36), "canvas36", -1, nullptr, {829, 216, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(GroupBox4), "GroupBox4", -1, nullptr, {8, 8, 834, 208}, locks("L R"), systemFont()},
        // The collection buttons are made in this order; their index is the collection.
        {slot(OtherBtn[0]), "OtherBtn", 0, "GroupBox4", {81, 24, 180, 20}, locks("none"), systemFont(), &mw::kIntro},
        {slot(OtherBtn[2]), "OtherBtn", 2, "GroupBox4", {81, 76, 188, 20}, locks("none"), systemFont(), &mw::kBiblNotes},
        {slot(OtherBtn[3]), "OtherBtn", 3, "GroupBox4", {81, 102, 200, 20}, locks("none"), systemFont(), &mw::kBiblNotesUser},
        {slot(OtherBtn[1]), "OtherBtn", 1, "GroupBox4", {81, 50, 200, 20}, locks("none"), systemFont(), &mw::kIntroUser},
        {slot(OtherBtn[5]), "OtherBtn", 5, "GroupBox4", {81, 154, 200, 20}, locks("none"), systemFont(), &mw::kTheoUser},
        {slot(OtherBtn[4]), "OtherBtn", 4, "GroupBox4", {81, 128, 166, 20}, locks("none"), systemFont(), &mw::kTheo},
        // Right-aligned against the radio buttons and reaching left to the
        // group's edge: the Italian "Visualizza" is wider than the English "View".
        {slot(Label26), "Label26", -1, "GroupBox4", {14, 24, 62, 20}, locks("none"), systemFont(), &mw::kShow, AlignRight},
        {slot(introListBox), "introListBox", -1, "GroupBox4", {326, 24, 340, 147}, locks("none"), systemFont()},
        {slot(OverlayScrollBars7), "OverlayScrollBars7", -1, "introListBox", {415, 50, 100, 100}, locks("L T"), noFont()},
        {slot(Canvas8), "Canvas8", -1, "GroupBox4", {816, 15, 22, 22}, locks("T R"), noFont()},
        {slot(Canvas7), "Canvas7", -1, "GroupBox4", {792, 15, 22, 22}, locks("T R"), noFont()},
        {slot(Label53), "Label53", -1, "GroupBox4", {24, 188, 785, 24}, locks("none"), smallFont(), &mw::kCreateUser},
        // Created with the window's late controls.
        {slot(helpTikaIntro), "helpTikaIntro", -1, nullptr, {806, 216, 18, 18}, locks("T R"), noFont()},
    });
    nameAfter(introListBox, txt::Titbits::kOther);
    nameAfter(introFld, mw::kAidTextPane);
    setTabChain({OtherBtn[0], OtherBtn[1], OtherBtn[2], OtherBtn[3], OtherBtn[4], OtherBtn[5], introListBox, introFld, helpTikaIntro});
    // Once a row is chosen the list always has one.
    introListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    introListBox->setSelectionRequired(true);
    // Its references are links; a context click offers copy and the groups.
    TextMenus::installIntroField(introFld, ScriptureStore::instance());
    canvas36->setEnabled(false);
    helpTikaIntro->setEnabled(false);
    m_dark = Appearance::isDark(introFld);
    SettingsBinder::bindRadios<PrefsField::otherVal>(OtherBtn);
    connectHandlers();
    openControls();
}

void IntroPage::connectHandlers()
{
    connect(introFld, &QTextEdit::selectionChanged, this, &IntroPage::introFld_SelChange);
    onMouseDown(introFld, [this](int x, int y) { return introFld_MouseDown(x, y); });
    connect(canvas36, &fullTextCanvas::mouseUp, this, &IntroPage::canvas36_MouseUp);
    WindowRequests::gate(canvas36, WindowRequest::Zoom);
    // A button that becomes selected, by a click or by code, runs the action;
    // before the Bible is loaded there is nothing to list, and the start-up
    // lists the kind chosen once it is.
    for (int i = 0; i < 6; ++i) {
        connect(OtherBtn[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !ScriptureStore::instance().arrayPair.isEmpty())
                OtherBtn_Action(i);
        });
    }
    connect(introListBox, &QTreeWidget::itemSelectionChanged, this, &IntroPage::introListBox_Change);
    introListBox->CompareRows = [this](int row1, int row2, int column, int &result) {
        return introListBox_CompareRows(row1, row2, column, result);
    };
    introListBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return introListBox_CellBackgroundPaint(g, row, column, cell);
    };
    UserDatabase *database = &mainWindow().userDatabase;
    connect(database, &UserDatabase::entryChanged, this, [this](EntryKind kind) { userEntriesChanged(kind); });
    connect(database, &UserDatabase::entriesChanged, this, &IntroPage::userEntriesChanged);
    connect(database, &UserDatabase::reloaded, this, [this] {
        if (IntroLists::isUserKind(shownKind()))
            restoreChoice();
    });
    connect(&Settings::instance(), &Settings::changed, this, &IntroPage::settingChanged);
}

// The controls open once, in the order they were made.
void IntroPage::openControls()
{
    introFld_Open();
    GroupBox4_Open();
    Label26_Open();
    Canvas8_Open();
    Canvas7_Open();
}

// --- Open handlers: the design's last touches

void IntroPage::introFld_Open() { takeBanglaFamilyAndBold(introFld); }
void IntroPage::GroupBox4_Open() { openGroupBox(GroupBox4); }
void IntroPage::Label26_Open() { moveControl(Label26, -2, 0); }
void IntroPage::Canvas8_Open() { moveControl(Canvas8, 0, 5); }
void IntroPage::Canvas7_Open() { moveControl(Canvas7, 0, 5); }

// --- Handlers that do nothing yet: each names the behaviour that fills it

void IntroPage::introFld_SelChange() {} // apparatus pane
bool IntroPage::introFld_MouseDown(int, int) { return false; } // apparatus pane
void IntroPage::canvas36_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(introFld); }
bool IntroPage::introListBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search

// --- The entry list

void IntroPage::OtherBtn_Action(int index)
{
    listKind(index, QVariant());
}

void IntroPage::listKind(int index, const QVariant &keep)
{
    // The message on missing terms lets events through; none may start a
    // second run of this handler behind it.
    if (m_tellingNoTerms)
        return;
    Titbits::closeRefsWin();
    if (index < 0 || index > 5)
        return;
    const IntroListOptions options{Titbits::banglaInUse(), bool(Titbits::sortByBookOrder)};
    const IntroList list = IntroLists::build(IntroKind(index), ScriptureStore::instance(),
                                             &mainWindow().userDatabase, options);
    introListBox->clear();
    setListFont(list.banglaFont);
    if (list.noUserTerms) {
        tellNoUserTerms();
        return;
    }
    fillList(list);
    if (introListBox->topLevelItemCount() > 0) {
        selectRow(std::max(0, rowOf(keep)));
        Titbits::setScrollPos(introListBox);
    } else if (!list.notice.isEmpty()) {
        showNotice(list.notice);
    }
}

void IntroPage::tellNoUserTerms()
{
    const QString lang = Titbits::interfaceLanguage();
    {
        QScopedValueRollback guard(m_tellingNoTerms, true);
        BoxLists::Box box(QMessageBox::Information, mw::kNoMsg(lang), QMessageBox::Ok, &mainWindow());
        box.setWindowModality(Qt::WindowModal);
        box.setInformativeText(mw::kNoMsgExpl(lang));
        box.exec();
    }
    // The built-in terms stand in for the missing ones.
    selectOtherBtn(int(IntroKind::Terms));
}

void IntroPage::selectOtherBtn(int index)
{
    if (OtherBtn[index]->isChecked())
        OtherBtn_Action(index);
    else
        OtherBtn[index]->setChecked(true);
}

void IntroPage::SetLanguage()
{
    applyDesignCaptions();
    const bool bangla = Titbits::banglaInUse();
    const QString view = txt::Titbits::kView(Titbits::interfaceLanguage());
    Label26->setText(bangla ? view + QStringLiteral(" :") : view);
    for (QLabel *label : {Label26, Label53})
        PageControls::setBold(label, bangla);
}

void IntroPage::SetMenusLanguage(bool)
{
    // The rows take the height of the list's font, which its kind chooses:
    // a fixed 20 pixels would cut the Bangla letters of the larger font.
    // The kind chosen last, listed anew in the language.
    restoreChoice();
}

void IntroPage::restoreChoice()
{
    selectOtherBtn(std::clamp(int(mainWinState().otherVal), 0, 5));
}

void IntroPage::setListFont(bool banglaFont)
{
    QFont font = QApplication::font();
    if (banglaFont) {
        font.setFamily(Titbits::banglaFamily());
        font.setPointSize(IntroList::banglaPointSize);
    }
    introListBox->setFont(font);
}

void IntroPage::fillList(const IntroList &list)
{
    // The rows come in their order: the lists by book are sorted, stably, as
    // they are built.
    for (const IntroRow &row : list.rows) {
        QTreeWidgetItem *item = introListBox->AddRow(row.text);
        item->setData(0, cellTag0Role, row.cellTag0);
        item->setData(0, cellTag1Role, row.cellTag1);
        item->setData(0, rowTagRole, row.rowTag);
    }
}

IntroRow IntroPage::rowAt(int position) const
{
    const QTreeWidgetItem *item = introListBox->topLevelItem(position);
    if (!item)
        return {};
    return {item->text(0), item->data(0, cellTag0Role), item->data(0, cellTag1Role),
            item->data(0, rowTagRole).toString()};
}

int IntroPage::rowOf(const QVariant &number) const
{
    if (!number.isValid())
        return -1;
    for (int r = 0; r < introListBox->topLevelItemCount(); ++r) {
        if (introListBox->topLevelItem(r)->data(0, cellTag1Role) == number)
            return r;
    }
    return -1;
}

IntroKind IntroPage::shownKind() const
{
    for (int i = 0; i < 5; ++i) {
        if (OtherBtn[i]->isChecked())
            return IntroKind(i);
    }
    return IntroKind::UserTerms;
}

bool IntroPage::introListBox_CompareRows(int row1, int row2, int, int &result)
{
    return IntroLists::compareRows(shownKind(), rowAt(row1), rowAt(row2), &result);
}

void IntroPage::selectRow(int position)
{
    QTreeWidgetItem *item = introListBox->topLevelItem(position);
    if (!item)
        return;
    // Qt tells nothing when the row chosen is the one already selected; the
    // entry is shown anew all the same.
    if (item->isSelected() && introListBox->selectedItems().size() == 1) {
        introListBox->setCurrentItem(item);
        introListBox_Change();
        return;
    }
    introListBox->setCurrentItem(item);
}

void IntroPage::showUserEntry(EntryKind kind, const QString &key)
{
    const IntroKind shown = kind == EntryKind::Intros ? IntroKind::UserIntroductions
        : kind == EntryKind::Notes                    ? IntroKind::UserNotes
                                                      : IntroKind::UserTerms;
    selectOtherBtn(int(shown));
    // The page lists a note's book, not the note.
    const QString bookTag = key.section(QLatin1Char(','), 0, 0);
    int position = -1;
    for (int r = 0; r < introListBox->topLevelItemCount() && position < 0 && !key.isEmpty(); ++r) {
        const QTreeWidgetItem *item = introListBox->topLevelItem(r);
        const bool found = shown == IntroKind::UserIntroductions ? item->data(0, cellTag1Role).toString() == key
            : shown == IntroKind::UserNotes                      ? item->data(0, cellTag0Role).toString() == bookTag
                                                                 : item->text(0) == key;
        if (found)
            position = r;
    }
    if (position < 0) {
        introListBox->clearSelection();
        return;
    }
    selectRow(position);
    Titbits::setScrollPos(introListBox);
}

void IntroPage::reshowEntry()
{
    const QList<QTreeWidgetItem *> selected = introListBox->selectedItems();
    if (!selected.isEmpty())
        selectRow(introListBox->indexOfTopLevelItem(selected.first()));
}

void IntroPage::showEvent(QShowEvent *event)
{
    DesignPage::showEvent(event);
    // Shown before the window chose the kind (at a start on this page): the
    // kind chosen last is listed once the Bible is loaded.
    if (introListBox->topLevelItemCount() == 0)
        QTimer::singleShot(0, this, &IntroPage::listWhenLoaded);
}

void IntroPage::listWhenLoaded()
{
    if (!isVisible() || introListBox->topLevelItemCount() > 0 || m_tellingNoTerms)
        return;
    if (ScriptureStore::instance().arrayPair.isEmpty() || mainWindow().initingStart) {
        QTimer::singleShot(100, this, &IntroPage::listWhenLoaded);
        return;
    }
    restoreChoice();
}

void IntroPage::changeEvent(QEvent *event)
{
    DesignPage::changeEvent(event);
    // The body colour follows the appearance: an entry laid out in the other
    // one is laid out again, once the text area has its new palette.
    if (event->type() == QEvent::PaletteChange) {
        QTimer::singleShot(0, this, [this] {
            if (Appearance::isDark(introFld) != m_dark)
                reshowEntry();
        });
    }
}

void IntroPage::userEntriesChanged(EntryKind kind)
{
    const IntroKind shown = shownKind();
    const bool concerned = (kind == EntryKind::Intros && shown == IntroKind::UserIntroductions)
        || (kind == EntryKind::Notes && shown == IntroKind::UserNotes)
        || (kind == EntryKind::Theo && shown == IntroKind::UserTerms);
    if (!concerned || m_tellingNoTerms)
        return;
    if (shown != IntroKind::UserTerms) {
        reshowEntry();
        return;
    }
    // The terms are the rows: the list is made anew, the chosen term kept
    // when it is still there. An emptied list shows nothing.
    const QList<QTreeWidgetItem *> selected = introListBox->selectedItems();
    const QString chosen = selected.isEmpty() ? QString() : selected.first()->text(0);
    const IntroList list = IntroLists::build(IntroKind::UserTerms, ScriptureStore::instance(),
                                             &mainWindow().userDatabase,
                                             {Titbits::banglaInUse(), bool(Titbits::sortByBookOrder)});
    introListBox->clear();
    fillList(list);
    if (introListBox->topLevelItemCount() == 0) {
        resetArea(bodyColor(), mainWinState().fontsizeLB);
        return;
    }
    int position = 0;
    for (int r = 0; r < introListBox->topLevelItemCount(); ++r) {
        if (introListBox->topLevelItem(r)->text(0) == chosen)
            position = r;
    }
    selectRow(position);
    Titbits::setScrollPos(introListBox);
}

void IntroPage::settingChanged(PrefsField field)
{
    switch (field) {
    case PrefsField::fontsizeLB:
    case PrefsField::textBold:
        reshowEntry();
        break;
    case PrefsField::sortByBookOrder:
        // Only the lists by book change their order; the entry being read
        // stays chosen at its new row.
        if (int(shownKind()) <= int(IntroKind::UserNotes) && introListBox->topLevelItemCount() > 0) {
            const QList<QTreeWidgetItem *> selected = introListBox->selectedItems();
            listKind(int(shownKind()), selected.isEmpty() ? QVariant() : selected.first()->data(0, cellTag1Role));
        }
        break;
    default:
        break;
    }
}

// --- The text area

quint32 IntroPage::bodyColor() const
{
    return *GeneralIntro::color(GeneralIntro::Role::Body, Appearance::isDark(introFld));
}

void IntroPage::resetArea(quint32 colour, int pointSize)
{
    introFld->clear();
    canvas36->setEnabled(false);
    helpTikaIntro->setEnabled(false);
    QFont font = introFld->font();
    font.setPointSize(std::max(1, pointSize));
    font.setBold(Titbits::textBold);
    introFld->setFont(font);
    QTextCharFormat format;
    format.setForeground(QColor::fromRgb(colour));
    introFld->setCurrentCharFormat(format);
}

void IntroPage::introListBox_Change()
{
    Titbits::closeRefsWin();
    const QList<QTreeWidgetItem *> selected = introListBox->selectedItems();
    if (selected.isEmpty() || mainWindow().initingStart)
        return;
    const int position = introListBox->indexOfTopLevelItem(selected.first());
    const IntroEntry entry = IntroEntries::build(shownKind(), rowAt(position), position, ScriptureStore::instance(),
                                                 &mainWindow().userDatabase, Titbits::banglaInUse());
    showEntry(entry);
}

void IntroPage::showEntry(const IntroEntry &entry)
{
    {
        QScopedValueRollback guard(populatingIntro, true);
        m_dark = Appearance::isDark(introFld);
        resetArea(bodyColor(), mainWinState().fontsizeLB);
        switch (entry.form) {
        case IntroEntry::Empty:
            break;
        case IntroEntry::Text:
            // Stored texts are plain: nothing in them is read as markup.
            appendPlain(entry.text);
            break;
        case IntroEntry::Prompt:
            resetArea(IntroEntry::promptColor, IntroEntry::promptPointSize);
            appendPlain(entry.text);
            break;
        case IntroEntry::OldTestament:
            populateIntroOT(entry.text);
            break;
        case IntroEntry::NewTestament:
            populateIntroNT(entry.text);
            break;
        }
        canvas36->setEnabled(entry.buttonsEnabled());
        helpTikaIntro->setEnabled(entry.buttonsEnabled());
    }
    Titbits::createRefs(introFld);
    QTextCursor caret(introFld->document());
    introFld->setTextCursor(caret);
    introFld->verticalScrollBar()->setValue(0);
}

void IntroPage::appendPlain(const QString &text)
{
    QTextCursor cursor(introFld->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, introFld->currentCharFormat());
}

void IntroPage::showNotice(const QString &text)
{
    showEntry({IntroEntry::Prompt, text});
}

void IntroPage::populateIntroOT(const QString &title)
{
    layOut(true, title);
}

void IntroPage::populateIntroNT(const QString &title)
{
    layOut(false, title);
}

void IntroPage::layOut(bool oldTestament, const QString &title)
{
    QScopedValueRollback guard(populatingIntro, true);
    const bool dark = Appearance::isDark(introFld);
    // The title takes the style the emptied area gives new text.
    const QTextCharFormat titleFormat = introFld->currentCharFormat();
    introFld->clear();
    QTextCursor cursor(introFld->document());
    const auto lines = GeneralIntro::lines(oldTestament ? GeneralIntro::Testament::Old : GeneralIntro::Testament::New,
                                           title);
    for (const GeneralIntro::Line &line : lines) {
        for (const GeneralIntro::Run &run : line) {
            QTextCharFormat format = titleFormat;
            if (const auto colour = GeneralIntro::color(run.role, dark))
                format.setForeground(QColor::fromRgb(*colour));
            cursor.insertText(run.text, format);
        }
        cursor.insertText(QStringLiteral("\n"), titleFormat);
    }
    introFld->setTextCursor(QTextCursor(introFld->document()));
    if (oldTestament) {
        QFont font = introFld->font();
        font.setFamily(Titbits::banglaFamily());
        font.setPointSize(std::max(1, int(mainWinState().fontsizeLB)));
        font.setBold(Titbits::textBold);
        introFld->setFont(font);
    }
}
