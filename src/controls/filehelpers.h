#pragma once

#include <QString>

class QFileInfo;

// Small file-name and text helpers that the pictures window and the document
// hand-over share with the controls.
namespace OrvelCocoa {

// The text after the last dot of the item's name; empty for a name without a
// dot, for a dot-name such as ".profile", and when that text holds a blank.
QString Extension(const QFileInfo &item);
QString Extension(const QString &fileName);

// The part of text before the first occurrence of searchText (letter case
// ignored). Not found: empty when emptyIfMissing, else the whole text.
QString StringBefore(const QString &text, const QString &searchText, bool emptyIfMissing);

// False for a file the file system hides.
bool isVisible(const QFileInfo &item);

// The colour picker here is a modal dialog, so there is never an open colour
// panel left to close when a window changes pages or closes.
inline void closeNSColorPanel() {}

} // namespace OrvelCocoa
