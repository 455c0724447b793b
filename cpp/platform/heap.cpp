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

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kHeapReserve = std::size_t{1} << 30; // address space, not memory
constexpr int kKeepLimit = 32 << 20; // the allocator's largest fixed threshold

std::uintptr_t RoundUp(const std::uintptr_t at) {
  return (at + kLargePage - 1) & ~(kLargePage - 1);
}
std::uintptr_t RoundDown(const std::uintptr_t at) { return at & ~(kLargePage - 1); }

constexpr std::size_t kSmallPage = 4096;

// Blocks taken only to move the heap's end and start; kept visible so that
// the compiler does not drop their allocation.
void *volatile held;
void *volatile below_first_large_page; // never freed

} // namespace

void PrepareHeap() {
  // Blocks up to the limit come from the heap, and a freed heap is not
  // given back, so a store read after another one reuses its memory.
  mallopt(M_MMAP_THRESHOLD, kKeepLimit);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  // The next growth of the heap takes the whole reserve at once; pages are
  // only given memory when first touched. A block larger than the heap's
  // first piece makes it grow; freed, it goes back to the heap's top.
  mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
  held = std::malloc(kLargePage);
  const auto first = reinterpret_cast<std::uintptr_t>(held);
  std::free(held);
  held = nullptr;
  mallopt(M_TOP_PAD, 128 << 10);
  if (first == 0)
    return; // no room even for one large page: the heap stays as it is
  // The heap's blocks start just below a large page: the space before it,
  // with the two small pages the allocator wrote its marks in, goes to a
  // block that is never touched, so that no small page lies in the range
  // given large pages. This relies on the allocator carving the next block
  // where the freed one began, at the heap's top (the C library's way, not a
  // documented promise); where it does not, only the first large page or two
  // keep small pages. Kept because it pays on the 100-zone chain (paired
  // runs, median): without it the engine's certificate run takes about 10 ms
  // more processor time (4 %), its compliance run 7 ms, QORgen and TOLVEK
  // 2 ms each (a tenth and more of their time).
  const std::uintptr_t start = RoundUp(first + kLargePage + 2 * kSmallPage);
  below_first_large_page = std::malloc(start - first - kSmallPage);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (RoundDown(end) > start)
    madvise(reinterpret_cast<void *>(start), RoundDown(end) - start, MADV_HUGEPAGE);
}

#else

void PrepareHeap() {}

#endif
