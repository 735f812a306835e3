#include "utf8text.h"

#include <QStringDecoder>

namespace FileIO {

namespace {

// One walk for decoding and for measuring, so that the two can never disagree
// on what they accept. The three-byte letters of the Bangla script come first
// and take the fewest tests: they are most of the program's text.
template <bool Write>
bool walkBmpUtf8(QByteArrayView bytes, char16_t *out, qsizetype *units)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    qsizetype n = 0;
    while (p < end) {
        const uint b = *p;
        char16_t c;
        if ((b & 0xF0) == 0xE0 && end - p >= 3) {
            // Continuation bytes are 10xxxxxx: with the top bit flipped, both
            // below 0x40.
            const uint c1 = p[1] ^ 0x80u;
            const uint c2 = p[2] ^ 0x80u;
            const uint wide = ((b & 0x0F) << 12) | (c1 << 6) | c2;
            // An overlong form or a surrogate is no character.
            if ((c1 | c2) >= 0x40 || wide < 0x800 || (wide & 0xF800) == 0xD800)
                return false;
            c = char16_t(wide);
            p += 3;
        } else if (b < 0x80) {
            c = char16_t(b);
            ++p;
        } else if ((b & 0xE0) == 0xC0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            c = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            if (c < 0x80)
                return false;
            p += 2;
        } else {
            return false;
        }
        if constexpr (Write)
            out[n] = c;
        ++n;
    }
    *units = n;
    return true;
}

} // namespace

bool decodeBmpUtf8(QByteArrayView bytes, char16_t *out, qsizetype *written)
{
    return walkBmpUtf8<true>(bytes, out, written);
}

bool bmpUtf8Length(QByteArrayView bytes, qsizetype *units)
{
    return walkBmpUtf8<false>(bytes, nullptr, units);
}

bool decodeWholeUtf8(const QByteArray &bytes, QString *text)
{
    // Most text needs neither the check nor the general decoder, which
    // together take several times as long.
    if (!bytes.isEmpty()) {
        QString plain(bytes.size(), Qt::Uninitialized);
        qsizetype written = 0;
        if (decodeBmpUtf8(bytes, reinterpret_cast<char16_t *>(plain.data()), &written)) {
            plain.truncate(written);
            *text = std::move(plain);
            return true;
        }
    }
    // Stateless, the decoder counts a sequence cut off at the end as an error
    // instead of keeping it for a next call: one pass decodes and checks.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    *text = std::move(decoded);
    return true;
}

} // namespace FileIO
