#include "heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define KORVAL_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORVAL_OWN_ALLOCATOR 1
#endif

#if defined(__GLIBC__) && defined(__linux__) && !defined(KORVAL_OWN_ALLOCATOR)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25 // Linux 6.1's value; older C library headers lack it
#endif

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kHeapReserve = std::size_t{1} << 30; // address space, not memory
constexpr int kKeepLimit = 32 << 20; // the allocator's largest fixed threshold

std::uintptr_t RoundUp(const std::uintptr_t at) {
  return (at + kLargePage - 1) & ~(kLargePage - 1);
}
std::uintptr_t RoundDown(const std::uintptr_t at) { return at & ~(kLargePage - 1); }

// The block taken only to make the heap grow; kept visible so that the
// compiler does not drop its allocation.
void *volatile held;

} // namespace

void PrepareHeap() {
  // Blocks up to the limit come from the heap, and a freed heap is not
  // given back, so a store read after another one reuses its memory.
  mallopt(M_MMAP_THRESHOLD, kKeepLimit);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  // The next growth of the heap takes the whole reserve at once (M_TOP_PAD);
  // pages are only given memory when first touched.
  mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
  held = std::malloc(kLargePage);
  const auto first = reinterpret_cast<std::uintptr_t>(held);
  std::free(held);
  held = nullptr;
  mallopt(M_TOP_PAD, 128 << 10);
  if (first == 0)
    return; // no room even for one large page: the heap stays as it is
  // The small pages from the first block up to the first whole large page
  // are given memory by one call instead of one fault a page (the run's
  // first blocks fill them; a fault costs far more than the call).
  const std::uintptr_t start = RoundUp(first);
  const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t below = first & ~(pageSize - 1);
  if (start > below)
    madvise(reinterpret_cast<void *>(below), start - below, MADV_POPULATE_WRITE);
  // Large pages for the whole large pages of the heap, up to its end. The
  // first one already holds a small page (the allocator wrote past the block
  // taken above), which keeps a large page from it at a fault: it is made
  // one at once. Each call is advice; a system without it keeps small pages.
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (RoundDown(end) > start) {
    madvise(reinterpret_cast<void *>(start), RoundDown(end) - start, MADV_HUGEPAGE);
    madvise(reinterpret_cast<void *>(start), kLargePage, MADV_COLLAPSE);
  }
}

#else

void PrepareHeap() {}

#endif
