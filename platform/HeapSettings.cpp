#include "platform/HeapSettings.h"

#include <cstdlib>   // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tlp {

void configureHeapForThroughput()
{
#if defined(__GLIBC__)
    // Blocks up to 17 MB come from the heaps (not from mmap), and a heap
    // gives memory back once more than 34 MB lie free at its top. Fixed
    // values also end glibc's own adjustment, which lands just below these.
    mallopt(M_MMAP_THRESHOLD, 17 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 34 * 1024 * 1024);
#endif
}

} // namespace tlp
