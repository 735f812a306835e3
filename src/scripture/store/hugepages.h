#pragma once

#include <QString>

// The text of the Bible is a few large buffers written once at start-up. Asking
// the system to back them with huge pages saves thousands of page faults, which
// on some machines cost more than decoding the text itself. A hint only: where
// it is not available nothing changes.
void adviseHugePages(QString &buffer);

// Huge pages back only whole aligned ranges of this size (on the systems that
// have them for such buffers), so the part of a buffer before its first
// boundary gets small pages: hundreds of faults where a chunk of text begins.
inline constexpr qsizetype hugePageBytes = 2 * 1024 * 1024;
// The characters from p up to the next huge page boundary.
qsizetype charsToHugePage(const QChar *p);
