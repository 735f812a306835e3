/*
 * Shows a window that sets a read-only text about the sources beside a three-column list of key
 * words. The constructor builds both panes, fills them from KeyWords and then places the window.
 * The member links ties the text's steps together: TextArea1_Open computes it from the string it
 * shows, styleLinks colours those ranges, and eventFilter looks up the character under the mouse
 * in it to choose the cursor or open a page. closeEvent stores the corner and height.
 */
#include "hebrewwin.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/listbox.h"
#include "refwindows/refswindows.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/screens.h"
#include "windowkit/windowrequests.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

namespace {

constexpr int windowWidth = 1008;
constexpr int designHeight = 585;

// Asked afresh at each styling, since the appearance can change while the window is open: cyan on
// dark, blue on light.
QColor linkColour()
{
    return QColor(Titbits::darkAppearance() ? 0x00FFFF : 0x0000FF);
}

} // namespace

hebrewWin::hebrewWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("hebrewWin"));
    // Minimum and maximum width are both 1008, so the user can change only the height, from 585
    // up.
    setMinimumSize(windowWidth, designHeight);
    setMaximumSize(windowWidth, 32000);
    resize(windowWidth, designHeight);

    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setReadOnly(true);
    TextArea1->setFrameStyle(QFrame::NoFrame);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setTabChangesFocus(true);
    // Without tracking, moves would be reported only while a button is held, and the cursor would
    // not change over a link.
    TextArea1->viewport()->setMouseTracking(true);
    // A text edit's mouse events go to its viewport, so the filter has to sit there and not on
    // TextArea1 itself.
    TextArea1->viewport()->installEventFilter(this);

    Listbox1 = new ListBox(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setColumnCount(3);
    Listbox1->setColumnWidths(QStringLiteral("28%,28%"));
    Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->CellBackgroundPaint = [](QPainter &g, int, int, const QRect &cell) {
        if (Titbits::darkAppearance())
            g.fillRect(cell, QColor(0x24292F));
        return false;
    };

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 0, 0);
    layout->setSpacing(1);
    // The stretch factors match pixels at the fixed width: margin 4 + text 400 + spacing 1 + list
    // 603 = 1008.
    layout->addWidget(TextArea1, 400);
    layout->addWidget(Listbox1, 603);

    Listbox1_Open();
    TextArea1_Open();
    Event_Open();
}

void hebrewWin::serve()
{
    WindowRequests::serve<WindowRequest::KeyWords>(&hebrewWin::open);
}

void hebrewWin::open()
{
    Titbits::bringForward(&instance());
}

// Rows are appended without clearing the list first, so a second call would show the words twice.
void hebrewWin::Listbox1_Open()
{
    // The Greek words stand in the same column and get this font too.
    QFont word(Titbits::hebrewFontName.isEmpty() ? QStringLiteral("Noto Sans Hebrew") : Titbits::hebrewFontName);
    // The rows' sizes are pixels, so that a row holds its pointed word.
    word.setPixelSize(18);
    word.setBold(true);
    QFont bangla(Titbits::banglaFamily());
    bangla.setPixelSize(17);
    bangla.setBold(true);
    for (const KeyWords::Row &row : KeyWords::rows()) {
        QTreeWidgetItem *item = Listbox1->AddRow(row.word);
        item->setText(1, row.transliteration);
        item->setText(2, row.rendering);
        item->setFont(0, word);
        item->setFont(1, bangla);
        item->setFont(2, bangla);
    }
    Listbox1->scrollToTop();
    Listbox1->setAccessibleName(Localization::plainCaption(txt::Titbits::kHebrewMenu(Titbits::interfaceLanguage())));
}

// The text edit and placeLinks must be given the same string: the links are offsets into it, and
// in another language the captions stand elsewhere or are missing.
void hebrewWin::TextArea1_Open()
{
    QString text = txt::hebrewWin::kProlegomena();
    if (Titbits::banglaInUse()) {
        QFont font(Titbits::banglaFamily());
        font.setPointSize(16);
        TextArea1->setFont(font);
        text = txt::hebrewWin::kProlegomena(QStringLiteral("bn"));
    }
    TextArea1->setPlainText(text);
    links = KeyWords::placeLinks(text);
    styleLinks();
}

// Runs again after a palette change, so it alters the look only, not the text or the links. The
// Base colour set here belongs to the text edit and would not follow the application's palette by
// itself.
void hebrewWin::styleLinks()
{
    QPalette palette = TextArea1->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    TextArea1->setPalette(palette);
    QTextCharFormat link;
    link.setForeground(linkColour());
    link.setFontUnderline(true);
    QTextCursor cursor(TextArea1->document());
    for (const KeyWords::PlacedLink &placed : std::as_const(links)) {
        cursor.setPosition(placed.start);
        // Keeping the anchor selects the link: start 120 and length 13 select the characters 120
        // to 132.
        cursor.setPosition(placed.start + placed.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(link);
    }
}

void hebrewWin::Event_Open()
{
    // The menu's caption, "&&" in it shown as one "&".
    setWindowTitle(Localization::plainCaption(
        txt::Titbits::kHebrewMenu(Titbits::banglaInterface ? QStringLiteral("bn") : QString())));
    TextArea1->setAccessibleName(Localization::plainCaption(txt::Titbits::kHebrewMenu(Titbits::interfaceLanguage())));
    int height = Titbits::hebrewHeight;
    // A stored height under the minimum is raised: 400 opens as 585, while 700 stays 700.
    if (height < designHeight)
        height = designHeight;
    // Bounds are kept by the frame's corner, so that the title bar stays on the screen.
    resize(windowWidth, height);
    Titbits::moveContent(this, QPoint(Titbits::hebrewLeft, Titbits::hebrewTop));
    Titbits::resetBounds(this);
}

// Turns a point in the viewport into a position in the text. The layout measures from the top of
// the whole document, so the scrolled distance is added: y 40 with the bar at 200 becomes 240.
// Where no character lies under the point, ExactHit gives -1, for which addressAt finds no link.
int hebrewWin::characterAt(const QPoint &point) const
{
    const QPoint inDocument = point + QPoint(0, TextArea1->verticalScrollBar()->value());
    return TextArea1->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
}

bool hebrewWin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != TextArea1->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        const bool onLink = !KeyWords::addressAt(links, characterAt(move->position().toPoint())).isEmpty();
        TextArea1->viewport()->setCursor(onLink ? Qt::OpenHandCursor : Qt::IBeamCursor);
        // The move is not consumed, so the text edit still receives it.
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QString address = KeyWords::addressAt(links, characterAt(press->position().toPoint()));
        const QUrl url(address);
        // The second press of a double click arrives as MouseButtonDblClick, so a double click
        // opens the page once. An address with a scheme other than http or https is ignored.
        if (event->type() == QEvent::MouseButtonPress && press->button() == Qt::LeftButton && !address.isEmpty()
            && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            QDesktopServices::openUrl(url);
        // The text neither takes a caret nor starts a selection.
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        // Presses of any button end here, on a link or beside it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool hebrewWin::event(QEvent *event)
{
    // The list asks for the appearance at each painting, but the link colours are stored in the
    // document and have to be set anew.
    if (event->type() == QEvent::ApplicationPaletteChange)
        styleLinks();
    return QWidget::event(event);
}

void hebrewWin::closeEvent(QCloseEvent *event)
{
    // A maximised window keeps the bounds it had before, for its next opening.
    const QRect normal = normalGeometry();
    // Both geometries leave out the window frame, so this is the content's corner. The width is
    // not stored, being fixed.
    const QPoint corner = isMaximized() ? normal.topLeft() : geometry().topLeft();
    Settings::set<PrefsField::hebrewTop>(corner.y());
    Settings::set<PrefsField::hebrewLeft>(corner.x());
    Settings::set<PrefsField::hebrewHeight>(isMaximized() ? normal.height() : height());
    event->accept();
}
