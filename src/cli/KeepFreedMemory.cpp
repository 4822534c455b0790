#include "cli/KeepFreedMemory.h"

#include <cstdlib>  // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ulvo::cli {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks below 32 MB (the most the library allows) come from the heap,
  // not a mapping of their own, and the heap is not trimmed until 256 MB at
  // its top lie free.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace ulvo::cli
