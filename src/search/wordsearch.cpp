/*
 * Finds the verses that hold the listed words and puts them in book order. prepareItems turns the
 * entries into scan items once per query; findVerses then tests each verse in the ranges through
 * occursIn, which tries an item's text and then its variant. Phrases read arrayPair and plain
 * words searchPair, two lists that share one verse index. sortByBookOrder is a separate step on
 * the finished hits.
 */
#include "wordsearch.h"

#include "scripture/store/searchform.h"
#include "hitrows.h"
#include "substringscan.h"
#include "wordentry.h"

#include "scripture/store/scripturestore.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace WordSearch {

namespace {

// An entry that holds a blank or a mark the search form makes one is a
// phrase, compared with the verse as written.
bool isPhrase(QStringView entry)
{
    return std::any_of(entry.begin(), entry.end(), endsWord);
}

bool occursBetweenBlanks(QStringView text, QStringView needle, bool blankBefore, bool blankAfter)
{
    const qsizetype m = needle.size();
    // Answering false sends the scan on to the next place, so an occurrence inside a longer word
    // does not hide a free-standing one later in the verse.
    return Scan::findIf(text, needle, [&](qsizetype at) {
        return (!blankBefore || at == 0 || text[at - 1] == QLatin1Char(' '))
            && (!blankAfter || at + m == text.size() || text[at + m] == QLatin1Char(' '));
    });
}

} // namespace

QList<SearchItem> prepareItems(const QStringList &words, int filter)
{
    // A letter typed with a separate nukta sign is the one letter of the texts.
    QStringList entries;
    entries.reserve(words.size());
    for (const QString &word : words)
        entries.append(composeNukta(word));
    // Sorting brings equal entries together, so the loop finds repeats by looking at the previous
    // entry alone. Both comparisons must ignore case alike.
    std::sort(entries.begin(), entries.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<SearchItem> items;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0 && entries.at(i).compare(entries.at(i - 1), Qt::CaseInsensitive) == 0)
            continue;
        SearchItem item;
        item.phrase = isPhrase(entries.at(i));
        // The search form starts with a blank of its own. Left on, it would make every plain word
        // match at word starts only, even under PartOfWord.
        item.text = item.phrase ? entries.at(i).trimmed() : SetSearchSubArray(entries.at(i)).trimmed();
        if (item.text.isEmpty())
            continue;
        item.blankBefore = filter == WordStart || filter == WholeWord;
        item.blankAfter = filter == WholeWord;
        // Under WholeWord the form with the ending is a different word, so no variant is made.
        if (filter != WholeWord && item.text.endsWith(QChar(0x09CE)))
            item.variant = ReturnKhondoTo(item.text);
        items.append(item);
    }
    return items;
}

bool occursIn(const SearchItem &item, QStringView text)
{
    return occursBetweenBlanks(text, item.text, item.blankBefore, item.blankAfter)
        || (!item.variant.isEmpty() && occursBetweenBlanks(text, item.variant, item.blankBefore, item.blankAfter));
}

QList<int> findVerses(const ScriptureStore &store, const Query &query, const QList<VerseRange> &ranges)
{
    QList<int> hits;
    const QList<SearchItem> items = prepareItems(query.words, query.filter);
    if (items.isEmpty())
        return hits;
    const bool everyItem = query.allWords && items.size() > 1;
    // Both lists are read at the same index, so the shorter one sets the limit.
    const int verseCount = int(std::min(store.arrayPair.size(), store.searchPair.size()));
    auto found = [&store](const SearchItem &item, int v) {
        return occursIn(item, item.phrase ? store.arrayPair.at(v).Right : store.searchPair.at(v).Right);
    };
    // A range that is empty after clamping adds nothing; ranges that overlap give their shared
    // verses twice.
    for (const VerseRange &range : ranges) {
        const int first = std::max(range.first, 0);
        const int last = std::min(range.last, verseCount - 1);
        for (int v = first; v <= last; ++v) {
            const bool hit = everyItem
                ? std::all_of(items.cbegin(), items.cend(), [&](const SearchItem &item) { return found(item, v); })
                : std::any_of(items.cbegin(), items.cend(), [&](const SearchItem &item) { return found(item, v); });
            if (hit)
                hits.append(v);
        }
    }
    return hits;
}

void sortByBookOrder(QList<int> &hits, const BookSpans &spans, const QHash<QString, QString> &bookSortDict)
{
    std::vector<std::pair<int, int>> keyed; // (position of the book, verseIndex)
    keyed.reserve(hits.size());
    for (int v : std::as_const(hits))
        keyed.emplace_back(bookOrderKey(v, spans, bookSortDict), v);
    // Comparing books alone in a stable sort keeps the incoming order within a book: verses 10,
    // 50, 12 in books at positions 3, 1, 3 come out as 50, 10, 12.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < hits.size(); ++i)
        hits[i] = keyed[std::size_t(i)].second;
}

} // namespace WordSearch
