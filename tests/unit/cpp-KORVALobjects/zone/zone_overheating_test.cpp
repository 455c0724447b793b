// The overheating risk bands of a zone.
#include <gtest/gtest.h>

#include <string>

#include "zone/overheating_risk.h"

namespace {

// The risk follows overheating demand over normal demand, and each band includes its lower limit:
// 14.999 / 100 is still low, while exactly 15 / 100 is already moderate. Strategies 3, 5 and 6
// give "No risk" even at a ratio of 2.5.
TEST(OverheatingRisk, BandsOfTheDemandRatioAndTheStrategiesWithoutRisk) {
  struct Case {
    double normal, overheating;
    int strategy;
    const char *risk;
  };
  const Case cases[] = {
      {100, 14.999, 1, "Low risk"},
      {100, 15, 1, "Moderate risk"},
      {100, 29.999, 2, "Moderate risk"},
      {100, 30, 2, "Significant risk"},
      {100, 49.999, 4, "Significant risk"},
      {100, 50, 4, "High risk"},
      {100, 250, 1, "High risk"},
      {0, 80, 1, "Low risk"}, // no normal demand: ratio 0
      {0, 0, 2, "Low risk"},
      {100, 250, 3, "No risk"},
      {100, 250, 5, "No risk"},
      {100, 250, 6, "No risk"},
      {0, 80, 5, "No risk"},
  };
  // The std::string makes EXPECT_EQ compare characters, not pointer addresses.
  for (const Case &c : cases)
    EXPECT_EQ(std::string(OverheatingRisk(c.normal, c.overheating, c.strategy)), c.risk)
        << c.normal << " " << c.overheating << " " << c.strategy;
}

} // namespace
