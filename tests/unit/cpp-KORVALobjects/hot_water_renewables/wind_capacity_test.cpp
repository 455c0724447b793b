// Wind turbines on the sample installation: the yields of real turbine
// classes against published capacity factors, and the months the rated power
// holds, with the warning that says so.
#include <string>

#include "energy_test_support.h"
#include "hot_water_renewables/wind_generator.h"

namespace {

using energy_test::Head;
using energy_test::Months;
using envelope_test::ExpectStored;
using project_test::Object;

class WindCapacityTest : public energy_test::EnergyTest {
protected:
  // One turbine with the whole building's services (share 1).
  void BuildTurbine(PROJECT &project, const std::string &keywords, const double share = 1) {
    Build(project, Head() + Object("Turbine", "WIND-GENERATOR", keywords));
    Set(project, "Checks", "SC-ACTUAL-RATIO", NumberText(share));
  }
  int Warnings(const PROJECT &project) const {
    return static_cast<int>(project.ruvo.errors.warnings.size());
  }
};

// Capacity factor: the year's electricity over the rated power in each of
// the year's 8760 hours. Published ranges used:
// - large onshore turbines: national fleet averages of about 25-35 % (the
//   Irish and British energy statistics of recent years), modern
//   low-specific-power machines up to about 40 %;
// - a medium 50 kW turbine on an open site: about 20-40 %, below large
//   machines on their taller towers;
// - small turbines on free-standing masts: about 5-25 % (field trials of
//   small wind turbines and feed-in tariff returns), lower than large
//   machines.
// Dublin winds of the sample set; the rotors' swept areas pi d^2 / 4.
TEST_F(WindCapacityTest, RealTurbinesGivePublishedCapacityFactors) {
  const struct {
    const char *what;
    const char *keywords;
    double power; // kW
    double least, most;
  } turbines[] = {
      {"1.7 MW, 103 m rotor, 80 m hub, low vegetation",
       "   AREA = 8332.29\n   POWER = 1700\n   HUB-HEIGHT = 80\n   TERRAIN-TYPE = Low vegetation\n",
       1700, 0.25, 0.40},
      {"2.5 MW, 127 m rotor, 90 m hub, low vegetation",
       "   AREA = 12667.7\n   POWER = 2500\n   HUB-HEIGHT = 90\n   TERRAIN-TYPE = Low vegetation\n",
       2500, 0.25, 0.40},
      {"2.5 MW, 120 m rotor, 90 m hub, low vegetation",
       "   AREA = 11309.7\n   POWER = 2500\n   HUB-HEIGHT = 90\n   TERRAIN-TYPE = Low vegetation\n",
       2500, 0.25, 0.40},
      {"50 kW, 21 m rotor, 30 m hub, open country",
       "   AREA = 346.361\n   POWER = 50\n   HUB-HEIGHT = 30\n"
       "   TERRAIN-TYPE = Lakes or flat open country\n",
       50, 0.20, 0.40},
      {"1.5 kW, 15 m2, 10 m mast, coastal",
       "   AREA = 15\n   POWER = 1.5\n   HUB-HEIGHT = 10\n   TERRAIN-TYPE = Sea or coastal area\n",
       1.5, 0.05, 0.25},
  };
  for (const auto &t : turbines) {
    PROJECT project;
    BuildTurbine(project, t.keywords);
    project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
    const double factor = Num(project, "Turbine", "KWH-DISP") / (t.power * 8760);
    EXPECT_GE(factor, t.least) << t.what;
    EXPECT_LE(factor, t.most) << t.what;
    EXPECT_EQ(Warnings(project), 0) << t.what << ": no month beyond the rating";
  }
}

// 50 kW sweeping 1000 m2 (the reading's 20 m2 per kW) at 30 m in open
// country (kr 0.16976, z0 0.01 m): v = vr x 0.16976 x ln(3000), 8.155 m/s in
// January; the wind through the area gives 479058.6 kWh a year, and in 7
// months more than 50 kW x the month's hours (37200 kWh in a month of 31
// days, 36000 of 30, 33600 of 28). Those months are held there: 419277.7 kWh
// a year, 0.8 of it for the building.
TEST_F(WindCapacityTest, MonthsBeyondTheRatingAreHeldThereWithACountedWarning) {
  PROJECT project;
  BuildTurbine(project,
               "   AREA = 1000\n   POWER = 50\n   HUB-HEIGHT = 30\n"
               "   TERRAIN-TYPE = Lakes or flat open country\n",
               0.8);
  ASSERT_EQ(Warnings(project), 1);
  const std::string warning = project.ruvo.errors.warnings.front().message;
  for (const char *part : {"WIND-GENERATOR [Turbine]", "AREA of 1000 m2", "gives 479059 kWh a year",
                           "more in 7 months", "POWER of 50 kW", "419278 kWh a year"})
    EXPECT_NE(warning.find(part), std::string::npos) << part << " in: " << warning;
  EXPECT_NE(Log().find(warning.substr(0, warning.size() - 1)), std::string::npos);

  project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
  // Months not held: 0.8 x d x 1000 x e / 1000 x hours, with d = 0.6125 v^3
  // x 1.90986 and e the large column of the row of v.
  const Months kwh = {29760,     26880,     29760,     28800, 27225.552, 25556.522,
                      24608.475, 26408.406, 28103.237, 29760, 28800,     29760};
  ExpectList(project, "Turbine", "KWH-DISP-M", kwh);
  ExpectStored(Num(project, "Turbine", "KWH-DISP"), 335422.19, "KWH-DISP");
  ExpectStored(Num(project, "Turbine", "KG-CO2-DISP"), 335422.19 * 0.295, "KG-CO2-DISP");
  // The profile lists are the wind's, not held.
  ExpectStored(List(project, "Turbine", "SPEED-CORR-M")[0], 8.155, "January speed");
  ExpectStored(List(project, "Turbine", "EFF-M")[0], 0.1, "January efficiency");
  // A later calculation of the same building adds no warning.
  project.windGenerators.at(0).Calc(defaults, tables, project.ruvo);
  EXPECT_EQ(Warnings(project), 1);
}

TEST(RatedMonthLimit, RatedPowerInEveryHourWithoutALimitUnrated) {
  EXPECT_EQ(RatedMonthLimit(50, 31), 37200);
  EXPECT_EQ(RatedMonthLimit(1.5, 28), 1008);
  EXPECT_GT(RatedMonthLimit(0, 31), 1e300);
  EXPECT_GT(RatedMonthLimit(-1, 31), 1e300);
}

} // namespace
