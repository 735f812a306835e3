#include "readingpassage.h"

#include "scripture/references/references.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"

namespace Passages {

namespace {

constexpr int danielIndex = 33;

QString field(const QString &key, int index)
{
    return key.section(QLatin1Char(','), index, index);
}

// The label of a row: its text without the title and the space after it.
QString rowLabel(const QString &rowText, const QString &bookTitle)
{
    QString label = rowText;
    const QString prefix = bookTitle + QLatin1Char(' ');
    const qsizetype at = label.indexOf(prefix);
    if (at >= 0)
        label.remove(at, prefix.size());
    return label;
}

bool isLettered(const QString &verseKey)
{
    static constexpr std::u16string_view letters = u"কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভম\u09DF";
    return !verseKey.isEmpty() && letters.find(verseKey.back().unicode()) != std::u16string_view::npos;
}

QString sectionBefore(const QString &text, QStringView separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}

} // namespace

bool isGreekOnlyVerse(const QString &verseKey)
{
    if (isLettered(verseKey))
        return true;
    if (Titbits::banglaBooksTags.size() <= danielIndex
        || field(verseKey, 0).compare(Titbits::banglaBooksTags.at(danielIndex), Qt::CaseInsensitive) != 0)
        return false;
    const QString chapter = Titbits::ReturnLatinFromIndic(field(verseKey, 1));
    if (chapter == QLatin1String("13") || chapter == QLatin1String("14"))
        return true;
    bool plain = false;
    const int verse = Titbits::ReturnLatinFromIndic(field(verseKey, 2)).toInt(&plain);
    // "24/91" and on are the Hebrew verses numbered twice, not the additions.
    return chapter == QLatin1String("3") && plain && verse >= 24 && verse <= 90;
}

QList<RefRow> refListRows(const QList<Pair> &bible, qsizetype first, qsizetype last, const QString &bookTitle)
{
    QList<RefRow> rows;
    if (first < 0 || last < first || last >= bible.size())
        return rows;
    rows.reserve(last - first + 1);
    const QString prefix = bookTitle + QLatin1Char(' ');
    for (qsizetype i = first; i <= last; ++i) {
        const QString &key = bible.at(i).Left;
        rows.append({prefix + References::beautifyVal(field(key, 1), field(key, 2)), i, isGreekOnlyVerse(key)});
    }
    return rows;
}

PassageText buildPassage(const QList<Pair> &bible, const QList<RefRow> &rows, const QString &bookTitle)
{
    PassageText passage;
    passage.lines.reserve(rows.size());
    passage.verseStart.reserve(rows.size());
    passage.verseLength.reserve(rows.size());
    qsizetype offset = 0;
    for (const RefRow &row : rows) {
        const QString verse = row.verseIndex >= 0 && row.verseIndex < bible.size()
            ? bible.at(row.verseIndex).Right.trimmed() : QString();
        const QString head = QLatin1Char('[') + rowLabel(row.text, bookTitle) + QLatin1String("] ");
        // Lines begin with "[" and end in a trimmed text, so no double space
        // runs across two lines: shortening line by line is the same as
        // shortening the joined text.
        QString line = head + verse;
        line.replace(QLatin1String("  "), QLatin1String(" "));
        const qsizetype verseAt = line.indexOf(QLatin1String("] ")) + 2;
        passage.verseStart.append(offset + verseAt);
        passage.verseLength.append(line.size() - verseAt);
        offset += line.size() + 1;
        passage.lines.append(line);
    }
    passage.text = passage.lines.join(QLatin1Char('\n'));
    return passage;
}

QStringList sourceReferences(const QString &rowText)
{
    if (!rowText.contains(QLatin1Char('-')) || rowText.contains(QLatin1String("ben"), Qt::CaseInsensitive)
        || rowText.contains(QStringLiteral("বেন")) || rowText.contains(QStringLiteral("বিলাপ")))
        return {rowText};
    const QStringList parts = rowText.split(QLatin1Char('-'));
    const QString &first = parts.at(0);
    const QString &second = parts.at(1);
    if (rowText.contains(QLatin1Char(':')))
        return {first, sectionBefore(first, u":") + QLatin1Char(':') + second};
    const QStringList words = first.split(QLatin1Char(' '));
    if (words.size() == 3)
        return {first, words.at(0) + QLatin1Char(' ') + words.at(1) + QLatin1Char(' ') + second};
    if (words.size() == 2)
        return {first, words.at(0) + QLatin1Char(' ') + second};
    return {first};
}

QString versePlace(const QString &verseKey)
{
    return field(verseKey, 1) + QLatin1Char(':') + field(verseKey, 2);
}

QString selectedBooksCaption(const QString &caption, int firstSelectedRow, int selectedCount, bool bangla)
{
    QStringList pieces = caption.split(QLatin1String(": "));
    int count = selectedCount;
    if (firstSelectedRow == 0)
        count = Titbits::bookCount;
    else if (firstSelectedRow == 1)
        count = Titbits::firstNewTestamentBook;
    else if (firstSelectedRow == 2)
        count = Titbits::bookCount - Titbits::firstNewTestamentBook;
    QString shown = QString::number(count);
    if (bangla)
        shown = Titbits::ReturnIndicForce(shown) + QStringLiteral("টা");
    if (pieces.size() < 2)
        pieces.append(shown);
    else
        pieces[1] = shown;
    return pieces.join(QLatin1String(": "));
}

} // namespace Passages
