#pragma once

#include <QStringView>
#include <QtGlobal>

// How much text one introduction, note or term may hold. The editor saves no
// longer entry, an export leaves one out and an import refuses a file that
// holds one: far above any entry a person writes, the bound keeps a text pane
// from laying out tens of megabytes at once, which would stall the program.
namespace EntrySize {

// Bytes of UTF-8 text: a Bangla letter takes three.
inline constexpr qint64 maxBytes = qint64(1) << 20;

// Whether a text stays within the bound.
bool fits(QStringView text);

} // namespace EntrySize
