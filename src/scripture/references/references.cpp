#include "references.h"

#include "localization/language.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/recordfile.h"
#include "scripture/store/scripturestore.h"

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

const QList<Pair> &bible()
{
    return ScriptureStore::instance().arrayPair;
}

QString field(const QString &key, int index)
{
    return key.section(QLatin1Char(','), index, index);
}

// The verses of a book lie from its offset on; a book not in the offsets is
// looked for from the start of the Bible.
qsizetype firstVerseOf(const QString &tag)
{
    const auto it = Titbits::bookOffsets.constFind(tag.trimmed());
    return it == Titbits::bookOffsets.constEnd() ? 0 : it->toInt();
}

qsizetype findKey(const QString &key)
{
    const QList<Pair> &pairs = bible();
    const QString book = field(key, 0);
    for (qsizetype i = firstVerseOf(book); i < pairs.size(); ++i) {
        if (same(pairs.at(i).Left, key))
            return i;
    }
    return -1;
}

// The label of the last verse of the chapter that the verse at index lies in;
// the walk ends where the chapter or the book changes.
QString lastLabelFrom(qsizetype index)
{
    const QList<Pair> &pairs = bible();
    const QString book = field(pairs.at(index).Left, 0);
    const QString chapter = field(pairs.at(index).Left, 1);
    qsizetype last = index;
    while (last + 1 < pairs.size() && field(pairs.at(last + 1).Left, 1) == chapter
           && field(pairs.at(last + 1).Left, 0) == book)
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
QString completedChapterEnd(const QString &book, const QString &chapter)
{
    QString part = between(Titbits::createFullChapter(book + QLatin1Char(',') + chapter), QLatin1Char(','));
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
    return QStringLiteral("[[") + label + QStringLiteral("]]") + verse.Right;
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

enum class Gathered { Verses, Nothing, Unfinished };

// The lines of one range: nothing when its first verse is not in the book, and
// unfinished when its last verse is not met before the book ends (missing, or
// before the first).
Gathered gather(const Range &range, QStringList *lines)
{
    const QList<Pair> &pairs = bible();
    const QString book = field(range.start, 0);
    qsizetype i = firstVerseOf(book);
    while (i < pairs.size() && field(pairs.at(i).Left, 0) != book)
        ++i;
    for (; i < pairs.size() && field(pairs.at(i).Left, 0) == book; ++i) {
        if (keyMatches(pairs.at(i).Left, range.start))
            break;
    }
    if (i >= pairs.size() || field(pairs.at(i).Left, 0) != book)
        return Gathered::Nothing;
    for (; i < pairs.size() && field(pairs.at(i).Left, 0) == book; ++i) {
        lines->append(popupLine(pairs.at(i)));
        if (keyMatches(pairs.at(i).Left, range.end))
            return Gathered::Verses;
    }
    return Gathered::Unfinished;
}

References::Shown gatherAll(const QList<Range> &ranges, const QString &title)
{
    References::Shown shown;
    shown.title = title;
    QStringList lines;
    for (const Range &range : ranges) {
        if (gather(range, &lines) == Gathered::Unfinished) {
            shown.outcome = References::Shown::WrongReference;
            return shown;
        }
    }
    if (lines.isEmpty()) {
        shown.outcome = References::Shown::NotFound;
        return shown;
    }
    shown.outcome = References::Shown::Verses;
    shown.text = popupText(lines);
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
QString completeShortForms(QString text)
{
    if (!text.contains(QLatin1Char(':'))) {
        const QStringList words = text.split(QLatin1Char(' '));
        const QString book = words.size() == 3 ? words.at(0) + QLatin1Char(' ') + words.at(1) : words.at(0);
        if (text.contains(enDash)) {
            text = text.section(enDash, 0, 0) + QLatin1Char(':') + banglaOne + enDash
                + completedChapterEnd(book, text.section(enDash, 1));
        } else if (words.size() < 2 || text.isEmpty()) {
            text.clear();
        } else {
            QString full = Titbits::createFullChapter(book + QLatin1Char(',') + words.at(words.size() == 3 ? 2 : 1));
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
            text = head + enDash + completedChapterEnd(bookPartOf(text), tail);
        if (text.count(QLatin1Char(':')) < 2)
            text.clear();
    }
    if (text.contains(ellipsis)) {
        text = Titbits::createElypsis(text);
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

} // namespace

namespace Titbits {

bool isSentinel(const QString &text)
{
    return same(text, sentinel);
}

QString normaliseReference(const QString &reference, RefRefusal *refusal, const QStringList &refs,
                           const QStringList &completedRefs)
{
    *refusal = RefRefusal::None;
    const QStringList words = commasTight(halveBlanks(reference)).split(QLatin1Char(' '));
    if (words.size() > 3) {
        *refusal = RefRefusal::TooManyWords;
        return sentinel;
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
    QString tag = resolveBook(book);
    if (tag.isEmpty()) {
        // A reference without a book borrows the one of an earlier reference.
        for (qsizetype i = 0; i < refs.size() && i < completedRefs.size(); ++i) {
            if (same(refs.at(i), reference)) {
                tag = resolveBook(bookPartOf(completedRefs.at(i)));
                break;
            }
        }
    }
    if (tag.isEmpty()) {
        *refusal = RefRefusal::NoBook;
        return QStringLiteral("Kukkus");
    }
    return tag + QLatin1Char('*') + ReturnIndicForce(chapterVerses);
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

QString createFullChapter(const QString &chapterReference)
{
    if (chapterReference.count(QLatin1Char(',')) != 1)
        return chapterReference;
    const qsizetype first = findKey(chapterReference.trimmed() + QLatin1Char(',') + banglaOne);
    if (first < 0)
        return chapterReference;
    return chapterReference + QLatin1Char(':') + banglaOne + QLatin1Char('-') + lastLabelFrom(first);
}

QString createElypsis(const QString &reference)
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
    const qsizetype found = findKey(book + QLatin1Char(',') + chapter + QLatin1Char(',') + lastItem);
    if (found < 0 || verses.isEmpty())
        return reference;
    QString completed = reference;
    completed.replace(completed.indexOf(ellipsis), 1, QLatin1Char('-') + lastLabelFrom(found));
    return completed;
}

QString beautifyGroupRef(const QString &group)
{
    QStringList parts = commasTight(halveBlanks(group)).split(QLatin1Char(';'));
    for (QString &part : parts) {
        const QStringList fields = part.split(QLatin1Char('*'));
        if (fields.size() != 2)
            continue;
        const QString book = fields.at(0).trimmed();
        if (std::any_of(banglaBooksTags.cbegin(), banglaBooksTags.cend(), [&](const QString &tag) { return same(tag, book); }))
            continue;
        const QString tag = resolveBook(book);
        if (!tag.isEmpty())
            part = tag + QLatin1Char('*') + ReturnIndicForce(fields.at(1)).trimmed();
    }
    return parts.join(QStringLiteral("; "));
}

QStringList createGroupRef(const QStringList &lists)
{
    QStringList groups;
    const QStringList none;
    // Stage 1: one starred group per list, its books resolved.
    for (const QString &list : lists) {
        QStringList parts;
        for (const QString &part : list.split(QLatin1Char(';')))
            parts.append(part.trimmed());
        parts.removeIf([](const QString &part) { return part.contains(QLatin1Char('[')); });
        if (!parts.isEmpty() && !hasBlank(parts.constFirst()))
            parts.removeFirst();
        auto earlierBook = [](const QStringList &among, qsizetype before) {
            for (qsizetype j = before - 1; j >= 0; --j) {
                if (hasBlank(among.at(j)))
                    return bookPartOf(among.at(j));
            }
            return QString();
        };
        QList<bool> valid;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QString tested = commasTight(parts.at(i));
            if (!hasBlank(parts.at(i))) {
                const QString book = earlierBook(parts, i);
                tested = book.isEmpty() ? parts.at(i) : book + QLatin1Char(' ') + parts.at(i);
            }
            RefRefusal refusal;
            valid.append(!isSentinel(normaliseReference(tested, &refusal, none, none)));
        }
        QStringList kept;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (valid.at(i))
                kept.append(parts.at(i));
        }
        QStringList starred;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const QString s = commasTight(kept.at(i));
            if (s.contains(QLatin1Char(' '))) {
                const QStringList words = s.split(QLatin1Char(' '));
                starred.append(words.size() == 3 ? words.at(0) + QLatin1Char(' ') + words.at(1) + QLatin1Char('*') + words.at(2)
                                                 : words.at(0) + QLatin1Char('*') + words.at(1));
            } else {
                const QString book = earlierBook(kept, i);
                starred.append(book.isEmpty() ? kept.at(i) : book + QLatin1Char('*') + kept.at(i).trimmed());
            }
        }
        if (starred.isEmpty())
            continue;
        QString group = beautifyGroupRef(starred.join(QStringLiteral("; ")));
        group.replace(QLatin1Char(','), QStringLiteral(", "));
        group.replace(QStringLiteral("  "), QStringLiteral(" "));
        group.replace(QStringLiteral("  "), QStringLiteral(" "));
        group.replace(QLatin1Char('*'), QLatin1Char(','));
        groups.append(group);
    }
    // Stage 2: whole chapters and chapter ranges written out.
    for (QString &group : groups) {
        QStringList parts = group.split(QLatin1Char(';'));
        QStringList kept;
        for (QString part : parts) {
            const QString book = part.section(QLatin1Char(','), 0, 0);
            if (!part.contains(QLatin1Char(':'))) {
                if (part.contains(enDash))
                    part = part.section(enDash, 0, 0) + QLatin1Char(':') + banglaOne + enDash
                        + completedChapterEnd(book, part.section(enDash, 1, 1));
                else if (!part.contains(QLatin1Char('-')) && !part.contains(nonBreakingHyphen))
                    part = createFullChapter(part);
                if (!part.contains(QLatin1Char(':')))
                    continue;
            }
            if (part.contains(enDash)) {
                const QString first = part.section(enDash, 0, 0);
                const QString second = part.section(enDash, 1, 1);
                if (!first.contains(QLatin1Char(':')))
                    part = first + QLatin1Char(':') + banglaOne + enDash + second;
                else if (!second.contains(QLatin1Char(':')))
                    part = first + enDash + completedChapterEnd(book, second);
                if (part.count(QLatin1Char(':')) < 2)
                    continue;
            }
            kept.append(part);
        }
        group = kept.join(QLatin1Char(';'));
    }
    // Stage 3: lists with nothing left give no group.
    groups.removeIf([](const QString &group) { return group.isEmpty(); });
    return groups;
}

} // namespace Titbits

namespace References {

Shown resolveReference(const QString &reference)
{
    Shown shown;
    const QString text = completeShortForms(reference);
    if (text.isEmpty())
        return shown;
    const QString normalised = Titbits::normaliseReference(text, &shown.refusal, Titbits::refArray, Titbits::SubRefArray);
    if (Titbits::isSentinel(normalised)) {
        shown.outcome = Shown::Refused;
        return shown;
    }
    QString title = normalised;
    title.replace(QLatin1Char('*'), QLatin1Char(' '));
    return gatherAll(rangesOfReference(normalised), title);
}

Shown resolveGroup(const QString &group)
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
    return gatherAll(ranges, title);
}

Marking markText(const QString &text)
{
    Marking marking;
    QStringList pieces = text.split(QLatin1Char('('));
    pieces.removeFirst();
    for (QString &piece : pieces)
        piece = piece.section(QLatin1Char(')'), 0, 0);
    pieces.removeIf([](const QString &piece) { return piece.isEmpty(); });
    if (pieces.isEmpty())
        return marking;
    marking.groups = Titbits::createGroupRef(pieces);
    if (marking.groups.isEmpty())
        return marking;

    QStringList refs = halveBlanks(pieces.join(QStringLiteral("; "))).split(QStringLiteral("; "));
    refs.removeIf([](const QString &entry) { return entry.contains(QLatin1Char(']')); });
    for (QString &entry : refs)
        entry = entry.trimmed();
    QStringList completed = refs;
    // From the end, so that the entries looked back at still hold their own text.
    for (qsizetype a = completed.size() - 1; a >= 0; --a) {
        if (hasBlank(completed.at(a)))
            continue;
        if (a == 0) {
            refs.removeFirst();
            completed.removeFirst();
            break;
        }
        for (qsizetype b = a - 1; b >= 0; --b) {
            if (hasBlank(completed.at(b))) {
                completed[a] = bookPartOf(completed.at(b)) + QLatin1Char(' ') + completed.at(a).trimmed();
                break;
            }
        }
    }
    for (qsizetype i = completed.size() - 1; i >= 0; --i) {
        Titbits::RefRefusal refusal;
        if (Titbits::isSentinel(Titbits::normaliseReference(completed.at(i), &refusal, refs, completed))) {
            refs.removeAt(i);
            completed.removeAt(i);
        }
    }
    marking.refArray = refs;
    marking.subRefArray = completed;
    for (const QString &entry : std::as_const(refs)) {
        if (entry.isEmpty())
            continue;
        for (qsizetype p = text.indexOf(entry, 0, Qt::CaseInsensitive); p >= 0;
             p = text.indexOf(entry, p + entry.size(), Qt::CaseInsensitive)) {
            const bool afterParenthesis = p >= 1 && text.at(p - 1) == QLatin1Char('(');
            const bool afterSeparator = p >= 2 && (text.at(p - 2) == QLatin1Char(';') || text.at(p - 2) == QLatin1Char(','));
            if (afterParenthesis || afterSeparator)
                marking.links.append({p, entry.size()});
        }
    }
    return marking;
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
