// The editor window's frame: its controls at their design places, what each
// sets up in the interface language, the drawn rules and bar, the insert
// menu, the help and palette buttons, and the bounds kept between openings.

#include "editorwin.h"

#include "controls/appearance.h"
#include "controls/overlayscrollbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designcanvas.h"
#include "pagekit/designrows.h"
#include "pagekit/fieldtools.h"
#include "pagekit/pagecontrols.h"
#include "refwindows/refswindows.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/screens.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

using Anchor::locks;
using namespace Design;
namespace ew = txt::editorWin;

namespace {

constexpr int designWidth = 690;
constexpr int designHeight = 404;
constexpr int designMinHeight = 238;
constexpr int listTop = 76;
// The entry text's top under the verse pane of the notes editor.
constexpr int paneBottom = 149;

const QColor ruleColor(0xC4C4C4);
const QColor darkBar(0x24292F);
const QColor darkBarTop(0x555555);

// A control that lives on one page of the page panel, placed in the panel's
// coordinates (its pages fill it).
template <class T>
ControlSlot pageSlot(T *&member, QStackedWidget *const &panel, int page)
{
    return {[&member, &panel, page](QWidget *) {
        member = new T(panel->widget(page));
        return static_cast<QWidget *>(member);
    }};
}

} // namespace

void editorWin::buildFrame()
{
    // The system language's title until a kind is chosen.
    setWindowTitle(ew::kEditM());
    // The application's menu bar stands above the design, which keeps its
    // own coordinates below it.
    m_menuBar = MenuBar1::copyFor(this);
    const int bar = m_menuBar->sizeHint().height();
    setMinimumSize(designWidth, designMinHeight + bar);
    setMaximumSize(32000, 32000);
    resize(designWidth, designHeight + bar);
    createControls();
    openControls();
}

void editorWin::createControls()
{
    const int bar = m_menuBar->sizeHint().height();
    m_anchors = new AnchorLayout(this, QPoint(0, -bar), QSize(designWidth, designHeight + bar));
    m_anchors->add(m_menuBar, "MenuBar1", -1, nullptr, QRect(0, -bar, designWidth, bar), locks("L T R"));
    const ControlSlot pages{[this](QWidget *parent) {
        PagePanel1 = new QStackedWidget(parent);
        for (int page = 0; page < 3; ++page)
            PagePanel1->addWidget(new QWidget);
        return static_cast<QWidget *>(PagePanel1);
    }};
    QStackedWidget *const &panel = PagePanel1;
    const std::vector<DesignRow> rows = {
        {slot(helpBibleBtn), "helpBibleBtn", -1, nullptr, {669, 2, 20, 20}, locks("T R"), noFont(), nullptr, NoFlags,
         nullptr, nullptr, 4},
        {slot(Separator1), "Separator1", -1, nullptr, {0, 40, 690, 4}, locks("L T R"), noFont(), nullptr, NoFlags,
         nullptr, nullptr, 7},
        {slot(RefBtn), "RefBtn", -1, nullptr, {509, 48, 145, 20}, locks("R"), systemFont(), &txt::Titbits::kBuildRefs,
         Disabled, nullptr, nullptr, 7},
        {pages, "PagePanel1", -1, nullptr, {0, 42, 392, 33}, locks("L T"), noFont(), nullptr, NoFlags, nullptr, nullptr,
         5},
        {pageSlot(Label2, panel, 0), "Label2", -1, "PagePanel1", {8, 50, 395, 25}, locks(""), systemFont(),
         &ew::kSelectRow, NoFlags, nullptr, nullptr, 0},
        {pageSlot(VersePop, panel, 1), "VersePop", -1, "PagePanel1", {207, 49, 80, 20}, locks(""), systemFont(),
         nullptr, NoFlags, nullptr, nullptr, 5},
        {pageSlot(ChapterPop, panel, 1), "ChapterPop", -1, "PagePanel1", {142, 49, 60, 20}, locks(""), systemFont(),
         nullptr, NoFlags, nullptr, nullptr, 4},
        {pageSlot(BookNotesMenu, panel, 1), "BookNotesMenu", -1, "PagePanel1", {7, 49, 130, 20}, locks(""),
         systemFont(), nullptr, NoFlags, nullptr, nullptr, 3},
        {pageSlot(TextField1, panel, 2), "TextField1", -1, "PagePanel1", {1, 45, 238, 28}, locks("L T"),
         systemFont(20, true), nullptr, NoFlags, nullptr, nullptr, 3},
        {pageSlot(alphaAdd, panel, 1), "alphaAdd", -1, "PagePanel1", {294, 54, 11, 11}, locks("L T"), noFont(),
         nullptr, NoFlags, nullptr, nullptr, 3},
        {pageSlot(alphaAddTheo, panel, 2), "alphaAddTheo", -1, "PagePanel1", {245, 54, 11, 11}, locks("L T"),
         noFont(), nullptr, Disabled, nullptr, nullptr, 2},
        {pageSlot(cursorBtn, panel, 2), "cursorBtn", -1, "PagePanel1", {270, 43, 50, 30}, locks("L T"), noFont(),
         nullptr, NoFlags, nullptr, nullptr, 3},
        {slot(Canvas1), "Canvas1", -1, nullptr, {159, 1, 390, 37}, locks("L T"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 1},
        {slot(editorIdx[2]), "editorIdx", 2, "Canvas1", {397, 11, 145, 20}, locks("L T"), systemFont(),
         &ew::kEditorsEd, NoFlags, nullptr, nullptr, 2},
        {slot(editorIdx[1]), "editorIdx", 1, "Canvas1", {281, 11, 110, 20}, locks("L T"), systemFont(),
         &ew::kNotesEd, NoFlags, nullptr, nullptr, 1},
        {slot(editorIdx[0]), "editorIdx", 0, "Canvas1", {166, 11, 110, 20}, locks("L T"), systemFont(),
         &ew::kIntroEd, NoFlags, nullptr, nullptr, 0},
        {slot(Canvas4), "Canvas4", -1, nullptr, {106, 148, 585, 2}, locks("L R"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 6},
        {slot(Listbox1), "Listbox1", -1, nullptr, {0, listTop, 106, 308}, locks("T B"), systemFont(14), nullptr,
         NoFlags, nullptr, nullptr, 8},
        {slot(OverlayScrollBars2), "OverlayScrollBars2", -1, "Listbox1", {15, 199, 65, 100}, locks("L T"),
         noFont()},
        {slot(TextArea2), "TextArea2", -1, nullptr, {106, listTop, 584, 72}, locks("L R"), systemFont(), nullptr,
         NoFlags, nullptr, nullptr, 9},
        {slot(TextArea1), "TextArea1", -1, nullptr, {106, paneBottom, 584, 255}, locks("L T R B"), systemFont(),
         nullptr, Disabled, nullptr, nullptr, 10},
        {slot(Canvas3), "Canvas3", -1, nullptr, {106, 75, 585, 2}, locks("L R"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 11},
        {slot(Canvas6), "Canvas6", -1, nullptr, {-4, 383, 110, 24}, locks("L B"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 12},
        {slot(Canvas5), "Canvas5", -1, "Canvas6", {26, 383, 76, 22}, locks("L B"), noFont(), nullptr, NoFlags, nullptr,
         nullptr, 0},
        {slot(alphaRemove), "alphaRemove", -1, "Canvas6", {7, 389, 11, 11}, locks("L B"), noFont(), nullptr,
         Disabled, nullptr, nullptr, 1},
        {slot(PopupMenu1), "PopupMenu1", -1, nullptr, {413, 49, 91, 20}, locks("T R"), systemFont(), nullptr,
         NoFlags, nullptr, nullptr, 6},
    };
    const std::vector<LocalizedCaption> captions = applyDesignRows(rows, this, *m_anchors);
    if (Titbits::banglaInUse())
        applyCaptions(captions, QStringLiteral("bn"));

    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    for (QWidget *label : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(PagePanel1)})
        label->setFocusPolicy(Qt::NoFocus);
    for (DesignCanvas *canvas : {Canvas1, Canvas3, Canvas4, Canvas6})
        canvas->setFocusPolicy(Qt::NoFocus);
    // The rule under the verse pane draws on its lower line, which the entry
    // text below would otherwise cover.
    Canvas4->raise();
    connect(Canvas3, &DesignCanvas::Paint, this, &editorWin::Canvas3_Paint);
    connect(Canvas4, &DesignCanvas::Paint, this, &editorWin::Canvas4_Paint);
    connect(Canvas6, &DesignCanvas::Paint, this, &editorWin::Canvas6_Paint);
    PagePanel1->setCurrentIndex(0);
}

void editorWin::openControls()
{
    const bool bangla = Titbits::banglaInUse();
    const QString lang = Titbits::interfaceLanguage();

    m_anchors->adjust(helpBibleBtn, -3, 4);
    // The rule and the strip of kinds sit a pixel higher than designed.
    m_anchors->adjust(Separator1, 0, -1);
    m_anchors->adjust(Canvas1, 0, -1);
    if (bangla) {
        RefBtn->setFont(banglaFont(18, true).font());
        m_anchors->adjust(RefBtn, 0, 0, 0, 4);
        Label2->setFont(banglaFont(16, true).font());
        m_anchors->adjust(Label2, 0, -3, 0, 5);
    } else {
        m_anchors->adjust(RefBtn, 0, 2);
    }
    RefBtn->setAccessibleName(RefBtn->text());

    TextField1->setFont(banglaFont(termFieldSize, true).font());
    TextField1->setPlaceholderText(txt::Titbits::kAlwaysTwo(lang));
    TextField1->setAccessibleName(txt::Titbits::kAlwaysTwo(lang));
    alphaAdd->isPlus = true;
    alphaAddTheo->isPlus = true;
    alphaAdd->update();
    alphaAddTheo->update();
    cursorBtn->setToolTip(txt::Titbits::kAlphaTag(lang));

    Listbox1->setColumnCount(keyColumn + 1);
    Listbox1->setHeaderHidden(true);
    Listbox1->setColumnHidden(1, true);
    Listbox1->setColumnHidden(keyColumn, true);
    Listbox1->setRootIsDecorated(false);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setSelectionRequired(true);
    Listbox1->setAccessibleName(ew::kEntryList(lang));
    // Dark appearance: every cell on the lists' dark field, under the list's
    // own selection.
    Listbox1->CellBackgroundPaint = [this](QPainter &g, int, int, const QRect &cell) {
        return PageControls::paintListBase(Listbox1, g, cell);
    };

    // The verse pane: bold 18 whatever the text setting, no menu of its own.
    TextArea2->setFont(banglaFont(18, true).font());
    TextArea2->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette pane = TextArea2->palette();
    pane.setColor(QPalette::Base, QColor(0xFFF8DD));
    pane.setColor(QPalette::Text, QColor(Qt::black));
    TextArea2->setPalette(pane);
    TextArea2->setAccessibleName(ew::kVersePane(lang));

    // The entry text in the main window's text size of this moment.
    QFont entryFont(Titbits::banglaFamily());
    entryFont.setPointSize(mainWinState().fontsizeLB);
    entryFont.setBold(Titbits::textBold);
    TextArea1->setFont(entryFont);
    TextArea1->setAccessibleName(ew::kEntryText(lang));
    // The verse chooser's pop-ups say what they choose, as the main window's do.
    BookNotesMenu->setAccessibleName(txt::mainWin::kBook(lang));
    ChapterPop->setAccessibleName(txt::mainWin::kChapter(lang));
    VersePop->setAccessibleName(txt::mainWin::kVerse(lang));
    TextArea1->setEnabled(true);
    mModified = false;

    openRadioButtons();
    PopupMenu1_Open();
    TextField1->clearFocus();

    connect(helpBibleBtn, &QAbstractButton::clicked, this, &editorWin::helpBibleBtn_Action);
    connect(cursorBtn, &QAbstractButton::clicked, this, &editorWin::cursorBtn_Action);
    // The button's own tag names the map; this one says what to choose in it.
    connect(cursorBtn, &keyboardCanvas::mouseEnter, this,
            [this] { cursorBtn->setToolTip(txt::Titbits::kAlphaTag(Titbits::interfaceLanguage())); });
}

void editorWin::openRadioButtons()
{
    const bool bangla = Titbits::banglaInUse();
    // Moves and width changes of the buttons 0, 1 and 2 in the Bangla
    // captions, and the moves on an Italian system.
    const int banglaDx[3] = {70, 35, -15};
    const int banglaDw[3] = {-45, -60, 0};
    const int italianDx[3] = {10, 7, 6};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *button = editorIdx[i];
        if (bangla) {
            button->setFont(banglaFont(18, true).font());
            m_anchors->adjust(button, banglaDx[i], 1, banglaDw[i], 0);
            // The narrowed buttons were measured in another Bangla face: one
            // whose letters run wider keeps its caption whole all the same.
            const int short_ = button->sizeHint().width() - m_anchors->entry(button)->base().width();
            if (short_ > 0)
                m_anchors->adjust(button, 0, 0, short_, 0);
        } else if (Titbits::systemIsItalian) {
            m_anchors->adjust(button, italianDx[i], 0);
        }
        m_anchors->adjust(button, 0, 2);
        button->setAccessibleName(button->text());
    }
}

void editorWin::fitVerseChooser()
{
    const bool bangla = Titbits::banglaInUse();
    // The pop-ups open a little higher and to the left of their design
    // places, and higher still for the larger Bangla letters.
    for (QComboBox *pop : {BookNotesMenu, ChapterPop, VersePop}) {
        const int taller = std::max(0, pop->sizeHint().height() - pop->height());
        m_anchors->adjust(pop, -2, bangla ? -4 : -1, 0, taller);
    }
    // A book title wider than the design's pop-up (the bold Bangla ones in
    // this program's faces) widens it and moves its neighbours along, so no
    // title is cut.
    const int wider = std::max(0, BookNotesMenu->sizeHint().width() - BookNotesMenu->width());
    if (wider == 0)
        return;
    m_anchors->adjust(BookNotesMenu, 0, 0, wider, 0);
    for (QWidget *next : {static_cast<QWidget *>(ChapterPop), static_cast<QWidget *>(VersePop),
                          static_cast<QWidget *>(alphaAdd)})
        m_anchors->adjust(next, wider, 0);
}

void editorWin::PopupMenu1_Open()
{
    const QString lang = Titbits::interfaceLanguage();
    if (Titbits::banglaInUse()) {
        PopupMenu1->setFont(banglaFont(16, true).font());
        // Taller Bangla letters than the design's face would be cut at the top.
        const int taller = std::max(0, PopupMenu1->sizeHint().height() - PopupMenu1->height());
        m_anchors->adjust(PopupMenu1, -30, -4, 30, taller);
    } else {
        m_anchors->adjust(PopupMenu1, 0, -1);
    }
    PopupMenu1->addItems({ew::kInsert(lang), ew::kEllipsis(lang), ew::kChaptSep(lang), ew::kMDash(lang)});
    // The closed menu shows its title row only; the open list is as wide as
    // its widest row.
    PopupMenu1->view()->setFont(PopupMenu1->font());
    const QFontMetrics metrics(PopupMenu1->font());
    int widest = 0;
    for (int row = 0; row < PopupMenu1->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(PopupMenu1->itemText(row)));
    PopupMenu1->view()->setMinimumWidth(widest + 24);
    PopupMenu1->setAccessibleName(Localization::plainCaption(ew::kInsert(lang)));
    PopupMenu1->setCurrentIndex(0);
    PopupMenu1->setEnabled(false);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &editorWin::PopupMenu1_Change);
}

void editorWin::PopupMenu1_Change(int row)
{
    if (row == 0)
        return;
    static const QString characters[4] = {QString(), QStringLiteral("\u2026"), QStringLiteral("\u2013"),
                                          QStringLiteral("\u2014")};
    if (row > 0 && row < 4) {
        // Replaces the selection, or goes in at the caret; the entry's change
        // handling sees it as typing.
        TextArea1->textCursor().insertText(characters[row]);
        TextArea1->setFocus();
    }
    PopupMenu1->setCurrentIndex(0);
}

void editorWin::helpBibleBtn_Action()
{
    if (refsHelpWin::exists() && refsHelpWin::existing()->isVisible()) {
        refsHelpWin::closeIfOpen();
        return;
    }
    refsHelpWin &help = refsHelpWin::instance();
    // Placed by its content, the window would have its title bar above the
    // screen at its first opening; it comes with the keyboard, so that keys
    // scroll it and Escape closes it.
    Titbits::keepFrameOnScreen(&help);
    Titbits::bringForward(&help);
}

void editorWin::cursorBtn_Action()
{
    Titbits::showCharPalette(TextField1);
}

void editorWin::Canvas3_Paint(QPainter &g)
{
    // In the dark the rule takes the palette's own shade of a frame.
    const QColor colour = Appearance::isDark(this) ? palette().color(QPalette::Mid) : ruleColor;
    g.setPen(colour);
    g.drawLine(0, Canvas3->height() - 1, Canvas3->width(), Canvas3->height() - 1);
}

void editorWin::Canvas4_Paint(QPainter &g)
{
    g.setPen(ruleColor);
    g.drawLine(0, Canvas4->height() - 1, Canvas4->width(), Canvas4->height() - 1);
}

void editorWin::Canvas6_Paint(QPainter &g)
{
    const bool dark = Appearance::isDark(this);
    const int W = Canvas6->width();
    const int H = Canvas6->height();
    g.fillRect(0, 0, W, H, dark ? darkBar : QColor(Qt::white));
    g.setPen(dark ? darkBar : ruleColor);
    g.drawLine(W - 1, 0, W - 1, H);
    g.setPen(dark ? darkBarTop : ruleColor);
    g.drawLine(0, 0, W, 0);
}

void editorWin::placeAt(QWidget *control, const QRect &design)
{
    const AnchorLayout::Entry *entry = m_anchors->entry(control);
    if (!entry)
        return;
    const QRect now = entry->base();
    m_anchors->adjust(control, design.x() - now.x(), design.y() - now.y(), design.width() - now.width(),
                      design.height() - now.height());
}

void editorWin::layOutKind(int kind)
{
    const bool bangla = Titbits::banglaInUse();
    // The Bangla titles of the introductions ask for a wider list.
    const int listWidth = kind == 0 && bangla ? 131 : 106;
    // Under the notes and terms lists lies the bar of the delete buttons.
    const int listBottom = designHeight - (kind == 0 ? 0 : Canvas5->height());
    placeAt(Listbox1, QRect(0, listTop, listWidth, listBottom - listTop));
    const int textTop = kind == 1 ? paneBottom : listTop;
    placeAt(TextArea1, QRect(listWidth, textTop, designWidth - listWidth, designHeight - textTop));
    Canvas6->setVisible(kind != 0);
    TextArea2->setVisible(kind == 1);
    Canvas4->setVisible(kind == 1);
    if (kind != 0 || bangla) {
        Listbox1->setFont(banglaFont(18, false).font());
        Listbox1->setDefaultRowHeight(20);
    } else {
        // The English titles in the system's face, whatever kind came before:
        // the large Bangla face cuts them.
        Listbox1->setFont(systemFont().font());
    }
}

void editorWin::centreKinds()
{
    if (!m_anchors)
        return;
    const AnchorLayout::Entry *strip = m_anchors->entry(Canvas1);
    const int wanted = int((width() - strip->design.width()) / 2.0);
    const int shift = wanted - m_anchors->openedRect(*strip).left();
    if (shift != 0)
        m_anchors->adjust(Canvas1, shift, 0);
}

void editorWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The row of kinds stays centred over the window.
    centreKinds();
}

void editorWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        isMax = windowState().testFlag(Qt::WindowMaximized);
}

void editorWin::restoreBounds()
{
    // A first run, or a size below the minimum, opens in the design size.
    int height = Titbits::editorWinHeight;
    if (height < minimumHeight())
        height = this->height();
    int width = Titbits::editorWinWidth;
    if (width < designWidth)
        width = this->width();
    // The bounds are those of the content, as the frame of a window not yet
    // shown is unknown.
    setGeometry(Titbits::editorWinLeft, Titbits::editorWinTop, width, height);
    Titbits::resetBounds(this);
}

void editorWin::storeBounds()
{
    // A maximised window keeps the bounds it had before, for its next opening.
    const bool maximized = isMaximized();
    const QRect normal = maximized ? normalGeometry() : geometry();
    Settings::set<PrefsField::editorWinTop>(normal.top());
    Settings::set<PrefsField::editorWinLeft>(normal.left());
    Settings::set<PrefsField::editorWinHeight>(normal.height());
    Settings::set<PrefsField::editorWinWidth>(normal.width());
}
