/*
 * Hands the kernel madvise hints about memory soon to be written; the call's result is ignored, so
 * a refusal changes nothing.
 */
#include "hugepages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
// Linux 5.14; older kernels refuse it, which leaves the faults as they were.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

void advise(QString &buffer, int advice)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    // Start rounds up and end down, keeping to pages wholly inside the buffer: with 4096-byte
    // pages, 5000 to 13000 becomes 8192 to 12288.
    const auto begin = (quintptr(buffer.data()) + page - 1) & ~(page - 1);
    const auto end = quintptr(buffer.data() + buffer.size()) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, advice);
}

} // namespace
#endif

void adviseHugePages(QString &buffer)
{
#ifdef Q_OS_LINUX
    advise(buffer, MADV_HUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}

void prefault(void *begin, size_t bytes)
{
#ifdef Q_OS_LINUX
    if (bytes == 0)
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    // Rounds outwards, unlike advise, to cover partly used edge pages: 5000 to 13000 becomes 4096
    // to 16384.
    const auto first = quintptr(begin) & ~(page - 1);
    const auto end = (quintptr(begin) + bytes + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}
