#include "readingpassage.h"

#include "scripture/references/references.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"

namespace Passages {

namespace {

constexpr int danielIndex = 33;

// Field index of a key written "tag,chapter,verse", as section() gives it:
// a whole book's keys are read while the user waits, and section() splits
// the whole key for each field it returns.
QString field(const QString &key, int index)
{
    qsizetype from = 0;
    for (int i = 0; i < index; ++i) {
        from = key.indexOf(QLatin1Char(','), from);
        if (from < 0)
            return {};
        ++from;
    }
    const qsizetype to = key.indexOf(QLatin1Char(','), from);
    return key.mid(from, to < 0 ? -1 : to - from);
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
    const QString prefix = bookTitle + QLatin1Char(' ');
    qsizetype offset = 0;
    for (const RefRow &row : rows) {
        const QStringView verse = row.verseIndex >= 0 && row.verseIndex < bible.size()
            ? QStringView(bible.at(row.verseIndex).Right).trimmed() : QStringView();
        // The label: the row's text without the title and the space after it.
        const QStringView text(row.text);
        const qsizetype at = text.indexOf(prefix);
        const QStringView beforeTitle = at < 0 ? text : text.left(at);
        const QStringView afterTitle = at < 0 ? QStringView() : text.mid(at + prefix.size());
        QString line;
        line.reserve(beforeTitle.size() + afterTitle.size() + verse.size() + 3);
        line.append(QLatin1Char('[')).append(beforeTitle).append(afterTitle).append(QLatin1String("] ")).append(verse);
        // Lines begin with "[" and end in a trimmed text, so no double space
        // runs across two lines: shortening line by line is the same as
        // shortening the joined text.
        if (line.contains(QLatin1String("  ")))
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
