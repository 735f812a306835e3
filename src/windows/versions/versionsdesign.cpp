// The versions window's controls: one table of design values per host, in
// the order the controls are made (a control made later lies above).

#include "versionswin.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designrows.h"
#include "pagekit/listbox.h"
#include "pagekit/menukeys.h"
#include "pagekit/taborder.h"
#include "pagekit/tipsballoon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

using Anchor::locks;
using namespace Design;
namespace vw = txt::versionsWin;

namespace {
// The page panel of the two pages, in window coordinates.
const QRect pagesRect(-6, 31, 982, 439);
// The panel of the text columns.
const QRect columnsRect(103, 97, 858, 360);
// Window coordinates, as in the tables below: the columns start at 102, which is 5 below the top
// of their panel at 97. With a height of 349 they end at 451, 6 short of the panel's lower edge at
// 457.
constexpr int columnTop = 102;
constexpr int columnHeight = 349;
} // namespace

// Builds from the back to the front: the content widget and its anchors, the stack with its two
// pages, the controls of each page, and last those of the window itself. Each step uses what the
// one before has made, and a control made at another point would lie at another depth.
void versionsWin::CreateControls()
{
    m_content = new QWidget(this);
    m_content->setMinimumSize(designWidth, designHeight);
    setCentralWidget(m_content);
    // The anchors count from the design size, so the content is brought to exactly that size
    // before any control is placed on it.
    m_content->resize(designWidth, designHeight);
    m_anchors = new AnchorLayout(m_content, QPoint(0, 0), QSize(designWidth, designHeight));

    // The page panel first: everything at window level lies above it.
    PagePanel2 = new QStackedWidget(m_content);
    textsPage = new QWidget;
    searchPage = new QWidget;
    // The order gives the page numbers: 0 for the texts, 1 for the search. setContextClr and
    // versionPop_Change test for page 1, so a page put in between would break them. Adding a page
    // also hands its ownership to the stack.
    PagePanel2->addWidget(textsPage);
    PagePanel2->addWidget(searchPage);
    m_anchors->add(PagePanel2, "PagePanel2", -1, nullptr, pagesRect, locks("L T R B"));
    TabOrder::setIndex(PagePanel2, 2);
    PagePanel2->setGeometry(pagesRect);
    // A stack sizes only the page it is showing. Both pages get the panel's size by hand, since
    // their anchor layouts are told that they start at it.
    textsPage->resize(pagesRect.size());
    searchPage->resize(pagesRect.size());
    // Watched before its anchor layout is made, so that the columns are
    // spread after the anchors have placed the page's controls, whenever the
    // page gets its size: shown again after a resize on the other page, or
    // shown at last at a size kept from an earlier opening.
    textsPage->installEventFilter(this);
    createTextsPage();
    createSearchPage();
    // Comes last because some of these controls reach over the page panel, which starts at 31.
    createWindowLevel();
}

// Fills page 0 from a table, then adds the text columns, which exist in four sets and so are made
// in loops instead of rows.
void versionsWin::createTextsPage()
{
    // The panel's corner is the origin, so the rows can keep window coordinates: Label7 at 269, 47
    // stands at 275, 16 on a page whose corner is at -6, 31.
    m_textsAnchors = new AnchorLayout(textsPage, pagesRect.topLeft(), pagesRect.size());
    // The fourth value names the control that holds this one, and a holder's row stands before the
    // rows that name it: Listbox1 before its scroll bars, Canvas1 before its radio buttons. Keep
    // that order when moving rows, and remember that it also decides what lies above what.
    const std::vector<DesignRow> rows = {
        {slot(Label7), "Label7", -1, nullptr, {269, 47, 597, 20}, locks("L T"), smallFont(), &vw::kMemoryExpl,
         NoFlags, nullptr, &vw::kCutPasteWarning},
        {slot(Label6), "Label6", -1, nullptr, {163, 43, 10, 20}, locks("L T"), systemFont(18, true), nullptr,
         AlignCenter, ":"},
        {slot(PopupMenu2), "PopupMenu2", -1, nullptr, {175, 45, 70, 20}, locks("L T"), systemFont(), nullptr, Disabled,
         nullptr, nullptr, 2},
        {slot(PopupMenu1), "PopupMenu1", -1, nullptr, {109, 45, 50, 20}, locks("L T"), systemFont(), nullptr, Disabled,
         nullptr, nullptr, 1},
        {slot(Label0[4]), "Label0", 4, nullptr, {745, 79, 151, 20}, locks("L T"), systemFont(0, true), nullptr, NoFlags, "Untitled"},
        {slot(Label0[3]), "Label0", 3, nullptr, {584, 79, 151, 20}, locks("L T"), systemFont(0, true), nullptr, NoFlags, "Untitled"},
        {slot(Label0[2]), "Label0", 2, nullptr, {427, 79, 175, 20}, locks("L T"), systemFont(0, true), nullptr, NoFlags, "Untitled"},
        {slot(Label0[1]), "Label0", 1, nullptr, {277, 79, 151, 20}, locks("L T"), systemFont(0, true), nullptr, NoFlags, "Untitled"},
        {slot(Label0[0]), "Label0", 0, nullptr, {114, 79, 138, 20}, locks("L T"), systemFont(0, true), nullptr, NoFlags, "Untitled"},
        {slot(PagePanel1), "PagePanel1", -1, nullptr, columnsRect, locks("L T R B"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 17},
        {slot(Listbox1), "Listbox1", -1, nullptr, {0, 102, 105, 347}, locks("L T B"), systemFont(), nullptr, NoBorder,
         nullptr, nullptr, 16},
        {slot(OverlayScrollBars1), "OverlayScrollBars1", -1, "Listbox1", {20, 249, 27, 100}, locks("L T"), noFont()},
        {slot(Canvas1), "Canvas1", -1, nullptr, {-4, 37, 112, 60}, locks("L T"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 0},
        {slot(RadioButton1[1]), "RadioButton1", 1, "Canvas1", {5, 69, 98, 20}, locks("L T"), systemFont(),
         &txt::Titbits::kShortNT, NoFlags, nullptr, nullptr, 1},
        {slot(RadioButton1[0]), "RadioButton1", 0, "Canvas1", {5, 48, 98, 20}, locks("L T"), systemFont(),
         &vw::kShortOT, NoFlags, nullptr, nullptr, 0},
        {slot(speechCanvases[0]), "speechCanvas1", -1, nullptr, {310, 80, 20, 20}, locks("T R"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 6},
        {slot(speechCanvases[1]), "speechCanvas2", -1, nullptr, {466, 80, 20, 20}, locks("T R"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 8},
        {slot(speechCanvases[2]), "speechCanvas3", -1, nullptr, {630, 80, 20, 20}, locks("T R"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 10},
        {slot(speechCanvases[3]), "speechCanvas4", -1, nullptr, {794, 80, 20, 20}, locks("T R"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 12},
        {slot(speechCanvases[4]), "speechCanvas5", -1, nullptr, {935, 80, 20, 20}, locks("T R"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 14},
        {slot(SyriacPop), "SyriacPop", -1, nullptr, {661, 81, 86, 20}, locks("L T"), smallFont(), nullptr, NoFlags,
         nullptr, nullptr, 15},
    };
    auto captions = applyDesignRows(rows, textsPage, *m_textsAnchors);
    // Appended, not assigned: the tables of both pages and of the window level all add to this one
    // list.
    m_captions.insert(m_captions.end(), captions.begin(), captions.end());
    // Needs PagePanel1, whose pointer is filled in when the table above is applied.
    createColumns();
    // The speak buttons lie above the headers and the columns.
    for (speechCanvas *button : speechCanvases) {
        button->w = this;
        button->raise();
    }
    // Raised after the speak buttons, which would otherwise lie above it. Its lower edge, 81 + 20
    // = 101, also reaches past the top of the columns' panel at 97.
    SyriacPop->raise();
}

// Makes 5 + 3 + 4 + 2 = 14 text areas on four panels, one panel for each set, stacked in
// PagePanel1 so that one set shows at a time. The set's number p is its panel's page number and
// its row in the two tables of measures.
void versionsWin::createColumns()
{
    // Each pair holds the start of a member array and the number of columns in it, so the loop
    // below stores the areas straight into the members. A count must not exceed its array or the
    // five places of a row below.
    const std::array<std::pair<QTextEdit **, int>, 4> sets = {{{thoraArea.data(), 5}, {ntArea.data(), 3},
                                                              {otArea.data(), 4}, {ketubArea.data(), 2}}};
    // Left edges in window coordinates; the widths below share the same indexes. In the first set,
    // column 0 runs from 111 to 111 + 160 = 271 and column 1 starts at 276. Rows with fewer than
    // five columns are filled up with zeros, which the count keeps from being read.
    const int designLefts[4][5] = {{111, 276, 432, 594, 756}, {111, 378, 647}, {111, 316, 468, 715}, {111, 518}};
    const int designWidths[4][5] = {{160, 153, 160, 160, 141}, {266, 266, 249}, {200, 149, 244, 182}, {402, 381}};
    for (int p = 0; p < 4; ++p) {
        m_panels[p] = new QWidget;
        PagePanel1->addWidget(m_panels[p]);
        for (int k = 0; k < sets[p].second; ++k) {
            auto *area = new QTextEdit(m_panels[p]);
            // Both numbers count from 0: column2_3 is the fourth column of the third set,
            // otArea[3].
            area->setObjectName(QStringLiteral("column%1_%2").arg(p).arg(k));
            TabOrder::setIndex(area, k);
            setUpTextArea(area);
            area->setReadOnly(false);
            // Must follow setReadOnly, which replaces these flags with its own: the other way
            // round, setReadOnly(false) would leave the text open to typing. With these two alone
            // it can be selected by mouse and keys but not changed.
            area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            area->setAcceptRichText(false);
            area->setContextMenuPolicy(Qt::NoContextMenu);
            area->setEnabled(false);
            // The area's parent is the panel, so the panel's corner is taken off: column 1 of the
            // first set goes to 276 - 103 = 173 across and 102 - 97 = 5 down.
            area->setGeometry(designLefts[p][k] - columnsRect.left(), columnTop - columnsRect.top(),
                              designWidths[p][k], columnHeight);
            area->installEventFilter(this);
            // The viewport receives the mouse events and the area the keys, so a filter on the
            // area alone would miss the clicks.
            area->viewport()->installEventFilter(this);
            sets[p].first[k] = area;
        }
    }
    // Once every column is there: the window's filter looks at them all.
    for (int p = 0; p < 4; ++p) {
        // The lambda keeps its own copy of the pointer; a reference to the loop's variable would
        // be dead by the time a menu is asked for.
        for (QTextEdit *area : columnsOf(p))
            MenuKeys::route(area, [this, area](const QPoint &at) { area_Menu(area, at); });
    }
    PagePanel1->setCurrentIndex(0);
}

// Fills page 1 in the same way, then sets up what a row cannot say: the menu, selection and
// signals of the results.
void versionsWin::createSearchPage()
{
    m_searchAnchors = new AnchorLayout(searchPage, pagesRect.topLeft(), pagesRect.size());
    // The index of RadioButton2 is the value RadioButton2_Action stores: 0, On, colours the hits,
    // and 1 leaves them plain. Several controls start idle: showHits enables TextArea1, a search
    // that leaves text there enables speechCanvas6, and setContextClr shows Label10 only while it
    // colours.
    const std::vector<DesignRow> rows = {
        {slot(versionPop), "versionPop", -1, nullptr, {700, 47, 257, 20}, locks("T R"), systemFont(), nullptr, NoFlags,
         nullptr, nullptr, 3},
        {slot(Label1), "Label1", -1, nullptr, {115, 86, 238, 20}, locks("L T"), systemFont()},
        {slot(Listbox2), "Listbox2", -1, nullptr, {0, 107, 105, 326}, locks("L T B"), systemFont(), nullptr,
         NoBorder | MultiSelect, nullptr, nullptr, 7},
        {slot(OverlayScrollBars2), "OverlayScrollBars2", -1, "Listbox2", {20, 254, 27, 100}, locks("L T"), noFont()},
        {slot(TextArea1), "TextArea1", -1, nullptr, {107, 107, 853, 344}, locks("L T R B"), systemFont(), nullptr,
         Disabled, nullptr, nullptr, 9},
        {slot(CheckBox2), "CheckBox2", -1, nullptr, {699, 71, 214, 20}, locks("T R"), systemFont(), &vw::kSelAllBooks,
         NoFlags, nullptr, nullptr, 6},
        // Only a holder of the On/Off buttons, which take the focus themselves.
        {slot(Canvas3), "Canvas3", -1, nullptr, {557, 67, 117, 29}, locks("T R"), noFont(), nullptr, NoFocus,
         nullptr, nullptr, 3},
        {slot(RadioButton2[0]), "RadioButton2", 0, "Canvas3", {569, 71, 40, 20}, locks("T R"), systemFont(), nullptr,
         NoFlags, "On", nullptr, 4},
        {slot(RadioButton2[1]), "RadioButton2", 1, "Canvas3", {617, 71, 44, 20}, locks("T R"), systemFont(), nullptr,
         NoFlags, "Off", nullptr, 5},
        {slot(speechCanvas6), "speechCanvas6", -1, nullptr, {936, 86, 20, 20}, locks("T R"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 8},
        {slot(Canvas7), "Canvas7", -1, nullptr, {0, 432, 106, 22}, locks("L B"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 8},
        {slot(Label9), "Label9", -1, nullptr, {33, 67, 421, 20}, locks("L T"), smallFont(), &vw::kEnterFire},
        {slot(Label10), "Label10", -1, nullptr, {320, 88, 320, 20}, locks("L T R"), smallFont(), &vw::kSpeechDenied,
         Hidden | AlignCenter},
        {slot(infoSpelling), "infoSpelling", -1, nullptr, {512, 49, 20, 20}, locks("T R"), noFont(), nullptr, NoFlags,
         nullptr, nullptr, 12},
        {slot(roundCanvas1), "roundCanvas1", -1, nullptr, {4, 44, 450, 26}, locks("L T R"), noFont(), nullptr, NoFlags,
         nullptr, nullptr, 13},
        {slot(findField), "findField", -1, "roundCanvas1", {33, 45, 397, 22}, locks("L T R"), systemFont(18, true),
         nullptr, NoBorder, nullptr, nullptr, 0},
        {slot(Canvas5), "Canvas5", -1, "roundCanvas1", {435, 50, 14, 14}, locks("T R"), noFont(), nullptr, Hidden,
         nullptr, nullptr, 2},
        {slot(wordInsertBtn), "wordInsertBtn", -1, nullptr, {468, 42, 35, 30}, locks("T R"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 15},
        {slot(Canvas4), "Canvas4", -1, nullptr, {563, 46, 96, 24}, locks("T R"), noFont(), nullptr, NoFlags, nullptr,
         &vw::kCanvasTag, 17},
    };
    auto captions = applyDesignRows(rows, searchPage, *m_searchAnchors);
    m_captions.insert(m_captions.end(), captions.begin(), captions.end());
    Label10->setStyleSheet(QStringLiteral("color: #FF0000"));
    // The results' own menu: reading aloud, then Copy.
    TextArea1->setContextMenuPolicy(Qt::NoContextMenu);
    TextArea1->viewport()->installEventFilter(this);
    MenuKeys::route(TextArea1, [this](const QPoint &at) { area_Menu(TextArea1, at); });
    // Holds for the area's first document only. showHits puts a new one in its place, for which
    // resultsDocument turns undo off again.
    TextArea1->document()->setUndoRedoEnabled(false);
    // Read, never written: the keys move a caret and select, as a drag does.
    TextArea1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The signal is the area's own, so it outlasts the change of document in showHits. Emptying
    // the area there sends it too, and m_fillingResults then keeps the count in Label1 from being
    // wiped.
    connect(TextArea1, &QPlainTextEdit::textChanged, this, &versionsWin::TextArea1_TextChange);
    Canvas5->mTextField = findField;
    speechCanvas6->w = this;
}

// Places the controls that belong to neither page. SyriacPop2, from 24 to 44, and both labels
// beside it cross the page panel's top edge at 31, so they have to be made after the panel to be
// seen whole.
void versionsWin::createWindowLevel()
{
    // Label11 and SyriacPop2 start hidden; versionPop_Change shows the pair when text 8 is chosen
    // with the Search page in front.
    const std::vector<DesignRow> rows = {
        {slot(Label5), "Label5", -1, nullptr, {8, 4, 944, 19}, locks("L T R"), systemFont(), &vw::kVersionsExpl,
         AlignCenter},
        {slot(ToolbarSeparator), "ToolbarSeparator", -1, nullptr, {-2, -2, 968, 4}, locks("L T R"), noFont()},
        {slot(Label11), "Label11", -1, nullptr, {787, 24, 80, 20}, locks("T R"), smallFont(), &vw::kPeshFont,
         Hidden | AlignRight},
        {slot(SyriacPop2), "SyriacPop2", -1, nullptr, {869, 24, 86, 20}, locks("T R"), smallFont(), nullptr, Hidden,
         nullptr, nullptr, 2},
        {slot(Label8), "Label8", -1, nullptr, {180, 22, 600, 19}, locks("L T R"), smallFont(), &vw::kCutPasteWarning,
         AlignCenter},
    };
    auto captions = applyDesignRows(rows, m_content, *m_anchors);
    m_captions.insert(m_captions.end(), captions.begin(), captions.end());
    ToolbarSeparator->setFrameShape(QFrame::HLine);
    ToolbarSeparator->setFrameShadow(QFrame::Sunken);
    // Both timers are only made here, not started. Being single-shot, each fires once for a start,
    // and starting it again while it runs begins its wait anew.
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    Timer2->setSingleShot(true);
    Timer3 = new QTimer(this);
    Timer3->setInterval(100);
    Timer3->setSingleShot(true);
    tipsCanvas = new TipsBalloon(m_content);
    tipsCanvas->tipsCanvas_Open(QRect(183, 492, 398, 210));
    Toolbar31 = new Toolbar3(this);
    // The toolbar goes to the window, not to m_content: the window lays it out above the central
    // widget, so the design coordinates count from below it.
    addToolBar(Qt::TopToolBarArea, Toolbar31);
}
