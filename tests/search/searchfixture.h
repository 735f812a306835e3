/*
 * Builds a small store for word search tests. The constructor takes the shared fixture verses,
 * overwrites their texts, hands the list to the store and then appends the search form of each
 * text to searchPair, in the order of pairs. at() and lastVerse() give indexes into pairs.
 */
#pragma once

#include "../scripture/references/fixturebible.h"

#include "scripture/store/searchform.h"

#include <memory>

// The fixture Bible with a neutral text in every verse and a few verses that
// hold the cases of the word search. Verses are named by book and place.
struct SearchFixture
{
    QList<Pair> pairs;
    std::unique_ptr<ScriptureStore> store;

    int at(int book, int ordinal) const
    {
        // value() gives an empty value for a tag it lacks, which converts to 0, so the index would
        // then count from the first verse.
        return Titbits::bookOffsets.value(Titbits::banglaBooksTags.at(book)).toInt() + ordinal;
    }
    int lastVerse() const { return int(pairs.size()) - 1; }

    SearchFixture()
    {
        pairs = fixtureVerses();
        for (Pair &pair : pairs)
            pair.Right = QStringLiteral("নমুনা পাঠ");
        const QList<std::pair<int, QString>> texts{
            {at(0, 0), QStringLiteral("আদিতে ঈশ্বর আকাশ ও পৃথিবী সৃষ্টি করলেন।")},
            {at(0, 1), QStringLiteral("পৃথিবী ছিল “শূন্য” অন্ধকার; আর জগৎ নীরব।")},
            {at(0, 2), QStringLiteral("ঈশ্বর বললেন, ‘আলো হোক’, আর আলো হল।")},
            {at(0, 3), QStringLiteral("তিনি এলেন, আর জগতে তিনি ছিলেন")},
            {at(0, 4), QStringLiteral("ঈশ্বরের রাজ্য কাছে")},
            {at(0, 5), QStringLiteral("পৌল তিমথিকে লিখলেন")},
            {at(0, 6), QStringLiteral("মথির বই")},
            {at(0, 7), QStringLiteral("  আলো  আর    অন্ধকার ")},
            {at(46, 0), QStringLiteral("মথি লিখলেন: ঈশ্বর প্রেম")},
            {at(71, 0), QStringLiteral("শান্তি ও প্রেম বাড়ুক")},
            {int(pairs.size()) - 1, QStringLiteral("অনুগ্রহ সকলের সঙ্গে থাকুক। আমেন")},
        };
        // The texts must be in place before the store and the search forms are made from them
        // below.
        for (const auto &[index, text] : texts)
            pairs[index].Right = text;
        store = std::make_unique<ScriptureStore>(pairs);
        for (const Pair &pair : std::as_const(pairs))
            store->searchPair.append({pair.Left, WordSearch::SetSearchSubArray(pair.Right)});
    }
};
