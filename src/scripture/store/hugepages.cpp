#include "hugepages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
namespace {

void advise(QString &buffer, int advice)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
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

void adviseSmallPages(QString &buffer)
{
#ifdef Q_OS_LINUX
    advise(buffer, MADV_NOHUGEPAGE);
#else
    Q_UNUSED(buffer);
#endif
}
