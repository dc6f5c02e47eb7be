#include "memory_policy.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace versana {

void KeepLargeBuffers() {
#if defined(__GLIBC__)
  // By default a buffer this size is mapped on its own and unmapped when
  // freed, or, once the library has raised its limit, taken from the heap
  // whose free top is handed back: which of the two happens depends on the
  // order of earlier frees, and a fresh page costs a fault on first use.
  constexpr int kLargeBuffer = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
  mallopt(M_TRIM_THRESHOLD, kLargeBuffer);
#endif
}

}  // namespace versana
