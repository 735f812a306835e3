#include "readingpage.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/layout/anchorlayout.h"
#include "mainwindow/layout/listbox.h"
#include "mainwindow/mainwin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

ReadingPage::ReadingPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 0, parent)
{
    build({
        {slot(bibleFld), "bibleFld", -1, nullptr, {163, 240, 404, 220}, locks("L T R B"), banglaFont(16)},
        {slot(RefList), "RefList", -1, nullptr, {0, 240, 157, 220}, locks("T B"), systemFont(), nullptr, NoBorder},
        {slot(OverlayScrollBars10), "OverlayScrollBars10", -1, "RefList", {20, 293, 100, 100}, locks("L T"), noFont()},
        {slot(Label1), "Label1", -1, nullptr, {47, 219, 110, 22}, locks("none"), smallFont(), nullptr, AlignRight, "Untitled"},
        {slot(NotesFld), "NotesFld", -1, nullptr, {573, 240, 278, 220}, locks("T R B"), banglaFont(16)},
        {slot(Label19), "Label19", -1, nullptr, {4, 219, 40, 22}, locks("none"), smallFont(true), &mw::kRef},
        {slot(Label21), "Label21", -1, nullptr, {164, 219, 130, 22}, locks("none"), smallFont(true), &mw::kText},
        {slot(Label22), "Label22", -1, nullptr, {573, 219, 219, 22}, locks("R"), smallFont(true), &mw::kNotes},
        {slot(GroupBox1), "GroupBox1", -1, nullptr, {8, 8, 834, 202}, locks("L R"), systemFont()},
        {slot(Label11), "Label11", -1, "GroupBox1", {517, 75, 12, 22}, locks("none"), systemFont(0, true), nullptr, AlignCenter, ":"},
        {slot(Label10), "Label10", -1, "GroupBox1", {517, 45, 12, 22}, locks("none"), systemFont(0, true), nullptr, AlignCenter, ":"},
        {slot(Label5), "Label5", -1, "GroupBox1", {373, 77, 50, 20}, locks("none"), systemFont(), &mw::kTo, AlignRight},
        {slot(versePop[1]), "versePop", 1, "GroupBox1", {532, 78, 85, 20}, locks("none"), systemFont()},
        {slot(ChapterPop[1]), "ChapterPop", 1, "GroupBox1", {428, 78, 85, 20}, locks("none"), systemFont()},
        {slot(versePop[0]), "versePop", 0, "GroupBox1", {532, 47, 85, 20}, locks("none"), systemFont()},
        {slot(ChapterPop[0]), "ChapterPop", 0, "GroupBox1", {428, 47, 85, 20}, locks("none"), systemFont()},
        {slot(Label4), "Label4", -1, "GroupBox1", {373, 46, 50, 20}, locks("none"), systemFont(), &mw::kFrom, AlignRight},
        {slot(Label2), "Label2", -1, "GroupBox1", {428, 21, 85, 22}, locks("none"), systemFont(), &mw::kChapter, AlignCenter},
        {slot(Label3), "Label3", -1, "GroupBox1", {532, 21, 85, 22}, locks("none"), systemFont(), &mw::kVerse, AlignCenter},
        {slot(entireBtn), "entireBtn", -1, "GroupBox1", {655, 63, 100, 20}, locks("none"), smallFont(), &mw::kEntireBook},
        {slot(extraTheo), "extraTheo", -1, "GroupBox1", {579, 165, 144, 20}, locks("none"), systemFont(), &mw::kShowTheoWords},
        {slot(extraNotes), "extraNotes", -1, "GroupBox1", {447, 165, 120, 20}, locks("none"), systemFont(), &mw::kShowNotes},
        {slot(BooksBox), "BooksBox", -1, "GroupBox1", {232, 47, 140, 150}, locks("none"), systemFont()},
        {slot(OverlayScrollBars8), "OverlayScrollBars8", -1, "BooksBox", {252, 70, 100, 100}, locks("L T"), noFont()},
        {slot(Label54), "Label54", -1, "GroupBox1", {23, 23, 151, 20}, locks("none"), smallFont(true), &mw::kRelatedMap},
        {slot(Label59), "Label59", -1, "GroupBox1", {232, 21, 140, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(Label62), "Label62", -1, "GroupBox1", {626, 45, 34, 20}, locks("L T"), systemFont(18), nullptr, Hidden, "থেকে"},
        {slot(Label63), "Label63", -1, "GroupBox1", {626, 77, 34, 20}, locks("L T"), systemFont(18), nullptr, Hidden, "পর্যন্ত"},
        {slot(searchBtn), "searchBtn", -1, "GroupBox1", {719, 177, 110, 20}, locks("T R"), systemFont(), &mw::kSearch, DefaultButton},
        {slot(extraLang), "extraLang", -1, "GroupBox1", {447, 141, 120, 20}, locks("none"), systemFont(),
         &txt::Titbits::kOriginalTxt, NoFlags, nullptr, &mw::kOriginalTxtExpl},
        {slot(Label69), "Label69", -1, "GroupBox1", {428, 120, 166, 20}, locks("L T"), systemFont(), &mw::kNotes},
        {slot(ImageWell1), "ImageWell1", -1, "GroupBox1", {19, 46, 113, 132}, locks("L T"), noFont()},
        {slot(Label73), "Label73", -1, "GroupBox1", {540, 122, 297, 20}, locks("L T R"), smallFont(), &mw::kCntrClick},
        {slot(extraRefs), "extraRefs", -1, "GroupBox1", {579, 141, 188, 20}, locks("none"), systemFont(), &mw::KRefs},
        {slot(AudioBtn), "AudioBtn", -1, "GroupBox1", {719, 90, 112, 20}, locks("none"), smallFont(), &mw::kCreateAudio,
         NoFlags, nullptr, &mw::kCreateAudioExpl},
        {slot(Canvas21), "Canvas21", -1, nullptr, {827, 219, 20, 20}, locks("T R"), noFont()},
        {slot(Canvas24), "Canvas24", -1, nullptr, {523, 220, 18, 18}, locks("T R"), noFont()},
        {slot(canvas25), "canvas25", -1, nullptr, {804, 220, 18, 18}, locks("T R"), noFont()},
        // Created with the window's late controls, above the header row.
        {slot(helpTika), "helpTika", -1, nullptr, {781, 220, 18, 18}, locks("T R"), noFont()},
        {slot(Canvas22), "Canvas22", -1, nullptr, {545, 219, 20, 20}, locks("T R"), noFont()},
    });
    QPalette countColour = Label1->palette();
    countColour.setColor(QPalette::WindowText, QColor(QRgb(0x333333)));
    Label1->setPalette(countColour);
    setTabChain({BooksBox, ChapterPop[0], versePop[0], entireBtn, AudioBtn, ChapterPop[1], versePop[1], extraLang, extraRefs, extraNotes, extraTheo, searchBtn, RefList, bibleFld, NotesFld});
    connectHandlers();
    openControls();
}

void ReadingPage::connectHandlers()
{
    connect(bibleFld, &QTextEdit::selectionChanged, this, &ReadingPage::bibleFld_SelChange);
    onMouseDown(bibleFld, [this](int x, int y) { return bibleFld_MouseDown(x, y); });
    connect(RefList, &QTreeWidget::itemSelectionChanged, this, &ReadingPage::RefList_Change);
    connect(RefList, &ListBox::CellClick, this, &ReadingPage::RefList_CellClick);
    RefList->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return RefList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(NotesFld, &QTextEdit::selectionChanged, this, &ReadingPage::NotesFld_SelChange);
    onMouseDown(NotesFld, [this](int x, int y) { return NotesFld_MouseDown(x, y); });
    for (int i = 0; i < 2; ++i) {
        connect(versePop[i], &QComboBox::currentIndexChanged, this, [this, i] { versePop_Change(i); });
        connect(ChapterPop[i], &QComboBox::currentIndexChanged, this, [this, i] { ChapterPop_Change(i); });
    }
    connect(entireBtn, &QPushButton::clicked, this, &ReadingPage::entireBtn_Action);
    connect(extraTheo, &QCheckBox::clicked, this, &ReadingPage::extraTheo_Action);
    connect(extraNotes, &QCheckBox::clicked, this, &ReadingPage::extraNotes_Action);
    connect(BooksBox, &QTreeWidget::itemSelectionChanged, this, &ReadingPage::BooksBox_Change);
    BooksBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksBox_CellBackgroundPaint(g, row, column, cell);
    };
    BooksBox->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksBox_CompareRows(row1, row2, column, result);
    };
    connect(searchBtn, &QPushButton::clicked, this, &ReadingPage::searchBtn_Action);
    connect(extraLang, &QCheckBox::clicked, this, &ReadingPage::extraLang_Action);
    onMouseEnter(extraLang, [this] { extraLang_MouseEnter(); });
    connect(ImageWell1, &mImageWell::mouseDown, this, &ReadingPage::ImageWell1_MouseDown);
    connect(ImageWell1, &mImageWell::mouseUp, this, &ReadingPage::ImageWell1_MouseUp);
    connect(extraRefs, &QCheckBox::clicked, this, &ReadingPage::extraRefs_Action);
    connect(AudioBtn, &QPushButton::clicked, this, &ReadingPage::AudioBtn_Action);
    connect(Canvas24, &fullTextCanvas::mouseUp, this, &ReadingPage::Canvas24_MouseUp);
    connect(canvas25, &fullTextCanvas::mouseUp, this, &ReadingPage::canvas25_MouseUp);
    connect(helpTika, &infoCanvas::mouseUp, this, &ReadingPage::helpTika_MouseUp);
}

// The controls open once, in the order they were made.
void ReadingPage::openControls()
{
    bibleFld_Open();
    Label1_Open();
    NotesFld_Open();
    GroupBox1_Open();
    Label11_Open();
    Label10_Open();
    Label5_Open();
    Label4_Open();
    Label62_Open();
    Label63_Open();
    searchBtn_Open();
    Label69_Open();
    AudioBtn_Open();
    Canvas21_Open();
    canvas25_Open();
    helpTika_Open();
    Canvas22_Open();
}

// --- Open handlers: the design's last touches

void ReadingPage::bibleFld_Open() { takeBanglaFamily(bibleFld); }
void ReadingPage::Label1_Open() { Label1->clear(); }
void ReadingPage::NotesFld_Open() { takeBanglaFamily(NotesFld); }
void ReadingPage::GroupBox1_Open() { openGroupBox(GroupBox1); }
void ReadingPage::Label11_Open() { moveControl(Label11, 0, 2); }
void ReadingPage::Label10_Open() { moveControl(Label10, 0, 2); }
void ReadingPage::Label5_Open() { moveControl(Label5, 0, 2); }
void ReadingPage::Label4_Open() { moveControl(Label4, 0, 2); }

void ReadingPage::Label62_Open()
{
    takeBanglaFamily(Label62);
    moveControl(Label62, 0, 6);
}

void ReadingPage::Label63_Open()
{
    takeBanglaFamily(Label63);
    moveControl(Label63, 0, 6);
}

void ReadingPage::searchBtn_Open() { origBtnHeight = searchBtn->height(); }
void ReadingPage::Label69_Open() { moveControl(Label69, 0, 4); }

void ReadingPage::AudioBtn_Open()
{
    AudioBtn->setToolTip(mw::kCreateAudioExpl(Titbits::banglaInUse() ? QStringLiteral("bn") : QString()));
}

// The speech buttons know their window; the speech host answers for it.
void ReadingPage::Canvas21_Open() { Canvas21->w = &mainWindow(); }
void ReadingPage::canvas25_Open() { moveControl(canvas25, -2, 0); }
void ReadingPage::helpTika_Open() { moveControl(helpTika, -4, 0); }
void ReadingPage::Canvas22_Open() { Canvas22->w = &mainWindow(); }

void ReadingPage::extraLang_MouseEnter()
{
    extraLang->setToolTip(mw::kOriginalTxtExpl(Titbits::banglaInUse() ? QStringLiteral("bn") : QString()));
}

// --- Handlers that do nothing yet: each names the behaviour that fills it

bool ReadingPage::bibleFld_MouseDown(int, int) { return false; } // reading by reference
void ReadingPage::bibleFld_SelChange() {} // reading by reference
void ReadingPage::RefList_Change() {} // reading by reference
bool ReadingPage::RefList_CellClick(int, int) { return false; } // reading by reference
bool ReadingPage::RefList_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
void ReadingPage::NotesFld_SelChange() {} // apparatus pane
bool ReadingPage::NotesFld_MouseDown(int, int) { return false; } // apparatus pane
void ReadingPage::versePop_Change(int) {} // reading by reference
void ReadingPage::ChapterPop_Change(int) {} // reading by reference
void ReadingPage::entireBtn_Action() {} // reading by reference
void ReadingPage::extraTheo_Action() {} // reading by reference
void ReadingPage::extraNotes_Action() {} // reading by reference
void ReadingPage::BooksBox_Change() {} // reading by reference
bool ReadingPage::BooksBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // topics
bool ReadingPage::BooksBox_CompareRows(int, int, int, int &) { return false; } // word search
void ReadingPage::searchBtn_Action() {} // reading by reference
void ReadingPage::extraLang_Action() {} // reading by reference
void ReadingPage::ImageWell1_MouseDown(int, int) {} // synopsis (the map well)
void ReadingPage::ImageWell1_MouseUp(int, int) {} // reading by reference
void ReadingPage::extraRefs_Action() {} // reading by reference
void ReadingPage::AudioBtn_Action() {} // speech
void ReadingPage::Canvas24_MouseUp(int, int) {} // zoom window
void ReadingPage::canvas25_MouseUp(int, int) {} // zoom window
void ReadingPage::helpTika_MouseUp(int, int) {} // window frame (help)
