// The heap's tuning built as against C library headers that lack the newer
// advice values (glibc 2.36 has MADV_POPULATE_WRITE but no MADV_COLLAPSE,
// older ones neither): heap.cpp must give them itself, with the values of the
// headers that have them. Compiled only, by the test
// Heap.builds_without_newer_advice.
#include <sys/mman.h>

#if !defined(__GLIBC__) || !defined(__linux__)
#error "the heap is tuned on Linux with the GNU C library only"
#endif

#ifdef MADV_POPULATE_WRITE
#define HEADER_HAS_POPULATE_WRITE 1
constexpr int kHeaderPopulateWrite = MADV_POPULATE_WRITE;
#undef MADV_POPULATE_WRITE
#endif
#ifdef MADV_COLLAPSE
#define HEADER_HAS_COLLAPSE 1
constexpr int kHeaderCollapse = MADV_COLLAPSE;
#undef MADV_COLLAPSE
#endif

#include "platform/heap.cpp"

#ifndef MADV_POPULATE_WRITE
#error "heap.cpp gives no MADV_POPULATE_WRITE"
#endif
#ifndef MADV_COLLAPSE
#error "heap.cpp gives no MADV_COLLAPSE"
#endif
#ifdef HEADER_HAS_POPULATE_WRITE
static_assert(MADV_POPULATE_WRITE == kHeaderPopulateWrite, "the header's MADV_POPULATE_WRITE");
#endif
#ifdef HEADER_HAS_COLLAPSE
static_assert(MADV_COLLAPSE == kHeaderCollapse, "the header's MADV_COLLAPSE");
#endif
