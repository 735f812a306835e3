#include "statisticwin.h"

#include "controls/appearance.h"
#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/eventhook.h"
#include "pagekit/fieldtools.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/searchfield.h"
#include "pagekit/taborder.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "shell/windowhelpers.h"
#include "statistics/wordcount.h"
#include "pagekit/designrows.h"
#include "windowkit/windowrequests.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QWindowStateChangeEvent>

namespace {

constexpr int windowWidth = 768;
constexpr int wordPageHeight = 208;
constexpr int countPageMinimum = 170;
constexpr int countPageFirstHeight = 453;
constexpr int panelTop = 39;
// The word field's sizes: on opening, while a word is typed, and once emptied
// or after a refused key.
constexpr int countOpenSize = 16;
constexpr int countTypingSize = 22;
constexpr int countEmptySize = 18;

enum Page { WordPage = 0, CountPage = 1 };

QString textLanguage()
{
    return Titbits::interfaceLanguage();
}

QString number(qint64 n)
{
    return ScriptureStore::ReturnIndicFromLatin(QString::number(n));
}

QFont banglaFontAt(int size, bool bold)
{
    return banglaFont(size, bold).font();
}

// A control of a page, placed in window coordinates.
template<class T>
T *make(QWidget *page, int top0, int left, int top, int width, int height)
{
    auto *control = new T(page);
    control->setGeometry(left, top - top0, width, height);
    return control;
}

// The books in the order the lists show them: the Bible's, or with the Old
// Testament in the Hebrew Bible's order when the preferences ask for it. The
// New Testament stays last either way.
QList<int> shownBookOrder()
{
    QList<int> books;
    for (int b = 0; b < Titbits::bookCount; ++b)
        books.append(b);
    if (Titbits::sortByBookOrder) {
        std::stable_sort(books.begin(), books.end(),
                         [](int a, int b) { return BookOrder::hebrewPosition(a) < BookOrder::hebrewPosition(b); });
    }
    return books;
}

// The result list shows a selected book row by its light-red text alone: the
// row keeps its own colour, and the three totals show no selection at all.
class ResultRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The numbers end 5 pixels further from their column's right edge and the
    // titles begin 5 further in, where the text still fits whole (the narrow
    // number column in Bangla has no room to spare); the row's colour still
    // fills the whole cell.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        if (cell.backgroundBrush.style() != Qt::NoBrush)
            painter->fillRect(cell.rect, cell.backgroundBrush);
        cell.backgroundBrush = Qt::NoBrush;
        const QWidget *view = cell.widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, view) + 1);
        const int room = cell.rect.width() - margins - textOffset;
        if (QFontMetrics(cell.font).horizontalAdvance(cell.text) <= room) {
            if (cell.displayAlignment.testFlag(Qt::AlignRight))
                cell.rect.adjust(0, 0, -textOffset, 0);
            else
                cell.rect.adjust(textOffset, 0, 0, 0);
        }
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    }

protected:
    static constexpr int textOffset = 5;

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selected = option->state.testFlag(QStyle::State_Selected);
        option->state &= ~QStyle::State_Selected;
        if (selected && index.row() < index.model()->rowCount() - 3)
            option->palette.setColor(QPalette::Text, QColor(0xFF6666));
    }
};

} // namespace

bool statisticWin::serve()
{
    return WindowRequests::serve<WindowRequest::Statistics>([] {
        Titbits::closeInserterWin();
        statisticWin &window = instance();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

statisticWin::statisticWin()
    : m_store(ScriptureStore::instance())
    , m_spans(std::make_unique<WordSearch::BookSpans>(int(m_store.arrayPair.size())))
{
    setWindowTitle(txt::Titbits::kStatistics(textLanguage()));
    setWindowFlag(Qt::Window);
    // The application's menu bar stands above the pages; the heights of the
    // pages are those of the window below it.
    auto *bar = MenuBar1::copyFor(this);
    m_bar = bar->sizeHint().height();
    bar->setGeometry(0, 0, windowWidth, m_bar);
    resize(windowWidth, wordPageHeight + m_bar);
    setMinimumSize(windowWidth, wordPageHeight + m_bar);
    setMaximumSize(windowWidth, 32000);
    createControls();
    timerCount.setSingleShot(true);
    timerCount.setInterval(1);
    Event_Open();
    placeLists();
    bindMenus();
}

bool statisticWin::wordPageShown() const
{
    return PagePanel1->currentIndex() == WordPage;
}

// The word list and the character map type into the word field, so the
// Utility menu offers them only on the page that shows it.
void statisticWin::bindMenus()
{
    m_bindings.bind(
        MenuItem::utilAlpha,
        [this] {
            Titbits::showCharPalette(countFld);
            return true;
        },
        [this] { return wordPageShown(); });
    m_bindings.bind(
        MenuItem::utilInserter,
        [this] {
            Titbits::toggleInserter(countFld, true);
            return true;
        },
        [this] { return wordPageShown() && WindowRequests::available(WindowRequest::Inserter); });
}

void statisticWin::Event_EnableMenuItems()
{
    MenuBar1 &bar = MenuBar1::current();
    QAction *inserter = bar.item(MenuItem::utilInserter);
    inserter->setText(txt::Titbits::kInserter(textLanguage()));
    inserter->setEnabled(wordPageShown());
    bar.item(MenuItem::utilAlpha)->setEnabled(wordPageShown());
}

statisticWin::~statisticWin() = default;

void statisticWin::createControls()
{
    const QString lang = textLanguage();
    // The two pages' buttons are a group of their own: left to the window,
    // which holds the count options too, the focus in one of them would take
    // those options out of the tab order.
    auto *pages = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        statisticPanel[i] = new QRadioButton(i == 0 ? txt::statisticWin::kSingleWording(lang) : txt::statisticWin::kOverall(lang), this);
        pages->addButton(statisticPanel[i], i);
        connect(statisticPanel[i], &QRadioButton::clicked, this, [this, i] { statisticPanel_Action(i); });
    }
    statisticPanel[0]->setGeometry(206, 9 + m_bar, 186, 20);
    statisticPanel[1]->setGeometry(401, 9 + m_bar, 220, 20);
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(0, 37 + m_bar, windowWidth, 4);

    PagePanel1 = new QStackedWidget(this);
    PagePanel1->setGeometry(0, panelTop + m_bar, windowWidth, wordPageHeight - panelTop);
    auto *page0 = new QWidget;
    auto *page1 = new QWidget;
    PagePanel1->addWidget(page0);
    PagePanel1->addWidget(page1);
    connect(PagePanel1, &QStackedWidget::currentChanged, this, [this] { PagePanel1_Change(); });

    // The single-word count.
    BooksOtherMenu = make<QListWidget>(page0, panelTop, 0, 49, 139, 149);
    BooksOtherMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(BooksOtherMenu, &QListWidget::currentRowChanged, this, [this] { BooksOtherMenu_Change(); });
    connect(BooksOtherMenu, &QListWidget::itemClicked, this, [this] { BooksOtherMenu_Change(); });
    countFld = make<QLineEdit>(page0, panelTop, 145, 49, 176, 28);
    countFld->setFont(banglaFontAt(countOpenSize, true));
    countFld->setAccessibleName(txt::statisticWin::kTypeAndReturn(lang));
    EventHook::on(countFld, QEvent::KeyPress, [this](QEvent *event) { return countFld_KeyDown(static_cast<QKeyEvent *>(event)); });
    countFld->setContextMenuPolicy(Qt::NoContextMenu);
    connect(countFld, &QLineEdit::textChanged, this, [this] { countFld_TextChange(); });
    connect(countFld, &QLineEdit::cursorPositionChanged, this, [this] {
        Label14->clear();
        LabelCountBangla->clear();
    });
    InsertBtn = make<pictCanvas>(page0, panelTop, 330, 47, 35, 30);
    InsertBtn->pDictLanguage = pictCanvas::Bangla;
    InsertBtn->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
    InsertBtn->setFocusPolicy(Qt::NoFocus);
    InsertBtn->setToolTip(txt::Titbits::kInserter(lang));
    WindowRequests::gate(InsertBtn, WindowRequest::Inserter);
    connect(InsertBtn, &pictCanvas::mouseUp, this, &statisticWin::InsertBtn_MouseUp);
    cursorBtn = make<keyboardCanvas>(page0, panelTop, 369, 47, 50, 30);
    cursorBtn->setFocusPolicy(Qt::NoFocus);
    cursorBtn->setToolTip(txt::Titbits::kAlphaTag(lang));
    connect(cursorBtn, &keyboardCanvas::mouseUp, this, &statisticWin::cursorBtn_MouseUp);
    connect(cursorBtn, &keyboardCanvas::mouseEnter, this,
            [this] { cursorBtn->setToolTip(txt::Titbits::kAlphaTag(textLanguage())); });
    Label15 = make<QLabel>(page0, panelTop, 147, 78, 233, 26);
    filterMenu = make<QComboBox>(page0, panelTop, 626, 51, 125, 20);
    // The sample of the match mode in bold Bangla needs more than the 128
    // pixels of the design: it grows to the left, its right edge kept.
    Label16 = make<QLabel>(page0, panelTop, 598, 72, 158, 21);
    LabelCountBangla = make<QLabel>(page0, panelTop, 238, 132, 410, 32);
    LabelCountBangla->setAlignment(Qt::AlignCenter);
    LabelCountBangla->setFont(banglaFontAt(18, false));
    Label14 = make<QLabel>(page0, panelTop, 243, 135, 400, 28);
    Label14->setAlignment(Qt::AlignCenter);

    // Chapters, verses and words.
    Label1 = make<QLabel>(page1, panelTop, 16, 49, 140, 20);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int optionTops[] = {49, 70, 92};
    const int optionWidths[] = {300, 448, 50};
    for (int i = 0; i < 3; ++i) {
        statisticBtn[i] = make<QRadioButton>(page1, panelTop, 159, optionTops[i], optionWidths[i], 20);
        connect(statisticBtn[i], &QRadioButton::clicked, this, [this, i] { statisticBtn_Action(i); });
    }
    Label17 = make<QLabel>(page1, panelTop, 211, 92, 400, 20);
    PushButton1 = make<QPushButton>(page1, panelTop, 670, 88, 84, 20);
    // The window's default button for good: outside a dialog Qt takes the
    // default away from an auto-default button as soon as the focus leaves it.
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    Listbox1 = make<QTreeWidget>(page1, panelTop, 0, 118, windowWidth, 90);
    Listbox1->setColumnCount(5);
    Listbox1->setRootIsDecorated(false);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Listbox1->setSortingEnabled(false);
    Listbox1->header()->setSectionsClickable(false);
    Listbox1->header()->setSectionsMovable(false);
    Listbox1->header()->setStretchLastSection(true);
    Listbox1->setItemDelegate(new ResultRowDelegate(Listbox1));

    connect(&timerCount, &QTimer::timeout, this, [this] { DoCount(m_figures.size()); });
    nameControls();
    orderTabs();
}

void statisticWin::orderTabs()
{
    const std::pair<QWidget *, int> tabs[] = {
        {statisticPanel[0], 0}, {statisticPanel[1], 1}, {PagePanel1, 2}, {BooksOtherMenu, 0}, {countFld, 2},
        {filterMenu, 3}, {statisticBtn[0], 2}, {statisticBtn[1], 3}, {statisticBtn[2], 4}, {PushButton1, 5},
        {Listbox1, 7},
    };
    for (const auto &[control, tab] : tabs)
        TabOrder::setIndex(control, tab);
    TabOrder::apply(this);
}

// Design names for tests and tools; the lists and the field also get a name
// that screen readers say.
void statisticWin::nameControls()
{
    const std::pair<QWidget *, const char *> named[] = {
        {statisticPanel[0], "statisticPanel0"}, {statisticPanel[1], "statisticPanel1"}, {PagePanel1, "PagePanel1"},
        {filterMenu, "filterMenu"}, {LabelCountBangla, "LabelCountBangla"}, {Label14, "Label14"},
        {countFld, "countFld"}, {Label1, "Label1"}, {statisticBtn[0], "statisticBtn0"},
        {statisticBtn[1], "statisticBtn1"}, {statisticBtn[2], "statisticBtn2"}, {PushButton1, "PushButton1"},
        {Listbox1, "Listbox1"}, {BooksOtherMenu, "BooksOtherMenu"}, {Label15, "Label15"}, {Label16, "Label16"},
        {InsertBtn, "InsertBtn"}, {cursorBtn, "cursorBtn"}, {Label17, "Label17"},
    };
    for (const auto &[control, name] : named)
        control->setObjectName(QLatin1String(name));
    BooksOtherMenu->setAccessibleName(txt::mainWin::kAllBooks(textLanguage()));
    Listbox1->setAccessibleName(txt::statisticWin::kOverall(textLanguage()));
    filterMenu->setAccessibleName(txt::Controls::kWordMatch(textLanguage()));
}

void statisticWin::Event_Open()
{
    applyLanguage();
    const int page = int(Titbits::statPanelIndex) == CountPage ? CountPage : WordPage;
    statisticPanel[page]->setChecked(true);
    PagePanel1->setCurrentIndex(page);
    tempHeight = Titbits::statWinHeight;
    if (page == CountPage && Titbits::statWinHeight == 0)
        Settings::set<PrefsField::statWinHeight>(countPageFirstHeight);
    const int height = page == WordPage ? wordPageHeight : int(Titbits::statWinHeight);
    const QRect available = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                             : QRect(0, 0, 1400, 900);
    if (available.height() < height + m_bar + Titbits::statWinTop)
        Settings::set<PrefsField::statWinTop>(31);
    setPageHeight(page);
    const int h = std::min(height + m_bar, available.height() - (height + m_bar > available.height() ? 40 : 0));
    setGeometry(Titbits::statWinLeft, Titbits::statWinTop, windowWidth, h);
    // Kept on the screen by its frame, whatever the saved place.
    Titbits::resetBounds(this);
    SetWin32();
    SetMenuLanguage();
    inited = true;
    if (page == WordPage)
        countFld->setFocus();
}

void statisticWin::SetWin32()
{
    QRect list = BooksOtherMenu->geometry();
    list.setWidth(list.width() + 20);
    BooksOtherMenu->setGeometry(list);
    countFld->move(list.width() + 10, countFld->y());
    InsertBtn->move(countFld->x() + countFld->width() + 10, InsertBtn->y());
    cursorBtn->move(InsertBtn->x() + InsertBtn->width() + 10, cursorBtn->y());
    Label15->move(countFld->x(), Label15->y());
}

// Captions and fonts in the language of the window's texts.
void statisticWin::applyLanguage()
{
    const bool bangla = Titbits::banglaInUse();
    const QString lang = textLanguage();
    if (Titbits::banglaInterface) {
        for (QRadioButton *button : statisticPanel)
            button->setFont(banglaFontAt(18, true));
    }
    Label1->setText(txt::statisticWin::kkWordCount(lang));
    Label15->setText(txt::statisticWin::kTypeAndReturn(lang));
    statisticBtn[0]->setText(txt::statisticWin::kkAll(lang));
    statisticBtn[1]->setText(txt::statisticWin::kkNotAll(lang));
    statisticBtn[2]->setText(txt::statisticWin::kkOther(lang));
    PushButton1->setText(txt::Titbits::kStart(lang));
    Label16->setFont(banglaFontAt(16, true));
    Label17->setFont(banglaFontAt(16, false));
    Label17->setText(QStringView(Statistics::statStopWords).toString().replace(QLatin1Char(','), QStringLiteral(", ")));
    if (bangla) {
        for (QWidget *control : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label15)})
            control->setFont(banglaFontAt(control == Label1 ? 17 : 15, true));
        for (QRadioButton *button : statisticBtn)
            button->setFont(banglaFontAt(16, true));
        statisticBtn[2]->resize(416, statisticBtn[2]->height());
        Label17->hide();
        PushButton1->setFont(banglaFontAt(18, true));
        PushButton1->resize(PushButton1->width(), 24);
        filterMenu->setFont(banglaFontAt(16, true));
        Listbox1->setFont(banglaFontAt(18, false));
    } else {
        if (Titbits::systemIsItalian) {
            for (QRadioButton *button : statisticBtn)
                button->move(button->x() + 28, button->y());
            statisticBtn[2]->resize(statisticBtn[2]->width() + 3, statisticBtn[2]->height());
            Label1->resize(Label1->width() + 26, Label1->height());
        }
        // The stop words follow the third option's caption, however long it is.
        const int captionEnd = statisticBtn[2]->x() + statisticBtn[2]->sizeHint().width();
        statisticBtn[2]->resize(statisticBtn[2]->sizeHint().width(), statisticBtn[2]->height());
        Label17->move(std::max(captionEnd, statisticBtn[2]->x() + statisticBtn[2]->width()), Label17->y());
        Listbox1->setFont(smallFont().font());
    }
    // The Bangla captions stand a pixel or two off the English ones' lines;
    // the match mode's sample one lower in every language, and a further
    // seven under the Bangla interface.
    if (bangla) {
        Label1->move(Label1->x(), Label1->y() - 1);
        Label15->move(Label15->x(), Label15->y() + 2);
    }
    Label16->move(Label16->x(), Label16->y() + 1 + (Titbits::banglaInterface ? 7 : 0));
    Label1->move(Label1->x() - 4, Label1->y());
    filterMenu->move(filterMenu->x(), countFld->y());
    Listbox1->setHeaderLabels({QStringLiteral("#"), txt::statisticWin::kkBook(lang), txt::statisticWin::kkChapter(lang),
                               txt::statisticWin::kkVerses(lang), txt::statisticWin::kkwords(lang)});
    for (int c : {0, 2, 3, 4})
        Listbox1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    const int option = std::clamp(int(Titbits::statCountOption), 0, 2);
    statisticBtn[option]->setChecked(true);
}

void statisticWin::SetMenuLanguage()
{
    const bool bangla = Titbits::banglaInUse();
    const QString lang = textLanguage();
    BooksOtherMenu->blockSignals(true);
    BooksOtherMenu->clear();
    if (bangla)
        BooksOtherMenu->setFont(banglaFontAt(17, false));
    for (const QString &group : {txt::mainWin::kAllBooks(lang), txt::mainWin::kOT(lang), txt::mainWin::kNT(lang)})
        BooksOtherMenu->addItem(group);
    filterMenu->blockSignals(true);
    filterMenu->clear();
    filterMenu->addItems({txt::mainWin::kFilterContain(lang), txt::mainWin::kFilterStart(lang), txt::mainWin::kFilterFull(lang)});
    filterMenu->blockSignals(false);
    Label14->setVisible(!bangla);
    LabelCountBangla->setVisible(bangla);
    connect(filterMenu, &QComboBox::currentIndexChanged, this, &statisticWin::filterMenu_Change, Qt::UniqueConnection);
    const int filter = std::clamp(int(Titbits::statFilterIndex), 0, 2);
    filterMenu->setCurrentIndex(filter);
    filterMenu_Change(filter);
    // The book tags come from the store's own table, in every language.
    const QStringList titles = txt::mainWin::booksTitle(lang).split(QLatin1Char('*'));
    m_titles = titles;
    for (int i : shownBookOrder()) {
        auto *row = new QListWidgetItem(titles.value(i), BooksOtherMenu);
        row->setData(Qt::UserRole, Titbits::banglaBooksTags.value(i));
    }
    paintRows();
    BooksOtherMenu->blockSignals(false);
    BooksOtherMenu->setCurrentRow(0);
    BooksOtherMenu_Change();
}

void statisticWin::statisticPanel_Action(int index)
{
    if (!inited)
        return;
    Settings::set<PrefsField::statPanelIndex>(index);
    PagePanel1->setCurrentIndex(index);
    Titbits::closeInserterWin();
}

void statisticWin::PagePanel1_Change()
{
    if (!inited)
        return;
    const int page = PagePanel1->currentIndex();
    const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1400, 900);
    if (page == WordPage) {
        setPageHeight(WordPage);
        if (available.height() < Titbits::statWinTop + wordPageHeight + m_bar)
            Settings::set<PrefsField::statWinTop>(31);
        // x() is the frame's left; the content keeps its own.
        setGeometry(geometry().x(), Titbits::statWinTop, windowWidth, wordPageHeight + m_bar);
        return;
    }
    setPageHeight(CountPage);
    // The height the screen leaves below the top of 31 may be none at all
    // on a small screen: the settings owner keeps the stored one in its range.
    const int fitted = available.height() - 31 - 8 - m_bar;
    if (Titbits::statWinHeight == 0) {
        Settings::set<PrefsField::statWinTop>(31);
        Settings::set<PrefsField::statWinHeight>(fitted);
    } else {
        if (Titbits::statWinHeight < countPageMinimum) {
            Settings::set<PrefsField::statWinTop>(31);
            Settings::set<PrefsField::statWinHeight>(360);
        }
        if (available.height() < Titbits::statWinTop + Titbits::statWinHeight + m_bar) {
            Settings::set<PrefsField::statWinTop>(31);
            Settings::set<PrefsField::statWinHeight>(fitted);
        }
    }
    setGeometry(geometry().x(), Titbits::statWinTop, windowWidth, Titbits::statWinHeight + m_bar);
}

void statisticWin::setPageHeight(int page)
{
    if (page == WordPage) {
        setMinimumHeight(wordPageHeight + m_bar);
        setMaximumHeight(wordPageHeight + m_bar);
    } else {
        setMinimumHeight(countPageMinimum + m_bar);
        setMaximumHeight(32000);
    }
}

void statisticWin::filterMenu_Change(int row)
{
    if (filterMenu->count() == 0 || row < 0)
        return;
    Settings::set<PrefsField::statFilterIndex>(row);
    Label16->setText(Titbits::setSearchOpt(row));
}

void statisticWin::statisticBtn_Action(int index)
{
    Settings::set<PrefsField::statCountOption>(index);
}

bool statisticWin::countFld_KeyDown(QKeyEvent *key)
{
    const WordSearch::KeyVerdict verdict = SearchField::verdict(WordSearch::EntryRule::OneWord, key);
    // Editing a word shows it at the typing size, as typing it does.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (verdict == WordSearch::KeyVerdict::Pass && !tab)
        SearchField::setSize(countFld, countTypingSize);
    if (verdict != WordSearch::KeyVerdict::Confirm)
        return SearchField::answer(countFld, verdict);
    // Choosing the chosen book again counts in it.
    BooksOtherMenu_Change();
    return true;
}

void statisticWin::countFld_TextChange()
{
    SearchField::composeNukta(countFld);
    Label14->setText(txt::mainWin::kTot());
    LabelCountBangla->setText(txt::mainWin::kTot(QStringLiteral("bn")));
    if (countFld->text().isEmpty())
        SearchField::setSize(countFld, countEmptySize);
}

void statisticWin::BooksOtherMenu_Change()
{
    if (countFld->text().trimmed().isEmpty()) {
        countFld->setFocus();
        return;
    }
    Label14->clear();
    LabelCountBangla->clear();
    if (BooksOtherMenu->count() == 0)
        return;
    DoCountSingle();
}

// A release outside the button still closes an open inserter, but never opens one.
void statisticWin::InsertBtn_MouseUp(int x, int y)
{
    InsertBtn->update();
    Titbits::toggleInserter(countFld, InsertBtn->isInside(x, y));
}

void statisticWin::cursorBtn_MouseUp(int x, int y)
{
    cursorBtn->update();
    if (cursorBtn->isInside(x, y))
        Titbits::showCharPalette(countFld);
}

void statisticWin::countFromInserter(const QString &word)
{
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return;
    countFld->setText(trimmed);
    DoCountSingle();
}

// The field holds one word: Alt (which empties a word list first) changes nothing.
void statisticWin::insertWord(const QString &word, bool)
{
    countFromInserter(word);
}

void statisticWin::clearInsertedWords()
{
    countFld->clear();
}

// The click before the double-click has counted the word; the inserter's work
// is done once the field holds one.
bool statisticWin::searchInsertedWords()
{
    return !countFld->text().isEmpty();
}

void statisticWin::DoCountSingle()
{
    countFld->setText(countFld->text().trimmed());
    const QString word = Statistics::countedForm(countFld->text());
    if (word.isEmpty()) {
        Label14->clear();
        LabelCountBangla->clear();
        return;
    }
    // The scope is the row chosen now, read at every count.
    const int last = int(m_store.searchPair.size()) - 1;
    WordSearch::VerseRange range{0, last};
    const int row = BooksOtherMenu->currentRow();
    if (row == WordSearch::OldTestamentRow)
        range = {0, Titbits::ntStartIndex - 1};
    else if (row == WordSearch::NewTestamentRow)
        range = {Titbits::ntStartIndex, last};
    else if (row >= WordSearch::FirstBookRow)
        range = m_spans->rangeOf(BooksOtherMenu->item(row)->data(Qt::UserRole).toString()).value_or(WordSearch::VerseRange{});
    const auto mode = Statistics::MatchMode(std::clamp(filterMenu->currentIndex(), 0, 2));
    const qint64 count = Statistics::countWord(m_store, range, word, mode);
    const QString prefix = Titbits::banglaInterface ? txt::mainWin::kTot(QStringLiteral("bn")) : txt::mainWin::kTot();
    const QString result = prefix + number(count);
    Label14->setText(result);
    LabelCountBangla->setText(result);
}

// A window that is no dialog has no default button of its own: Return that
// no control took presses the page's default button, as a dialog's would.
void statisticWin::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && PushButton1->isDefault() && PushButton1->isVisible() && PushButton1->isEnabled()) {
        if (!event->isAutoRepeat())
            PushButton1->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void statisticWin::PushButton1_Action()
{
    PushButton1->setEnabled(false);
    for (QRadioButton *button : statisticBtn)
        button->setEnabled(false);
    Listbox1->clear();
    m_figures.clear();
    computing = true;
    m_titles = txt::mainWin::booksTitle(textLanguage()).split(QLatin1Char('*'));
    timerCount.start();
}

void statisticWin::DoCount(int n)
{
    if (n >= Titbits::bookCount)
        return;
    int option = 0;
    for (int i = 0; i < 3; ++i)
        option = statisticBtn[i]->isChecked() ? i : option;
    const Statistics::BookFigures figures = Statistics::bookFigures(m_store, *m_spans, n, Statistics::WordOption(option));
    m_figures.append(figures);
    addRow(number(n + 1), m_titles.value(n), figures, false);
    if (n + 1 < Titbits::bookCount) {
        timerCount.start();
        return;
    }
    if (Titbits::sortByBookOrder) {
        QList<QTreeWidgetItem *> rows = Listbox1->invisibleRootItem()->takeChildren();
        QList<QTreeWidgetItem *> ordered;
        for (int b : shownBookOrder())
            ordered.append(rows.at(b));
        Listbox1->addTopLevelItems(ordered);
    }
    AddLast();
}

void statisticWin::addRow(const QString &first, const QString &title, const Statistics::BookFigures &figures, bool bold)
{
    auto *row = new QTreeWidgetItem(Listbox1, {first, title, number(figures.chapters), number(figures.verses),
                                               number(figures.words)});
    for (int c : {0, 2, 3, 4})
        row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        QFont font = Listbox1->font();
        font.setBold(true);
        for (int c = 0; c < 5; ++c)
            row->setFont(c, font);
    }
}

void statisticWin::AddLast()
{
    computing = false;
    const QString lang = Titbits::banglaInterface ? QStringLiteral("bn") : QString();
    const Statistics::Totals totals = Statistics::totalsOf(m_figures);
    addRow(number(Titbits::firstNewTestamentBook), txt::mainWin::kOT(lang), totals.oldTestament, true);
    addRow(number(Titbits::bookCount - Titbits::firstNewTestamentBook), txt::mainWin::kNT(lang), totals.newTestament, true);
    addRow(number(Titbits::bookCount), txt::statisticWin::kTotal(lang), totals.all, true);
    paintRows();
    PushButton1->setEnabled(true);
    for (QRadioButton *button : statisticBtn)
        button->setEnabled(true);
}

// Row colours: alternate book rows, the three totals each their own; the book
// list by Testament.
void statisticWin::paintRows()
{
    // No row highlight; in dark appearance an empty list, or one whose count
    // is running, shows the dark base colour.
    QPalette palette = Listbox1->palette();
    palette.setColor(QPalette::Highlight, Qt::transparent);
    palette.setColor(QPalette::Base, Appearance::lightDark(this, QApplication::palette(Listbox1).color(QPalette::Base),
                                                           QColor(0x24292F)));
    Listbox1->setPalette(palette);
    const int count = Listbox1->topLevelItemCount();
    for (int r = 0; r < count && !computing; ++r) {
        QColor colour;
        if (r == count - 3)
            colour = Appearance::lightDark(this, QColor(0x66FFCC), QColor(0x1A392E));
        else if (r == count - 2)
            colour = Appearance::lightDark(this, QColor(0xFF6666), QColor(0x3E1D1C));
        else if (r == count - 1)
            colour = Appearance::lightDark(this, QColor(0xFF0000), QColor(0x3B0800));
        else
            colour = r % 2 == 0 ? Appearance::lightDark(this, QColor(0xEDFEDC), QColor(0x053232))
                                : Appearance::lightDark(this, QColor(0xD6F0FE), QColor(0x022241));
        for (int c = 0; c < 5; ++c)
            Listbox1->topLevelItem(r)->setBackground(c, colour);
    }
    for (int r = 0; r < BooksOtherMenu->count(); ++r) {
        const bool oldTestament = r == WordSearch::OldTestamentRow
            || (r >= WordSearch::FirstBookRow && r < WordSearch::FirstBookRow + Titbits::firstNewTestamentBook);
        QColor colour = Appearance::lightDark(this, QColor(0xD6F0FE), QColor(0x022241));
        if (r == WordSearch::AllBooksRow)
            colour = Appearance::lightDark(this, QColor(0xFFECE0), QColor(0x4C1815));
        else if (oldTestament)
            colour = Appearance::lightDark(this, QColor(0xEDFEDC), QColor(0x053232));
        BooksOtherMenu->item(r)->setBackground(colour);
    }
}

void statisticWin::placeLists()
{
    PagePanel1->resize(windowWidth, height() - m_bar - panelTop);
    Listbox1->resize(windowWidth, std::max(0, height() - m_bar - 118));
    // "30,30%,20%,20%": the last column takes what remains.
    const int inside = Listbox1->viewport()->width();
    Listbox1->setColumnWidth(0, 30);
    Listbox1->setColumnWidth(1, inside * 30 / 100);
    Listbox1->setColumnWidth(2, inside * 20 / 100);
    Listbox1->setColumnWidth(3, inside * 20 / 100);
}

void statisticWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLists();
    if (PagePanel1->currentIndex() == CountPage && !isMax)
        tempHeight = height() - m_bar;
}

void statisticWin::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The content's top, as the window is placed by it: y() is the frame's.
    if (inited)
        Settings::set<PrefsField::statWinTop>(geometry().y());
}

void statisticWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        isMax = windowState().testFlag(Qt::WindowMaximized);
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange)
        paintRows();
}

void statisticWin::closeEvent(QCloseEvent *event)
{
    // No book is counted once the window has gone.
    timerCount.stop();
    // The inserter worked for this window; it comes back for the main window.
    Titbits::handInserterBack();
    const QRect normal = isMax ? normalGeometry() : geometry();
    Settings::set<PrefsField::statWinTop>(normal.top());
    Settings::set<PrefsField::statWinLeft>(normal.left());
    Settings::set<PrefsField::statWinHeight>(tempHeight);
    event->accept();
}
