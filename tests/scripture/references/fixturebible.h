#pragma once

#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"

// A small Bible of a few books that hold the awkward cases: one-chapter books
// in a row (2 John, 3 John, Jude), Sirach's prologue, Esther's lettered verses,
// Daniel 3, a combined verse (Deuteronomy 19:8-9), the last book. Every verse
// text is its own key, so a test sees which verse it got. Fills the book tables
// and returns the verses, for a store of them.
inline QList<Pair> fixtureVerses()
{
    Titbits::fillDigitTable();
    Titbits::banglaBooksTags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
    Titbits::englishBookTags = txt::Titbits::booksTag(QStringLiteral("en")).split(QLatin1Char('*'));
    Titbits::italianBookTags = txt::Titbits::booksTag(QStringLiteral("it")).split(QLatin1Char('*'));
    const QList<int> books{0, 1, 4, 10, 18, 27, 33, 34, 46, 49, 52, 69, 70, 71, 72};
    const QStringList chapterRows = BookTables::lines(txt::mainWin::kChaptersEn());
    const QStringList verseRows = BookTables::lines(BookTables::verseTable());
    QList<Pair> pairs;
    Titbits::bookOffsets.clear();
    for (int b : books) {
        const QString tag = Titbits::banglaBooksTags.at(b);
        Titbits::bookOffsets.insert(tag, QString::number(pairs.size()));
        const QStringList chapters = chapterRows.at(b).split(QLatin1Char(':'));
        const QStringList verses = verseRows.at(b).split(QLatin1Char('*'));
        for (qsizetype c = 0; c < chapters.size(); ++c) {
            for (const QString &label : verses.at(c).split(QLatin1Char(':'))) {
                const QString key = tag + QLatin1Char(',') + Titbits::ReturnIndicForce(chapters.at(c)) + QLatin1Char(',')
                    + Titbits::ReturnIndicForce(label);
                pairs.append({key, QStringLiteral("text of ") + key});
            }
        }
    }
    return pairs;
}
