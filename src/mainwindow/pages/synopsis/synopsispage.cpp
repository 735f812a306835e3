#include "synopsispage.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/layout/designcanvas.h"
#include "mainwindow/layout/listbox.h"
#include "mainwindow/mainwin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

namespace {
// The light tints of the four columns, left to right.
constexpr QRgb columnTints[4] = {0xFFFADB, 0xFFF0DD, 0xEDFEDC, 0xD6F0FE};
} // namespace

SynopsisPage::SynopsisPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 4, parent)
{
    build({
        {slot(GroupBox3), "GroupBox3", -1, nullptr, {8, 8, 834, 196}, locks("L R"), systemFont()},
        {slot(synopsisLBox), "synopsisLBox", -1, "GroupBox3", {257, 23, 574, 151}, locks("L R"), systemFont()},
        {slot(OverlayScrollBars4), "OverlayScrollBars4", -1, "synopsisLBox", {290, 43, 100, 100}, locks("L T"), noFont()},
        {slot(synMenu), "synMenu", -1, "GroupBox3", {20, 23, 224, 20}, locks("none"), systemFont()},
        {slot(synopsBtn[0]), "synopsBtn", 0, "GroupBox3", {23, 51, 154, 20}, locks("none"), systemFont(), &mw::kFew},
        {slot(synopsBtn[1]), "synopsBtn", 1, "GroupBox3", {23, 76, 154, 20}, locks("none"), systemFont(), &mw::kAll},
        {slot(helpBibleBtn11), "helpBibleBtn11", -1, "GroupBox3", {13, 178, 20, 20}, locks("L T"), noFont()},
        {slot(ImageWell2), "ImageWell2", -1, "GroupBox3", {38, 115, 75, 79}, locks("L T"), noFont(), nullptr, NoTabStop},
        {slot(extraLangSyn), "extraLangSyn", -1, "GroupBox3", {256, 177, 116, 20}, locks("L T"), systemFont(),
         &txt::Titbits::kOriginalTxt, NoFlags, nullptr, &mw::kOriginalTxtExpl},
        {slot(Canvas37), "Canvas37", -1, "GroupBox3", {829, 18, 8, 161}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(extraLangSynAltern), "extraLangSynAltern", -1, "GroupBox3", {431, 177, 318, 20}, locks("L T"), systemFont(),
         &mw::kOtherVers},
        {slot(synopsisFld[0]), "synopsisFld", 0, nullptr, {0, 230, 196, 230}, locks("T B"), banglaFont(16)},
        {slot(synopsisFld[1]), "synopsisFld", 1, nullptr, {202, 230, 196, 230}, locks("T B"), banglaFont(16)},
        {slot(synopsisFld[2]), "synopsisFld", 2, nullptr, {403, 230, 196, 230}, locks("T B"), banglaFont(16)},
        {slot(synopsisFld[3]), "synopsisFld", 3, nullptr, {604, 230, 196, 230}, locks("T B"), banglaFont(16)},
        {slot(canvas31), "canvas31", -1, nullptr, {175, 210, 18, 18}, locks("T R"), noFont()},
        {slot(canvas32), "canvas32", -1, nullptr, {380, 210, 18, 18}, locks("T R"), noFont()},
        {slot(canvas33), "canvas33", -1, nullptr, {582, 210, 18, 18}, locks("T R"), noFont()},
        {slot(canvas34), "canvas34", -1, nullptr, {807, 210, 18, 18}, locks("T R"), noFont()},
        // Created with the window's late controls.
        {slot(speechSyn), "speechSyn", -1, nullptr, {204, 209, 20, 20}, locks("T R"), noFont()},
        {slot(speechSyn1), "speechSyn1", -1, nullptr, {406, 209, 20, 20}, locks("T R"), noFont()},
        {slot(speechSyn2), "speechSyn2", -1, nullptr, {607, 209, 20, 20}, locks("T R"), noFont()},
        {slot(speechSyn3), "speechSyn3", -1, nullptr, {827, 209, 20, 20}, locks("T R"), noFont()},
    });
    synopsisLBox->setColumnCount(5);
    synopsisLBox->setColumnWidths(QStringLiteral("32%,17%"));
    for (int i = 0; i < 4; ++i) {
        QPalette palette = synopsisFld[i]->palette();
        palette.setColor(QPalette::Base, QColor(columnTints[i]));
        synopsisFld[i]->setPalette(palette);
    }
    setTabChain({synMenu, synopsBtn[0], synopsBtn[1], synopsisLBox, extraLangSyn, extraLangSynAltern, synopsisFld[0], synopsisFld[1], synopsisFld[2], synopsisFld[3]});
    connectHandlers();
    openControls();
}

void SynopsisPage::connectHandlers()
{
    synopsisLBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return synopsisLBox_CellBackgroundPaint(g, row, column, cell);
    };
    connect(synopsisLBox, &QTreeWidget::itemSelectionChanged, this, &SynopsisPage::synopsisLBox_Change);
    connect(synMenu, &QComboBox::currentIndexChanged, this, &SynopsisPage::synMenu_Change);
    for (int i = 0; i < 2; ++i)
        connect(synopsBtn[i], &QRadioButton::clicked, this, [this, i] { synopsBtn_Action(i); });
    connect(helpBibleBtn11, &infoCanvas::mouseUp, this, &SynopsisPage::helpBibleBtn11_MouseUp);
    connect(ImageWell2, &mImageWell::mouseDown, this, &SynopsisPage::ImageWell2_MouseDown);
    connect(ImageWell2, &mImageWell::mouseUp, this, &SynopsisPage::ImageWell2_MouseUp);
    connect(extraLangSyn, &QCheckBox::clicked, this, &SynopsisPage::extraLangSyn_Action);
    connect(Canvas37, &DesignCanvas::Paint, this, &SynopsisPage::Canvas37_Paint);
    connect(extraLangSynAltern, &QCheckBox::clicked, this, &SynopsisPage::extraLangSynAltern_Action);
    onMouseEnter(extraLangSynAltern, [this] { extraLangSynAltern_MouseEnter(); });
    onMouseExit(extraLangSynAltern, [this] { extraLangSynAltern_MouseExit(); });
    for (int i = 0; i < 4; ++i)
        onMouseDown(synopsisFld[i], [this, i](int x, int y) { return synopsisFld_MouseDown(i, x, y); });
    connect(canvas31, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas31_MouseUp);
    connect(canvas32, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas32_MouseUp);
    connect(canvas33, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas33_MouseUp);
    connect(canvas34, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas34_MouseUp);
}

// The controls open once, in the order they were made.
void SynopsisPage::openControls()
{
    GroupBox3_Open();
    synopsisLBox_Open();
    synMenu_Open();
    synopsBtn_Open(0);
    synopsBtn_Open(1);
    helpBibleBtn11_Open();
    for (int i = 0; i < 4; ++i)
        synopsisFld_Open(i);
    speechSyn_Open();
    speechSyn1_Open();
    speechSyn2_Open();
    speechSyn3_Open();
}

// --- Open handlers: the design's last touches

void SynopsisPage::GroupBox3_Open() { openGroupBox(GroupBox3); }
void SynopsisPage::synopsisLBox_Open() { synopsisLBox->setAttribute(Qt::WA_MacShowFocusRect, true); }

// The section names are long: the menu takes 20 pixels from the row list, and
// 20 more for the longer Italian names.
void SynopsisPage::synMenu_Open()
{
    const int steps = Titbits::systemIsItalian ? 2 : 1;
    for (int i = 0; i < steps; ++i) {
        moveControl(synMenu, 0, 0, 20, 0);
        moveControl(synopsisLBox, 20, 0, -20, 0);
        moveControl(extraLangSyn, 20, 0);
        moveControl(extraLangSynAltern, 20, 0);
    }
}

void SynopsisPage::synopsBtn_Open(int index)
{
    if (index == 0)
        moveControl(synopsBtn[0], 0, 3);
}

void SynopsisPage::helpBibleBtn11_Open() { moveControl(helpBibleBtn11, 0, 1); }
void SynopsisPage::synopsisFld_Open(int index) { takeBanglaFamilyAndBold(synopsisFld[index]); }
void SynopsisPage::speechSyn_Open() { speechSyn->w = &mainWindow(); }
void SynopsisPage::speechSyn1_Open() { speechSyn1->w = &mainWindow(); }
void SynopsisPage::speechSyn2_Open() { speechSyn2->w = &mainWindow(); }
void SynopsisPage::speechSyn3_Open() { speechSyn3->w = &mainWindow(); }

// --- Handlers that do nothing yet: each names the behaviour that fills it

bool SynopsisPage::synopsisLBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // synopsis
void SynopsisPage::synopsisLBox_Change() {} // synopsis
void SynopsisPage::synMenu_Change() {} // synopsis
void SynopsisPage::synopsBtn_Action(int) {} // synopsis
void SynopsisPage::helpBibleBtn11_MouseUp(int, int) {} // window frame (help)
void SynopsisPage::ImageWell2_MouseDown(int, int) {} // synopsis
void SynopsisPage::ImageWell2_MouseUp(int, int) {} // synopsis
void SynopsisPage::extraLangSyn_Action() {} // synopsis
void SynopsisPage::Canvas37_Paint(QPainter &) {} // synopsis
void SynopsisPage::extraLangSynAltern_Action() {} // synopsis
void SynopsisPage::extraLangSynAltern_MouseEnter() {} // synopsis
void SynopsisPage::extraLangSynAltern_MouseExit() {} // synopsis
bool SynopsisPage::synopsisFld_MouseDown(int, int, int) { return false; } // apparatus pane
void SynopsisPage::canvas31_MouseUp(int, int) {} // zoom window
void SynopsisPage::canvas32_MouseUp(int, int) {} // zoom window
void SynopsisPage::canvas33_MouseUp(int, int) {} // zoom window
void SynopsisPage::canvas34_MouseUp(int, int) {} // zoom window
