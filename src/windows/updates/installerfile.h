#pragma once

#include <QString>

class QFile;
class QUrl;

// Where a downloaded installer goes and under which name.
namespace InstallerFile {

// A name that can only name a file in the folder it is joined to: not empty,
// not ".", "..", or a hidden name, without a path separator or a control
// character.
bool isPlainName(const QString &name);

// The file name an installer's address gives: its last path segment,
// percent-decoded. Empty when that is no plain name, so that an address can
// never put the file anywhere but in the folder chosen for it.
QString nameFromUrl(const QUrl &url);

// The user's desktop folder, or the Downloads folder when there is no desktop
// (made when missing). Empty when neither can be had.
QString targetFolder();

// Opens a file that did not exist before in folder, under name or, when that
// is taken, "base (2).ext", "base (3).ext", ...: an existing file is never
// opened, let alone overwritten. A name that is not plain is refused. On
// success *file is open for writing and names the new file; on failure
// *error says why, in the language of the download window's texts.
bool createFresh(const QString &folder, const QString &name, QFile *file, QString *error);

} // namespace InstallerFile
