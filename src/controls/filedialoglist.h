#pragma once

class QFileDialog;
class QString;

// Qt's file dialog writes the size, type and date of each file in its list
// from the system's locale and MIME database, which have no Bangla words for
// them ("2.93 KiB", "plain text document", "PM"). In the Bangla interface the
// list writes them itself, in Bangla words and digits; other languages keep
// what Qt writes.
namespace FileDialogList {

// For a dialog about to be shown.
void followInterfaceLanguage(QFileDialog &dialog);

// Shows the dialog, modal, with its list in the interface's language: every
// file dialog of the program goes through here. The file chosen, or empty
// when the user cancelled.
QString chosenFile(QFileDialog &dialog);

} // namespace FileDialogList
