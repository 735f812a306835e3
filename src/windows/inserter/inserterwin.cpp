/*
 * Shows the words under a chosen letter in a table and hands a clicked word to the host that takes
 * it at that moment. A letter chosen in alphaMenu goes through alphaMenu_Change(), which picks its
 * rows from the column lists and puts them in the model. A click looks the word up in the same
 * rows and asks BanglaInserterHost::current() anew, so no host is kept. Once a second Timer1
 * closes the window if the window last active besides it is not one the inserter serves. The
 * column lists are built when first needed and outlive the window.
 */
#include "inserterwin.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/designrows.h"
#include "pagekit/inserterlist.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/inserterhosts.h"
#include "windowkit/windoworder.h"
#include "windowkit/windowrequests.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>

#include <optional>

namespace {

// An empty optional means that the lists are not built yet. The static lives until the program
// ends, and the reference lets lists() and useLists() fill it.
std::optional<InserterWords::Columns> &runLists()
{
    static std::optional<InserterWords::Columns> columns;
    return columns;
}

QString lang()
{
    return Titbits::interfaceLanguage();
}

} // namespace

// --- The model

void InserterModel::setRows(InserterWords::LetterRows rows)
{
    // The number of rows changes with the letter, so the model is reset as a whole. The exchange
    // has to stay between the two calls, which tell the views to drop what they hold about the old
    // rows.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void InserterModel::setHeadings(const QStringList &headings)
{
    m_headings = headings;
    // The signal takes the first and the last section, both included, hence the - 1.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, InserterWords::columnCount - 1);
}

// A table has no rows below a cell, so Qt expects 0 for a valid parent.
int InserterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int InserterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : InserterWords::columnCount;
}

QVariant InserterModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return m_rows.cell(index.row(), index.column());
    return {};
}

QVariant InserterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section);
    return {};
}

// --- The window

void InserterWin::serveRequests()
{
    // Comes before the window is offered, because Timer1_Action() and servedWindow() ask
    // WindowOrder which window was last active.
    WindowOrder::follow();
    // The field says which page asked; the words go to the search that takes
    // them at each click, since the page may change while the window is open.
    WindowRequests::serve<WindowRequest::Inserter>([](QLineEdit *) {
        InserterWin &window = instance();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

// Builds the lists at the first call only. Lists given through useLists() before that take their
// place and spare the building.
const InserterWords::Columns &InserterWin::lists()
{
    if (!runLists())
        runLists() = InserterWords::buildColumns(ScriptureStore::instance().arrayPair);
    return *runLists();
}

// A window already open turns to the new lists at its next alphaMenu_Change().
void InserterWin::useLists(InserterWords::Columns columns)
{
    runLists() = std::move(columns);
}

InserterWin::InserterWin()
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(340, 200);
    setMaximumSize(440, 32000);
    resize(340, 384);

    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    alphaMenu = new QComboBox(this);
    Listbox1 = new InserterList(this);
    for (QLabel *label : {Label1, Label2}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
    }

    // Listbox1_Open
    model.setHeadings({txt::InserterWin::kkWords(lang()), txt::InserterWin::kkPersons(lang()),
                       txt::InserterWin::kkPlaces(lang()), txt::InserterWin::kkClans(lang())});
    Listbox1->setModel(&model);
    Listbox1->CellClick = [this](int row, int column, bool alt) { return Listbox1_CellClick(row, column, alt); };
    Listbox1->DoubleClick = [this] { Listbox1_DoubleClick(); };
    const QFont listFont = banglaFont(18, Titbits::textBold).font();
    Listbox1->setFont(listFont);
    // A row is at least 22 pixels high, and higher when the font needs it: a font 27 pixels high
    // gives 29.
    Listbox1->verticalHeader()->setDefaultSectionSize(std::max(22, QFontMetrics(listFont).height() + 2));
    Listbox1->setAccessibleName(txt::Titbits::kInserter(lang()));

    // alphaMenu_Open: the letters, then the layout for an open statistics window.
    alphaMenu->addItems(InserterWords::banglaAlphabet());
    alphaMenu->setFont(banglaFont(15, true).font());
    alphaMenu->setAccessibleName(txt::Titbits::kInserter(lang()));
    // Connected after the letters are added, so filling the menu does not run the handler. The
    // call below then shows the first letter, and it needs the model and the list set up above.
    connect(alphaMenu, &QComboBox::currentIndexChanged, this, &InserterWin::alphaMenu_Change);
    alphaMenu_Change();
    // Decided once, here. The hints shown below and the positions in Event_Open() follow it, so a
    // host opened later does not change the layout of this window.
    m_statisticsLayout = BanglaInserterHost::singleWordHostOpen();

    // Label1_Open and Label2_Open: the hints, in Bangla in the Bangla interface.
    const bool bangla = Titbits::banglaInUse();
    Label1->setText(txt::InserterWin::kClickWrd(lang()));
    Label2->setText(txt::InserterWin::kClickWrdSingle(lang()));
    for (QLabel *label : {Label1, Label2})
        label->setFont((bangla ? banglaFont(16, true) : smallFont()).font());
    Label1->setVisible(!m_statisticsLayout);
    Label2->setVisible(m_statisticsLayout);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &InserterWin::Timer1_Action);
    Timer1.start();

    Event_Open();
}

// Runs at the end of the constructor, since placing needs the controls, their fonts and the chosen
// layout.
void InserterWin::Event_Open()
{
    if (QWidget *books = BooksTableWindow::lastOpen())
        books->close();
    setWindowTitle(txt::Titbits::kInserter(lang()));
    // A stored size below the minimum gives way to the size set in the constructor, 384 high and
    // 340 wide.
    const int height = Titbits::insertHeight < minimumHeight() ? this->height() : int(Titbits::insertHeight);
    const int width = Titbits::insertWidth < minimumWidth() ? this->width() : int(Titbits::insertWidth);
    tempHeightIns = height;
    tempWidthIns = width;
    resize(width, height);
    Titbits::moveContent(this, QPoint(Titbits::insertLeft, Titbits::insertTop));
    Titbits::resetBounds(this);

    const bool bangla = Titbits::banglaInUse();
    if (m_statisticsLayout) {
        m_labelTop = bangla ? 5 : 3;
        m_labelHeight = 22;
        m_menuTop = 25;
    } else {
        m_labelTop = bangla ? 4 : 2;
        m_labelHeight = bangla ? 39 : 29;
        m_menuTop = bangla ? 48 : 34;
    }
    // With the longer hint outside Bangla the menu starts at 34 and the list at 64. These are
    // least positions, which placeControls() may move down.
    m_listTop = m_menuTop + 30;
    placeControls();
}

void InserterWin::placeControls()
{
    // A hint that wraps to more lines than its design height pushes the
    // letters and the list down rather than losing its last line.
    QLabel *label = m_statisticsLayout ? Label2 : Label1;
    const int labelHeight = std::max(m_labelHeight, label->heightForWidth(width() - 7));
    label->setGeometry(7, m_labelTop, width() - 7, labelHeight);
    const QSize menu = alphaMenu->sizeHint();
    // With a label top of 2 and a hint that needs 44 pixels, the menu goes to 2 + 44 + 3 = 49
    // instead of 34.
    const int menuTop = std::max(m_menuTop, m_labelTop + labelHeight + 3);
    alphaMenu->setGeometry(6, menuTop, std::max(50, menu.width()), std::max(20, std::min(menu.height(), 28)));
    // QRect::bottom() is the last row inside the rectangle, so + 4 leaves three pixels free. A
    // menu at 34 and 28 high has its bottom at 61, which puts the list at 65.
    const int listTop = std::max(m_listTop, alphaMenu->geometry().bottom() + 4);
    Listbox1->setGeometry(0, listTop, width(), height() - listTop);
}

// Also called directly, from the constructor and from chooseLetter(). The hover is reset first
// because it belongs to the rows about to go. The first column stays visible even when empty, so
// the table keeps at least one column.
void InserterWin::alphaMenu_Change()
{
    if (alphaMenu->count() == 0)
        return;
    Listbox1->resetHover();
    model.setRows(InserterWords::rowsOf(lists(), alphaMenu->currentIndex()));
    // A column without entries under the letter is not seen; the others share the width.
    for (int c = 0; c < InserterWords::columnCount; ++c)
        Listbox1->setColumnHidden(c, c > 0 && model.rows().cells[c].isEmpty());
    Listbox1->scrollToTop();
}

// Gives the host the trimmed word and the state of the Alt key. A blank cell or the lack of a host
// inserts nothing.
bool InserterWin::Listbox1_CellClick(int row, int column, bool alt)
{
    if (model.rowCount() == 0)
        return true;
    const QString word = model.rows().cell(row, column).trimmed();
    if (word.isEmpty())
        return false;
    BanglaInserterHost *host = BanglaInserterHost::current();
    if (!host)
        return false;
    host->insertWord(word, alt);
    return host->singleWordHost();
}

// Closes the window when no host is there or when searchInsertedWords() returns true; otherwise it
// stays open for more words.
void InserterWin::Listbox1_DoubleClick()
{
    BanglaInserterHost *host = BanglaInserterHost::current();
    if (!host || host->searchInsertedWords())
        close();
}

void InserterWin::Timer1_Action()
{
    if (QWidget *books = BooksTableWindow::lastOpen())
        books->close();
    // Clicking in the inserter makes it the active window itself, so the check looks at the last
    // one besides it.
    if (!BanglaInserterHost::serves(WindowOrder::lastActiveBesides(this)))
        close();
}

QWidget *InserterWin::servedWindow() const
{
    return WindowOrder::lastActiveBesides(this);
}

int InserterWin::letterRow() const
{
    return alphaMenu->currentIndex();
}

void InserterWin::chooseLetter(int row)
{
    if (row < 0 || row >= alphaMenu->count())
        return;
    // QComboBox sends no change signal when the current row is chosen again, so the rows are
    // refreshed by a direct call.
    if (row == alphaMenu->currentIndex())
        alphaMenu_Change();
    else
        alphaMenu->setCurrentIndex(row);
}

void InserterWin::setListBold(bool bold)
{
    QFont font = Listbox1->font();
    font.setBold(bold);
    Listbox1->setFont(font);
}

// An Alt-click on the window's background or on the one-line hint empties the
// list of words of the page shown.
void InserterWin::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!event->modifiers().testFlag(Qt::AltModifier) || childAt(event->position().toPoint()) == Label1)
        return;
    if (BanglaInserterHost *host = BanglaInserterHost::current(); host && !host->singleWordHost())
        host->clearInsertedWords();
}

void InserterWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A maximised size is not recorded here, as closeEvent() stores these two values as the normal
    // size.
    if (!isMax) {
        tempHeightIns = height();
        tempWidthIns = width();
    }
    placeControls();
}

void InserterWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        isMax = isMaximized();
}

void InserterWin::closeEvent(QCloseEvent *event)
{
    // geometry() leaves out the window frame, which matches the placing of the content in
    // Event_Open(). The timer is stopped so that its check does not go on for a closed window.
    Settings::set<PrefsField::insertTop>(qint16(geometry().y()));
    Settings::set<PrefsField::insertLeft>(qint16(geometry().x()));
    Settings::set<PrefsField::insertHeight>(qint16(tempHeightIns));
    Settings::set<PrefsField::insertWidth>(qint16(tempWidthIns));
    Timer1.stop();
    QWidget::closeEvent(event);
}
