#include "utf8text.h"

#include <QStringDecoder>

namespace FileIO {

bool decodeWholeUtf8(const QByteArray &bytes, QString *text)
{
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
