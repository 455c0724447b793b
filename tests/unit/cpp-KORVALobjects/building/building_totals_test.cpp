// The building totals of the GENERAL object on the sample installation: end
// uses, fuels, primary energy, CO2, renewable and displaced energy worked from
// component results set in the store; the building environment and the main
// fuel; and the example building after a whole calculation.
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "energy_test_support.h"
#include "zone_energy/fuel_table.h"

namespace {

using energy_test::Head;
using envelope_test::ExpectStored;
using envelope_test::SetCode;
using envelope_test::Twelve;
using project_test::Literal;
using project_test::Object;

// A list of twelve months: v in January, others in the other months.
std::string January(const double v, const double others = 0) {
  std::deque<double> values(12, others);
  values[0] = v;
  return NumberListText(values);
}

struct Setting {
  const char *object, *keyword;
  std::string text;
};

struct CellChange {
  const char *table;
  int column;
  double value;
};

// A stored number (element -1) or list element of an object, GENERAL when none.
struct Expected {
  const char *keyword;
  int element;
  double value;
  const char *object = nullptr;
};

class BuildingTotalsTest : public energy_test::EnergyTest {
protected:
  // The library tables as loaded, before a case changes its cells.
  void ReloadTables() {
    tables = PROJECTTables();
    tables.Init(envelope_test::Installed("LUMBALib/LUMBAIElibraryTab.lib"), 1);
  }

  // Every list and number that the totals read, zero on each object, as the
  // component steps would leave a building that uses nothing.
  void ZeroComponentResults(PROJECT &project) {
    RUVO &ruvo = project.ruvo;
    const auto zero = [&](const int object, const std::vector<std::string> &lists,
                          const std::vector<std::string> &numbers) {
      for (const std::string &keyword : lists)
        ruvo.ModKey(object, keyword, Twelve(0));
      for (const std::string &keyword : numbers)
        ruvo.ModKey(object, keyword, "0");
    };
    std::vector<std::string> fuelLists, fuelHeat;
    for (const DeliveredFuel &fuel : kDeliveredFuels) {
      fuelLists.push_back(FuelMonthlyKeyword(fuel));
      fuelHeat.push_back(FuelHeatKeyword(fuel));
    }
    for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
      const int o = static_cast<int>(i);
      const std::string &cls = ruvo.objects[i].classname;
      if (cls == "HVAC-SYSTEM") {
        zero(o, {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-EQUP-M", "KWH-LI-M"},
             {"KG-CO2-HEAT", "KG-CO2-COOL", "KG-CO2-AUX", "KG-CO2-LI", "KWH-HEATPUMP-HEAT"});
        zero(o, fuelLists, fuelHeat);
      } else if (cls == "DHW-GENERATOR") {
        zero(o, {"SEC-PUMP-ENERGY", "KWH-DHW-M", "Q-SES-DHW"}, {"KG-CO2-DHW", "KWH-HEATPUMP-HEAT"});
        zero(o, fuelLists, {});
      } else if (cls == "SES") {
        zero(o, {"KWH-SES-AUX-M"}, {});
      } else if (cls == "SOLAR-COLLECTOR") {
        zero(o, {"KWH-AUX"}, {});
      } else if (cls == "CCHP-GENERATOR") {
        zero(o, {"KWH-DISP-M", "KG-CO2-DISP-M", "KG-CO2-M"},
             {"KG-CO2-HEAT", "KG-CO2-COOL", "KG-CO2-DHW", "KWH-DISP", "KG-CO2"});
      } else if (cls == "PVS" || cls == "WIND-GENERATOR") {
        zero(o, {"KWH-DISP-M", "KG-CO2-DISP-M"}, {"KWH-DISP"});
      }
    }
  }

  // Steps 2 to 8 of the building totals, in their order.
  void Totals(PROJECT &project) {
    GENERAL &general = project.generals.front();
    RUVO &ruvo = project.ruvo;
    general.fENERGY_DEMAND(defaults, tables, ruvo);
    general.fENERGY_END_USE(defaults, tables, ruvo);
    general.fENERGY_FUEL_TYPE(defaults, tables, ruvo);
    general.fENERGY_RENEWABLES(defaults, tables, ruvo);
    general.fKG_CO2_CHP(defaults, tables, ruvo);
    general.fKG_CO2_DISP(defaults, tables, ruvo);
    general.fKG_CO2(defaults, tables, ruvo);
  }

  void ExpectValue(const PROJECT &project, const Expected &e) {
    const std::string object = e.object == nullptr ? "Project" : e.object;
    const std::string what =
        object + " " + e.keyword +
        (e.element < 0 ? std::string() : " [" + std::to_string(e.element) + "]");
    if (e.element < 0)
      ExpectStored(Num(project, object, e.keyword), e.value, what);
    else
      ExpectStored(List(project, object, e.keyword).at(static_cast<std::size_t>(e.element)),
                   e.value, what);
  }
};

const char *const kGasSystem = "   FUEL-TYPE = Natural Gas\n";

std::string System(const std::string &keywords) {
  return Object("System", "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.9\n   "
                "HEAT-GEN-SEFF = 0.9\n" +
                    keywords);
}

std::string Generator(const std::string &keywords = std::string()) {
  return Object("Heater", "DHW-GENERATOR",
                "   ACTIVATED = YES\n   FUEL-TYPE = Natural Gas\n" + keywords);
}

// The worked cases of the totals, each on a building of its own.
TEST_F(BuildingTotalsTest, WorkedCasesOfTheTotals) {
  const double co2Gas = Cell("tKGCO2_IR_2022", 1, 1);
  const double co2Lpg = Cell("tKGCO2_IR_2022", 1, 2);
  const double co2Grid = Cell("tKGCO2_IR_2022", 1, 10);
  const double primGas = Cell("tKWH_PRIM_IR_2022", 1, 1);
  const double primLpg = Cell("tKWH_PRIM_IR_2022", 1, 2);
  const double primGrid = Cell("tKWH_PRIM_IR_2022", 1, 10);
  const double primDisplaced = Cell("tKWH_PRIM_IR_2022", 1, 11);
  const double wGas = Cell("tFuel_Price_Weighting", 1, 1);
  const double wDisplaced = Cell("tFuel_Price_Weighting", 1, 11);
  // The sample installation's power factor of "<0.9" takes nothing off.
  ASSERT_EQ(Cell("tPOWER_FACTOR", 1, 1), 0);
  struct Case {
    const char *label;
    std::string objects;
    std::vector<CellChange> cells;
    std::vector<Setting> settings;
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      // 2 x 10 x 12 = 240 kWh, x 3.6 = 864 MJ, weighted 240 x 1.1 = 264.
      {"MULTIPLIER 2 and 10 kWh of heating a month",
       System(kGasSystem),
       {{"tFuel_Price_Weighting", 1, 1.1}},
       {{"System", "MULTIPLIER", "2"}, {"System", "KWH-HEAT-M", Twelve(10)}},
       {{"KWH-HEAT", -1, 240},
        {"Q-HEAT", -1, 864},
        {"KWH-HEAT-M", 11, 20},
        {"Q-HEAT-M", 0, 72},
        {"KWH-TOTAL", -1, 240},
        {"Q-TOTAL", -1, 864},
        {"Q-TOTAL-P-WEIGHTED", -1, 3.6 * 264},
        {"KWH-HEAT-FUEL", 0, 240},
        {"KWH-HEAT-FUEL", 1, 0},
        {"KWH-EQUP", -1, 0}}},
      // Equipment is in neither total.
      {"equipment only",
       System(""),
       {},
       {{"System", "MULTIPLIER", "2"}, {"System", "KWH-EQUP-M", Twelve(5)}},
       {{"KWH-EQUP", -1, 120},
        {"Q-EQUP", -1, 432},
        {"KWH-TOTAL", -1, 0},
        {"Q-TOTAL-P-WEIGHTED", -1, 0}}},
      {"MULTIPLIER 3 and 100 kWh of LPG in January",
       System(""),
       {},
       {{"System", "MULTIPLIER", "3"},
        {"System", "KWH-LPG-M", January(100)},
        {"System", "KWH-LPG-HEAT", "100"}},
       {{"KWH-LPG", -1, 300},
        {"Q-LPG", -1, 1080},
        {"KWH-LPG-M", 0, 300},
        {"KWH-LPG-M", 1, 0},
        {"Q-LPG-HEAT", -1, 1080},
        {"KG-CO2-LPG", -1, 300 * co2Lpg},
        {"KWH-PRIM-IR", -1, 300 * primLpg}}},
      {"P = 0.1 on 1000 kWh of grid electricity",
       System(""),
       {{"tPOWER_FACTOR", 1, 0.1}},
       {{"System", "KWH-SUPELEC-M", January(1000)}},
       {{"KWH-SUPELEC", -1, 1000},
        {"KWH-PRIM-IR", -1, 900 * primGrid},
        {"KG-CO2-SUPELEC", -1, 900 * co2Grid},
        {"KG-CO2", -1, 900 * co2Grid}}},
      // Its pumps left out, its hot water counted: 20 x 12 kWh of gas.
      {"generator serving no area",
       Generator("   AREA-SERVED = 0\n"),
       {},
       {{"Heater", "SEC-PUMP-ENERGY", Twelve(5)},
        {"Heater", "KWH-DHW-M", Twelve(20)},
        {"Heater", "KWH-NATGAS-M", Twelve(20)},
        {"Heater", "KG-CO2-DHW", "50"}},
       {{"KWH-AUX", -1, 0},
        {"KG-CO2-AUX", -1, 0},
        {"KWH-SUPELEC", -1, 0},
        {"KWH-DHW", -1, 240},
        {"Q-DHW-M", 3, 72},
        {"KG-CO2-DHW", -1, 50},
        {"KWH-DHW-FUEL", 0, 240},
        {"KWH-NATGAS", -1, 240},
        {"Q-NATGAS-HEAT", -1, 864},
        {"KWH-TOTAL", -1, 240},
        {"KG-CO2", -1, 240 * co2Gas}}},
      // January's pump power is not derivable: 11 x 5 kWh of grid electricity.
      {"generator pumps with an unknown month",
       Generator("   AREA-SERVED = 100\n"),
       {},
       {{"Heater", "SEC-PUMP-ENERGY", January(-1, 5)}},
       {{"KWH-AUX", -1, 55},
        {"KWH-AUX-M", 0, 0},
        {"KWH-AUX-M", 1, 5},
        {"KG-CO2-AUX", -1, 55 * co2Grid},
        {"KWH-SUPELEC", -1, 55},
        {"KWH-SUPELEC-M", 0, 0},
        {"Q-SUPELEC-HEAT", -1, 0},
        {"KG-CO2-SUPELEC", -1, 55 * co2Grid},
        {"KWH-TOTAL", -1, 55},
        {"SEC-PUMP-ENERGY", 0, -1, "Heater"}}},
      // A solar thermal system of MULTIPLIER 2 and a collector's fan.
      {"solar thermal pump and collector fan",
       Generator("   AREA-SERVED = 100\n") +
           Object("Panels", "SES", "   AREA = 4\n   MULTIPLIER = 2\n") +
           Object("Collector", "SOLAR-COLLECTOR"),
       {},
       {{"Panels", "AREA-SERVED", "100"},
        {"Panels", "KWH-SES-AUX-M", Twelve(1)},
        {"Collector", "KWH-AUX", Twelve(0.5)}},
       {{"KWH-AUX", -1, 30}, {"KWH-SUPELEC", -1, 30}, {"KG-CO2-AUX", -1, 30 * co2Grid}}},
      // The heat that drives the chiller is cooling, in the unit's fuel; its
      // 100 kWh of electricity come off the total.
      {"CHP absorption cooling",
       Object("Engine", "CCHP-GENERATOR", "   TRIGENERATION = YES\n"),
       {},
       {{"Engine", "KWH-HEATCOOL-M", Twelve(5)},
        {"Engine", "KG-CO2-COOL", "12"},
        {"Engine", "KWH-DISP", "100"}},
       {{"KWH-COOL", -1, 60},
        {"KG-CO2-COOL", -1, 12},
        {"KWH-COOL-FUEL", 0, 60},
        {"KWH-COOL-FUEL", 9, 0},
        {"KWH-NATGAS", -1, 60},
        {"Q-NATGAS-HEAT", -1, 216},
        {"KWH-CHP", -1, 100},
        {"KWH-TOTAL", -1, -40},
        {"Q-TOTAL", -1, -144},
        {"Q-TOTAL-P-WEIGHTED", -1, 3.6 * (60 * wGas - 100 * wDisplaced)}}},
      {"PV of MULTIPLIER 3",
       Object("Panels", "PVS", "   AREA = 10\n   MULTIPLIER = 3\n"),
       {},
       {{"Panels", "KWH-DISP", "120"},
        {"Panels", "KWH-DISP-M", Twelve(10)},
        {"Panels", "KG-CO2-DISP-M", Twelve(2)}},
       {{"KWH-PVS", -1, 360},
        {"KWH-DISP", -1, 360},
        {"KWH-DISP-M", 5, 30},
        {"Q-DISP", -1, 1296},
        {"Q-DISP-M", 0, 108},
        {"KG-CO2-DISP", -1, 72},
        {"KG-CO2-DISP-M", 0, 6},
        {"KG-CO2", -1, -72},
        {"KG-CO2-EXCL-RENEWABLES", -1, 0},
        {"KWH-PRIM-IR", -1, -360 * primDisplaced},
        {"KWH-TOTAL", -1, 0}}},
      {"Q-SES-DHW of 3600 MJ a month",
       Generator("   AREA-SERVED = 100\n"),
       {},
       {{"Heater", "Q-SES-DHW", Twelve(3600)}},
       {{"KWH-SES", -1, 12000}}},
      // 500 kWh of gas, then 1000 kWh x 2 off.
      {"1000 kWh displaced at factor 2",
       System("") + Object("Turbine", "WIND-GENERATOR"),
       {{"tKWH_PRIM_IR_2022", 11, 2}},
       {{"System", "KWH-NATGAS-M", January(500)},
        {"Turbine", "KWH-DISP", "1000"},
        {"Turbine", "KWH-DISP-M", January(1000)}},
       {{"KWH-WIND", -1, 1000}, {"KWH-DISP", -1, 1000}, {"KWH-PRIM-IR", -1, 500 * primGas - 2000}}},
      {"CHP-POS 0",
       Object("Engine", "CCHP-GENERATOR"),
       {},
       {{"Engine", "KG-CO2", "99"},
        {"Engine", "KG-CO2-M", Twelve(8.25)},
        {"Project", "CHP-POS", "0"}},
       {{"KG-CO2-CHP", -1, 0}, {"KG-CO2-CHP-M", 3, 0}}},
      {"CHP-POS naming the unit",
       Object("Engine", "CCHP-GENERATOR"),
       {},
       {{"Engine", "KG-CO2", "99"}, {"Engine", "KG-CO2-M", Twelve(8.25)}},
       {{"KG-CO2-CHP", -1, 99}, {"KG-CO2-CHP-M", 3, 8.25}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    ReloadTables();
    PROJECT project;
    Build(project, Head() + c.objects);
    for (const CellChange &cell : c.cells)
      tables.ValueMod(cell.table, 1, cell.column, cell.value);
    ZeroComponentResults(project);
    for (const Setting &s : c.settings)
      Set(project, s.object, s.keyword, s.text);
    Totals(project);
    for (const Expected &e : c.expected)
      ExpectValue(project, e);
    EXPECT_EQ(List(project, "Project", "KWH-HEAT-FUEL").size(), 13u);
    // The CO2 credit comes off the fuels' CO2 and back on without renewables.
    ExpectStored(Num(project, "Project", "KG-CO2-EXCL-RENEWABLES") -
                     Num(project, "Project", "KG-CO2-DISP"),
                 Num(project, "Project", "KG-CO2"), "KG-CO2");
  }
}

// The zones' room demand, kWh: each zone x its own MULTIPLIER only.
TEST_F(BuildingTotalsTest, DemandOfTheZonesWeightedByTheirMultiplier) {
  PROJECT project;
  Build(project, envelope_test::Head() + envelope_test::Zone("Office", "   MULTIPLIER = 2\n") +
                     envelope_test::Zone("Hall"));
  Set(project, "System", "MULTIPLIER", "5");
  Set(project, "Office", "Q-DEM-HEAT-M-ROOM", January(36));
  Set(project, "Hall", "Q-DEM-HEAT-M-ROOM", January(72));
  Set(project, "Office", "Q-DEM-COOL-M-ROOM", Twelve(0));
  Set(project, "Hall", "Q-DEM-COOL-M-ROOM", Twelve(1.8));
  project.generals.front().fENERGY_DEMAND(defaults, tables, project.ruvo);
  // January (2 x 36 + 72) / 3.6 = 40 kWh; cooling 1.8 / 3.6 = 0.5 kWh a month.
  ExpectList(project, "Project", "KWH-HEAT-DEMAND-M", {40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ExpectList(project, "Project", "KWH-COOL-DEMAND-M", energy_test::Flat(0.5));
}

// A cooling fuel-type id outside 1 to 13 (a missing cell of "tFUEL_TYPE_COOL"
// reads -5555) has no element of the split: the cooling still counts as
// cooling energy, the split stays 0 and a warning names the system.
TEST_F(BuildingTotalsTest, CoolingFuelOutsideTheFuelTablesIsLeftOutOfTheSplit) {
  for (const double fuel : {-5555.0, 14.0}) {
    SCOPED_TRACE(fuel);
    ReloadTables();
    PROJECT project;
    Build(project, Head() + System(kGasSystem));
    ZeroComponentResults(project);
    const int system = Index(project, "System");
    tables.ValueMod("tFUEL_TYPE_COOL", 1, project.ruvo.Vcodid(system, "FUEL-TYPE-COOL"), fuel);
    Set(project, "System", "KWH-COOL-M", Twelve(10));
    Set(project, "System", "KWH-HEAT-M", Twelve(1));
    project.generals.front().fENERGY_END_USE(defaults, tables, project.ruvo);
    EXPECT_EQ(Num(project, "Project", "KWH-COOL"), 120);
    EXPECT_EQ(Text(project, "Project", "KWH-COOL-FUEL"),
              "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
    EXPECT_EQ(Text(project, "Project", "KWH-HEAT-FUEL"),
              "{ 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
    EXPECT_NE(Log().find("\nWARNING: HVAC system System: the cooling fuel type id " +
                         std::to_string(static_cast<int>(fuel))),
              std::string::npos)
        << Log();
    EXPECT_EQ(Log().find("the heating fuel"), std::string::npos);
  }
}

// A monthly list of fewer than twelve values stops with the store's message.
TEST_F(BuildingTotalsTest, ShortMonthlyListStops) {
  PROJECT project;
  Build(project, Head() + System(""));
  ZeroComponentResults(project);
  Set(project, "System", "KWH-LI-M", "{ 1, 2, 3 }");
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        project.generals.front().fENERGY_END_USE(defaults, tables, project.ruvo);
      },
      testing::ExitedWithCode(1), Literal("[System] KWH-LI-M has not 3 values in the list"));
}

// The building environment: the servicing strategy whose zones take the most
// primary energy (kWh x the zone's MULTIPLIER).
TEST_F(BuildingTotalsTest, BuildingEnvironmentByPrimaryEnergyOfTheStrategies) {
  struct ZoneCase {
    int strategy;
    double kwhPrim, multiplier;
  };
  struct Case {
    const char *label;
    std::vector<ZoneCase> zones;
    const char *word;
  };
  const Case cases[] = {
      {"tie of strategies 1 and 2", {{1, 100, 1}, {2, 50, 2}}, "Heating and Natural Ventilation"},
      {"tie of strategies 3 and 5", {{3, 90, 1}, {5, 30, 3}, {2, 80, 1}}, "Air Conditioning"},
      {"strategy 5 by its multiplier",
       {{1, 100, 1}, {5, 60, 2}},
       "Mixed-mode with Natural Ventilation"},
      {"strategy 3 alone", {{3, 40, 1}, {4, 500, 1}}, "Air Conditioning"},
      {"strategy 6", {{6, 10, 1}, {4, 500, 1}}, "Mixed-mode with Mechanical Ventilation"},
      {"strategy 2 above 1", {{1, 100, 1}, {2, 101, 1}}, "Heating and Mechanical Ventilation"},
      {"all strategy 4", {{4, 100, 1}, {4, 200, 1}}, "Undefined"},
      {"all sums 0", {{1, 0, 1}, {2, 0, 1}}, "Undefined"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    std::string zones;
    for (std::size_t k = 0; k < c.zones.size(); ++k)
      zones += envelope_test::Zone("Zone " + std::to_string(k));
    PROJECT project;
    Build(project, envelope_test::Head() + zones);
    Set(project, "System", "MULTIPLIER", "7"); // not applied
    for (std::size_t k = 0; k < c.zones.size(); ++k) {
      const std::string zone = "Zone " + std::to_string(k);
      Set(project, zone, "SERVICE-STRATEGY", std::to_string(c.zones[k].strategy));
      Set(project, zone, "KWH-PRIM", NumberText(c.zones[k].kwhPrim));
      Set(project, zone, "MULTIPLIER", NumberText(c.zones[k].multiplier));
    }
    project.fBUILDING_ENVIRONMENT(defaults, tables, project.ruvo);
    EXPECT_EQ(Word(project, "Project", "BUILDING-ENVIRONMENT"), c.word);
  }
  PROJECT systemless;
  Build(systemless, Head());
  systemless.fBUILDING_ENVIRONMENT(defaults, tables, systemless.ruvo);
  EXPECT_EQ(Word(systemless, "Project", "BUILDING-ENVIRONMENT"), "Undefined");
}

// The main fuel: the largest heating and hot-water energy by fuel, ties to
// the lower id; the heat pumps' energy and the notional fuel.
TEST_F(BuildingTotalsTest, MainFuelHeatPumpsAndNotionalFuel) {
  struct Case {
    const char *label;
    std::vector<Setting> heat; // Q-<S>-HEAT on the GENERAL object, MJ
    int environment;           // position of BUILDING-ENVIRONMENT
    int systemFuel;            // FUEL-TYPE id of the system (MULTIPLIER 2)
    double systemPump;         // its KWH-HEATPUMP-HEAT
    double generatorPump;      // the generator's (natural gas)
    const char *mainFuel;
    double heatPump; // KWH-HEAT-PUMP
    const char *notionalFuel;
  };
  const Case cases[] = {
      {"gas and oil tie",
       {{"", "Q-NATGAS-HEAT", "100"}, {"", "Q-OIL-HEAT", "100"}},
       1,
       1,
       0,
       0,
       "Natural Gas",
       0,
       "OIL"},
      {"oil above gas",
       {{"", "Q-NATGAS-HEAT", "100"}, {"", "Q-OIL-HEAT", "101"}},
       1,
       1,
       0,
       0,
       "Oil",
       0,
       "OIL"},
      {"no heating energy", {}, 1, 1, 0, 0, "Undefined", 0, "OIL"},
      // 3.6 x 1 MJ above a largest value of 0.
      {"no heating energy but a heat pump", {}, 1, 1, 0, 1, "Undefined", 1, "GAS"},
      {"environment undefined", {{"", "Q-NATGAS-HEAT", "100"}}, 6, 1, 0, 0, "Undefined", 0, "OIL"},
      // 2 x 2 x 100 kWh on the main fuel + 50 = 450 kWh, 1620 MJ > 1000 MJ.
      {"heat pump on the main fuel counts twice",
       {{"", "Q-SUPELEC-HEAT", "1000"}},
       1,
       10,
       100,
       50,
       "Grid Supplied Electricity",
       250,
       "GAS"},
      // 2 x 100 + 50 = 250 kWh, 900 MJ < 1000 MJ.
      {"heat pump on another fuel counts once",
       {{"", "Q-SUPELEC-HEAT", "1000"}},
       1,
       1,
       100,
       50,
       "Grid Supplied Electricity",
       250,
       "OIL"},
      {"waste heat",
       {{"", "Q-WASTEHEAT-HEAT", "10"}, {"", "Q-NATGAS-HEAT", "9"}},
       1,
       1,
       0,
       0,
       "Waste Heat",
       0,
       "GAS"},
      {"biomass", {{"", "Q-BIOMASS-HEAT", "10"}}, 1, 1, 0, 0, "Biomass", 0, "GAS"},
      {"biogas", {{"", "Q-BIOGAS-HEAT", "10"}}, 1, 1, 0, 0, "Biogas", 0, "GAS"},
      {"district heating",
       {{"", "Q-DISTRICT-HEATING-HEAT", "10"}},
       1,
       1,
       0,
       0,
       "District Heating",
       0,
       "OIL"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    PROJECT project;
    Build(project, Head() + System("") + Generator());
    Set(project, "System", "MULTIPLIER", "2"); // the system set-up leaves 1
    RUVO &ruvo = project.ruvo;
    const int general = project.generalIndex;
    for (const DeliveredFuel &fuel : kDeliveredFuels)
      ruvo.ModKey(general, FuelMJHeatKeyword(fuel), "0");
    for (const Setting &s : c.heat)
      ruvo.ModKey(general, s.keyword, s.text);
    SetCode(ruvo, general, "BUILDING-ENVIRONMENT", c.environment);
    ruvo.ModKey(general, "NOT-FUEL", "OIL");
    SetCode(ruvo, Index(project, "System"), "FUEL-TYPE", c.systemFuel);
    Set(project, "System", "KWH-HEATPUMP-HEAT", NumberText(c.systemPump));
    Set(project, "Heater", "KWH-HEATPUMP-HEAT", NumberText(c.generatorPump));
    project.fMAIN_FUEL_TYPE(defaults, tables, ruvo);
    EXPECT_EQ(Word(project, "Project", "MAIN-FUEL-TYPE"), c.mainFuel);
    ExpectStored(Num(project, "Project", "KWH-HEAT-PUMP"), c.heatPump, "KWH-HEAT-PUMP");
    ExpectStored(Num(project, "Project", "Q-HEATPUMP-HEAT"), 3.6 * c.heatPump, "Q-HEATPUMP-HEAT");
    EXPECT_EQ(Word(project, "Project", "NOT-FUEL"), c.notionalFuel);
  }
}

// ------------------------------------------------------------ the example building

// The store's number or list text as numbers; false when it holds none.
bool Numbers(const KeywordValue &value, std::deque<double> &out) {
  if (value.Type() == 1)
    out = {value.Num()};
  else if (value.Type() == 5)
    out.assign(value.Lnum().begin(), value.Lnum().end());
  else
    return false;
  return true;
}

class ExampleTotalsTest : public BuildingTotalsTest,
                          public ::testing::WithParamInterface<const char *> {
protected:
  void CalcExample(PROJECT &project) {
    Read(project, WriteInput(project_test::ReadFile(std::string(KORVAL_SOURCE_DIR) + "/examples/" +
                                                    GetParam() + ".inp")));
    // The first pass and the certificate run's calculation of the same store.
    Calc(project);
    Calc(project);
  }
};

// The first example heats with gas boilers; the second adds a gas CHP unit
// and a solar air collector.
TEST_P(ExampleTotalsTest, ResultsAgreeWithEachOtherAndWithTheComponents) {
  PROJECT project;
  CalcExample(project);
  const RUVO &ruvo = project.ruvo;
  const int general = project.generalIndex;
  const BObject &object = ruvo.ObjectAt(general);

  // Every result a finite number, none a sentinel; every Q- one 3.6 x its KWH- one.
  int twins = 0;
  for (const auto &[name, value] : object.keys) {
    const std::string keyword = name.str();
    std::deque<double> numbers;
    const bool result = keyword.rfind("KWH-", 0) == 0 || keyword.rfind("Q-", 0) == 0 ||
                        keyword.rfind("KG-CO2", 0) == 0;
    if (!result || !Numbers(value, numbers))
      continue;
    EXPECT_EQ(value.Text().find("inf"), std::string::npos) << keyword;
    EXPECT_EQ(value.Text().find("nan"), std::string::npos) << keyword;
    for (const double v : numbers) {
      EXPECT_TRUE(std::isfinite(v)) << keyword;
      EXPECT_NE(v, -5555) << keyword;
      EXPECT_NE(v, -6666) << keyword;
    }
    if (keyword.rfind("Q-", 0) != 0)
      continue;
    const auto twin = object.keys.find("KWH-" + keyword.substr(2));
    if (twin == object.keys.end())
      continue;
    ++twins;
    std::deque<double> kwh;
    ASSERT_TRUE(Numbers(twin->second, kwh)) << keyword;
    ASSERT_EQ(kwh.size(), numbers.size()) << keyword;
    for (std::size_t k = 0; k < kwh.size(); ++k)
      ExpectStored(numbers[k], 3.6 * kwh[k], keyword);
  }
  // Six end uses and the total, twelve fuels, the displaced energy: each year and months.
  EXPECT_GE(twins, 2 * 6 + 1 + 2 * 12 + 2);

  // The fuels month by month against the end uses: the example's sources are
  // all on fuels with a list.
  const double heatYear = ruvo.Vnum(general, "KWH-HEAT");
  EXPECT_GT(heatYear, 0);
  for (std::size_t m = 0; m < 12; ++m) {
    double fuels = 0;
    for (const DeliveredFuel &fuel : kDeliveredFuels)
      fuels += ruvo.V1lnum(general, FuelMonthlyKeyword(fuel), static_cast<int>(m));
    double uses = 0;
    for (const char *use : {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-LI-M", "KWH-DHW-M"})
      uses += ruvo.V1lnum(general, use, static_cast<int>(m));
    ExpectStored(fuels, uses, "month " + std::to_string(m + 1));
  }
  ExpectStored(ruvo.Vnum(general, "KG-CO2-EXCL-RENEWABLES") - ruvo.Vnum(general, "KG-CO2-DISP"),
               ruvo.Vnum(general, "KG-CO2"), "KG-CO2");

  // KWH-TOTAL from the components' lists: the systems x MULTIPLIER, the
  // generators' hot water and pumps, the solar thermal pumps, the collectors'
  // fans and the CHP units' fuel less their electricity.
  double total = 0;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int o = static_cast<int>(i);
    const std::string &cls = ruvo.objects[i].classname;
    const auto sum = [&](const char *keyword) {
      double s = 0;
      for (const double v : ruvo.Vlnum(o, keyword))
        s += v;
      return s;
    };
    if (cls == "HVAC-SYSTEM")
      total += ruvo.Vnum(o, "MULTIPLIER") *
               (sum("KWH-HEAT-M") + sum("KWH-COOL-M") + sum("KWH-AUX-M") + sum("KWH-LI-M"));
    if (cls == "DHW-GENERATOR")
      total += sum("KWH-DHW-M") + (ruvo.Vnum(o, "AREA-SERVED") == 0 ? 0 : sum("SEC-PUMP-ENERGY"));
    if (cls == "SES" && ruvo.Vnum(o, "AREA-SERVED") != 0)
      total += ruvo.Vnum(o, "MULTIPLIER") * sum("KWH-SES-AUX-M");
    if (cls == "SOLAR-COLLECTOR")
      total += sum("KWH-AUX");
    if (cls == "CCHP-GENERATOR")
      total +=
          sum("KWH-HEAT-M") + sum("KWH-HEATCOOL-M") + sum("KWH-DHW-M") - ruvo.Vnum(o, "KWH-DISP");
  }
  ExpectStored(ruvo.Vnum(general, "KWH-TOTAL"), total, "KWH-TOTAL");

  // Primary energy from the fuels as written, less the displaced electricity.
  const double gridShare = 1 - Cell("tPOWER_FACTOR", 1, ruvo.Vcodid(general, "ELEC-POWER-FACTOR"));
  double primary = 0;
  for (const DeliveredFuel &fuel : kDeliveredFuels)
    primary += ruvo.Vnum(general, FuelEnergyKeyword(fuel)) * Cell("tKWH_PRIM_IR_2022", 1, fuel.id) *
               (fuel.id == 10 ? gridShare : 1);
  primary -= ruvo.Vnum(general, "KWH-DISP") * Cell("tKWH_PRIM_IR_2022", 1, 11);
  ExpectStored(ruvo.Vnum(general, "KWH-PRIM-IR"), primary, "KWH-PRIM-IR");
  EXPECT_GT(primary, 0);
  // Gas heats both examples and their hot water.
  EXPECT_EQ(ruvo.Vcod(general, "MAIN-FUEL-TYPE"), "Natural Gas");
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTotalsTest, ::testing::Values("building1", "building2"));

} // namespace
