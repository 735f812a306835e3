// The Texts page: the book list and testament, the columns of a book, the
// chapter and verse pop-ups, the headers and their menu, and the columns'
// keys, clicks and context menus.

#include "versionswin.h"

#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/listbox.h"
#include "pagekit/screenreadernames.h"
#include "pagekit/textareas.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "speech/speaker.h"
#include "speech/voices.h"
#include "typefaces/families.h"
#include "versions/versionbooks.h"
#include "versions/versiontexts.h"
#include "controls/boxlists.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

using namespace VersionColumns;
namespace vw = txt::versionsWin;

namespace {

constexpr int columnsLeft = 103; // PagePanel1's left edge in window coordinates
// Each column's height is the height of PagePanel1 less this top inset and the bottom gap below: a
// panel 600 pixels high gives columns of 589.
constexpr int columnTopInPanel = 5;
constexpr int columnBottomGap = 6;
// markHeaders appends this to a caption and looks for it so as not to append it twice; nameColumn
// strips it again. All of them must use the same string.
const QString headerMarker = QStringLiteral(" \u25BE");

QString lang()
{
    return Titbits::interfaceLanguage();
}

// A caption names a version when it holds its name in the system's language or in Bangla.
bool names(const QString &caption, const LocalizedConstant &constant)
{
    // A substring test, so the menu marker after the name, or words around it, do not spoil the
    // match.
    return caption.contains(constant(), Qt::CaseInsensitive)
           || caption.contains(constant(QStringLiteral("bn")), Qt::CaseInsensitive);
}

// Web pages of the header menu: articles and the sources of the texts.
const QString encyclopedia = QStringLiteral("https://en.wikipedia.org/wiki/");
const QString encyclopediaItalian = QStringLiteral("https://it.wikipedia.org/wiki/");
const QString hebrewSource = QStringLiteral("https://hb.openscriptures.org/");
const QString greekSource = QStringLiteral("https://sblgnt.com/");
const QString septuagintSource = QStringLiteral("https://www.academic-bible.com/en/online-bibles/septuagint-lxx/");
const QString vulgateSource = QStringLiteral("https://www.academic-bible.com/en/online-bibles/biblia-sacra-vulgata/");
// This address is also a signal: headerAddress returns it for the Aramaic and Syriac texts, and
// Label0_MouseDown compares against it to show an explanation before the page opens.
const QString aramaicLexicon = QStringLiteral("https://cal.huc.edu/");

// Only web addresses leave the program, and only for the system browser.
void openAddress(const QString &address)
{
    // Strict parsing rejects a malformed address instead of repairing it, and the scheme test
    // below then lets only https through.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

// The list is in column order, so a position in it is also the index of the column's header and
// speak button. A panel number outside the four, such as -1 from an empty stack, gives an empty
// list, and loops over it do nothing.
QList<QTextEdit *> versionsWin::columnsOf(int panel) const
{
    switch (panel) {
    case Torah: return {thoraArea.begin(), thoraArea.end()};
    case NewTestament: return {ntArea.begin(), ntArea.end()};
    case OtherHebrew: return {otArea.begin(), otArea.end()};
    case GreekOnly: return {ketubArea.begin(), ketubArea.end()};
    default: return {};
    }
}

// Looks the area up in the four panels and lets columnKind name what stands in that place. The
// const_cast serves only the comparison of pointers. An area that is in no panel falls through to
// Peshitta.
Kind versionsWin::kindOf(const QAbstractScrollArea *area) const
{
    auto *const asColumn = qobject_cast<QTextEdit *>(const_cast<QAbstractScrollArea *>(area));
    for (int p = 0; p < 4; ++p) {
        const int column = int(columnsOf(p).indexOf(asColumn));
        if (column >= 0)
            return columnKind(Panel(p), column);
    }
    return Kind::Peshitta;
}

void versionsWin::loadOldVersions()
{
    // Texts are prepared anew at every opening, once per book.
    versionsDict.clear();
    const int text = Titbits::versionsSearchText;
    // A stored choice outside the list, for example one kept from a longer list, falls back to the
    // first row. The handler is called directly when the row is already current, because the combo
    // box reports only changes.
    const int row = text >= 0 && text < versionPop->count() ? text : 0;
    // The Search page is made anew for the text even when it is chosen already.
    if (versionPop->currentIndex() == row)
        versionPop_Change(row);
    else
        versionPop->setCurrentIndex(row);
}

// Sets only size and weight. showColumnText and SyriacPop_Change later start from the area's own
// font and replace just the family, so the 24 point bold given here stays.
void versionsWin::areas_Open()
{
    for (int p = 0; p < 4; ++p) {
        for (QTextEdit *area : columnsOf(p)) {
            QFont font = area->font();
            font.setPointSize(24);
            font.setBold(true);
            area->setFont(font);
            area->setEnabled(true);
        }
    }
    QFont font = TextArea1->font();
    font.setPointSize(24);
    font.setBold(true);
    TextArea1->setFont(font);
    TextArea1->setEnabled(true);
}

void versionsWin::Label0_Open()
{
    Label0[0]->setText(vw::kOrigVersion(lang()));
    if (bangla()) {
        for (QLabel *header : Label0) {
            QFont font = header->font();
            font.setFamily(Titbits::banglaFamily());
            font.setPixelSize(18);
            font.setBold(true);
            header->setFont(font);
            // Taller, so that the marks above and below the Bangla letters show.
            m_textsAnchors->adjust(header, 0, -3, 0, 6);
        }
    }
    // Taken after the Bangla changes, because fitHeaders starts from this font each time it looks
    // for the size that fits. A font saved earlier would bring back the wrong family and size.
    m_headerFont = Label0[0]->font();
}

void versionsWin::RadioButton1_Open()
{
    if (bangla()) {
        // Smaller than the headers' 18 pixels, so that "Old Test." fits its button in Bangla bold.
        for (QRadioButton *button : RadioButton1) {
            QFont font = button->font();
            font.setFamily(Titbits::banglaFamily());
            font.setPixelSize(13);
            font.setBold(true);
            button->setFont(font);
        }
        m_textsAnchors->adjust(RadioButton1[0], 0, -3);
    }
    // Read before RadioButton1_Action(0) runs, since that call stores 0 as the chosen testament.
    const bool newTestament = Titbits::versionsTestament == 1;
    RadioButton1[0]->setChecked(true);
    RadioButton1_Action(0);
    if (newTestament)
        Timer3->start();
}

// Switches the testament: index 0 is the Old, 1 the New. It empties the columns and pop-ups and
// fills the book list again, but chooses no book, so the columns stay empty until Listbox1_Change
// runs for a row.
void versionsWin::RadioButton1_Action(int index)
{
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
    const int panel = index == 0 ? Torah : NewTestament;
    // The stack signals only a change of page, so when the panel is already in front its handler
    // is called by hand to set captions and buttons anew.
    if (PagePanel1->currentIndex() != panel)
        PagePanel1->setCurrentIndex(panel);
    else
        PagePanel1_Change();
    // While this flag is up, the handlers of the book list and of the chapter and verse pop-ups
    // return at once. Without it, clearing and filling the lists would run them on half-made
    // contents.
    adding = true;
    PopupMenu1->clear();
    SyriacPop->setVisible(index == 1);
    PopupMenu2->clear();
    PopupMenu1->setEnabled(false);
    PopupMenu2->setEnabled(false);
    clearfields();
    Settings::set<PrefsField::versionsTestament>(index);
    Listbox1->clear();
    // The sort setting is passed on for the Old Testament only; for the New Testament the last
    // argument is false whatever the setting.
    const QList<BookRow> rows = bookRows(index, 0, -1, lang(), bangla(), index == 0 && Titbits::sortByBookOrder);
    for (const BookRow &row : rows) {
        QTreeWidgetItem *item = Listbox1->AddRow(row.title);
        // Roles carry the book's data on its row. Listbox1_Change reads back +1 as the key into
        // versionsDict, +2 as the tag for the chapter tables and +3 as the book index, so the
        // numbers must agree in both places.
        item->setData(0, Qt::UserRole, row.code);
        item->setData(0, Qt::UserRole + 1, row.nameKey);
        item->setData(0, Qt::UserRole + 2, row.banglaTag);
        item->setData(0, Qt::UserRole + 3, row.index);
    }
    Listbox1->scrollToTop();
    adding = false;
    setLabel7(QString());
}

// Empties the columns of all four panels, not just the one in front, as the next book may use
// another panel. The speak buttons stay disabled until finishBook enables them.
void versionsWin::clearfields()
{
    for (int p = 0; p < 4; ++p) {
        for (QTextEdit *area : columnsOf(p)) {
            if (!area->document()->isEmpty())
                area->clear();
        }
    }
    setLabel7(QString());
    for (speechCanvas *button : speechCanvases)
        button->setEnabled(false);
}

// The note belongs to the Old Testament and is hidden for the New. An empty tag, used while no
// book is chosen, gives the general note; the tag compared here gives the one on the Psalms.
void versionsWin::setLabel7(const QString &bookTag)
{
    if (!RadioButton1[0]->isChecked()) {
        Label7->hide();
        return;
    }
    Label7->setText(bookTag == QStringLiteral("সাম") ? vw::kPsalmExpl(lang()) : vw::kMemoryExpl(lang()));
    Label7->show();
}

// The new caption comes without the menu marker and may not fit at the present font size, so
// markHeaders has to follow once the captions of a panel are set.
void versionsWin::setHeader(int index, const QString &caption)
{
    Label0[index]->setText(caption);
    nameColumn(index);
}

// Gives the header's caption, without its marker, as accessible name to the column with the same
// index in all four panels. Panels differ in their number of columns, so an index past a panel's
// end is skipped there.
void versionsWin::nameColumn(int index)
{
    const QString name = ScreenReaderNames::spoken(Label0[index]->text().remove(headerMarker));
    for (int p = 0; p < 4; ++p) {
        const QList<QTextEdit *> columns = columnsOf(p);
        if (index < columns.size())
            columns[index]->setAccessibleName(name);
    }
}

// Can be called repeatedly, since a caption that already has the marker is left alone. The fitting
// comes last because the marker makes the text wider.
void versionsWin::markHeaders()
{
    for (QLabel *header : Label0) {
        if (!header->text().contains(headerMarker))
            header->setText(header->text() + headerMarker);
    }
    fitHeaders();
}

void versionsWin::fitHeaders()
{
    // The design's headers run under the speak buttons, and at the least
    // width a column leaves less room than a Bangla or Italian caption with
    // its marker takes: each header ends a little short of the button or
    // pop-up to its right, and a caption too wide for that at the interface's
    // size is set smaller, down to two thirds of it: the 12 pixels the
    // longest Bangla caption, the note that a book has no targum, needs there.
    constexpr int gap = 4;
    // A Bangla header of 18 pixels may go down to 12, in steps of 1. A header set in points goes
    // down in steps of 0.5: from 10 points it stops at 7, as 6.5 would be below two thirds.
    constexpr qreal smallestShare = 2.0 / 3.0;
    for (QLabel *header : Label0) {
        // isHidden asks whether the widget itself was hidden, not whether it is on screen, so the
        // fitting also works before the window is shown.
        if (header->isHidden())
            continue;
        const QRect row = header->geometry();
        int right = std::numeric_limits<int>::max();
        // A neighbour counts only if it is not hidden, starts to the right of the header's left
        // edge and shares some of its height. The nearest such neighbour sets the limit.
        const auto beside = [&](const QWidget *other) {
            if (!other->isHidden() && other->x() > row.left() && other->y() <= row.bottom()
                && other->geometry().bottom() >= row.top())
                right = std::min(right, other->x());
        };
        for (const speechCanvas *button : speechCanvases)
            beside(button);
        beside(SyriacPop);
        // With a header at x 100 and a button at x 240 the width becomes 240 - 4 - 100 = 136. With
        // no neighbour the width stays, and a neighbour that is too close still leaves 1 pixel.
        if (right != std::numeric_limits<int>::max())
            header->resize(std::max(1, right - gap - row.left()), row.height());
        // Until Label0_Open has stored the full-size font there is nothing to measure from, and
        // only the width is set.
        if (!m_headerFont)
            continue;
        QFont font = *m_headerFont;
        // Qt reports a pixel size of -1 for a font set in points, so this decides the unit for the
        // whole search.
        const bool pixels = font.pixelSize() > 0;
        const qreal full = pixels ? font.pixelSize() : font.pointSizeF();
        const qreal step = pixels ? 1.0 : 0.5;
        const qreal room = header->contentsRect().width();
        // The search starts from the full size each time, not from the header's present one, so a
        // caption shrunk earlier grows back when there is room. If even the smallest size is too
        // wide, that size is kept.
        for (qreal size = full; QFontMetricsF(font).horizontalAdvance(header->text()) > room
                                && size - step >= full * smallestShare;) {
            size -= step;
            if (pixels)
                font.setPixelSize(int(size));
            else
                font.setPointSizeF(size);
        }
        // Setting an equal font would only cause a needless new layout and repaint.
        if (header->font() != font)
            header->setFont(font);
    }
}

// Records the panel, lays out its columns and shows the headers and speak buttons it needs. Torah
// and NewTestament have fixed captions. For OtherHebrew and GreekOnly they are set in
// Listbox1_Change, since there the targum depends on the book.
void versionsWin::PagePanel1_Change()
{
    m_panel = Panel(PagePanel1->currentIndex());
    doResing();
    // Buttons 1 to 4 are hidden first and each case shows its own again. Button 0 belongs to the
    // first column, which every panel has, and is left alone.
    for (int k = 1; k < 5; ++k)
        speechCanvases[k]->hide();
    const QString l = lang();
    switch (m_panel) {
    case Torah:
        setHeader(1, vw::kLXX(l));
        setHeader(2, vw::kOnkelos(l));
        setHeader(3, vw::kNeophiti(l));
        setHeader(4, vw::kVulgata(l));
        for (int k = 2; k < 5; ++k)
            Label0[k]->show();
        for (int k = 1; k < 5; ++k)
            speechCanvases[k]->show();
        break;
    case NewTestament:
        setHeader(1, vw::kPeshitta(l));
        setHeader(2, vw::kVulgata(l));
        Label0[2]->show();
        Label0[3]->hide();
        Label0[4]->hide();
        speechCanvases[2]->show();
        // Puts the pop-up at the right end of the Peshitta column, 2 pixels in, after doResing has
        // placed that column. The sum turns panel coordinates into page ones: with PagePanel2 at
        // -6, a column at 200 that is 180 wide and a pop-up of 90 give 103 + 6 + 200 + 180 - 90 -
        // 2 = 397.
        SyriacPop->move(columnsLeft - PagePanel2->x() + ntArea[1]->x() + ntArea[1]->width() - SyriacPop->width() - 2,
                        SyriacPop->y());
        break;
    case OtherHebrew:
        for (int k = 1; k < 4; ++k)
            speechCanvases[k]->show();
        break;
    case GreekOnly:
        speechCanvases[1]->show();
        break;
    }
    markHeaders();
}

void versionsWin::doResing()
{
    // Resize events can arrive while the window is still being built, so nothing is placed until
    // these widgets exist.
    if (!PagePanel1 || !m_content || !ketubArea[1] || !SyriacPop)
        return;
    const int p = PagePanel1->currentIndex();
    if (p < 0 || p > 3)
        return;
    const int W = m_content->width();
    const QList<QTextEdit *> columns = columnsOf(p);
    const Placement place = placeColumns(Panel(p), W, columnsLeft + columns.first()->x(),
                                         speechCanvases[0]->width(), SyriacPop->width());
    // Lefts are window coordinates; the columns lie in their panel, the headers,
    // buttons and pop-up on the page, which starts 6 pixels left of the window.
    const int pageX = -PagePanel2->x();
    const int height = PagePanel1->height() - columnTopInPanel - columnBottomGap;
    for (int k = 0; k < columns.size(); ++k) {
        // The same window coordinate is shifted differently for each parent. With PagePanel2 at x
        // -6, a left of 200 becomes 97 for a column, which lies in the panel, and 206 for a button
        // or header, which lies on the page.
        columns[k]->setGeometry(place.columnLefts[k] - columnsLeft, columnTopInPanel, place.columnWidths[k], height);
        speechCanvases[k]->move(place.speakLefts[k] + pageX, speechCanvases[k]->y());
        // The first header is not moved, so placeColumns lists headers from column 1 on, and
        // column k finds its header at k - 1.
        if (k >= 1) {
            Label0[k]->setGeometry(place.headerLefts[k - 1] + pageX, Label0[k]->y(), place.headerWidths[k - 1],
                                   Label0[k]->height());
        }
    }
    // A negative left means that the placement has no position for the pop-up, which then stays
    // where it is.
    if (place.syriacLeft >= 0)
        SyriacPop->move(place.syriacLeft + pageX, SyriacPop->y());
    // Must come after the moves: the header widths just set take no account of the speak buttons,
    // and the limits depend on where the buttons now stand.
    fitHeaders();
}

// Prepares font and alignment and then puts the text in. A missing text leaves the column empty,
// which the verse jump, the clicks and the context menu take as a sign to pass over it.
void versionsWin::showColumnText(QTextEdit *area, const Column &column)
{
    QString text = column.text;
    if (text.isEmpty())
        return;
    // Right-to-left columns get breaks around their verse labels; the Peshitta gets them only in
    // the Bangla interface.
    const bool breakLabels = column.rightToLeft && (column.kind != Kind::Peshitta || bangla());
    if (breakLabels)
        text = withLabelBreaks(text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QFont font = area->font();
    // Only the family changes, and only for these kinds; the other columns keep the font they
    // have.
    if (column.kind == Kind::Hebrew || column.kind == Kind::Targum)
        font.setFamily(Titbits::hebrewFontName);
    else if (column.kind == Kind::Peshitta)
        font.setFamily(Titbits::syriacScript == 0 ? Titbits::syriacWesternFontName : Titbits::syriacFontName);
    area->setFont(font);
    QTextOption option = area->document()->defaultTextOption();
    // AlignAbsolute makes right mean the right edge. Without it Qt may swap left and right
    // according to the direction of the layout.
    option.setAlignment(column.rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute);
    area->document()->setDefaultTextOption(option);
    area->setPlainText(text);
}

// Shows the chosen book: clears the old one, hides the columns, takes the texts from versionsDict
// or makes them, brings the right panel to the front, fills it and leaves the rest to finishBook.
void versionsWin::Listbox1_Change()
{
    if (adding || PagePanel2->currentIndex() == 1)
        return;
    clearfields();
    const QList<QTreeWidgetItem *> selected = Listbox1->selectedItems();
    if (selected.isEmpty())
        return;
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
    // The columns reappear together once the book is laid out in them.
    setColumnsVisible(false);
    showWaitWindow();
    const QTreeWidgetItem *row = selected.first();
    const QString bookTag = row->data(0, Qt::UserRole + 2).toString();
    // Set before finishBook, because the chapter and verse handlers it sets off look up the verses
    // and the book code through m_book.
    m_book = row->data(0, Qt::UserRole + 3).toInt();
    setLabel7(bookTag);
    const QString key = row->data(0, Qt::UserRole + 1).toString();
    // The book's texts, made once per opening of the window.
    auto it = versionsDict.find(key);
    // The options count only when a book is first made. A changed setting for pointing or language
    // does not reach a stored book until its entry is dropped, as loadOldVersions does for all of
    // them.
    if (it == versionsDict.end()) {
        Options options;
        options.bangla = bangla();
        options.hebrewUnpointed = Titbits::hebrewUnpointed;
        options.sampleMark = txt::AncientVersions::kSampleMark(lang());
        it = versionsDict.insert(key, bookColumns(m_book, options, VersionTexts::instance()));
    }
    // A reference into versionsDict, so nothing called from here to the end of the method may
    // insert into the dictionary or clear it.
    const BookColumns &book = *it;
    // The panel is switched before the captions and texts are set, since its handler updates
    // m_panel and rewrites headers. As in RadioButton1_Action, an unchanged page needs the direct
    // call.
    if (PagePanel1->currentIndex() != book.panel)
        PagePanel1->setCurrentIndex(book.panel);
    else
        PagePanel1_Change();
    const QString l = lang();
    switch (book.panel) {
    case OtherHebrew:
        setHeader(1, vw::kLXX(l));
        setHeader(2, book.targum == Targum::Jonathan  ? vw::kTargumJ(l)
                     : book.targum == Targum::Ketuvim ? vw::kKetuvim(l)
                                                      : vw::kNoTargum(l));
        setHeader(3, vw::kVulgata(l));
        Label0[2]->show();
        Label0[3]->show();
        Label0[4]->hide();
        break;
    case GreekOnly:
        setHeader(1, vw::kVulgata(l));
        for (int k = 2; k < 5; ++k)
            Label0[k]->hide();
        break;
    default:
        break;
    }
    const QList<QTextEdit *> columns = columnsOf(book.panel);
    // showColumnText changes nothing for an empty text, so it relies on clearfields having emptied
    // the column above.
    for (int k = 0; k < columns.size() && k < book.columns.size(); ++k)
        showColumnText(columns[k], book.columns[k]);
    finishBook(bookTag);
}

void versionsWin::setColumnsVisible(bool visible)
{
    for (int p = 0; p < 4; ++p) {
        for (QTextEdit *area : columnsOf(p))
            area->setVisible(visible);
    }
}

// The order matters: the pop-ups are filled, and the columns scrolled to the first verse, while
// the columns are still hidden, so the reader sees them appear already in place.
void versionsWin::finishBook(const QString &bookTag)
{
    markHeaders();
    SetChapterVersions(bookTag);
    for (speechCanvas *button : speechCanvases)
        button->setEnabled(true);
    winMessageClose();
    setColumnsVisible(true);
    Timer2->start();
}

void versionsWin::SetChapterVersions(const QString &bookTag)
{
    const ScriptureStore &store = ScriptureStore::instance();
    adding = true;
    PopupMenu1->setEnabled(true);
    PopupMenu1->clear();
    // Both tables must know the book. If one does not, the pop-up stays empty, and the flag has to
    // come down here too or the handlers would stay blocked.
    if (!store.pDictChapter.contains(bookTag) || !store.pDictChapterBangla.contains(bookTag)) {
        adding = false;
        return;
    }
    PopupMenu1->addItems(chapterRows(store.pDictChapter.value(bookTag), store.pDictChapterBangla.value(bookTag),
                                     bangla()));
    // A combo box selects its first row by itself when it is filled, and that signal is swallowed
    // while the flag is up. Setting row 0 again then signals nothing, so the handler below has to
    // be called by hand.
    adding = false;
    PopupMenu1->setCurrentIndex(0);
    // Code that selects the row already selected runs the row's handler too.
    PopupMenu1_Change();
}

void versionsWin::PopupMenu1_Change()
{
    if (PopupMenu1->count() == 0 || adding)
        return;
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
    // The row in the pop-up serves directly as the chapter's position in the verse tables, so the
    // chapter rows must keep the tables' order.
    SetVerse(m_book, PopupMenu1->currentIndex());
}

void versionsWin::SetVerse(int bookIndex, int chapterRow)
{
    const ScriptureStore &store = ScriptureStore::instance();
    adding = true;
    PopupMenu2->setEnabled(false);
    PopupMenu2->clear();
    // Chapters are separated by asterisks: a*b*c has three parts, row 2 takes c, and row 3 is out
    // of range, which leaves the verse pop-up empty and disabled.
    const QStringList latin = store.pVerseDictionary.value(bookIndex).split(QLatin1Char('*'));
    const QStringList local = store.pverseDictionaryBangla.value(bookIndex).split(QLatin1Char('*'));
    // The contains test is needed because splitting the empty string of an unknown book still
    // gives one part, which row 0 would accept. Both lists are checked, as they may differ in
    // length.
    if (store.pVerseDictionary.contains(bookIndex) && chapterRow >= 0 && chapterRow < latin.size()
        && chapterRow < local.size()) {
        PopupMenu2->addItems(verseRows(latin.at(chapterRow), local.at(chapterRow), bangla()));
        PopupMenu2->setEnabled(true);
        // Lowered before the handler is called, which would otherwise return without moving the
        // columns.
        adding = false;
        PopupMenu2->setCurrentIndex(0);
        PopupMenu2_Change();
    }
    adding = false;
    // A book with a single chapter offers no choice, so its chapter pop-up is disabled.
    PopupMenu1->setEnabled(PopupMenu1->count() > 1);
}

// Moves every filled column of the panel to the chosen verse. The label is built from the two
// pop-ups, and columnLabel turns it into the form each column uses, so one choice finds the same
// verse in all of them.
void versionsWin::PopupMenu2_Change()
{
    if (adding || PopupMenu2->currentIndex() < 0)
        return;
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
    const QString label = verseLabel(PopupMenu1->currentText(), PopupMenu2->currentText());
    const QString code = Titbits::versionBookCodes().value(m_book).remove(QLatin1Char('/'));
    const QList<QTextEdit *> columns = columnsOf(PagePanel1->currentIndex());
    for (int k = 0; k < columns.size(); ++k) {
        QTextEdit *area = columns[k];
        if (area->document()->isEmpty())
            continue;
        // The position found in the plain text is used as a document position. The two agree
        // because each paragraph break counts as one character in both.
        const qsizetype p = labelPosition(area->toPlainText(), columnLabel(m_panel, k, label, code));
        QTextCursor cursor(area->document());
        cursor.setPosition(int(p));
        area->setTextCursor(cursor);
        const QTextBlock block = area->document()->findBlock(int(p));
        // Done after the caret is set, which by itself would only bring the verse into view; this
        // puts its paragraph at the top. Position 0 scrolls to the very start, so that the margin
        // above the first paragraph shows too.
        area->verticalScrollBar()->setValue(p == 0 ? 0 : int(area->document()->documentLayout()->blockBoundingRect(block).top()));
    }
}

void versionsWin::SyriacPop_Change(int row)
{
    Settings::set<PrefsField::syriacScript>(row);
    QFont font = ntArea[1]->font();
    font.setFamily(row == 0 ? Titbits::syriacWesternFontName : Titbits::syriacFontName);
    ntArea[1]->setFont(font);
    // SyriacPop2 is left alone until syrianEntered is set. The comparison stops the two pop-ups
    // from setting each other again once they agree.
    if (syrianEntered && SyriacPop2->currentIndex() != row)
        SyriacPop2->setCurrentIndex(row);
}

// Works from the caption rather than the index, because a version changes place between panels:
// the Vulgate is header 4 for Torah, 2 for NewTestament, 3 for OtherHebrew and 1 for GreekOnly.
QString versionsWin::headerAddress(int index, bool source) const
{
    const QString caption = Label0[index]->text();
    const bool oldTestament = RadioButton1[0]->isChecked();
    if (source) {
        if (names(caption, vw::kOrigVersion))
            return oldTestament ? hebrewSource : greekSource;
        if (names(caption, vw::kLXX))
            return septuagintSource;
        if (names(caption, vw::kVulgata))
            return vulgateSource;
        // Whatever is not the original, the Septuagint or the Vulgate ends here: the targums, the
        // Peshitta and also the caption that says a book has no targum.
        return aramaicLexicon;
    }
    // The language of the encyclopedia follows the system, not the interface language that lang()
    // gives.
    const bool italian = Titbits::systemIsItalian;
    QString article;
    if (names(caption, vw::kOrigVersion))
        article = oldTestament ? QStringLiteral("Tanakh") : italian ? QStringLiteral("Nuovo_testamento")
                                                                    : QStringLiteral("New_Testament");
    else if (names(caption, vw::kVulgata))
        article = italian ? QStringLiteral("San_Girolamo") : QStringLiteral("Jerome");
    else if (names(caption, vw::kLXX))
        article = QStringLiteral("Septuaginta");
    else if (names(caption, vw::kOnkelos))
        article = italian ? QStringLiteral("Onkelos") : QStringLiteral("Targum_Onkelos");
    else if (names(caption, vw::kPeshitta))
        article = QStringLiteral("Peshitta");
    else if (names(caption, vw::kNeophiti))
        article = italian ? QStringLiteral("Targum_Neophiti") : QStringLiteral("Targum_Neofiti");
    else if (names(caption, vw::kTargumJ))
        article = QStringLiteral("Targum_Jonathan");
    else
        article = italian ? QStringLiteral("Targum#Altri_Targumim") : QStringLiteral("Targum#Targum_Ketuvim");
    return (italian ? encyclopediaItalian : encyclopedia) + article;
}

bool versionsWin::Label0_MouseDown(int index, const QPoint &globalPos)
{
    const QString l = lang();
    QMenu menu(this);
    QAction *description = menu.addAction(vw::kDescript(l));
    QAction *source = menu.addAction(vw::kSource(l));
    const QAction *chosen = menu.exec(globalPos);
    if (!chosen)
        return true;
    const QString address = headerAddress(index, chosen == source);
    // The box is closed before the lexicon opens. It only informs, so the page opens whichever way
    // it is dismissed.
    if (chosen == source && address == aramaicLexicon) {
        BoxLists::Box box(QMessageBox::Information, vw::kCALmsg(l), QMessageBox::Ok, this);
        box.setInformativeText(vw::kCALexpl(l));
        box.setWindowModality(Qt::WindowModal);
        box.exec();
    }
    Q_UNUSED(description);
    openAddress(address);
    return true;
}

// Returning true ends the event here, and false passes it on to the watched widget. Mouse presses
// are looked for on an area's viewport, which is where Qt sends them, but keys on the area itself,
// which has the focus.
bool versionsWin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == textsPage) {
        if (event->type() == QEvent::Resize)
            doResing();
        return false;
    }
    if (watched == Canvas7) {
        if (event->type() == QEvent::Paint) {
            Canvas7_Paint();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // The release counts as a click only inside the canvas, so dragging off it before
            // letting go cancels.
            if (Canvas7->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                Canvas7_MouseUp();
            return true;
        }
    }
    for (int i = 0; i < 5; ++i) {
        if (watched == Label0[i] && event->type() == QEvent::MouseButtonPress) {
            return Label0_MouseDown(i, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
    }
    if (TextArea1 && watched == TextArea1->viewport() && event->type() == QEvent::MouseButtonPress)
        return area_MouseDown(TextArea1, static_cast<QMouseEvent *>(event));
    for (int p = 0; p < 4; ++p) {
        for (QTextEdit *area : columnsOf(p)) {
            if (watched == area->viewport() && event->type() == QEvent::MouseButtonPress)
                return area_MouseDown(area, static_cast<QMouseEvent *>(event));
            if (watched == area && event->type() == QEvent::KeyPress)
                return area_KeyDown(area, static_cast<QKeyEvent *>(event));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool versionsWin::area_KeyDown(QTextEdit *, QKeyEvent *event)
{
    // The texts are read, never changed: the arrows move the caret and Tab
    // the focus; every other key stops here.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // True swallows the key. That takes in shortcuts such as Ctrl+C and the paging keys, so
    // copying is done through the context menu. Arrows pass with any modifier, so Shift with an
    // arrow can still select.
    return !isArrow(event->key());
}

// Notes which column of its panel was pressed, then opens the menu for the right button. Other
// buttons go on to the area, which places the caret or starts a selection.
bool versionsWin::area_MouseDown(QAbstractScrollArea *area, QMouseEvent *event)
{
    if (TextAreas::document(area)->isEmpty())
        return true;
    auto *const asColumn = qobject_cast<QTextEdit *>(area);
    for (int p = 0; p < 4; ++p) {
        const int column = int(columnsOf(p).indexOf(asColumn));
        if (column < 0)
            continue;
        // One remembered column for each panel, in the order of the Panel values that p runs
        // through. An area outside the panels, such as TextArea1, changes none of them.
        int *last[4] = {&valueZero, &valueOne, &valueTwo, &valueThree};
        *last[p] = column;
    }
    if (event->button() != Qt::RightButton)
        return false;
    area_Menu(area, event->position().toPoint());
    return true;
}

void versionsWin::area_Menu(QAbstractScrollArea *area, const QPoint &at)
{
    // While the hits are coloured the results are neither read nor copied.
    if (TextAreas::document(area)->isEmpty() || (area == TextArea1 && !allowSpeech))
        return;
    const QString l = lang();
    QMenu menu(this);
    // Taken before the menu opens, so reading starts where the press was, wherever the pointer
    // goes afterwards.
    const int position = TextAreas::cursorForPosition(area, at).position();
    QAction *speechItem = nullptr;
    // What the start item reads, as the menu opened on it: the text is made
    // into speech only when the item is chosen, a long list taking a while.
    QString voice;
    QString toRead;
    const Speech::Script script = scriptFor(area);
    if (Speaker::instance().isSpeaking()) {
        speechItem = menu.addAction(txt::Titbits::kStopSpeech(l));
        // Drops the selection and leaves the caret at its start. As nothing is selected then, the
        // menu offers no copy item while speech is running.
        QTextCursor cursor = TextAreas::textCursor(area);
        cursor.setPosition(cursor.selectionStart());
        TextAreas::setTextCursor(area, cursor);
    } else if (voice = speechVoice(area); !voice.isEmpty()) {
        speechItem = menu.addAction(txt::Titbits::kStartSpeech(l));
        toRead = speechText(area, position);
    } else {
        menu.addAction(txt::Titbits::kNoVoiceAv(l))->setEnabled(false);
    }
    // Stays null without a selection. The comparison below cannot then match by accident, since a
    // null choice has already returned.
    QAction *copy = nullptr;
    if (TextAreas::textCursor(area).hasSelection()) {
        menu.addSeparator();
        copy = menu.addAction(txt::Titbits::kCopy(l));
    }
    const QAction *chosen = menu.exec(area->viewport()->mapToGlobal(at));
    if (!chosen)
        return;
    if (chosen == copy) {
        // Qt marks paragraph ends in a selection with U+2029, which other programs may not show as
        // a line break.
        QApplication::clipboard()->setText(TextAreas::textCursor(area).selectedText().replace(QChar(0x2029), QLatin1Char('\n')));
    } else if (chosen == speechItem) {
        // Asked again because speech can end while the menu is open. If the stop item is chosen
        // after that, voice is still empty and nothing starts.
        if (Speaker::instance().isSpeaking())
            Titbits::oleStopSpeaking();
        else if (!voice.isEmpty())
            readAloud(voice, prepareSpeech(toRead, script));
    }
}

// Returns the raw text to read; prepareSpeech shapes it afterwards. Reading without a selection
// runs to the end of the text: position 10 starts at character 9, and position 0 is held at 0.
QString versionsWin::speechText(QAbstractScrollArea *area, int position) const
{
    // A selection, else from the caret (-2) or a click, says what is read.
    const QTextCursor cursor = TextAreas::textCursor(area);
    if (cursor.hasSelection())
        return cursor.selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
    if (position == -2)
        position = cursor.position();
    // From the character before the one clicked to the end.
    return TextAreas::plainText(area).mid(std::max(0, position - 1));
}

QString versionsWin::prepareSpeech(const QString &text, Speech::Script script) const
{
    VersionSpeech::Request request;
    request.text = text;
    request.script = script;
    request.noNumbers = Titbits::speechNoNumbers;
    request.bangla = bangla();
    request.sampleMark = txt::AncientVersions::kSampleMark(lang());
    return VersionSpeech::prepare(request, bookNames);
}
