#include "searchform.h"

#include <array>
#include <memory>
#include <string_view>

namespace WordSearch {

namespace {

// Each character maps to a single other character, and neither a blank nor "ত"
// is itself replaced, so one pass gives the same result as one replacement
// after the other. A table of every UTF-16 unit keeps the pass branch-free.
const std::array<char16_t, 65536> &searchForms()
{
    static const auto forms = [] {
        auto table = std::make_unique<std::array<char16_t, 65536>>();
        for (std::size_t c = 0; c < table->size(); ++c)
            (*table)[c] = char16_t(c);
        for (char16_t c : wordBoundaryMarks)
            (*table)[c] = u' ';
        (*table)[0x09CE] = u'\u09A4';
        return table;
    }();
    return *forms;
}

} // namespace

QString composeNukta(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() == nuktaSign && !out.isEmpty()) {
            QChar &last = out.back();
            if (last.unicode() == 0x09A1) { // ড
                last = QChar(0x09DC);
                continue;
            }
            if (last.unicode() == 0x09A2) { // ঢ
                last = QChar(0x09DD);
                continue;
            }
            if (last.unicode() == 0x09AF) { // য
                last = QChar(0x09DF);
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

bool endsWord(QChar c)
{
    return searchForms()[c.unicode()] == u' ';
}

QChar *writeSearchForm(QStringView text, QChar *out)
{
    *out++ = QLatin1Char(' ');
    const std::array<char16_t, 65536> &forms = searchForms();
    const char16_t *in = text.utf16();
    char16_t *to = reinterpret_cast<char16_t *>(out);
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = forms[in[i]];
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
