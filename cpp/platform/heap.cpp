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

// Set by CMake (option KORVAL_TUNE_HEAP); on where the file is built alone.
#ifndef KORVAL_TUNE_HEAP
#define KORVAL_TUNE_HEAP 1
#endif

#if KORVAL_TUNE_HEAP && defined(__GLIBC__) && defined(__linux__) && !defined(KORVAL_OWN_ALLOCATOR)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

// Older C library headers lack the newer advice values; a kernel without
// them refuses the call (EINVAL), which is advice only.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14's value
#endif
#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25 // Linux 6.1's value
#endif

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kHeapReserve = std::size_t{1} << 30; // address space, not memory
constexpr int kKeepLimit = 32 << 20; // the allocator's largest fixed threshold
// The allocator's default M_TOP_PAD (what each growth of the heap adds
// beyond the request), put back once the reserve is taken.
constexpr int kDefaultTopPad = 128 << 10;

std::uintptr_t RoundUp(const std::uintptr_t at) {
  return (at + kLargePage - 1) & ~(kLargePage - 1);
}
std::uintptr_t RoundDown(const std::uintptr_t at) { return at & ~(kLargePage - 1); }

// The block taken only to make the heap grow; kept visible so that the
// compiler does not drop its allocation.
void *volatile held;

// The first half (mallopt): blocks up to the limit come from the heap, a
// freed heap is not given back, so a store read after another one reuses
// its memory; and the heap grows once by the whole reserve (M_TOP_PAD for
// one small block), pages getting memory only when first touched. Gives
// where the heap's free memory begins, 0 when it could not grow.
std::uintptr_t KeepAndGrowHeap() {
  mallopt(M_MMAP_THRESHOLD, kKeepLimit);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
  held = std::malloc(kLargePage);
  const auto first = reinterpret_cast<std::uintptr_t>(held);
  std::free(held);
  held = nullptr;
  mallopt(M_TOP_PAD, kDefaultTopPad);
  return first;
}

// The second half (madvise), over the reserve the first half made: without
// it the reserve is touched one small page at a time, and without the
// reserve there is next to nothing here to advise.
void BackWithLargePages(const std::uintptr_t first) {
  // The small pages from the first block up to the first whole large page
  // are given memory by one call instead of one fault a page (the run's
  // first blocks fill them; on a virtual machine a fault costs far more than
  // the call: with it, the engine's 100-zone certificate run made 190 page
  // faults instead of 720 to 1,080, in 0.87 of the processor time).
  const std::uintptr_t start = RoundUp(first);
  const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t below = first & ~(pageSize - 1);
  if (start > below)
    madvise(reinterpret_cast<void *>(below), start - below, MADV_POPULATE_WRITE);
  // Large pages for the whole large pages of the heap, up to its end, so
  // that fresh memory faults once a large page rather than once a small one.
  // The first one already holds a small page (the allocator wrote past the
  // block taken above), which keeps a large page from it at a fault: it is
  // made one at once. Each call is advice; a system without it keeps small
  // pages.
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (RoundDown(end) > start) {
    madvise(reinterpret_cast<void *>(start), RoundDown(end) - start, MADV_HUGEPAGE);
    madvise(reinterpret_cast<void *>(start), kLargePage, MADV_COLLAPSE);
  }
}

} // namespace

// Both halves or neither; heap.h gives what they save together.
void PrepareHeap() {
  const std::uintptr_t first = KeepAndGrowHeap();
  if (first == 0)
    return; // no room even for one large page: the heap stays as it is
  BackWithLargePages(first);
}

#else

void PrepareHeap() {}

#endif
