#include "digits.h"

#include <array>

namespace Titbits {

namespace {
enum class Case { Exact, Insensitive };

// The table's Latin side is ASCII and its Bangla side lies in the Bengali block,
// so each direction is a small array indexed by the code point. Every entry is a
// single character and no character stands on both sides of the table, so one
// pass per character equals the replacements done entry after entry.
constexpr char16_t bengaliBlock = 0x0980;
std::array<char16_t, 128> latinToIndic{};
std::array<char16_t, 128> indicToLatin{};

QString convert(const QString &text, const std::array<char16_t, 128> &map, char16_t base, Case cs)
{
    if (mLatin.isEmpty() || text.isEmpty())
        return text;
    QString out = text;
    for (QChar &c : out) {
        char16_t u = c.unicode();
        if (cs == Case::Insensitive && u >= u'A' && u <= u'Z')
            u = char16_t(u - u'A' + u'a');
        const char16_t offset = char16_t(u - base);
        if (u >= base && offset < map.size() && map[offset])
            c = QChar(map[offset]);
    }
    return out;
}
} // namespace

void fillDigitTable()
{
    // Filled once, the table is only read, by whichever thread builds the
    // store as well.
    if (!mLatin.isEmpty())
        return;
    mLatin = QStringLiteral("0,1,2,3,4,5,6,7,8,9,a,b,c,d,e,f,g,h,i,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z")
                 .split(QLatin1Char(','));
    mIndic = QStringLiteral("০,১,২,৩,৪,৫,৬,৭,৮,৯,ক,খ,গ,ঘ,ঙ,চ,ছ,জ,ঝ,ঞ,ট,ঠ,ড,ঢ,ণ,ত,থ,দ,ধ,ন,প,ফ,ব,ভ,ম")
                 .split(QLatin1Char(','));
    latinToIndic.fill(0);
    indicToLatin.fill(0);
    for (qsizetype i = 0; i < mLatin.size(); ++i) {
        const char16_t latin = mLatin.at(i).front().unicode();
        const char16_t indic = mIndic.at(i).front().unicode();
        latinToIndic[latin] = indic;
        indicToLatin[indic - bengaliBlock] = latin;
    }
}

QString ReturnIndicNmb(const QString &text)
{
    return convert(text, latinToIndic, 0, Case::Exact);
}

QString ReturnIndicForce(const QString &text)
{
    return convert(text, latinToIndic, 0, Case::Insensitive);
}

QString ReturnLatinFromIndic(const QString &text)
{
    return convert(text, indicToLatin, bengaliBlock, Case::Exact);
}

QChar latinFromIndic(QChar c)
{
    const char16_t offset = char16_t(c.unicode() - bengaliBlock);
    return c.unicode() >= bengaliBlock && offset < indicToLatin.size() && indicToLatin[offset]
               ? QChar(indicToLatin[offset])
               : c;
}

} // namespace Titbits
