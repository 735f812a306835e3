#pragma once

#include <QTextFormat>

// Marks kept in the character formats of a text area, so that what a piece
// of text is can be told later, whatever colour or face it has by then.
namespace TextMarks {

// The verse text of an ancient version, under a verse or in a synopsis column.
constexpr int AncientVersion = QTextFormat::UserProperty + 1;

inline void markAncientVersion(QTextCharFormat &format)
{
    format.setProperty(AncientVersion, true);
}

inline bool isAncientVersion(const QTextCharFormat &format)
{
    return format.boolProperty(AncientVersion);
}

} // namespace TextMarks
