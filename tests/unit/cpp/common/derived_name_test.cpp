#include "common/derived_name.h"

#include <gtest/gtest.h>

// The last four characters go whatever they are; a shorter name keeps its
// text or loses it as the caller asks.
TEST(DerivedName, ReplacesTheLastFourCharacters) {
  const struct {
    const char *name, *suffix;
    ShortName shortName;
    const char *expected;
  } cases[] = {
      {"case.inp", "_qor.inp", ShortName::kKept, "case_qor.inp"},
      {"case.inp", "_qor.inp", ShortName::kDropped, "case_qor.inp"},
      {"dir\\a.b.txt", ".err", ShortName::kKept, "dir\\a.b.err"},
      {"x.in", ".sim", ShortName::kKept, ".sim"},
      {"ab.in", ".sim", ShortName::kDropped, "a.sim"},
      {"abcd", "_inpkey.txt", ShortName::kDropped, "_inpkey.txt"},
      {"abcd", "_inpkey.txt", ShortName::kKept, "_inpkey.txt"},
      {"abc", ".sim", ShortName::kKept, "abc.sim"},
      {"abc", "[qor].pdf", ShortName::kDropped, "[qor].pdf"},
      {"", ".bdl", ShortName::kKept, ".bdl"},
      {"", ".bdl", ShortName::kDropped, ".bdl"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ReplacedExtension(c.name, c.suffix, c.shortName), c.expected) << c.name;
  EXPECT_TRUE(HasExtension(".inp"));
  EXPECT_FALSE(HasExtension("inp"));
}
