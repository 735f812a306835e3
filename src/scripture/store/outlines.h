#pragma once

#include <QString>
#include <QStringList>

namespace Outlines {
// The 121 lines of search forms of the theological terms, line i belonging to
// record i of the theological dictionary; "," separates several forms.
QString theoWordTable();
// The 73 outlines joined by "*", each outline's lines ended by line feeds but
// for Revelation's last.
QString outlineTable();
} // namespace Outlines
