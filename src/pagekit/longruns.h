#pragma once

#include <QString>
#include <QStringView>
#include <QTextOption>

class QPlainTextEdit;

// A text area wrapping at word boundaries looks, on every line of a word too
// long for it, for the end of that word before breaking it anywhere: a run of
// hundreds of thousands of letters without a space (a pasted file, a stuck
// key) then takes minutes to lay out. Such a text wraps anywhere instead;
// prose keeps its words whole.
namespace LongRuns {

// Longer runs without a place to break a line make the text wrap anywhere.
// Far past any word or address a person writes, and short enough that the
// search for a word's end stays unnoticed.
inline constexpr qsizetype maxRun = 1000;

// Characters in the longest stretch of text between two places where a line
// may break.
qsizetype longestRun(QStringView text);

// How a text area wraps text.
QTextOption::WrapMode wrapModeFor(QStringView text);

// Texts longer than this stand taller than any text area shows.
inline constexpr qsizetype tallText = 20000;

// Shows plain text in the area, wrapped as wrapModeFor says, laid out once.
void showPlainText(QPlainTextEdit *area, const QString &text);

} // namespace LongRuns
