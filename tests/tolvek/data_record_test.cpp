/*
 * Checks that a new DATA record cannot be copied, starts with its text, value and line columns
 * empty, and lets some columns be filled while others stay empty.
 */
#include "DATA.h"

#include <type_traits>

#include "gtest/gtest.h"

TEST(ComplianceDataRecord, StartsEmptyAndIsNeverCopied) {
  // Checked at compile time: a copyable DATA stops the build.
  static_assert(!std::is_copy_constructible_v<tolvek::DATA>);
  static_assert(!std::is_copy_assignable_v<tolvek::DATA>);
  tolvek::DATA data;
  EXPECT_TRUE(data.texts.empty() && data.texts2.empty() && data.texts3.empty());
  EXPECT_TRUE(data.values.empty() && data.values2.empty() && data.values3.empty() &&
              data.values4.empty());
  EXPECT_TRUE(data.line.empty());
  // Any mix of filled and empty columns is a valid record.
  data.texts2.push_back("Pass");
  data.values4.push_back(0.35);
  EXPECT_EQ(data.texts2.front(), "Pass");
  EXPECT_TRUE(data.texts.empty());
}
