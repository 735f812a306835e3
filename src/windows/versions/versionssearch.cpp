// The Search page of the versions window: the text and books searched, the
// query, and the verses found with their hits coloured.

#include "versionswin.h"

#include "controls/appearance.h"
#include "controls/fieldbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "settings/settings.h"
#include "speech/speaker.h"
#include "typefaces/families.h"
#include "pagekit/fieldtools.h"
#include "windowkit/windowroles.h"
#include "versions/versionbooks.h"
#include "versions/versioncolumns.h"
#include "versions/versiontexts.h"
#include "controls/boxlists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QThread>

#include <algorithm>

namespace vw = txt::versionsWin;

namespace {

// The face of a text's script in the result area and the query field.
QString familyOf(int textId)
{
    if (textId == 8)
        return Titbits::syriacScript == 0 ? Titbits::syriacWesternFontName : Titbits::syriacFontName;
    if (VersionSearch::rightToLeft(textId))
        return Titbits::hebrewFontName;
    return QString();
}

} // namespace

void versionsWin::versionPop_Change(int textId)
{
    Settings::set<PrefsField::versionsSearchText>(textId);
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
    switch (textId) {
    case 1:
    case 2: wordInsertBtn->pDictLanguage = pictCanvas::Greek; break;
    case 7: wordInsertBtn->pDictLanguage = pictCanvas::Latin; break;
    case 8: wordInsertBtn->pDictLanguage = pictCanvas::Syriac; break;
    default: wordInsertBtn->pDictLanguage = pictCanvas::Hebrew; break;
    }
    wordInsertBtn->update();
    // A screen reader hears the script's word list at once, not once the
    // focus or the pointer comes.
    wordInsertBtn->refreshTexts();
    // An open word list follows the text chosen.
    if (auto *inserter = dynamic_cast<AncientInserterWindow *>(AncientInserterWindow::lastOpen()))
        inserter->initMe();
    const bool peshitta = textId == 8 && PagePanel2->currentIndex() == 1;
    SyriacPop2->setVisible(peshitta);
    Label11->setVisible(peshitta);

    addingSearch = true;
    Listbox2->clear();
    TextArea1->clear();
    Label1->setText(QString());
    speechCanvas6->setEnabled(false);
    m_searchBooks.clear();
    m_searchHits.clear();
    m_corpusStale = true;
    // Book rows come from the Texts page's lists: the titles in the
    // interface's language; the targums of the Prophets and the Writings
    // always, the Hebrew text when asked, in Hebrew-Bible order.
    const bool hebrewOrder = (textId == 0 && Titbits::sortByBookOrder) || textId == 5 || textId == 6;
    const QList<int> books = VersionSearch::booksOf(textId);
    QList<VersionColumns::BookRow> rows = VersionColumns::bookRows(0, 0, -1, Titbits::interfaceLanguage(), bangla(), hebrewOrder);
    rows += VersionColumns::bookRows(1, 0, -1, Titbits::interfaceLanguage(), bangla(), false);
    QList<const VersionColumns::BookRow *> chosen;
    for (const VersionColumns::BookRow &row : rows) {
        if (books.contains(row.index))
            chosen.append(&row);
    }
    if (!hebrewOrder) {
        std::stable_sort(chosen.begin(), chosen.end(), [&](auto *a, auto *b) {
            return books.indexOf(a->index) < books.indexOf(b->index);
        });
    }
    for (const VersionColumns::BookRow *row : chosen) {
        QTreeWidgetItem *item = Listbox2->AddRow(row->title);
        item->setData(0, Qt::UserRole + 3, row->index);
    }
    const bool rtl = VersionSearch::rightToLeft(textId);
    QFont font = TextArea1->font();
    const QString family = familyOf(textId);
    font.setFamily(family.isEmpty() ? this->font().family() : family);
    TextArea1->setFont(font);
    QTextOption option = TextArea1->document()->defaultTextOption();
    option.setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    TextArea1->document()->setDefaultTextOption(option);
    findField->clear();
    // Absolute: Qt would otherwise mirror the alignment for right-to-left words.
    findField->setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    setWarning(textId);
    if (Listbox2->topLevelItemCount() > 0) {
        // The corpus is built once, when the selection is complete.
        if (Titbits::versionsSelectAllBooks) {
            Listbox2->selectAll();
        } else {
            Listbox2->setCurrentItem(Listbox2->topLevelItem(0));
        }
    }
    addingSearch = false;
    Listbox2_Change();
}

void versionsWin::Listbox2_Change()
{
    const int rows = Listbox2->topLevelItemCount();
    Canvas7->setEnabled(rows > 0);
    if (rows == 0 || addingSearch)
        return;
    Canvas7->setEnabled(Listbox2->selectedItems().size() < rows);
    QList<int> books;
    for (int r = 0; r < rows; ++r) {
        const QTreeWidgetItem *item = Listbox2->topLevelItem(r);
        if (item->isSelected())
            books.append(item->data(0, Qt::UserRole + 3).toInt());
    }
    // Read at the first search over this choice: the window opens and the
    // selection moves without waiting for the files.
    m_searchBooks = books;
    m_corpusStale = true;
}

void versionsWin::findField_Enter()
{
    const QString query = findField->text();
    if (!query.isEmpty() && query.size() < 2) {
        BoxLists::inform(this, vw::kAtLeastTwo(Titbits::interfaceLanguage()));
        return;
    }
    startQuery();
}

void versionsWin::startQuery()
{
    if (m_inSearch)
        return;
    allowSpeech = true;
    Label10->hide();
    Label1->setText(QString());
    TextArea1->clear();
    speechCanvas6->setEnabled(false);
    m_searchHits.clear();
    if (findField->text().isEmpty())
        return;
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
    m_inSearch = true;
    m_searchHits = searchWhileWaiting();
    Label1->setText(VersionSearch::countText(m_searchHits.size(), bangla()));
    if (Titbits::versionsHighlightHits == 0)
        setContextClr();
    else
        showHits(false);
    winMessageClose();
    m_inSearch = false;
    speechCanvas6->setEnabled(!TextArea1->document()->isEmpty());
}

namespace {

// What the result area's text looks like: its font, alignment and margin,
// and the colours of the text and of the hits.
struct ResultsLook
{
    QFont font;
    QTextOption option;
    qreal margin = 0;
    QColor text, hit;
    bool rtl = false;
    bool coloured = false;
};

// The verses found as a document of their own, one verse a block, its hits
// coloured as they go in: plain stretches gather until a hit comes, so each
// verse costs an insertion or two per hit and no selection work afterwards.
// Reads nothing of the window, so that it can be made away from its thread;
// it gets its layout on the window's thread, as a layout may shape a verse
// and the fonts it shapes with belong to the thread that loads them.
QTextDocument *resultsDocument(const QList<VersionSearch::Hit> &hits, const ResultsLook &look)
{
    auto *document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(look.font);
    document->setDefaultTextOption(look.option);
    document->setDocumentMargin(look.margin);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    QTextCharFormat plain;
    plain.setForeground(look.text);
    QTextCharFormat hit = plain;
    hit.setForeground(look.hit);
    QString plainRun;
    const auto flush = [&] {
        if (!plainRun.isEmpty())
            cursor.insertText(plainRun, plain);
        plainRun.resize(0); // keeps its room for the next stretch
    };
    bool first = true;
    for (const VersionSearch::Hit &h : hits) {
        if (!first)
            plainRun += QChar::ParagraphSeparator;
        first = false;
        // Right to left, the reference stands on a line of its own above its verse.
        plainRun += h.head;
        plainRun += look.rtl ? QChar(QChar::ParagraphSeparator) : QChar(u' ');
        qsizetype done = 0;
        if (look.coloured) {
            for (const VersionSearch::Span &span : h.spans) {
                if (span.start < done)
                    continue;
                plainRun += QStringView(h.text).mid(done, span.start - done);
                flush();
                cursor.insertText(QString::fromRawData(h.text.constData() + span.start, span.length), hit);
                done = span.start + span.length;
            }
        }
        plainRun += QStringView(h.text).mid(done);
    }
    flush();
    cursor.endEditBlock();
    // The area makes each block's layout object, empty until the block is
    // shown, whenever its width is set: thousands of small allocations, made
    // here the first time.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout();
    return document;
}

} // namespace

void versionsWin::showHits(bool coloured)
{
    TextArea1->hide();
    m_fillingResults = true;
    // Emptied first, the old list is gone before the new one is made.
    TextArea1->clear();
    QTextDocument *previous = TextArea1->document();
    ResultsLook look;
    look.font = TextArea1->font();
    look.option = previous->defaultTextOption();
    look.margin = previous->documentMargin();
    look.text = TextArea1->palette().color(QPalette::Text);
    look.hit = Canvas4->mColor;
    look.rtl = VersionSearch::rightToLeft(versionPop->currentIndex());
    look.coloured = coloured;
    // Thousands of verses take a tenth of a second and more to go into a
    // document: that is done away from the window's thread, which only waits,
    // as it waits for the search.
    QTextDocument *document = nullptr;
    QThread *const here = thread();
    QThread *maker = QThread::create([&] {
        document = resultsDocument(m_searchHits, look);
        document->moveToThread(here);
    });
    maker->start();
    maker->wait();
    delete maker;
    // The plain area's layout lays a block out only when it is shown:
    // thousands of verses cost the window no more than a screenful.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    // The area deletes a document it made itself; one of ours goes here.
    const bool ours = previous->parent() == TextArea1;
    document->setParent(TextArea1);
    TextArea1->setDocument(document);
    if (ours)
        delete previous;
    m_fillingResults = false;
    TextArea1->setEnabled(true);
    // The caret and the view at the first verse.
    TextArea1->setTextCursor(QTextCursor(document));
    TextArea1->verticalScrollBar()->setValue(0);
    TextArea1->show();
}

void versionsWin::TextArea1_TextChange()
{
    if (!m_fillingResults && TextArea1->document()->isEmpty())
        Label1->setText(QString());
}

void versionsWin::RadioButton2_Action(int index)
{
    Settings::set<PrefsField::versionsHighlightHits>(index);
    if (index == 0)
        startQuery();
    else
        showHits(false);
}

int versionsWin::inserterTextId() const
{
    return versionPop->currentIndex();
}

void versionsWin::bringToFront()
{
    raise();
    activateWindow();
}

void versionsWin::Canvas7_Paint()
{
    QPainter g(Canvas7);
    const QPalette &palette = Canvas7->palette();
    g.fillRect(Canvas7->rect(), palette.color(QPalette::Button));
    g.setPen(palette.color(QPalette::Mid));
    g.drawLine(0, 0, Canvas7->width(), 0);
    g.setPen(palette.color(Canvas7->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    g.setFont(font());
    g.drawText(Canvas7->rect(), Qt::AlignCenter,
               Localization::plainCaption(txt::Titbits::kSelAll(Titbits::interfaceLanguage())));
}

void versionsWin::Canvas7_MouseUp()
{
    if (!Canvas7->isEnabled() || Listbox2->topLevelItemCount() == 0)
        return;
    // The corpus is read once, for the whole selection.
    addingSearch = true;
    Listbox2->selectAll();
    addingSearch = false;
    Listbox2_Change();
}
