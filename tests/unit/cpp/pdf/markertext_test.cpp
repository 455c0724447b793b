// What the pages for people show for a stored value that holds a marker.
#include <gtest/gtest.h>

#include "pdf/markertext.h"

namespace {

TEST(MarkerText, OnlyMarkerNumbersAreNotValues) {
  const struct {
    const char *text;
    bool marker;
  } cases[] = {
      {"-5555", true},
      {"-6666", true},
      {"-1111", true},
      {"-6666.0", true},
      {" -6666 ", true},
      {"{ -5555 }", true},
      {"{ -5555, -6666, -1111 }", true},
      {"-9999", false}, // a month without a set point is a value of its own
      {"{ 3, -5555 }", false},
      {"-66660", false},
      {"-6666x", false},
      {"\"-6666\"", false},
      {"6666", false},
      {"-6666e0", true},
      {"", false},
      {" ", false},
      {"{ }", false},
      {"Not provided", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsMarkerText(c.text), c.marker) << "[" << c.text << "]";
}

TEST(MarkerText, ShownAsTheWordGiven) {
  EXPECT_EQ(ShownValue("-6666"), "-");
  EXPECT_EQ(ShownValue("{ -5555 }", "Not provided"), "Not provided");
  EXPECT_EQ(ShownValue("12.5"), "12.5");
  EXPECT_EQ(ShownValue(" "), " ");
}

} // namespace
