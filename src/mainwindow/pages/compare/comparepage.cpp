#include "comparepage.h"

#include "panemenu.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "mainwindow/mainwin.h"
#include "controls/orvelcocoa.h"
#include "pagekit/booklistbox.h"
#include "passages/topicpassages.h"
#include "refwindows/referencelinks.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "windowkit/windowrequests.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <algorithm>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

ComparePage::ComparePage(mainWin &win, QWidget *parent)
    : DesignPage(win, 3, parent)
    , m_selector{Passages::PassageSelector(ScriptureStore::instance()), Passages::PassageSelector(ScriptureStore::instance())}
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
        {slot(canvas29), "canvas29", -1, nullptr, {379, 218, 18, 18}, locks("T R"), noFont(), nullptr, Disabled | NoFocus},
        {slot(canvas30), "canvas30", -1, nullptr, {810, 218, 18, 18}, locks("T R"), noFont(), nullptr, Disabled | NoFocus},
        // Created with the window's late controls.
        {slot(speechCanvas01), "speechCanvas01", -1, nullptr, {827, 217, 20, 20}, locks("T R"), noFont()},
        {slot(Canvas4), "Canvas4", -1, nullptr, {401, 217, 20, 20}, locks("T R"), noFont()},
    });
    // Both selectors show the same headings: the names say whose they are.
    nameAfter(BooksBoxMulti, mw::kFirstPassageBook);
    nameAfter(BooksBoxMultiBis, mw::kSecondPassageBook);
    for (int n = 0; n < 2; ++n) {
        nameAfter(ChapterMulti[n], {n == 0 ? Label36 : Label35, n == 0 ? Label64 : Label65, Label37});
        nameAfter(VerseMulti[n], {n == 0 ? Label36 : Label35, n == 0 ? Label64 : Label65, Label39});
        nameAfter(ChapterMultiBis[n], {n == 0 ? Label42 : Label41, n == 0 ? Label66 : Label67, Label38});
        nameAfter(VerseMultiBis[n], {n == 0 ? Label42 : Label41, n == 0 ? Label66 : Label67, Label55});
        nameAfter(parallelFld[n], n == 0 ? mw::kFirstPassagePane : mw::kSecondPassagePane);
    }
    setTabChain({BooksBoxMulti, ChapterMulti[0], VerseMulti[0], ChapterMulti[1], VerseMulti[1], paralBtn[0], BooksBoxMultiBis, ChapterMultiBis[0], VerseMultiBis[0], ChapterMultiBis[1], VerseMultiBis[1], paralBtn[1], parallFullBtn, parallelFld[0], Canvas4, parallelFld[1], speechCanvas01});
    connectHandlers();
    openControls();
    // Both book lists take the order the preferences choose.
    connect(&Settings::instance(), &Settings::changed, this, [this](PrefsField field) {
        if (field != PrefsField::sortByBookOrder)
            return;
        for (ListBox *list : {BooksBoxMulti, BooksBoxMultiBis}) {
            const QSignalBlocker quiet(list);
            BookListBox::resort(list);
            Titbits::setScrollPos(list);
        }
    });
}

void ComparePage::connectHandlers()
{
    for (int i = 0; i < 2; ++i) {
        connect(VerseMulti[i], &QComboBox::currentIndexChanged, this, [this, i] { VerseMulti_Change(i); });
        connect(ChapterMulti[i], &QComboBox::currentIndexChanged, this, [this, i] { ChapterMulti_Change(i); });
        connect(VerseMultiBis[i], &QComboBox::currentIndexChanged, this, [this, i] { VerseMultiBis_Change(i); });
        connect(ChapterMultiBis[i], &QComboBox::currentIndexChanged, this, [this, i] { ChapterMultiBis_Change(i); });
        connect(paralBtn[i], &QPushButton::clicked, this, [this, i] { paralBtn_Action(i); });
        PaneMenu::onRequest(parallelFld[i], [this, i](int x, int y) { return parallelFld_MouseDown(i, x, y); });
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
    connect(canvas29, &fullTextCanvas::mouseUp, this, &ComparePage::canvas29_MouseUp);
    connect(canvas30, &fullTextCanvas::mouseUp, this, &ComparePage::canvas30_MouseUp);
    WindowRequests::gate(canvas29, WindowRequest::Zoom);
    WindowRequests::gate(canvas30, WindowRequest::Zoom);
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
    ReferenceLinks::install(parallelFld[index], ScriptureStore::instance());
}
void ComparePage::speechCanvas01_Open() { speechCanvas01->w = &mainWindow(); }
void ComparePage::Canvas4_Open() { Canvas4->w = &mainWindow(); }

// --- The selectors

void ComparePage::SetLanguage()
{
    const bool bangla = Titbits::banglaInUse();
    applyDesignCaptions();
    // "From:" and "To:" stand before the chapter pop-ups; in Bangla the words
    // follow the verse pop-ups instead.
    for (QLabel *label : {Label35, Label36, Label41, Label42})
        label->setVisible(!bangla);
    for (QLabel *label : {Label64, Label65, Label66, Label67})
        label->setVisible(bangla);
    for (QLabel *heading : {Label37, Label38, Label39, Label55, Label57, Label58, Label64, Label65, Label66, Label67})
        PageControls::setBold(heading, bangla);
    // The Bangla words are as wide as their bold captions.
    for (QLabel *word : {Label64, Label65, Label66, Label67}) {
        const int wanted = word->fontMetrics().horizontalAdvance(word->text()) + 4;
        const int width = designRect(word).width();
        if (wanted > width)
            moveControl(word, 0, 0, wanted - width);
    }
}

void ComparePage::SetMenusLanguage(bool restoring)
{
    const QString lang = Titbits::interfaceLanguage();
    for (int which = 0; which < 2; ++which) {
        ListBox *list = bookList(which);
        BookListBox::fill(list, mainWindow().arrayBooks, false, lang);
        if (!restoring)
            BookListBox::selectFirst(list, [this, which] { bookChosen(which); });
    }
}

void ComparePage::fillBookLists(bool keepSelections)
{
    using Passages::PassageSelector;
    struct Kept
    {
        int fromChapter, fromVerse, toChapter, toVerse;
        bool shown;
    };
    std::array<Kept, 2> kept;
    for (int w = 0; w < 2; ++w) {
        const PassageSelector &selector = m_selector[w];
        kept[w] = {selector.chapterRow(PassageSelector::from), selector.verseRow(PassageSelector::from),
                   selector.chapterRow(PassageSelector::to), selector.verseRow(PassageSelector::to),
                   !parallelFld[w]->document()->isEmpty()};
    }
    // Choosing the book again starts its selector afresh, in the new digits.
    BookListBox::fill(BooksBoxMulti, keepSelections);
    BookListBox::fill(BooksBoxMultiBis, keepSelections);
    if (!keepSelections)
        return;
    // The chosen passages and the panes that showed one come back.
    for (int w = 0; w < 2; ++w) {
        PassageSelector &selector = m_selector[w];
        selector.chooseChapter(PassageSelector::from, kept[w].fromChapter);
        selector.chooseVerse(PassageSelector::from, kept[w].fromVerse);
        selector.chooseChapter(PassageSelector::to, kept[w].toChapter);
        selector.chooseVerse(PassageSelector::to, kept[w].toVerse);
        showSelector(w);
        rangeChanged(w);
        if (kept[w].shown)
            DoPartialSearch(w);
    }
}

void ComparePage::BooksBoxMulti_Change() { bookChosen(0); }
void ComparePage::BooksBoxMultiBis_Change() { bookChosen(1); }
void ComparePage::ChapterMulti_Change(int index) { chapterChosen(0, index); }
void ComparePage::ChapterMultiBis_Change(int index) { chapterChosen(1, index); }
void ComparePage::VerseMulti_Change(int index) { verseChosen(0, index); }
void ComparePage::VerseMultiBis_Change(int index) { verseChosen(1, index); }

bool ComparePage::BooksBoxMulti_CellBackgroundPaint(QPainter &g, int row, int, const QRect &cell)
{
    return BookListBox::paintRow(BooksBoxMulti, g, row, cell);
}

bool ComparePage::BooksBoxMultiBis_CellBackgroundPaint(QPainter &g, int row, int, const QRect &cell)
{
    return BookListBox::paintRow(BooksBoxMultiBis, g, row, cell);
}

bool ComparePage::BooksBoxMulti_CompareRows(int row1, int row2, int, int &result)
{
    return BookListBox::compareRows(BooksBoxMulti, row1, row2, result);
}

bool ComparePage::BooksBoxMultiBis_CompareRows(int row1, int row2, int, int &result)
{
    return BookListBox::compareRows(BooksBoxMultiBis, row1, row2, result);
}

// A new book clears the selector's pane: what it shows no longer belongs to
// the choice. Chapters and verses leave it until the user asks again.
void ComparePage::bookChosen(int which)
{
    ListBox *list = bookList(which);
    const QTreeWidgetItem *book = BookListBox::selectedRow(list);
    if (!book) {
        // A book once chosen stays chosen: the user cannot clear the choice,
        // and taking it back changes nothing of the selector.
        if (QTreeWidgetItem *current = list->currentItem()) {
            const QSignalBlocker quiet(list);
            current->setSelected(true);
        }
        return;
    }
    clearPane(which);
    m_selector[which].chooseBook(BookListBox::bookTag(book), BookListBox::bookIndex(book), Titbits::banglaInUse());
    showSelector(which);
    rangeChanged(which);
}

void ComparePage::chapterChosen(int which, int index)
{
    if (m_showingSelector)
        return;
    m_selector[which].chooseChapter(index, chapterPops(which)[index]->currentIndex());
    showSelector(which);
    rangeChanged(which);
}

void ComparePage::verseChosen(int which, int index)
{
    if (m_showingSelector)
        return;
    m_selector[which].chooseVerse(index, versePops(which)[index]->currentIndex());
    showSelector(which);
    rangeChanged(which);
}

void ComparePage::rangeChanged(int which)
{
    if (which == 0)
        getChapterVerseRowTagMulti();
    else
        getChapterVerseRowTagMultiBis();
}

namespace {

// Refills a pop-up only when its rows differ, so that a list the user has
// open is not rebuilt under the pointer.
void showRows(QComboBox *pop, const QList<Passages::PopRow> &rows, int chosen)
{
    bool same = pop->count() == rows.size();
    for (int i = 0; same && i < pop->count(); ++i)
        same = pop->itemText(i) == rows.at(i).text && pop->itemData(i).toString() == rows.at(i).tag;
    if (!same) {
        pop->clear();
        for (const Passages::PopRow &row : rows)
            pop->addItem(row.text, row.tag);
    }
    pop->setCurrentIndex(chosen);
}

} // namespace

void ComparePage::showSelector(int which)
{
    const Passages::PassageSelector &selector = m_selector[which];
    m_showingSelector = true;
    for (int p = Passages::PassageSelector::from; p <= Passages::PassageSelector::to; ++p) {
        showRows(chapterPops(which)[p], selector.chapterRows(), selector.chapterRow(p));
        chapterPops(which)[p]->setEnabled(selector.chaptersEnabled());
        showRows(versePops(which)[p], selector.verseRows(p), selector.verseRow(p));
    }
    m_showingSelector = false;
}

// --- The panes

void ComparePage::clearPane(int which)
{
    parallelFld[which]->clear();
    enablePaneButtons();
}

void ComparePage::enablePaneButtons()
{
    const bool left = !parallelFld[0]->document()->isEmpty();
    const bool right = !parallelFld[1]->document()->isEmpty();
    Canvas4->setEnabled(left);
    canvas29->setEnabled(left);
    canvas30->setEnabled(right);
    speechCanvas01->setEnabled(right);
}

void ComparePage::DoPartialSearch(int index)
{
    QTextEdit *pane = parallelFld[index];
    clearPane(index);
    QFont font = pane->font();
    font.setPixelSize(std::max(1, int(mainWinState().fontsizeLB)));
    font.setBold(Titbits::textBold);
    pane->setFont(font);
    // Built whole first, then shown in one step while the pane is hidden.
    const QString text = Passages::paneText(ScriptureStore::instance().arrayPair, m_range[index], Titbits::banglaInUse());
    pane->hide();
    pane->setPlainText(text);
    Titbits::createRefs(pane);
    pane->show();
    enablePaneButtons();
}

void ComparePage::paralBtn_Action(int index)
{
    DoPartialSearch(index);
}

// The button is no default button while it works, so that a Return pressed
// meanwhile does not start it again.
void ComparePage::parallFullBtn_Action()
{
    parallFullBtn->setDefault(false);
    DoPartialSearch(0);
    DoPartialSearch(1);
    parallFullBtn->setDefault(true);
}

bool ComparePage::parallelFld_MouseDown(int index, int x, int y)
{
    PaneMenu::exec(parallelFld[index], x, y);
    return true;
}

// Clicked references open through the links kept beside each pane; nothing
// else follows a pane's selection.
void ComparePage::parallelFld_SelChange(int) {}

// --- Handlers that do nothing yet: each names the behaviour that fills it

void ComparePage::canvas29_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(parallelFld[0]); }
void ComparePage::canvas30_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(parallelFld[1]); }
