#include "scripttest.h"

#include <QRegularExpression>

namespace Titbits {

bool returnLanguage(const QString &text, const QString &script)
{
    if (text.isEmpty())
        return false;
    // \z, not $: a final line end must be tested like any other character.
    const QRegularExpression expression(QStringLiteral("\\A[\\p{%1}\\PL]+\\z").arg(script));
    if (!expression.isValid())
        return false;
    return expression.match(text).hasMatch();
}

} // namespace Titbits
