/*
 * Shows parallel Bible passages side by side in up to four text columns. The section chosen in
 * synMenu decides which rows synopsisLBox lists and how many columns are in use. Choosing a row
 * empties and hides the columns and starts TimerSyn; TimerSyn_Action then reads the reference tag
 * kept in the row and has buildColumns write the texts. The two language options write nothing
 * themselves but ask for the selected row again, so a change of option takes the same path as a
 * choice of row. loadingTxt is set from the emptying of the columns until they are built or the
 * load is given up. The section lists are indexed by menu position and must stay in step with
 * synMenu.
 */
#include "synopsispage.h"

#include "controls/iconbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designcanvas.h"
#include "pagekit/listbox.h"
#include "pagekit/settingsbinder.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/apparatus/textmenus.h"
#include "passages/synopsiscolumns.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/splashwindow.h"
#include "typefaces/families.h"
#include "versions/versionlines.h"
#include "versions/versiontexts.h"
#include "windowkit/windowrequests.h"
#include "pagekit/textmarks.h"
#include "pagekit/mapdrawing.h"
#include "pagekit/mappictures.h"
#include "controls/boxlists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

using Anchor::locks;
using namespace Design;
namespace mw = txt::mainWin;

namespace {
// The light tints of the four columns, left to right.
constexpr QRgb columnTints[4] = {0xFFFADB, 0xFFF0DD, 0xEDFEDC, 0xD6F0FE};
// The list's reference columns in the dark appearance, and its title column.
constexpr QRgb darkTints[4] = {0x3D3D01, 0x3B0500, 0x053232, 0x022241};
// In the dark appearance this fills a cell of any column first; columns 1 to 4 are then painted
// over with an opaque tint, so it stays visible in column 0 only.
constexpr QRgb darkTitle = 0x24292F;

// Where each list row keeps the Bangla references of its parallel.
constexpr int rowTagRole = Qt::UserRole;

// Judged by the window colour's lightness, which runs from 0 to 255, so the tints follow the
// palette in force at the moment of painting.
bool darkAppearance(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window).lightness() < 128;
}
} // namespace

SynopsisPage::SynopsisPage(mainWin &win, QWidget *parent)
    : DesignPage(win, 4, parent)
{
    // The controls exist only after this call, and the rest of the constructor uses them through
    // their members. A child names its parent by the name given in an earlier row, so GroupBox3
    // stands first.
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
        {slot(canvas31), "canvas31", -1, nullptr, {175, 210, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(canvas32), "canvas32", -1, nullptr, {380, 210, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(canvas33), "canvas33", -1, nullptr, {582, 210, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
        {slot(canvas34), "canvas34", -1, nullptr, {807, 210, 18, 18}, locks("T R"), noFont(), nullptr, NoFocus},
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
    nameAfter(synMenu, txt::Titbits::kSynopsis);
    nameAfter(synopsisLBox, mw::kFew);
    setTabChain({synMenu, synopsBtn[0], synopsBtn[1], synopsisLBox, extraLangSyn, extraLangSynAltern, synopsisFld[0], speechSyn, synopsisFld[1], speechSyn1, synopsisFld[2], speechSyn2, synopsisFld[3], speechSyn3});
    // Binding comes before connectHandlers, so a value put into a button or box by the binding
    // does not yet run a handler of this page.
    SettingsBinder::bindRadios<PrefsField::synValue>(synopsBtn);
    SettingsBinder::bind<PrefsField::extraLangSyn>(extraLangSyn);
    SettingsBinder::bind<PrefsField::extraLangSynAltern>(extraLangSynAltern);
    connectHandlers();
    // The boxes kept from the last run set the options from the start.
    synOriginalLangs = extraLangSyn->isChecked();
    // Read by hand because the toggled handlers, which otherwise keep these two flags in step with
    // their boxes, were not connected when the boxes got their values.
    pExtraSynVersions = extraLangSynAltern->isChecked();
    openControls();
    // This runs synMenu_Change, which reads the radio buttons, moves the columns and sets the zoom
    // and speech buttons, so it has to follow the binding and the opening of the controls.
    initSynMenu();
    followAncientSettings();
}

// The columns show again when a setting they depend on changes: a version
// only where the kind shown can have it (the Old Testament versions up to the
// quotations in the New, the New Testament ones from the gospels on), the
// Hebrew form only with the Old Testament parallels.
void SynopsisPage::followAncientSettings()
{
    // By the time the signal arrives Titbits::pVersions already holds the new switches, so the
    // last known ones are kept here for comparison. The shared pointer keeps them alive after this
    // method returns and lets the lambda update them.
    auto shown = std::make_shared<std::array<bool, 8>>(Titbits::pVersions);
    connect(&Settings::instance(), &Settings::changed, this, [this, shown](PrefsField field) {
        const int kind = synMenu->currentIndex();
        if (field == PrefsField::pVersions) {
            // The stored copy is renewed even when nothing is rebuilt. Otherwise a change passed
            // over in one section would be counted again at the next signal.
            const std::array<bool, 8> before = *shown;
            *shown = Titbits::pVersions;
            bool relevant = false;
            for (int i = 0; i < 8; ++i) {
                // Versions 0 to 5 count while the menu stands at index 4 or before, versions 6 and
                // 7 from index 6 on. Switching version 2 with the menu at 7 therefore rebuilds
                // nothing, while switching version 6 there does.
                if (before[i] != (*shown)[i])
                    relevant = relevant || (i <= 5 ? kind <= 4 : kind >= 6);
            }
            if (pExtraSynVersions && relevant)
                rebuildSelectedRow();
        } else if (field == PrefsField::hebrewUnpointed && synOriginalLangs && kind >= 0 && kind <= 3) {
            rebuildSelectedRow();
        }
    });
}

void SynopsisPage::connectHandlers()
{
    synopsisLBox->CellBackgroundPaint = [this](QPainter &g, int row, int column, const QRect &cell) {
        return synopsisLBox_CellBackgroundPaint(g, row, column, cell);
    };
    connect(synopsisLBox, &QTreeWidget::itemSelectionChanged, this, &SynopsisPage::synopsisLBox_Change);
    connect(synMenu, &QComboBox::currentIndexChanged, this, &SynopsisPage::synMenu_Change);
    // A change of choice toggles both radio buttons, one off and one on. Acting only on the one
    // switched on makes the list once instead of twice.
    for (int i = 0; i < 2; ++i)
        connect(synopsBtn[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                synopsBtn_Action(i);
        });
    connect(ImageWell2, &mImageWell::mouseDown, this, &SynopsisPage::ImageWell2_MouseDown);
    connect(ImageWell2, &mImageWell::mouseUp, this, &SynopsisPage::ImageWell2_MouseUp);
    connect(extraLangSyn, &QCheckBox::toggled, this, &SynopsisPage::extraLangSyn_Action);
    connect(Canvas37, &DesignCanvas::Paint, this, &SynopsisPage::Canvas37_Paint);
    connect(extraLangSynAltern, &QCheckBox::toggled, this, &SynopsisPage::extraLangSynAltern_Action);
    onMouseEnter(extraLangSynAltern, [this] { extraLangSynAltern_MouseEnter(); });
    onMouseExit(extraLangSynAltern, [this] { extraLangSynAltern_MouseExit(); });
    // A press notes the column, whose text the Edit menu reads aloud; a
    // context click offers copy and zoom.
    for (int i = 0; i < 4; ++i)
        TextMenus::installSynopsisColumn(synopsisFld[i], i, [this](int index) { synTxtIdx = index; });
    connect(canvas31, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas31_MouseUp);
    connect(canvas32, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas32_MouseUp);
    connect(canvas33, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas33_MouseUp);
    connect(canvas34, &fullTextCanvas::mouseUp, this, &SynopsisPage::canvas34_MouseUp);
    for (fullTextCanvas *zoom : {canvas31, canvas32, canvas33, canvas34})
        WindowRequests::gate(zoom, WindowRequest::Zoom);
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
    // The list moves right by as much as it narrows, so its right edge stays beside Canvas37. By
    // the design's numbers, one step takes it from left 257 and width 574 to 277 and 554, both
    // ending at 831; the Italian names take two steps, giving a menu 264 wide and a list 534 wide
    // from 297. The two boxes below move along to stay under the list.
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

// --- The section menu and the row list

void SynopsisPage::SetLanguage()
{
    applyDesignCaptions();
    ImageWell2->setToolTip(txt::mainWin::kMapsLater(Titbits::interfaceLanguage()));
    // Besides retitling the menu, this goes back to the first section, lists its rows anew with
    // none selected, and names the columns in the new language.
    initSynMenu();
}

void SynopsisPage::SetMenusLanguage(bool)
{
    // The rows stay; Bangla script wants taller ones.
    synopsisLBox->setDefaultRowHeight(Titbits::banglaInUse() ? 20 : -1);
}

void SynopsisPage::initSynMenu()
{
    const QList<Synopsis::Section> system = Synopsis::sections(txt::mainWin::kSynopsisTags());
    m_banglaSections = Synopsis::sections(txt::mainWin::kSynopsisTags(QStringLiteral("bn")));
    m_shownSections = Titbits::banglaInUse() ? m_banglaSections : system;
    // A Bangla copy short of sections pairs the missing ones with empty
    // sections, which the row list reports as a mismatch.
    while (m_banglaSections.size() < m_shownSections.size())
        m_banglaSections.append(Synopsis::Section{});

    {
        // Clearing, adding and selecting would each be able to set off synMenu_Change on a
        // half-filled menu. The signals stay blocked for this block, and the handler is called
        // once after it.
        const QSignalBlocker quiet(synMenu);
        synMenu->clear();
        // A separator takes up a menu position like a titled section does. That keeps a menu index
        // valid as an index into m_shownSections and m_banglaSections; leaving separators out
        // would shift the sections after them.
        for (const Synopsis::Section &section : std::as_const(m_shownSections)) {
            if (section.separator)
                synMenu->insertSeparator(synMenu->count());
            else
                synMenu->addItem(section.title);
        }
        synMenu->setCurrentIndex(m_shownSections.isEmpty() ? -1 : 0);
    }
    // Selecting in code must list the first section as the user's choice would,
    // also when row 0 was already the chosen one.
    synMenu_Change();
}

Synopsis::Kind SynopsisPage::chosenKind() const
{
    return Synopsis::kindAt(synMenu->currentIndex(), synMenu->count());
}

// A kind that has no columns of its own counts as two, so the layout, the hiding and the loading
// code get a usable number even with an empty menu.
int SynopsisPage::columnsShown() const
{
    const int columns = Synopsis::columnCount(chosenKind());
    return columns > 0 ? columns : 2;
}

// Lists the rows of the chosen section, pairing the shown section with the Bangla one at the same
// index. The list's signals are blocked throughout, so synopsisLBox_Change does not run and the
// text columns keep what they hold until a row is chosen.
void SynopsisPage::populateSynBox()
{
    {
        // Emptying the list is no choice of a row.
        const QSignalBlocker quiet(synopsisLBox);
        synopsisLBox->clear();
    }
    const int index = synMenu->currentIndex();
    // An empty menu has index -1; the list then simply stays empty.
    if (index < 0 || index >= m_shownSections.size())
        return;
    const Synopsis::Kind kind = chosenKind();
    if (kind == Synopsis::Kind::Separator) {
        // Moving the menu emits its change signal, so synMenu_Change runs in full for section 0
        // inside this call. The outer synMenu_Change then goes on with index 0 as well and repeats
        // the same settings.
        synMenu->setCurrentIndex(0);
        return;
    }
    // The choice between the two radio buttons counts for the Gospels alone; in the other kinds it
    // is ignored, and synMenu_Change disables the buttons where fewer than four columns are used.
    const bool similarOnly = kind == Synopsis::Kind::Gospels && synopsBtn[0]->isChecked();
    const Synopsis::Listing listing =
        Synopsis::listRows(m_shownSections.at(index), m_banglaSections.value(index), kind,
                           Synopsis::shownNames(Titbits::banglaInUse()), similarOnly);
    // A mismatch between the two sections leaves the list empty, and fireSynBtn keeps its former
    // value.
    if (!listing.ok) {
        BoxLists::warn(&mainWindow(), txt::mainWin::kSynWrongContent(Titbits::interfaceLanguage()));
        return;
    }
    {
        const QSignalBlocker quiet(synopsisLBox);
        for (const Synopsis::ListRow &row : listing.rows) {
            QTreeWidgetItem *item = synopsisLBox->AddRow(row.cells.value(0));
            // Cell 0 went in with AddRow. The bound of 5 is the list's column count, so further
            // cells of a longer row are dropped.
            for (qsizetype c = 1; c < row.cells.size() && c < 5; ++c)
                item->setText(int(c), row.cells.at(c));
            // The tag is what TimerSyn_Action later takes from the row to plan the columns; the
            // visible cells are not read back.
            item->setData(0, rowTagRole, row.tag);
        }
        // Qt keeps the current item and the selection apart, and both are tested before a row is
        // loaded, so both are reset here.
        synopsisLBox->setCurrentItem(nullptr);
        synopsisLBox->clearSelection();
    }
    synopsisLBox->scrollToTop();
    // synopsBtn_Action lists again only while this is set, so a toggle that comes before a
    // successful listing has no effect.
    fireSynBtn = true;
}

void SynopsisPage::synMenu_Change()
{
    // This goes first because it may move the menu off a separator. What follows reads the menu
    // index again and so works with the section finally chosen.
    populateSynBox();
    synopsBtn[0]->setEnabled(false);
    synopsBtn[1]->setEnabled(false);
    switch (columnsShown()) {
    case 2:
        // Column 0 holds the title and columns 1 to 4 the references, so two text columns need
        // three list columns and the last two get width 0. The case of three leaves only the last
        // at 0.
        synopsisLBox->setColumnWidths(QStringLiteral("40%,20%,*,0,0"));
        synopsisFld[2]->hide();
        synopsisFld[3]->hide();
        break;
    case 3:
        synopsisLBox->setColumnWidths(QStringLiteral("40%,20%,20%,*,0"));
        synopsisFld[2]->show();
        synopsisFld[3]->hide();
        break;
    default:
        synopsBtn[0]->setEnabled(true);
        synopsBtn[1]->setEnabled(true);
        synopsisLBox->setColumnWidths(QStringLiteral("32%,17%"));
        synopsisFld[2]->show();
        synopsisFld[3]->show();
        break;
    }
    const QString map = Synopsis::sectionMap(synMenu->currentIndex(), synMenu->count());
    // The name is stored even while the page is hidden, as both the click on ImageWell2 and
    // showEvent use it. Only the picture waits until the page can be seen.
    ImageWell2->mName = map;
    if (isVisible())
        showMapThumbnail();
    placeSynopsisColumns();
    setButtonsByContent();
    nameColumns();
}

// Named here rather than with the page's other controls: a column's heading
// depends on the section chosen, and the switch of language chooses anew.
void SynopsisPage::nameColumns()
{
    const QString lang = Titbits::interfaceLanguage();
    const std::array<const LocalizedConstant *, 4> places{&mw::kFirstColumn, &mw::kSecondColumn, &mw::kThirdColumn,
                                                          &mw::kFourthColumn};
    // The names come as one string parted by asterisks, of which the first four count. If there
    // are fewer, value(k) gives an empty heading and the column is named by its place alone.
    const QStringList evangelists = mw::NTonly(lang).split(QLatin1Char('*')).mid(0, 4);
    for (int k = 0; k < 4; ++k) {
        QString heading;
        switch (chosenKind()) {
        case Synopsis::Kind::Gospels:
            heading = evangelists.value(k);
            break;
        case Synopsis::Kind::OtInNt:
            heading = k == 0 ? mw::kOT(lang) : mw::kNT(lang);
            break;
        default:
            break;
        }
        const QString place = (*places[k])(lang);
        synopsisFld[k]->setAccessibleName(heading.isEmpty() ? place : mw::kSynColumnHeading(lang).arg(place, heading));
    }
}

void SynopsisPage::showMapThumbnail()
{
    showThumbnail(ImageWell2, MapPictures::thumbnail(ImageWell2->mName, MapPictures::synopsisThumbnailHeight));
}

// Makes the picture for the section last chosen while the page was hidden, when synMenu_Change
// stored only its name.
void SynopsisPage::showEvent(QShowEvent *event)
{
    DesignPage::showEvent(event);
    showMapThumbnail();
}

// The index is not needed, because populateSynBox asks the first button itself whether it is
// checked.
void SynopsisPage::synopsBtn_Action(int)
{
    if (fireSynBtn)
        populateSynBox();
}

// Reference column n takes the tint at n - 1, since column 0 is the title. In the light appearance
// list column 1 thus has the same colour as the first text column, which ties a reference to its
// text.
bool SynopsisPage::synopsisLBox_CellBackgroundPaint(QPainter &g, int, int column, const QRect &cell)
{
    const bool dark = darkAppearance(synopsisLBox);
    if (dark)
        g.fillRect(cell, QColor(darkTitle));
    if (column == 0)
        return true;
    if (column >= 1 && column <= 4)
        g.fillRect(cell, QColor(dark ? darkTints[column - 1] : columnTints[column - 1]));
    return false;
}

// Only empties and hides the columns and leaves the loading to the timer, so the list can show the
// new selection before the longer work begins. While dontAllow is set, a change of selection does
// nothing.
void SynopsisPage::synopsisLBox_Change()
{
    if (dontAllow)
        return;
    loadingTxt = true;
    for (QTextEdit *column : synopsisFld) {
        column->clear();
        column->update();
        column->hide();
    }
    mainWindow().TimerSyn.start();
}

// Qt announces no change when the selected row is selected again, yet that is
// how the options ask for the columns anew.
void SynopsisPage::rebuildSelectedRow()
{
    // With no selected row there is nothing to rebuild; a changed option then takes effect when a
    // row is next chosen.
    if (synopsisLBox->currentItem() && synopsisLBox->currentItem()->isSelected())
        synopsisLBox_Change();
}

// --- From a chosen row to its columns

bool SynopsisPage::loadSynVersions() const
{
    return Synopsis::versionsSwitchedOnFor(synMenu->currentIndex(), Titbits::pVersions);
}

void SynopsisPage::TimerSyn_Action()
{
    QTreeWidgetItem *chosen = synopsisLBox->currentItem();
    if (synopsisLBox->topLevelItemCount() == 0 || !chosen || !chosen->isSelected()) {
        // The row went away while the timer waited: the columns come back as
        // they were emptied, and the page is no longer loading.
        loadingTxt = false;
        for (int k = 0; k < 4; ++k)
            synopsisFld[k]->setVisible(k < columnsShown());
        setButtonsByContent();
        return;
    }
    // The message is for the slow case alone: original texts wanted, further versions wanted, and
    // at least one switched on for this section.
    const bool wait = synOriginalLangs && pExtraSynVersions && loadSynVersions();
    if (wait) {
        winMessage::instance().show();
        // show() alone would wait for the event loop, which is held up until the columns are
        // built; repaint() draws the message at once.
        winMessage::instance().repaint();
    }
    const QString tag = chosen->data(0, rowTagRole).toString();
    const int index = synMenu->currentIndex();
    // The fixed positions are tested before the last one, and what remains is a Gospel section. In
    // a menu of nine, index 1 gives the three-column kind, index 8 the Acts and index 6 the
    // Gospels.
    if (index == 0 || index == 2 || index == 3)
        populateSynOT(tag, 1);
    else if (index == 1)
        populateSynOT(tag, 2);
    else if (index == 4)
        populateSynOTinNT(tag);
    else if (index + 1 == synMenu->count())
        populateSynActs(tag);
    else
        populateSynopsis(tag);
    setButtonsByContent();
    for (int k = 0; k < 4; ++k) {
        QTextEdit *column = synopsisFld[k];
        // Writing leaves the cursor and the view possibly at the end of a text, so the columns are
        // turned back to their start before they are shown.
        column->moveCursor(QTextCursor::Start);
        column->verticalScrollBar()->setValue(0);
        column->setVisible(k < columnsShown());
    }
    // exists() is asked first, so the message is closed only if it is still there.
    if (wait && winMessage::exists())
        winMessage::instance().close();
}

void SynopsisPage::populateSynOT(const QString &tag, int mode)
{
    buildColumns(tag, mode == 2 ? Synopsis::Kind::OtParallelsThree : Synopsis::Kind::OtParallels);
}

void SynopsisPage::populateSynOTinNT(const QString &tag) { buildColumns(tag, Synopsis::Kind::OtInNt); }
void SynopsisPage::populateSynActs(const QString &tag) { buildColumns(tag, Synopsis::Kind::Acts); }
void SynopsisPage::populateSynopsis(const QString &tag) { buildColumns(tag, Synopsis::Kind::Gospels); }

// Turns one row's tag into text: planRow splits it into column plans, buildColumn finds the verses
// of a plan, and writePlain or writeOriginal puts them into the field. The zoom and speech buttons
// stay off meanwhile, and setButtonsByContent decides about them at the end.
void SynopsisPage::buildColumns(const QString &tag, Synopsis::Kind kind)
{
    for (fullTextCanvas *zoom : {canvas31, canvas32, canvas33, canvas34})
        zoom->setEnabled(false);
    for (speechCanvas *speak : {speechSyn, speechSyn1, speechSyn2, speechSyn3})
        speak->setEnabled(false);
    const QList<Synopsis::ColumnPlan> plans = Synopsis::planRow(tag, kind);
    // Needed because both writers add at the end of the document; without it a rebuilt column
    // would hold its text twice.
    for (QTextEdit *column : synopsisFld)
        column->clear();

    const QList<Pair> &bible = ScriptureStore::instance().arrayPair;
    const bool bangla = Titbits::banglaInUse();
    VersionContext context;
    context.bangla = bangla;
    context.hebrewUnpointed = Titbits::hebrewUnpointed;
    context.versions = Titbits::pVersions;
    const bool withVersions = pExtraSynVersions && loadSynVersions();
    // The limit of 4 keeps the index within the page's four fields whatever the kind asks for.
    const int columns = std::min<int>(Synopsis::columnCount(kind), 4);
    for (int c = 0; c < columns; ++c) {
        // A tag with fewer plans than the kind has columns leaves the remaining ones empty instead
        // of reading past the list.
        const Synopsis::Column found =
            c < plans.size() ? Synopsis::buildColumn(bible, plans.at(c), bangla) : Synopsis::Column{};
        if (!synOriginalLangs) {
            writePlain(c, found.block());
            continue;
        }
        // The quotations name verses of many books, so each goes alone; the
        // other columns keep to one book and go whole.
        const qsizetype batch = c < plans.size() && plans.at(c).singleVerses ? 1 : found.references.size();
        // A column of five verses goes in one pass with a batch of 5, or in five passes with a
        // batch of 1. An empty column gives a batch of 0, but the loop then ends before its first
        // pass, so the step of 0 is never taken.
        for (qsizetype from = 0; from < found.references.size(); from += batch) {
            QStringList references = found.references.mid(from, batch);
            const QStringList texts = found.texts.mid(from, batch);
            // Asked for the first reference only, which is enough because a batch stays within one
            // book. The answer holds the book and its title, parted by the first asterisk.
            const QString bookAndTitle = Titbits::SynReturnRef(references.constFirst(), bangla);
            const QString book = bookAndTitle.section(QLatin1Char('*'), 0, 0).trimmed();
            const QString title = bookAndTitle.section(QLatin1Char('*'), 1).trimmed();
            for (QString &reference : references) {
                // Only the first occurrence is replaced: with book "AB" and title "Abc", "AB 3,4"
                // becomes "Abc 3,4". The test for an empty book matters because an empty string is
                // found at 0, and the title would be put before the reference.
                const qsizetype at = reference.indexOf(book);
                if (at >= 0 && !book.isEmpty())
                    reference.replace(at, book.size(), title);
            }
            writeOriginal(c, VersionLines::synopsis(references, book + QLatin1Char(' '), texts, withVersions, context,
                                                    VersionTexts::instance()));
        }
    }
    loadingTxt = false;
    setButtonsByContent();
}

// The whole column in one piece, so that it is styled once.
void SynopsisPage::writePlain(int column, const QString &block)
{
    QTextEdit *field = synopsisFld[column];
    // The style names no font family, so the text keeps the field's own font, and only size and
    // weight are set here.
    QTextCharFormat style;
    style.setFontPointSize(mainWinState().fontsizeLB);
    style.setFontWeight(Titbits::textBold ? QFont::Bold : QFont::Normal);
    QTextCursor cursor(field->document());
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(style);
    // Moving the cursor also drops the selection made above, so the insertion adds text and does
    // not replace a selection.
    cursor.movePosition(QTextCursor::End);
    if (!block.isEmpty())
        cursor.insertText(block, style);
    field->moveCursor(QTextCursor::Start);
}

// Appends one batch of entries, so successive calls for the same column follow one another. An
// entry ends with line breaks that leave the cursor in a fresh block, where the next one can set
// its own alignment.
void SynopsisPage::writeOriginal(int column, const QList<SynopsisEntry> &entries)
{
    QTextEdit *field = synopsisFld[column];
    QTextCursor cursor(field->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat bangla;
    bangla.setFontPointSize(mainWinState().fontsizeLB);
    bangla.setFontWeight(Titbits::textBold ? QFont::Bold : QFont::Normal);
    bangla.setFontFamilies({field->font().family()});
    QTextCharFormat spacer;
    // Sets the empty line after an ancient version, which at 3 points leaves a narrow gap where a
    // Bangla text is followed by a full blank line.
    spacer.setFontPointSize(3);
    QTextBlockFormat left;
    // AlignAbsolute ties left and right to the sides of the page. Without it Qt would swap them in
    // a paragraph that runs from right to left.
    left.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);

    for (const SynopsisEntry &entry : entries) {
        QString text = entry.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (entry.kind == SynopsisEntry::Kind::Bangla) {
            cursor.setBlockFormat(left);
            cursor.insertText(text + QStringLiteral("\n\n"), bangla);
            continue;
        }
        QTextCharFormat verse;
        TextMarks::markAncientVersion(verse);
        verse.setFontWeight(QFont::Normal);
        // Ancient texts have fixed sizes and normal weight, independent of the size and bold
        // settings used for the Bangla text.
        verse.setFontPointSize(entry.rightToLeft ? 20 : 18);
        const QString face = entry.script == VersionScript::Hebrew   ? Titbits::hebrewFontName
                             : entry.script == VersionScript::Syriac ? Titbits::syriacFontName
                                                                     : QString();
        // Scripts other than Hebrew and Syriac name no face here and fall back on the document's
        // font.
        if (!face.isEmpty())
            verse.setFontFamilies({face});
        cursor.setBlockFormat(entry.rightToLeft ? right : left);
        // U+200F is the right-to-left mark. Standing first, it gives the paragraph its direction
        // even if the text itself opens with digits or Latin letters.
        if (entry.rightToLeft)
            text = QChar(0x200F) + VersionLines::isolatedLabel(text);
        cursor.insertText(text + QLatin1Char('\n'), verse);
        // The line break just inserted began a block that took over the alignment of the verse, so
        // it is set back to left before the spacer goes in.
        cursor.setBlockFormat(left);
        cursor.insertText(QStringLiteral("\n"), spacer);
    }
}

// Goes by what the documents hold, not by the section or the row, so it can be called after any
// change of text. A column left empty can be neither zoomed nor read aloud.
void SynopsisPage::setButtonsByContent()
{
    const std::array<QWidget *, 4> zoom{canvas31, canvas32, canvas33, canvas34};
    const std::array<QWidget *, 4> speak{speechSyn, speechSyn1, speechSyn2, speechSyn3};
    for (int k = 0; k < 4; ++k)
        zoom[k]->setEnabled(!synopsisFld[k]->document()->isEmpty());
    for (int k = 0; k < 4; ++k)
        speak[k]->setEnabled(!synopsisFld[k]->document()->isEmpty());
}

// --- Placing the columns

void SynopsisPage::placeSynopsisColumns()
{
    // The placement is in window coordinates; the page stands a little off
    // the window's corner.
    const int offset = anchors().hostOrigin().x();
    // Before the window has a content area, its width is worked out from the page, which is taken
    // to stand equally far from both sides: a page 834 wide at offset 8 counts as 850.
    const int windowWidth = mainWindow().contentArea ? mainWindow().contentArea->width() : width() + 2 * offset;
    const int columns = columnsShown();
    Synopsis::Placement current;
    for (int k = 0; k < 4; ++k) {
        current.left[k] = synopsisFld[k]->x() + offset;
        current.width[k] = synopsisFld[k]->width();
    }
    // The first column begins at the window's edge, not the page's, so its position within the
    // page becomes minus the offset.
    current.left[0] = 0;
    const Synopsis::Placement placed = Synopsis::placeColumns(windowWidth, columns, speechSyn->width() + 1, current);
    const std::array<QWidget *, 4> zoom{canvas31, canvas32, canvas33, canvas34};
    const std::array<QWidget *, 4> speak{speechSyn, speechSyn1, speechSyn2, speechSyn3};
    for (int k = 0; k < 4; ++k) {
        QTextEdit *field = synopsisFld[k];
        // Only left and width are set; top and height stay as the anchor layout left them. An
        // unused column keeps its place but shrinks to width 0.
        if (k < columns)
            field->setGeometry(placed.left[k] - offset, field->y(), placed.width[k], field->height());
        else
            field->setGeometry(field->x(), field->y(), 0, field->height());
        speak[k]->move(placed.speakLeft[k] - offset, speak[k]->y());
        zoom[k]->move(placed.zoomLeft[k] - offset, zoom[k]->y());
    }
}

// The anchor layout has placed the controls by their design when this runs;
// the columns then take their share of the new width.
void SynopsisPage::resizeEvent(QResizeEvent *event)
{
    DesignPage::resizeEvent(event);
    placeSynopsisColumns();
}

// --- Options

void SynopsisPage::extraLangSyn_Action()
{
    // The flag must be set before the rebuild that reads it. pExtraSynVersions stays as it was
    // when the box is unticked; buildColumns then writes plain text and the further versions play
    // no part.
    const bool ticked = extraLangSyn->isChecked();
    synOriginalLangs = ticked;
    rebuildSelectedRow();
    extraLangSynAltern->setEnabled(ticked);
}

void SynopsisPage::extraLangSynAltern_Action()
{
    pExtraSynVersions = extraLangSynAltern->isChecked();
    const auto &versions = Titbits::pVersions;
    const bool noneOn = std::none_of(versions.cbegin(), versions.cend(), [](bool on) { return on; });
    // With no version chosen, the preferences open on their version switches.
    if (synopsisEntered && noneOn)
        WindowRequests::ask<WindowRequest::Preferences>(1);
    // If none of the versions switched on can appear in this section, the columns would come out
    // the same and are left alone.
    if (loadSynVersions())
        rebuildSelectedRow();
}

void SynopsisPage::extraLangSynAltern_MouseEnter() { synopsisEntered = true; }
void SynopsisPage::extraLangSynAltern_MouseExit() { synopsisEntered = false; }

// A one-pixel frame in the window's fill colour closes the list's right end.
void SynopsisPage::Canvas37_Paint(QPainter &g)
{
    g.setPen(palette().color(QPalette::Window));
    g.setBrush(Qt::NoBrush);
    // Qt draws a one-pixel outline one pixel beyond the given width and height. On a canvas 8 wide
    // the rectangle is therefore 7 wide, and its right side falls on the last pixel column, x = 7.
    g.drawRect(QRect(0, 0, Canvas37->width() - 1, Canvas37->height() - 1));
}

// --- Handlers that belong to other windows: each names the one that fills it

void SynopsisPage::ImageWell2_MouseDown(int, int) {} // every press is let through so that its release arrives
void SynopsisPage::ImageWell2_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Maps>(ImageWell2->mName); }
void SynopsisPage::canvas31_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(synopsisFld[0]); }
void SynopsisPage::canvas32_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(synopsisFld[1]); }
void SynopsisPage::canvas33_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(synopsisFld[2]); }
void SynopsisPage::canvas34_MouseUp(int, int) { WindowRequests::ask<WindowRequest::Zoom>(synopsisFld[3]); }
