// The zone's cooling, equipment and lighting energy, each step run on its own
// zone with fixed demands and gains: the trigeneration share on the CHP unit,
// which buildings are cooled, the 2017 reference building's cooling ratio by
// zone kind, the stop on a ratio of 0, and the equipment and lighting energy.
#include <array>
#include <string>

#include "energy_test_support.h"

namespace {

using energy_test::Head;
using energy_test::Months;
using energy_test::Sum;
using envelope_test::ExpectStored;
using envelope_test::Zone;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;

// Room cooling demand MJ: 100 in January up to 1200 in December.
Months RoomDemand() {
  Months d{};
  for (int m = 0; m < 12; ++m)
    d[m] = 100.0 * (m + 1);
  return d;
}

// A cooling system: heat ratio HEAT-SSEFF / HEAT-GEN-SEFF = 0.9 / 0.8 and cooling
// ratio COOL-SSEER / COOL-GEN-SEER = 3 / 4 on the CHP unit's ratios.
std::string CoolingSystem(const std::string &more = std::string()) {
  return Object("System", "HVAC-SYSTEM",
                "   TYPE = Single-duct VAV\n   HEAT-SSEFF = 0.9\n   HEAT-GEN-SEFF = 0.8\n"
                "   COOL-SSEER = 3\n   COOL-GEN-SEER = 4\n" +
                    more);
}

std::string Engine(const std::string &coolSeer) {
  return Object("Engine", "CCHP-GENERATOR",
                "   TRIGENERATION = YES\n   BUILD-CHP-SCOOL = 0.25\n   HEAT-SEER = 0.5\n"
                "   COOL-SEER = " +
                    coolSeer + "\n");
}

class ZoneCoolingTest : public energy_test::EnergyTest {
protected:
  void CoolZone(PROJECT &project, std::size_t zone = 0) {
    project.hvacs.at(0).zones.at(zone).fQ_PRIM_COOL(defaults, tables, project.ruvo);
  }
};

// ------------------------------------------------------------ trigeneration

// BUILD-CHP-SCOOL 0.25, H = 0.5 x 0.9 / 0.8 = 0.5625, C = 0.7 x 3 / 4 = 0.525.
TEST_F(ZoneCoolingTest, TrigenerationTakesItsShareOffTheDemandAndAddsItsHeatToTheUnit) {
  PROJECT project;
  Build(project, Head() + Engine("0.7") + CoolingSystem("   CHP = YES\n") + Zone("Office"));
  SetList(project, "Office", "Q-DEM-COOL-M-ROOM", RoomDemand());
  CoolZone(project);

  Months demand{}, heat{}, delivered{}, kwh{};
  for (int m = 0; m < 12; ++m) {
    demand[m] = 0.75 * 100.0 * (m + 1);
    heat[m] = 0.25 * 100.0 * (m + 1) / (0.5625 * 0.525 * 3.6);
    delivered[m] = demand[m] / 3; // the system's COOL-SSEER
    kwh[m] = delivered[m] / 3.6;
  }
  ExpectList(project, "Office", "Q-DEM-COOL-M", demand);
  ExpectStored(Num(project, "Office", "Q-DEM-COOL"), 0.75 * 7800, "Q-DEM-COOL");
  ExpectList(project, "Engine", "KWH-HEATCOOL-M", heat);
  ExpectStored(Num(project, "Engine", "KWH-HEATCOOL"), Sum(heat), "KWH-HEATCOOL");
  ExpectList(project, "Office", "Q-PRIM-COOL-M", delivered);
  ExpectStored(Num(project, "Office", "Q-PRIM-COOL"), 5850.0 / 3, "Q-PRIM-COOL");
  ExpectList(project, "Office", "KWH-COOL-M", kwh);
  ExpectStored(Num(project, "Office", "KWH-COOL"), 5850.0 / 3 / 3.6, "KWH-COOL");
  // The user's building keeps the system's ratio and writes none on the zone.
  EXPECT_EQ(Text(project, "Office", "COOL-SSEER"), " ");
}

// The unit's list grows zone by zone, each share x the zone's MULTIPLIER.
TEST_F(ZoneCoolingTest, TwoTrigenerationZonesAddTheirWeightedSharesToTheUnit) {
  PROJECT project;
  Build(project, Head() + Engine("0.7") + CoolingSystem("   CHP = YES\n") +
                     Zone("First", "   MULTIPLIER = 2\n") + Zone("Second"));
  SetList(project, "First", "Q-DEM-COOL-M-ROOM", RoomDemand());
  Months flat{};
  flat.fill(50);
  SetList(project, "Second", "Q-DEM-COOL-M-ROOM", flat);
  CoolZone(project, 0);
  CoolZone(project, 1);

  Months heat{};
  for (int m = 0; m < 12; ++m)
    heat[m] =
        2 * (0.25 * 100.0 * (m + 1) / (0.5625 * 0.525 * 3.6)) + 0.25 * 50 / (0.5625 * 0.525 * 3.6);
  ExpectList(project, "Engine", "KWH-HEATCOOL-M", heat);
  ExpectStored(Num(project, "Engine", "KWH-HEATCOOL"), Sum(heat), "KWH-HEATCOOL");
}

// A unit without a chiller ratio, a system without CHP, or a unit without
// trigeneration: the demand stays whole and the unit is not written.
TEST_F(ZoneCoolingTest, WithoutATrigenerationShareTheDemandStaysWhole) {
  const struct {
    const char *what, *engine, *system;
  } cases[] = {
      {"COOL-SEER 0", "0", "   CHP = YES\n"},
      {"system without CHP", "0.7", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() + Engine(c.engine) + CoolingSystem(c.system) + Zone("Office"));
    SetList(project, "Office", "Q-DEM-COOL-M-ROOM", RoomDemand());
    CoolZone(project);
    ExpectList(project, "Office", "Q-DEM-COOL-M", RoomDemand());
    ExpectStored(Num(project, "Office", "Q-DEM-COOL"), 7800, "Q-DEM-COOL");
    ExpectList(project, "Engine", "KWH-HEATCOOL-M", Months{});
    EXPECT_EQ(Text(project, "Engine", "KWH-HEATCOOL"), " ");
  }
}

// ------------------------------------------------------------ cooled or not

TEST_F(ZoneCoolingTest, CooledZonesByBuildingSystemTypeAndStrategy) {
  const struct {
    const char *what, *type, *coolSseer, *actNot, *notType;
    const char *strategy; // empty: as the set-up left it
    double eer;           // 0: not cooled
  } cases[] = {
      {"a type that cools", "Single-duct VAV", "3", "ACT", "NOT", "", 3},
      {"heating only, COOL-SSEER 0: no error", "Central heating using water: radiators", "0", "ACT",
       "NOT", "", 0},
      {"the rating's reference building, heating-only type",
       "Central heating using water: radiators", "2.5", "NOT", "REF", "", 2.5},
      {"the rating's notional building, heating-only type",
       "Central heating using water: radiators", "2.5", "NOT", "NOT", "", 0},
      {"unconditioned zone", "Single-duct VAV", "3", "ACT", "NOT", "4", 0},
      {"unconditioned zone of the reference building", "Single-duct VAV", "3", "NOT", "REF", "4",
       0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() +
                       Object("System", "HVAC-SYSTEM",
                              std::string("   TYPE = ") + c.type +
                                  "\n   HEAT-SSEFF = 0.9\n   HEAT-GEN-SEFF = 0.9\n"
                                  "   COOL-SSEER = " +
                                  c.coolSseer + "\n   COOL-GEN-SEER = " + c.coolSseer + "\n") +
                       Zone("Office"));
    Set(project, "Project", "ACT-NOT", c.actNot);
    Set(project, "Project", "NOT-TYPE", c.notType);
    Set(project, "Office", "NOT-CASE", "4");
    if (*c.strategy)
      Set(project, "Office", "SERVICE-STRATEGY", c.strategy);
    SetList(project, "Office", "Q-DEM-COOL-M-ROOM", RoomDemand());
    CoolZone(project);
    Months delivered{};
    for (int m = 0; m < 12; ++m)
      delivered[m] = c.eer > 0 ? 100.0 * (m + 1) / c.eer : 0;
    ExpectList(project, "Office", "Q-DEM-COOL-M", RoomDemand());
    ExpectList(project, "Office", "Q-PRIM-COOL-M", delivered);
    ExpectStored(Num(project, "Office", "KWH-COOL"), c.eer > 0 ? 7800 / c.eer / 3.6 : 0,
                 "KWH-COOL");
  }
}

// The 2017 reference building: the row by zone kind, mixed mode first, then
// terminal reheat, then a fresh-air rate, illuminance or equipment power
// strictly above its threshold; the column is the zone's NOT-CASE.
TEST_F(ZoneCoolingTest, ReferenceBuildingRatioByZoneKind) {
  const double fresh = Default("dFRESH_AIR_PROC");
  const double lux = Default("dLIGHT_ILLUM_PROC");
  const double equipment = Default("dEQUIP_PW_PROC");
  const struct {
    const char *what, *mixedMode, *reheat;
    double fresh, lux, equipment;
    int notCase, row;
  } cases[] = {
      {"mixed mode over terminal reheat", "YES", "YES", fresh + 1, lux + 1, 0, 5, 2},
      {"terminal reheat", "NO", "YES", fresh + 1, lux + 1, 0, 5, 4},
      {"illuminance equal to the threshold", "NO", "NO", 0, lux, 0, 5, 1},
      {"illuminance above the threshold", "NO", "NO", 0, lux + 1, 0, 5, 3},
      {"fresh air above the threshold", "NO", "NO", fresh + 0.5, 0, 0, 6, 3},
      {"equipment above the threshold", "NO", "NO", 0, 0, equipment + 0.5, 7, 3},
      {"all three at their thresholds, DRIVER2A 3", "NO", "NO", fresh, lux, equipment, 8, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() + CoolingSystem() + Zone("Office"));
    Set(project, "Project", "ACT-NOT", "NOT");
    Set(project, "System", "MIXED-MODE", c.mixedMode);
    Set(project, "Office", "TERMINAL-REHEAT-NOT", c.reheat);
    Set(project, "Office", "FRESH-AIR-RATE", NumberText(c.fresh));
    Set(project, "Office", "LIGHT-ILLUM", NumberText(c.lux));
    Set(project, "Office", "EQUIPMENT-PW", NumberText(c.equipment));
    Set(project, "Office", "NOT-CASE", std::to_string(c.notCase));
    SetList(project, "Office", "Q-DEM-COOL-M-ROOM", RoomDemand());
    CoolZone(project);
    const double eer = Cell("Not_Space_Cool_SEER", c.row, c.notCase);
    ASSERT_GT(eer, 0);
    EXPECT_EQ(Num(project, "Office", "COOL-SSEER"), eer);
    ExpectStored(List(project, "Office", "Q-PRIM-COOL-M")[0], 100 / eer, "January");
  }
}

// A cooled zone whose ratio is 0, or whose library ratio is not found, stops the run.
TEST_F(ZoneCoolingTest, ACooledZoneWithoutARatioStopsTheRun) {
  const struct {
    const char *what, *actNot, *notCase, *coolSseer;
  } cases[] = {
      {"the system's COOL-SSEER 0", "ACT", "4", "0"},
      {"no library ratio past the table's cells (-5555)", "NOT", "40", "3"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    // The reading refuses a cooling ratio of 0; the calculation still guards it.
    Build(project, Head() +
                       Object("System", "HVAC-SYSTEM",
                              "   TYPE = Single-duct VAV\n   HEAT-SSEFF = 0.9\n"
                              "   HEAT-GEN-SEFF = 0.9\n   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n") +
                       Zone("Office"));
    Set(project, "System", "COOL-SSEER", c.coolSseer);
    Set(project, "Project", "ACT-NOT", c.actNot);
    Set(project, "Office", "NOT-CASE", c.notCase);
    SetList(project, "Office", "Q-DEM-COOL-M-ROOM", RoomDemand());
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          CoolZone(project);
        },
        testing::ExitedWithCode(1), Literal("ERROR: tCSSEER<=0.0\n") + "$");
    EXPECT_NE(LogFile().find("ERROR: tCSSEER<=0.0"), std::string::npos);
  }
}

// ------------------------------------------------------------ equipment and lighting

// Equipment MJ: (sensible + latent) x AREA x D008ACU for monthly totals, else
// x D008 x the month's days.
TEST_F(ZoneCoolingTest, EquipmentEnergyFromBothGains) {
  const struct {
    const char *what, *perMonth;
    double area, latent;
  } cases[] = {
      {"monthly totals", "YES", 100, 2},
      {"daily power over the month's days", "NO", 100, 2},
      {"no latent gain", "NO", 50, 0},
      {"no area", "YES", 0, 2},
  };
  const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() + CoolingSystem() + Zone("Office"));
    Set(project, "Office", "ACT-DBS-ACU", c.perMonth);
    Set(project, "Office", "AREA", NumberText(c.area));
    Months sensible{}, latent{};
    sensible.fill(10);
    latent.fill(c.latent);
    SetList(project, "Office", "EQUP-HG-SEN", sensible);
    SetList(project, "Office", "EQUP-HG-LAT", latent);
    project.hvacs.at(0).zones.at(0).fQ_PRIM_EQUP(defaults, tables, project.ruvo);
    Months E{}, kwh{};
    for (int m = 0; m < 12; ++m) {
      E[m] = *c.perMonth == 'Y' ? (10 + c.latent) * c.area * Default("D008ACU")
                                : (10 + c.latent) * Default("D008") * days[m] * c.area;
      kwh[m] = E[m] / 3.6;
    }
    ExpectList(project, "Office", "Q-PRIM-EQUP-M", E);
    ExpectList(project, "Office", "KWH-EQUP-M", kwh);
    ExpectStored(Num(project, "Office", "Q-PRIM-EQUP"), Sum(E), "Q-PRIM-EQUP");
    ExpectStored(Num(project, "Office", "KWH-EQUP"), Sum(E) / 3.6, "KWH-EQUP");
    if (*c.perMonth == 'N' && c.area > 0) // a 31-day month against a 30-day one
      ExpectStored(List(project, "Office", "Q-PRIM-EQUP-M")[0] /
                       List(project, "Office", "Q-PRIM-EQUP-M")[3],
                   31.0 / 30, "January over April");
  }
}

// 2 kWh/m2 in January on 100 m2 is 720 MJ and 200 kWh.
TEST_F(ZoneCoolingTest, LightingEnergyFromTheLightingEnergyPerSquareMetre) {
  PROJECT project;
  Build(project, Head() + CoolingSystem() + Zone("Office"));
  Months perArea{};
  perArea[0] = 2;
  perArea[6] = 0.5;
  SetList(project, "Office", "LIGHT-ENERGY", perArea);
  project.hvacs.at(0).zones.at(0).fQ_PRIM_LI(defaults, tables, project.ruvo);
  EXPECT_EQ(List(project, "Office", "Q-PRIM-LI-M")[0], 720);
  EXPECT_EQ(List(project, "Office", "KWH-LI-M")[0], 200);
  EXPECT_EQ(List(project, "Office", "KWH-LI-M")[6], 50);
  EXPECT_EQ(List(project, "Office", "KWH-LI-M")[1], 0);
  EXPECT_EQ(Num(project, "Office", "Q-PRIM-LI"), 900);
  EXPECT_EQ(Num(project, "Office", "KWH-LI"), 250);
}

// The annual values come from the months before their rounding: twelve months
// of 0.1234564 kWh/m2 on 1 m2 are 1.4814768 kWh, "1.48148", where the sum of
// the rounded months would give 1.48147.
TEST_F(ZoneCoolingTest, AnnualLightingEnergyFromTheUnroundedMonths) {
  PROJECT project;
  Build(project, Head() + CoolingSystem() + Zone("Office"));
  Set(project, "Office", "AREA", "1");
  std::string perArea = "{ 0.1234564";
  for (int m = 1; m < 12; ++m)
    perArea += ", 0.1234564";
  Set(project, "Office", "LIGHT-ENERGY", perArea + " }");
  project.hvacs.at(0).zones.at(0).fQ_PRIM_LI(defaults, tables, project.ruvo);
  EXPECT_EQ(List(project, "Office", "KWH-LI-M")[0], 0.123456);
  EXPECT_EQ(Text(project, "Office", "KWH-LI"), "1.48148");
}

// A monthly list of fewer than twelve values stops with the store's list message.
TEST_F(ZoneCoolingTest, AShortMonthlyListStopsWithTheStoresMessage) {
  PROJECT project;
  Build(project, Head() + CoolingSystem() + Zone("Office"));
  Set(project, "Office", "Q-DEM-COOL-M-ROOM", "{ 1, 2, 3 }");
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        CoolZone(project);
      },
      testing::ExitedWithCode(1),
      Literal("[Office] Q-DEM-COOL-M-ROOM has not 3 values in the list"));
}

} // namespace
