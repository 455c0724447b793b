// What a zone's geometry holds: the bounds of a surface and of a bridge,
// worked out by hand.
// The project header first: it declares TEST members that the test
// framework's macro would otherwise take.
#include "envelope_bounds.h"

#include <gtest/gtest.h>

namespace {

TEST(EnvelopeBounds, ASurfaceIsBoundByTenBoxesOfItsZone) {
  const struct {
    double area, height, most;
  } cases[] = {
      {100, 3, 3200},        // 10 x (200 + 4 x 3 x 10)
      {1000, 3, 23794.7332}, // 10 x (2000 + 12 x 31.6227766)
      {0.5, 30, 858.528137}, // a shaft: 10 x (1 + 120 x 0.70710678)
      {100, 20, 10000},      // 10 x (200 + 80 x 10)
  };
  for (const auto &c : cases)
    EXPECT_NEAR(MostSurfaceOfZone(c.area, c.height), c.most, 1e-5)
        << c.area << " m2, " << c.height << " m";
}

TEST(EnvelopeBounds, ABridgeIsBoundByItsElementsArea) {
  const struct {
    double area, most;
  } cases[] = {
      {30, 321.908902},   // 300 + 4 x 5.47722557
      {8, 91.3137085},    // 80 + 4 x 2.82842712
      {19.8, 215.798877}, // eleven windows of 1.8 m2: 198 + 4 x 4.44971909
      {0, 0},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(MostBridgeLength(c.area), c.most, 1e-5) << c.area << " m2";
}

} // namespace
