#include "store/sentinels.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/numtext.h"

// The text marker is the number marker as the store writes and reads numbers,
// so a library cell, a list element and a path compare alike.
TEST(Sentinels, MissingValueTextIsTheMissingValue) {
  EXPECT_EQ(FormatNumber(kMissingValue), kMissingValueText);
  EXPECT_EQ(ParseNumber(kMissingValueText), kMissingValue);
  EXPECT_EQ(std::string(kBlankText), " ");
}
