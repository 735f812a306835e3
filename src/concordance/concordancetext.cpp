#include "concordancetext.h"

#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "excerpt.h"

namespace Concordance {

namespace {

bool isChapterZero(QStringView chapter)
{
    return chapter == u"০" || chapter == u"0";
}

// The verse key with its first "," as a blank and its next as ":": how a verse
// is named when the tables cannot place it.
QString keyAsReference(QString key)
{
    const qsizetype first = key.indexOf(QLatin1Char(','));
    if (first >= 0) {
        key[first] = QLatin1Char(' ');
        const qsizetype second = key.indexOf(QLatin1Char(','), first + 1);
        if (second >= 0)
            key[second] = QLatin1Char(':');
    }
    return key;
}

} // namespace

ReferenceStyle ReferenceStyle::bangla()
{
    ReferenceStyle style;
    style.bookTags = Titbits::banglaBooksTags;
    // Hosea's tag is a whole word (written with the one letter U+09DF);
    // references take its short form.
    const qsizetype hosea = style.bookTags.indexOf(QStringLiteral("\u09B9\u09CB\u09B6\u09C7\u09DF\u09BE"));
    if (hosea >= 0)
        style.bookTags[hosea] = QStringLiteral("হো");
    style.banglaDigits = true;
    return style;
}

ReferenceStyle ReferenceStyle::latin()
{
    ReferenceStyle style;
    style.bookTags = Titbits::latinBooksTags;
    style.banglaDigits = false;
    return style;
}

QString turnDoubleVerse(const QString &verseLabel)
{
    const qsizetype slash = verseLabel.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return verseLabel;
    return verseLabel.mid(slash + 1) + QLatin1Char('/') + verseLabel.left(slash);
}

QString removeSpaceAfterCommas(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral(", "), QStringLiteral(","));
    return out;
}

QString insertSpaceAfterCommas(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.append(text.at(i));
        if (text.at(i) == QLatin1Char(',') && (i + 1 == text.size() || text.at(i + 1) != QLatin1Char(' ')))
            out.append(QLatin1Char(' '));
    }
    return out;
}

ReferenceWriter::ReferenceWriter(const ScriptureStore &store, const WordSearch::BookSpans &spans)
    : m_store(store)
    , m_spans(spans)
{
}

bool ReferenceWriter::hasOneChapter(int book) const
{
    const auto known = m_oneChapter.constFind(book);
    if (known != m_oneChapter.cend())
        return *known;
    bool one = false;
    if (const auto range = m_spans.rangeOf(m_spans.tagOf(book)); range && range->last < m_store.arrayPair.size()) {
        const QStringView firstKey = m_store.arrayPair.at(range->first).Left;
        const QStringView lastKey = m_store.arrayPair.at(range->last).Left;
        one = firstKey.split(QLatin1Char(',')).value(1) == lastKey.split(QLatin1Char(',')).value(1);
    }
    m_oneChapter.insert(book, one);
    return one;
}

std::optional<ReferenceWriter::Place> ReferenceWriter::placeOf(int verseIndex) const
{
    if (verseIndex < 0 || verseIndex >= m_store.arrayPair.size())
        return std::nullopt;
    const int book = m_spans.bookOf(verseIndex);
    const QList<QStringView> fields = QStringView(m_store.arrayPair.at(verseIndex).Left).split(QLatin1Char(','));
    if (book < 0 || fields.size() != 3 || fields.at(1).isEmpty() || fields.at(2).isEmpty())
        return std::nullopt;
    Place place;
    place.book = book;
    place.chapter = fields.at(1).toString();
    place.verse = turnDoubleVerse(fields.at(2).toString());
    const bool one = hasOneChapter(book);
    place.chapterless = one;
    place.prologue = !one && isChapterZero(place.chapter);
    return place;
}

QString ReferenceWriter::digits(const QString &text, const ReferenceStyle &style)
{
    return style.banglaDigits ? Titbits::ReturnIndicForce(text) : Titbits::ReturnLatinFromIndic(text);
}

QString ReferenceWriter::chapterGroup(const Place &place, const QStringList &verses, const ReferenceStyle &style)
{
    const QString joined = digits(verses.join(QStringLiteral(", ")), style);
    if (place.chapterless)
        return joined;
    if (place.prologue)
        return QLatin1Char('(') + joined + QLatin1Char(')');
    return digits(place.chapter, style) + QLatin1Char(':') + joined;
}

std::optional<QString> ReferenceWriter::reference(int verseIndex, const ReferenceStyle &style) const
{
    const std::optional<Place> place = placeOf(verseIndex);
    if (!place)
        return std::nullopt;
    return style.bookTags.value(place->book) + QLatin1Char(' ') + chapterGroup(*place, {place->verse}, style);
}

Compiled ReferenceWriter::groupedReferences(const QList<int> &verses, const ReferenceStyle &style) const
{
    Compiled out;
    QStringList entries;
    // The book being written, its chapters so far, and the verses of the last.
    std::optional<Place> open;
    QStringList chapters;
    QStringList openVerses;
    auto closeChapter = [&] {
        if (open && !openVerses.isEmpty())
            chapters.append(chapterGroup(*open, openVerses, style));
        openVerses.clear();
    };
    auto closeBook = [&] {
        closeChapter();
        if (open)
            entries.append(style.bookTags.value(open->book) + QLatin1Char(' ') + chapters.join(QStringLiteral("; ")));
        open.reset();
        chapters.clear();
    };
    for (int v : verses) {
        const std::optional<Place> place = placeOf(v);
        if (!place) {
            closeBook();
            entries.append(keyAsReference(v >= 0 && v < m_store.arrayPair.size() ? m_store.arrayPair.at(v).Left
                                                                                  : QString::number(v)));
            out.unbuilt.append(v);
            continue;
        }
        if (!open || open->book != place->book) {
            closeBook();
        } else if (open->chapter != place->chapter) {
            closeChapter();
        }
        open = place;
        openVerses.append(place->verse);
    }
    closeBook();
    out.text = entries.join(QStringLiteral("; "));
    return out;
}

Compiled ReferenceWriter::textLines(const QList<int> &verses, const LineText &line, const QString &indent) const
{
    Compiled out;
    const ReferenceStyle style = ReferenceStyle::bangla();
    QStringList lines;
    lines.reserve(verses.size());
    for (int v : verses) {
        if (v < 0 || v >= m_store.arrayPair.size()) {
            out.unbuilt.append(v);
            continue;
        }
        const Pair &verse = m_store.arrayPair.at(v);
        std::optional<QString> reference = this->reference(v, style);
        if (!reference) {
            reference = keyAsReference(verse.Left);
            out.unbuilt.append(v);
        }
        const QString text = line.shorten
            ? ReturnShortened(verse.Right, line.word, line.variant, line.before, line.after)
            : verse.Right;
        lines.append((lines.isEmpty() ? QString() : indent) + *reference + QLatin1Char(' ') + text);
    }
    out.text = lines.join(QLatin1Char('\n'));
    return out;
}

} // namespace Concordance
