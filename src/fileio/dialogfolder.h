#pragma once

#include <QString>

namespace FileIO {

// The user's desktop folder, or an empty string when the system names none
// or the folder named is not there: a missing desktop is not made.
QString desktopFolder();

// The folder a file dialog opens in: the desktop folder when there is one,
// else the home folder. Handed a folder that does not exist, Qt's dialog
// opens its parent and offers the missing folder's name as the file's.
QString dialogFolder();

} // namespace FileIO
