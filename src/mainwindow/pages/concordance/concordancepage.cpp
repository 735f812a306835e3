#include "concordancepage.h"

#include "concwin.h"
#include "concordance/concordancerun.h"
#include "concordance/concordancesearch.h"
#include "concordance/concordancetext.h"
#include "controls/appearance.h"
#include "controls/projectpicture.h"
#include "localization/language.h"
#include "scripture/references/references.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "search/hitrows.h"
#include "search/resultline.h"
#include "search/wordentry.h"
#include "search/wordsearch.h"
#include "settings/settings.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/booklistbox.h"
#include "pagekit/hitlist.h"
#include "pagekit/searchfield.h"
#include "mainwindow/pages/compare/panemenu.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/settingsbinder.h"
#include "passages/readingpassage.h"
#include "mainwindow/mainwin.h"
#include "typefaces/families.h"
#include "windowkit/windowrequests.h"
#include "pagekit/fieldtools.h"
#include "controls/boxlists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTreeWidgetItem>

#include <algorithm>
#include <exception>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

using PageControls::firstSelectedRow;
using PageControls::selectRow;
using PageControls::setPixelSize;

namespace {
void setTextColour(QLabel *label, QRgb colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
}
} // namespace

ConcordancePage::ConcordancePage(mainWin &win, QWidget *parent)
    : DesignPage(win, 5, parent)
{
    build({
        {slot(bibleConcFld), "bibleConcFld", -1, nullptr, {163, 270, 404, 190}, locks("L T R B"), banglaFont(16)},
        {slot(RefConcList), "RefConcList", -1, nullptr, {0, 270, 157, 190}, locks("T B"), systemFont(), nullptr,
         MultiSelect | NoBorder},
        {slot(OverlayScrollBars14), "OverlayScrollBars14", -1, "RefConcList", {20, 305, 100, 100}, locks("L T"), noFont()},
        {slot(Label29), "Label29", -1, nullptr, {4, 249, 51, 22}, locks("none"), smallFont(true), &mw::kRef},
        {slot(Label30), "Label30", -1, nullptr, {164, 249, 130, 22}, locks("none"), smallFont(true), &mw::kText},
        {slot(Label31), "Label31", -1, nullptr, {573, 249, 100, 22}, locks("R"), smallFont(true), &txt::Titbits::kConc},
        {slot(concConcFld), "concConcFld", -1, nullptr, {573, 270, 278, 190}, locks("T R B"), banglaFont(16)},
        {slot(concBtn), "concBtn", -1, nullptr, {67, 256, 89, 16}, locks("none"), smallFont(), &mw::kSetConc, Disabled,
         nullptr, &mw::kSelFromList},
        {slot(canvas35), "canvas35", -1, nullptr, {525, 250, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(GroupBox5), "GroupBox5", -1, nullptr, {8, 8, 834, 230}, locks("L T R"), systemFont()},
        {slot(filterConcMenu), "filterConcMenu", -1, "GroupBox5", {703, 146, 125, 20}, locks("R"), systemFont()},
        {slot(searchConcBtn), "searchConcBtn", -1, "GroupBox5", {719, 205, 110, 20}, locks("R"), systemFont(),
         &txt::Titbits::kStart, Disabled | DefaultButton},
        {slot(concBox), "concBox", -1, "GroupBox5", {209, 48, 174, 171}, locks("L T R"), banglaFont(24, true), nullptr,
         MultiSelect},
        {slot(OverlayScrollBars6), "OverlayScrollBars6", -1, "concBox", {235, 68, 100, 100}, locks("L T"), noFont()},
        {slot(concOutput), "concOutput", -1, "GroupBox5", {429, 106, 112, 20}, locks("T R"), systemFont(),
         &mw::kBanglaOutput, Disabled},
        {slot(ProgressWheel1), "ProgressWheel1", -1, "GroupBox5", {691, 208, 16, 16}, locks("R"), noFont(), nullptr, Hidden},
        {slot(concRefBtn[0]), "concRefBtn", 0, "GroupBox5", {409, 84, 150, 20}, locks("T R"), systemFont(), &mw::kRefOnly},
        {slot(concRefBtn[1]), "concRefBtn", 1, "GroupBox5", {409, 133, 186, 20}, locks("T R"), systemFont(), &mw::kRefTxt},
        {slot(concRefBox), "concRefBox", -1, "GroupBox5", {429, 155, 155, 20}, locks("T R"), systemFont(), &mw::kRefTxtShort},
        {slot(Label48), "Label48", -1, "GroupBox5", {409, 178, 111, 22}, locks("T R"), systemFont(), &mw::kWordsBefore, AlignRight},
        {slot(Label49), "Label49", -1, "GroupBox5", {572, 178, 50, 22}, locks("T R"), systemFont(), &mw::kAfter, AlignRight},
        {slot(concBeforeMenu), "concBeforeMenu", -1, "GroupBox5", {522, 179, 52, 20}, locks("T R"), systemFont()},
        {slot(concAfterMenu), "concAfterMenu", -1, "GroupBox5", {625, 179, 48, 20}, locks("T R"), systemFont()},
        {slot(Label50), "Label50", -1, "GroupBox5", {411, 57, 148, 24}, locks("T R"), systemFont(), &mw::kOutput},
        // Created with the window's late controls.
        {slot(Label51), "Label51", -1, "GroupBox5", {542, 107, 170, 20}, locks("T R"), smallFont(), &mw::kOutputExpl},
        {slot(BooksConcMenu), "BooksConcMenu", -1, "GroupBox5", {41, 48, 150, 171}, locks("none"), systemFont(), nullptr,
         MultiSelect},
        {slot(OverlayScrollBars5), "OverlayScrollBars5", -1, "BooksConcMenu", {61, 79, 100, 100}, locks("L T"), noFont()},
        {slot(Label68), "Label68", -1, "GroupBox5", {691, 21, 141, 75}, locks("T R"), smallFont(), &mw::kLooseConc,
         Hidden | WordWrap},
        {slot(Label72), "Label72", -1, "GroupBox5", {41, 217, 149, 20}, locks("L T"), smallFont(), &mw::kSelBooks},
        {slot(Label61), "Label61", -1, "GroupBox5", {41, 21, 150, 22}, locks("L T"), systemFont(), &mw::kBook, AlignCenter},
        {slot(helpBtnWin), "helpBtnWin", -1, "GroupBox5", {13, 213, 20, 20}, locks("L T"), noFont()},
        {slot(alphaRemoveConc), "alphaRemoveConc", -1, "GroupBox5", {388, 204, 11, 11}, locks("T R"), noFont(), nullptr, Disabled},
        // As the word page's sample line: room for the longest sample and its "…".
        {slot(Label76), "Label76", -1, "GroupBox5", {686, 168, 152, 21}, locks("T R"), systemFont(), nullptr, NoFlags, "x"},
        {slot(concInsertBtn), "concInsertBtn", -1, "GroupBox5", {395, 15, 35, 30}, locks("T R"), noFont()},
        {slot(cursorBtn1), "cursorBtn1", -1, "GroupBox5", {436, 15, 50, 30}, locks("T R"), noFont()},
        {slot(roundCanvas2), "roundCanvas2", -1, "GroupBox5", {210, 17, 172, 28}, locks("L T R"), noFont()},
        {slot(concTxtFld), "concTxtFld", -1, "roundCanvas2", {237, 18, 123, 26}, locks("L R"), banglaFont(24, true), nullptr,
         NoBorder},
        {slot(Canvas1), "Canvas1", -1, "roundCanvas2", {362, 24, 14, 14}, locks("T R"), noFont(), nullptr, Hidden},
        {slot(Canvas5), "Canvas5", -1, nullptr, {547, 249, 20, 20}, locks("T R"), noFont()},
    });
    concBox->setDefaultRowHeight(26);
    ProgressWheel1->setRange(0, 0);
    ProgressWheel1->setTextVisible(false);
    setTextColour(Label51, 0x454545);
    setTextColour(Label68, 0x464646);
    nameAfter(BooksConcMenu, {Label61});
    nameAfter(concTxtFld, txt::Titbits::kSearchByWord);
    // The heading "Concordance" stands over the compiled text, not the words.
    nameAfter(concBox, mw::kConcWordsList);
    nameAfter(concBeforeMenu, {Label48});
    nameAfter(concAfterMenu, {Label49});
    nameAfter(filterConcMenu, txt::Controls::kWordMatch);
    nameAfter(RefConcList, {Label29});
    nameAfter(bibleConcFld, {Label30});
    nameAfter(concConcFld, {Label31});
    setTabChain({BooksConcMenu, concBox, concRefBtn[0], concOutput, concRefBtn[1], filterConcMenu, concRefBox, concBeforeMenu, concAfterMenu, searchConcBtn, concTxtFld, concBtn, RefConcList, bibleConcFld, Canvas5, concConcFld});
    RefConcList->setSelectionRequired(true);
    concSliceTimer.setSingleShot(false);
    concSliceTimer.setInterval(0);
    connect(&concSliceTimer, &QTimer::timeout, this, &ConcordancePage::concSliceTimer_Action);
    SettingsBinder::bind<PrefsField::filterConcIdx>(filterConcMenu);
    SettingsBinder::bind<PrefsField::concOutput>(concOutput);
    SettingsBinder::bindRadios<PrefsField::pConcRef>(concRefBtn);
    SettingsBinder::bind<PrefsField::concRefBox>(concRefBox);
    SettingsBinder::bind<PrefsField::concBeforeMenuIndex>(concBeforeMenu);
    SettingsBinder::bind<PrefsField::concAfterMenuIndex>(concAfterMenu);
    connectHandlers();
    openControls();
    concTxtFld->setContextMenuPolicy(Qt::NoContextMenu);
    WindowRequests::gate(concInsertBtn, WindowRequest::Inserter);
    SetLanguage();
    // The options kept from the last run enable the controls that go with them.
    concRefBtn_Action(concRefBtn[1]->isChecked() ? 1 : 0);
    concRefBox_Action();
    connect(&Settings::instance(), &Settings::changed, this, [this](PrefsField field) {
        switch (field) {
        case PrefsField::sortByBookOrder:
            setSortTags();
            break;
        default:
            break;
        }
    });
}

ConcordancePage::~ConcordancePage()
{
    // A concordance cut short by the window's end leaves no busy cursor behind.
    if (m_run)
        QApplication::restoreOverrideCursor();
}

void ConcordancePage::connectHandlers()
{
    PaneMenu::onRequest(bibleConcFld, [this](int x, int y) { return bibleConcFld_MouseDown(x, y); });
    connect(RefConcList, &QTreeWidget::itemSelectionChanged, this, &ConcordancePage::RefConcList_Change);
    onKeyDown(RefConcList, [this](QKeyEvent *key) { return RefConcList_KeyDown(key); });
    RefConcList->CompareRows = [this](int row1, int row2, int column, int &result) {
        return RefConcList_CompareRows(row1, row2, column, result);
    };
    RefConcList->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return RefConcList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(concConcFld, &QTextEdit::textChanged, this, &ConcordancePage::concConcFld_TextChange);
    PaneMenu::onRequest(concConcFld, [this](int x, int y) { return concConcFld_MouseDown(x, y); });
    connect(concBtn, &QPushButton::clicked, this, &ConcordancePage::concBtn_Action);
    connect(canvas35, &fullTextCanvas::mouseUp, this, &ConcordancePage::canvas35_MouseUp);
    WindowRequests::gate(canvas35, WindowRequest::Zoom);
    connect(filterConcMenu, &QComboBox::currentIndexChanged, this, &ConcordancePage::filterConcMenu_Change);
    connect(searchConcBtn, &QPushButton::clicked, this, &ConcordancePage::searchConcBtn_Action);
    connect(concBox, &QTreeWidget::itemSelectionChanged, this, &ConcordancePage::concBox_Change);
    onKeyDown(concBox, [this](QKeyEvent *key) { return concBox_KeyDown(key); });
    concBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return concBox_CellBackgroundPaint(g, row, column, cell);
    };
    for (int i = 0; i < 2; ++i)
        connect(concRefBtn[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                concRefBtn_Action(i);
        });
    connect(concRefBox, &QCheckBox::toggled, this, &ConcordancePage::concRefBox_Action);
    connect(BooksConcMenu, &QTreeWidget::itemSelectionChanged, this, &ConcordancePage::BooksConcMenu_Change);
    BooksConcMenu->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return BooksConcMenu_CellBackgroundPaint(g, row, column, cell);
    };
    BooksConcMenu->CompareRows = [this](int row1, int row2, int column, int &result) {
        return BooksConcMenu_CompareRows(row1, row2, column, result);
    };
    // The click handler must see the selection as it was before the press.
    BookListBox::onRowPress(BooksConcMenu, [this](int row) { return BooksConcMenu_CellClick(row, 0); });
    connect(alphaRemoveConc, &addCanvas::mouseUp, this, &ConcordancePage::alphaRemoveConc_MouseUp);
    connect(concInsertBtn, &pictCanvas::mouseUp, this, &ConcordancePage::concInsertBtn_MouseUp);
    connect(concInsertBtn, &pictCanvas::mouseEnter, this, &ConcordancePage::concInsertBtn_MouseEnter);
    connect(cursorBtn1, &keyboardCanvas::mouseUp, this, &ConcordancePage::cursorBtn1_MouseUp);
    connect(cursorBtn1, &keyboardCanvas::mouseEnter, this, &ConcordancePage::cursorBtn1_MouseEnter);
    onKeyDown(concTxtFld, [this](QKeyEvent *key) { return concTxtFld_KeyDown(key); });
    connect(concTxtFld, &QLineEdit::textChanged, this, &ConcordancePage::concTxtFld_TextChange);
    onMouseDown(concTxtFld, [this](int x, int y) { return concTxtFld_MouseDown(x, y); });
}

// The controls open once, in the order they were made.
void ConcordancePage::openControls()
{
    bibleConcFld_Open();
    concConcFld_Open();
    concBtn_Open();
    GroupBox5_Open();
    concBox_Open();
    concOutput_Open();
    Label48_Open();
    Label49_Open();
    concBeforeMenu_Open();
    concAfterMenu_Open();
    Label51_Open();
    BooksConcMenu_Open();
    Label76_Open();
    concInsertBtn_Open();
    cursorBtn1_Open();
    roundCanvas2_Open();
    concTxtFld_Open();
    Canvas1_Open();
    Canvas5_Open();
}

// --- Open handlers: the design's last touches

void ConcordancePage::bibleConcFld_Open() { takeBanglaFamilyAndBold(bibleConcFld); }
void ConcordancePage::concConcFld_Open() { takeBanglaFamilyAndBold(concConcFld); }
// The compile button needs nothing when it opens.
void ConcordancePage::concBtn_Open() {}
void ConcordancePage::GroupBox5_Open() { openGroupBox(GroupBox5); }

void ConcordancePage::concBox_Open()
{
    takeBanglaFamily(concBox);
    moveControl(concBox, 0, 1, 0, -2);
}

void ConcordancePage::concOutput_Open()
{
    // The Italian caption is a little longer.
    if (Titbits::systemIsItalian)
        moveControl(concOutput, 0, 0, 2, 0);
}
void ConcordancePage::Label48_Open() { orig48 = anchors().entry(Label48)->base().top(); }

void ConcordancePage::Label49_Open()
{
    moveControl(Label49, 6, 0);
    orig49 = anchors().entry(Label49)->base().top();
}

void ConcordancePage::fillWordCounts(QComboBox *menu)
{
    for (int words = 1; words <= 6; ++words)
        menu->addItem(QString::number(words), words);
    menu->setCurrentIndex(0);
}

void ConcordancePage::concBeforeMenu_Open()
{
    fillWordCounts(concBeforeMenu);
    moveControl(concBeforeMenu, 0, -2);
}

void ConcordancePage::concAfterMenu_Open()
{
    fillWordCounts(concAfterMenu);
    moveControl(concAfterMenu, 6, -2);
}

void ConcordancePage::concInsertBtn_Open()
{
    concInsertBtn->pDictLanguage = pictCanvas::Bangla;
    concInsertBtn->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
    concInsertBtn->update();
    moveControl(concInsertBtn, 0, 3);
}

void ConcordancePage::cursorBtn1_Open() { moveControl(cursorBtn1, 0, 3); }
void ConcordancePage::roundCanvas2_Open() { moveControl(roundCanvas2, 0, 3); }
void ConcordancePage::Canvas5_Open() { Canvas5->w = &mainWindow(); }

// --- Open handlers that place controls by their captions

void ConcordancePage::Label51_Open()
{
    if (Titbits::systemIsItalian)
        moveControl(Label51, 3, 0);
    moveControl(Label51, -4, -1, 10, 0);
    orig51Top = anchors().entry(Label51)->base().top();
}

void ConcordancePage::BooksConcMenu_Open()
{
    moveControl(BooksConcMenu, 0, 1, 0, -2);
    // A concordance of no book is no concordance: the last chosen row stays chosen.
    BooksConcMenu->setSelectionRequired(true);
}

void ConcordancePage::Label76_Open()
{
    Label76->clear();
    QFont font = Label76->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(16);
    font.setBold(true);
    Label76->setFont(font);
    moveControl(Label76, 0, 2);
    origTop23 = anchors().entry(Label76)->base().top();
}

void ConcordancePage::concTxtFld_Open()
{
    QFont font = concTxtFld->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(16);
    font.setBold(true);
    concTxtFld->setFont(font);
    // Left 237 becomes 215, and the field 14 pixels wider.
    moveControl(concTxtFld, 215 - 237, 0, 14, 0);
}

// The clear button empties the word field; it grows to 21 x 21.
void ConcordancePage::Canvas1_Open()
{
    Canvas1->mTextField = concTxtFld;
    moveControl(Canvas1, -4, -2, 21 - 14, 21 - 14);
}

namespace {

// The running captions of the start button: fixed texts, in no catalogue.
const QString stopCaption = QStringLiteral("Stop");
const QString stopCaptionBangla = QStringLiteral("বাতিল");

void setSizeAndBold(QTextEdit *area)
{
    QFont font = area->font();
    font.setPixelSize(mainWinState().fontsizeLB);
    font.setBold(Titbits::textBold);
    area->setFont(font);
}

// The verse keys of verses the tables could not place, for the message.
QString unplacedKeys(const QList<int> &verses)
{
    QStringList keys;
    const ScriptureStore &store = ScriptureStore::instance();
    for (int v : verses)
        keys.append(v >= 0 && v < store.arrayPair.size() ? store.arrayPair.at(v).Left : QString::number(v));
    return keys.join(QStringLiteral("; "));
}

} // namespace

// --- Language: captions, filter rows, book list

void ConcordancePage::SetLanguage()
{
    const QString lang = Titbits::interfaceLanguage();
    const int filter = mainWinState().filterConcIdx;
    {
        const QSignalBlocker quiet(filterConcMenu);
        filterConcMenu->clear();
        filterConcMenu->addItems({mw::kFilterContain(lang), mw::kFilterStart(lang), mw::kFilterFull(lang)});
        filterConcMenu->setCurrentIndex(-1);
    }
    // Setting the row runs the change handler, which writes the sample line.
    filterConcMenu->setCurrentIndex(std::clamp(filter, 0, 2));
    concRefBtn[0]->setText(mw::kRefOnly(lang));
    concRefBtn[1]->setText(mw::kRefTxt(lang));
    concRefBox->setText(mw::kRefTxtShort(lang));
    Label48->setText(mw::kWordsBefore(lang));
    Label49->setText(mw::kAfter(lang));
    concOutput->setText(mw::kBanglaOutput(lang));
    Label51->setText(mw::kOutputExpl(lang));
    Label50->setText(mw::kOutput(lang));
    Label61->setText(mw::kBook(lang));
    Label29->setText(mw::kRef(lang));
    Label30->setText(mw::kText(lang));
    Label31->setText(txt::Titbits::kConc(lang));
    Label68->setText(mw::kLooseConc(lang));
    Label72->setText(setSelectedItems(mw::kSelBooks(lang)));
    concBtn->setText(mw::kSetConc(lang));
    concBtn->setToolTip(mw::kSelFromList(lang));
    if (isRunning())
        searchConcBtn->setText(Titbits::banglaInterface ? stopCaptionBangla : stopCaption);
    else
        searchConcBtn->setText(txt::Titbits::kStart(lang));
    if (concTxtFld->text().isEmpty())
        concTxtFld->setPlaceholderText(mw::kAlphaConcHelp(lang));
}

void ConcordancePage::SetMenusLanguage(bool restoring)
{
    const bool bangla = Titbits::banglaInUse();
    const QString lang = Titbits::interfaceLanguage();
    dontAllow = true;
    BookListBox::fill(BooksConcMenu, mainWindow().arrayBooks, true, lang);
    // Filled again, the pop-ups show the rows their settings keep.
    for (QComboBox *menu : {concBeforeMenu, concAfterMenu}) {
        const QSignalBlocker quiet(menu);
        menu->clear();
        for (int words = 1; words <= 6; ++words) {
            const QString number = QString::number(words);
            menu->addItem(bangla ? ScriptureStore::ReturnIndicFromLatin(number) : number);
        }
    }
    dontAllow = false;
    // A language switch puts the chosen rows back itself, all of them.
    if (!restoring)
        BookListBox::selectFirst(BooksConcMenu, [this] { BooksConcMenu_Change(); });
    SetConcTot();
    placeOutputNote();
}

// The note "(multi concord. only)" stands after the check box's caption,
// which is longer in Italian ("Sempre in bengalese") than the box's design
// width: the box takes its caption's width and the note moves right of it.
// Measured once the captions have their language's fonts.
void ConcordancePage::placeOutputNote()
{
    if (openedOutputWidth < 0) {
        openedOutputWidth = designRect(concOutput).width();
        openedNoteLeft = designRect(Label51).x();
    }
    const QRect box = designRect(concOutput);
    const int wanted = std::max(openedOutputWidth, concOutput->sizeHint().width());
    if (wanted != box.width())
        moveControl(concOutput, 0, 0, wanted - box.width(), 0);
    placeControl(Label51, std::max(openedNoteLeft, box.x() + wanted + 2), designRect(Label51).y());
}

void ConcordancePage::setSortTags()
{
    BookListBox::resort(BooksConcMenu);
}

QString ConcordancePage::setSelectedItems(const QString &caption) const
{
    return Passages::selectedBooksCaption(caption, firstSelectedRow(BooksConcMenu), int(BooksConcMenu->selectedItems().size()),
                                          Titbits::banglaInUse());
}

void ConcordancePage::showMessage(const QString &text, bool warning)
{
    auto *box = new BoxLists::Box(warning ? QMessageBox::Warning : QMessageBox::Information, text, QMessageBox::Ok,
                                  this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// --- Word entry and word list

bool ConcordancePage::concTxtFld_KeyDown(QKeyEvent *key)
{
    const WordSearch::KeyVerdict verdict = SearchField::verdict(WordSearch::EntryRule::OneWord, key);
    if (verdict != WordSearch::KeyVerdict::Confirm)
        return SearchField::answer(concTxtFld, verdict);
    if (!concTxtFld->text().isEmpty())
        AddConcWord();
    else
        startConcSearch();
    return true;
}

void ConcordancePage::concTxtFld_TextChange()
{
    // A pasted text is kept as it is, the key filter only guides typing; but
    // a nukta typed after its letter joins it, as the texts write them.
    SearchField::composeNukta(concTxtFld);
    SearchField::showEmpty(concTxtFld, Canvas1, mw::kAlphaConcHelp(Titbits::interfaceLanguage()));
}

bool ConcordancePage::concTxtFld_MouseDown(int, int)
{
    return QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
}

void ConcordancePage::AddConcWord()
{
    const QString word = concTxtFld->text();
    if (word.toUcs4().size() < 3) {
        showMessage(mw::kAtLeastThree(Titbits::interfaceLanguage()));
        return;
    }
    concBox->AddRow(word);
    concTxtFld->clear();
    searchConcBtn->setEnabled(true);
    SetConcTot();
}

QStringList ConcordancePage::listedWords() const
{
    QStringList words;
    for (int row = 0; row < concBox->topLevelItemCount(); ++row)
        words.append(concBox->topLevelItem(row)->text(0));
    return words;
}

void ConcordancePage::removeSelectedWords()
{
    for (int row = concBox->topLevelItemCount() - 1; row >= 0; --row) {
        if (concBox->topLevelItem(row)->isSelected())
            delete concBox->takeTopLevelItem(row);
    }
    SetConcTot();
    concBox_Change();
    concTxtFld->setFocus();
}

bool ConcordancePage::concBox_KeyDown(QKeyEvent *key)
{
    if (key->key() != Qt::Key_Backspace)
        return false;
    removeSelectedWords();
    return true;
}

void ConcordancePage::alphaRemoveConc_MouseUp(int x, int y)
{
    alphaRemoveConc->update();
    if (alphaRemoveConc->isInside(x, y))
        removeSelectedWords();
}

void ConcordancePage::concBox_Change()
{
    searchConcBtn->setEnabled(concBox->topLevelItemCount() > 0);
    alphaRemoveConc->setEnabled(!concBox->selectedItems().isEmpty());
}

bool ConcordancePage::concBox_CellBackgroundPaint(QPainter &g, int, int, const QRect &cell)
{
    return PageControls::paintListBase(concBox, g, cell);
}

void ConcordancePage::SetConcTot()
{
    if (concRefBtn[0]->isChecked())
        concOutput->setEnabled(concBox->topLevelItemCount() > 1);
}

void ConcordancePage::cursorBtn1_MouseUp(int x, int y)
{
    cursorBtn1->update();
    if (!cursorBtn1->isInside(x, y))
        return;
    Titbits::showCharPalette(concTxtFld);
}

void ConcordancePage::cursorBtn1_MouseEnter()
{
    cursorBtn1->setToolTip(txt::Titbits::kAlphaTag(Titbits::interfaceLanguage()));
}

void ConcordancePage::concInsertBtn_MouseUp(int x, int y)
{
    concInsertBtn->update();
    Titbits::toggleInserter(concTxtFld, concInsertBtn->isInside(x, y));
}

void ConcordancePage::concInsertBtn_MouseEnter()
{
    concInsertBtn->setToolTip(txt::Titbits::kInserter(Titbits::interfaceLanguage()));
}

// --- Options

void ConcordancePage::filterConcMenu_Change()
{
    const int filter = filterConcMenu->currentIndex();
    if (filter < 0)
        return;
    Label76->setText(Titbits::setSearchOpt(filter));
}

void ConcordancePage::concRefBtn_Action(int index)
{
    concOutput->setEnabled(index == 0 && concBox->topLevelItemCount() > 1);
    concRefBox->setEnabled(index == 1);
    const bool counts = index == 1 && concRefBox->isChecked();
    concBeforeMenu->setEnabled(counts);
    concAfterMenu->setEnabled(counts);
}

void ConcordancePage::concRefBox_Action()
{
    const bool ticked = concRefBox->isChecked();
    concBeforeMenu->setEnabled(ticked && concRefBox->isEnabled());
    concAfterMenu->setEnabled(ticked && concRefBox->isEnabled());
    Label48->setEnabled(concRefBox->isEnabled());
    Label49->setEnabled(concRefBox->isEnabled());
}

void ConcordancePage::searchConcBtn_Action()
{
    startConcSearch();
}

// --- Book choice

void ConcordancePage::emptyResults()
{
    RefConcList->clear();
    Canvas5->setEnabled(false);
    canvas35->setEnabled(false);
    loadingTxt = true;
    bibleConcFld->clear();
    concConcFld->clear();
    loadingTxt = false;
}

void ConcordancePage::BooksConcMenu_Change()
{
    if (dontAllow)
        return;
    emptyResults();
    if (BooksConcMenu->topLevelItemCount() == 0)
        return;
    loadingTxt = true;
    const WordSearch::BookSpans spans(int(ScriptureStore::instance().arrayPair.size()));
    const WordSearch::BookRanges chosen = BookListBox::chosenRanges(BooksConcMenu, spans);
    WordSearch::splitRanges(chosen.ranges, beginConcAt, endConcatAt);
    skippedBooks = chosen.skippedBooks;
    Label72->setText(setSelectedItems(Label72->text()));
    concTxtFld->setFocus();
    loadingTxt = false;
}

// A group row is chosen alone: a Control or Shift click never joins it to books.
bool ConcordancePage::BooksConcMenu_CellClick(int row, int)
{
    BookListBox::keepGroupsApart(BooksConcMenu, row);
    return false;
}

bool ConcordancePage::BooksConcMenu_CompareRows(int row1, int row2, int, int &result)
{
    return BookListBox::compareRows(BooksConcMenu, row1, row2, result);
}

bool ConcordancePage::BooksConcMenu_CellBackgroundPaint(QPainter &g, int row, int, const QRect &cell)
{
    return BookListBox::paintRow(BooksConcMenu, g, row, cell, true);
}

// --- Starting and stopping

void ConcordancePage::startConcSearch()
{
    if (isRunning()) {
        closeConcMulti(false);
        return;
    }
    if (QWidget *output = ConcordanceOutputWindow::lastOpen()) {
        showMessage(mw::kCloseConcWin(Titbits::banglaInterface ? QStringLiteral("bn") : QString()));
        if (auto *role = dynamic_cast<ConcordanceOutputWindow *>(output))
            role->setSpaceButtonEnabled(concRefBtn[0]->isChecked());
        output->raise();
        output->activateWindow();
        return;
    }
    searchConcBtn->setDefault(false);
    setPixelSize(concConcFld, mainWinState().fontsizeLB);
    prepareConcord();
    if (!isRunning())
        searchConcBtn->setDefault(true);
}

void ConcordancePage::prepareConcord()
{
    RefConcList->clear();
    const QStringList words = Concordance::tidyWordList(listedWords());
    // The list itself keeps the tidy order the concordance follows.
    if (words != listedWords()) {
        concBox->clear();
        for (const QString &word : words)
            concBox->AddRow(word);
        concBox_Change();
        SetConcTot();
    }
    if (words.isEmpty()) {
        showMessage(mw::kConcNoWords(Titbits::interfaceLanguage()));
        return;
    }
    if (words.size() == 1) {
        DoSearchConc();
        return;
    }
    searchConcBtn->setText(Titbits::banglaInterface ? stopCaptionBangla : stopCaption);
    ProgressWheel1->setRange(0, 1000);
    ProgressWheel1->setValue(0);
    ProgressWheel1->show();
    emptyResults();
    setPixelSize(bibleConcFld, mainWinState().fontsizeLB);
    setPixelSize(concConcFld, mainWinState().fontsizeLB);
    DoSearchConcMulti(words);
}

// --- One word: the occurrence list

void ConcordancePage::DoSearchConc()
{
    emptyResults();
    setPixelSize(bibleConcFld, mainWinState().fontsizeLB);
    setPixelSize(concConcFld, mainWinState().fontsizeLB);
    if (concBox->topLevelItemCount() == 0)
        return;
    loadingTxt = true;
    try {
        const ScriptureStore &store = ScriptureStore::instance();
        m_searchedWord = concBox->topLevelItem(0)->text(0);
        const Concordance::SearchWord word =
            Concordance::prepareWord(m_searchedWord, std::max(filterConcMenu->currentIndex(), 0));
        const QList<int> hits =
            Concordance::findOccurrences(store, word, WordSearch::joinRanges(beginConcAt, endConcatAt));
        const bool bookOrder = WordSearch::listsInBookOrder(firstSelectedRow(BooksConcMenu), Titbits::sortByBookOrder);
        HitList::fill(RefConcList, WordSearch::hitRows(store, hits, WordSearch::BookSpans(int(store.arrayPair.size())),
                                                       mainWindow().arrayBooks, bookOrder ? &Titbits::bookSortDict : nullptr));
        RefConcList->show();
        RefConcList->setFocus();
        selectRow(RefConcList, 0, [this] { RefConcList_Change(); });
        if (hits.isEmpty()) {
            RefConcList_Change();
            QApplication::beep();
        }
    } catch (const std::exception &) {
        showMessage(mw::kConcFailed(Titbits::interfaceLanguage()), true);
    }
    loadingTxt = false;
    if (!skippedBooks.isEmpty())
        showMessage(mw::kBooksSkipped(Titbits::interfaceLanguage()).arg(skippedBooks.join(QStringLiteral(", "))), true);
}

bool ConcordancePage::RefConcList_CompareRows(int row1, int row2, int, int &result)
{
    return HitList::compareRows(RefConcList, row1, row2, result);
}

bool ConcordancePage::RefConcList_CellBackgroundPaint(QPainter &g, int, int, const QRect &cell)
{
    return PageControls::paintListBase(RefConcList, g, cell);
}

bool ConcordancePage::RefConcList_KeyDown(QKeyEvent *key)
{
    if (key->key() != Qt::Key_Backspace)
        return false;
    HitList::DoDeleting(RefConcList, [this] { RefConcList_Change(); }, &concDeleting);
    return true;
}

void ConcordancePage::RefConcList_Change()
{
    if (concDeleting || dontAllow)
        return;
    concBtn->setEnabled(RefConcList->topLevelItemCount() > 0);
    Canvas5->setEnabled(false);
    canvas35->setEnabled(false);
    const int selected = firstSelectedRow(RefConcList);
    loadingTxt = true;
    if (selected < 0) {
        bibleConcFld->clear();
        concConcFld->clear();
        loadingTxt = false;
        return;
    }
    const QTreeWidgetItem *row = RefConcList->topLevelItem(selected);
    if (!row->text(0).isEmpty()) {
        bibleConcFld->hide();
        bibleConcFld->clear();
        concConcFld->clear();
        setSizeAndBold(bibleConcFld);
        setSizeAndBold(concConcFld);
        const ScriptureStore &store = ScriptureStore::instance();
        const WordSearch::BookSpans spans(int(store.arrayPair.size()));
        const QStringList &tags = Titbits::banglaInUse() ? Titbits::banglaBooksTags : Titbits::latinBooksTags;
        // The book comes from the verse's place in the Bible, not from the row's title.
        QTextCursor cursor(bibleConcFld->document());
        cursor.insertText(WordSearch::resultLine(store, HitList::verseIndex(row), spans, tags));
        bibleConcFld->moveCursor(QTextCursor::Start);
        bibleConcFld->verticalScrollBar()->setValue(0);
    }
    bibleConcFld->show();
    const bool shown = !bibleConcFld->document()->isEmpty();
    Canvas5->setEnabled(shown);
    canvas35->setEnabled(shown);
    loadingTxt = false;
}

void ConcordancePage::concConcFld_TextChange()
{
    Label68->setVisible(!concConcFld->document()->isEmpty());
}

// --- The selected rows compiled into the page

void ConcordancePage::concBtn_Action()
{
    concConcFld->clear();
    const ScriptureStore &store = ScriptureStore::instance();
    const QList<int> verses = HitList::chosenVerses(RefConcList);
    // The word is read now; with the list emptied since, the searched one serves.
    const QString word = concBox->topLevelItemCount() > 0 ? concBox->topLevelItem(0)->text(0) : m_searchedWord;
    const WordSearch::BookSpans spans(int(store.arrayPair.size()));
    const Concordance::ReferenceWriter writer(store, spans);
    const Concordance::Compiled compiled =
        Concordance::compileOccurrences(writer, word, verses, chosenOptions(Titbits::banglaInUse()), QString());
    if (const int first = firstSelectedRow(RefConcList); first >= 0)
        RefConcList->scrollToItem(RefConcList->topLevelItem(first), QAbstractItemView::PositionAtTop);
    setSizeAndBold(concConcFld);
    concConcFld->insertPlainText(compiled.text);
    concConcFld->moveCursor(QTextCursor::Start);
    concConcFld->verticalScrollBar()->setValue(0);
    concConcFld->setFocus();
    if (!compiled.unbuilt.isEmpty())
        showMessage(mw::kConcUnplaced(Titbits::interfaceLanguage()).arg(unplacedKeys(compiled.unbuilt)), true);
}

// --- Several words: the output window

Concordance::Options ConcordancePage::chosenOptions(bool banglaReferences) const
{
    Concordance::Options options;
    options.filter = std::max(filterConcMenu->currentIndex(), 0);
    options.referencesOnly = concRefBtn[0]->isChecked();
    options.shorten = concRefBox->isChecked();
    options.before = concBeforeMenu->currentIndex() + 1;
    options.after = concAfterMenu->currentIndex() + 1;
    options.style = banglaReferences ? Concordance::ReferenceStyle::bangla() : Concordance::ReferenceStyle::latin();
    return options;
}

void ConcordancePage::DoSearchConcMulti(const QStringList &words)
{
    const ScriptureStore &store = ScriptureStore::instance();
    // The output window may have its references in Bangla whatever the interface.
    const bool bangla = Titbits::banglaInUse() || (concRefBtn[0]->isChecked() && concOutput->isChecked());
    const WordSearch::BookSpans spans(int(store.arrayPair.size()));
    m_run = std::make_unique<Concordance::ConcordanceRun>(store, spans, words,
                                                          WordSearch::joinRanges(beginConcAt, endConcatAt),
                                                          chosenOptions(bangla));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    concSliceTimer.start();
}

void ConcordancePage::concSliceTimer_Action()
{
    if (!m_run) {
        concSliceTimer.stop();
        return;
    }
    try {
        const bool done = m_run->step(versesPerSlice);
        ProgressWheel1->setValue(m_run->progress());
        if (done)
            closeConcMulti(false);
    } catch (const std::exception &) {
        closeConcMulti(true);
    }
}

void ConcordancePage::closeConcMulti(bool failed)
{
    concSliceTimer.stop();
    if (!m_run)
        return;
    const bool complete = m_run->finished();
    const QString text = m_run->text();
    const QList<int> unbuilt = m_run->unbuilt();
    m_run.reset();
    QApplication::restoreOverrideCursor();
    ProgressWheel1->hide();
    ProgressWheel1->setRange(0, 0);
    searchConcBtn->setText(txt::Titbits::kStart(Titbits::interfaceLanguage()));
    searchConcBtn->setDefault(true);
    if (failed)
        showMessage(mw::kConcMultiFailed(Titbits::interfaceLanguage()), true);
    // A run stopped before its first word was compiled leaves nothing to show.
    if (complete || !text.isEmpty()) {
        concWin &output = concWin::instance();
        output.TextArea1->setPlainText(text);
        output.TextArea1->moveCursor(QTextCursor::Start);
        output.TextArea1->verticalScrollBar()->setValue(0);
        output.setSpaceButtonEnabled(concRefBtn[0]->isChecked());
        output.show();
        output.raise();
        output.activateWindow();
    }
    if (!unbuilt.isEmpty())
        showMessage(mw::kConcUnplaced(Titbits::interfaceLanguage()).arg(unplacedKeys(unbuilt)), true);
    if (!skippedBooks.isEmpty())
        showMessage(mw::kBooksSkipped(Titbits::interfaceLanguage()).arg(skippedBooks.join(QStringLiteral(", "))), true);
}

// --- Handlers of other behaviours

// The text panes' menu of the other pages: reading aloud, copy, zoom.
bool ConcordancePage::bibleConcFld_MouseDown(int x, int y)
{
    PaneMenu::exec(bibleConcFld, x, y);
    return true;
}

bool ConcordancePage::concConcFld_MouseDown(int x, int y)
{
    PaneMenu::exec(concConcFld, x, y);
    return true;
}
void ConcordancePage::canvas35_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(bibleConcFld); }

// --- The Bangla word inserter's words

QLineEdit *ConcordancePage::inserterField() const
{
    return concTxtFld;
}

bool ConcordancePage::takesInserterWords() const
{
    return isVisible();
}

// The concordance takes any number of words; one it holds already is not
// added twice.
void ConcordancePage::insertWord(const QString &word, bool clearFirst)
{
    if (clearFirst)
        concBox->clear();
    for (int row = 0; row < concBox->topLevelItemCount(); ++row) {
        if (concBox->topLevelItem(row)->text(0) == word)
            return;
    }
    concBox->AddRow(word);
    searchConcBtn->setEnabled(true);
    SetConcTot();
}

void ConcordancePage::clearInsertedWords()
{
    concBox->clear();
}

bool ConcordancePage::searchInsertedWords()
{
    if (concBox->topLevelItemCount() > 0) {
        searchConcBtn->setEnabled(true);
        SetConcTot();
        searchConcBtn->click();
    }
    return true;
}
