#include "topicpassages.h"

#include "localization/catalogue.h"
#include "scripture/references/references.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"

namespace Passages {

namespace {

const QChar enDash(0x2013);

// The text between the first separator and the next one, or the end.
QString between(const QString &text, QChar separator)
{
    return text.section(separator, 1, 1);
}

// "আদি,২,৪" -> "আদি ২:৪".
QString spacedKey(QString key)
{
    const qsizetype first = key.indexOf(QLatin1Char(','));
    if (first < 0)
        return key;
    key[first] = QLatin1Char(' ');
    const qsizetype second = key.indexOf(QLatin1Char(','), first + 1);
    if (second >= 0)
        key[second] = QLatin1Char(':');
    return key;
}

QString topicReference(const QString &key, const QString &bookTag, const QString &latinTag, bool bangla)
{
    QString reference = key;
    if (!bangla) {
        const qsizetype at = reference.indexOf(bookTag);
        if (at >= 0 && !bookTag.isEmpty())
            reference.replace(at, bookTag.size(), latinTag);
        reference = Titbits::ReturnLatinFromIndic(reference);
    }
    reference = spacedKey(reference);
    // A one-chapter book and Sirach's prologue show the verse alone.
    for (const QString &zero : {QStringLiteral(" ০:"), QStringLiteral(" 0:")}) {
        const qsizetype at = reference.indexOf(zero);
        if (at >= 0)
            reference.replace(at, zero.size(), QStringLiteral(" "));
    }
    return reference;
}

} // namespace

QString ReturnLatinBookTag(const QString &tag)
{
    for (qsizetype i = 0; i < Titbits::banglaBooksTags.size(); ++i) {
        if (Titbits::banglaBooksTags.at(i).compare(tag, Qt::CaseInsensitive) == 0)
            return i < Titbits::latinBooksTags.size() ? Titbits::latinBooksTags.at(i) : tag;
    }
    return tag;
}

QList<VerseRun> topicRuns(const QString &bookTag, const QString &outlineLine)
{
    QString rangeText = outlineLine.mid(outlineLine.lastIndexOf(QLatin1Char('(')) + 1);
    rangeText.remove(QLatin1Char(')'));
    const QStringList parts = rangeText.contains(QLatin1Char(';')) ? rangeText.split(QStringLiteral("; "))
                                                                    : QStringList{rangeText};
    QList<VerseRun> runs;
    for (const QString &part : parts) {
        QString start;
        QString end;
        if (part.contains(QLatin1Char('-'))) {
            start = part.section(QLatin1Char('-'), 0, 0);
            end = start.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + between(part, QLatin1Char('-'));
        } else {
            start = part.section(enDash, 0, 0);
            end = between(part, enDash);
        }
        const QString startKey = wantedKey(bookTag, start);
        runs.append({bookTag, startKey, end.isEmpty() ? startKey : wantedKey(bookTag, end)});
    }
    return runs;
}

QList<RunVerses> topicVerses(const QList<Pair> &bible, const QString &bookTag, const QString &outlineLine)
{
    QList<RunVerses> verses;
    for (const VerseRun &run : topicRuns(bookTag, outlineLine))
        verses.append(walk(bible, run));
    return verses;
}

QString topicText(const QList<Pair> &bible, const QString &bookTag, const QString &outlineLine, bool bangla)
{
    const QString latinTag = ReturnLatinBookTag(bookTag);
    QStringList lines;
    for (const RunVerses &run : topicVerses(bible, bookTag, outlineLine)) {
        for (qsizetype i = run.first; !run.isEmpty() && i <= run.last; ++i) {
            const Pair &verse = bible.at(i);
            lines.append(QStringLiteral("[[") + topicReference(verse.Left, bookTag, latinTag, bangla)
                         + QStringLiteral("]] ") + verse.Right);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString selectorKey(const QString &bookTag, const QString &chapterTag, const QString &verseTag)
{
    return bookTag + QLatin1Char(',') + chapterTag + QLatin1Char(',') + verseTag;
}

RunVerses selectorRange(const QList<Pair> &bible, const QString &fromKey, const QString &toKey)
{
    const RunVerses range = walk(bible, {bookOf(fromKey), fromKey, toKey}, KeyTests::Equal);
    return range.endFound ? range : RunVerses();
}

QString paneText(const QList<Pair> &bible, const RunVerses &range, bool bangla)
{
    if (range.isEmpty())
        return {};
    const QStringList names = bangla ? QStringList() : txt::mainWin::booksTitle().split(QLatin1Char('*'));
    QStringList lines;
    for (qsizetype i = range.first; i <= range.last && i < bible.size(); ++i) {
        const Pair &verse = bible.at(i);
        const QString reference = bangla ? spacedKey(verse.Left) : References::beautify(verse.Left, names);
        lines.append(QStringLiteral("[[") + reference + QStringLiteral("]] ") + verse.Right);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace Passages
