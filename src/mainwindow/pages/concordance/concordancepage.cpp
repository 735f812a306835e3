#include "concordancepage.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "mainwindow/layout/anchorlayout.h"
#include "mainwindow/layout/listbox.h"
#include "mainwindow/mainwin.h"
#include "typefaces/families.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

namespace {
void setTextColour(QLabel *label, QRgb colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
}
} // namespace

ConcordancePage::ConcordancePage(mainWin &win, QWidget *parent)
    : DesignPage(win, 5, parent)
{
    build({
        {slot(bibleConcFld), "bibleConcFld", -1, nullptr, {163, 270, 404, 190}, locks("L T R B"), banglaFont(16)},
        {slot(RefConcList), "RefConcList", -1, nullptr, {0, 270, 157, 190}, locks("T B"), systemFont(), nullptr,
         MultiSelect | NoBorder},
        {slot(OverlayScrollBars14), "OverlayScrollBars14", -1, "RefConcList", {20, 305, 100, 100}, locks("L T"), noFont()},
        {slot(Label29), "Label29", -1, nullptr, {4, 249, 51, 22}, locks("none"), smallFont(true), &mw::kRef},
        {slot(Label30), "Label30", -1, nullptr, {164, 249, 130, 22}, locks("none"), smallFont(true), &mw::kText},
        {slot(Label31), "Label31", -1, nullptr, {573, 249, 100, 22}, locks("R"), smallFont(true), &txt::Titbits::kConc},
        {slot(concConcFld), "concConcFld", -1, nullptr, {573, 270, 278, 190}, locks("T R B"), banglaFont(16)},
        {slot(concBtn), "concBtn", -1, nullptr, {67, 256, 89, 16}, locks("none"), smallFont(), &mw::kSetConc, Disabled,
         nullptr, &mw::kSelFromList},
        {slot(canvas35), "canvas35", -1, nullptr, {525, 250, 18, 18}, locks("T R"), noFont()},
        {slot(GroupBox5), "GroupBox5", -1, nullptr, {8, 8, 834, 230}, locks("L T R"), systemFont()},
        {slot(filterConcMenu), "filterConcMenu", -1, "GroupBox5", {703, 146, 125, 20}, locks("R"), systemFont()},
        {slot(searchConcBtn), "searchConcBtn", -1, "GroupBox5", {719, 205, 110, 20}, locks("R"), systemFont(),
         &txt::Titbits::kStart, Disabled | DefaultButton},
        {slot(concBox), "concBox", -1, "GroupBox5", {209, 48, 174, 171}, locks("L T R"), banglaFont(24, true), nullptr,
         MultiSelect},
        {slot(OverlayScrollBars6), "OverlayScrollBars6", -1, "concBox", {235, 68, 100, 100}, locks("L T"), noFont()},
        {slot(concOutput), "concOutput", -1, "GroupBox5", {429, 106, 112, 20}, locks("T R"), systemFont(),
         &mw::kBanglaOutput, Disabled},
        {slot(ProgressWheel1), "ProgressWheel1", -1, "GroupBox5", {691, 208, 16, 16}, locks("R"), noFont(), nullptr, Hidden},
        {slot(concRefBtn[0]), "concRefBtn", 0, "GroupBox5", {409, 84, 150, 20}, locks("T R"), systemFont(), &mw::kRefOnly},
        {slot(concRefBtn[1]), "concRefBtn", 1, "GroupBox5", {409, 133, 186, 20}, locks("T R"), systemFont(), &mw::kRefTxt},
        {slot(concRefBox), "concRefBox", -1, "GroupBox5", {429, 155, 155, 20}, locks("T R"), systemFont(), &mw::kRefTxtShort},
        {slot(Label48), "Label48", -1, "GroupBox5", {409, 178, 111, 22}, locks("T R"), systemFont(), &mw::kWordsBefore, AlignRight},
        {slot(Label49), "Label49", -1, "GroupBox5", {572, 178, 50, 22}, locks("T R"), systemFont(), &mw::kAfter, AlignRight},
        {slot(concBeforeMenu), "concBeforeMenu", -1, "GroupBox5", {522, 179, 52, 20}, locks("T R"), systemFont()},
        {slot(concAfterMenu), "concAfterMenu", -1, "GroupBox5", {625, 179, 48, 20}, locks("T R"), systemFont()},
        {slot(Label50), "Label50", -1, "GroupBox5", {411, 57, 148, 24}, locks("T R"), systemFont(), &mw::kOutput},
        // Created with the window's late controls.
        {slot(Label51), "Label51", -1, "GroupBox5", {542, 107, 170, 20}, locks("T R"), smallFont(), &mw::kOutputExpl},
        {slot(BooksConcMenu), "BooksConcMenu", -1, "GroupBox5", {41, 48, 150, 171}, locks("none"), systemFont(), nullptr,
         MultiSelect},
        {slot(OverlayScrollBars5), "OverlayScrollBars5", -1, "BooksConcMenu", {61, 79, 100, 100}, locks("L T"), noFont()},
        {slot(Label68), "Label68", -1, "GroupBox5", {691, 21, 141, 75}, locks("T R"), smallFont(), &mw::kLooseConc,
         Hidden | WordWrap},
        {slot(Label72), "Label72", -1, "GroupBox5", {41, 217, 149, 20}, locks("L T"), smallFont(), &mw::kSelBooks},
        {slot(Label61), "Label61", -1, "GroupBox5", {41, 21, 150, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(helpBtnWin), "helpBtnWin", -1, "GroupBox5", {13, 213, 20, 20}, locks("L T"), noFont()},
        {slot(alphaRemoveConc), "alphaRemoveConc", -1, "GroupBox5", {388, 204, 11, 11}, locks("T R"), noFont(), nullptr, Disabled},
        {slot(Label76), "Label76", -1, "GroupBox5", {706, 168, 132, 21}, locks("T R"), systemFont(), nullptr, NoFlags, "x"},
        {slot(concInsertBtn), "concInsertBtn", -1, "GroupBox5", {395, 15, 35, 30}, locks("T R"), noFont()},
        {slot(cursorBtn1), "cursorBtn1", -1, "GroupBox5", {436, 15, 50, 30}, locks("T R"), noFont()},
        {slot(roundCanvas2), "roundCanvas2", -1, "GroupBox5", {210, 17, 172, 28}, locks("L T R"), noFont()},
        {slot(concTxtFld), "concTxtFld", -1, "roundCanvas2", {237, 18, 123, 26}, locks("L R"), banglaFont(24, true), nullptr,
         NoBorder},
        {slot(Canvas1), "Canvas1", -1, "roundCanvas2", {362, 24, 14, 14}, locks("T R"), noFont(), nullptr, Hidden},
        {slot(Canvas5), "Canvas5", -1, nullptr, {547, 249, 20, 20}, locks("T R"), noFont()},
    });
    concBox->setDefaultRowHeight(26);
    ProgressWheel1->setRange(0, 0);
    ProgressWheel1->setTextVisible(false);
    setTextColour(Label51, 0x454545);
    setTextColour(Label68, 0x464646);
    setTabChain({BooksConcMenu, concBox, concRefBtn[0], concOutput, concRefBtn[1], filterConcMenu, concRefBox, concBeforeMenu, concAfterMenu, searchConcBtn, concTxtFld, concBtn, RefConcList, bibleConcFld, concConcFld});
    connectHandlers();
    openControls();
}

void ConcordancePage::connectHandlers()
{
    onMouseDown(bibleConcFld, [this](int x, int y) { return bibleConcFld_MouseDown(x, y); });
    connect(RefConcList, &QTreeWidget::itemSelectionChanged, this, &ConcordancePage::RefConcList_Change);
    onKeyDown(RefConcList, [this](QKeyEvent *key) { return RefConcList_KeyDown(key); });
    RefConcList->CompareRows = [this](int row1, int row2, int column, int &result) {
        return RefConcList_CompareRows(row1, row2, column, result);
    };
    RefConcList->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return RefConcList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(concConcFld, &QTextEdit::textChanged, this, &ConcordancePage::concConcFld_TextChange);
    onMouseDown(concConcFld, [this](int x, int y) { return concConcFld_MouseDown(x, y); });
    connect(concBtn, &QPushButton::clicked, this, &ConcordancePage::concBtn_Action);
    connect(canvas35, &fullTextCanvas::mouseUp, this, &ConcordancePage::canvas35_MouseUp);
    connect(filterConcMenu, &QComboBox::currentIndexChanged, this, &ConcordancePage::filterConcMenu_Change);
    connect(searchConcBtn, &QPushButton::clicked, this, &ConcordancePage::searchConcBtn_Action);
    connect(concBox, &QTreeWidget::itemSelectionChanged, this, &ConcordancePage::concBox_Change);
    onKeyDown(concBox, [this](QKeyEvent *key) { return concBox_KeyDown(key); });
    concBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return concBox_CellBackgroundPaint(g, row, column, cell);
    };
    for (int i = 0; i < 2; ++i)
        connect(concRefBtn[i], &QRadioButton::clicked, this, [this, i] { concRefBtn_Action(i); });
    connect(concRefBox, &QCheckBox::clicked, this, &ConcordancePage::concRefBox_Action);
    connect(BooksConcMenu, &QTreeWidget::itemSelectionChanged, this, &ConcordancePage::BooksConcMenu_Change);
    BooksConcMenu->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksConcMenu_CellBackgroundPaint(g, row, column, cell);
    };
    BooksConcMenu->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksConcMenu_CompareRows(row1, row2, column, result);
    };
    connect(BooksConcMenu, &ListBox::CellClick, this, &ConcordancePage::BooksConcMenu_CellClick);
    connect(alphaRemoveConc, &addCanvas::mouseUp, this, &ConcordancePage::alphaRemoveConc_MouseUp);
    connect(concInsertBtn, &pictCanvas::mouseUp, this, &ConcordancePage::concInsertBtn_MouseUp);
    connect(concInsertBtn, &pictCanvas::mouseEnter, this, &ConcordancePage::concInsertBtn_MouseEnter);
    connect(cursorBtn1, &keyboardCanvas::mouseUp, this, &ConcordancePage::cursorBtn1_MouseUp);
    connect(cursorBtn1, &keyboardCanvas::mouseEnter, this, &ConcordancePage::cursorBtn1_MouseEnter);
    onKeyDown(concTxtFld, [this](QKeyEvent *key) { return concTxtFld_KeyDown(key); });
    connect(concTxtFld, &QLineEdit::textChanged, this, &ConcordancePage::concTxtFld_TextChange);
    onMouseDown(concTxtFld, [this](int x, int y) { return concTxtFld_MouseDown(x, y); });
}

// The controls open once, in the order they were made.
void ConcordancePage::openControls()
{
    bibleConcFld_Open();
    concConcFld_Open();
    concBtn_Open();
    GroupBox5_Open();
    concBox_Open();
    concOutput_Open();
    Label48_Open();
    Label49_Open();
    concBeforeMenu_Open();
    concAfterMenu_Open();
    Label51_Open();
    BooksConcMenu_Open();
    Label76_Open();
    concInsertBtn_Open();
    cursorBtn1_Open();
    roundCanvas2_Open();
    concTxtFld_Open();
    Canvas1_Open();
    Canvas5_Open();
}

// --- Open handlers: the design's last touches

void ConcordancePage::bibleConcFld_Open() { takeBanglaFamilyAndBold(bibleConcFld); }
void ConcordancePage::concConcFld_Open() { takeBanglaFamilyAndBold(concConcFld); }
// The compile button needs nothing when it opens.
void ConcordancePage::concBtn_Open() {}
void ConcordancePage::GroupBox5_Open() { openGroupBox(GroupBox5); }

void ConcordancePage::concBox_Open()
{
    takeBanglaFamily(concBox);
    moveControl(concBox, 0, 1, 0, -2);
}

void ConcordancePage::concOutput_Open() { moveControl(concOutput, 0, 0, 2, 0); }
void ConcordancePage::Label48_Open() { orig48 = anchors().entry(Label48)->base().top(); }

void ConcordancePage::Label49_Open()
{
    moveControl(Label49, 6, 0);
    orig49 = anchors().entry(Label49)->base().top();
}

void ConcordancePage::fillWordCounts(QComboBox *menu)
{
    for (int words = 1; words <= 6; ++words)
        menu->addItem(QString::number(words), words);
    menu->setCurrentIndex(0);
}

void ConcordancePage::concBeforeMenu_Open()
{
    fillWordCounts(concBeforeMenu);
    moveControl(concBeforeMenu, 0, -2);
}

void ConcordancePage::concAfterMenu_Open()
{
    fillWordCounts(concAfterMenu);
    moveControl(concAfterMenu, 6, -2);
}

void ConcordancePage::concInsertBtn_Open()
{
    concInsertBtn->pDictLanguage = pictCanvas::Bangla;
    concInsertBtn->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
    concInsertBtn->update();
    moveControl(concInsertBtn, 0, 3);
}

void ConcordancePage::cursorBtn1_Open() { moveControl(cursorBtn1, 0, 3); }
void ConcordancePage::roundCanvas2_Open() { moveControl(roundCanvas2, 0, 3); }
void ConcordancePage::Canvas5_Open() { Canvas5->w = &mainWindow(); }

// --- Handlers that do nothing yet: each names the behaviour that fills it

bool ConcordancePage::bibleConcFld_MouseDown(int, int) { return false; } // reading by reference
void ConcordancePage::RefConcList_Change() {} // concordance
bool ConcordancePage::RefConcList_KeyDown(QKeyEvent *) { return false; } // word search
bool ConcordancePage::RefConcList_CompareRows(int, int, int, int &) { return false; } // word search
bool ConcordancePage::RefConcList_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
void ConcordancePage::concConcFld_TextChange() {} // concordance
bool ConcordancePage::concConcFld_MouseDown(int, int) { return false; } // reading by reference
void ConcordancePage::concBtn_Action() {} // concordance
void ConcordancePage::canvas35_MouseUp(int, int) {} // zoom window
void ConcordancePage::filterConcMenu_Change() {} // concordance
void ConcordancePage::searchConcBtn_Action() {} // concordance
void ConcordancePage::concBox_Change() {} // concordance
bool ConcordancePage::concBox_KeyDown(QKeyEvent *) { return false; } // concordance
bool ConcordancePage::concBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
void ConcordancePage::concRefBtn_Action(int) {} // concordance
void ConcordancePage::concRefBox_Action() {} // concordance
void ConcordancePage::Label51_Open() {} // concordance (places the label by its caption)
void ConcordancePage::BooksConcMenu_Change() {} // concordance
bool ConcordancePage::BooksConcMenu_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // concordance
void ConcordancePage::BooksConcMenu_Open() {} // concordance
bool ConcordancePage::BooksConcMenu_CompareRows(int, int, int, int &) { return false; } // word search
bool ConcordancePage::BooksConcMenu_CellClick(int, int) { return false; } // word search
void ConcordancePage::alphaRemoveConc_MouseUp(int, int) {} // concordance
void ConcordancePage::Label76_Open() {} // concordance (font and place of the example)
void ConcordancePage::concInsertBtn_MouseUp(int, int) {} // word search
void ConcordancePage::concInsertBtn_MouseEnter() {} // word search
void ConcordancePage::cursorBtn1_MouseUp(int, int) {} // concordance
void ConcordancePage::cursorBtn1_MouseEnter() {} // word search
bool ConcordancePage::concTxtFld_KeyDown(QKeyEvent *) { return false; } // concordance
void ConcordancePage::concTxtFld_Open() {} // concordance (font and place of the field)
void ConcordancePage::concTxtFld_TextChange() {} // concordance
bool ConcordancePage::concTxtFld_MouseDown(int, int) { return false; } // word search
void ConcordancePage::Canvas1_Open() {} // concordance (ties the clear button to its field)
