#include "jointext.h"

#include "hugepages.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace ScriptureText {

namespace {

// Below this many verses a part costs more in starting its thread than its
// copying takes.
constexpr qsizetype versesPerPart = 2000;

int partsFor(qsizetype verses)
{
    const int cores = int(std::thread::hardware_concurrency());
    return int(std::clamp<qsizetype>(verses / versesPerPart, 1, std::clamp(cores - 1, 1, 8)));
}

// Writes the verses [from, to) from out, each followed by its blank and the
// divider with its blank before the verse at ntStart.
void copyVerses(const QList<Pair> &verses, qsizetype from, qsizetype to, qsizetype ntStart,
                QLatin1StringView divider, QChar *out)
{
    for (qsizetype i = from; i < to; ++i) {
        if (i == ntStart) {
            for (const char c : divider)
                *out++ = QLatin1Char(c);
            *out++ = QLatin1Char(' ');
        }
        const QString &text = verses.at(i).Right;
        std::memcpy(static_cast<void *>(out), text.constData(), size_t(text.size()) * sizeof(QChar));
        out += text.size();
        *out++ = QLatin1Char(' ');
    }
}

} // namespace

QString joinVerses(const QList<Pair> &verses, qsizetype ntStart, QLatin1StringView divider, int parts)
{
    const qsizetype count = verses.size();
    const bool dividerInside = ntStart >= 0 && ntStart < count;
    if (parts <= 0)
        parts = partsFor(count);
    parts = int(std::clamp<qsizetype>(parts, 1, std::max<qsizetype>(count, 1)));

    // Where each part begins in the text: the sizes before it, with their
    // blanks, and the divider when it comes earlier.
    std::vector<qsizetype> firstVerse(parts + 1);
    std::vector<qsizetype> at(parts + 1);
    qsizetype size = 0;
    for (int p = 0; p < parts; ++p) {
        firstVerse[p] = count * p / parts;
        firstVerse[p + 1] = count * (p + 1) / parts;
        at[p] = size;
        for (qsizetype i = firstVerse[p]; i < firstVerse[p + 1]; ++i)
            size += verses.at(i).Right.size() + 1;
        if (dividerInside && ntStart >= firstVerse[p] && ntStart < firstVerse[p + 1])
            size += divider.size() + 1;
    }
    // The last verse's blank makes room for the closing divider, or is dropped.
    const qsizetype total = dividerInside ? std::max<qsizetype>(size - 1, 0) : size + divider.size();
    QString joined(std::max(size, total), Qt::Uninitialized);
    adviseHugePages(joined);
    QChar *out = joined.data();

    std::vector<std::thread> helpers;
    for (int p = 1; p < parts; ++p) {
        const auto work = [&, p] { copyVerses(verses, firstVerse[p], firstVerse[p + 1], ntStart, divider, out + at[p]); };
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            work();
        }
    }
    copyVerses(verses, firstVerse[0], firstVerse[1], ntStart, divider, out);
    for (std::thread &helper : helpers)
        helper.join();
    if (!dividerInside) {
        QChar *end = out + size;
        for (const char c : divider)
            *end++ = QLatin1Char(c);
    }
    joined.resize(total);
    return joined;
}

} // namespace ScriptureText
