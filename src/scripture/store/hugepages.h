#pragma once

#include <QString>

// The text of the Bible is a few large buffers written once at start-up. Asking
// the system to back them with huge pages saves thousands of page faults, which
// on some machines cost more than decoding the text itself. A hint only: where
// it is not available nothing changes.
void adviseHugePages(QString &buffer);

// Makes the pages of [begin, begin + bytes) present before they are written,
// in one call instead of a fault per page, which on a virtual machine can cost
// more than the copying that follows. Pages shared with a neighbouring range
// are taken whole; their contents stay as they are. A hint only.
void prefault(void *begin, size_t bytes);
