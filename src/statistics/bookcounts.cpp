/*
 * Works out the chapters, verses and words of a Bible book and sums them by Testament. Chapters
 * and verses come from parsing the store's label strings, words from walking the search forms of
 * the book's verse range. bookFigures joins the three for one book; totalsOf then adds up a list
 * of such results, taking a result's position in that list as its book index.
 */
#include "bookcounts.h"

#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Statistics {

namespace {

// No chapter holds a thousand verses; a longer number in a damaged label
// stops growing here rather than overflow.
constexpr int largestVerseNumber = 999;

// Reads runs of ASCII digits and treats everything else as a separator; a label without digits
// gives 0. With "33/100" the slash closes 33, and the final max takes in 100, which no separator
// follows.
int highestNumber(QStringView label)
{
    int highest = 0;
    int current = -1;
    for (QChar c : label) {
        if (c >= u'0' && c <= u'9') {
            current = std::min((current < 0 ? 0 : current * 10) + (c.unicode() - u'0'), largestVerseNumber);
        } else if (current >= 0) {
            highest = std::max(highest, current);
            current = -1;
        }
    }
    return std::max(highest, current);
}

// Characters, not UTF-16 units: a letter outside the basic plane is one.
qsizetype characterCount(QStringView word)
{
    qsizetype count = word.size();
    for (QChar c : word)
        count -= c.isLowSurrogate() ? 1 : 0;
    return count;
}

const std::array<QStringView, 14> &stopWords()
{
    // The array size must match the number of words in statStopWords, since the fill does not
    // check its index. The views point into that constant, so they stay valid.
    static const std::array<QStringView, 14> words = [] {
        std::array<QStringView, 14> list;
        qsizetype i = 0;
        for (QStringView word : QStringView(statStopWords).split(u','))
            list[i++] = word;
        return list;
    }();
    return words;
}

bool isStopWord(QStringView word)
{
    const auto &words = stopWords();
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

int chapterCount(QStringView chapterLabels)
{
    // "0:1:2" gives 2, "0" gives 1, and no labels give 0.
    const auto labels = chapterLabels.split(u':', Qt::SkipEmptyParts);
    if (labels.size() > 1 && labels.first().trimmed() == u"0")
        return int(labels.size()) - 1;
    return int(labels.size());
}

int verseCount(QStringView verseLabels)
{
    qint64 total = 0;
    for (QStringView chapter : verseLabels.split(u'*', Qt::SkipEmptyParts)) {
        int highest = 0;
        for (QStringView label : chapter.split(u':', Qt::SkipEmptyParts))
            highest = std::max(highest, highestNumber(label));
        total += highest;
    }
    return int(std::min<qint64>(total, std::numeric_limits<int>::max()));
}

qint64 wordCount(QStringView searchForm, WordOption option)
{
    qint64 count = 0;
    qsizetype start = -1;
    const qsizetype n = searchForm.size();
    // The loop runs one step past the text so that its end acts as a blank and closes a last word;
    // testing i == n first keeps that step from reading searchForm[n].
    for (qsizetype i = 0; i <= n; ++i) {
        const bool blank = i == n || searchForm[i] == u' ';
        if (!blank) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start < 0)
            continue;
        const QStringView word = searchForm.mid(start, i - start);
        start = -1;
        if (option != WordOption::All && characterCount(word) < 2)
            continue;
        if (option == WordOption::NoStopWords && isStopWord(word))
            continue;
        ++count;
    }
    return count;
}

BookFigures bookFigures(const ScriptureStore &store, const WordSearch::BookSpans &spans, int book,
                        WordOption option)
{
    BookFigures figures;
    const QString tag = spans.tagOf(book);
    if (tag.isEmpty())
        return figures;
    figures.chapters = chapterCount(store.pDictChapter.value(tag));
    figures.verses = verseCount(store.pVerseDictionary.value(book));
    if (const auto range = spans.rangeOf(tag)) {
        // A range reaching beyond the loaded verses is cut at the last one.
        const int last = std::min(range->last, int(store.searchPair.size()) - 1);
        for (int v = range->first; v <= last; ++v)
            figures.words += wordCount(store.searchPair.at(v).Right, option);
    }
    return figures;
}

Totals totalsOf(const QList<BookFigures> &books)
{
    Totals totals;
    for (qsizetype i = 0; i < books.size(); ++i) {
        (i < Titbits::firstNewTestamentBook ? totals.oldTestament : totals.newTestament) += books.at(i);
        totals.all += books.at(i);
    }
    return totals;
}

} // namespace Statistics
