#pragma once

#include <QStringView>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace WordSearch::Scan {

// Calls accept(position) at every place where needle occurs in text, from the
// left, until accept answers true; returns whether it did. Overlapping places
// are all offered.
//
// A search over the whole Bible makes millions of these tests, most of them on
// verses that do not hold the needle, so candidates are found eight characters
// at a time by comparing the needle's first and last character at once; only
// where both agree are the characters between compared.
template<typename Accept>
bool findIf(QStringView text, QStringView needle, Accept &&accept)
{
    const qsizetype m = needle.size();
    const qsizetype n = text.size();
    if (m == 0 || m > n)
        return false;
    const char16_t *h = text.utf16();
    const char16_t *nd = needle.utf16();
    const char16_t first = nd[0];
    const char16_t last = nd[m - 1];
    const std::size_t middleBytes = std::size_t(m > 2 ? m - 2 : 0) * sizeof(char16_t);
    const qsizetype lastStart = n - m;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi16(short(first));
    const __m128i lasts = _mm_set1_epi16(short(last));
    for (; i + 7 <= lastStart; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + m - 1));
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi16(a, firsts), _mm_cmpeq_epi16(b, lasts));
        // Two mask bits per character: keep one of them.
        unsigned mask = unsigned(_mm_movemask_epi8(both)) & 0x5555u;
        while (mask) {
            const qsizetype at = i + (__builtin_ctz(mask) >> 1);
            if (std::memcmp(h + at + 1, nd + 1, middleBytes) == 0 && accept(at))
                return true;
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= lastStart; ++i) {
        if (h[i] == first && h[i + m - 1] == last && std::memcmp(h + i + 1, nd + 1, middleBytes) == 0 && accept(i))
            return true;
    }
    return false;
}

} // namespace WordSearch::Scan
