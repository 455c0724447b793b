#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/codepages.h"

namespace {

// The size and the resident part, in kB, of the mapping that holds `at`
// (from /proc/self/smaps); both 0 when none does.
struct Mapping {
  long size = 0;
  long resident = 0;
};
Mapping MappingOf(const void *at) {
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  Mapping found;
  bool inside = false;
  while (std::getline(smaps, line)) {
    const std::size_t dash = line.find('-');
    if (dash != std::string::npos && dash < 17 && line.find(' ') > dash) {
      inside = address >= std::stoull(line.substr(0, dash), nullptr, 16) &&
               address < std::stoull(line.substr(dash + 1), nullptr, 16);
      continue;
    }
    std::istringstream fields(line);
    std::string name;
    long kilobytes = 0;
    fields >> name >> kilobytes;
    if (inside && name == "Size:")
      found.size = kilobytes;
    else if (inside && name == "Rss:")
      found.resident = kilobytes;
  }
  return found;
}

// After the call every page of the program's code is mapped: the code
// mapping is resident whole, whatever had run of it before.
TEST(CodePages, TheProgramsCodeIsMappedWhole) {
#if defined(__linux__)
  MapCodePages();
  const Mapping code = MappingOf(reinterpret_cast<const void *>(&MapCodePages));
  ASSERT_GT(code.size, 0);
  EXPECT_EQ(code.resident, code.size);
#else
  GTEST_SKIP() << "Linux only";
#endif
}

} // namespace
