#include "hugepages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

void adviseHugePages(QString &buffer)
{
#ifdef Q_OS_LINUX
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto begin = (quintptr(buffer.data()) + page - 1) & ~(page - 1);
    const auto end = quintptr(buffer.data() + buffer.size()) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}

qsizetype charsToHugePage(const QChar *p)
{
    const auto at = quintptr(p);
    const auto boundary = (at + hugePageBytes - 1) & ~quintptr(hugePageBytes - 1);
    return qsizetype(boundary - at) / qsizetype(sizeof(QChar));
}
