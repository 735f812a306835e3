#include "topicspage.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "mainwindow/layout/listbox.h"
#include "mainwindow/mainwin.h"
#include "typefaces/families.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

TopicsPage::TopicsPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 2, parent)
{
    build({
        {slot(GroupBox6), "GroupBox6", -1, nullptr, {8, 8, 834, 226}, locks("L R"), systemFont()},
        {slot(Label60), "Label60", -1, "GroupBox6", {22, 21, 178, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(TopicsMenuBox), "TopicsMenuBox", -1, "GroupBox6", {22, 47, 178, 173}, locks("L T"), systemFont()},
        {slot(OverlayScrollBars12), "OverlayScrollBars12", -1, "TopicsMenuBox", {66, 80, 100, 100}, locks("L T"), noFont()},
        {slot(topicsBox), "topicsBox", -1, "GroupBox6", {219, 23, 609, 197}, locks("L R"), systemFont()},
        {slot(OverlayScrollBars13), "OverlayScrollBars13", -1, "topicsBox", {354, 55, 100, 100}, locks("L T"), noFont()},
        {slot(topicsFld), "topicsFld", -1, nullptr, {0, 251, 850, 213}, locks("L T R B"), banglaFont()},
        {slot(canvas28), "canvas28", -1, nullptr, {810, 231, 18, 18}, locks("T R"), noFont()},
        // Created with the window's late controls.
        {slot(Canvas3), "Canvas3", -1, nullptr, {827, 230, 20, 20}, locks("T R"), noFont()},
    });
    setTabChain({TopicsMenuBox, topicsBox, topicsFld});
    connectHandlers();
    openControls();
}

void TopicsPage::connectHandlers()
{
    TopicsMenuBox->CompareRows = [this](int row1, int row2, int column, int &result) {
        return TopicsMenuBox_CompareRows(row1, row2, column, result);
    };
    connect(TopicsMenuBox, &QTreeWidget::itemSelectionChanged, this, &TopicsPage::TopicsMenuBox_Change);
    TopicsMenuBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return TopicsMenuBox_CellBackgroundPaint(g, row, column, cell);
    };
    topicsBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return topicsBox_CellBackgroundPaint(g, row, column, cell);
    };
    connect(topicsBox, &QTreeWidget::itemSelectionChanged, this, &TopicsPage::topicsBox_Change);
    onMouseDown(topicsFld, [this](int x, int y) { return topicsFld_MouseDown(x, y); });
    connect(canvas28, &fullTextCanvas::mouseUp, this, &TopicsPage::canvas28_MouseUp);
}

// The controls open once, in the order they were made.
void TopicsPage::openControls()
{
    GroupBox6_Open();
    TopicsMenuBox_Open();
    topicsBox_Open();
    topicsFld_Open();
    Canvas3_Open();
}

// --- Open handlers: the design's last touches

void TopicsPage::GroupBox6_Open() { openGroupBox(GroupBox6); }

void TopicsPage::topicsBox_Open()
{
    QFont font = topicsBox->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(18);
    topicsBox->setFont(font);
    topicsBox->setAttribute(Qt::WA_MacShowFocusRect, true);
}

void TopicsPage::topicsFld_Open() { takeBanglaFamilyAndBold(topicsFld); }
void TopicsPage::Canvas3_Open() { Canvas3->w = &mainWindow(); }

// --- Handlers that do nothing yet: each names the behaviour that fills it

bool TopicsPage::TopicsMenuBox_CompareRows(int, int, int, int &) { return false; } // word search
void TopicsPage::TopicsMenuBox_Change() {} // topics
bool TopicsPage::TopicsMenuBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // topics
void TopicsPage::TopicsMenuBox_Open() {} // topics (the book list's sort type)
bool TopicsPage::topicsBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // topics
void TopicsPage::topicsBox_Change() {} // topics
bool TopicsPage::topicsFld_MouseDown(int, int) { return false; } // reading by reference
void TopicsPage::canvas28_MouseUp(int, int) {} // zoom window
