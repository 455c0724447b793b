/*
 * Checks numeric and text helpers against literal results, mostly at their edges: halves,
 * overflow, empty input and unmatched words. The tests share no state and can run in any order.
 * Tables of cases print the failing input, since one loop serves many rows.
 */
#include <cmath>
#include <deque>

#include <gtest/gtest.h>

#include "common/auxiliar.h"

namespace {

TEST(Auxiliar, Num2stringRoundsHalvesAwayFromZero) {
  // A half moves away from zero: 0.125 at 2 decimals is 12.5 hundredths, so 13, giving 0.13. The
  // text keeps six significant digits and a three-digit exponent, and a negative n leaves the
  // number unrounded.
  const struct {
    double x;
    int n;
    const char *expected;
  } cases[] = {
      {2.5, 0, "3"},
      {-1.5, 0, "-2"},
      {0.125, 2, "0.13"},
      {1234567.891, 2, "1.23457e+006"},
      {0.00001234, 8, "1.234e-005"},
      {3.14159, -1, "3.14159"},
      {7.0, 3, "7"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(num2string(c.x, c.n), c.expected) << c.x << " " << c.n;
  EXPECT_EQ(redondea(7.0, 3), 7.0);
  EXPECT_EQ(redondea(1.23456, -2), 1.23456);
  EXPECT_EQ(redondea(-0.125, 2), -0.13);
}

TEST(Auxiliar, RoundingNearTheLargestDoubleKeepsTheNumber) {
  // x times 10^n beyond the double range: x has no digit at the n-th decimal.
  const double largest = 1.7976931348623157e308;
  const struct {
    double x;
    int n;
  } cases[] = {{1e308, 2}, {-1e308, 2}, {largest, 1}, {-largest, 6}, {-2.5e300, 10}, {1.5, 400}};
  for (const auto &c : cases)
    EXPECT_EQ(redondea(c.x, c.n), c.x) << c.x << " " << c.n;
  EXPECT_EQ(redondea(largest, 0), largest);
  // 1.25e300 times 10^7 is 1.25e307, still finite, unlike the products in the table.
  EXPECT_EQ(redondea(1.25e300, 7), 1.25e300);
  EXPECT_EQ(num2string(-1e308, 2), "-1e+308");
  EXPECT_EQ(num2string(largest, 2), "1.79769e+308");
  EXPECT_EQ(num2string(0.125, 400), "0.125");
}

TEST(Auxiliar, StripQuotesAndSum) {
  EXPECT_EQ(StripQuotes("\"Zone \"1\"\""), "Zone 1");
  EXPECT_EQ(StripQuotes("plain"), "plain");
  EXPECT_EQ(StripQuotes(""), "");
  EXPECT_EQ(Sum_deque({}), 0.0);
  EXPECT_EQ(Sum_deque({1.5, 2.5, -1}), 3.0);
}

TEST(Auxiliar, CodeWordIdsWithFallbacks) {
  EXPECT_EQ(HeatSourceId("CHP"), 16);
  EXPECT_EQ(HeatSourceId("lthw boiler"), 1);
  EXPECT_EQ(HeatSourceId("Heat pump (electric): ground or water source"), 19);
  EXPECT_EQ(HeatSourceId("District heating"), 15);
  // Matching is case-sensitive: the capital H misses id 15 here, yet it is the spelling FuelTypeId
  // expects.
  EXPECT_EQ(HeatSourceId("District Heating"), 1);
  EXPECT_EQ(FuelTypeId("District Heating"), 13);
  EXPECT_EQ(FuelTypeId("Grid Displaced Electricity"), 11);
  EXPECT_EQ(FuelTypeId("unknown"), 1);
  EXPECT_EQ(GenTypeId(""), 2);
  EXPECT_EQ(GenTypeId("Heat pump"), 7);
  EXPECT_EQ(GenTypeId("Using Central Heating boiler"), 1);
}

TEST(Auxiliar, InlistAndAtanh) {
  const int values[] = {3, 5, 8};
  EXPECT_EQ(inlist(5, values, 3), 1);
  // The count bounds the search, so the 8 at index 2 is not reached.
  EXPECT_EQ(inlist(8, values, 2), 0);
  EXPECT_EQ(inlist(3, values, 0), 0);
  EXPECT_DOUBLE_EQ(auxiliar::atanh(0.5), std::atanh(0.5));
  // Arguments at or beyond 1 in size are pulled back to 0.99, where the result is finite.
  EXPECT_DOUBLE_EQ(auxiliar::atanh(1.0), std::atanh(0.99));
  EXPECT_DOUBLE_EQ(auxiliar::atanh(-3.0), std::atanh(-0.99));
}

} // namespace
