/*
 * Runs a page on which the reader picks a book, then one of its topics, and reads that topic's
 * passage. Control runs down a chain: a change of book rebuilds the topic rows from the stored
 * outlines, and a change of topic builds the passage text from the outline line kept in its row.
 * Each step empties what lies below it first, and the two buttons by the text pane are enabled
 * only while the pane holds text. Because clearing a list also fires its selection signal, a
 * shared flag keeps the topic handler quiet while the book handler empties the rows.
 */
#include "topicspage.h"

#include "controls/orvelcocoa.h"
#include "pagekit/booklistbox.h"

#include "controls/appearance.h"
#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/panemenu.h"
#include "passages/outline.h"
#include "passages/topicpassages.h"
#include "refwindows/referencelinks.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "typefaces/families.h"
#include "windowkit/windowrequests.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include <algorithm>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

namespace {
// A topic row keeps its outline line, ranges and level mark included, and
// its level.
constexpr int outlineLineRole = Qt::UserRole;
constexpr int levelRole = Qt::UserRole + 1;
} // namespace

TopicsPage::TopicsPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 2, parent)
{
    // Children name their parent by its string, and each parent stands above its children in the
    // table. Rectangles are x, y, width, height within the parent, so both lists end at the same
    // height in the group box: 47 + 173 and 23 + 197 both give 220.
    build({
        {slot(GroupBox6), "GroupBox6", -1, nullptr, {8, 8, 834, 226}, locks("L R"), systemFont()},
        {slot(Label60), "Label60", -1, "GroupBox6", {22, 21, 178, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(TopicsMenuBox), "TopicsMenuBox", -1, "GroupBox6", {22, 47, 178, 173}, locks("L T"), systemFont()},
        {slot(OverlayScrollBars12), "OverlayScrollBars12", -1, "TopicsMenuBox", {66, 80, 100, 100}, locks("L T"), noFont()},
        {slot(topicsBox), "topicsBox", -1, "GroupBox6", {219, 23, 609, 197}, locks("L R"), systemFont()},
        {slot(OverlayScrollBars13), "OverlayScrollBars13", -1, "topicsBox", {354, 55, 100, 100}, locks("L T"), noFont()},
        {slot(topicsFld), "topicsFld", -1, nullptr, {0, 251, 850, 213}, locks("L T R B"), banglaFont()},
        {slot(canvas28), "canvas28", -1, nullptr, {810, 231, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        // Created with the window's late controls.
        {slot(Canvas3), "Canvas3", -1, nullptr, {827, 230, 20, 20}, locks("T R"), noFont()},
    });
    nameAfter(TopicsMenuBox, {Label60});
    nameAfter(topicsBox, txt::Titbits::kSearchByTopics);
    nameAfter(topicsFld, mw::kTopicPassagesPane);
    setTabChain({TopicsMenuBox, topicsBox, topicsFld, Canvas3});
    connectHandlers();
    openControls();
    // The book list takes the order the preferences choose, its book kept
    // chosen and at the top.
    connect(&Settings::instance(), &Settings::changed, this, [this](PrefsField field) {
        if (field != PrefsField::sortByBookOrder)
            return;
        // Moving rows could fire the selection signal, and TopicsMenuBox_Change would then throw
        // away the topic list and the passage being read, although the book is still the same.
        const QSignalBlocker quiet(TopicsMenuBox);
        BookListBox::resort(TopicsMenuBox);
        Titbits::setScrollPos(TopicsMenuBox);
    });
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
    PaneMenu::onRequest(topicsFld, [this](int x, int y) { return topicsFld_MouseDown(x, y); });
    connect(canvas28, &fullTextCanvas::mouseUp, this, &TopicsPage::canvas28_MouseUp);
    WindowRequests::gate(canvas28, WindowRequest::Zoom);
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
    // A widget's font can't be edited in place, so a copy is changed and set back. The pixel size
    // replaces any point size the font had.
    QFont font = topicsBox->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(18);
    topicsBox->setFont(font);
    topicsBox->setAttribute(Qt::WA_MacShowFocusRect, true);
}

void TopicsPage::topicsFld_Open()
{
    takeBanglaFamilyAndBold(topicsFld);
    ReferenceLinks::install(topicsFld, ScriptureStore::instance());
}
void TopicsPage::Canvas3_Open() { Canvas3->w = &mainWindow(); }

// --- The book list and the topic list

void TopicsPage::SetLanguage()
{
    applyDesignCaptions();
    PageControls::setBold(Label60, Titbits::banglaInUse());
}

void TopicsPage::SetMenusLanguage(bool restoring)
{
    BookListBox::fill(TopicsMenuBox, mainWindow().arrayBooks, false, Titbits::interfaceLanguage());
    if (!restoring)
        BookListBox::selectFirst(TopicsMenuBox, [this] { TopicsMenuBox_Change(); });
}

void TopicsPage::fillBookList(bool keepSelection)
{
    // The topic is remembered by position, not by its item: refilling the books can run
    // TopicsMenuBox_Change, whose clear() deletes the topic items. With no topic chosen the
    // position is -1 and nothing is chosen again below; the same holds when the rebuilt list is
    // too short, as with position 4 in a list of 3 rows.
    const QList<QTreeWidgetItem *> chosen = topicsBox->selectedItems();
    const int topic = chosen.isEmpty() ? -1 : topicsBox->indexOfTopLevelItem(chosen.constFirst());
    BookListBox::fill(TopicsMenuBox, keepSelection);
    // The same topic is chosen again, and shows its passage in the new
    // language's references.
    if (keepSelection && topic >= 0 && topic < topicsBox->topLevelItemCount())
        topicsBox->setCurrentItem(topicsBox->topLevelItem(topic));
}

bool TopicsPage::TopicsMenuBox_CompareRows(int row1, int row2, int, int &result)
{
    return BookListBox::compareRows(TopicsMenuBox, row1, row2, result);
}

bool TopicsPage::TopicsMenuBox_CellBackgroundPaint(QPainter &g, int row, int, const QRect &cell)
{
    return BookListBox::paintRow(TopicsMenuBox, g, row, cell);
}

// The order comes from the sort keys alone: a click on a header never sorts.
void TopicsPage::TopicsMenuBox_Open()
{
    TopicsMenuBox->setSortingEnabled(false);
    TopicsMenuBox->setSelectionMode(QAbstractItemView::SingleSelection);
}

void TopicsPage::TopicsMenuBox_Change()
{
    // Clearing a list with a selected row emits itemSelectionChanged, which would enter
    // topicsBox_Change halfway through the emptying. The flag makes that handler return at once.
    m_clearingTopics = true;
    topicsBox->clear();
    topicsFld->clear();
    m_clearingTopics = false;
    // Called before the early returns, so the buttons are off even when no book is selected or the
    // book has no outline.
    enableTextButtons();
    const QTreeWidgetItem *book = BookListBox::selectedRow(TopicsMenuBox);
    if (!book)
        return;
    const QStringList &outlines = ScriptureStore::instance().splittedTopics;
    // Outlines lie in Bible order, so the index comes from the row's stored tag. The row's
    // position in the list won't do, as the preferences can order the books differently.
    const int index = BookListBox::bookIndex(book);
    if (index < 0 || index >= outlines.size())
        return;
    const QString tag = BookListBox::bookTag(book);
    for (const Outline::TopicRow &topic : Outline::topicRows(outlines.at(index), tag)) {
        QTreeWidgetItem *row = topicsBox->AddRow(topic.text);
        row->setData(0, outlineLineRole, topic.tag);
        row->setData(0, levelRole, topic.level);
    }
    topicsBox->scrollToTop();
}

bool TopicsPage::topicsBox_CellBackgroundPaint(QPainter &g, int row, int, const QRect &cell)
{
    const bool dark = Appearance::isDark(topicsBox);
    if (dark)
        g.fillRect(cell, Appearance::darkListBase());
    if (topicsBox->topLevelItemCount() == 0)
        return true;
    const QTreeWidgetItem *item = topicsBox->topLevelItem(row);
    if (!item)
        return false;
    // Row 0 gets the blue even at level 3, since it is tested first; a level 3 row further down
    // gets the yellow.
    const int level = item->data(0, levelRole).toInt();
    // The first row heads the list whatever its level; level 1 further down
    // keeps the list's own background.
    if (row == 0 || level == 2)
        g.fillRect(cell, dark ? QColor(0x022548) : QColor(0xB3DEFF));
    else if (level == 3)
        g.fillRect(cell, dark ? QColor(0x3F3E01) : QColor(0xFFF8CE));
    // False lets the list go on to draw the row's text over the colour.
    return false;
}

void TopicsPage::topicsBox_Change()
{
    // Selection changes during start-up are skipped too, so no passage is built then.
    if (mainWindow().initingStart || m_clearingTopics)
        return;
    topicsFld->clear();
    enableTextButtons();
    const QList<QTreeWidgetItem *> chosen = topicsBox->selectedItems();
    const QTreeWidgetItem *book = BookListBox::selectedRow(TopicsMenuBox);
    if (chosen.isEmpty() || !book)
        return;
    const QString text = Passages::topicText(ScriptureStore::instance().arrayPair, BookListBox::bookTag(book),
                                             chosen.constFirst()->data(0, outlineLineRole).toString(),
                                             Titbits::banglaInUse());
    // Built whole first, then shown in one step while the pane is hidden.
    topicsFld->hide();
    QFont font = topicsFld->font();
    // QFont accepts only pixel sizes above zero, so a setting of 0 or less becomes 1.
    font.setPixelSize(std::max(1, int(mainWinState().fontsizeLB)));
    font.setBold(Titbits::textBold);
    topicsFld->setFont(font);
    topicsFld->setPlainText(text);
    // Works on the text already in the pane, so it has to follow setPlainText.
    Titbits::createRefs(topicsFld);
    topicsFld->moveCursor(QTextCursor::Start);
    topicsFld->show();
    // The call after clear() turned the buttons off; this one turns them on again if the passage
    // came out non-empty.
    enableTextButtons();
}

void TopicsPage::enableTextButtons()
{
    const bool hasText = !topicsFld->document()->isEmpty();
    Canvas3->setEnabled(hasText);
    canvas28->setEnabled(hasText);
}

bool TopicsPage::topicsFld_MouseDown(int x, int y)
{
    PaneMenu::exec(topicsFld, x, y);
    return true;
}

// --- Handlers that do nothing yet: each names the behaviour that fills it

void TopicsPage::canvas28_MouseUp(int x, int y)
{
    // A press that is dragged off the button before release asks for nothing.
    if (canvas28->isInside(x, y))
        WindowRequests::ask<WindowRequest::Zoom>(topicsFld);
}
