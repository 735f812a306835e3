#include "utf8text.h"

#include <QStringDecoder>

namespace FileIO {

bool decodeWholeUtf8(const QByteArray &bytes, QString *text)
{
    // The decoder keeps a sequence cut off at the end for a next call that
    // never comes, and reports no error for it: the check comes first.
    if (!QByteArrayView(bytes).isValidUtf8())
        return false;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    *text = std::move(decoded);
    return true;
}

} // namespace FileIO
