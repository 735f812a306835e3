/*
 * Drives a floating list of an ancient text's words, picked by initial letter, whose clicks write
 * into the search field of the window that asked for it. A request reaches instanceFor, which
 * binds the shared window to its host and sets it up again when the host changes. From there
 * initMe fills the letter menu, and fillBox puts the chosen letter's slice of the stored list into
 * the model. Clicks run inside whileHandling, whose count makes closeEvent and the timer hold back
 * until the work ends.
 */
#include "inserterwinother.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/designrows.h"
#include "pagekit/inserterlist.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "versions/ancientwords.h"
#include "windowkit/inserterhosts.h"
#include "windowkit/screens.h"
#include "windowkit/windoworder.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace {

QString lang()
{
    return Titbits::interfaceLanguage();
}

// A field already holds the word when one of its blank-separated words is
// the word, letter case ignored; a longer word that contains it does not.
bool holdsWord(const QString &text, const QString &word)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::any_of(words.cbegin(), words.cend(), [&word](const QString &held) {
        return held.compare(word, Qt::CaseInsensitive) == 0;
    });
}

// Hebrew, Aramaic and Syriac read from the right.
Qt::Alignment alignmentFor(int textId)
{
    using namespace AncientWords;
    // Left is the listed exception: an id not named here, even an unknown one, aligns right.
    return textId == GreekNT || textId == Septuagint || textId == Vulgate ? Qt::AlignLeft : Qt::AlignRight;
}

QString syriacFamily()
{
    return Titbits::syriacScript == 0 ? Titbits::syriacWesternFontName : Titbits::syriacFontName;
}

} // namespace

// --- The model

void WordColumnModel::setWords(QStringList words, Qt::Alignment alignment)
{
    // Words and alignment change inside one reset, so that a view drops its indexes into the old
    // list and never paints new words with the old alignment.
    beginResetModel();
    m_words = std::move(words);
    m_alignment = alignment;
    endResetModel();
}

int WordColumnModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row has no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : int(m_words.size());
}

QVariant WordColumnModel::data(const QModelIndex &index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // A row outside the list gives an empty string rather than a failed access.
        return m_words.value(index.row());
    case Qt::TextAlignmentRole:
        return int(m_alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

// --- The window

void InserterWinOther::serveRequests()
{
    // Timer1_Action later asks which other window was active last, so the order has to be followed
    // from the start.
    WindowOrder::follow();
    WindowRequests::serve<WindowRequest::AncientInserter>([](AncientInserterHost *host, bool withKeyboard) {
        if (!host)
            return;
        // Asked for the keyboard, the list is shown as taking it from the
        // start: a desktop that keeps windows from stealing the focus may
        // refuse a window shown without it that asks for it a moment later.
        InserterWinOther &window = instanceFor(host);
        if (withKeyboard)
            Titbits::bringForward(&window);
        else
            Titbits::showBeside(&window);
    });
}

InserterWinOther &InserterWinOther::instanceFor(AncientInserterHost *host)
{
    // Asked before instance(), which makes the window when there is none; asked afterwards, a
    // first opening would look like a reuse.
    const bool made = !exists();
    InserterWinOther &window = instance();
    // The same host asking again keeps its letter, place and size. Once the old host is destroyed
    // host() gives null, so a new host is set up afresh even if it has the same address.
    if (made || window.host() != host) {
        window.m_host = host;
        // Finds the QObject behind the host interface, whose deletion clears the guarded pointer.
        // A host that is no QObject leaves it null, and host() then reports none.
        window.m_hostObject = dynamic_cast<QObject *>(host);
        window.m_field = host->inserterField();
        // A tool window of the window it serves, so that it stays above it
        // when the host comes to the front after a click.
        if (QWidget *served = window.hostWindow(); served && window.parentWidget() != served)
            window.setParent(served, window.windowFlags());
        window.Event_Open();
    }
    return window;
}

QString InserterWinOther::returnInserterTxt(int textId)
{
    using namespace AncientWords;
    // An id outside the range of texts gets the Hebrew title, without the interface language being
    // passed.
    if (textId < 0 || textId >= textCount)
        return txt::Titbits::kInserterHebrew();
    switch (textId) {
    case GreekNT:
    case Septuagint:
        return txt::Titbits::kInserterGreek(lang());
    case Onkelos:
    case Neophiti:
    case Jonathan:
    case Ketuvim:
        return txt::Titbits::kInserterAramaic(lang());
    case Vulgate:
        return txt::Titbits::kInserterLatin(lang());
    case Peshitta:
        return txt::Titbits::kInserterSyriac(lang());
    default:
        return txt::Titbits::kInserterHebrew(lang());
    }
}

InserterWinOther::InserterWinOther()
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    const bool bangla = Titbits::banglaInUse();
    // The Bangla hint needs the room of a wider window.
    const int width = bangla ? 370 : 346;
    // Minimum and maximum share one width, so only the height can change.
    setMinimumSize(width, 200);
    setMaximumSize(width, 32000);
    resize(width, 384);

    Label1 = new QLabel(txt::InserterWinOther::kClickWrd(lang()), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    Label2 = new QLabel(this);
    Label2->setTextFormat(Qt::PlainText);
    sampleLabel = new QLabel(txt::InserterWinOther::kSampleList(lang()), this);
    sampleLabel->setWordWrap(true);
    sampleLabel->setTextFormat(Qt::PlainText);
    sampleLabel->hide();
    for (QLabel *label : {Label1, Label2, sampleLabel})
        label->setFont((bangla ? banglaFont(16, true) : smallFont()).font());
    // Copied after the loop has set the label fonts, so that only the slant differs from the other
    // labels.
    QFont italic = sampleLabel->font();
    italic.setItalic(true);
    sampleLabel->setFont(italic);

    alphaMenu = new QComboBox(this);
    connect(alphaMenu, &QComboBox::currentIndexChanged, this, &InserterWinOther::alphaMenu_Change);

    Listbox1 = new InserterList(this);
    Listbox1->setModel(&model);
    Listbox1->horizontalHeader()->hide();
    Listbox1->verticalHeader()->setDefaultSectionSize(22);
    Listbox1->CellClick = [this](int row, int, bool alt) { return Listbox1_CellClick(row, alt); };
    Listbox1->DoubleClick = [this] { Listbox1_DoubleClick(); };

    // Pixels by which placeControls lengthens the hint and lowers what stands below it.
    m_shift = bangla ? 24 : 0;
    // A check once a second, begun at construction, closes the window when its host is gone or no
    // longer the one in use; closeEvent stops it.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &InserterWinOther::Timer1_Action);
    Timer1.start();
}

void InserterWinOther::Event_Open()
{
    // Zero stands for no saved height and keeps the present one, 384 in a new window. A saved 150
    // is raised to the minimum of 200.
    int height = Titbits::insertHeightExtra;
    if (height == 0)
        height = this->height();
    height = std::max(height, minimumHeight());
    tempHeightIns = height;
    resize(width(), height);
    Titbits::moveContent(this, QPoint(Titbits::insertLeftExtra, Titbits::insertTopExtra));
    Titbits::resetBounds(this);
    initMe();
    // fillBox has already placed the controls, except when the text has no letters and
    // alphaMenu_Change returns early.
    placeControls();
}

void InserterWinOther::placeControls()
{
    // A hint that wraps to more lines than its design height pushes the
    // letters and the list down rather than running into them.
    const int labelTop = 2 + (m_shift ? 2 : 0);
    const int labelHeight = std::max(60 + m_shift, Label1->heightForWidth(width() - 3));
    Label1->setGeometry(3, labelTop, width() - 3, labelHeight);
    // Without the Bangla shift, a hint of up to 60 pixels puts the menu at 64 (2 + 60 + 2); one of
    // 80 pixels moves it to 84.
    const int menuTop = std::max(64 + m_shift, labelTop + labelHeight + 2);
    const int menuHeight = std::max(20, std::min(alphaMenu->sizeHint().height(), 28));
    alphaMenu->setGeometry(6, menuTop, std::max(50, alphaMenu->sizeHint().width()), menuHeight);
    Label2->setGeometry(alphaMenu->geometry().right() + 6, menuTop, width() - alphaMenu->geometry().right() - 10,
                        menuHeight);
    // With the menu at 64 and 24 high, its bottom() is 87 and the list starts at 91; at 28 high
    // the list starts at 95.
    const int listTop = std::max(91 + m_shift, alphaMenu->geometry().bottom() + 4);
    int bottom = height();
    // isVisibleTo tells whether the label will show with its window. isVisible would be false
    // before the window is first shown, and the note would get no room.
    if (sampleLabel->isVisibleTo(this)) {
        const int sampleHeight = sampleLabel->heightForWidth(width() - 6);
        sampleLabel->setGeometry(3, bottom - sampleHeight - 2, width() - 6, sampleHeight);
        bottom -= sampleHeight + 4;
    }
    Listbox1->setGeometry(0, listTop, width(), bottom - listTop);
}

QWidget *InserterWinOther::hostWindow() const
{
    // Found through the field, so the answer turns null as soon as the field is gone, and
    // Timer1_Action then closes the window.
    return m_field ? m_field->window() : nullptr;
}

void InserterWinOther::initMe()
{
    using namespace AncientWords;
    // With the host gone, the text shown last stays in force.
    if (AncientInserterHost *served = host())
        vPopup = served->inserterTextId();
    // Clearing and filling the menu signal changes of their own, which alphaMenu_Change ignores
    // while this is set.
    loadingWords = true;
    alphaMenu->clear();
    alphaMenu->setFont(QApplication::font());
    QFont listFont = QApplication::font();
    // Syriac changes the font of both menu and list, the other right-aligned texts only that of
    // the list, and the left-aligned ones neither.
    if (vPopup == Peshitta) {
        listFont.setFamily(syriacFamily());
        alphaMenu->setFont(listFont);
    } else if (alignmentFor(vPopup) == Qt::AlignRight) {
        listFont.setFamily(Titbits::hebrewFontName);
    }
    listFont.setPointSize(16);
    Listbox1->setFont(listFont);
    // Emptied with the new alignment first, so that a text without letters does not go on showing
    // the former text's words.
    model.setWords({}, alignmentFor(vPopup));
    alphaMenu->addItems(letters(vPopup));
    loadingWords = false;
    // Qt tells no change when the first row is chosen again: fill at once.
    alphaMenu->setCurrentIndex(0);
    alphaMenu_Change();
    setWindowTitle(returnInserterTxt(vPopup));
    // The letters and the words are those of the text searched, as the title says.
    alphaMenu->setAccessibleName(windowTitle());
    Listbox1->setAccessibleName(windowTitle());
}

void InserterWinOther::alphaMenu_Change()
{
    if (loadingWords || alphaMenu->count() == 0)
        return;
    Listbox1->resetHover();
    AncientInserterHost *served = host();
    // The host is asked again for its text; vPopup stands in when the host is gone.
    fillBox(alphaMenu->currentIndex(), served ? served->inserterTextId() : vPopup);
}

void InserterWinOther::fillBox(int letterRow, int textId)
{
    using namespace AncientWords;
    const WordList &list = storedList(textId, Titbits::hebrewUnpointed);
    // A letter's words must lie side by side in the stored list, since the span is only a start
    // and a count.
    const LetterSpan span = spanOf(list.entries, letters(textId), letterRow);
    model.setWords(list.entries.mid(span.first, span.count), alignmentFor(textId));
    Listbox1->scrollToTop();
    const bool bangla = Titbits::banglaInUse();
    Label2->setText(groupedNumber(model.rowCount() + 1, bangla) + txt::InserterWinOther::kAvailable(lang())
                    + groupedNumber(list.entries.size(), bangla) + QLatin1Char(')'));
    // Set before placeControls, which keeps room at the foot only for a note that is to be shown.
    sampleLabel->setVisible(list.sample);
    placeControls();
}

template <typename Work>
void InserterWinOther::whileHandling(Work work)
{
    // A count rather than a flag, so that calls can nest and only the outermost one closes the
    // window.
    ++m_handling;
    work();
    // Closing may delete the window, so nothing after it may touch a member; the click handler's
    // result lives in a local variable for that reason.
    if (--m_handling == 0 && m_closeWhenHandled) {
        m_closeWhenHandled = false;
        close();
    }
}

bool InserterWinOther::Listbox1_CellClick(int row, bool alt)
{
    // Stays true when there are no words, no field or no host; otherwise the answer is false, even
    // for a blank row.
    bool goOn = true;
    whileHandling([&] {
        AncientInserterHost *served = host();
        if (model.rowCount() == 0 || !m_field || !served)
            return;
        QLineEdit *field = m_field;
        QString word = model.words().value(row).trimmed();
        // With alt the word joins what is there: "logos" and a click on "theos" give "logos theos"
        // with the cursor at the end. Without alt the field is cleared first and holds only
        // "theos".
        if (alt && !field->text().isEmpty())
            word.prepend(QLatin1Char(' '));
        else if (!alt)
            field->clear();
        goOn = false;
        if (word.trimmed().isEmpty())
            return;
        // An empty field takes the word bare. Selected text is replaced without looking for a
        // repeat; otherwise the word goes in at the cursor, unless the field already holds it.
        if (field->text().isEmpty())
            field->setText(word.trimmed());
        else if (field->hasSelectedText())
            field->insert(word);
        else if (!holdsWord(field->text(), word.trimmed()))
            field->insert(word);
        QFont font = vPopup == AncientWords::Peshitta ? Listbox1->font() : QApplication::font();
        font.setPointSize(16);
        field->setFont(font);
        served->bringToFront();
        // A selection left in the field would be replaced by the next added word, so it is dropped
        // and the cursor put at the end.
        field->deselect();
        field->setCursorPosition(int(field->text().size()));
        // Words added with alt do not search by themselves, so several can be gathered first.
        if (!alt)
            served->startQuery();
    });
    return goOn;
}

void InserterWinOther::Listbox1_DoubleClick()
{
    whileHandling([this] {
        if (AncientInserterHost *served = host(); served && m_field)
            served->startQuery();
        // A direct close() would be refused by closeEvent while the count is above zero;
        // whileHandling closes the window when the count returns to zero.
        m_closeWhenHandled = true;
    });
}

void InserterWinOther::Timer1_Action()
{
    // The window order is judged once a click's search is over.
    if (m_handling > 0)
        return;
    if (QWidget *books = BooksTableWindow::lastOpen())
        books->close();
    QWidget *host = hostWindow();
    // This window is left out of the question, because a click in the list makes it the active one
    // itself.
    if (!host || WindowOrder::lastActiveBesides(this) != host)
        close();
}

void InserterWinOther::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A maximized height is not remembered, so that closeEvent saves the normal one.
    if (!isMax)
        tempHeightIns = height();
    placeControls();
}

void InserterWinOther::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        isMax = isMaximized();
}

void InserterWinOther::closeEvent(QCloseEvent *event)
{
    // Closed now, the window would be deleted under the click that is
    // still running in it.
    if (m_handling > 0) {
        m_closeWhenHandled = true;
        event->ignore();
        return;
    }
    // Event_Open reads these back at the next set-up; they are stored as 16-bit numbers.
    Settings::set<PrefsField::insertTopExtra>(qint16(geometry().y()));
    Settings::set<PrefsField::insertLeftExtra>(qint16(geometry().x()));
    Settings::set<PrefsField::insertHeightExtra>(qint16(tempHeightIns));
    Timer1.stop();
    QWidget::closeEvent(event);
}
