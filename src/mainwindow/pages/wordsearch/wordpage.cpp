#include "wordpage.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/layout/anchorlayout.h"
#include "mainwindow/layout/listbox.h"
#include "mainwindow/mainwin.h"
#include "typefaces/families.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

WordPage::WordPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 1, parent)
{
    build({
        {slot(GroupBox2), "GroupBox2", -1, nullptr, {8, 8, 834, 210}, locks("L R"), systemFont()},
        {slot(AndOrBox), "AndOrBox", -1, "GroupBox2", {518, 49, 288, 20}, locks("T R"), systemFont(), &mw::kAndOr, Disabled},
        {slot(filterWordMenu), "filterWordMenu", -1, "GroupBox2", {703, 131, 125, 20}, locks("R"), systemFont()},
        {slot(searchWordBtn), "searchWordBtn", -1, "GroupBox2", {719, 186, 110, 20}, locks("R"), systemFont(), &mw::kSearchW,
         Disabled | DefaultButton},
        {slot(extraNotesWord), "extraNotesWord", -1, "GroupBox2", {237, 180, 120, 20}, locks("none"), systemFont(), &mw::kShowNotes},
        {slot(wordsBox), "wordsBox", -1, "GroupBox2", {215, 48, 292, 68}, locks("L R"), banglaFont(24, true), nullptr,
         MultiSelect | NoTabStop},
        {slot(OverlayScrollBars15), "OverlayScrollBars15", -1, "wordsBox", {330, 57, 100, 21}, locks("L T"), noFont()},
        {slot(BooksWordBox), "BooksWordBox", -1, "GroupBox2", {22, 48, 149, 151}, locks("none"), systemFont(), nullptr, MultiSelect},
        {slot(OverlayScrollBars1), "OverlayScrollBars1", -1, "BooksWordBox", {42, 68, 99, 100}, locks("L T"), noFont()},
        {slot(extraLangWord), "extraLangWord", -1, "GroupBox2", {237, 157, 120, 20}, locks("none"), systemFont(),
         &txt::Titbits::kOriginalTxt},
        {slot(Label70), "Label70", -1, "GroupBox2", {214, 135, 174, 20}, locks("L T"), systemFont(), &mw::kNotes},
        {slot(Label56), "Label56", -1, "GroupBox2", {22, 21, 149, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(Label74), "Label74", -1, "GroupBox2", {329, 137, 361, 20}, locks("L T R"), smallFont(), &mw::kCntrClick},
        {slot(Label71), "Label71", -1, "GroupBox2", {22, 197, 148, 20}, locks("L T"), smallFont(), &mw::kSelBooks},
        {slot(alphaRemoveWord), "alphaRemoveWord", -1, "GroupBox2", {512, 102, 11, 11}, locks("T R"), noFont(), nullptr, Disabled},
        {slot(Label75), "Label75", -1, "GroupBox2", {706, 152, 131, 21}, locks("T R"), systemFont(), nullptr, NoFlags, "x"},
        {slot(cursorBtn), "cursorBtn", -1, "GroupBox2", {561, 15, 50, 30}, locks("T R"), noFont()},
        {slot(wordInsertBtn), "wordInsertBtn", -1, "GroupBox2", {519, 15, 35, 30}, locks("T R"), noFont()},
        {slot(roundCanvas1), "roundCanvas1", -1, "GroupBox2", {216, 17, 290, 28}, locks("L T R"), noFont()},
        {slot(Canvas2), "Canvas2", -1, "roundCanvas1", {487, 24, 14, 14}, locks("T R"), noFont(), nullptr, Hidden},
        {slot(VerseFld), "VerseFld", -1, "roundCanvas1", {243, 18, 244, 26}, locks("L R"), banglaFont(24, true), nullptr, NoBorder},
        {slot(extraRefsWords), "extraRefsWords", -1, "GroupBox2", {375, 157, 188, 20}, locks("none"), systemFont(), &mw::KRefs},
        {slot(extraTheoWord), "extraTheoWord", -1, "GroupBox2", {375, 180, 154, 20}, locks("none"), systemFont(),
         &mw::kShowTheoWords},
        {slot(bibleOtherFld), "bibleOtherFld", -1, nullptr, {163, 246, 404, 214}, locks("L T R B"), banglaFont(16)},
        {slot(RefOtherList), "RefOtherList", -1, nullptr, {0, 246, 157, 214}, locks("T B"), systemFont(), nullptr,
         MultiSelect | NoBorder},
        {slot(OverlayScrollBars11), "OverlayScrollBars11", -1, "RefOtherList", {37, 298, 100, 100}, locks("L T"), noFont()},
        {slot(Label20), "Label20", -1, nullptr, {4, 225, 40, 22}, locks("none"), smallFont(true), &mw::kRef},
        {slot(Label23), "Label23", -1, nullptr, {164, 225, 130, 22}, locks("none"), smallFont(true), &mw::kText},
        {slot(Label24), "Label24", -1, nullptr, {573, 225, 221, 22}, locks("R"), smallFont(true), &mw::kNotes},
        {slot(notesOtherFld), "notesOtherFld", -1, nullptr, {573, 246, 278, 214}, locks("T R B"), banglaFont(16)},
        {slot(Label25), "Label25", -1, nullptr, {47, 225, 110, 22}, locks("none"), smallFont(), nullptr, AlignRight, "Untitled"},
        {slot(speechCanvas1), "speechCanvas1", -1, nullptr, {827, 225, 20, 20}, locks("T R"), noFont()},
        {slot(canvas26), "canvas26", -1, nullptr, {525, 226, 18, 18}, locks("T R"), noFont()},
        {slot(canvas27), "canvas27", -1, nullptr, {804, 226, 18, 18}, locks("T R"), noFont()},
        // Created with the window's late controls, above the header row.
        {slot(helpTikaWord), "helpTikaWord", -1, nullptr, {781, 226, 18, 18}, locks("T R"), noFont()},
        {slot(Canvas23), "Canvas23", -1, nullptr, {546, 225, 20, 20}, locks("T R"), noFont()},
    });
    wordsBox->setDefaultRowHeight(26);
    QPalette countColour = Label25->palette();
    countColour.setColor(QPalette::WindowText, QColor(QRgb(0x333333)));
    Label25->setPalette(countColour);
    setTabChain({BooksWordBox, extraLangWord, AndOrBox, extraRefsWords, extraNotesWord, extraTheoWord, filterWordMenu, searchWordBtn, VerseFld, RefOtherList, bibleOtherFld, notesOtherFld});
    connectHandlers();
    openControls();
}

void WordPage::connectHandlers()
{
    connect(filterWordMenu, &QComboBox::currentIndexChanged, this, &WordPage::filterWordMenu_Change);
    connect(searchWordBtn, &QPushButton::clicked, this, &WordPage::searchWordBtn_Action);
    connect(extraNotesWord, &QCheckBox::clicked, this, &WordPage::extraNotesWord_Action);
    connect(wordsBox, &QTreeWidget::itemSelectionChanged, this, &WordPage::wordsBox_Change);
    wordsBox->CellTextPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return wordsBox_CellTextPaint(g, row, column, cell);
    };
    wordsBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return wordsBox_CellBackgroundPaint(g, row, column, cell);
    };
    onKeyDown(wordsBox, [this](QKeyEvent *key) { return wordsBox_KeyDown(key); });
    connect(BooksWordBox, &QTreeWidget::itemSelectionChanged, this, &WordPage::BooksWordBox_Change);
    BooksWordBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksWordBox_CellBackgroundPaint(g, row, column, cell);
    };
    BooksWordBox->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksWordBox_CompareRows(row1, row2, column, result);
    };
    connect(BooksWordBox, &ListBox::CellClick, this, &WordPage::BooksWordBox_CellClick);
    connect(extraLangWord, &QCheckBox::clicked, this, &WordPage::extraLangWord_Action);
    onMouseEnter(extraLangWord, [this] { extraLangWord_MouseEnter(); });
    connect(alphaRemoveWord, &addCanvas::mouseUp, this, &WordPage::alphaRemoveWord_MouseUp);
    connect(cursorBtn, &keyboardCanvas::mouseUp, this, &WordPage::cursorBtn_MouseUp);
    connect(cursorBtn, &keyboardCanvas::mouseEnter, this, &WordPage::cursorBtn_MouseEnter);
    connect(wordInsertBtn, &pictCanvas::mouseUp, this, &WordPage::wordInsertBtn_MouseUp);
    connect(wordInsertBtn, &pictCanvas::mouseEnter, this, &WordPage::wordInsertBtn_MouseEnter);
    onKeyDown(VerseFld, [this](QKeyEvent *key) { return VerseFld_KeyDown(key); });
    connect(VerseFld, &QLineEdit::textChanged, this, &WordPage::VerseFld_TextChange);
    onMouseDown(VerseFld, [this](int x, int y) { return VerseFld_MouseDown(x, y); });
    connect(extraRefsWords, &QCheckBox::clicked, this, &WordPage::extraRefsWords_Action);
    connect(extraTheoWord, &QCheckBox::clicked, this, &WordPage::extraTheoWord_Action);
    onMouseDown(bibleOtherFld, [this](int x, int y) { return bibleOtherFld_MouseDown(x, y); });
    connect(RefOtherList, &QTreeWidget::itemSelectionChanged, this, &WordPage::RefOtherList_Change);
    onKeyDown(RefOtherList, [this](QKeyEvent *key) { return RefOtherList_KeyDown(key); });
    RefOtherList->CompareRows = [this](int row1, int row2, int column, int &result) {
        return RefOtherList_CompareRows(row1, row2, column, result);
    };
    connect(RefOtherList, &ListBox::CellClick, this, &WordPage::RefOtherList_CellClick);
    RefOtherList->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return RefOtherList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(notesOtherFld, &QTextEdit::selectionChanged, this, &WordPage::notesOtherFld_SelChange);
    onMouseDown(notesOtherFld, [this](int x, int y) { return notesOtherFld_MouseDown(x, y); });
    connect(canvas26, &fullTextCanvas::mouseUp, this, &WordPage::canvas26_MouseUp);
    connect(canvas27, &fullTextCanvas::mouseUp, this, &WordPage::canvas27_MouseUp);
    connect(helpTikaWord, &infoCanvas::mouseUp, this, &WordPage::helpTikaWord_MouseUp);
}

// The controls open once, in the order they were made.
void WordPage::openControls()
{
    GroupBox2_Open();
    AndOrBox_Open();
    wordsBox_Open();
    BooksWordBox_Open();
    alphaRemoveWord_Open();
    Label75_Open();
    cursorBtn_Open();
    wordInsertBtn_Open();
    roundCanvas1_Open();
    Canvas2_Open();
    VerseFld_Open();
    bibleOtherFld_Open();
    notesOtherFld_Open();
    Label25_Open();
    speechCanvas1_Open();
    canvas27_Open();
    helpTikaWord_Open();
    Canvas23_Open();
}

// --- Open handlers: the design's last touches

void WordPage::GroupBox2_Open() { openGroupBox(GroupBox2); }
void WordPage::AndOrBox_Open() { moveControl(AndOrBox, 0, 1); }

void WordPage::wordsBox_Open()
{
    takeBanglaFamily(wordsBox);
    moveControl(wordsBox, 0, 1);
}

void WordPage::BooksWordBox_Open() { moveControl(BooksWordBox, 0, 1, 0, -2); }
void WordPage::alphaRemoveWord_Open() { moveControl(alphaRemoveWord, 0, 1); }

void WordPage::Label75_Open()
{
    Label75->clear();
    QFont font = Label75->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(16);
    font.setBold(true);
    Label75->setFont(font);
    moveControl(Label75, 0, 2);
    origTop7 = anchors().entry(Label75)->base().top();
}

void WordPage::cursorBtn_Open() { moveControl(cursorBtn, 0, 3); }

void WordPage::wordInsertBtn_Open()
{
    wordInsertBtn->pDictLanguage = pictCanvas::Bangla;
    wordInsertBtn->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
    wordInsertBtn->update();
    moveControl(wordInsertBtn, 0, 3);
}

void WordPage::roundCanvas1_Open() { moveControl(roundCanvas1, 0, 3); }

// The clear button empties the search field; it grows to 21 x 21.
void WordPage::Canvas2_Open()
{
    Canvas2->mTextField = VerseFld;
    moveControl(Canvas2, -4, -2, 21 - 14, 21 - 14);
}

void WordPage::VerseFld_Open()
{
    QFont font = VerseFld->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(16);
    font.setBold(true);
    VerseFld->setFont(font);
    // Left 243 becomes 221, and the field 14 pixels wider.
    moveControl(VerseFld, 221 - 243, 0, 14, 0);
}

void WordPage::bibleOtherFld_Open() { takeBanglaFamily(bibleOtherFld); }
void WordPage::notesOtherFld_Open() { takeBanglaFamily(notesOtherFld); }
void WordPage::Label25_Open() { Label25->clear(); }
void WordPage::speechCanvas1_Open() { speechCanvas1->w = &mainWindow(); }
void WordPage::canvas27_Open() { moveControl(canvas27, -2, 0); }
void WordPage::helpTikaWord_Open() { moveControl(helpTikaWord, -4, 0); }
void WordPage::Canvas23_Open() { Canvas23->w = &mainWindow(); }

void WordPage::extraLangWord_MouseEnter()
{
    extraLangWord->setToolTip(mw::kOriginalTxtExpl(Titbits::banglaInUse() ? QStringLiteral("bn") : QString()));
}

// --- Handlers that do nothing yet: each names the behaviour that fills it

void WordPage::filterWordMenu_Change() {} // word search
void WordPage::searchWordBtn_Action() {} // word search
void WordPage::extraNotesWord_Action() {} // word search
void WordPage::wordsBox_Change() {} // word search
bool WordPage::wordsBox_CellTextPaint(QPainter &, int, int, const QRect &) { return false; } // word search
bool WordPage::wordsBox_KeyDown(QKeyEvent *) { return false; } // word search
bool WordPage::wordsBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
void WordPage::BooksWordBox_Change() {} // word search
bool WordPage::BooksWordBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
bool WordPage::BooksWordBox_CompareRows(int, int, int, int &) { return false; } // word search
bool WordPage::BooksWordBox_CellClick(int, int) { return false; } // word search
void WordPage::extraLangWord_Action() {} // word search
void WordPage::alphaRemoveWord_MouseUp(int, int) {} // word search
void WordPage::cursorBtn_MouseUp(int, int) {} // word search
void WordPage::cursorBtn_MouseEnter() {} // word search
void WordPage::wordInsertBtn_MouseUp(int, int) {} // word search
void WordPage::wordInsertBtn_MouseEnter() {} // word search
bool WordPage::VerseFld_KeyDown(QKeyEvent *) { return false; } // word search
void WordPage::VerseFld_TextChange() {} // word search
bool WordPage::VerseFld_MouseDown(int, int) { return false; } // word search
void WordPage::extraRefsWords_Action() {} // word search
void WordPage::extraTheoWord_Action() {} // word search
bool WordPage::bibleOtherFld_MouseDown(int, int) { return false; } // reading by reference
void WordPage::RefOtherList_Change() {} // word search
bool WordPage::RefOtherList_KeyDown(QKeyEvent *) { return false; } // word search
bool WordPage::RefOtherList_CompareRows(int, int, int, int &) { return false; } // word search
bool WordPage::RefOtherList_CellClick(int, int) { return false; } // reading by reference
bool WordPage::RefOtherList_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
void WordPage::notesOtherFld_SelChange() {} // apparatus pane
bool WordPage::notesOtherFld_MouseDown(int, int) { return false; } // apparatus pane
void WordPage::canvas26_MouseUp(int, int) {} // zoom window
void WordPage::canvas27_MouseUp(int, int) {} // zoom window
void WordPage::helpTikaWord_MouseUp(int, int) {} // window frame (help)
