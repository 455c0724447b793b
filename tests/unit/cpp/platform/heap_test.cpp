#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/heap.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define HEAP_TEST_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_TEST_OWN_ALLOCATOR 1
#endif

#ifndef KORVAL_TUNE_HEAP
#define KORVAL_TUNE_HEAP 1
#endif
#if defined(__GLIBC__) && !defined(HEAP_TEST_OWN_ALLOCATOR)
#define HEAP_TEST_RUNS 1
#if KORVAL_TUNE_HEAP
#define HEAP_TEST_TUNED 1
#endif
#endif

#ifdef HEAP_TEST_RUNS
constexpr std::size_t kBlock = std::size_t{8} << 20; // above the allocator's usual threshold

// The address range "low-high" that begins a line of /proc/self/maps or
// /proc/self/smaps; false for a line of any other kind (smaps' fields).
bool MappingRange(const std::string &line, std::uintptr_t &low, std::uintptr_t &high) {
  const std::size_t dash = line.find('-');
  if (dash == std::string::npos || dash >= 17 || line.find(' ') < dash)
    return false;
  low = std::stoull(line.substr(0, dash), nullptr, 16);
  high = std::stoull(line.substr(dash + 1), nullptr, 16);
  return true;
}

// Whether the block lies in the program's heap (from the first to the last
// of the [heap] ranges of its map, which large pages split), not in a mapping
// of its own.
bool InHeap(const void *block) {
  std::uintptr_t low = UINTPTR_MAX;
  std::uintptr_t high = 0;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  std::uintptr_t from = 0;
  std::uintptr_t to = 0;
  while (std::getline(maps, line)) {
    if (line.size() < 6 || line.compare(line.size() - 6, 6, "[heap]") != 0 ||
        !MappingRange(line, from, to))
      continue;
    low = std::min(low, from);
    high = std::max(high, to);
  }
  const auto at = reinterpret_cast<std::uintptr_t>(block);
  return at >= low && at + kBlock <= high;
}

#endif

#ifdef HEAP_TEST_TUNED
// A large block comes from the heap, and once freed the heap keeps it for the
// next one: the heap's end does not move back. Exit code 0 when both hold.
[[noreturn]] void LargeBlocksStayInTheHeap() {
  PrepareHeap();
  char *const first = static_cast<char *>(std::malloc(kBlock));
  std::memset(first, 1, kBlock);
  bool held = InHeap(first);
  const void *const end = sbrk(0);
  std::free(first);
  held = held && sbrk(0) == end;
  char *const second = static_cast<char *>(std::malloc(kBlock));
  std::memset(second, 2, kBlock);
  held = held && InHeap(second) && sbrk(0) == end;
  std::free(second);
  std::exit(held ? 0 : 1);
}

// The heap's range from its first whole large page to its end is marked for
// large pages (the "hg" flag of its mappings in /proc/self/smaps), and a
// block there is backed by them once touched where the system has them.
[[noreturn]] void HeapIsAdvisedLargePages() {
  PrepareHeap();
  char *const block = static_cast<char *>(std::malloc(kBlock));
  std::memset(block, 3, kBlock);
  const auto at = reinterpret_cast<std::uintptr_t>(block) + kBlock / 2;
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  bool advised = false;
  std::uintptr_t low = 0;
  std::uintptr_t high = 0;
  while (std::getline(smaps, line)) {
    if (MappingRange(line, low, high)) {
      inside = at >= low && at < high;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      advised = line.find(" hg") != std::string::npos;
    }
  }
  std::exit(advised ? 0 : 1);
}

// Whether the system gives large pages on request (its setting is not "never").
bool LargePagesOnRequest() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(setting, text);
  return !text.empty() && text.find("[never]") == std::string::npos;
}

// Every page from the heap's first free block to the end of its first whole
// large page has memory before the program touches it (mincore), so that the
// run's first blocks fault neither once a small page below the large page
// nor inside it.
[[noreturn]] void FirstPagesHaveMemoryAtOnce() {
  PrepareHeap();
  void *const block = std::malloc(64 << 10); // from the top of the heap
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(block) & ~(page - 1);
  const std::uintptr_t to = ((from + kLarge - 1) & ~(kLarge - 1)) + kLarge;
  std::string resident((to - from) / page, '\0');
  const bool known = mincore(reinterpret_cast<void *>(from), to - from,
                             reinterpret_cast<unsigned char *>(resident.data())) == 0;
  std::free(block);
  std::exit(known && std::all_of(resident.begin(), resident.end(),
                                 [](const char c) { return (c & 1) != 0; })
                ? 0
                : 1);
}
#elif defined(HEAP_TEST_RUNS)
// With the tuning off the call leaves the allocator as it was: a large block
// gets a mapping of its own, outside the heap.
[[noreturn]] void LargeBlocksGetTheirOwnMapping() {
  PrepareHeap();
  char *const block = static_cast<char *>(std::malloc(kBlock));
  std::memset(block, 4, kBlock);
  const bool own = !InHeap(block);
  std::free(block);
  std::exit(own ? 0 : 1);
}
#endif

#define HEAP_TEST_NOT_TUNED "no C library heap tuned in this build"

TEST(HeapDeathTest, FirstPagesHaveMemoryAtOnce) {
#ifdef HEAP_TEST_TUNED
  if (!LargePagesOnRequest())
    GTEST_SKIP() << "the system gives no large pages";
  GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: a heap as at a start
  EXPECT_EXIT(FirstPagesHaveMemoryAtOnce(), ::testing::ExitedWithCode(0), "");
#else
  GTEST_SKIP() << HEAP_TEST_NOT_TUNED;
#endif
}

TEST(HeapDeathTest, HeapIsAdvisedLargePages) {
#ifdef HEAP_TEST_TUNED
  GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: a heap as at a start
  EXPECT_EXIT(HeapIsAdvisedLargePages(), ::testing::ExitedWithCode(0), "");
#else
  GTEST_SKIP() << HEAP_TEST_NOT_TUNED;
#endif
}

TEST(HeapDeathTest, LargeBlocksStayInTheHeap) {
#ifdef HEAP_TEST_TUNED
  EXPECT_EXIT(LargeBlocksStayInTheHeap(), ::testing::ExitedWithCode(0), "");
#else
  GTEST_SKIP() << HEAP_TEST_NOT_TUNED;
#endif
}

// A build configured with KORVAL_TUNE_HEAP off.
TEST(HeapDeathTest, TheOptionOffLeavesTheAllocatorAsItIs) {
#if defined(HEAP_TEST_RUNS) && !defined(HEAP_TEST_TUNED)
  GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: the allocator's defaults
  EXPECT_EXIT(LargeBlocksGetTheirOwnMapping(), ::testing::ExitedWithCode(0), "");
#else
  GTEST_SKIP() << "no C library heap left untuned in this build";
#endif
}

} // namespace
