// The check of a calculated solar air collector: its heat within what its
// kind converts of the sun on its walls, on the example's non-transpired
// collector (15 m2 on a south wall, AIR-TEMP-COEFF 0.03, COLLECTOR-HEIGHT 3,
// AIR-FLOW-RATE-COEFF 0.1, 0.5 m3/s).
#include <string>

#include "energy_test_support.h"
#include "physics_check/calculated_check.h"

namespace {

using energy_test::Months;

class CollectorSunCheck : public energy_test::EnergyTest {
protected:
  void SetUp() override {
    EnergyTest::SetUp();
    Build(project, project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building4.inp"));
    Calc(project);
  }
  bool CollectorBreach() const {
    Breaches found;
    CheckRenewableYields(project, found);
    for (const Breach &breach : found)
      if (breach.object == "SOLAR-COLLECTOR [Corridor air collector]" &&
          breach.quantity.rfind("Q-TOT", 0) == 0)
        return true;
    return false;
  }
  // Q-TOT and Q-TOT-DIRECT of every month times `factor`.
  void ScaleHeat(const double factor) {
    for (const char *keyword : {"Q-TOT", "Q-TOT-DIRECT"}) {
      const std::deque<double> months = List(project, kCollector, keyword);
      Months scaled{};
      for (std::size_t m = 0; m < scaled.size(); ++m)
        scaled[m] = months[m] * factor;
      SetList(project, kCollector, keyword, scaled);
    }
  }
  const char *kCollector = "Corridor air collector";
  PROJECT project;
};

// The collector converts rho c f e / AREA of the sun on it: 1.2 x 1005 x 0.5
// x 0.03 (1 - exp(-3 x 0.1 / 0.5)) / 15 = 0.544; a real glazed collector
// gives at most 0.8. 1.6 times its heat (0.87) is beyond that, though within
// the sun outside the atmosphere on its area all year (12,008 kWh/m2, about
// 15 times what a south wall in Dublin receives).
TEST_F(CollectorSunCheck, HeatBeyondWhatItsKindConvertsOfTheSunIsABreach) {
  ASSERT_EQ(Num(project, kCollector, "AREA"), 15);
  EXPECT_FALSE(CollectorBreach()) << "as calculated";
  ScaleHeat(1.4); // 0.76
  EXPECT_FALSE(CollectorBreach()) << "0.76 of the sun";
  ScaleHeat(1.6 / 1.4);
  EXPECT_TRUE(CollectorBreach()) << "0.87 of the sun";
  // Without the tables of a calculation only the sun outside the
  // atmosphere bounds it.
  project.calculatedWith = nullptr;
  EXPECT_FALSE(CollectorBreach()) << "the outer bound";
}

} // namespace
