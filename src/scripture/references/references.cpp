#include "references.h"

#include "phrasesearch.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/recordfile.h"
#include "scripture/store/scripturestore.h"

#include <QSet>
#include <QStringTokenizer>

#include <algorithm>

namespace {

const QChar enDash(0x2013);
const QChar ellipsis(0x2026);
const QChar nonBreakingHyphen(0x2011);
const QString banglaOne = QStringLiteral("১");

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString halveBlanks(const QString &text)
{
    return RecordFile::halveBlankPairs(text);
}

QString commasTight(QString text)
{
    return text.replace(QStringLiteral(", "), QStringLiteral(","));
}

bool hasBlank(const QString &text)
{
    return commasTight(text).contains(QLatin1Char(' '));
}

// The book part of a reference: its first two words when it has three, else
// its first word.
QString bookPartOf(const QString &reference)
{
    const QStringList words = commasTight(reference).split(QLatin1Char(' '));
    if (words.size() == 3)
        return (words.at(0) + QLatin1Char(' ') + words.at(1)).trimmed();
    return words.at(0).trimmed();
}

// The Bangla tag of a Bangla, English or Italian book part, or empty.
QString resolveBook(const QString &book)
{
    for (const QString &tag : std::as_const(Titbits::banglaBooksTags)) {
        if (same(tag, book))
            return tag;
    }
    for (qsizetype i = 0; i < Titbits::banglaBooksTags.size(); ++i) {
        if ((i < Titbits::englishBookTags.size() && same(Titbits::englishBookTags.at(i), book))
            || (i < Titbits::italianBookTags.size() && same(Titbits::italianBookTags.at(i), book)))
            return Titbits::banglaBooksTags.at(i);
    }
    return {};
}

// The books of one long text repeat: each book part is looked up once.
class BookCache
{
public:
    QString resolve(const QString &book)
    {
        const auto it = m_tags.constFind(book);
        if (it != m_tags.constEnd())
            return *it;
        return *m_tags.insert(book, resolveBook(book));
    }

private:
    QHash<QString, QString> m_tags;
};

QString field(const QString &key, int index)
{
    return key.section(QLatin1Char(','), index, index);
}

// The label of the last verse of the chapter that the verse at index lies in;
// the walk ends where the chapter or the book changes.
QString lastLabelFrom(const QList<Pair> &pairs, qsizetype index)
{
    const QString &key = pairs.at(index).Left;
    const qsizetype label = key.indexOf(QLatin1Char(','), key.indexOf(QLatin1Char(',')) + 1) + 1;
    const QStringView chapter = QStringView(key).left(label); // "book,chapter,"
    qsizetype last = index;
    while (last + 1 < pairs.size() && pairs.at(last + 1).Left.startsWith(chapter))
        ++last;
    return field(pairs.at(last).Left, 2);
}

// The text between the first and the next separator (or the end).
QString between(const QString &text, QChar separator)
{
    return text.section(separator, 1, 1);
}

// The chapter of a "book,chapter" written out to its last verse, as
// "chapter:last", or the chapter alone when it cannot be completed.
QString completedChapterEnd(const ScriptureStore &store, const QString &book, const QString &chapter)
{
    QString part = between(Titbits::createFullChapter(store, book + QLatin1Char(',') + chapter), QLatin1Char(','));
    const qsizetype one = part.indexOf(banglaOne + QLatin1Char('-'));
    if (one >= 0)
        part.remove(one, 2);
    return part;
}

bool keyMatches(const QString &key, const QString &wanted)
{
    return same(key, wanted) || key.contains(wanted + QLatin1Char('-')) || Titbits::returnMiddleHyphen(key, wanted);
}

QString popupLine(const Pair &verse)
{
    QString label = verse.Left;
    const qsizetype first = label.indexOf(QLatin1Char(','));
    if (first >= 0) {
        label[first] = QLatin1Char(' ');
        const qsizetype second = label.indexOf(QLatin1Char(','), first + 1);
        if (second >= 0)
            label[second] = QLatin1Char(':');
    }
    // A space keeps the heading apart from the verse it heads.
    return QStringLiteral("[[") + label + QStringLiteral("]] ") + verse.Right;
}

QString popupText(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    text.replace(QStringLiteral(" 0:"), QStringLiteral(" "));
    text.replace(QStringLiteral(" ০:"), QStringLiteral(" "));
    return text;
}

struct Range
{
    QString start;
    QString end;
};

enum class Gathered { Verses, Nothing, Unfinished, Cut };

// A note can come from someone else's exchange file: a group that names the
// same chapter thousands of times must not build a text of millions of lines.
constexpr qsizetype groupVerseLimit = 5000;

// The verses gathered so far, in the order met; a group's each once (a single
// reference shows a verse it names twice twice, as written).
struct Gathering
{
    bool dropRepeats = false;
    QStringList lines;
    QSet<qsizetype> taken;
};

// The lines of one range: nothing when its first verse is not in the book, and
// unfinished when its last verse is not met before the book ends (missing, or
// before the first); cut once the gathering holds the most verses shown.
Gathered gather(const ScriptureStore &store, const Range &range, Gathering *gathering)
{
    const QList<Pair> &pairs = store.arrayPair;
    const QString book = field(range.start, 0);
    qsizetype i = store.findVerse(range.start);
    if (i < 0 || field(pairs.at(i).Left, 0) != book)
        return Gathered::Nothing;
    for (; i < pairs.size() && field(pairs.at(i).Left, 0) == book; ++i) {
        if (!gathering->dropRepeats || !gathering->taken.contains(i)) {
            if (gathering->lines.size() >= groupVerseLimit)
                return Gathered::Cut;
            if (gathering->dropRepeats)
                gathering->taken.insert(i);
            gathering->lines.append(popupLine(pairs.at(i)));
        }
        if (keyMatches(pairs.at(i).Left, range.end))
            return Gathered::Verses;
    }
    return Gathered::Unfinished;
}

References::Shown gatherAll(const ScriptureStore &store, const QList<Range> &ranges, const QString &title,
                            bool dropRepeats = false)
{
    References::Shown shown;
    shown.title = title;
    Gathering gathering;
    gathering.dropRepeats = dropRepeats;
    QSet<QString> walked;
    bool cut = false;
    for (const Range &range : ranges) {
        // A range written twice adds nothing the second time.
        const QString walk = range.start + QLatin1Char('\n') + range.end;
        if (dropRepeats && walked.contains(walk))
            continue;
        walked.insert(walk);
        const Gathered gathered = gather(store, range, &gathering);
        if (gathered == Gathered::Unfinished) {
            shown.outcome = References::Shown::WrongReference;
            return shown;
        }
        if (gathered == Gathered::Cut) {
            cut = true;
            break;
        }
    }
    if (gathering.lines.isEmpty()) {
        shown.outcome = References::Shown::NotFound;
        return shown;
    }
    shown.outcome = References::Shown::Verses;
    if (cut)
        gathering.lines.append(txt::Titbits::kListCut(Titbits::interfaceLanguage()));
    shown.text = popupText(gathering.lines);
    return shown;
}

QString toKey(const QString &book, QString value)
{
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        value[colon] = QLatin1Char(',');
    return book + QLatin1Char(',') + value;
}

// The short forms of a clicked reference written out: whole chapters, chapter
// ranges and the to-the-end mark. Empty when it cannot be completed.
QString completeShortForms(const ScriptureStore &store, QString text)
{
    if (!text.contains(QLatin1Char(':'))) {
        const QStringList words = text.split(QLatin1Char(' '));
        const QString book = words.size() == 3 ? words.at(0) + QLatin1Char(' ') + words.at(1) : words.at(0);
        if (text.contains(enDash)) {
            text = text.section(enDash, 0, 0) + QLatin1Char(':') + banglaOne + enDash
                + completedChapterEnd(store, book, text.section(enDash, 1));
        } else if (words.size() < 2 || text.isEmpty()) {
            text.clear();
        } else {
            QString full = Titbits::createFullChapter(store, book + QLatin1Char(',') + words.at(words.size() == 3 ? 2 : 1));
            const qsizetype comma = full.indexOf(QLatin1Char(','));
            if (comma >= 0)
                full[comma] = QLatin1Char(' ');
            text = full;
        }
        if (!text.contains(QLatin1Char(':')))
            text.clear();
    }
    if (text.contains(enDash) && text.count(QLatin1Char(':')) == 1) {
        const QString head = text.section(enDash, 0, 0);
        const QString tail = text.section(enDash, 1);
        if (!head.contains(QLatin1Char(':')))
            text = head + QLatin1Char(':') + banglaOne + enDash + tail;
        else
            text = head + enDash + completedChapterEnd(store, bookPartOf(text), tail);
        if (text.count(QLatin1Char(':')) < 2)
            text.clear();
    }
    if (text.contains(ellipsis)) {
        text = Titbits::createElypsis(store, text);
        if (text.contains(ellipsis))
            text.clear();
    }
    return text;
}

QList<Range> rangesOfReference(const QString &normalised)
{
    const QString book = normalised.section(QLatin1Char('*'), 0, 0);
    QString verses = normalised.section(QLatin1Char('*'), 1);
    verses.replace(nonBreakingHyphen, QLatin1Char('-'));
    verses.replace(QLatin1Char(','), QStringLiteral(", "));
    verses = halveBlanks(verses);
    const QStringList items = verses.split(QStringLiteral(", "));
    QList<Range> ranges;
    QString chapter;
    for (qsizetype k = 0; k < items.size(); ++k) {
        const QString &item = items.at(k);
        Range range;
        if (item.contains(QLatin1Char('-'))) {
            const QString before = item.section(QLatin1Char('-'), 0, 0);
            const QString after = item.section(QLatin1Char('-'), 1);
            if (k == 0) {
                range.start = before;
                chapter = before.section(QLatin1Char(':'), 0, 0);
            } else {
                range.start = chapter + QLatin1Char(',') + before;
            }
            range.end = chapter + QLatin1Char(',') + after;
        } else if (item.contains(enDash)) {
            range.start = item.section(enDash, 0, 0);
            range.end = item.section(enDash, 1);
            if (k == 0)
                chapter = range.start.section(QLatin1Char(':'), 0, 0);
        } else if (k == 0) {
            range.start = range.end = item;
            chapter = item.section(QLatin1Char(':'), 0, 0);
        } else {
            range.start = range.end = chapter + QLatin1Char(',') + item;
        }
        ranges.append({toKey(book, range.start), toKey(book, range.end)});
    }
    return ranges;
}

// The normalisation of Titbits::normaliseReference, with the two ways of
// finding a book given: by its name, and for a reference without one, through
// the reference as a whole.
template<typename Resolve, typename Borrow>
QString normaliseWith(const QString &reference, Titbits::RefRefusal *refusal, Resolve resolve, Borrow borrow)
{
    *refusal = Titbits::RefRefusal::None;
    const QStringList words = commasTight(halveBlanks(reference)).split(QLatin1Char(' '));
    if (words.size() > 3) {
        *refusal = Titbits::RefRefusal::TooManyWords;
        return Titbits::sentinel;
    }
    QString book;
    QString chapterVerses;
    if (words.size() == 3) {
        book = (words.at(0) + QLatin1Char(' ') + words.at(1)).trimmed();
        chapterVerses = words.at(2).trimmed();
    } else {
        book = words.at(0).trimmed();
        chapterVerses = words.size() == 2 ? words.at(1) : reference;
    }
    QString tag = resolve(book);
    if (tag.isEmpty())
        tag = borrow(reference);
    if (tag.isEmpty()) {
        *refusal = Titbits::RefRefusal::NoBook;
        return QStringLiteral("Kukkus");
    }
    return tag + QLatin1Char('*') + Titbits::ReturnIndicForce(chapterVerses);
}

// One part of a starred group with its book resolved: "Gn*1:3,5" ->
// "আদি*১:৩,৫"; a part with a Bangla tag, or with no book found, as it was.
QString beautifyPart(const QString &part, BookCache &books)
{
    const qsizetype star = part.indexOf(QLatin1Char('*'));
    if (star < 0 || part.indexOf(QLatin1Char('*'), star + 1) >= 0)
        return part;
    const QString book = part.left(star).trimmed();
    const QString tag = books.resolve(book);
    // A Bangla tag keeps its part as written, digits included.
    if (tag.isEmpty() || same(tag, book))
        return part;
    return tag + QLatin1Char('*') + Titbits::ReturnIndicForce(part.mid(star + 1)).trimmed();
}

// A slice used as the key of a hash lookup without being copied; it is never
// stored in the hash itself.
QString lookupKey(QStringView slice)
{
    return QString::fromRawData(slice.data(), slice.size());
}

// What a hash remembers for a slice, made by make the first time.
template<typename Value, typename Make>
const Value &remembered(QHash<QString, Value> &memo, QStringView slice, Make make)
{
    auto it = memo.constFind(lookupKey(slice));
    if (it == memo.constEnd())
        it = memo.insert(slice.toString(), make(slice.toString()));
    return *it;
}

QString beautifyGroupRefWith(const QString &group, BookCache &books, QHash<QString, QString> *parts)
{
    const QString tight = commasTight(halveBlanks(group));
    QString out;
    out.reserve(tight.size() + tight.size() / 4);
    bool first = true;
    for (const QStringView part : qTokenize(tight, u';')) {
        if (!first)
            out.append(QStringLiteral("; "));
        first = false;
        out.append(remembered(*parts, part, [&books](const QString &p) { return beautifyPart(p, books); }));
    }
    return out;
}

// The groups of one text. The parts of a long text repeat ("9" after "9"), so
// each step remembers what it made of a part, and parts are looked at where
// they lie in the text rather than copied out of it.
class GroupMaker
{
public:
    explicit GroupMaker(const ScriptureStore &store) : m_store(store) {}

    QStringList make(const QStringList &lists)
    {
        QStringList groups;
        for (const QString &list : lists) {
            const QString group = starredGroup(list);
            if (group.isEmpty())
                continue;
            QString resolved = beautifyGroupRefWith(group, m_books, &m_beautified);
            resolved.replace(QLatin1Char(','), QStringLiteral(", "));
            resolved.replace(QStringLiteral("  "), QStringLiteral(" "));
            resolved.replace(QStringLiteral("  "), QStringLiteral(" "));
            resolved.replace(QLatin1Char('*'), QLatin1Char(','));
            groups.append(resolved);
        }
        // Stage 2: whole chapters and chapter ranges written out; a part that
        // cannot be completed leaves its group.
        for (QString &group : groups) {
            QString kept;
            bool first = true;
            for (const QStringView part : qTokenize(group, u';')) {
                const QString &completed =
                    remembered(m_completed, part, [this](const QString &p) { return completedPart(p); });
                if (completed.isNull())
                    continue;
                if (!first)
                    kept.append(QLatin1Char(';'));
                first = false;
                kept.append(completed);
            }
            group = kept;
        }
        // Stage 3: lists with nothing left give no group.
        groups.removeIf([](const QString &group) { return group.isEmpty(); });
        return groups;
    }

    // Whether a reference with its book passes the normalisation.
    bool isValid(QStringView reference)
    {
        return remembered(m_valid, reference, [this](const QString &tested) {
            Titbits::RefRefusal refusal;
            const QString normalised = normaliseWith(
                tested, &refusal, [this](const QString &book) { return m_books.resolve(book); },
                [](const QString &) { return QString(); });
            if (Titbits::isSentinel(normalised))
                return false;
            // A chapter or verse begins with a digit: a plain word in
            // parentheses after a reference ("(প্রার্থনা)") is no part of it.
            const QString chapterVerses = normalised.section(QLatin1Char('*'), 1).trimmed();
            return !chapterVerses.isEmpty() && chapterVerses.at(0).isDigit();
        });
    }

private:
    // A part of a list, trimmed: ", " read as ",", and the book it names.
    struct Part
    {
        bool hasBook = false;
        QString book;    // its book part, when it has one
        QString starred; // "book*chapter:verses", when it has one
    };

    const Part &partOf(QStringView part)
    {
        return remembered(m_parts, part, [](const QString &p) {
            Part info;
            const QString tight = commasTight(p);
            info.hasBook = tight.contains(QLatin1Char(' '));
            if (info.hasBook) {
                const QStringList words = tight.split(QLatin1Char(' '));
                info.book = bookPartOf(p);
                info.starred = words.size() == 3
                    ? words.at(0) + QLatin1Char(' ') + words.at(1) + QLatin1Char('*') + words.at(2)
                    : words.at(0) + QLatin1Char('*') + words.at(1);
            }
            return info;
        });
    }

    // Whether a part without a book is valid with the book before it.
    bool isValidAfter(const QString &book, QStringView part)
    {
        if (book.isEmpty())
            return isValid(part);
        return remembered(m_validAfter[book], part,
                          [&](const QString &p) { return isValid(QString(book + QLatin1Char(' ') + p)); });
    }

    // Stage 1: the list's valid parts in starred form, joined; empty if none.
    // A part without a book of its own takes the one of the nearest earlier
    // part that has one, carried forward rather than looked back for.
    QString starredGroup(const QString &list)
    {
        QString starred;
        bool first = true;
        bool anyKept = false;
        QString bookOfParts; // of the nearest earlier part, for the validity test
        QString bookOfKept;  // of the nearest earlier valid part, for the starred form
        for (const QStringView token : qTokenize(list, u';')) {
            if (token.contains(u'['))
                continue;
            const QStringView part = token.trimmed();
            const Part &info = partOf(part);
            if (std::exchange(first, false) && !info.hasBook)
                continue;
            bool valid;
            if (info.hasBook) {
                bookOfParts = info.book;
                valid = isValid(commasTight(part.toString()));
            } else {
                valid = isValidAfter(bookOfParts, part);
            }
            if (!valid)
                continue;
            if (std::exchange(anyKept, true))
                starred.append(QStringLiteral("; "));
            if (info.hasBook) {
                starred.append(info.starred);
                bookOfKept = info.book;
            } else if (bookOfKept.isEmpty()) {
                starred.append(part);
            } else {
                starred.append(bookOfKept).append(QLatin1Char('*')).append(part);
            }
        }
        return starred;
    }

    // A part with its whole chapters written out, or a null string when it
    // cannot be completed.
    QString completedPart(QString part)
    {
        const QString book = part.section(QLatin1Char(','), 0, 0);
        if (!part.contains(QLatin1Char(':'))) {
            if (part.contains(enDash))
                part = part.section(enDash, 0, 0) + QLatin1Char(':') + banglaOne + enDash
                    + completedChapterEnd(m_store, book, part.section(enDash, 1, 1));
            else if (!part.contains(QLatin1Char('-')) && !part.contains(nonBreakingHyphen))
                part = Titbits::createFullChapter(m_store, part);
            if (!part.contains(QLatin1Char(':')))
                return {};
        }
        if (part.contains(enDash)) {
            const QString first = part.section(enDash, 0, 0);
            const QString second = part.section(enDash, 1, 1);
            if (!first.contains(QLatin1Char(':')))
                part = first + QLatin1Char(':') + banglaOne + enDash + second;
            else if (!second.contains(QLatin1Char(':')))
                part = first + enDash + completedChapterEnd(m_store, book, second);
            if (part.count(QLatin1Char(':')) < 2)
                return {};
        }
        return part;
    }

    const ScriptureStore &m_store;
    BookCache m_books;
    QHash<QString, Part> m_parts;
    QHash<QString, bool> m_valid;
    QHash<QString, QHash<QString, bool>> m_validAfter; // by the book taken
    QHash<QString, QString> m_beautified;
    QHash<QString, QString> m_completed;
};

// Every occurrence of the references in the text that stands right after "("
// or after "; " or ", " (any character between the separator and it), letter
// case aside. Each reference is found as a search from the start would find
// it, every search going on after the occurrence it found; all of them in one
// pass over the text.
QList<References::Link> linksOf(const QString &text, const QStringList &refs)
{
    QStringList phrases;
    QSet<QString> seen;
    for (const QString &entry : refs) {
        const QString phrase = foldedInPlace(entry);
        if (!phrase.isEmpty() && !seen.contains(phrase)) {
            seen.insert(phrase);
            phrases.append(phrase);
        }
    }
    if (phrases.isEmpty())
        return {};
    QList<References::Link> links;
    std::vector<qsizetype> searchFrom(phrases.size(), 0);
    for (const PhraseSearch::Occurrence &found : PhraseSearch(phrases).findAll(foldedInPlace(text))) {
        const qsizetype p = found.start;
        const qsizetype length = phrases.at(found.phrase).size();
        if (p < searchFrom[found.phrase])
            continue;
        searchFrom[found.phrase] = p + length;
        const bool afterParenthesis = p >= 1 && text.at(p - 1) == QLatin1Char('(');
        const bool afterSeparator = p >= 2 && (text.at(p - 2) == QLatin1Char(';') || text.at(p - 2) == QLatin1Char(','));
        if (afterParenthesis || afterSeparator)
            links.append({p, length});
    }
    std::sort(links.begin(), links.end());
    return links;
}

} // namespace

namespace Titbits {

bool isSentinel(const QString &text)
{
    return same(text, sentinel);
}

QString normaliseReference(const QString &reference, RefRefusal *refusal, const QStringList &refs,
                           const QStringList &completedRefs)
{
    return normaliseWith(reference, refusal, resolveBook, [&](const QString &whole) {
        // A reference without a book borrows the one of an earlier reference.
        for (qsizetype i = 0; i < refs.size() && i < completedRefs.size(); ++i) {
            if (same(refs.at(i), whole))
                return resolveBook(bookPartOf(completedRefs.at(i)));
        }
        return QString();
    });
}

QString beautifyRefNoMsg(const QString &reference)
{
    RefRefusal refusal;
    return normaliseReference(reference, &refusal, refArray, SubRefArray);
}

bool returnMiddleHyphen(const QString &found, const QString &wanted)
{
    const QStringList fields = found.split(QLatin1Char(','));
    if (fields.size() < 3 || !fields.at(2).contains(QLatin1Char('-')))
        return false;
    const QString head = fields.at(0) + QLatin1Char(',') + fields.at(1) + QLatin1Char(',');
    const QString first = fields.at(2).section(QLatin1Char('-'), 0, 0);
    const QString second = fields.at(2).section(QLatin1Char('-'), 1, 1);
    return same(head + first, wanted) || same(head + second, wanted);
}

QString ReturnZeroChpt(const QString &chapter)
{
    return chapter == QLatin1String("0") || chapter == QStringLiteral("০") ? QString() : chapter;
}

QString createFullChapter(const ScriptureStore &store, const QString &chapterReference)
{
    if (chapterReference.count(QLatin1Char(',')) != 1)
        return chapterReference;
    const qsizetype first = store.findVerse(chapterReference.trimmed() + QLatin1Char(',') + banglaOne);
    if (first < 0)
        return chapterReference;
    return chapterReference + QLatin1Char(':') + banglaOne + QLatin1Char('-') + lastLabelFrom(store.arrayPair, first);
}

QString createElypsis(const ScriptureStore &store, const QString &reference)
{
    const QStringList words = reference.split(QLatin1Char(' '));
    if (words.size() > 3)
        return reference;
    const QString book = words.size() == 3 ? (words.at(0) + QLatin1Char(' ') + words.at(1)).trimmed()
                                           : words.at(0).trimmed();
    const QString last = words.constLast();
    const QString chapter = last.section(QLatin1Char(':'), 0, 0);
    QString verses = last.section(QLatin1Char(':'), 1, 1);
    verses.remove(verses.indexOf(ellipsis), verses.contains(ellipsis) ? 1 : 0);
    verses = verses.trimmed();
    const QString lastItem = verses.section(QLatin1Char(','), -1);
    const qsizetype found = store.findKey(book + QLatin1Char(',') + chapter + QLatin1Char(',') + lastItem);
    if (found < 0 || verses.isEmpty())
        return reference;
    QString completed = reference;
    completed.replace(completed.indexOf(ellipsis), 1, QLatin1Char('-') + lastLabelFrom(store.arrayPair, found));
    return completed;
}

QString beautifyGroupRef(const QString &group)
{
    BookCache books;
    QHash<QString, QString> parts;
    return beautifyGroupRefWith(group, books, &parts);
}

QStringList createGroupRef(const ScriptureStore &store, const QStringList &lists)
{
    return GroupMaker(store).make(lists);
}

} // namespace Titbits

namespace References {

Shown resolveReference(const ScriptureStore &store, const QString &reference, const QStringList &refs,
                       const QStringList &completedRefs)
{
    Shown shown;
    // A whole chapter needs a book and a chapter: one word without ":" is no
    // reference, not even one that could borrow its book.
    if (reference.isEmpty() || (!reference.contains(QLatin1Char(':')) && !reference.contains(QLatin1Char(' '))))
        return shown;
    QString normalised = Titbits::normaliseReference(reference, &shown.refusal, refs, completedRefs);
    if (Titbits::isSentinel(normalised)) {
        shown.outcome = Shown::Refused;
        return shown;
    }
    // The short forms are completed on the reference as verse keys write it,
    // with its Bangla tag and Bangla digits, whatever the user wrote.
    const QString written = normalised.section(QLatin1Char('*'), 0, 0) + QLatin1Char(' ')
        + commasTight(normalised.section(QLatin1Char('*'), 1));
    const QString completed = completeShortForms(store, written);
    if (completed.isEmpty())
        return shown;
    if (completed != written) {
        normalised = Titbits::normaliseReference(completed, &shown.refusal, {}, {});
        if (Titbits::isSentinel(normalised)) {
            shown.outcome = Shown::Refused;
            return shown;
        }
    }
    QString title = normalised;
    title.replace(QLatin1Char('*'), QLatin1Char(' '));
    return gatherAll(store, rangesOfReference(normalised), title);
}

Shown resolveGroup(const ScriptureStore &store, const QString &group)
{
    QString fixed = group;
    fixed.replace(QStringLiteral("হো,"), QStringLiteral("হোশেয়া,"));
    QString search = fixed;
    search.replace(nonBreakingHyphen, QLatin1Char('-'));
    QString display = fixed;
    display.replace(QLatin1Char(','), QStringLiteral(", "));
    display = halveBlanks(display);
    QString title = display;
    title.replace(QLatin1Char(','), QLatin1Char(' '));
    title = halveBlanks(title);

    const QStringList parts = search.contains(QLatin1Char(';')) ? search.split(QStringLiteral("; ")) : QStringList{search};
    QList<Range> ranges;
    for (const QString &part : parts) {
        const QStringList elements = part.split(QStringLiteral(", "));
        const QString e0 = elements.constFirst();
        const QString prefix = e0.section(QLatin1Char(':'), 0, 0);
        for (qsizetype k = 0; k < elements.size(); ++k) {
            const QString &e = elements.at(k);
            Range range;
            if (e.contains(QLatin1Char('-'))) {
                if (k == 0) {
                    range.start = e0.section(QLatin1Char('-'), 0, 0);
                    range.end = range.start.section(QLatin1Char(':'), 0, 0) + QLatin1Char(',') + between(e0, QLatin1Char('-'));
                } else {
                    range.start = prefix + QLatin1Char(',') + e.section(QLatin1Char('-'), 0, 0);
                    range.end = prefix + QLatin1Char(',') + between(e, QLatin1Char('-'));
                }
            } else if (e.contains(enDash)) {
                range.start = e.section(enDash, 0, 0);
                range.end = e.section(QLatin1Char(','), 0, 0) + QLatin1Char(',') + between(e, enDash);
            } else {
                range.start = range.end = k == 0 ? e0 : prefix + QLatin1Char(',') + e;
            }
            auto keyOf = [](QString value) {
                value = value.trimmed();
                const qsizetype colon = value.indexOf(QLatin1Char(':'));
                if (colon >= 0)
                    value[colon] = QLatin1Char(',');
                return value;
            };
            ranges.append({keyOf(range.start), keyOf(range.end)});
        }
    }
    return gatherAll(store, ranges, title, true);
}

Marking markText(const ScriptureStore &store, const QString &text)
{
    Marking marking;
    QStringList pieces = text.split(QLatin1Char('('));
    pieces.removeFirst();
    for (QString &piece : pieces)
        piece = piece.section(QLatin1Char(')'), 0, 0);
    pieces.removeIf([](const QString &piece) { return piece.isEmpty(); });
    if (pieces.isEmpty())
        return marking;
    GroupMaker groups(store);
    marking.groups = groups.make(pieces);
    if (marking.groups.isEmpty())
        return marking;

    QStringList refs = halveBlanks(pieces.join(QStringLiteral("; "))).split(QStringLiteral("; "));
    refs.removeIf([](const QString &entry) { return entry.contains(QLatin1Char(']')); });
    for (QString &entry : refs)
        entry = entry.trimmed();
    // An entry without a book takes the one of the nearest earlier entry that
    // has one as written, carried forward; the first entry has none to take.
    QStringList completed = refs;
    QString earlierBook;
    bool haveBook = false;
    for (qsizetype a = 0; a < refs.size(); ++a) {
        if (hasBlank(refs.at(a))) {
            earlierBook = bookPartOf(refs.at(a));
            haveBook = true;
        } else if (a > 0 && haveBook) {
            completed[a] = earlierBook + QLatin1Char(' ') + refs.at(a);
        }
    }
    if (!refs.isEmpty() && !hasBlank(refs.constFirst())) {
        refs.removeFirst();
        completed.removeFirst();
    }
    // Within one text, looking the entry up among the text's own references
    // cannot give a book that its completed form lacks, so each is tested alone.
    for (qsizetype i = 0; i < refs.size(); ++i) {
        if (groups.isValid(completed.at(i))) {
            marking.refArray.append(refs.at(i));
            marking.subRefArray.append(completed.at(i));
        }
    }
    marking.links = linksOf(text, marking.refArray);
    return marking;
}

void followEdit(QList<Link> *links, qsizetype position, qsizetype removed, qsizetype added)
{
    const qsizetype changeEnd = position + removed;
    QList<Link> kept;
    kept.reserve(links->size());
    for (auto [start, length] : std::as_const(*links)) {
        const qsizetype end = start + length;
        if (position >= end) {
            kept.append({start, length});
        } else if (changeEnd <= start) {
            kept.append({start + added - removed, length});
        } else if (position >= start && changeEnd <= end && length + added - removed > 0) {
            kept.append({start, length + added - removed});
        }
    }
    *links = std::move(kept);
}

bool isOnLink(const QList<Link> &links, qsizetype position)
{
    return std::any_of(links.cbegin(), links.cend(),
                       [position](const Link &link) { return position >= link.first && position < link.first + link.second; });
}

std::pair<qsizetype, qsizetype> referenceAround(const QString &text, qsizetype position)
{
    qsizetype start = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype end = std::min(start + 1, text.size());
    while (start > 0 && text.at(start - 1) != QLatin1Char(';') && text.at(start - 1) != QLatin1Char('('))
        --start;
    while (end < text.size() && text.at(end) != QLatin1Char(';') && text.at(end) != QLatin1Char(')'))
        ++end;
    // Without the blanks at either end.
    while (start < end && text.at(start).isSpace())
        ++start;
    while (end > start && text.at(end - 1).isSpace())
        --end;
    return {start, end - start};
}

QString beautifyVal(const QString &chapter, const QString &verse)
{
    auto shown = [](const QString &text) {
        return Titbits::banglaInUse() ? ScriptureStore::ReturnIndicFromLatin(text) : Titbits::ReturnLatinFromIndic(text);
    };
    if (chapter == QStringLiteral("০") || chapter == QLatin1String("0"))
        return shown(verse);
    return shown(chapter) + QLatin1Char(':') + shown(verse);
}

QString beautify(const QString &verseKey, const QStringList &arrayBooks)
{
    const QString tag = field(verseKey, 0);
    const qsizetype index = Titbits::banglaBooksTags.indexOf(tag);
    const QString name = index >= 0 && index < arrayBooks.size() ? arrayBooks.at(index) : tag;
    return name + QLatin1Char(' ') + beautifyVal(field(verseKey, 1), field(verseKey, 2));
}

} // namespace References
