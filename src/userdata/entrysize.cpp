#include "entrysize.h"

#include <QByteArray>

namespace EntrySize {

bool fits(QStringView text)
{
    // A UTF-16 unit takes one to three bytes (a pair of them four), so most
    // texts are settled without encoding them.
    if (text.size() > maxBytes)
        return false;
    if (text.size() * 3 <= maxBytes)
        return true;
    return text.toUtf8().size() <= maxBytes;
}

} // namespace EntrySize
