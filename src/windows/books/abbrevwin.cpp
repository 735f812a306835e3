/*
 * Shows the books and their abbreviations in one of two layouts and writes a clicked cell into the
 * entry editor. Each radio button stands for a layout: switching it on has DoSorting rebuild the
 * rows through BookRows and then saves the choice. The constructor makes these connections before
 * Event_Open checks the saved button, so that this first check also fills the list. The editor is
 * looked up anew at each click, since it may have come or gone while the table stayed open.
 */
#include "abbrevwin.h"

#include "bookrows.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/listbox.h"
#include "refwindows/refswindows.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/screens.h"
#include "windowkit/windoworder.h"
#include "windowkit/windowrequests.h"
#include "windowkit/windowroles.h"
#include "controls/boxlists.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTextCursor>

namespace {

constexpr int windowWidth = 200;
constexpr int designHeight = 360;
constexpr int lowestHeight = 200;

QString listLanguage()
{
    return Titbits::interfaceLanguage();
}

// Sizes in pixels: the design's sizes are screen pixels, and the rows are
// 20 pixels high.
QFont banglaFont(bool bold, int pixels = 16)
{
    QFont font(Titbits::banglaFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

abbrevWin::abbrevWin()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("abbrevWin"));
    // Minimum and maximum share one width, so only the height can change.
    setMinimumSize(windowWidth, lowestHeight);
    setMaximumSize(windowWidth, 32000);
    resize(windowWidth, designHeight);
    const bool bangla = Titbits::banglaInUse();

    Listbox1 = new ListBox(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setColumnCount(3);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setAccessibleName(txt::Titbits::kBooksName(listLanguage()));
    if (bangla) {
        Listbox1->setFont(banglaFont(false));
        Listbox1->setDefaultRowHeight(20);
    }
    Listbox1->CellBackgroundPaint = [this](QPainter &g, int row, int, const QRect &cell) {
        return CellBackgroundPaint(g, row, cell);
    };
    connect(Listbox1, &ListBox::CellClick, this, [this](int row, int column) {
        // The selection goes once an editor was there to take the text, even if it refused it.
        // With a blank cell or no editor the row stays selected.
        if (Listbox1_CellClick(row, column))
            Listbox1->clearSelection();
    });

    const QString captions[2] = {txt::abbrevWin::kBookAbbr(listLanguage()), txt::abbrevWin::kAbbrBook(listLanguage())};
    const QRect places[2] = {QRect(2, 4, 94, 20), QRect(98, 4, 100, 20)};
    // The index of a button is also its sorting mode: 0 puts the book first, 1 the abbreviation.
    for (int i = 0; i < 2; ++i) {
        RadioButton1[i] = new QRadioButton(captions[i], this);
        RadioButton1[i]->setGeometry(places[i]);
        RadioButton1[i]->setAccessibleName(captions[i]);
        if (bangla)
            RadioButton1[i]->setFont(banglaFont(true, 13));
        // The button going off reports as well; without the test its layout would be built and
        // saved too.
        connect(RadioButton1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RadioButton1_Action(i);
        });
    }

    // The Old Testament's order and the interface language can change while
    // the window is open; the abbreviation layout is sorted whatever the order.
    connect(&Settings::instance(), &Settings::changed, this, [this](PrefsField field) {
        if (field == PrefsField::sortByBookOrder && Titbits::abbrevSortMode == 0)
            DoSorting(0);
    });
    // Comes last, because checking the saved button fills the list through the connections made
    // above.
    Event_Open();
}

void abbrevWin::serve()
{
    // servedWindow relies on the window order being followed.
    WindowOrder::follow();
    WindowRequests::serve<WindowRequest::Books>(&abbrevWin::toggle);
}

void abbrevWin::toggle()
{
    // The same request opens and closes: with a window open it only closes it.
    if (exists()) {
        closeIfOpen();
        return;
    }
    abbrevWin &window = instance();
    QWidget *editor = EntryEditorWindow::lastOpen();
    if (!editor) {
        // Nothing to write into: the list takes the keyboard itself, so that
        // it can be read, and closed, by keys.
        Titbits::bringForward(&window);
        return;
    }
    // The editor the names go into comes forward and keeps the keyboard,
    // with the list above it.
    Titbits::bringForward(editor);
    Titbits::showBeside(&window);
}

void abbrevWin::Event_Open()
{
    // A damaged record may hold another layout; the book-first one is shown.
    const int mode = Titbits::abbrevSortMode == 1 ? 1 : 0;
    // A new button is off, so checking it sends toggled, which fills the list and writes the mode
    // back. A stored value other than 0 or 1 is thus replaced by 0.
    RadioButton1[mode]->setChecked(true);
    setWindowTitle(txt::Titbits::kBooksName(listLanguage()));
    // Zero stands for no saved height and gives 360; a saved 150 is raised to 200.
    int height = Titbits::abbrHeight;
    if (height == 0)
        height = designHeight;
    height = std::max(height, lowestHeight);
    tempHeight = height;
    // Bounds are kept by the frame's corner, so that the title bar stays on the screen.
    resize(windowWidth, height);
    Titbits::moveContent(this, QPoint(Titbits::abbrLeft, Titbits::abbrTop));
    Titbits::resetBounds(this);
}

void abbrevWin::RadioButton1_Action(int index)
{
    DoSorting(index);
    Settings::set<PrefsField::abbrevSortMode>(index);
}

QWidget *abbrevWin::servedWindow() const
{
    // This window is left out, since the keys to be passed on are pressed in it and it would
    // otherwise name itself.
    return WindowOrder::lastActiveBesides(this);
}

void abbrevWin::DoSorting(int mode)
{
    const QString lang = listLanguage();
    const bool bangla = Titbits::banglaInUse();
    // Each catalogue text is one string with its entries parted by asterisks. Position alone ties
    // them together: the third title belongs to the third abbreviation, so both strings must keep
    // the same order.
    const QStringList titles = txt::mainWin::booksTitle(lang).split(QLatin1Char('*'));
    const QStringList tags = txt::Titbits::booksTag(lang).split(QLatin1Char('*'));
    // The book order is applied before the layout. In mode 1 the sort by abbreviation then
    // overrides it, except between entries with equal keys.
    const QList<BookRows::Row> rows = BookRows::layout(BookRows::pairs(titles, tags, Titbits::sortByBookOrder), mode);
    Listbox1->clear();
    // The titles get the wider column, the first in mode 0 and the second otherwise. Bangla goes
    // before Italian, so an Italian system showing Bangla gets the Bangla widths.
    if (mode == 0)
        Listbox1->setColumnWidths(!bangla && Titbits::systemIsItalian ? QStringLiteral("70%,30%") : QStringLiteral("65%,35%"));
    else
        Listbox1->setColumnWidths(bangla ? QStringLiteral("40%,60%")
                                         : Titbits::systemIsItalian ? QStringLiteral("32%,68%") : QStringLiteral("35%,65%"));
    for (const BookRows::Row &row : rows) {
        QTreeWidgetItem *item = Listbox1->AddRow(row.column0);
        item->setText(1, row.column1);
    }
    Listbox1->scrollToTop();
    Listbox1->clearSelection();
}

bool abbrevWin::Listbox1_CellClick(int row, int column)
{
    // A row outside the list gives no item, hence an empty text, and ends at the same test as a
    // blank cell.
    const QTreeWidgetItem *item = Listbox1->topLevelItem(row);
    const QString text = item ? item->text(column).trimmed() : QString();
    if (text.isEmpty() || !WindowRequests::available(WindowRequest::Editor))
        return false;
    QWidget *editorWindow = EntryEditorWindow::lastOpen();
    // The cast reaches insertText from the plain widget; with no editor open it gives null as
    // well, so one test covers both cases.
    auto *editor = dynamic_cast<EntryEditorWindow *>(editorWindow);
    if (!editor)
        return false;
    // The editor takes the keyboard, so that what is typed next follows the
    // name in the entry; the list stays above it for the next click.
    Titbits::bringForward(editorWindow);
    raise();
    // A refusal is told to the user in a message, and the click still counts as handled.
    if (!editor->insertText(text)) {
        BoxLists::Box box(QMessageBox::Information,
                          txt::abbrevWin::kFillField(Titbits::banglaInterface ? QStringLiteral("bn") : QString()),
                          QMessageBox::Ok, editorWindow);
        // Modal to the editor's window rather than to the whole program.
        box.setWindowModality(Qt::WindowModal);
        box.exec();
    }
    return true;
}

bool abbrevWin::CellBackgroundPaint(QPainter &g, int row, const QRect &cell) const
{
    const bool dark = Titbits::darkAppearance();
    // The values carry no alpha byte; QColor ignores alpha when made from a QRgb, so the stripes
    // are opaque.
    const QRgb even = dark ? 0x2E3339 : 0xE4F5FF;
    const QRgb odd = dark ? 0x24292F : 0xFFFFFF;
    g.fillRect(cell, QColor(row % 2 == 0 ? even : odd));
    return false;
}

void abbrevWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The radio buttons end at 24 (4 + 20), which leaves 3 pixels above the list.
    Listbox1->setGeometry(0, 27, width(), height() - 27);
    // A maximized height is not remembered, so a table closed while maximized opens at its former
    // height.
    if (!isMaximized())
        tempHeight = height();
}

void abbrevWin::closeEvent(QCloseEvent *event)
{
    Settings::set<PrefsField::abbrTop>(geometry().y());
    Settings::set<PrefsField::abbrLeft>(geometry().x());
    Settings::set<PrefsField::abbrHeight>(tempHeight);
    event->accept();
}
