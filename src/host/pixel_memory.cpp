#include "host/pixel_memory.hpp"

#include <malloc.h>

namespace host {

void map_large_blocks_alone() {
#ifdef __GLIBC__
    // A block of 128 KiB is a picture of 182 by 182 pixels. Set here, the threshold no longer rises with the largest
    // block freed, as it would by default.
    constexpr int smallest_mapped = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, smallest_mapped);
    // The top of the heap goes back once this much of it is free.
    mallopt(M_TRIM_THRESHOLD, smallest_mapped);
#endif
}

}  // namespace host
