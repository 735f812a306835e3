#include "searchform.h"

#include <array>
#include <string_view>

namespace WordSearch {

namespace {

constexpr std::array<char16_t, 128> asciiForms = [] {
    std::array<char16_t, 128> forms{};
    for (char16_t c = 0; c < 128; ++c)
        forms[c] = c;
    for (char16_t c : std::u16string_view(u"'\"()[],:;?!-"))
        forms[c] = u' ';
    return forms;
}();

// Each character maps to a single other character, and neither a blank nor "ত"
// is itself replaced, so one pass gives the same result as one replacement
// after the other.
inline char16_t searchFormOf(char16_t c)
{
    if (c < 128)
        return asciiForms[c];
    switch (c) {
    case u'\u2018': case u'\u201C': case u'\u2019': case u'\u201D': case u'\u0964':
    case u'\u2013': case u'\u2014': case u'\u2011':
        return u' ';
    case u'\u09CE':
        return u'\u09A4';
    default:
        return c;
    }
}

} // namespace

QChar *writeSearchForm(QStringView text, QChar *out)
{
    *out++ = QLatin1Char(' ');
    const char16_t *in = text.utf16();
    char16_t *to = reinterpret_cast<char16_t *>(out);
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = searchFormOf(in[i]);
    out += text.size();
    *out++ = QLatin1Char(' ');
    return out;
}

QString SetSearchSubArray(QStringView text)
{
    QString out(text.size() + 2, Qt::Uninitialized);
    writeSearchForm(text, out.data());
    return out;
}

} // namespace WordSearch
