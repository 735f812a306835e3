#include "intropage.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "localization/catalogue.h"
#include "mainwindow/layout/listbox.h"
#include "mainwindow/mainwin.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

IntroPage::IntroPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 6, parent)
{
    build({
        {slot(introFld), "introFld", -1, nullptr, {0, 236, 850, 224}, locks("L T R B"), banglaFont(16)},
        {slot(canvas36), "canvas36", -1, nullptr, {829, 216, 18, 18}, locks("T R"), noFont()},
        {slot(GroupBox4), "GroupBox4", -1, nullptr, {8, 8, 834, 208}, locks("L R"), systemFont()},
        // The collection buttons are made in this order; their index is the collection.
        {slot(OtherBtn[0]), "OtherBtn", 0, "GroupBox4", {81, 24, 180, 20}, locks("none"), systemFont(), &mw::kIntro},
        {slot(OtherBtn[2]), "OtherBtn", 2, "GroupBox4", {81, 76, 188, 20}, locks("none"), systemFont(), &mw::kBiblNotes},
        {slot(OtherBtn[3]), "OtherBtn", 3, "GroupBox4", {81, 102, 200, 20}, locks("none"), systemFont(), &mw::kBiblNotesUser},
        {slot(OtherBtn[1]), "OtherBtn", 1, "GroupBox4", {81, 50, 200, 20}, locks("none"), systemFont(), &mw::kIntroUser},
        {slot(OtherBtn[5]), "OtherBtn", 5, "GroupBox4", {81, 154, 200, 20}, locks("none"), systemFont(), &mw::kTheoUser},
        {slot(OtherBtn[4]), "OtherBtn", 4, "GroupBox4", {81, 128, 166, 20}, locks("none"), systemFont(), &mw::kTheo},
        {slot(Label26), "Label26", -1, "GroupBox4", {26, 24, 50, 20}, locks("none"), systemFont(), &mw::kShow, AlignRight},
        {slot(introListBox), "introListBox", -1, "GroupBox4", {326, 24, 340, 147}, locks("none"), systemFont()},
        {slot(OverlayScrollBars7), "OverlayScrollBars7", -1, "introListBox", {415, 50, 100, 100}, locks("L T"), noFont()},
        {slot(Canvas8), "Canvas8", -1, "GroupBox4", {816, 15, 22, 22}, locks("T R"), noFont()},
        {slot(Canvas7), "Canvas7", -1, "GroupBox4", {792, 15, 22, 22}, locks("T R"), noFont()},
        {slot(Label53), "Label53", -1, "GroupBox4", {24, 188, 785, 24}, locks("none"), smallFont(), &mw::kCreateUser},
        // Created with the window's late controls.
        {slot(helpTikaIntro), "helpTikaIntro", -1, nullptr, {806, 216, 18, 18}, locks("T R"), noFont()},
    });
    setTabChain({OtherBtn[0], OtherBtn[1], OtherBtn[2], OtherBtn[3], OtherBtn[4], OtherBtn[5], introListBox, introFld});
    connectHandlers();
    openControls();
}

void IntroPage::connectHandlers()
{
    connect(introFld, &QTextEdit::selectionChanged, this, &IntroPage::introFld_SelChange);
    onMouseDown(introFld, [this](int x, int y) { return introFld_MouseDown(x, y); });
    connect(canvas36, &fullTextCanvas::mouseUp, this, &IntroPage::canvas36_MouseUp);
    for (int i = 0; i < 6; ++i)
        connect(OtherBtn[i], &QRadioButton::clicked, this, [this, i] { OtherBtn_Action(i); });
    connect(introListBox, &QTreeWidget::itemSelectionChanged, this, &IntroPage::introListBox_Change);
    introListBox->CompareRows = [this](int row1, int row2, int column, int &result) {
        return introListBox_CompareRows(row1, row2, column, result);
    };
    introListBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return introListBox_CellBackgroundPaint(g, row, column, cell);
    };
    connect(Canvas8, &appsCanvas::mouseUp, this, &IntroPage::Canvas8_MouseUp);
    connect(Canvas7, &bookCanvas::mouseUp, this, &IntroPage::Canvas7_MouseUp);
    connect(helpTikaIntro, &infoCanvas::mouseUp, this, &IntroPage::helpTikaIntro_MouseUp);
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
void IntroPage::canvas36_MouseUp(int, int) {} // zoom window
void IntroPage::OtherBtn_Action(int) {} // introductions page
void IntroPage::introListBox_Change() {} // introductions page
bool IntroPage::introListBox_CompareRows(int, int, int, int &) { return false; } // introductions page
bool IntroPage::introListBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
void IntroPage::Canvas8_MouseUp(int, int) {} // window frame (web pages)
void IntroPage::Canvas7_MouseUp(int, int) {} // window frame (web pages)
void IntroPage::helpTikaIntro_MouseUp(int, int) {} // window frame (help)
