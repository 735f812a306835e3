#include "wordpage.h"

#include "pagekit/booklistbox.h"
#include "pagekit/hitlist.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/searchfield.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/settingsbinder.h"
#include "passages/readingpassage.h"
#include "mainwindow/pages/apparatus/apparatus.h"
#include "mainwindow/pages/compare/panemenu.h"
#include "mainwindow/pages/versions/ancientversions.h"
#include "mainwindow/mainwin.h"
#include "controls/appearance.h"
#include "controls/projectpicture.h"
#include "scripture/references/references.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "search/hitrows.h"
#include "search/resultline.h"
#include "search/wordcolouring.h"
#include "search/wordentry.h"
#include "search/wordsearch.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/windowrequests.h"
#include "pagekit/fieldtools.h"
#include "controls/boxlists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidgetItem>

#include <algorithm>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

WordPage::WordPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 1, parent)
{
    build({
        {slot(GroupBox2), "GroupBox2", -1, nullptr, {8, 8, 834, 210}, locks("L R"), systemFont()},
        {slot(AndOrBox), "AndOrBox", -1, "GroupBox2", {518, 49, 288, 20}, locks("T R"), systemFont(), &mw::kAndOr, Disabled},
        {slot(filterWordMenu), "filterWordMenu", -1, "GroupBox2", {703, 131, 125, 20}, locks("R"), systemFont()},
        {slot(searchWordBtn), "searchWordBtn", -1, "GroupBox2", {719, 186, 110, 20}, locks("R"), systemFont(), &mw::kSearchW,
         Disabled | DefaultButton},
        {slot(extraNotesWord), "extraNotesWord", -1, "GroupBox2", {237, 180, 120, 20}, locks("none"), systemFont(), &mw::kShowNotes},
        {slot(wordsBox), "wordsBox", -1, "GroupBox2", {215, 48, 292, 68}, locks("L R"), banglaFont(24, true), nullptr,
         MultiSelect | NoTabStop},
        {slot(OverlayScrollBars15), "OverlayScrollBars15", -1, "wordsBox", {330, 57, 100, 21}, locks("L T"), noFont()},
        {slot(BooksWordBox), "BooksWordBox", -1, "GroupBox2", {22, 48, 149, 151}, locks("none"), systemFont(), nullptr, MultiSelect},
        {slot(OverlayScrollBars1), "OverlayScrollBars1", -1, "BooksWordBox", {42, 68, 99, 100}, locks("L T"), noFont()},
        {slot(extraLangWord), "extraLangWord", -1, "GroupBox2", {237, 157, 120, 20}, locks("none"), systemFont(),
         &txt::Titbits::kOriginalTxt},
        {slot(Label70), "Label70", -1, "GroupBox2", {214, 135, 174, 20}, locks("L T"), systemFont(), &mw::kNotes},
        {slot(Label56), "Label56", -1, "GroupBox2", {22, 21, 149, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(Label74), "Label74", -1, "GroupBox2", {329, 137, 361, 20}, locks("L T R"), smallFont(), &mw::kCntrClick},
        {slot(Label71), "Label71", -1, "GroupBox2", {22, 197, 148, 20}, locks("L T"), smallFont(), &mw::kSelBooks},
        {slot(alphaRemoveWord), "alphaRemoveWord", -1, "GroupBox2", {512, 102, 11, 11}, locks("T R"), noFont(), nullptr, Disabled},
        // Wide enough for the longest sample with its closing "…" in the
        // 16-pixel bold Bangla its Open handler gives it.
        {slot(Label75), "Label75", -1, "GroupBox2", {686, 152, 151, 21}, locks("T R"), systemFont(), nullptr, NoFlags, "x"},
        {slot(cursorBtn), "cursorBtn", -1, "GroupBox2", {561, 15, 50, 30}, locks("T R"), noFont()},
        {slot(wordInsertBtn), "wordInsertBtn", -1, "GroupBox2", {519, 15, 35, 30}, locks("T R"), noFont()},
        {slot(roundCanvas1), "roundCanvas1", -1, "GroupBox2", {216, 17, 290, 28}, locks("L T R"), noFont()},
        {slot(Canvas2), "Canvas2", -1, "roundCanvas1", {487, 24, 14, 14}, locks("T R"), noFont(), nullptr, Hidden},
        {slot(VerseFld), "VerseFld", -1, "roundCanvas1", {243, 18, 244, 26}, locks("L R"), banglaFont(24, true), nullptr, NoBorder},
        {slot(extraRefsWords), "extraRefsWords", -1, "GroupBox2", {375, 157, 188, 20}, locks("none"), systemFont(), &mw::KRefs},
        {slot(extraTheoWord), "extraTheoWord", -1, "GroupBox2", {375, 180, 154, 20}, locks("none"), systemFont(),
         &mw::kShowTheoWords},
        {slot(bibleOtherFld), "bibleOtherFld", -1, nullptr, {163, 246, 404, 214}, locks("L T R B"), banglaFont(16)},
        {slot(RefOtherList), "RefOtherList", -1, nullptr, {0, 246, 157, 214}, locks("T B"), systemFont(), nullptr,
         MultiSelect | NoBorder},
        {slot(OverlayScrollBars11), "OverlayScrollBars11", -1, "RefOtherList", {37, 298, 100, 100}, locks("L T"), noFont()},
        {slot(Label20), "Label20", -1, nullptr, {4, 225, 40, 22}, locks("none"), smallFont(true), &mw::kRef},
        {slot(Label23), "Label23", -1, nullptr, {164, 225, 130, 22}, locks("none"), smallFont(true), &mw::kText},
        {slot(Label24), "Label24", -1, nullptr, {573, 225, 221, 22}, locks("R"), smallFont(true), &mw::kNotes},
        {slot(notesOtherFld), "notesOtherFld", -1, nullptr, {573, 246, 278, 214}, locks("T R B"), banglaFont(16)},
        {slot(Label25), "Label25", -1, nullptr, {47, 225, 110, 22}, locks("none"), smallFont(), nullptr, AlignRight, "Untitled"},
        {slot(speechCanvas1), "speechCanvas1", -1, nullptr, {827, 225, 20, 20}, locks("T R"), noFont()},
        {slot(canvas26), "canvas26", -1, nullptr, {525, 226, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(canvas27), "canvas27", -1, nullptr, {804, 226, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        // Created with the window's late controls, above the header row.
        {slot(helpTikaWord), "helpTikaWord", -1, nullptr, {781, 226, 18, 18}, locks("T R"), noFont()},
        {slot(Canvas23), "Canvas23", -1, nullptr, {546, 225, 20, 20}, locks("T R"), noFont()},
    });
    wordsBox->setDefaultRowHeight(26);
    QPalette countColour = Label25->palette();
    countColour.setColor(QPalette::WindowText, QColor(QRgb(0x333333)));
    Label25->setPalette(countColour);
    nameAfter(BooksWordBox, {Label56});
    nameAfter(VerseFld, txt::Titbits::kSearchByWord);
    nameAfter(wordsBox, mw::kSearchW);
    nameAfter(filterWordMenu, txt::Controls::kWordMatch);
    nameAfter(RefOtherList, {Label20});
    nameAfter(bibleOtherFld, {Label23});
    nameAfter(notesOtherFld, {Label24});
    setTabChain({BooksWordBox, extraLangWord, AndOrBox, extraRefsWords, extraNotesWord, extraTheoWord, filterWordMenu, searchWordBtn, VerseFld, RefOtherList, bibleOtherFld, Canvas23, notesOtherFld, helpTikaWord, speechCanvas1});
    SettingsBinder::bind<PrefsField::extraLangWord>(extraLangWord);
    SettingsBinder::bind<PrefsField::extraRefsWords>(extraRefsWords);
    SettingsBinder::bind<PrefsField::extraNotesWord>(extraNotesWord);
    SettingsBinder::bind<PrefsField::extraTheoWord>(extraTheoWord);
    SettingsBinder::bind<PrefsField::AndOrBox>(AndOrBox);
    SettingsBinder::bind<PrefsField::filterWordsIdx>(filterWordMenu);
    connectHandlers();
    Apparatus::installPaneMenu(notesOtherFld, ScriptureStore::instance(), [this] {
        Apparatus::PaneContext context;
        if (const int row = RefOtherList->chosenCurrentRow(); row >= 0) {
            const WordSearch::HitRow &hit = RefOtherList->hit(row);
            context.verse = {hit.verseIndex, hit.text, hit.italic};
        }
        context.linksShown = extraRefsWords->isChecked() || extraNotesWord->isChecked() || extraTheoWord->isChecked();
        return context;
    });
    // The apparatus of the shown hit: the verse in its source language and the
    // ancient versions, labelled with the shown verse's book, then its notes,
    // terms and cross-references.
    apparatusBuilder = [this](QTextEdit &area, const WordApparatusRequest &request) {
        if (request.languages) {
            const QString book = AncientVersions::bookOfShownVerse(bibleOtherFld->toPlainText());
            AncientVersions(AncientVersions::contextFromSettings(book)).addGreekHebrew(request.rowText, &area);
        }
        const UserDatabase &db = mainWindow().userDatabase;
        Apparatus::AddNotes(&area, {ScriptureStore::instance(), db.notesDict(), db.theolDict()}, request.verseIndex,
                            bibleOtherFld->toPlainText(), {request.notes, request.terms, request.crossReferences});
    };
    // A note or term written in the editor stands under the chosen hit at once.
    Apparatus::rebuildOnUserChanges(notesOtherFld, mainWindow().userDatabase, [this] {
        if ((extraNotesWord->isChecked() || extraTheoWord->isChecked()) && RefOtherList->chosenCurrentRow() >= 0)
            RefOtherList_Change();
    });
    openControls();
    WindowRequests::gate(wordInsertBtn, WindowRequest::Inserter);
    VerseFld->setContextMenuPolicy(Qt::NoContextMenu);
    checkBoxChanged();
    connect(&Settings::instance(), &Settings::changed, this, [this](PrefsField field) {
        switch (field) {
        case PrefsField::sortByBookOrder:
            setSortTags();
            break;
        case PrefsField::mColors:
            wordsBox->viewport()->update();
            setContextClr();
            break;
        case PrefsField::pVersions:
        case PrefsField::hebrewUnpointed:
            // The chosen hit's apparatus shows the versions and the Hebrew form now chosen.
            if (extraLangWord->isChecked() && RefOtherList->chosenCurrentRow() >= 0)
                RefOtherList_Change();
            break;
        default:
            break;
        }
    });
    SetLanguage();
}

void WordPage::connectHandlers()
{
    connect(filterWordMenu, &QComboBox::currentIndexChanged, this, &WordPage::filterWordMenu_Change);
    connect(searchWordBtn, &QPushButton::clicked, this, &WordPage::searchWordBtn_Action);
    connect(extraNotesWord, &QCheckBox::toggled, this, &WordPage::extraNotesWord_Action);
    connect(wordsBox, &QTreeWidget::itemSelectionChanged, this, &WordPage::wordsBox_Change);
    wordsBox->CellTextPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return wordsBox_CellTextPaint(g, row, column, cell);
    };
    wordsBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return wordsBox_CellBackgroundPaint(g, row, column, cell);
    };
    onKeyDown(wordsBox, [this](QKeyEvent *key) { return wordsBox_KeyDown(key); });
    connect(BooksWordBox, &QTreeWidget::itemSelectionChanged, this, &WordPage::BooksWordBox_Change);
    BooksWordBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksWordBox_CellBackgroundPaint(g, row, column, cell);
    };
    BooksWordBox->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksWordBox_CompareRows(row1, row2, column, result);
    };
    // The click handler must see the selection as it was before the press.
    BookListBox::onRowPress(BooksWordBox, [this](int row) { return BooksWordBox_CellClick(row, 0); });
    connect(extraLangWord, &QCheckBox::toggled, this, &WordPage::extraLangWord_Action);
    onMouseEnter(extraLangWord, [this] { extraLangWord_MouseEnter(); });
    connect(alphaRemoveWord, &addCanvas::mouseUp, this, &WordPage::alphaRemoveWord_MouseUp);
    connect(cursorBtn, &keyboardCanvas::mouseUp, this, &WordPage::cursorBtn_MouseUp);
    connect(cursorBtn, &keyboardCanvas::mouseEnter, this, &WordPage::cursorBtn_MouseEnter);
    connect(wordInsertBtn, &pictCanvas::mouseUp, this, &WordPage::wordInsertBtn_MouseUp);
    connect(wordInsertBtn, &pictCanvas::mouseEnter, this, &WordPage::wordInsertBtn_MouseEnter);
    onKeyDown(VerseFld, [this](QKeyEvent *key) { return VerseFld_KeyDown(key); });
    // A text pasted or dropped into the field passes the same filter as keys,
    // and one it refuses whole is answered as a refused key is.
    SearchField::filterIncoming(VerseFld, WordSearch::EntryRule::Phrases,
                                [this](WordSearch::KeyVerdict verdict) { SearchField::answer(VerseFld, verdict); });
    connect(VerseFld, &QLineEdit::textChanged, this, &WordPage::VerseFld_TextChange);
    onMouseDown(VerseFld, [this](int x, int y) { return VerseFld_MouseDown(x, y); });
    connect(extraRefsWords, &QCheckBox::toggled, this, &WordPage::extraRefsWords_Action);
    connect(extraTheoWord, &QCheckBox::toggled, this, &WordPage::extraTheoWord_Action);
    PaneMenu::onRequest(bibleOtherFld, [this](int x, int y) { return bibleOtherFld_MouseDown(x, y); });
    connect(RefOtherList, &HitListBox::itemSelectionChanged, this, &WordPage::RefOtherList_Change);
    onKeyDown(RefOtherList, [this](QKeyEvent *key) { return RefOtherList_KeyDown(key); });
    connect(RefOtherList, &HitListBox::CellClick, this, &WordPage::RefOtherList_CellClick);
    RefOtherList->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return RefOtherList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(notesOtherFld, &QTextEdit::selectionChanged, this, &WordPage::notesOtherFld_SelChange);
    onMouseDown(notesOtherFld, [this](int x, int y) { return notesOtherFld_MouseDown(x, y); });
    connect(canvas26, &fullTextCanvas::mouseUp, this, &WordPage::canvas26_MouseUp);
    connect(canvas27, &fullTextCanvas::mouseUp, this, &WordPage::canvas27_MouseUp);
    WindowRequests::gate(canvas26, WindowRequest::Zoom);
    WindowRequests::gate(canvas27, WindowRequest::Zoom);
}

// The controls open once, in the order they were made.
void WordPage::openControls()
{
    GroupBox2_Open();
    AndOrBox_Open();
    wordsBox_Open();
    BooksWordBox_Open();
    alphaRemoveWord_Open();
    Label75_Open();
    cursorBtn_Open();
    wordInsertBtn_Open();
    roundCanvas1_Open();
    Canvas2_Open();
    VerseFld_Open();
    bibleOtherFld_Open();
    notesOtherFld_Open();
    Label25_Open();
    speechCanvas1_Open();
    canvas27_Open();
    helpTikaWord_Open();
    Canvas23_Open();
}

// --- Open handlers: the design's last touches

void WordPage::GroupBox2_Open() { openGroupBox(GroupBox2); }
void WordPage::AndOrBox_Open() { moveControl(AndOrBox, 0, 1); }

void WordPage::wordsBox_Open()
{
    takeBanglaFamily(wordsBox);
    moveControl(wordsBox, 0, 1);
}

void WordPage::BooksWordBox_Open()
{
    moveControl(BooksWordBox, 0, 1, 0, -2);
    // The only chosen row stays chosen: a search without books is no search.
    BooksWordBox->setSelectionRequired(true);
}
void WordPage::alphaRemoveWord_Open() { moveControl(alphaRemoveWord, 0, 1); }

void WordPage::Label75_Open()
{
    Label75->clear();
    QFont font = Label75->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(16);
    font.setBold(true);
    Label75->setFont(font);
    moveControl(Label75, 0, 2);
    origTop7 = anchors().entry(Label75)->base().top();
}

void WordPage::cursorBtn_Open() { moveControl(cursorBtn, 0, 3); }

void WordPage::wordInsertBtn_Open()
{
    wordInsertBtn->pDictLanguage = pictCanvas::Bangla;
    wordInsertBtn->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
    wordInsertBtn->update();
    moveControl(wordInsertBtn, 0, 3);
}

void WordPage::roundCanvas1_Open() { moveControl(roundCanvas1, 0, 3); }

// The clear button empties the search field; it grows to 21 x 21.
void WordPage::Canvas2_Open()
{
    Canvas2->mTextField = VerseFld;
    moveControl(Canvas2, -4, -2, 21 - 14, 21 - 14);
}

void WordPage::VerseFld_Open()
{
    QFont font = VerseFld->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(16);
    font.setBold(true);
    VerseFld->setFont(font);
    // Left 243 becomes 221, and the field 14 pixels wider.
    moveControl(VerseFld, 221 - 243, 0, 14, 0);
}

void WordPage::bibleOtherFld_Open() { takeBanglaFamily(bibleOtherFld); }
void WordPage::notesOtherFld_Open() { takeBanglaFamily(notesOtherFld); }
void WordPage::Label25_Open() { Label25->clear(); }
void WordPage::speechCanvas1_Open() { speechCanvas1->w = &mainWindow(); }
void WordPage::canvas27_Open() { moveControl(canvas27, -2, 0); }
void WordPage::helpTikaWord_Open() { moveControl(helpTikaWord, -4, 0); }
void WordPage::Canvas23_Open() { Canvas23->w = &mainWindow(); }

void WordPage::extraLangWord_MouseEnter()
{
    extraLangWord->setToolTip(mw::kOriginalTxtExpl(Titbits::interfaceLanguage()));
}

using PageControls::firstSelectedRow;
using PageControls::selectRow;
using PageControls::setPixelSize;

namespace {

constexpr int maxWords = 5;

QColor wordColour(int row)
{
    const auto &colours = mainWinState().mColors;
    return QColor(QRgb(colours[std::size_t(std::clamp(row, 0, int(colours.size()) - 1))]));
}

} // namespace

// --- Language: captions, filter rows, book list

void WordPage::SetLanguage()
{
    const QString lang = Titbits::interfaceLanguage();
    const int filter = mainWinState().filterWordsIdx;
    {
        const QSignalBlocker quiet(filterWordMenu);
        filterWordMenu->clear();
        filterWordMenu->addItems({mw::kFilterContain(lang), mw::kFilterStart(lang), mw::kFilterFull(lang)});
        filterWordMenu->setCurrentIndex(-1);
    }
    // Setting the row runs the change handler, which writes the sample line.
    // An index that names no row (a damaged record) takes the first.
    filterWordMenu->setCurrentIndex(filter >= 0 && filter <= 2 ? filter : 0);
    AndOrBox->setText(mw::kAndOr(lang));
    searchWordBtn->setText(mw::kSearchW(lang));
    VerseFld->setPlaceholderText(mw::kAlphaHelp(lang));
    extraLangWord->setText(txt::Titbits::kOriginalTxt(lang));
    extraRefsWords->setText(mw::KRefs(lang));
    extraNotesWord->setText(mw::kShowNotes(lang));
    extraTheoWord->setText(mw::kShowTheoWords(lang));
    Label24->setText(mw::kNotes(lang));
    Label74->setText(mw::kCntrClick(lang));
    applyDesignCaptions();
    Label71->setText(setSelectedItems(mw::kSelBooks(lang)));
    Label25->clear();
    const bool bangla = Titbits::banglaInUse();
    for (QLabel *heading : {Label56}) {
        QFont font = heading->font();
        font.setBold(bangla);
        heading->setFont(font);
    }
    placeHint(Label74, Label70);
    extraLangWord->setToolTip(mw::kOriginalTxtExpl(lang));
    cursorBtn->setToolTip(txt::Titbits::kAlphaTag(lang));
    wordInsertBtn->setToolTip(txt::Titbits::kInserter(lang));
}

void WordPage::SetMenusLanguage(bool restoring)
{
    const QString lang = Titbits::interfaceLanguage();
    BookListBox::fill(BooksWordBox, mainWindow().arrayBooks, true, lang);
    if (!restoring)
        BookListBox::selectFirst(BooksWordBox, [this] { BooksWordBox_Change(); });
}

void WordPage::setSortTags()
{
    BookListBox::resort(BooksWordBox);
}

void WordPage::enableSearchButton()
{
    searchWordBtn->setEnabled(wordsBox->topLevelItemCount() > 0);
}

QString WordPage::setSelectedItems(const QString &caption) const
{
    return Passages::selectedBooksCaption(caption, firstSelectedRow(BooksWordBox), int(BooksWordBox->selectedItems().size()),
                                          Titbits::banglaInUse());
}

// --- Word entry and word list

bool WordPage::VerseFld_KeyDown(QKeyEvent *key)
{
    const WordSearch::KeyVerdict verdict = SearchField::verdict(WordSearch::EntryRule::Phrases, key);
    if (verdict != WordSearch::KeyVerdict::Confirm)
        return SearchField::answer(VerseFld, verdict);
    if (!VerseFld->text().isEmpty()) {
        AddWords();
    } else {
        setPixelSize(notesOtherFld, mainWinState().fontsizeLB);
        DoSearchByWord();
    }
    return true;
}

void WordPage::VerseFld_TextChange()
{
    SearchField::showEmpty(VerseFld, Canvas2, mw::kAlphaHelp(Titbits::interfaceLanguage()));
}

bool WordPage::VerseFld_MouseDown(int, int)
{
    // The field's own menu would offer what the key filter refuses.
    return QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
}

void WordPage::AddWords()
{
    if (wordsBox->topLevelItemCount() >= maxWords) {
        QApplication::beep();
        return;
    }
    const QString entry = WordSearch::listEntry(VerseFld->text());
    // Blanks alone are no word: searched for, they would be found everywhere.
    if (!WordSearch::isWordEntry(entry)) {
        QApplication::beep();
        return;
    }
    for (int row = 0; row < wordsBox->topLevelItemCount(); ++row) {
        if (wordsBox->topLevelItem(row)->text(0).compare(entry, Qt::CaseInsensitive) == 0) {
            QApplication::beep();
            return;
        }
    }
    wordsBox->AddRow(entry);
    VerseFld->clear();
    searchWordBtn->setEnabled(true);
    AndOrBox->setEnabled(wordsBox->topLevelItemCount() > 1);
}

QStringList WordPage::searchedWords() const
{
    QStringList words;
    for (int row = 0; row < wordsBox->topLevelItemCount(); ++row)
        words.append(wordsBox->topLevelItem(row)->text(0));
    return words;
}

void WordPage::wordsBox_Change()
{
    searchWordBtn->setEnabled(wordsBox->topLevelItemCount() > 0);
    AndOrBox->setEnabled(wordsBox->topLevelItemCount() > 1);
    alphaRemoveWord->setEnabled(!wordsBox->selectedItems().isEmpty());
}

void WordPage::removeSelectedWords()
{
    for (int row = wordsBox->topLevelItemCount() - 1; row >= 0; --row) {
        if (wordsBox->topLevelItem(row)->isSelected())
            delete wordsBox->takeTopLevelItem(row);
    }
    wordsBox_Change();
    wordsBox->viewport()->update();
    VerseFld->setFocus();
}

bool WordPage::wordsBox_KeyDown(QKeyEvent *key)
{
    if (key->key() != Qt::Key_Backspace)
        return false;
    removeSelectedWords();
    return true;
}

void WordPage::alphaRemoveWord_MouseUp(int x, int y)
{
    alphaRemoveWord->update();
    if (alphaRemoveWord->isInside(x, y))
        removeSelectedWords();
}

// Each entry is drawn in the colour its hits take in the shown verse; a
// selected row keeps the list's own colours.
bool WordPage::wordsBox_CellTextPaint(QPainter &g, int row, int column, const QRect &cell)
{
    const QTreeWidgetItem *item = wordsBox->topLevelItem(row);
    if (!item || item->isSelected())
        return false;
    g.setFont(wordsBox->font());
    g.setPen(wordColour(row));
    const QRect text = cell.adjusted(4, 0, -4, 0);
    g.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               g.fontMetrics().elidedText(item->text(column), Qt::ElideRight, text.width()));
    return true;
}

bool WordPage::wordsBox_CellBackgroundPaint(QPainter &g, int, int, const QRect &cell)
{
    return PageControls::paintListBase(wordsBox, g, cell);
}

void WordPage::filterWordMenu_Change()
{
    const int filter = filterWordMenu->currentIndex();
    if (filter < 0)
        return;
    Label75->setText(Titbits::setSearchOpt(filter));
}

void WordPage::searchWordBtn_Action()
{
    searchWordBtn->setDefault(false);
    setPixelSize(notesOtherFld, mainWinState().fontsizeLB);
    DoSearchByWord();
    searchWordBtn->setDefault(true);
}

// --- Keyboard and inserter buttons

void WordPage::cursorBtn_MouseUp(int x, int y)
{
    cursorBtn->update();
    if (cursorBtn->isInside(x, y))
        Titbits::showCharPalette(VerseFld);
}

void WordPage::cursorBtn_MouseEnter()
{
    cursorBtn->setToolTip(txt::Titbits::kAlphaTag(Titbits::interfaceLanguage()));
}

void WordPage::wordInsertBtn_MouseUp(int x, int y)
{
    wordInsertBtn->update();
    Titbits::toggleInserter(VerseFld, wordInsertBtn->isInside(x, y));
}

void WordPage::wordInsertBtn_MouseEnter()
{
    wordInsertBtn->setToolTip(txt::Titbits::kInserter(Titbits::interfaceLanguage()));
}

// --- Book filter

void WordPage::emptyResults()
{
    RefOtherList->clear();
    loadingTxt = true;
    bibleOtherFld->clear();
    notesOtherFld->clear();
    loadingTxt = false;
    Label25->clear();
    for (QWidget *button : std::initializer_list<QWidget *>{Canvas23, canvas26, canvas27, helpTikaWord, speechCanvas1})
        button->setEnabled(false);
}

void WordPage::BooksWordBox_Change()
{
    emptyResults();
    if (dontAllow || BooksWordBox->topLevelItemCount() == 0)
        return;
    const WordSearch::BookSpans spans(int(ScriptureStore::instance().arrayPair.size()));
    const WordSearch::BookRanges chosen = BookListBox::chosenRanges(BooksWordBox, spans);
    WordSearch::splitRanges(chosen.ranges, beginWordAt, endWordAt);
    skippedBooks = chosen.skippedBooks;
    Label71->setText(setSelectedItems(Label71->text()));
    VerseFld->setFocus();
}

// A group row is chosen alone: a Control or Shift click never joins it to books.
bool WordPage::BooksWordBox_CellClick(int row, int)
{
    BookListBox::keepGroupsApart(BooksWordBox, row);
    return false;
}

bool WordPage::BooksWordBox_CompareRows(int row1, int row2, int, int &result)
{
    return BookListBox::compareRows(BooksWordBox, row1, row2, result);
}

bool WordPage::BooksWordBox_CellBackgroundPaint(QPainter &g, int row, int, const QRect &cell)
{
    return BookListBox::paintRow(BooksWordBox, g, row, cell, true);
}

// --- The search

void WordPage::DoSearchByWord()
{
    emptyResults();
    setPixelSize(bibleOtherFld, mainWinState().fontsizeLB);
    setPixelSize(notesOtherFld, mainWinState().fontsizeLB);
    for (QTextEdit *area : {bibleOtherFld, notesOtherFld}) {
        QFont font = area->font();
        font.setBold(Titbits::textBold);
        area->setFont(font);
    }
    const ScriptureStore &store = ScriptureStore::instance();
    WordSearch::Query query;
    query.words = searchedWords();
    query.filter = std::max(filterWordMenu->currentIndex(), 0);
    query.allWords = AndOrBox->isChecked();
    const QList<int> hits = WordSearch::findVerses(store, query, WordSearch::joinRanges(beginWordAt, endWordAt));
    const bool bookOrder = WordSearch::listsInBookOrder(firstSelectedRow(BooksWordBox), Titbits::sortByBookOrder);
    // The rows name their verses only once shown.
    const WordSearch::BookSpans spans(int(store.arrayPair.size()));
    const std::optional<QHash<QString, QString>> order =
        bookOrder ? std::optional(Titbits::bookSortDict) : std::nullopt;
    RefOtherList->setVerses(WordSearch::listedVerses(store, hits, spans, order ? &*order : nullptr),
                            [&store, spans, names = mainWindow().arrayBooks, order](int verse) {
                                return WordSearch::hitRow(store, verse, spans, names, order ? &*order : nullptr);
                            });
    RefOtherList->show();
    SetCount(restoring2 ? prevOtherRef : 0);
    RefOtherList->setFocus();
    restoring2 = false;
    if (!skippedBooks.isEmpty()) {
        auto *box = new BoxLists::Box(QMessageBox::Warning,
                                      mw::kBooksSkipped(Titbits::interfaceLanguage()).arg(skippedBooks.join(QStringLiteral(", "))),
                                      QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

void WordPage::SetCount(int row)
{
    RefOtherList->setFocus();
    RefOtherList->selectRow(row, [this] { RefOtherList_Change(); });
    Label25->setText(WordSearch::countText(RefOtherList->rowCount()));
    if (RefOtherList->rowCount() == 0)
        QApplication::beep();
}

bool WordPage::RefOtherList_CompareRows(int row1, int row2, int, int &result)
{
    if (row1 < 0 || row2 < 0 || row1 >= RefOtherList->rowCount() || row2 >= RefOtherList->rowCount())
        return false;
    const int a = RefOtherList->hit(row1).sortKey.value_or(0);
    const int b = RefOtherList->hit(row2).sortKey.value_or(0);
    result = (a > b) - (a < b);
    return true;
}

bool WordPage::RefOtherList_CellBackgroundPaint(QPainter &g, int, int, const QRect &cell)
{
    return PageControls::paintListBase(RefOtherList, g, cell);
}

// --- Result display

void WordPage::RefOtherList_Change()
{
    // A reference pop-up belongs to the hit that was shown before.
    Titbits::closeRefsWin();
    if (mainWindow().initingStart)
        return;
    const int selected = RefOtherList->firstSelectedRow();
    const QList<QWidget *> verseButtons{Canvas23, canvas26};
    const QList<QWidget *> apparatusButtons{canvas27, helpTikaWord, speechCanvas1};
    if (selected < 0) {
        loadingTxt = true;
        bibleOtherFld->clear();
        notesOtherFld->clear();
        loadingTxt = false;
        for (QWidget *button : verseButtons + apparatusButtons)
            button->setEnabled(false);
        return;
    }
    loadingTxt = true;
    const WordSearch::HitRow row = RefOtherList->hit(selected);
    const bool anyBox = extraLangWord->isChecked() || extraRefsWords->isChecked() || extraNotesWord->isChecked()
        || extraTheoWord->isChecked();
    if (!row.text.isEmpty()) {
        const ScriptureStore &store = ScriptureStore::instance();
        const int verseIndex = row.verseIndex;
        bibleOtherFld->setUpdatesEnabled(false);
        bibleOtherFld->clear();
        notesOtherFld->clear();
        setPixelSize(bibleOtherFld, mainWinState().fontsizeLB);
        setPixelSize(notesOtherFld, mainWinState().fontsizeLB);
        QTextCharFormat format;
        format.setFontItalic(row.italic);
        format.setFontWeight(Titbits::textBold ? QFont::Bold : QFont::Normal);
        const bool bangla = Titbits::banglaInUse();
        const QStringList shortTags = bangla ? Titbits::banglaBooksTags : Titbits::latinBooksTags;
        const WordSearch::BookSpans spans(int(store.arrayPair.size()));
        QTextCursor cursor(bibleOtherFld->document());
        cursor.insertText(WordSearch::resultLine(store, verseIndex, spans, shortTags), format);
        setContextClr();
        bibleOtherFld->moveCursor(QTextCursor::Start);
        bibleOtherFld->verticalScrollBar()->setValue(0);
        bibleOtherFld->setUpdatesEnabled(true);
        if (anyBox) {
            WordApparatusRequest request;
            request.verseIndex = verseIndex;
            request.rowText = row.text;
            request.languages = extraLangWord->isChecked();
            request.crossReferences = extraRefsWords->isChecked();
            request.notes = extraNotesWord->isChecked();
            request.terms = extraTheoWord->isChecked();
            showApparatus(request);
        }
    }
    if (anyBox)
        notesOtherFld->show();
    const bool verseShown = !bibleOtherFld->document()->isEmpty();
    const bool apparatusShown = !notesOtherFld->document()->isEmpty();
    for (QWidget *button : verseButtons)
        button->setEnabled(verseShown);
    for (QWidget *button : apparatusButtons)
        button->setEnabled(apparatusShown);
    loadingTxt = false;
}

void WordPage::showApparatus(const WordApparatusRequest &request)
{
    notesOtherFld->setUpdatesEnabled(false);
    notesOtherFld->clear();
    QTextCharFormat base;
    base.setForeground(Appearance::isDark(notesOtherFld) ? QColor(Qt::white) : Appearance::textColor(notesOtherFld));
    notesOtherFld->setCurrentCharFormat(base);
    if (apparatusBuilder)
        apparatusBuilder(*notesOtherFld, request);
    const ScriptureStore &store = ScriptureStore::instance();
    if (request.verseIndex >= 0 && request.verseIndex < store.arrayPair.size()
        && WordSearch::isGreekOnlyKey(store.arrayPair.at(request.verseIndex).Left)) {
        const QString end = notesOtherFld->document()->isEmpty() ? QString() : QStringLiteral("\n");
        QTextCursor cursor(notesOtherFld->document());
        cursor.movePosition(QTextCursor::Start);
        cursor.insertText(QStringLiteral("এপদ হিব্রু বাইবেলে নয়, কেবল গ্রীক বাইবেলেই উল্লিখিত।") + end, base);
    }
    notesOtherFld->moveCursor(QTextCursor::Start);
    notesOtherFld->verticalScrollBar()->setValue(0);
    notesOtherFld->setUpdatesEnabled(true);
}

// Paints each searched entry's occurrences in the shown verse in the entry's
// colour; the rest of the line takes the appearance's text colour.
void WordPage::setContextClr()
{
    QTextDocument *document = bibleOtherFld->document();
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    QTextCharFormat base;
    base.setForeground(Appearance::isDark(bibleOtherFld) ? QColor(Qt::white) : Appearance::textColor(bibleOtherFld));
    all.mergeCharFormat(base);
    const QString line = document->toPlainText();
    const QList<WordSearch::ColourSpan> spans =
        WordSearch::colourSpans(line, searchedWords(), std::max(filterWordMenu->currentIndex(), 0));
    for (const WordSearch::ColourSpan &span : spans) {
        coloring = true;
        QTextCursor run(document);
        run.setPosition(int(span.start));
        run.setPosition(int(span.start + span.length), QTextCursor::KeepAnchor);
        QTextCharFormat colour;
        colour.setForeground(wordColour(span.colour));
        run.mergeCharFormat(colour);
        coloring = false;
    }
}

bool WordPage::RefOtherList_KeyDown(QKeyEvent *key)
{
    if (key->key() != Qt::Key_Backspace)
        return false;
    HitList::DoDeleting(RefOtherList, [this] { RefOtherList_Change(); });
    return true;
}

// --- Apparatus check boxes

void WordPage::checkBoxChanged()
{
    const bool any = extraLangWord->isChecked() || extraRefsWords->isChecked() || extraNotesWord->isChecked()
        || extraTheoWord->isChecked();
    notesOtherFld->setVisible(any);
    Label24->setVisible(any);
    speechCanvas1->setVisible(any);
    Label74->setVisible(extraNotesWord->isChecked() || extraTheoWord->isChecked() || extraRefsWords->isChecked());
    const int selected = RefOtherList->firstSelectedRow();
    if (selected >= 0)
        RefOtherList->selectRow(selected, [this] { RefOtherList_Change(); });
}

void WordPage::extraNotesWord_Action() { checkBoxChanged(); }
void WordPage::extraLangWord_Action() { checkBoxChanged(); }
void WordPage::extraRefsWords_Action() { checkBoxChanged(); }
void WordPage::extraTheoWord_Action() { checkBoxChanged(); }

// --- Handlers of other behaviours

// The passage pane offers what the reading page's passage pane offers:
// reading aloud, copy of the selection and zoom.
bool WordPage::bibleOtherFld_MouseDown(int x, int y)
{
    PaneMenu::exec(bibleOtherFld, x, y);
    return true;
}

bool WordPage::RefOtherList_CellClick(int, int) { return false; } // reading by reference
void WordPage::notesOtherFld_SelChange() {} // apparatus pane
bool WordPage::notesOtherFld_MouseDown(int, int) { return false; } // apparatus pane
void WordPage::canvas26_MouseUp(int x, int y)
{
    if (canvas26->isInside(x, y))
        WindowRequests::ask<WindowRequest::Zoom>(bibleOtherFld);
}

void WordPage::canvas27_MouseUp(int x, int y)
{
    if (canvas27->isInside(x, y))
        WindowRequests::ask<WindowRequest::Zoom>(notesOtherFld);
}

// --- The Bangla word inserter's words

QLineEdit *WordPage::inserterField() const
{
    return VerseFld;
}

bool WordPage::takesInserterWords() const
{
    return isVisible();
}

// A word picked from the inserter is written as the list holds it; one the
// list holds already is not added twice, and a full list refuses with a beep
// (Alt or not: the list keeps its words).
void WordPage::insertWord(const QString &word, bool clearFirst)
{
    if (wordsBox->topLevelItemCount() >= maxWords) {
        QApplication::beep();
        return;
    }
    if (clearFirst)
        wordsBox->clear();
    for (int row = 0; row < wordsBox->topLevelItemCount(); ++row) {
        if (wordsBox->topLevelItem(row)->text(0) == word)
            return;
    }
    wordsBox->AddRow(word);
    searchWordBtn->setEnabled(true);
    AndOrBox->setEnabled(wordsBox->topLevelItemCount() > 1);
}

void WordPage::clearInsertedWords()
{
    wordsBox->clear();
}

bool WordPage::searchInsertedWords()
{
    if (wordsBox->topLevelItemCount() > 0) {
        searchWordBtn->setEnabled(true);
        searchWordBtn->click();
    }
    return true;
}
