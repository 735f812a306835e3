/*
 * Fills three linked pop-ups for book, chapter and verse, and builds a verse key from the rows
 * chosen in them. A change of book refills the chapters, which in turn refills the verses;
 * loadMenus() fills the books and starts that chain. Each row carries a tag beside its visible
 * text, and lookups and the key use the tag, so they do not depend on the language shown. While a
 * pop-up is being refilled its handler is held back, and the next step is then called directly.
 */
#include "versechooser.h"

#include "localization/language.h"
#include "pagekit/booklistbox.h"
#include "passages/booklist.h"
#include "scripture/references/references.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "typefaces/families.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// The star divides a book row's tag from its number, and one chapter's verses from the next; the
// colon divides the labels within a list.
const QChar star = QLatin1Char('*');
const QChar colon = QLatin1Char(':');
const QString chapterZero = QStringLiteral("০");

// The row tag of a pop-up's chosen row.
QString chosenTag(const QComboBox *pop)
{
    return pop->currentIndex() < 0 ? QString() : pop->currentData().toString();
}

} // namespace

VerseChooser::VerseChooser(QComboBox *books, QComboBox *chapters, QComboBox *verses, const ScriptureStore &store,
                           QObject *parent)
    : QObject(parent)
    , BookNotesMenu(books)
    , ChapterPop(chapters)
    , VersePop(verses)
    , m_store(store)
{
    connect(BookNotesMenu, &QComboBox::currentIndexChanged, this, &VerseChooser::BookNotesMenu_Change);
    connect(ChapterPop, &QComboBox::currentIndexChanged, this, &VerseChooser::ChapterPop_Change);
    connect(VersePop, &QComboBox::currentIndexChanged, this, &VerseChooser::VersePop_Change);
}

void VerseChooser::loadMenus()
{
    const bool bangla = Titbits::banglaInUse();
    for (QComboBox *pop : {BookNotesMenu, ChapterPop, VersePop}) {
        QFont font = pop->font();
        if (bangla) {
            font.setFamily(Titbits::banglaFamily());
            font.setBold(true);
            font.setPointSize(16);
        }
        pop->setFont(font);
    }
    {
        const QSignalBlocker quiet(BookNotesMenu);
        BookNotesMenu->clear();
        const QStringList titles = BookListBox::arrayBooks(Titbits::interfaceLanguage());
        // The book's number travels in the tag because the sort setting may change the row order:
        // "X*4" gives "X" for the chapter tables and 4 for the verse tables. A tag must hold no
        // star of its own.
        for (const Passages::BookRow &book :
             Passages::bookRows(titles, Titbits::banglaBooksTags, bool(Titbits::sortByBookOrder)))
            BookNotesMenu->addItem(book.text, book.tag + star + QString::number(book.index));
        BookNotesMenu->setCurrentIndex(BookNotesMenu->count() > 0 ? 0 : -1);
    }
    // The first row was chosen quietly, as choosing it again would be.
    BookNotesMenu_Change();
}

void VerseChooser::BookNotesMenu_Change()
{
    SetChapter(chosenTag(BookNotesMenu).section(star, 0, 0));
}

void VerseChooser::SetChapter(const QString &bookTag)
{
    // Both clear() and the first addItem() change the current index, so without this flag the
    // verses would be refilled from a half-built list.
    populatingPop = true;
    ChapterPop->clear();
    const auto latin = m_store.pDictChapter.constFind(bookTag);
    const auto indic = m_store.pDictChapterBangla.constFind(bookTag);
    if (latin != m_store.pDictChapter.constEnd() && indic != m_store.pDictChapterBangla.constEnd()) {
        const QStringList latinLabels = latin->split(colon);
        const QStringList banglaLabels = indic->split(colon);
        const bool bangla = Titbits::banglaInUse();
        if (latinLabels.size() == 1) {
            // A one-chapter book shows its chapter zero, which the user
            // would otherwise see as an empty row.
            ChapterPop->addItem(chapterZero, chapterZero);
        } else {
            // Rows keep the stored order, since SetVerse() finds a chapter's verses by row
            // position. The shorter list sets the limit, so neither index runs past its end.
            for (qsizetype i = 0; i < latinLabels.size() && i < banglaLabels.size(); ++i)
                ChapterPop->addItem(Titbits::ReturnZeroChpt(bangla ? banglaLabels.at(i) : latinLabels.at(i)),
                                    banglaLabels.at(i));
        }
    }
    populatingPop = false;
    // A book without chapters has no verses either: none of another book's
    // may stay chosen.
    if (ChapterPop->count() == 0)
        VersePop->clear();
    // Adding the first row chose it while the guard was up: the handler runs
    // now in its place.
    ChapterPop->setCurrentIndex(ChapterPop->count() > 0 ? 0 : -1);
    ChapterPop_Change();
}

void VerseChooser::ChapterPop_Change()
{
    if (ChapterPop->count() == 0 || populatingPop)
        return;
    bool ok = false;
    const int bookIndex = chosenTag(BookNotesMenu).section(star, 1, 1).toInt(&ok);
    SetVerse(ok ? bookIndex : -1, ChapterPop->currentIndex());
}

void VerseChooser::SetVerse(int bookIndex, int chapterPosition)
{
    // Signals stay blocked until the function returns, so listeners on this pop-up are not told of
    // the new verses.
    const QSignalBlocker quiet(VersePop);
    VersePop->clear();
    const auto latin = m_store.pVerseDictionary.constFind(bookIndex);
    const auto indic = m_store.pverseDictionaryBangla.constFind(bookIndex);
    if (latin == m_store.pVerseDictionary.constEnd() || indic == m_store.pverseDictionaryBangla.constEnd())
        return;
    // With "1:2:3*1:2", position 1 picks "1:2" and gives two rows. A position out of range yields
    // an empty string, hence no rows.
    const QStringList latinLabels = latin->split(star).value(chapterPosition).split(colon, Qt::SkipEmptyParts);
    const QStringList banglaLabels = indic->split(star).value(chapterPosition).split(colon, Qt::SkipEmptyParts);
    const bool bangla = Titbits::banglaInUse();
    for (qsizetype i = 0; i < banglaLabels.size() && i < latinLabels.size(); ++i)
        VersePop->addItem(bangla ? banglaLabels.at(i) : latinLabels.at(i), banglaLabels.at(i));
    VersePop->setCurrentIndex(VersePop->count() > 0 ? 0 : -1);
}

void VerseChooser::VersePop_Change()
{
    // A pop-up with rows always has one chosen.
    if (VersePop->count() > 0 && VersePop->currentIndex() < 0)
        VersePop->setCurrentIndex(0);
}

QString VerseChooser::verseKey() const
{
    const QString book = chosenTag(BookNotesMenu).section(star, 0, 0);
    const QString chapter = chosenTag(ChapterPop);
    const QString verse = chosenTag(VersePop);
    if (book.isEmpty() || chapter.isEmpty() || verse.isEmpty())
        return QString();
    // Chapter and verse come from the Bangla tables in either interface language, so a verse keeps
    // one key.
    return book + QLatin1Char(',') + chapter + QLatin1Char(',') + verse;
}
