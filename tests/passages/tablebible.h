#pragma once

#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/pair.h"
#include "scripture/store/scripturestore.h"

#include <QList>

// Every verse of the verse table, in Bible order, each text naming its own key
// so that a test sees which verse it got; with the book tags and offsets the
// program's tables give. Nothing is read from the sample data.
inline QList<Pair> tableBible()
{
    Localization::setSystemLanguage(QStringLiteral("en"));
    Titbits::fillDigitTable();
    Titbits::banglaBooksTags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
    Titbits::englishBookTags = txt::Titbits::booksTag(QStringLiteral("en")).split(QLatin1Char('*'));
    Titbits::italianBookTags = txt::Titbits::booksTag(QStringLiteral("it")).split(QLatin1Char('*'));
    Titbits::latinBooksTags = Titbits::englishBookTags;
    const QStringList chapterRows = BookTables::lines(txt::mainWin::kChaptersEn());
    const QStringList verseRows = BookTables::lines(BookTables::verseTable());
    QList<Pair> pairs;
    Titbits::bookOffsets.clear();
    for (int b = 0; b < Titbits::bookCount; ++b) {
        const QString tag = Titbits::banglaBooksTags.at(b);
        Titbits::bookOffsets.insert(tag, QString::number(pairs.size()));
        const QStringList chapters = chapterRows.at(b).split(QLatin1Char(':'));
        const QStringList verses = verseRows.at(b).split(QLatin1Char('*'));
        for (qsizetype c = 0; c < chapters.size(); ++c) {
            for (const QString &label : verses.at(c).split(QLatin1Char(':'))) {
                const QString key = tag + QLatin1Char(',') + Titbits::ReturnIndicForce(chapters.at(c)) + QLatin1Char(',')
                    + Titbits::ReturnIndicForce(label);
                pairs.append({key, QStringLiteral("<") + key + QLatin1Char('>')});
            }
        }
    }
    return pairs;
}

// The verseIndex of a key, or -1.
inline qsizetype indexOfKey(const QList<Pair> &bible, const QString &key)
{
    for (qsizetype i = 0; i < bible.size(); ++i) {
        if (bible.at(i).Left == key)
            return i;
    }
    return -1;
}

// A store holding that Bible and the chapter and verse tables of every book.
inline void fillStoreTables(ScriptureStore *store, const QList<Pair> &bible)
{
    store->arrayPair = bible;
    const QStringList chapterRows = BookTables::lines(txt::mainWin::kChaptersEn());
    const QStringList verseRows = BookTables::lines(BookTables::verseTable());
    for (int b = 0; b < Titbits::bookCount; ++b) {
        const QString &tag = Titbits::banglaBooksTags.at(b);
        store->pDictChapter.insert(tag, chapterRows.at(b));
        store->pDictChapterBangla.insert(tag, Titbits::ReturnIndicForce(chapterRows.at(b)));
        store->pVerseDictionary.insert(b, verseRows.at(b));
        store->pverseDictionaryBangla.insert(b, Titbits::ReturnIndicForce(verseRows.at(b)));
    }
}
