#pragma once

#include <QString>

// The entries the kill tests write: texts of a few pages each, so that most
// kills land inside a write, and each text unlike the others.
namespace KillTexts {

inline constexpr int termCount = 300;

inline QString termKey(int i)
{
    return QStringLiteral("term %1").arg(i);
}

inline QString text(int i)
{
    return QStringLiteral("পদ %1 'x' \"y\"\n").arg(i).repeated(100 + (i * 37) % 300);
}

} // namespace KillTexts
