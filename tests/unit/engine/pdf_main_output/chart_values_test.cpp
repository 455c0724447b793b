// The numbers behind the main output's charts and texts: the axis maximum,
// the pie's shares, percentages and angles, the demand colours and the
// derived texts. Expected values are worked by hand from the rules.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf_main_output/chartpalette.h"
#include "pdf_main_output/chartscale.h"
#include "pdf_main_output/mainoutput_texts.h"
#include "pdf_main_output/pieslices.h"

namespace {

// M = k 10^e ceil(V / (k 10^e)), e = floor(log10 V) - 1.
TEST(AxisMaximum, RoundsUpToWholeDivisions) {
  // Worked for 100 with 8 divisions: log10 is 2, so e is 1, the step is 80, and 100 / 80 rounds up
  // to 2 steps, giving 160. The exponent drops just below a power of ten: 9.99 gets step 0.8,
  // where 10 would get step 8.
  const struct {
    double V;
    int k;
    double M;
  } cases[] = {
      {100, 8, 160},    // step 80
      {80, 8, 80},      // step 8: the largest value fills the axis
      {9.99, 8, 10.4},  // step 0.8, 13 steps
      {1, 8, 1.6},      // step 0.8, 2 steps
      {0.01, 8, 0.016}, // step 0.008
      {37, 4, 40},      // step 4
      {12.3, 5, 15},    // step 5
      {240, 5, 250},    // step 50
  };
  // The tolerance scales with the expected maximum, because steps such as 0.8 and 0.008 have no
  // exact binary form and the cases run from 0.016 to 250.
  for (const auto &c : cases)
    EXPECT_NEAR(AxisMaximum(c.V, c.k), c.M, 1e-12 * c.M) << c.V << " k " << c.k;
}

// The match is exact and case-sensitive; "heat" and "Heating" fall through to the cooling pair
// just as "Cool" does.
TEST(DemandColours, OnlyHeatSelectsTheHeatingPair) {
  // The actual colours come from the end-use palette, so demand charts must follow a palette
  // change; the reference colours are fixed numbers here.
  const Rgb heatActual = kEndUseColours[0];
  const Rgb coolActual = kEndUseColours[1];
  const struct {
    const char *kind;
    Rgb actual;
    Rgb reference;
  } cases[] = {{"Heat", heatActual, {1, 0.6, 0.4}},
               {"Cool", coolActual, {0, 0.6, 1}},
               {"heat", coolActual, {0, 0.6, 1}},
               {"Heating", coolActual, {0, 0.6, 1}}};
  for (const auto &c : cases) {
    const DemandColours colours = DemandColoursOf(c.kind);
    EXPECT_EQ(colours.actual.r, c.actual.r) << c.kind;
    EXPECT_EQ(colours.actual.b, c.actual.b) << c.kind;
    EXPECT_EQ(colours.reference.g, c.reference.g) << c.kind;
    EXPECT_EQ(colours.reference.b, c.reference.b) << c.kind;
  }
}

// Values run heating, cooling, auxiliary, hot water, lighting, equipment. U is their sum after
// raising small ones to the minimum share, so it exceeds the plain total whenever a value was
// raised.
struct PieCase {
  const char *label;
  std::vector<double> values;
  bool excludeEquipment;
  double U;
  std::vector<double> percent;
  // The starting angle 0 is left out, so ends[i] is compared with edges[i + 1].
  std::vector<double> ends; // A_1 .. A_6
};

// Worked by hand: the minimum share is T / 1000; A_(i+1) = (a_0 + ... + a_i) 360 / U.
TEST(PieSlices, MinimumSharesPercentagesAndAngles) {
  // Second case traced: without equipment T is 85 and the minimum 0.085. Cooling and equipment are
  // raised to it, so U = 85 + 2 * 0.085 = 85.17. Heating then takes 100 * 50 / 85.17 = 58.7, shown
  // as 59, and ends at 50 * 360 / 85.17 = 211.342 degrees.
  const PieCase cases[] = {
      {"with equipment: T 100, cooling raised to 0.1",
       {50, 0, 5, 10, 20, 15},
       false,
       100.1,
       {50, 0, 5, 10, 20, 15},
       {179.82, 180.18, 198.16, 234.13, 306.05, 360}},
      {"without equipment: T 85, cooling and equipment raised to 0.085",
       {50, 0, 5, 10, 20, 15},
       true,
       85.17,
       {59, 0, 6, 12, 23, 0},
       {211.342, 211.701, 232.836, 275.104, 359.641, 360}},
      {"one value: five slivers of 0.1",
       {100, 0, 0, 0, 0, 0},
       false,
       100.5,
       {100, 0, 0, 0, 0, 0},
       {358.209, 358.567, 358.925, 359.284, 359.642, 360}},
      {"negative values count as zero",
       {-20, 40, 0, 0, 0, 60},
       false,
       100.4,
       {0, 40, 0, 0, 0, 60},
       {0.359, 143.785, 144.143, 144.502, 144.861, 360}},
      {"1 % and 2 %: 100 / 100.3 and 200 / 100.3",
       {97, 1, 2, 0, 0, 0},
       false,
       100.3,
       {97, 1, 2, 0, 0, 0},
       {348.156, 351.745, 358.923, 359.282, 359.641, 360}},
  };
  for (const PieCase &c : cases) {
    PieSlices slices;
    ASSERT_TRUE(PieShares(c.values, c.excludeEquipment, slices)) << c.label;
    EXPECT_NEAR(slices.sum, c.U, 1e-9) << c.label;
    const auto edges = SliceEdges(slices);
    // The outer edges must be exact so that the disc closes; the inner ones get a tolerance
    // because the expected angles are rounded.
    EXPECT_EQ(edges[0], 0) << c.label;
    EXPECT_EQ(edges[6], 360) << c.label;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(SlicePercent(slices, i), c.percent[i]) << c.label << " slice " << i;
      EXPECT_NEAR(edges[i + 1], c.ends[i], 0.005) << c.label << " slice " << i;
    }
  }
}

TEST(PieSlices, MiddlesHalveTheirSlices) {
  PieSlices slices;
  ASSERT_TRUE(PieShares({50, 0, 5, 10, 20, 15}, false, slices));
  // (25, 50.05, 52.6, 60.1, 75.1, 92.6) * 360 / 100.1
  const double expected[] = {89.910, 180.000, 189.171, 216.144, 270.090, 333.027};
  // A middle is the mean of its slice's two edges: auxiliary runs from 50.1 to 55.1, so 52.6 * 360
  // / 100.1 gives 189.171.
  const auto middles = SliceMiddles(slices);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(middles[i], expected[i], 0.0005) << i;
}

TEST(PieSlices, NothingToShowGivesTheEmptyDisc) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The 0.01 limit applies to the plain sum, negatives included: 5 and -5 give no pie although
  // clipping would leave 5. Left-out equipment does not count towards it, and two finite values
  // whose sum overflows are refused too.
  const struct {
    const char *label;
    std::vector<double> values;
    bool excludeEquipment;
  } cases[] = {
      {"all zero", {0, 0, 0, 0, 0, 0}, false},
      {"values that cancel", {5, -5, 0, 0, 0, 0}, false},
      {"plain sum just below 0.01", {0.005, 0.0049, 0, 0, 0, 0}, false},
      {"only equipment, left out", {0, 0, 0, 0, 0, 12}, true},
      {"equipment only above zero, left out", {-1, 0, 0, 0, 0, 12}, true},
      {"not a number", {10, nan, 0, 0, 0, 0}, false},
      {"infinite", {inf, 0, 0, 0, 0, 0}, false},
      {"sum beyond the doubles", {1e308, 1e308, 0, 0, 0, 0}, false},
      {"five values", {10, 10, 10, 10, 10}, false},
  };
  for (const auto &c : cases) {
    PieSlices slices;
    EXPECT_FALSE(PieShares(c.values, c.excludeEquipment, slices)) << c.label;
  }
  // A plain sum of exactly 0.01 is drawn.
  PieSlices slices;
  EXPECT_TRUE(PieShares({0.01, 0, 0, 0, 0, 0}, false, slices));
}

TEST(MainOutputTexts, BuildingNameCut) {
  const std::string twelve = "Twelve chars";
  const std::string thirtyFive = "Thirty-five characters of the name!";
  // These sizes keep the cases on both sides of the 30-character limit if someone edits the
  // literals.
  ASSERT_EQ(twelve.size(), 12u);
  ASSERT_EQ(thirtyFive.size(), 35u);
  // The first and last characters go whatever they are, so "abc" gives "b", and at most 30 of the
  // rest are kept. Values under three characters give an empty name.
  const struct {
    std::string value;
    std::string name;
  } cases[] = {
      {"\"" + twelve + "\"", twelve},
      {"\"" + thirtyFive + "\"", thirtyFive.substr(0, 30)},
      {"\"" + thirtyFive.substr(0, 30) + "\"", thirtyFive.substr(0, 30)},
      {"\"" + thirtyFive.substr(0, 29) + "\"", thirtyFive.substr(0, 29)},
      {"\"\"", ""},
      {"ab", ""},
      {"abc", "b"},
      {" ", ""}, // an absent text holds one blank
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(BuildingNameText(c.value), c.name) << c.value;
}

TEST(MainOutputTexts, DisplacedCo2AndArea) {
  const std::string tail = " kgCO2/m2 displaced by the use of renewable sources. ";
  // Halves round away from zero, -2.5 to -3, and a small negative keeps its sign as "-0". Large
  // numbers show six significant digits and a three-digit exponent.
  const struct {
    double perM2;
    const char *shown;
  } cases[] = {{12.5, "13"}, {-0.4, "-0"}, {2.49, "2"},
               {-2.5, "-3"}, {0, "0"},     {1234567, "1.23457e+006"}};
  for (const auto &c : cases)
    EXPECT_EQ(Co2DisplacedText(c.perM2, false), c.shown + tail) << c.perM2;
  EXPECT_EQ(Co2DisplacedText(7, true),
            "7" + tail +
                "\nDisplacement of CO2 by the use of other non-calculated renewable sources "
                "cannot be assessed.");

  // Unlike the displaced CO2, the area is not rounded to a whole number.
  EXPECT_EQ(AreaLine(980.5), "Building area is 980.5 m2");
  EXPECT_EQ(AreaLine(1234567), "Building area is 1.23457e+006 m2");
  EXPECT_EQ(TitleDate("Fri Jan 02 02:03:55 2026\n"), "Fri Jan 02 02:03:55 2026");
}

} // namespace
