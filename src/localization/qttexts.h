#pragma once

#include <QString>

// Qt's own texts (the standard buttons of message boxes, the file dialogs,
// the edit menus of text fields) in the language the interface shows, from
// the catalogues Qt's translations package puts on the system, or for Bangla,
// which Qt has none for, from the program's own. Another language the system
// has no catalogue for, English among them, keeps Qt's English texts; so does
// a system without the package.
namespace Localization {

// The language Qt's texts follow: Bangla while the Bangla interface is in use,
// otherwise the language of the program's own texts ("it", "en").
QString qtTextsLanguage();

// Installs Qt's catalogue for qtTextsLanguage() in place of the one installed
// before, if the language changed. True when a catalogue is in use afterwards.
bool followInterfaceLanguage();

// Where Qt's catalogue for the given language lies: the system's, else the
// program's own; empty when there is neither.
QString qtCatalogue(const QString &lang);

} // namespace Localization
