#include "scripttest.h"

#include <QHash>
#include <QRegularExpression>

namespace Titbits {

bool returnLanguage(const QString &text, const QString &script)
{
    if (text.isEmpty())
        return false;
    // Built once per script: the versions ask it for every line they write.
    thread_local QHash<QString, QRegularExpression> expressions;
    auto found = expressions.constFind(script);
    if (found == expressions.constEnd()) {
        // \z, not $: a final line end must be tested like any other character.
        found = expressions.insert(script, QRegularExpression(QStringLiteral("\\A[\\p{%1}\\PL]+\\z").arg(script)));
    }
    const QRegularExpression &expression = *found;
    if (!expression.isValid())
        return false;
    return expression.match(text).hasMatch();
}

} // namespace Titbits
