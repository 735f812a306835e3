#include "entrysort.h"

#include "scripture/store/bookorder.h"
#include "scripture/store/digits.h"

#include <QStringList>

#include <algorithm>

namespace EntrySort {

namespace {

// Psalms runs to chapter 150 and Psalm 119 to verse 176.
constexpr int numberWidth = 3;
constexpr int largestNumber = 999;

void ensureDictionaries()
{
    if (Titbits::bookSortDict.isEmpty())
        Titbits::createSortDict();
}

QString widened(const QString &field)
{
    const QString latin = Titbits::ReturnLatinFromIndic(field);
    qsizetype digits = 0;
    while (digits < latin.size() && latin.at(digits).isDigit())
        ++digits;
    return QStringLiteral("%1").arg(leadingNumber(latin), numberWidth, 10, QLatin1Char('0')) + latin.mid(digits);
}

} // namespace

int leadingNumber(const QString &field)
{
    int value = 0;
    for (const QChar c : field) {
        const int digit = c.digitValue();
        if (digit < 0)
            break;
        // A number past the width comes only from a damaged key: it stops
        // growing there, so that it neither overflows nor widens its tag.
        value = std::min(value * 10 + digit, largestNumber);
    }
    return value;
}

QString returnTag(const QString &verseKey, bool hebrewOrder)
{
    ensureDictionaries();
    const QStringList fields = verseKey.split(QLatin1Char(','));
    const QString book = fields.value(0);
    const int place = hebrewOrder ? Titbits::bookSortDict.value(book).toInt() : Titbits::bookIndexDict.value(book);
    return QStringLiteral("%1").arg(place, 2, 10, QLatin1Char('0')) + widened(fields.value(1))
        + widened(fields.value(2));
}

int introPosition(int number, const QString &introTag)
{
    ensureDictionaries();
    bool ok = false;
    const int place = Titbits::bookSortDict.value(introTag).toInt(&ok);
    return ok ? place : number - 1;
}

} // namespace EntrySort
