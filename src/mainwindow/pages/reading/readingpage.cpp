#include "readingpage.h"

#include "pagekit/booklistbox.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/listbox.h"
#include "pagekit/settingsbinder.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/apparatus/apparatus.h"
#include "mainwindow/pages/compare/panemenu.h"
#include "mainwindow/pages/versions/ancientversions.h"

#include "controls/appearance.h"
#include "pagekit/eventhook.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/wordentry.h"
#include "settings/settings.h"
#include "typefaces/facewarmup.h"
#include "versions/versionlines.h"
#include "versions/versiontexts.h"
#include "typefaces/families.h"
#include "shell/windowhelpers.h"
#include "pagekit/speechmenus.h"
#include "windowkit/windowrequests.h"
#include "pagekit/mapdrawing.h"
#include "pagekit/mappictures.h"
#include "pagekit/menukeys.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QHash>

#include <algorithm>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

namespace {
void switchChanged(ReadingPage &page);
} // namespace

ReadingPage::ReadingPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 0, parent)
    , selector(ScriptureStore::instance())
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
        {slot(Canvas24), "Canvas24", -1, nullptr, {523, 220, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(canvas25), "canvas25", -1, nullptr, {804, 220, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        // Created with the window's late controls, above the header row.
        {slot(helpTika), "helpTika", -1, nullptr, {781, 220, 18, 18}, locks("T R"), noFont()},
        {slot(Canvas22), "Canvas22", -1, nullptr, {545, 219, 20, 20}, locks("T R"), noFont()},
    });
    QPalette countColour = Label1->palette();
    countColour.setColor(QPalette::WindowText, QColor(QRgb(0x333333)));
    Label1->setPalette(countColour);
    nameAfter(BooksBox, {Label59});
    for (int n = 0; n < 2; ++n) {
        const QLabel *side = n == 0 ? Label4 : Label5;
        const QLabel *sideBangla = n == 0 ? Label62 : Label63;
        nameAfter(ChapterPop[n], {side, sideBangla, Label2});
        nameAfter(versePop[n], {side, sideBangla, Label3});
    }
    nameAfter(RefList, {Label19});
    nameAfter(bibleFld, {Label21});
    passageLayout.followWidthOf(bibleFld);
    nameAfter(NotesFld, {Label22});
    setTabChain({BooksBox, ChapterPop[0], versePop[0], entireBtn, AudioBtn, ChapterPop[1], versePop[1], extraLang, extraRefs, extraNotes, extraTheo, searchBtn, RefList, bibleFld, Canvas22, NotesFld, helpTika, Canvas21});
    SettingsBinder::bind<PrefsField::extraLang>(extraLang);
    SettingsBinder::bind<PrefsField::extraRefs>(extraRefs);
    SettingsBinder::bind<PrefsField::extraNotes>(extraNotes);
    SettingsBinder::bind<PrefsField::extraTheo>(extraTheo);
    connectHandlers();
    // The apparatus pane shows as the boxes kept from the last run say.
    switchChanged(*this);
    // The apparatus pane's references are links, and its menu knows the row
    // chosen at the moment of the click.
    Apparatus::installPaneMenu(NotesFld, ScriptureStore::instance(), [this] {
        Apparatus::PaneContext context;
        if (const QTreeWidgetItem *row = RefList->currentItem(); row && row->isSelected())
            context.verse = {row->data(0, Qt::UserRole).toLongLong(), row->text(0), row->font(0).italic()};
        context.linksShown = extraRefs->isChecked() || extraNotes->isChecked() || extraTheo->isChecked();
        context.clearBeforeGroup = true;
        return context;
    });
    // A note or term written in the editor stands under the chosen verse at once.
    Apparatus::rebuildOnUserChanges(NotesFld, mainWindow().userDatabase, [this] {
        if (QTreeWidgetItem *row = RefList->currentItem(); row && row->isSelected())
            showApparatus(RefList->indexOfTopLevelItem(row));
    });
    openControls();
}

void ReadingPage::connectHandlers()
{
    connect(bibleFld, &QTextEdit::selectionChanged, this, &ReadingPage::bibleFld_SelChange);
    onMouseDown(bibleFld, [this](int x, int y) { return bibleFld_MouseDown(x, y); });
    MenuKeys::route(bibleFld, [this](const QPoint &at) { PaneMenu::exec(bibleFld, at.x(), at.y()); });
    connect(RefList, &QTreeWidget::itemSelectionChanged, this, &ReadingPage::RefList_Change);
    connect(RefList, &ListBox::CellClick, this, &ReadingPage::RefList_CellClick);
    EventHook::on(RefList->viewport(), QEvent::MouseButtonPress, [this](QEvent *event) { return RefList_MouseDown(event); });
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
    connect(extraTheo, &QCheckBox::toggled, this, &ReadingPage::extraTheo_Action);
    connect(extraNotes, &QCheckBox::toggled, this, &ReadingPage::extraNotes_Action);
    connect(BooksBox, &QTreeWidget::itemSelectionChanged, this, &ReadingPage::BooksBox_Change);
    BooksBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksBox_CellBackgroundPaint(g, row, column, cell);
    };
    BooksBox->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksBox_CompareRows(row1, row2, column, result);
    };
    connect(searchBtn, &QPushButton::clicked, this, &ReadingPage::searchBtn_Action);
    connect(extraLang, &QCheckBox::toggled, this, &ReadingPage::extraLang_Action);
    onMouseEnter(extraLang, [this] { extraLang_MouseEnter(); });
    connect(ImageWell1, &mImageWell::mouseDown, this, &ReadingPage::ImageWell1_MouseDown);
    connect(ImageWell1, &mImageWell::mouseUp, this, &ReadingPage::ImageWell1_MouseUp);
    connect(extraRefs, &QCheckBox::toggled, this, &ReadingPage::extraRefs_Action);
    connect(AudioBtn, &QPushButton::clicked, this, &ReadingPage::AudioBtn_Action);
    connect(Canvas24, &fullTextCanvas::mouseUp, this, &ReadingPage::Canvas24_MouseUp);
    connect(canvas25, &fullTextCanvas::mouseUp, this, &ReadingPage::canvas25_MouseUp);
    WindowRequests::gate(Canvas24, WindowRequest::Zoom);
    WindowRequests::gate(canvas25, WindowRequest::Zoom);
    connect(&Settings::instance(), &Settings::changed, this, [this](PrefsField field) {
        if (field == PrefsField::sortByBookOrder)
            setSortTags();
        // The apparatus of the chosen verse shows the versions and the Hebrew
        // form now chosen.
        const bool ancient = field == PrefsField::pVersions || field == PrefsField::hebrewUnpointed;
        if (ancient && extraLang->isChecked() && RefList->currentItem() && RefList->currentItem()->isSelected())
            RefList_Change();
    });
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
    ImageWell1_Open();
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
    // Saving a reading to an audio file is not offered: the button stays hidden.
    AudioBtn->hide();
    AudioBtn->setToolTip(mw::kCreateAudioExpl(Titbits::banglaInUse() ? QStringLiteral("bn") : QString()));
}

// The speech buttons know their window; the speech host answers for it.
void ReadingPage::Canvas21_Open() { Canvas21->w = &mainWindow(); }
void ReadingPage::canvas25_Open() { moveControl(canvas25, -2, 0); }
void ReadingPage::helpTika_Open() { moveControl(helpTika, -4, 0); }
void ReadingPage::Canvas22_Open() { Canvas22->w = &mainWindow(); }

void ReadingPage::ImageWell1_Open()
{
    ImageWell1->setToolTip(mw::kMapsLater(Titbits::interfaceLanguage()));
}

void ReadingPage::extraLang_MouseEnter()
{
    extraLang->setToolTip(mw::kOriginalTxtExpl(Titbits::interfaceLanguage()));
}

// --- Book choice

namespace {

constexpr int tagRole = Qt::UserRole;

// A right button, or Control with the left one, asks for a context menu.
bool isContextClick(const QMouseEvent *event)
{
    return event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
}

QString uiLanguage()
{
    return Titbits::interfaceLanguage();
}

} // namespace

void ReadingPage::fillBooks()
{
    const int chosen = selectedBookIndex();
    BookListBox::fill(BooksBox, BookListBox::arrayBooks(uiLanguage()), false, uiLanguage());
    if (chosen >= 0)
        selectBook(chosen);
}

void ReadingPage::SetMenusLanguage(bool restoring)
{
    BookListBox::fill(BooksBox, mainWindow().arrayBooks, false, uiLanguage());
    if (!restoring)
        BookListBox::selectFirst(BooksBox, [this] { BooksBox_Change(); });
}

void ReadingPage::SetLanguage()
{
    const QString lang = uiLanguage();
    const bool bangla = Titbits::banglaInUse();
    applyDesignCaptions();
    Label1->clear();
    // "From:" and "To:" stand before the chapter pop-ups; in Bangla the words
    // follow the verse pop-ups instead.
    Label4->setVisible(!bangla);
    Label5->setVisible(!bangla);
    Label62->setVisible(bangla);
    Label63->setVisible(bangla);
    for (QLabel *heading : {Label2, Label3, Label59, Label62, Label63}) {
        QFont font = heading->font();
        font.setBold(bangla);
        heading->setFont(font);
    }
    // The whole-book button follows the Bangla word after the verse pop-ups,
    // the audio button stands beside it on its row.
    // The Bangla words are as wide as their bold captions, and the button
    // keeps clear of the wider one.
    int wordsEnd = 0;
    for (QLabel *word : {Label62, Label63}) {
        const QRect at = designRect(word);
        const int wanted = word->fontMetrics().horizontalAdvance(word->text()) + 4;
        if (wanted > at.width())
            moveControl(word, 0, 0, wanted - at.width());
        wordsEnd = std::max(wordsEnd, at.x() + std::max(wanted, at.width()));
    }
    const int wordLeft = designRect(Label63).x();
    placeControl(entireBtn, bangla ? std::max(wordLeft + 40, wordsEnd + 6) : wordLeft + 14, designRect(entireBtn).y());
    const QRect whole = designRect(entireBtn);
    placeControl(AudioBtn, whole.x() + whole.width() + 9, whole.y());
    placeHint(Label73, Label69);
    AudioBtn->setToolTip(mw::kCreateAudioExpl(lang));
    ImageWell1->setToolTip(mw::kMapsLater(lang));
    extraLang->setToolTip(mw::kOriginalTxtExpl(lang));
}

// Sorting moves rows, not the choice: the chosen book stays chosen and no
// change reaches the page.
void ReadingPage::setSortTags()
{
    const QSignalBlocker quiet(BooksBox);
    BookListBox::resort(BooksBox);
}

bool ReadingPage::BooksBox_CompareRows(int row1, int row2, int, int &result)
{
    return BookListBox::compareRows(BooksBox, row1, row2, result);
}

int ReadingPage::selectedBookIndex() const
{
    return BookListBox::bookIndex(BooksBox->currentItem() && BooksBox->currentItem()->isSelected() ? BooksBox->currentItem() : nullptr);
}

bool ReadingPage::selectBook(int bookIndex)
{
    for (int r = 0; r < BooksBox->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = BooksBox->topLevelItem(r);
        if (BookListBox::bookIndex(row) != bookIndex)
            continue;
        if (row->isSelected() && BooksBox->currentItem() == row)
            BooksBox_Change();
        else
            BooksBox->setCurrentItem(row);
        BooksBox->scrollToItem(row);
        return true;
    }
    return false;
}

void ReadingPage::clearPage()
{
    RefList->clear();
    loadingTxt = true;
    passageLayout.stop();
    bibleFld->clear();
    NotesFld->clear();
    loadingTxt = false;
    for (QWidget *button : std::initializer_list<QWidget *>{Canvas22, Canvas24, canvas25, helpTika, Canvas21})
        button->setEnabled(false);
}

void ReadingPage::BooksBox_Change()
{
    clearPage();
    if (dontAllow)
        return;
    const QTreeWidgetItem *row = BooksBox->currentItem();
    if (!row || !row->isSelected())
        return;
    booksReady = false;
    const QString map = Titbits::bookMaps.value(BookListBox::bookTag(row));
    ImageWell1->mName = map;
    if (!map.isEmpty()) {
        const QImage picture = MapPictures::thumbnail(map, MapPictures::readingThumbnailHeight);
        if (!picture.isNull())
            ReturnMiniPct(picture);
    }
    mainWindow().TimerLoad.start();
}

// The book is read when the timer fires, so that the last of several quick
// choices is the one whose chapters are shown.
void ReadingPage::TimerLoad_Action()
{
    const QTreeWidgetItem *row = BooksBox->currentItem();
    if (!row || !row->isSelected())
        return;
    SetChapterPop(-1, BookListBox::bookTag(row));
    booksReady = true;
    readSourceTextAhead();
}

// A book's source-language text is read the first time one of its verses
// shows its apparatus: for a book of the Hebrew some milliseconds, which the
// book's first passage would add to its own. Read on a turn of its own once
// the book is chosen, it is there by then. Start-up has turns enough to fill.
void ReadingPage::readSourceTextAhead()
{
    if (!extraLang->isChecked() || mainWindow().initingStart || beginAt < 0)
        return;
    const QString title = BooksBox->currentItem() ? BooksBox->currentItem()->text(0) : QString();
    const QList<Passages::RefRow> first = Passages::refListRows(ScriptureStore::instance().arrayPair, beginAt, beginAt, title);
    if (first.isEmpty())
        return;
    QTimer::singleShot(0, this, [reference = first.first().text] {
        VersionTexts::instance().file(sourceTextFor(reference, AncientVersions::contextFromSettings()).fileName);
    });
}

// --- Chapter and verse pop-ups

void ReadingPage::SetChapterPop(int, const QString &bookTag)
{
    selector.chooseBook(bookTag, BookListBox::bookIndex(BooksBox->currentItem()), Titbits::banglaInUse());
    mirrorSelector();
    getChapterVerseRowTag();
}

void ReadingPage::SetVersePops(int, int index)
{
    QComboBox *pop = versePop[index];
    pop->clear();
    for (const Passages::PopRow &row : selector.verseRows(index))
        pop->addItem(row.text, row.tag);
    pop->setCurrentIndex(selector.verseRow(index));
}

void ReadingPage::mirrorSelector()
{
    populatingPop = true;
    for (int i = 0; i < 2; ++i) {
        ChapterPop[i]->clear();
        for (const Passages::PopRow &row : selector.chapterRows())
            ChapterPop[i]->addItem(row.text, row.tag);
        ChapterPop[i]->setCurrentIndex(selector.chapterRow(i));
        ChapterPop[i]->setEnabled(selector.chaptersEnabled());
        SetVersePops(-1, i);
    }
    populatingPop = false;
}

void ReadingPage::ChapterPop_Change(int index)
{
    if (populatingPop || ChapterPop[index]->count() == 0)
        return;
    selector.chooseChapter(index, ChapterPop[index]->currentIndex());
    mirrorSelector();
    getChapterVerseRowTag();
}

void ReadingPage::versePop_Change(int index)
{
    if (populatingPop || versePop[index]->count() == 0)
        return;
    selector.chooseVerse(index, versePop[index]->currentIndex());
    populatingPop = true;
    for (int i = 0; i < 2; ++i)
        versePop[i]->setCurrentIndex(selector.verseRow(i));
    populatingPop = false;
    getChapterVerseRowTag();
}

void ReadingPage::selectChapterRow(int which, int row)
{
    if (which < 0 || which > 1 || row < 0 || row >= ChapterPop[which]->count())
        return;
    if (ChapterPop[which]->currentIndex() == row)
        ChapterPop_Change(which);
    else
        ChapterPop[which]->setCurrentIndex(row);
}

void ReadingPage::selectVerseRow(int which, int row)
{
    if (which < 0 || which > 1 || row < 0 || row >= versePop[which]->count())
        return;
    if (versePop[which]->currentIndex() == row)
        versePop_Change(which);
    else
        versePop[which]->setCurrentIndex(row);
}

// A choice that names no verse leaves no range: the list then shows nothing
// rather than the passage of an earlier choice.
void ReadingPage::getChapterVerseRowTag()
{
    const Passages::RunVerses range = selector.range();
    beginAt = range.isEmpty() ? -1 : range.first;
    terminators = range.isEmpty() ? -1 : range.last;
}

// --- Reference list

void ReadingPage::searchBtn_Action()
{
    mainWindow().TimerSearchNormal.start();
}

void ReadingPage::entireBtn_Action()
{
    selectChapterRow(0, 0);
    selectChapterRow(1, ChapterPop[1]->count() - 1);
    selectVerseRow(0, 0);
    selectVerseRow(1, versePop[1]->count() - 1);
    mainWindow().TimerSearchNormal.start();
}

void ReadingPage::TimerSearchNormal_Action()
{
    if (booksReady)
        DoNormalSearch();
    else
        mainWindow().TimerSearchNormal.start();
}

void ReadingPage::DoNormalSearch()
{
    if (!booksReady) {
        mainWindow().TimerSearchNormal.start();
        return;
    }
    searchBtn->setDefault(false);
    searchBtn->setDefault(true);
    refListSelected.clear();
    continuousDone = false;
    clearPage();
    loadingTxt = true;
    Label1->clear();
    loadingTxt = false;

    const QString title = BooksBox->currentItem() ? BooksBox->currentItem()->text(0) : QString();
    const ScriptureStore &store = ScriptureStore::instance();
    const QList<Passages::RefRow> rows = Passages::refListRows(store.arrayPair, beginAt, terminators, title);
    {
        const QSignalBlocker quiet(RefList);
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const Passages::RefRow &row : rows) {
            auto *item = new QTreeWidgetItem(QStringList(row.text));
            item->setData(0, tagRole, qlonglong(row.verseIndex));
            if (row.italic) {
                QFont font = RefList->font();
                font.setItalic(true);
                item->setFont(0, font);
            }
            items.append(item);
        }
        RefList->addTopLevelItems(items);
    }
    const int row = restoringChapters ? prevRef : 0;
    Label1->setText(WordSearch::countText(RefList->topLevelItemCount()));
    if (RefList->topLevelItemCount() == 0)
        QApplication::beep();
    RefList->setFocus();
    if (row >= 0 && row < RefList->topLevelItemCount())
        RefList->setCurrentItem(RefList->topLevelItem(row));
    restoringChapters = false;
    RefList->setVisible(true);
}

// --- Passage display

void ReadingPage::RefList_Change()
{
    // Reference pop-ups belong to the verse they were opened from.
    Titbits::closeRefsWin();
    QTreeWidgetItem *current = RefList->currentItem();
    if (RefList->topLevelItemCount() == 0 || !current || !current->isSelected() || mainWindow().initingStart)
        return;
    const int row = RefList->indexOfTopLevelItem(current);
    loadingTxt = true;
    if (!refListSelected.contains(row))
        refListSelected.append(row);
    if (!current->text(0).isEmpty()) {
        bibleFld->setVisible(false);
        if (!continuousDone)
            bibleFld->clear();
        NotesFld->clear();
        const int size = mainWinState().fontsizeLB;
        if (bibleFld->font().pointSize() != size) {
            for (QTextEdit *pane : {bibleFld, NotesFld}) {
                QFont font = pane->font();
                font.setPointSize(size);
                pane->setFont(font);
            }
        }
        coloring = true;
        if (!continuousDone) {
            continuousDone = true;
            const QString title = BooksBox->currentItem() ? BooksBox->currentItem()->text(0) : QString();
            QList<Passages::RefRow> rows;
            rows.reserve(RefList->topLevelItemCount());
            for (int i = 0; i < RefList->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = RefList->topLevelItem(i);
                rows.append({item->text(0), item->data(0, tagRole).toLongLong(), item->font(0).italic()});
            }
            passage = Passages::buildPassage(ScriptureStore::instance().arrayPair, rows, title);
            selTemp = passage.lines;
            QTextDocument *document = passageDocument();
            markVerse(document, row);
            passageLayout.start(document, 0);
            showPassage(document);
        } else {
            markVerse(bibleFld->document(), row);
        }
        coloring = false;
        bibleFld->setVisible(true);
    }
    showApparatus(row);
    if (!current->text(0).isEmpty())
        scrollToVerse(row);
    enablePaneButtons();
    loadingTxt = false;
}

// Text inserted into the pane's own document is laid out at once, every verse
// of it, and shaping Bangla is what a long passage costs. A document filled
// aside has no layout yet: set in one go, the pane lays out what it shows and
// leaves the rest to the event loop, a piece at a time.
QTextDocument *ReadingPage::passageDocument()
{
    auto *document = new QTextDocument(bibleFld);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(bibleFld->font());
    document->setDocumentMargin(bibleFld->document()->documentMargin());
    // Without a page size the layout the pane makes for the document waits
    // for the width the pane then gives it, instead of laying out unwrapped
    // lines first.
    document->setPageSize(QSizeF(0, 0));
    QTextCursor(document).insertText(passage.text, Apparatus::plainFormat(this));
    return document;
}

void ReadingPage::showPassage(QTextDocument *document)
{
    // The pane deletes the document it made itself; one of ours goes here.
    QTextDocument *previous = bibleFld->document();
    const bool ours = previous->parent() == bibleFld;
    bibleFld->setDocument(document);
    if (ours)
        delete previous;
}

// The pane lays its text out once shown, and the apparatus beside it may
// change its width: only then is a line's place known. The verses up to the
// row and a paneful after it are laid out at once; the rest follows a slice
// at a time.
void ReadingPage::scrollToVerse(int row)
{
    const int paneful = StagedLayout::paneful(bibleFld);
    // More blocks than a paneful of lines are taller than the pane, so its
    // scroll bar will show. Shown only once the first verses are laid out, it
    // would narrow the pane and have them laid out a second time; shown first,
    // they are laid out once, at the width they keep.
    QScrollBar *bar = bibleFld->verticalScrollBar();
    const bool barComing = !passageLayout.isComplete() && !bar->isVisible() && bibleFld->isVisible()
        && bibleFld->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bibleFld->document()->blockCount() > paneful;
    if (barComing)
        bibleFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    passageLayout.showThrough(row + paneful);
    if (barComing)
        bibleFld->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QTextBlock block = bibleFld->document()->findBlock(row < passage.verseStart.size() ? passage.verseStart.at(row) : 0);
    bibleFld->verticalScrollBar()->setValue(int(bibleFld->document()->documentLayout()->blockBoundingRect(block).top()));
}

void ReadingPage::markVerse(QTextDocument *document, int row)
{
    if (row < 0 || row >= passage.verseStart.size())
        return;
    QTextCursor cursor(document);
    cursor.setPosition(passage.verseStart.at(row));
    cursor.setPosition(passage.verseStart.at(row) + passage.verseLength.at(row), QTextCursor::KeepAnchor);
    QTextCharFormat mark;
    // A list of one verse has nothing to tell apart.
    if (RefList->topLevelItemCount() > 1)
        mark.setForeground(Appearance::lightDark(this, QColor(0x321EEA), QColor(0x9BC3FE)));
    if (RefList->topLevelItem(row)->font(0).italic())
        mark.setFontItalic(true);
    cursor.mergeCharFormat(mark);
}

void ReadingPage::reselectRefList()
{
    QTreeWidgetItem *current = RefList->currentItem();
    if (RefList->topLevelItemCount() > 0 && current && current->isSelected())
        RefList_Change();
}

void ReadingPage::resetColors()
{
    // The panes are drawn on white by design; white text in the dark look
    // needs the look's own ground under it.
    const bool dark = Appearance::isDark(this);
    for (QTextEdit *pane : {bibleFld, NotesFld}) {
        QPalette colours = pane->palette();
        colours.setColor(QPalette::Base, dark ? QApplication::palette().color(QPalette::Base) : QColor(Qt::white));
        colours.setColor(QPalette::Text, dark ? QColor(Qt::white) : QColor(Qt::black));
        pane->setPalette(colours);
    }
    if (RefList->topLevelItemCount() < 2 || passage.lines.isEmpty())
        return;
    coloring = true;
    QTextCursor all(bibleFld->document());
    all.select(QTextCursor::Document);
    QTextCharFormat base;
    base.setForeground(dark ? QColor(Qt::white) : Appearance::textColor(this));
    all.mergeCharFormat(base);
    for (int row : std::as_const(refListSelected))
        markVerse(bibleFld->document(), row);
    coloring = false;
    mainWindow().timerBibleReset.start();
}

void ReadingPage::changeEvent(QEvent *event)
{
    DesignPage::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        resetColors();
}

void ReadingPage::showEvent(QShowEvent *event)
{
    DesignPage::showEvent(event);
    // Shown, the page has the screen and the sizes its text will have; the
    // faces are warmed once the turn that showed it is over.
    if (!facesWarmed) {
        facesWarmed = true;
        warmUpFaces();
    }
}

void ReadingPage::timerBibleReset_Action()
{
    reselectRefList();
}

void ReadingPage::showApparatus(int row)
{
    const bool any = extraLang->isChecked() || extraRefs->isChecked() || extraNotes->isChecked() || extraTheo->isChecked();
    if (!any || row < 0 || row >= RefList->topLevelItemCount())
        return;
    const QTreeWidgetItem *item = RefList->topLevelItem(row);
    const qsizetype index = item->data(0, tagRole).toLongLong();
    const ScriptureStore &store = ScriptureStore::instance();
    if (index < 0 || index >= store.arrayPair.size())
        return;
    // The pane is filled where it stands: hidden meanwhile, it would have the
    // page give its room to the Bible pane and take it back, the passage laid
    // out anew at each width.
    NotesFld->clear();
    const QTextCharFormat text = Apparatus::plainFormat(this);
    NotesFld->setCurrentCharFormat(text);
    if (extraLang->isChecked())
        AncientVersions(AncientVersions::contextFromSettings()).addGreekHebrew(item->text(0), NotesFld);
    const UserDatabase &db = mainWindow().userDatabase;
    Apparatus::AddNotes(NotesFld, {store, db.notesDict(), db.theolDict()}, index, Apparatus::readingTermText(store, index),
                        {extraNotes->isChecked(), extraTheo->isChecked(), extraRefs->isChecked()});
    if (item->font(0).italic()) {
        QTextCursor cursor(NotesFld->document());
        const bool held = !NotesFld->document()->isEmpty();
        cursor.insertText(QStringLiteral("এপদ হিব্রু বাইবেলে নয়, কেবল গ্রীক বাইবেলেই উল্লিখিত।")
                              + (held ? QStringLiteral("\n") : QString()), text);
    }
    NotesFld->moveCursor(QTextCursor::Start);
    NotesFld->setVisible(true);
}

void ReadingPage::warmUpFaces()
{
    // The panes take the reading size with their first passage, and the
    // passage and the apparatus labels the weight of the plain format; an
    // empty pane measures its line in its own font.
    QFont pane = bibleFld->font();
    pane.setPointSize(mainWinState().fontsizeLB);
    QFont text = pane;
    text.setWeight(Apparatus::plainFormat(this).font().weight());
    QList<FaceWarmUp::Sample> samples{{pane, QString()},
                                      {text, FaceWarmUp::banglaLetters()},
                                      {text, FaceWarmUp::latinLetters()},
                                      {text, FaceWarmUp::greekLetters()}};
    if (!Titbits::hebrewFontName.isEmpty()) {
        QFont hebrew = text;
        hebrew.setFamilies({Titbits::hebrewFontName});
        samples.append({hebrew, FaceWarmUp::hebrewLetters()});
    }
    FaceWarmUp::warm(bibleFld, samples);
}

void ReadingPage::enablePaneButtons()
{
    const bool passageShown = !bibleFld->document()->isEmpty();
    const bool apparatusShown = !NotesFld->document()->isEmpty();
    Canvas22->setEnabled(passageShown);
    Canvas24->setEnabled(passageShown);
    canvas25->setEnabled(apparatusShown);
    helpTika->setEnabled(apparatusShown);
    Canvas21->setEnabled(apparatusShown);
}

// --- Apparatus switches

namespace {
void switchChanged(ReadingPage &page)
{
    const bool any = page.extraLang->isChecked() || page.extraRefs->isChecked() || page.extraNotes->isChecked()
        || page.extraTheo->isChecked();
    page.NotesFld->setVisible(any);
    page.Label22->setVisible(any);
    page.Canvas21->setVisible(any);
    page.Label73->setVisible(page.extraNotes->isChecked() || page.extraTheo->isChecked() || page.extraRefs->isChecked());
    page.reselectRefList();
}
} // namespace

void ReadingPage::extraLang_Action() { switchChanged(*this); }
void ReadingPage::extraRefs_Action() { switchChanged(*this); }
void ReadingPage::extraNotes_Action() { switchChanged(*this); }
void ReadingPage::extraTheo_Action() { switchChanged(*this); }

// --- Context menus

bool ReadingPage::bibleFld_MouseDown(int x, int y)
{
    if (!(QGuiApplication::mouseButtons() & Qt::RightButton))
        return false;
    // The passage pane offers what the other pages' passage panes offer:
    // reading aloud, copy of the selection and zoom.
    PaneMenu::exec(bibleFld, x, y);
    return true;
}

void ReadingPage::bibleFld_SelChange() {} // the Bible pane's selection needs nothing of this page

bool ReadingPage::RefList_MouseDown(QEvent *event)
{
    auto *press = static_cast<QMouseEvent *>(event);
    if (!isContextClick(press))
        return false;
    QTreeWidgetItem *row = RefList->itemAt(press->position().toPoint());
    if (row)
        createRefMenu(RefList->indexOfTopLevelItem(row));
    return true;
}

bool ReadingPage::RefList_CellClick(int, int) { return false; } // context clicks are taken at the press

// Offered while an editor window can take the note.
void ReadingPage::createRefMenu(int row)
{
    QMenu menu;
    QAction *create = menu.addAction(txt::Titbits::kCreateNote(uiLanguage()));
    create->setEnabled(WindowRequests::available(WindowRequest::Editor));
    if (menu.exec(QCursor::pos()) == create)
        mainWindow().createNoteAt(RefList->topLevelItem(row));
}

bool ReadingPage::RefList_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // word search
void ReadingPage::NotesFld_SelChange() {} // apparatus pane
bool ReadingPage::NotesFld_MouseDown(int, int) { return false; } // apparatus pane
bool ReadingPage::BooksBox_CellBackgroundPaint(QPainter &, int, int, const QRect &) { return false; } // topics

// --- Book map

void ReadingPage::ReturnMiniPct(const QImage &map)
{
    showThumbnail(ImageWell1, map);
}

void ReadingPage::ImageWell1_MouseDown(int, int) {} // every press is let through so that its release arrives
void ReadingPage::ImageWell1_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Maps>(ImageWell1->mName); }

void ReadingPage::AudioBtn_Action() {} // speech
void ReadingPage::Canvas24_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(bibleFld); }
void ReadingPage::canvas25_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(NotesFld); }
