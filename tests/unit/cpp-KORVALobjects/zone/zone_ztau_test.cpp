// The zone's monthly heating and cooling time constants against C / 3.6 / H
// worked out here from the coefficients stored before the steps run.
#include <cstddef>
#include <string>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;

constexpr double kTransmission = 100; // H-TR, W/K

// One month's coefficients (W/K) and the time constants (h) they give with
// the second capacity 36000 kJ/K, so that C / 3.6 = 10000.
struct Month {
  double ventHeat, infHeat, ventCool, infCool, nightCool;
  double tauHeat, tauCool;
};

// January to December: ordinary months, a night-cooling month, sums of exactly
// 0 (no time constant), a negative sum (kept, not clipped) and fractions.
const Month kMonths[12] = {
    {150, 50, 100, 0, 0, 10000.0 / 300, 10000.0 / 200},
    {0, 0, 0, 0, 0, 100, 100},
    {-100, 0, -50, -50, 0, -1, -1},
    {-60, -50, -80, -30, 0, 10000.0 / -10, 10000.0 / -10},
    {30.5, 12.25, 40, 10, 250, 10000.0 / 142.75, 10000.0 / 400},
    {0.001, 0, -100, 0, 0.5, 10000.0 / 100.001, 10000.0 / 0.5},
    {0, 0, -150, 0, 50, 100, -1},
    {1e6, 0, 0, 0, 1e6, 10000.0 / 1000100, 10000.0 / 1000100},
    {20, 20, 20, 20, 0, 10000.0 / 140, 10000.0 / 140},
    {0, 300, 0, 300, 300, 10000.0 / 400, 10000.0 / 700},
    {7, 3, 5, 5, 0, 10000.0 / 110, 10000.0 / 110},
    {-99.9, 0, 0, -99.9, 0, 10000.0 / 0.1, 10000.0 / 0.1},
};

std::string Column(double Month::*field) {
  double values[12];
  for (std::size_t m = 0; m < 12; ++m)
    values[m] = kMonths[m].*field;
  return NumberListText(values);
}

class TimeConstantTest : public EnvelopeTest {
protected:
  // Stores the inputs on the zone, runs both steps and checks them month by month.
  void RunAndCheck(const std::string &capacities) {
    PROJECT project;
    Build(project, Head() + Zone("Hall"));
    const int zone = Index(project, "Hall");
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(zone, "H-TR", NumberText(kTransmission));
    ruvo.ModKey(zone, "CM", capacities);
    ruvo.ModKey(zone, "H-VENT-HEAT", Column(&Month::ventHeat));
    ruvo.ModKey(zone, "H-INF-HEAT", Column(&Month::infHeat));
    ruvo.ModKey(zone, "H-VENT-COOL", Column(&Month::ventCool));
    ruvo.ModKey(zone, "H-INF-COOL", Column(&Month::infCool));
    ruvo.ModKey(zone, "H-VENT-COOL-NC", Column(&Month::nightCool));
    ZONE &record = project.hvacs.at(0).zones.at(0);
    record.fTAU_HEAT(defaults, ruvo);
    record.fTAU_COOL(defaults, ruvo);
    const auto heat = List(project, "Hall", "TAU-HEAT");
    const auto cool = List(project, "Hall", "TAU-COOL");
    ASSERT_EQ(heat.size(), 12u);
    ASSERT_EQ(cool.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(m);
      ExpectStored(heat[m], kMonths[m].tauHeat, "TAU-HEAT");
      ExpectStored(cool[m], kMonths[m].tauCool, "TAU-COOL");
    }
    // One list of six-digit numbers, January first.
    EXPECT_EQ(Text(project, "Hall", "TAU-HEAT").substr(0, 19), "{ 33.3333, 100, -1,");
  }
};

// The first capacity never enters: any value of it gives the same constants.
TEST_F(TimeConstantTest, MonthlyConstantsFromTheSecondCapacity) {
  for (const char *capacities : {"{ 1, 36000 }", "{ 36000, 36000 }", "{ -5555, 36000 }"}) {
    SCOPED_TRACE(capacities);
    RunAndCheck(capacities);
  }
}

// A coefficient list short of twelve months stops the run instead of reading
// past its end.
TEST_F(TimeConstantTest, ShortCoefficientListStops) {
  PROJECT project;
  Build(project, Head() + Zone("Hall"));
  const int zone = Index(project, "Hall");
  RUVO &ruvo = project.ruvo;
  ruvo.ModKey(zone, "H-TR", NumberText(kTransmission));
  ruvo.ModKey(zone, "CM", "{ 1, 36000 }");
  for (const char *keyword : {"H-VENT-COOL", "H-INF-COOL", "H-VENT-COOL-NC"})
    ruvo.ModKey(zone, keyword, Column(&Month::ventCool));
  ruvo.ModKey(zone, "H-INF-COOL", "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
  ZONE &record = project.hvacs.at(0).zones.at(0);
  EXPECT_EXIT(record.fTAU_COOL(defaults, ruvo), testing::ExitedWithCode(1), "");
}

} // namespace
