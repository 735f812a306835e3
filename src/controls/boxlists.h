#pragma once

class QMessageBox;
class QString;

// A box whose explanation is a list of any length (the entries an export left
// out, those a merge would make too large, what a preferences file lacked)
// still fits its screen: the first lines stand in the box itself, and the
// whole list, when it is longer, behind the box's "Show Details…".
namespace BoxLists {

// The most lines of an explanation shown in the box itself.
inline constexpr int shownLines = 12;

void setExplanation(QMessageBox &box, const QString &explanation);

} // namespace BoxLists
