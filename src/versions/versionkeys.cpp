/*
 * Moves a verse from the Hebrew numbering to the one used by the Septuagint and Vulgate files,
 * returning the lookup key and the label prefix together so that the two stay in step. septuagint
 * and vulgate first try the double label of Daniel 3; psalms then go to Titbits::resolveLXXpsalms,
 * which reads the psalm number from the label. Before that step vulgate has two rules of its own,
 * a shift in chapter 1 of Sol and a table of psalms kept in another file. A verse that no rule
 * touches keeps its numbers. Keys must be in Latin digits, as leadingNumber reads no others.
 */
#include "versionkeys.h"

#include "versionbooks.h"

#include "scripture/store/digits.h"

#include <QStringList>

#include <utility>

namespace VersionKeys {

QString lookupForm(const QString &key)
{
    const QStringList fields = key.split(QLatin1Char('|'));
    // The closing bar leaves an empty last field, so a key with a chapter splits into four fields
    // and one without into three: Abc|5| becomes Abc|0|5|.
    if (fields.size() == 3)
        return fields.at(0) + QStringLiteral("|0|") + fields.at(1) + QLatin1Char('|');
    return key;
}

QString titleCase(const QString &key)
{
    QString out = key.toLower();
    if (!out.isEmpty())
        out[0] = out.at(0).toUpper();
    return out;
}

int leadingNumber(QStringView text)
{
    int n = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        n = n * 10 + (c.unicode() - u'0');
        // Stopping here keeps a long run of digits from overflowing int; the largest result
        // possible is 10000009.
        if (n > 1000000)
            break;
    }
    return n;
}

bool septuagintExcluded(const QString &key, const QString &chapterVerse, bool greekOnly)
{
    if (greekOnly)
        return true;
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwyxzæïœë");
    // Only the last character is tested, so 4:8a counts as lettered and 4:8 does not. The list
    // holds Latin letters, hence chapterVerse has to be converted from Bangla beforehand.
    if (!chapterVerse.isEmpty() && letters.contains(chapterVerse.back(), Qt::CaseInsensitive))
        return true;
    return key.contains(QLatin1StringView("Dan|13")) || key.contains(QLatin1StringView("Dan|14"));
}

namespace {
// Daniel 3:24/91 to 3:33/100: the Greek and Latin count the verse after the "/".
bool danielDoubleLabel(const QString &key, Mapped &m)
{
    const QStringList fields = key.split(QLatin1Char('|'));
    if (!key.contains(QLatin1StringView("Dan"), Qt::CaseInsensitive) || fields.size() < 3
        || !fields.at(2).contains(QLatin1Char('/')))
        return false;
    // Dan|3|24/91| gives 91, hence the key Dan|3|91| and the prefix "3:91] ". Key and prefix are
    // both rebuilt, and the file name in m is left alone.
    const QString greek = fields.at(2).section(QLatin1Char('/'), 1, 1);
    m.key = QStringLiteral("Dan|3|") + greek + QLatin1Char('|');
    m.prefix = QStringLiteral("3:") + greek + QStringLiteral("] ");
    return true;
}

// One stretch of a Hebrew psalm, both verse ends included, and the psalm number it has in the
// psalter file. The verse number itself does not change: 116:10 is looked up as 115:10, not 115:1.
struct VulgatePsalm
{
    int hebrew;
    int fromVerse;
    int toVerse;
    int latin;
};

// The psalms whose Vulgate text comes from the separate psalter file.
constexpr VulgatePsalm vulgatePsalms[] = {
    {4, 0, 999, 4},     {11, 0, 999, 10},   {13, 0, 999, 12},   {16, 0, 999, 15},
    {53, 0, 999, 52},   {56, 0, 999, 55},   {72, 0, 999, 71},   {98, 0, 999, 97},
    {100, 0, 999, 99},  {109, 0, 999, 108}, {116, 0, 9, 114},   {116, 10, 999, 115},
    {139, 0, 999, 138}, {146, 0, 999, 145}, {147, 0, 11, 146},
};
} // namespace

Mapped septuagint(const QString &key, const QString &prefix, bool bangla)
{
    Mapped m{key, prefix, {}};
    // This has to come first: the "/" would otherwise stay in the key.
    if (danielDoubleLabel(key, m))
        return m;
    if (key.contains(QLatin1StringView("psa|"), Qt::CaseInsensitive)) {
        const Pair p = Titbits::resolveLXXpsalms(prefix, key, false, bangla);
        m.prefix = p.Left;
        m.key = p.Right;
    }
    return m;
}

Mapped vulgate(const QString &key, const QString &prefix, const QString &vulgateFile, bool bangla)
{
    Mapped m{key, prefix, vulgateFile};
    if (danielDoubleLabel(key, m))
        return m;
    const QStringList fields = key.split(QLatin1Char('|'));
    if (fields.size() < 3)
        return m;
    const QString &code = fields.at(0);
    const QString &chapter = fields.at(1);
    const QString &verse = fields.at(2);
    if (key.contains(QLatin1StringView("Sol"), Qt::CaseInsensitive) && chapter == QLatin1StringView("1")) {
        // The Latin count runs one behind here, so 1:2 is looked up as 1:1. leadingNumber also
        // drops a letter after the verse.
        const QString v = QString::number(leadingNumber(verse) - 1);
        m.key = code + QLatin1Char('|') + chapter + QLatin1Char('|') + v + QLatin1Char('|');
        m.prefix = chapter + QLatin1Char(':') + v + QStringLiteral("] ");
        return m;
    }
    if (!key.contains(QLatin1StringView("Psa|")))
        return m;
    const int psalm = leadingNumber(chapter);
    const int v = leadingNumber(verse);
    for (const VulgatePsalm &row : vulgatePsalms) {
        // Psalms 116 and 147 depend on the verse as well. 147:11 matches and becomes 146:11, while
        // 147:12 matches no row and goes on to resolveLXXpsalms.
        if (row.hebrew == psalm && v >= row.fromVerse && v <= row.toVerse) {
            const QString latin = QString::number(row.latin);
            m.fileName = QString::fromLatin1(Titbits::deuteroVulgataFile);
            m.key = code + QLatin1Char('|') + latin + QLatin1Char('|') + verse + QLatin1Char('|');
            m.prefix = latin + QLatin1Char(':') + verse + QStringLiteral("] ");
            return m;
        }
    }
    // The flag is true so that 147:12 and later come back unchanged. Psalms outside the table keep
    // the book's own file.
    const Pair p = Titbits::resolveLXXpsalms(prefix, key, true, bangla);
    m.prefix = p.Left;
    m.key = p.Right;
    return m;
}

} // namespace VersionKeys

namespace Titbits {

namespace {
// Psalm and verse in the Greek numbering of a verse of Hebrew psalm 10, 115,
// 116 or 147, which the Greek joins to or splits from a neighbour.
std::pair<int, int> greekPsalmVerse(int psalm, int verse)
{
    // Examples: 10:1 becomes 9:22, 115:1 becomes 113:9, 116:10 becomes 115:1 and 147:12 becomes
    // 147:1. The default is right only for psalms the caller has already limited to 11 to 146.
    switch (psalm) {
    case 10:
        return {9, verse + 21};
    case 115:
        return {113, verse + 8};
    case 116:
        return verse <= 9 ? std::pair{114, verse} : std::pair{115, verse - 9};
    case 147:
        return verse <= 11 ? std::pair{146, verse} : std::pair{147, verse - 11};
    default:
        return {psalm - 1, verse};
    }
}
} // namespace

Pair resolveLXXpsalms(const QString &labelIn, const QString &keyIn, bool latinPsalter, bool bangla)
{
    const QString label = bangla ? ReturnLatinFromIndic(labelIn) : labelIn;
    const QString key = bangla ? ReturnLatinFromIndic(keyIn) : keyIn;
    const qsizetype colon = label.indexOf(QLatin1Char(':'));
    const int ch = VersionKeys::leadingNumber(colon < 0 ? QStringView(label) : QStringView(label).left(colon));
    // Psalms up to 9 and after 147 have the same number in both countings. A label without a
    // leading number reads as 0 and also leaves here unchanged, apart from its digits now being
    // Latin.
    if (ch <= 9 || ch > 147 || (ch == 147 && latinPsalter))
        return {label, key};
    if (ch == 10 || ch == 115 || ch == 116 || ch == 147) {
        // The verse moves too: each end of a range on its own, the letter of a
        // part verse kept after its new number.
        QString verse = colon < 0 ? QString() : label.mid(colon + 1).section(QLatin1Char(':'), 0, 0);
        verse = verse.section(QLatin1Char(']'), 0, 0).trimmed();
        const QStringList ends = verse.split(QLatin1Char('-'));
        struct Moved
        {
            int psalm;
            QString verse;
        };
        // split gives at least one piece even for empty text, so moved.first() below exists.
        QList<Moved> moved;
        for (const QString &end : ends) {
            const int v = VersionKeys::leadingNumber(end);
            qsizetype digits = 0;
            while (digits < end.size() && end.at(digits) >= QLatin1Char('0') && end.at(digits) <= QLatin1Char('9'))
                ++digits;
            const QString letter = end.mid(digits);
            const auto [psalm, greek] = greekPsalmVerse(ch, v);
            moved.append({psalm, QString::number(greek) + letter});
        }
        // A range that the Greek splits between two psalms keeps its first end:
        // no single key names it.
        QString greekVerse = moved.first().verse;
        // 10:1-2 becomes 9:22-23, but 116:8-10 would run from 114:8 to 115:1 and so becomes 114:8
        // alone.
        if (moved.size() == 2 && moved.at(0).psalm == moved.at(1).psalm)
            greekVerse += QLatin1Char('-') + moved.at(1).verse;
        const QString p = QString::number(moved.first().psalm);
        // The key is built from the label's numbers, not from keyIn, so both name the same verse.
        return Pair{p + QLatin1Char(':') + greekVerse + QStringLiteral("] "),
                    QStringLiteral("Psa|") + p + QLatin1Char('|') + greekVerse + QLatin1Char('|')};
    }
    // One less: only the chapter changes, the verse text stays whole.
    qsizetype digits = 0;
    while (digits < label.size() && label.at(digits).isDigit() && label.at(digits).unicode() < 128)
        ++digits;
    // Label and key are lowered separately: "23:1] " becomes "22:1] " and Psa|23|1| becomes
    // Psa|22|1|.
    const QString newLabel = QString::number(ch - 1) + label.mid(digits);
    QStringList fields = key.split(QLatin1Char('|'));
    if (fields.size() > 1)
        fields[1] = QString::number(VersionKeys::leadingNumber(fields.at(1)) - 1);
    return {newLabel, fields.join(QLatin1Char('|'))};
}

} // namespace Titbits
