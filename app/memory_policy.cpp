#include "memory_policy.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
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

void StartHeapOnLargePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  // A 2 MiB page is one fault where 512 small ones are 512, and a fault
  // costs ten microseconds and more on a virtual machine: the start-up
  // touches some three megabytes of fresh heap. The heap is grown once by
  // this much plus the room to align it, the aligned part asked for large
  // pages, and the block freed again: its memory stays the heap's free top
  // (KeepLargeBuffers), which the next allocations are cut from.
  constexpr std::size_t kLargePage = 2 * 1024 * 1024;
  constexpr std::size_t kLargePaged = 2 * kLargePage;
  void* block = std::malloc(kLargePaged + kLargePage);
  if (block == nullptr) return;
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t aligned = (at + kLargePage - 1) & ~(kLargePage - 1);
  // Where the system gives no large pages the request changes nothing.
  madvise(reinterpret_cast<void*>(aligned), kLargePaged, MADV_HUGEPAGE);
  std::free(block);
  // The free top now starts below the aligned part, in small pages. A
  // block reaching up to it is taken and kept, never written to, so it
  // costs no memory; what is allocated next comes from the large pages.
  // (A block of n bytes takes n plus its 8-byte header, in 16-byte steps.)
  constexpr std::size_t kSmallestBlock = 64;
  const std::size_t below = aligned - at;
  // Held for the life of the process, where a leak checker sees it kept.
  static void* filler = nullptr;
  if (below >= kSmallestBlock && filler == nullptr) filler = std::malloc(below - 8);
#endif
}

}  // namespace versana
