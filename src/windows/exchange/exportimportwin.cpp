/*
 * Lists entries of one kind with tick boxes and either writes them to an exchange file or stores
 * them in the user database. open() takes the mode, the kind, the database and the rows; each list
 * item then carries an index into m_entries, through which the selection, the ticks and both
 * action buttons reach their entry. The constructor lays the controls out for an export, and
 * setCaptions() turns them to an import. Placement runs in two steps whose order matters:
 * AnchorLayout places the controls, then DoResizing() divides the import page between its two text
 * areas.
 */
#include "exportimportwin.h"

#include "controls/boxlists.h"
#include "controls/filedialoglist.h"
#include "fileio/dialogfolder.h"
#include "fileio/fileproblem.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designrows.h"
#include "pagekit/listbox.h"
#include "pagekit/longruns.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/taborder.h"
#include "scripture/store/bookorder.h"
#include "settings/settings.h"
#include "shell/filetypes.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "userdata/entrysize.h"
#include "userdata/userdatabase.h"
#include "windowkit/windowroles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QPlainTextEdit>

namespace {

// The role under which an item keeps its index in m_entries. The entry is found from the item and
// not from the row number.
constexpr int entryRole = Qt::UserRole;

// Theo leaves the switch by its break and shares the last return with a number that matches no
// kind, so each path gives a file type.
const FileType &fileTypeOf(int kind)
{
    switch (EntryKind(kind)) {
    case EntryKind::Intros: return FileTypes1::VersiloIntrod();
    case EntryKind::Notes: return FileTypes1::VersiloNotes();
    case EntryKind::Theo: break;
    }
    return FileTypes1::VersiloTheo();
}

// The cases run as in fileTypeOf(), so the name offered and the file type of the dialog belong to
// the same kind.
QString suggestedName(int kind)
{
    switch (EntryKind(kind)) {
    case EntryKind::Intros: return QStringLiteral("Versilo Introd.introlb");
    case EntryKind::Notes: return QStringLiteral("Versilo Notes.notelb");
    case EntryKind::Theo: break;
    }
    return QStringLiteral("Versilo Theo.theolb");
}

// The main window's search buttons in the Bangla interface: their letters
// and their height. The window's buttons take the same face two sizes
// smaller, bold, at the same height.
constexpr int banglaSearchButtonSize = 18;
constexpr int banglaSearchButtonHeight = 24;

// Gives bold letters of 18 - 2 = 16 pixels.
QFont banglaButtonFont()
{
    QFont font(Titbits::banglaFamily());
    font.setPixelSize(banglaSearchButtonSize - 2);
    font.setBold(true);
    return font;
}

// The count of entries written, under a message in the system's language,
// in that language's digits.
QString entriesWritten(qsizetype count)
{
    return txt::ExportImportWin::kImpCount().arg(FileIO::shownNumber(count, QString()));
}

// Sizes in pixels, as the design measured them.
QFont banglaFontAt(int size, bool bold)
{
    QFont font(Titbits::banglaFamily());
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

} // namespace

// Controls are made at the design size, then turned to Bangla if that is the interface language,
// and the stored size comes last. Everything here is set for an export, since the mode is not
// known before open().
ExportImportWin::ExportImportWin()
{
    // A close box alone: no minimise, maximise or full-screen button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // While it is open the rest of the program takes no input.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(txt::Titbits::kExport());
    setMinimumSize(designWidth, minimumHeight);
    resize(designWidth, designHeight);
    createControls();
    applyInterfaceLanguage();
    // A stored size below the minimum, as on the first run, is no stored size.
    if (Titbits::impExpH < minimumHeight)
        Settings::set<PrefsField::impExpH>(qint16(height()));
    // The window still has its design size here, so a stored width below 704 becomes 704, as a
    // height below 260 becomes 400 just above. The resize that follows relies on Titbits holding
    // the new values.
    if (Titbits::impExpW < designWidth)
        Settings::set<PrefsField::impExpW>(qint16(width()));
    resize(Titbits::impExpW, Titbits::impExpH);
}

// Page 0 of PagePanel1 holds the one text area of an export, page 1 the two areas and headings of
// an import. The signals are connected after the controls are made, since the handlers reach
// several of them.
void ExportImportWin::createControls()
{
    m_anchors = new AnchorLayout(this, QPoint(0, 0), QSize(designWidth, designHeight));
    using namespace Anchor;
    // Registers a control with the layout under its object name. Rectangles are in window
    // coordinates even for a control on a page: TextArea1 at x 163 lies one pixel inside the
    // panel, which starts at 162.
    const auto place = [this](QWidget *w, const char *name, QWidget *parent, QRect rect, unsigned locks) {
        w->setObjectName(QLatin1String(name));
        m_anchors->add(w, name, -1, parent, rect, locks);
    };

    Listbox1 = new ListBox(this);
    Listbox1->setColumnCount(2);
    Listbox1->setColumnWidths(QStringLiteral("164,0"));
    Listbox1->setFrameShape(QFrame::NoFrame);
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setFont(banglaFontAt(18, false));
    Listbox1->setDefaultRowHeight(20);
        Listbox1->CellBackgroundPaint = [this](QPainter &g, int, int, const QRect &cell) {
        return PageControls::paintListBase(Listbox1, g, cell);
    };
    // The height of 335 - 2 = 333 appears again in setCaptions(), which takes it off to get the
    // height for an import. Change both together.
    place(Listbox1, "Listbox1", nullptr, {0, 26, 160, 335 - 2}, LockLeft | LockTop | LockBottom);

    PushButton2 = new QPushButton(txt::ExportImportWin::kSelData(), this);
    place(PushButton2, "PushButton2", nullptr, {353, 374, 188, 20}, LockLeft | LockBottom);
    PushButton1 = new QPushButton(txt::ExportImportWin::kProcAll(), this);
    place(PushButton1, "PushButton1", nullptr, {164, 374, 144, 20}, LockLeft | LockBottom);
    PushButton3 = new QPushButton(txt::ExportImportWin::kDone(), this);
    place(PushButton3, "PushButton3", nullptr, {623, 374, 75, 20}, LockRight | LockBottom);

    PagePanel1 = new QStackedWidget(this);
    place(PagePanel1, "PagePanel1", nullptr, {162, 1, 554, 370}, LockLeft | LockTop | LockRight | LockBottom);
    auto *exportPage = new QWidget(PagePanel1);
    auto *importPage = new QWidget(PagePanel1);
    PagePanel1->addWidget(exportPage);
    PagePanel1->addWidget(importPage);
    // The area is a child of its page, so that it shows and hides with it, but it is laid out
    // against PagePanel1.
    const auto textArea = [&](QWidget *page, const char *name, QRect rect) {
        auto *area = new QPlainTextEdit(page);
        setUpTextArea(area);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The size the main window's text had when this window was made.
        QFont font(Titbits::banglaFamily());
        font.setPointSize(mainWinState().fontsizeLB);
        font.setBold(Titbits::textBold);
        area->setFont(font);
        place(area, name, PagePanel1, rect, LockLeft | LockTop | LockRight | LockBottom);
        return area;
    };
    TextArea1 = textArea(exportPage, "TextArea1", {163, 26, 544, 336});
    TextArea2 = textArea(importPage, "TextArea2", {166, 46, 290, 316});
    TextArea3 = textArea(importPage, "TextArea3", {414, 46, 290, 316});
    Label1 = new QLabel(txt::ExportImportWin::kDataOld(), importPage);
    place(Label1, "Label1", PagePanel1, {172, 26, 184, 20}, LockLeft | LockTop);
    Label2 = new QLabel(txt::ExportImportWin::kDataNew(), importPage);
    place(Label2, "Label2", PagePanel1, {418, 26, 174, 20}, LockLeft | LockTop);
    // Belongs to an import and stays hidden until setCaptions() shows it. It is a child of the
    // window, not of the import page, because it starts above the list at x 8 and runs across
    // both.
    Label3 = new QLabel(txt::ExportImportWin::kImpExpl(), this);
    Label3->setFont(smallFont().font());
    Label3->hide();
    place(Label3, "Label3", nullptr, {8, 6, 690, 22}, LockLeft | LockTop | LockRight);
    for (QPushButton *button : {PushButton1, PushButton2, PushButton3})
        button->setAutoDefault(false);

    connect(Listbox1, &QTreeWidget::itemSelectionChanged, this, &ExportImportWin::Listbox1_Change);
    // addRows() sets flags, tick and index one after another, and itemChanged can report each of
    // these steps, hence the test of adding. Ticks are in column 0, so changes elsewhere do not
    // concern the buttons.
    connect(Listbox1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int column) {
        if (column == 0 && !adding)
            Listbox1_CellAction();
    });
    connect(PushButton1, &QPushButton::clicked, this, &ExportImportWin::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &ExportImportWin::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &ExportImportWin::PushButton3_Action);
    nameControls();
    const std::pair<QWidget *, int> tabs[] = {{Listbox1, 1}, {PagePanel1, 2}, {TextArea1, 0}, {TextArea2, 0},
                                              {TextArea3, 1}, {PushButton1, 3}, {PushButton2, 4}, {PushButton3, 5}};
    for (const auto &[control, tab] : tabs)
        TabOrder::setIndex(control, tab);
    TabOrder::apply(this);
}

// The list and the text areas have no caption of their own: the comparison's
// areas are named by the headings above them.
void ExportImportWin::nameControls()
{
    // Copies the captions as they stand now, so a change of caption has to be followed by a new
    // call. setCaptions() changes only the buttons and renames those itself.
    const QString lang = Titbits::interfaceLanguage();
    Listbox1->setAccessibleName(txt::ExportImportWin::kEntryList(lang));
    TextArea1->setAccessibleName(txt::ExportImportWin::kEntryText(lang));
    TextArea2->setAccessibleName(Label1->text());
    TextArea3->setAccessibleName(Label2->text());
    for (QPushButton *button : {PushButton1, PushButton2, PushButton3})
        button->setAccessibleName(button->text());
}

void ExportImportWin::applyInterfaceLanguage()
{
    // createControls() has already given the captions and fonts for the other case, so there is
    // nothing to do without Bangla.
    if (!Titbits::banglaInUse())
        return;
    const QString bn = QStringLiteral("bn");
    setWindowTitle(txt::Titbits::kExport(bn));
    PushButton1->setText(txt::ExportImportWin::kProcAll(bn));
    PushButton2->setText(txt::ExportImportWin::kSelData(bn));
    PushButton3->setText(txt::ExportImportWin::kDone(bn));
    for (QPushButton *button : {PushButton1, PushButton2, PushButton3}) {
        button->setFont(banglaButtonFont());
        // adjust() takes differences, not new sizes: a button with a base height of 20 gets 24 -
        // 20 = 4 pixels more.
        m_anchors->adjust(button, 0, 0, 0, banglaSearchButtonHeight - m_anchors->entry(button)->base().height());
    }
    // Comes after the new texts and the new font, since it measures the buttons with both.
    widenToCaptions();
    Label1->setText(txt::ExportImportWin::kDataOld(bn));
    Label2->setText(txt::ExportImportWin::kDataNew(bn));
    Label3->setText(txt::ExportImportWin::kImpExpl(bn));
    for (QLabel *label : {Label1, Label2}) {
        label->setFont(banglaFontAt(16, true));
        // The heading goes from y 26 to 22 and from 20 to 25 pixels high, so its lower edge moves
        // by one pixel only, from 46 to 47.
        m_anchors->adjust(label, 0, -4, 0, 5);
    }
    Label3->setFont(banglaFontAt(15, true));
    m_anchors->adjust(Label3, 0, -8, 0, 5);
    nameControls();
}

// Turns the window from its export form to its import form. open() calls it after the rows are in
// and before it selects one. The moves below are differences from the export layout, so they are
// meant to be applied to that layout once.
void ExportImportWin::setCaptions()
{
    const QString lang = Titbits::banglaInUse() ? QStringLiteral("bn") : QString();
    Label3->show();
    PushButton1->setText(txt::ExportImportWin::kMerge(lang));
    PushButton2->setText(txt::ExportImportWin::kReplaceNew(lang));
    PushButton3->setText(txt::Titbits::kCancel(lang));
    // PushButton2 moves left and grows. From its design place at x 353 and 188 wide, Bangla gives
    // x 313 and 282 wide, ending at 595; Italian gives 318 and 272, ending at 590; otherwise 318
    // and 232, ending at 550. Each stays right of the design edge of PushButton1 at 308 and left
    // of PushButton3 at 623.
    const int widen = Titbits::banglaInUse() ? 44 + 50 : Titbits::systemIsItalian ? 44 + 40 : 44;
    m_anchors->adjust(PushButton2, Titbits::banglaInUse() ? -40 : -35, 0, widen);
    // The list starts level with the two comparison areas.
    m_anchors->adjust(Listbox1, 0, 46 - 26, 0, 316 - 1 - 333);
    PagePanel1->setCurrentIndex(1);
    setWindowTitle(txt::Titbits::kImport(lang));
    for (QPushButton *button : {PushButton1, PushButton2, PushButton3})
        button->setAccessibleName(button->text());
    widenToCaptions();
    // relayout() applies the adjusted entries. DoResizing() has to come after it, because it
    // starts from the geometry of the areas and replaces part of it.
    m_anchors->relayout();
    DoResizing();
}

// The captions were measured in a narrower face than this platform's: a
// button whose caption would be cut grows to the right, as far as the next
// button leaves room, and a caption still too long there takes narrower
// letters, so that every caption shows whole at the window's smallest width.
void ExportImportWin::widenToCaptions()
{
    constexpr int gap = 6;
    const std::pair<QPushButton *, QPushButton *> row[] = {{PushButton1, PushButton2}, {PushButton2, PushButton3}};
    for (const auto &[button, next] : row) {
        // The window runs through this again when setCaptions() changes the texts. Narrowed
        // letters from an earlier pass are set back first, or sizeHint() would measure the new
        // caption too small.
        QFont font = button->font();
        font.setStretch(QFont::Unstretched);
        button->setFont(font);
        const QRect at = m_anchors->entry(button)->base();
        // The room ends 6 pixels before the next button. With the design places, PushButton1 at
        // 164 has 353 - 6 - 164 = 183 pixels. Only widths change here, so the left edges used for
        // the measuring stay put.
        const int room = m_anchors->entry(next)->base().left() - gap - at.left();
        const int wanted = std::max(at.width(), button->sizeHint().width());
        const int width = std::min(wanted, room);
        if (width != at.width())
            m_anchors->adjust(button, 0, 0, width - at.width(), 0);
        // The caption fits in the width just given, so the letters keep their normal width.
        if (wanted <= width)
            continue;
        const qreal text = QFontMetricsF(font).horizontalAdvance(button->text());
        const qreal frame = button->sizeHint().width() - text;
        // Only the letters can shrink, so the frame is taken off first. With a width of 200, a
        // frame of 20 and a text of 240, the stretch is 100 * 180 / 240 = 75 percent. QFont takes
        // no stretch below 1, hence the lower bound.
        font.setStretch(std::max(1, int(100.0 * (width - frame) / text)));
        button->setFont(font);
    }
}

// The mode and the kind are set first, because the sorting, the captions and the button states
// below depend on them.
void ExportImportWin::open(const ExchangeRows &rows, const ExchangeHost &host)
{
    isExport = rows.isExport;
    impExpIdx = int(rows.kind);
    m_database = host.database;
    if (host.owner && parentWidget() != host.owner) {
        // Passing the flags keeps it a window of its own; setParent() without them would make it a
        // child inside the owner. A change of parent also hides a widget, and show() at the end
        // brings it back.
        setParent(host.owner, windowFlags());
    }
    // Sorting works on a copy, as the rows handed in are const. Without the book order they keep
    // the order in which they came.
    QList<ListedEntry> ordered = rows.rows;
    if (Titbits::sortByBookOrder)
        ExchangeListing::orderByBook(rows.kind, isExport, ordered, Titbits::bookSortDict);
    // Holds back the handlers of the list while it fills: an item exists before it has its index
    // and before its entry is in m_entries.
    adding = true;
    addRows(ordered);
    adding = false;
    // setCaptions() brings up page 1 before a row is selected, since Listbox1_Change() fills the
    // areas of the page shown. An empty list has no first item, and nothing is selected then.
    if (!isExport) {
        setCaptions();
        if (QTreeWidgetItem *first = rowItem(0))
            Listbox1->setCurrentItem(first);
    }
    // The ticks were set while adding held the handler back, so the buttons get their first state
    // here.
    Listbox1_CellAction();
    // The window manager places it; a size kept from a larger screen would
    // reach past this one.
    Titbits::fitFrameToScreen(this);
    show();
    activateWindow();
}

void ExportImportWin::addRows(const QList<ListedEntry> &rows)
{
    for (const ListedEntry &entry : rows) {
        QTreeWidgetItem *item = Listbox1->AddRow(entry.shown);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        // The size before the append is the index the entry is about to get: 0 for the first one.
        // The two lines must keep this order.
        item->setData(0, entryRole, int(m_entries.size()));
        m_entries.append(entry);
    }
}

QTreeWidgetItem *ExportImportWin::rowItem(int row) const
{
    return row < Listbox1->topLevelItemCount() ? Listbox1->topLevelItem(row) : nullptr;
}

// Follows the items of the list, not m_entries, so the result has the order shown. It holds
// copies: importRows() can replace their texts and a later try still starts from the unchanged
// entries.
QList<ListedEntry> ExportImportWin::rows(bool tickedOnly) const
{
    QList<ListedEntry> result;
    for (int row = 0; row < Listbox1->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = Listbox1->topLevelItem(row);
        if (!tickedOnly || item->checkState(0) == Qt::Checked)
            result.append(m_entries.at(item->data(0, entryRole).toInt()));
    }
    return result;
}

// The current page tells which areas to fill. In a comparison TextArea2 takes the registered text
// and TextArea3 the incoming one, matching the headings above them. With no row selected all three
// are emptied.
void ExportImportWin::Listbox1_Change()
{
    if (adding)
        return;
    const int row = PageControls::firstSelectedRow(Listbox1);
    if (row < 0) {
        for (QPlainTextEdit *area : {TextArea1, TextArea2, TextArea3})
            area->clear();
        return;
    }
    const ListedEntry &entry = m_entries.at(Listbox1->topLevelItem(row)->data(0, entryRole).toInt());
    if (PagePanel1->currentIndex() == 0) {
        LongRuns::showPlainText(TextArea1, entry.text);
    } else {
        LongRuns::showPlainText(TextArea2, entry.registered);
        LongRuns::showPlainText(TextArea3, entry.text);
    }
}

// In an export PushButton1 takes the whole list and needs no tick. In an import both buttons work
// on ticked rows, so both are off without one. The loop stops at the first tick found.
void ExportImportWin::Listbox1_CellAction()
{
    bool someTicked = false;
    for (int row = 0; row < Listbox1->topLevelItemCount() && !someTicked; ++row)
        someTicked = Listbox1->topLevelItem(row)->checkState(0) == Qt::Checked;
    PushButton1->setEnabled(isExport || someTicked);
    PushButton2->setEnabled(someTicked);
}

// In an export this writes all listed entries, ticked or not; in an import it joins each ticked
// entry with the registered text.
void ExportImportWin::PushButton1_Action()
{
    if (isExport)
        exportRows(false);
    else
        importRows(true);
}

// In an export this writes the ticked entries only; in an import the incoming text is stored as it
// came, without merging.
void ExportImportWin::PushButton2_Action()
{
    if (isExport)
        exportRows(true);
    else
        importRows(false);
}

void ExportImportWin::PushButton3_Action()
{
    close();
}

// When chooseDestination is set, it answers and no dialog opens. exportRows() takes an empty
// result as no destination and stops without a message.
QString ExportImportWin::askDestination(const QString &suggested)
{
    if (chooseDestination)
        return chooseDestination(suggested);
    // The prompt follows the system's language, not the interface choice.
    const QString lang = Titbits::systemIsBangla ? QStringLiteral("bn") : QString();
    const FileType &type = fileTypeOf(impExpIdx);
    QFileDialog dialog(this, txt::Titbits::kSelDest(lang), FileIO::dialogFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(FileTypes::nameFilters(type.name));
    // A name typed without the extension still gets it, so the file can be
    // opened as what it is.
    dialog.setDefaultSuffix(type.extensionList().value(0));
    dialog.selectFile(suggested);
    return FileDialogList::chosenFile(dialog);
}

void ExportImportWin::message(const QString &text, const QString &explanation)
{
    if (tell) {
        tell(text, explanation);
        return;
    }
    BoxLists::Box box(QMessageBox::Information, text, QMessageBox::Ok, this);
    BoxLists::setExplanation(box, explanation);
    box.exec();
}

// The window stays open after success and after failure, so the user can try again or export
// another choice.
void ExportImportWin::exportRows(bool tickedOnly)
{
    const QString path = askDestination(suggestedName(impExpIdx));
    if (path.isEmpty())
        return;
    QList<ExchangeRecord> records;
    // The file gets just the key and the text of an entry.
    for (const ListedEntry &entry : rows(tickedOnly))
        records.append({entry.key, entry.text});
    QString error;
    if (!ExchangeFile::write(path, EntryKind(impExpIdx), records, &error)) {
        message(txt::ExportImportWin::kExpFailed(), error);
        return;
    }
    message(txt::ExportImportWin::kExpDonePart(), QString());
}

void ExportImportWin::importRows(bool merge)
{
    // These are copies, so the merged texts set below never reach m_entries.
    QList<ListedEntry> ticked = rows(true);
    if (ticked.isEmpty()) {
        message(txt::ExportImportWin::kImpNone(), entriesWritten(0));
        return;
    }
    if (merge) {
        // Each half keeps the bound; joined, they may pass it.
        QStringList tooLarge;
        for (ListedEntry &entry : ticked) {
            entry.text = ExchangeListing::merged(entry);
            if (!EntrySize::fits(entry.text))
                tooLarge << entry.shown;
        }
        // One entry past the bound stops the whole import before anything is stored. The message
        // names all such entries, one to a line, so the user can untick them and try again.
        if (!tooLarge.isEmpty()) {
            message(txt::ExportImportWin::kMergeTooLarge(), tooLarge.join(QLatin1Char('\n')));
            return;
        }
    }
    // All the ticked entries are stored or none is; the database has told the
    // user why when it fails, and the rows stay for another try.
    if (!m_database || !ExchangeListing::store(EntryKind(impExpIdx), ticked, *m_database)) {
        message(txt::ExportImportWin::kImpFailed(), entriesWritten(0));
        return;
    }
    message(txt::ExportImportWin::kImpDone(), entriesWritten(ticked.size()));
    // Read before close(). Nothing after that call uses a member of this window, so the lines
    // below hold even if closing ends its life.
    const auto kind = EntryKind(impExpIdx);
    close();
    // An open editor shows the imported entries, not what it read before.
    if (auto *editor = dynamic_cast<EntryEditorWindow *>(EntryEditorWindow::lastOpen()))
        editor->entriesImported(kind);
}

void ExportImportWin::DoResizing()
{
    // An export shows a single area, which its anchors already stretch with the window.
    if (isExport)
        return;
    // Half of what remains beside the list. At width 704 this is (704 - 166 - 6) / 2 = 266 pixels
    // for each area.
    const int w = (width() - 166 - 6) / 2;
    const QRect area2 = TextArea2->geometry();
    const QRect area3 = TextArea3->geometry();
    // The page starts at x 162 of the window.
    constexpr int pageLeft = 162;
    // Positions are relative to the page. At width 704 TextArea2 runs from 4 to 270 and TextArea3
    // starts at 704 - 266 - 162 = 276, which leaves the gap of 6. Label2 stands 6 further in, at
    // 282.
    TextArea2->setGeometry(area2.x(), area2.y(), w, area2.height());
    TextArea3->setGeometry(width() - w - pageLeft, area3.y(), w, area3.height());
    Label2->move(width() - w - pageLeft + 6, Label2->y());
}

void ExportImportWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_anchors->relayout();
    DoResizing();
}

void ExportImportWin::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget does not close on Escape as a QDialog does, so the key is handled here in
    // the same way as PushButton3.
    if (event->key() == Qt::Key_Escape) {
        PushButton3_Action();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box, Escape, PushButton3 and a finished import all end here through close(), so each
// of them keeps the window's size for the next time.
void ExportImportWin::closeEvent(QCloseEvent *event)
{
    Settings::set<PrefsField::impExpH>(qint16(height()));
    Settings::set<PrefsField::impExpW>(qint16(width()));
    event->accept();
}

// The host function is copied into the handler, which outlives this call, and runs at each
// request, so the owner and the database are those of that moment.
void serveExportImportWin(std::function<ExchangeHost()> host)
{
    WindowRequests::serve<WindowRequest::ExportImport>([host](const ExchangeRows &rows) {
        // The window takes one list and never adds to it. Documents wait for
        // it to close (the application holds them while a modal window is
        // open), and the menus cannot reach past it.
        if (ExportImportWin::exists()) {
            qWarning("The export and import window is open; %lld more rows were not added to it.",
                     qlonglong(rows.rows.size()));
            return;
        }
        // Without a host function both pointers are null. An export needs no database; an import
        // then ends with the failure message of importRows().
        ExportImportWin::instance().open(rows, host ? host() : ExchangeHost{});
    });
}
