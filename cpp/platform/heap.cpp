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

// Blocks taken only to move the heap's end; kept visible so that the
// compiler does not drop their allocation.
void *volatile held[2];

} // namespace

void PrepareHeap() {
  // Blocks up to the limit come from the heap, and a freed heap is not
  // given back, so a store read after another one reuses its memory.
  mallopt(M_MMAP_THRESHOLD, kKeepLimit);
  mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
  held[0] = std::malloc(1);
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // The next growth of the heap takes the whole reserve at once; pages are
  // only given memory when first touched.
  mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
  held[1] = std::malloc(kLargePage);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  mallopt(M_TOP_PAD, 128 << 10);
  if (RoundDown(end) > RoundUp(start))
    madvise(reinterpret_cast<void *>(RoundUp(start)), RoundDown(end) - RoundUp(start),
            MADV_HUGEPAGE);
  std::free(held[1]);
  std::free(held[0]);
  held[0] = held[1] = nullptr;
}

#else

void PrepareHeap() {}

#endif
