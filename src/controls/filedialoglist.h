#pragma once

class QFileDialog;

// Qt's file dialog writes the size, type and date of each file in its list
// from the system's locale and MIME database, which have no Bangla words for
// them ("2.93 KiB", "plain text document", "PM"). In the Bangla interface the
// list writes them itself, in Bangla words and digits; other languages keep
// what Qt writes.
namespace FileDialogList {

// For a dialog about to be shown.
void followInterfaceLanguage(QFileDialog &dialog);

} // namespace FileDialogList
