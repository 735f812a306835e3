#include "comparepage.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "mainwindow/layout/listbox.h"
#include "mainwindow/mainwin.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

ComparePage::ComparePage(mainWin &win, QWidget *parent)
    : DesignPage(win, 3, parent)
{
    const DesignFont bold = systemFont(0, true);
    build({
        {slot(GroupBox7), "GroupBox7", -1, nullptr, {8, 8, 834, 210}, locks("L R"), systemFont()},
        {slot(Label35), "Label35", -1, "GroupBox7", {152, 79, 40, 20}, locks("none"), systemFont(), &mw::kTo, AlignRight},
        {slot(VerseMulti[1]), "VerseMulti", 1, "GroupBox7", {274, 80, 72, 20}, locks("none"), systemFont()},
        {slot(ChapterMulti[1]), "ChapterMulti", 1, "GroupBox7", {194, 80, 60, 20}, locks("none"), systemFont()},
        {slot(VerseMulti[0]), "VerseMulti", 0, "GroupBox7", {274, 47, 72, 20}, locks("none"), systemFont()},
        {slot(ChapterMulti[0]), "ChapterMulti", 0, "GroupBox7", {194, 47, 60, 20}, locks("none"), systemFont()},
        {slot(Label36), "Label36", -1, "GroupBox7", {152, 46, 40, 20}, locks("none"), systemFont(), &mw::kFrom, AlignRight},
        {slot(Label39), "Label39", -1, "GroupBox7", {262, 21, 85, 22}, locks("none"), systemFont(), &mw::kVerse, AlignCenter},
        {slot(Label27), "Label27", -1, "GroupBox7", {259, 77, 12, 22}, locks("none"), bold, nullptr, AlignCenter, ":"},
        {slot(Label40), "Label40", -1, "GroupBox7", {259, 45, 12, 22}, locks("none"), bold, nullptr, AlignCenter, ":"},
        {slot(Label41), "Label41", -1, "GroupBox7", {586, 79, 40, 20}, locks("R"), systemFont(), &mw::kTo, AlignRight},
        {slot(VerseMultiBis[1]), "VerseMultiBis", 1, "GroupBox7", {708, 80, 72, 20}, locks("R"), systemFont()},
        {slot(ChapterMultiBis[1]), "ChapterMultiBis", 1, "GroupBox7", {629, 80, 60, 20}, locks("R"), systemFont()},
        {slot(VerseMultiBis[0]), "VerseMultiBis", 0, "GroupBox7", {708, 47, 72, 20}, locks("R"), systemFont()},
        {slot(ChapterMultiBis[0]), "ChapterMultiBis", 0, "GroupBox7", {629, 47, 60, 20}, locks("R"), systemFont()},
        {slot(Label42), "Label42", -1, "GroupBox7", {586, 46, 40, 20}, locks("R"), systemFont(), &mw::kFrom, AlignRight},
        {slot(Label46), "Label46", -1, "GroupBox7", {705, 76, 12, 22}, locks("R"), bold, nullptr, AlignCenter, ":"},
        {slot(Label47), "Label47", -1, "GroupBox7", {705, 44, 12, 22}, locks("R"), bold, nullptr, AlignCenter, ":"},
        {slot(paralBtn[0]), "paralBtn", 0, "GroupBox7", {209, 115, 111, 20}, locks("none"), smallFont(), &mw::kPartSearch},
        {slot(paralBtn[1]), "paralBtn", 1, "GroupBox7", {645, 115, 111, 20}, locks("R"), smallFont(), &mw::kPartSearch},
        {slot(parallFullBtn), "parallFullBtn", -1, "GroupBox7", {719, 186, 110, 20}, locks("R"), systemFont(),
         &mw::kFullSearch, DefaultButton},
        {slot(BooksBoxMulti), "BooksBoxMulti", -1, "GroupBox7", {22, 47, 123, 155}, locks("none"), systemFont()},
        {slot(OverlayScrollBars2), "OverlayScrollBars2", -1, "BooksBoxMulti", {34, 82, 100, 100}, locks("L T"), noFont()},
        {slot(BooksBoxMultiBis), "BooksBoxMultiBis", -1, "GroupBox7", {454, 47, 123, 155}, locks("R"), systemFont()},
        {slot(OverlayScrollBars3), "OverlayScrollBars3", -1, "BooksBoxMultiBis", {466, 74, 100, 100}, locks("L T"), noFont()},
        {slot(Label55), "Label55", -1, "GroupBox7", {696, 21, 85, 22}, locks("R"), systemFont(), &mw::kVerse, AlignCenter},
        {slot(Label38), "Label38", -1, "GroupBox7", {617, 21, 85, 22}, locks("R"), systemFont(), &mw::kChapter, AlignCenter},
        {slot(Label37), "Label37", -1, "GroupBox7", {182, 21, 85, 22}, locks("none"), systemFont(), &mw::kChapter, AlignCenter},
        {slot(Label64), "Label64", -1, "GroupBox7", {355, 46, 42, 20}, locks("L T"), systemFont(18), nullptr, Hidden, "থেকে"},
        {slot(Label65), "Label65", -1, "GroupBox7", {355, 80, 42, 20}, locks("L T"), systemFont(18), nullptr, Hidden, "পর্যন্ত"},
        {slot(Label66), "Label66", -1, "GroupBox7", {790, 46, 42, 20}, locks("T R"), systemFont(18), nullptr, Hidden, "থেকে"},
        {slot(Label67), "Label67", -1, "GroupBox7", {790, 80, 42, 20}, locks("T R"), systemFont(18), nullptr, Hidden, "পর্যন্ত"},
        {slot(helpBibleBtn111), "helpBibleBtn111", -1, "GroupBox7", {816, 14, 20, 20}, locks("T R"), noFont()},
        {slot(Label58), "Label58", -1, "GroupBox7", {454, 21, 123, 22}, locks("T R"), systemFont(), &mw::kBook, AlignCenter},
        {slot(Label57), "Label57", -1, "GroupBox7", {22, 21, 123, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(parallelFld[0]), "parallelFld", 0, nullptr, {0, 238, 394, 223}, locks("L T B"), banglaFont()},
        {slot(parallelFld[1]), "parallelFld", 1, nullptr, {402, 238, 394, 223}, locks("T B"), banglaFont()},
        {slot(canvas29), "canvas29", -1, nullptr, {379, 218, 18, 18}, locks("T R"), noFont(), nullptr, Disabled},
        {slot(canvas30), "canvas30", -1, nullptr, {810, 218, 18, 18}, locks("T R"), noFont(), nullptr, Disabled},
        // Created with the window's late controls.
        {slot(speechCanvas01), "speechCanvas01", -1, nullptr, {827, 217, 20, 20}, locks("T R"), noFont()},
        {slot(Canvas4), "Canvas4", -1, nullptr, {401, 217, 20, 20}, locks("T R"), noFont()},
    });
    setTabChain({BooksBoxMulti, ChapterMulti[0], VerseMulti[0], ChapterMulti[1], VerseMulti[1], paralBtn[0], BooksBoxMultiBis, ChapterMultiBis[0], VerseMultiBis[0], ChapterMultiBis[1], VerseMultiBis[1], paralBtn[1], parallFullBtn, parallelFld[0], parallelFld[1]});
    connectHandlers();
    openControls();
}

void ComparePage::connectHandlers()
{
    for (int i = 0; i < 2; ++i) {
        connect(VerseMulti[i], &QComboBox::currentIndexChanged, this, [this, i] { VerseMulti_Change(i); });
        connect(ChapterMulti[i], &QComboBox::currentIndexChanged, this, [this, i] { ChapterMulti_Change(i); });
        connect(VerseMultiBis[i], &QComboBox::currentIndexChanged, this, [this, i] { VerseMultiBis_Change(i); });
        connect(ChapterMultiBis[i], &QComboBox::currentIndexChanged, this, [this, i] { ChapterMultiBis_Change(i); });
        connect(paralBtn[i], &QPushButton::clicked, this, [this, i] { paralBtn_Action(i); });
        onMouseDown(parallelFld[i], [this, i](int x, int y) { return parallelFld_MouseDown(i, x, y); });
        connect(parallelFld[i], &QTextEdit::selectionChanged, this, [this, i] { parallelFld_SelChange(i); });
    }
    connect(parallFullBtn, &QPushButton::clicked, this, &ComparePage::parallFullBtn_Action);
    connect(BooksBoxMulti, &QTreeWidget::itemSelectionChanged, this, &ComparePage::BooksBoxMulti_Change);
    BooksBoxMulti->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksBoxMulti_CellBackgroundPaint(g, row, column, cell);
    };
    BooksBoxMulti->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksBoxMulti_CompareRows(row1, row2, column, result);
    };
    connect(BooksBoxMultiBis, &QTreeWidget::itemSelectionChanged, this, &ComparePage::BooksBoxMultiBis_Change);
    BooksBoxMultiBis->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksBoxMultiBis_CellBackgroundPaint(g, row, column, cell);
    };
    BooksBoxMultiBis->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksBoxMultiBis_CompareRows(row1, row2, column, result);
    };
    connect(helpBibleBtn111, &infoCanvas::mouseUp, this, &ComparePage::helpBibleBtn111_MouseUp);
    connect(canvas29, &fullTextCanvas::mouseUp, this, &ComparePage::canvas29_MouseUp);
    connect(canvas30, &fullTextCanvas::mouseUp, this, &ComparePage::canvas30_MouseUp);
}

// The controls open once, in the order they were made.
void ComparePage::openControls()
{
    GroupBox7_Open();
    Label35_Open();
    Label36_Open();
    Label27_Open();
    Label40_Open();
    Label41_Open();
    Label42_Open();
    Label46_Open();
    Label47_Open();
    Label64_Open();
    Label65_Open();
    Label66_Open();
    Label67_Open();
    helpBibleBtn111_Open();
    parallelFld_Open(0);
    parallelFld_Open(1);
    speechCanvas01_Open();
    Canvas4_Open();
}

// --- Open handlers: the design's last touches

void ComparePage::GroupBox7_Open() { openGroupBox(GroupBox7); }
// The "From:", "To:" and ":" labels sit 2 pixels lower than designed.
void ComparePage::Label35_Open() { moveControl(Label35, 0, 2); }
void ComparePage::Label36_Open() { moveControl(Label36, 0, 2); }
void ComparePage::Label27_Open() { moveControl(Label27, 0, 2); }
void ComparePage::Label40_Open() { moveControl(Label40, 0, 2); }
void ComparePage::Label41_Open() { moveControl(Label41, 0, 2); }
void ComparePage::Label42_Open() { moveControl(Label42, 0, 2); }
void ComparePage::Label46_Open() { moveControl(Label46, 0, 2); }
void ComparePage::Label47_Open() { moveControl(Label47, 0, 2); }

void ComparePage::openBanglaWord(QLabel *label)
{
    takeBanglaFamily(label);
    moveControl(label, 0, 6);
}

void ComparePage::Label64_Open() { openBanglaWord(Label64); }
void ComparePage::Label65_Open() { openBanglaWord(Label65); }
void ComparePage::Label66_Open() { openBanglaWord(Label66); }
void ComparePage::Label67_Open() { openBanglaWord(Label67); }
void ComparePage::helpBibleBtn111_Open() { moveControl(helpBibleBtn111, -1, 7); }
void ComparePage::parallelFld_Open(int index)
{
    takeBanglaFamilyAndBold(parallelFld[index]);
    parallelFld[index]->setAttribute(Qt::WA_MacShowFocusRect, true);
}
void ComparePage::speechCanvas01_Open() { speechCanvas01->w = &mainWindow(); }
void ComparePage::Canvas4_Open() { Canvas4->w = &mainWindow(); }

// --- Handlers that do nothing yet: each names the behaviour that fills it

void ComparePage::VerseMulti_Change(int) {} // passage comparison
void ComparePage::ChapterMulti_Change(int) {} // passage comparison
void ComparePage::VerseMultiBis_Change(int) {} // passage comparison
void ComparePage::ChapterMultiBis_Change(int) {} // passage comparison
void ComparePage::paralBtn_Action(int) {} // passage comparison
void ComparePage::parallFullBtn_Action() {} // passage comparison
void ComparePage::BooksBoxMulti_Change() {} // passage comparison
bool ComparePage::BooksBoxMulti_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // topics
bool ComparePage::BooksBoxMulti_CompareRows(int, int, int, int &) { return false; } // word search
void ComparePage::BooksBoxMultiBis_Change() {} // passage comparison
bool ComparePage::BooksBoxMultiBis_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // topics
bool ComparePage::BooksBoxMultiBis_CompareRows(int, int, int, int &) { return false; } // word search
void ComparePage::helpBibleBtn111_MouseUp(int, int) {} // window frame (help)
bool ComparePage::parallelFld_MouseDown(int, int, int) { return false; } // passage comparison
void ComparePage::parallelFld_SelChange(int) {} // passage comparison
void ComparePage::canvas29_MouseUp(int, int) {} // zoom window
void ComparePage::canvas30_MouseUp(int, int) {} // zoom window
