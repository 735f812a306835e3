#include "versewalk.h"

#include "scripture/references/references.h"
#include "scripture/store/booktables.h"

namespace Passages {

bool keyMatches(const QString &key, const QString &wanted, KeyTests tests)
{
    if (key.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    if (tests == KeyTests::Equal || wanted.isEmpty())
        return false;
    if (key.contains(wanted + QLatin1Char('-')))
        return true;
    return tests == KeyTests::Three && Titbits::returnMiddleHyphen(key, wanted);
}

QString bookOf(const QString &key)
{
    return key.section(QLatin1Char(','), 0, 0);
}

qsizetype bookStart(const QString &bookTag)
{
    const auto it = Titbits::bookOffsets.constFind(bookTag.trimmed());
    if (it == Titbits::bookOffsets.constEnd())
        return 0;
    bool ok = false;
    const qsizetype start = it->toLongLong(&ok);
    return ok && start >= 0 ? start : 0;
}

namespace {

qsizetype findFrom(const QList<Pair> &bible, qsizetype from, const QString &wanted, KeyTests tests)
{
    for (qsizetype i = from; i < bible.size(); ++i) {
        if (keyMatches(bible.at(i).Left, wanted, tests))
            return i;
    }
    return -1;
}

} // namespace

RunVerses findVerse(const QList<Pair> &bible, const VerseRun &run, KeyTests tests)
{
    RunVerses verses;
    verses.first = findFrom(bible, bookStart(run.book), run.start, tests);
    if (!verses.isEmpty()) {
        verses.last = verses.first;
        verses.endFound = true;
    }
    return verses;
}

RunVerses walk(const QList<Pair> &bible, const VerseRun &run, KeyTests tests)
{
    RunVerses verses = findVerse(bible, run, tests);
    if (verses.isEmpty())
        return verses;
    verses.endFound = false;
    // An end that is never met (a verse the chapter does not have, an end before
    // the start) closes the run with its book, not with the Bible.
    const QString book = bookOf(bible.at(verses.first).Left);
    for (qsizetype i = verses.first; i < bible.size() && bookOf(bible.at(i).Left) == book; ++i) {
        verses.last = i;
        if (keyMatches(bible.at(i).Left, run.end, tests)) {
            verses.endFound = true;
            break;
        }
    }
    return verses;
}

QString wantedKey(const QString &book, const QString &chapterVerse)
{
    QString key = chapterVerse;
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        key[colon] = QLatin1Char(',');
    return book + QLatin1Char(',') + key;
}

} // namespace Passages
