// The zone's energy split over the delivered fuels with its CO2 and primary
// energy, on zones with fixed monthly energies (the heating and auxiliary
// energy given as their steps would leave them); the system sums by end use
// and fuel; and the example buildings against the same rules worked here.
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "energy_test_support.h"

namespace {

using energy_test::Flat;
using energy_test::Head;
using energy_test::Months;
using energy_test::Sum;
using envelope_test::ExpectStored;
using envelope_test::Zone;
using project_test::Object;

// Runs parallel to kIds: the stem at an index builds the store's keywords, and the id at the same
// index is the column in the CO2 and primary energy tables. SUPELEC sits at index 9 with id 10.
// Add or move entries in both arrays together.
const char *const kStems[12] = {"NATGAS",  "LPG",        "BIOGAS",    "OIL",
                                "COAL",    "ANTHRACITE", "SMOKELESS", "DUELFUEL",
                                "BIOMASS", "SUPELEC",    "WASTEHEAT", "DISTRICT-HEATING"};
// The ids jump from 10 to 12 because 11, grid-displaced electricity, has no keywords of its own in
// the store. From WASTEHEAT on, the id is therefore the index plus 2, not plus 1.
const int kIds[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};

// A system of TYPE id 1 keeps its bivalent lists as given.
std::string Radiators(const std::string &more, const std::string &source = "LTHW boiler") {
  return Object("System", "HVAC-SYSTEM",
                "   TYPE = No Heating or Cooling\n   HEAT-SOURCE = " + source + "\n" + more);
}

// Expected kWh of one fuel: its annual energy and its heating share.
struct FuelKWh {
  // The heating is part of this energy, not on top of it: 1200 kWh of heating and 120 kWh of
  // cooling on gas are written {1320, 1200}.
  double energy = 0;
  double heating = 0;
};

class FuelSplitTest : public energy_test::EnergyTest {
protected:
  // The four monthly energies of the zone, kWh.
  void GiveEnergy(PROJECT &project, const std::string &zone, const Months &heat, const Months &cool,
                  const Months &light, const Months &aux) {
    // Written straight into the store, so a test can run the split without the heating, cooling,
    // lighting and auxiliary steps before it. Call this after Build, as the zone has to exist, and
    // before Split, which reads the lists.
    SetList(project, zone, "KWH-HEAT-M", heat);
    SetList(project, zone, "KWH-COOL-M", cool);
    SetList(project, zone, "KWH-LI-M", light);
    SetList(project, zone, "KWH-AUX-M", aux);
  }
  void Split(PROJECT &project, std::size_t zone = 0) {
    // Runs the fuel step of one zone in the first system and nothing else. The system's own totals
    // come from HVAC::fFUEL_TYPE, which the system tests below call instead.
    project.hvacs.at(0).zones.at(zone).fFUEL_TYPE_CO2(defaults, tables, project.ruvo);
  }
  // The part of grid electricity that still counts for CO2 and primary energy: a fraction of 0.05
  // in the table leaves 0.95. Column 1 suits a project with no ELEC-POWER-FACTOR in its input; the
  // tests that give 0.9-0.95 change column 2.
  double GridShare(int powerFactorColumn = 1) const {
    return 1 - Cell("tPOWER_FACTOR", 1, powerFactorColumn);
  }
  // Every fuel family, the CO2 and the primary energy of the zone against the
  // fuels' expected kWh (absent fuels 0).
  void ExpectFuels(const PROJECT &project, const std::string &zone,
                   const std::map<std::string, FuelKWh> &fuels, const double gridShare) {
    double co2 = 0, primary = 0;
    for (int f = 0; f < 12; ++f) {
      const std::string stem = kStems[f];
      // Walks all twelve stems, not just the expected ones, so energy charged to a wrong fuel
      // fails as well: that fuel's expected value is 0.
      const auto found = fuels.find(stem);
      const FuelKWh expected = found == fuels.end() ? FuelKWh{} : found->second;
      ExpectStored(Num(project, zone, "KWH-" + stem), expected.energy, "KWH-" + stem);
      ExpectStored(Num(project, zone, "KWH-" + stem + "-HEAT"), expected.heating,
                   "KWH-" + stem + "-HEAT");
      ExpectStored(Num(project, zone, "Q-" + stem), expected.energy * 3.6, "Q-" + stem);
      double months = 0, monthsMJ = 0;
      // Only the sum of the twelve months is compared with the annual value. Energy placed in the
      // wrong month would pass here; the system tests look at single months.
      for (const double v : List(project, zone, "KWH-" + stem + "-M"))
        months += v;
      for (const double v : List(project, zone, "Q-" + stem + "-M"))
        monthsMJ += v;
      ExpectStored(months, expected.energy, "KWH-" + stem + "-M");
      ExpectStored(monthsMJ, expected.energy * 3.6, "Q-" + stem + "-M");
      // The power factor touches the CO2 and primary energy but never the kWh, which were compared
      // in full above.
      const double share = kIds[f] == 10 ? gridShare : 1;
      const double kg = Cell("tKGCO2_IR_2022", 1, kIds[f]) * expected.energy * share;
      ExpectStored(Num(project, zone, "KG-CO2-" + stem), kg, "KG-CO2-" + stem);
      co2 += kg;
      primary += Cell("tKWH_PRIM_IR_2022", 1, kIds[f]) * expected.energy * share;
    }
    ExpectStored(Num(project, zone, "KG-CO2"), co2, "KG-CO2");
    ExpectStored(Num(project, zone, "KWH-PRIM"), primary, "KWH-PRIM");
  }
};

// ------------------------------------------------------------ the zone split

struct SplitCase {
  // One case of the split. The four energies are kWh per month, the same in each month, while
  // fuels and heatPump are annual: 100 a month appears there as 1200.
  const char *what;
  const char *actNot;
  std::string system; // keywords of the radiator system
  double heat, cool, light, aux;
  int coolingFuelCell; // 0: tFUEL_TYPE_COOL as the library gives it
  std::map<std::string, FuelKWh> fuels;
  double heatPump;
  const char *source = "LTHW boiler";
};

TEST_F(FuelSplitTest, EnergyChargedToTheFuelsOfEachEndUse) {
  // A source takes load / efficiency x HEAT-SSEFF of the heating. In the first case the mean is 1
  // / (0.5 / 1 + 0.5 / 4) = 1.6, so the boiler takes 0.5 / 1 x 1.6 = 0.8 and the heat pump 0.5 / 4
  // x 1.6 = 0.2. Of 1200 kWh a year that is 960 and 240.
  const SplitCase cases[] = {
      {"two sources at their harmonic mean: 80 and 20 of 100 kWh",
       "ACT",
       "   HEAT-SSEFF = 1.6\n   BH-LOAD = { 0.5, 0.5 }\n   BH-HEAT-SSEFF = { 1.0, 4.0 }\n"
       "   BH-FUEL-TYPE = { \"Natural Gas\", \"Grid Supplied Electricity\" }\n"
       "   BH-HEAT-SOURCE = { \"LTHW boiler\", \"Heat pump (electric): air source\" }\n",
       100,
       0,
       0,
       0,
       0,
       {{"NATGAS", {960, 960}}, {"SUPELEC", {240, 240}}},
       240},
      {"generated building on grid-displaced electricity with a heat pump; cooling to SUPELEC",
       "NOT",
       "   HEAT-SSEFF = 3\n   FUEL-TYPE = Grid Displaced Electricity\n"
       "   FUEL-TYPE-COOL = Natural Gas\n",
       100,
       10,
       5,
       1,
       0,
       {{"SUPELEC", {120 + 72, 0}}},
       1200,
       "Heat pump (electric): ground or water source"},
      {"the system's own source; cooling on natural gas",
       "ACT",
       "   HEAT-SSEFF = 0.89\n   FUEL-TYPE = Natural Gas\n   FUEL-TYPE-COOL = Natural Gas\n",
       100,
       10,
       5,
       1,
       0,
       {{"NATGAS", {1200 + 120, 1200}}, {"SUPELEC", {72, 0}}},
       0},
      {"cooling on fuel 12 is in no fuel",
       "ACT",
       "   HEAT-SSEFF = 0.89\n",
       0,
       10,
       5,
       0,
       12,
       {{"SUPELEC", {60, 0}}},
       0},
      {"a load of 0 charges nothing; an unknown fuel is natural gas",
       "ACT",
       "   HEAT-SSEFF = 1\n   BH-LOAD = { 0.4, 0, 0.6 }\n   BH-HEAT-SSEFF = { 1, 1, 1 }\n"
       "   BH-FUEL-TYPE = { \"Peat\", \"Oil\", \"Biomass\" }\n"
       "   BH-HEAT-SOURCE = { \"LTHW boiler\", \"LTHW boiler\", \"LTHW boiler\" }\n",
       100,
       0,
       0,
       0,
       0,
       {{"NATGAS", {480, 480}}, {"BIOMASS", {720, 720}}},
       0},
      {"lists shorter than BH-LOAD: an entry without an efficiency charges nothing",
       "ACT",
       "   HEAT-SSEFF = 1\n   BH-LOAD = { 0.5, 0.5 }\n   BH-HEAT-SSEFF = { 1 }\n"
       "   BH-FUEL-TYPE = { \"Oil\" }\n   BH-HEAT-SOURCE = { \"LTHW boiler\" }\n",
       100,
       0,
       0,
       0,
       0,
       {{"OIL", {600, 600}}},
       0},
      {"waste heat takes heating only: 1000 kWh are 3600 MJ",
       "ACT",
       "   HEAT-SSEFF = 1\n   BH-LOAD = { 1 }\n   BH-HEAT-SSEFF = { 1 }\n"
       "   BH-FUEL-TYPE = { \"Waste Heat\" }\n   BH-HEAT-SOURCE = { \"LTHW boiler\" }\n",
       1000.0 / 12,
       0,
       0,
       0,
       0,
       {{"WASTEHEAT", {1000, 1000}}},
       0},
  };
  // Kept because a case may overwrite this cell, and the tables belong to the fixture, not to the
  // project, so they outlive each pass of the loop.
  const double libraryCoolingFuel = Cell("tFUEL_TYPE_COOL", 1, 1);
  for (const SplitCase &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() + Radiators(c.system, c.source) + Zone("Office"));
    // Set after the input has been read and before the split, which depends on it: under NOT the
    // second case's cooling goes to SUPELEC although its FUEL-TYPE-COOL is natural gas. Its 1200
    // kWh of heating is in no fuel but still counts as heat pump heating.
    Set(project, "Project", "ACT-NOT", c.actNot);
    if (c.coolingFuelCell != 0)
      tables.ValueMod("tFUEL_TYPE_COOL", 1, 1, c.coolingFuelCell);
    // Lighting and auxiliary energy always land on SUPELEC. In the third case that is 12 x (5 + 1)
    // = 72 kWh, next to 1200 kWh of heating and 120 kWh of cooling on gas.
    GiveEnergy(project, "Office", Flat(c.heat), Flat(c.cool), Flat(c.light), Flat(c.aux));
    Split(project);
    ExpectFuels(project, "Office", c.fuels, GridShare());
    ExpectStored(Num(project, "Office", "KWH-HEATPUMP-HEAT"), c.heatPump, "KWH-HEATPUMP-HEAT");
    // KWH-ACTUAL holds the energy no fuel takes as well. With cooling on fuel 12 it is 12 x (10 +
    // 5) = 180 kWh, while the fuels together hold only the 60 kWh of lighting.
    ExpectStored(Num(project, "Office", "KWH-ACTUAL"), 12 * (c.heat + c.cool + c.light + c.aux),
                 "KWH-ACTUAL");
    // A zone with real services keeps a single blank here, not a 0. The shell test further down
    // expects the reverse, with the blank in KWH-ACTUAL.
    EXPECT_EQ(Text(project, "Office", "KWH-ASSUMED"), " ");
    // Puts the library's fuel back so that the next case starts from it. The expectations above do
    // not abort the test, so this line is reached even when one of them fails.
    tables.ValueMod("tFUEL_TYPE_COOL", 1, 1, libraryCoolingFuel);
  }
}

// A power-factor fraction of 0.05 takes 5% off the grid electricity's CO2 and
// primary energy, and nothing off the other fuels.
TEST_F(FuelSplitTest, PowerFactorReducesTheGridElectricityOnly) {
  PROJECT project;
  Build(project, Head("   ELEC-POWER-FACTOR = 0.9-0.95\n") +
                     Radiators("   HEAT-SSEFF = 0.89\n   FUEL-TYPE = Natural Gas\n") +
                     Zone("Office"));
  // The band 0.9-0.95 selects column 2 of the table, so that is the cell to change. It is changed
  // after Build and before Split, which reads it.
  tables.ValueMod("tPOWER_FACTOR", 1, 2, 0.05);
  GiveEnergy(project, "Office", Flat(10), Flat(0), Flat(100.0 / 12), Flat(0));
  Split(project);
  // The inputs make round annual figures: 100 / 12 kWh of lighting a month is 100 kWh of
  // electricity, and 10 kWh of heating a month is 120 kWh of gas.
  ExpectStored(Num(project, "Office", "KG-CO2-SUPELEC"), 0.95 * Cell("tKGCO2_IR_2022", 1, 10) * 100,
               "KG-CO2-SUPELEC");
  ExpectStored(Num(project, "Office", "KG-CO2-NATGAS"), Cell("tKGCO2_IR_2022", 1, 1) * 120,
               "KG-CO2-NATGAS");
  ExpectStored(Num(project, "Office", "KWH-PRIM"),
               Cell("tKWH_PRIM_IR_2022", 1, 1) * 120 +
                   0.95 * Cell("tKWH_PRIM_IR_2022", 1, 10) * 100,
               "KWH-PRIM");
}

// District heating takes the user's factors once the set-up has put both in
// the tables; with one of them not given the library's stand.
TEST_F(FuelSplitTest, DistrictHeatingTakesTheUsersFactors) {
  const std::string system = "   HEAT-SSEFF = 1\n   FUEL-TYPE = District Heating\n";
  // Read before the first Build, because the set-up writes the user's factors into these same
  // cells. Read later, they could already be the user's values and the comparison would prove
  // nothing.
  const double libraryCo2 = Cell("tKGCO2_IR_2022", 1, 13);
  const double libraryPrimary = Cell("tKWH_PRIM_IR_2022", 1, 13);
  // The case with a missing factor comes first, while the cells still hold the library's values. A
  // factor of -1 counts as not given, and then the 0.3 given for CO2 must be ignored as well: the
  // two factors are taken as a pair or not at all.
  const struct {
    const char *what, *general;
    double co2, primary;
  } cases[] = {
      {"one factor not given", "   DH-CO2F = 0.3\n   DH-PRIMF = -1\n", libraryCo2, libraryPrimary},
      {"both given", "   DH-CO2F = 0.3\n   DH-PRIMF = 0.8\n", 0.3, 0.8},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head(c.general) + Radiators(system, "District heating") + Zone("Office"));
    GiveEnergy(project, "Office", Flat(100), Flat(0), Flat(0), Flat(0));
    Split(project);
    ExpectStored(Num(project, "Office", "KWH-DISTRICT-HEATING-HEAT"), 1200, "heating");
    ExpectStored(Num(project, "Office", "KG-CO2-DISTRICT-HEATING"), c.co2 * 1200, "CO2");
    ExpectStored(Num(project, "Office", "KWH-PRIM"), c.primary * 1200, "KWH-PRIM");
  }
}

// A shell with assumed services: its energy is assumed, and no fuel takes any.
TEST_F(FuelSplitTest, AShellWithAssumedServicesChargesNoFuel) {
  PROJECT project;
  // The zone's SHELL-ASSUMED is not enough on its own. The project must also be a shell and core
  // building at the as-built stage, which is why the header carries both settings.
  Build(project, Head("", "   SHELL-AND-CORE = YES\n   BR-STAGE = AS-BUILT\n") +
                     Radiators("   HEAT-SSEFF = 0.89\n") +
                     Zone("Shell", "   SHELL-ASSUMED = YES\n"));
  GiveEnergy(project, "Shell", Flat(100), Flat(10), Flat(5), Flat(1));
  Split(project);
  // The monthly 100 + 10 + 5 + 1 = 116 kWh gives 1392 kWh a year, all of it assumed. The empty map
  // in the call below then demands 0 for every fuel, the CO2 and the primary energy.
  ExpectStored(Num(project, "Shell", "KWH-ASSUMED"), 12 * 116, "KWH-ASSUMED");
  EXPECT_EQ(Text(project, "Shell", "KWH-ACTUAL"), " ");
  ExpectFuels(project, "Shell", {}, GridShare());
  EXPECT_EQ(Num(project, "Shell", "KWH-HEATPUMP-HEAT"), 0);
  // The monthly lists must be written out as twelve zeros. Comparing the text tells this apart
  // from a list left blank or never written.
  for (const char *stem : kStems)
    EXPECT_EQ(Text(project, "Shell", std::string("KWH-") + stem + "-M"), NumberListText(Flat(0)))
        << stem;
}

// With HEAT-SSEFF the load-weighted harmonic mean of the sources, the fuels
// hold all the zone's energy less the heating of grid-displaced electricity
// (id 11) and the cooling on a fuel of no stem.
TEST_F(FuelSplitTest, FuelsAddUpToTheEnergyLessWhatNoFuelTakes) {
  const double loads[3] = {0.2, 0.3, 0.5};
  const double efficiencies[3] = {0.9, 3.0, 1.0};
  // 1 / (0.2222 + 0.1 + 0.5) is about 1.216. Only with this value do the three shares add up to 1;
  // any other HEAT-SSEFF would make the fuels hold more or less than the heating.
  const double mean = 1 / (0.2 / 0.9 + 0.3 / 3.0 + 0.5 / 1.0);
  PROJECT project;
  Build(project, Head() +
                     Radiators("   HEAT-SSEFF = " + NumberText(mean) +
                               "\n   BH-LOAD = { 0.2, 0.3, 0.5 }\n"
                               "   BH-HEAT-SSEFF = { 0.9, 3.0, 1.0 }\n"
                               "   BH-FUEL-TYPE = { \"Oil\", \"Grid Displaced Electricity\", "
                               "\"Biomass\" }\n") +
                     Zone("Office"));
  // Fuel 13 takes heating but is charged no cooling, so the 12 x 7 = 84 kWh of cooling must be
  // missing from the sum of the fuels.
  tables.ValueMod("tFUEL_TYPE_COOL", 1, 1, 13);
  // The months differ, from 40 kWh in July up to 82 in January and 732 over the year, so a split
  // that reused one month's value for all would not add up.
  Months heat{};
  for (int m = 0; m < 12; ++m)
    heat[m] = 40 + 7 * std::abs(6 - m);
  GiveEnergy(project, "Office", heat, Flat(7), Flat(3), Flat(2));
  Split(project);
  // The efficiency went into the input as text and may have lost digits on the way. Using the
  // stored value keeps that rounding out of the comparison.
  const double storedMean = Num(project, "System", "HEAT-SSEFF"); // as the split reads it
  double fuels = 0, heating = 0;
  for (const char *stem : kStems) {
    fuels += Num(project, "Office", std::string("KWH-") + stem);
    heating += Num(project, "Office", std::string("KWH-") + stem + "-HEAT");
  }
  // The displaced share is 0.3 / 3.0 x 1.216, about 0.122 of 732 kWh, or roughly 89 kWh. Of the
  // 876 kWh in KWH-ACTUAL the fuels then hold 876 - 89 - 84 = 703, and 643 of those are heating.
  const double displaced = loads[1] / efficiencies[1] * storedMean * Sum(heat);
  ExpectStored(Num(project, "Office", "KWH-ACTUAL"), Sum(heat) + 12 * (7 + 3 + 2), "KWH-ACTUAL");
  ExpectStored(fuels, Num(project, "Office", "KWH-ACTUAL") - displaced - 12 * 7, "fuels");
  ExpectStored(heating, Sum(heat) - displaced, "heating");
  ExpectStored(Num(project, "Office", "KWH-OIL-HEAT"),
               loads[0] / efficiencies[0] * storedMean * Sum(heat), "oil");
}

// IFCO2 and RBCO2: KG-CO2 x tIF and x tRB at the zone's SERVICE-STRATEGY and NOT-CASE.
TEST_F(FuelSplitTest, CarbonIndicesScaleTheZonesCo2) {
  PROJECT project;
  Build(project, Head() + Radiators("   HEAT-SSEFF = 0.89\n") + Zone("Office"));
  // The CO2 is given directly, so no split is needed first. Row 2 and column 5 differ, so swapping
  // the two indices would read another cell.
  Set(project, "Office", "KG-CO2", "250");
  Set(project, "Office", "SERVICE-STRATEGY", "2");
  Set(project, "Office", "NOT-CASE", "5");
  project.hvacs.at(0).zones.at(0).fIFRBCO2(defaults, tables, project.ruvo);
  ExpectStored(Num(project, "Office", "IFCO2"), 250 * Cell("tIF", 2, 5), "IFCO2");
  ExpectStored(Num(project, "Office", "RBCO2"), 250 * Cell("tRB", 2, 5), "RBCO2");
}

// ------------------------------------------------------------ the system sums

std::string CoolingSystem(const std::string &more = std::string()) {
  // The ratio of 3 keeps the sums easy to follow: 30 MJ of room demand becomes 10 MJ delivered. A
  // caller must give FUEL-TYPE-COOL in the extra lines if the cooling fuel matters to its test.
  return Object("System", "HVAC-SYSTEM",
                "   TYPE = Single-duct VAV\n   HEAT-SSEFF = 0.9\n   HEAT-GEN-SEFF = 0.9\n"
                "   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n   FUEL-TYPE = Natural Gas\n" +
                    more);
}

// Zone A counts twice, zone B once; a shell-assumed zone B counts in the
// cooling demand only.
TEST_F(FuelSplitTest, SystemSumsWeighTheZonesAndLeaveOutShellAssumedOnes) {
  const struct {
    const char *what, *coolingFuel;
    bool shell;
    int coolingFuelId;
  } cases[] = {
      {"grid electricity for cooling", "Grid Supplied Electricity", false, 10},
      {"natural gas for cooling: no power-factor reduction", "Natural Gas", false, 1},
      {"zone B a shell with assumed services", "Grid Supplied Electricity", true, 10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    // Zone B says SHELL-ASSUMED = YES in all three cases. It takes effect only in the last one,
    // where the project is also a shell and core building as built; in the others B counts like an
    // ordinary zone.
    Build(project, Head("   ELEC-POWER-FACTOR = 0.9-0.95\n",
                        c.shell ? "   SHELL-AND-CORE = YES\n   BR-STAGE = AS-BUILT\n" : "") +
                       CoolingSystem(std::string("   FUEL-TYPE-COOL = ") + c.coolingFuel + "\n") +
                       Zone("A", "   MULTIPLIER = 2\n") + Zone("B", "   SHELL-ASSUMED = YES\n"));
    tables.ValueMod("tPOWER_FACTOR", 1, 2, 0.05);
    // The demand rises from 30 to 360 MJ and adds up to 30 x 78 = 2340. The lighting rises from
    // 0.1 to 1.2 kWh/m2 and adds up to 7.8. A month out of place would show in the January and
    // December checks.
    Months room{}, light{};
    for (int m = 0; m < 12; ++m) {
      room[m] = 30.0 * (m + 1);
      light[m] = 0.1 * (m + 1);
    }
    for (const char *zone : {"A", "B"}) {
      SetList(project, zone, "Q-DEM-COOL-M-ROOM", room);
      SetList(project, zone, "LIGHT-ENERGY", light);
      SetList(project, zone, "EQUP-HG-SEN", Flat(10));
      SetList(project, zone, "EQUP-HG-LAT", Flat(0));
      Set(project, zone, "ACT-DBS-ACU", "YES");
    }
    HVAC &system = project.hvacs.at(0);
    // Called without running the whole calculation, so the system's values must come from the zone
    // inputs written above.
    system.fQ_PRIM_COOL(defaults, tables, project.ruvo);
    system.fQ_PRIM_EQUP(defaults, tables, project.ruvo);
    system.fQ_PRIM_LI(defaults, tables, project.ruvo);

    // Zone A counts 2 and zone B 1. As a shell, B drops out of the delivered energy and the CO2,
    // but the demand checks below keep the full 3 in every case.
    const double served = c.shell ? 2 : 3; // zones counted in the delivered energy
    ExpectStored(List(project, "System", "Q-DEM-COOL-M")[11], 3 * 360, "December demand");
    ExpectStored(Num(project, "System", "Q-DEM-COOL"), 3 * Sum(room), "Q-DEM-COOL");
    ExpectStored(List(project, "System", "Q-PRIM-COOL-M")[0], served * 30 / 3, "January");
    // 3 x 2340 MJ of demand over the ratio of 3 is 2340 MJ, or 650 kWh. With B as a shell it is 2
    // x 2340 / 3 / 3.6, about 433 kWh.
    const double coolKWh = served * Sum(room) / 3 / 3.6;
    ExpectStored(Num(project, "System", "KWH-COOL"), coolKWh, "KWH-COOL");
    const double factor =
        Cell("tKGCO2_IR_2022", 1, c.coolingFuelId) * (c.coolingFuelId == 10 ? 0.95 : 1);
    ExpectStored(Num(project, "System", "KG-CO2-COOL"), coolKWh * factor, "KG-CO2-COOL");

    // 10 W/m2 as monthly totals on 100 m2: 1000 x D008ACU MJ a month.
    const double equipment = served * 12 * 1000 * Default("D008ACU");
    ExpectStored(Num(project, "System", "Q-PRIM-EQUP"), equipment, "Q-PRIM-EQUP");
    ExpectStored(Num(project, "System", "KWH-EQUP"), equipment / 3.6, "KWH-EQUP");
    // LIGHT-ENERGY is already in kWh/m2, so only the 100 m2 and the zone weights come in: 3 x 7.8
    // x 100 = 2340 kWh, or 1560 without zone B. The CO2 of lighting is that of grid electricity,
    // even when the cooling runs on gas.
    const double lightKWh = served * Sum(light) * 100;
    ExpectStored(List(project, "System", "KWH-LI-M")[0], served * 10, "January lighting");
    ExpectStored(Num(project, "System", "KWH-LI"), lightKWh, "KWH-LI");
    ExpectStored(Num(project, "System", "KG-CO2-LI"),
                 lightKWh * Cell("tKGCO2_IR_2022", 1, 10) * 0.95, "KG-CO2-LI");
  }
}

// Two zones with 10 kWh of heating in January, the second of MULTIPLIER 3: 40
// kWh of the system's fuel in January; lighting enters the fuel but not its
// heating or KG-CO2-HEAT, where only grid electricity takes the power factor.
TEST_F(FuelSplitTest, SystemFuelTotalsWeighTheZones) {
  const struct {
    const char *what, *actNot, *fuel, *stem, *source;
    int id;
    double heatPump;
  } cases[] = {
      {"natural gas", "ACT", "Natural Gas", "NATGAS", "LTHW boiler", 1, 0},
      {"a generated building's electric heat pump", "NOT", "Grid Supplied Electricity", "SUPELEC",
       "Heat pump (electric): air source", 10, 40},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head("   ELEC-POWER-FACTOR = 0.9-0.95\n") +
                       Radiators(std::string("   HEAT-SSEFF = 1\n   FUEL-TYPE = ") + c.fuel + "\n",
                                 c.source) +
                       Zone("A") + Zone("B", "   MULTIPLIER = 3\n"));
    Set(project, "Project", "ACT-NOT", c.actNot);
    tables.ValueMod("tPOWER_FACTOR", 1, 2, 0.05);
    // Heating in January alone, against lighting in every month, keeps the two apart: January
    // shows both, and the other eleven months can add only lighting.
    Months heat{};
    heat[0] = 10;
    GiveEnergy(project, "A", heat, Flat(0), Flat(1), Flat(0));
    GiveEnergy(project, "B", heat, Flat(0), Flat(1), Flat(0));
    // Split is not called here, so fFUEL_TYPE has to work out the zones' fuels from the energies
    // just given.
    project.hvacs.at(0).fFUEL_TYPE(defaults, tables, project.ruvo);
    const std::string stem = c.stem;
    // The heating is 1 x 10 + 3 x 10 = 40 kWh and the lighting 1 + 3 = 4. The lighting joins the
    // 40 only when the heating fuel is grid electricity too.
    ExpectStored(List(project, "System", "KWH-" + stem + "-M")[0], 40 + (c.id == 10 ? 4 : 0),
                 "January");
    ExpectStored(Num(project, "System", "KWH-" + stem + "-HEAT"), 40, "heating");
    // Lighting alone makes 12 x 4 = 48 kWh of electricity in the year; the heat pump's 40 bring it
    // to 88. The gas case stays at 48.
    ExpectStored(Num(project, "System", "KWH-SUPELEC"), 48 + (c.id == 10 ? 40 : 0), "SUPELEC");
    ExpectStored(Num(project, "System", "Q-SUPELEC"), 3.6 * (48 + (c.id == 10 ? 40 : 0)),
                 "Q-SUPELEC");
    ExpectStored(Num(project, "System", "KWH-HEATPUMP-HEAT"), c.heatPump, "heat pump");
    ExpectStored(Num(project, "System", "KG-CO2-HEAT"),
                 40 * Cell("tKGCO2_IR_2022", 1, c.id) * (c.id == 10 ? 0.95 : 1), "KG-CO2-HEAT");
  }
}

// A system that serves no zone writes zeros everywhere.
TEST_F(FuelSplitTest, ASystemWithoutZonesWritesZeros) {
  PROJECT project;
  Build(project, Head() + CoolingSystem());
  HVAC &system = project.hvacs.at(0);
  // Stops the test if the input did attach a zone, since zeros would then say nothing about an
  // empty system.
  ASSERT_TRUE(system.zones.empty());
  system.fQ_PRIM_COOL(defaults, tables, project.ruvo);
  system.fQ_PRIM_EQUP(defaults, tables, project.ruvo);
  system.fQ_PRIM_LI(defaults, tables, project.ruvo);
  system.fFUEL_TYPE(defaults, tables, project.ruvo);
  // Compared as text, so a blank, a missing entry or a NaN from dividing by an empty sum would all
  // fail where a plain 0 is due.
  const std::string zeros = NumberListText(Flat(0));
  for (const char *list : {"Q-DEM-COOL-M", "Q-PRIM-COOL-M", "KWH-COOL-M", "Q-PRIM-EQUP-M",
                           "KWH-EQUP-M", "Q-PRIM-LI-M", "KWH-LI-M"})
    EXPECT_EQ(Text(project, "System", list), zeros) << list;
  for (const char *value : {"Q-DEM-COOL", "KWH-COOL", "KG-CO2-COOL", "KWH-EQUP", "KWH-LI",
                            "KG-CO2-LI", "KWH-HEATPUMP-HEAT", "KG-CO2-HEAT"})
    EXPECT_EQ(Text(project, "System", value), "0") << value;
  for (const char *stem : kStems) {
    EXPECT_EQ(Text(project, "System", std::string("KWH-") + stem + "-M"), zeros) << stem;
    EXPECT_EQ(Text(project, "System", std::string("Q-") + stem), "0") << stem;
  }
}

// ------------------------------------------------------------ the example buildings

// Each zone of the examples against the rules worked here from its own
// inputs, and each system against the sum of its zones x MULTIPLIER.
TEST_F(FuelSplitTest, ExampleBuildingsMatchTheRulesZoneByZoneAndSystemBySystem) {
  // The zone count guards the loops below: if the input attached no zones, the checks inside would
  // simply not run, and the test would pass without having compared anything.
  const struct {
    const char *example;
    int zones;
    bool cooled;
  } examples[] = {{"building1.inp", 3, true}, {"building2.inp", 2, false}};
  for (const auto &e : examples) {
    SCOPED_TRACE(e.example);
    PROJECT project;
    Build(project, project_test::ReadFile(std::string(KORVAL_SOURCE_DIR "/examples/") + e.example));
    Calc(project);
    const RUVO &ruvo = project.ruvo;
    // The column is the code id of the project's own power-factor band, so the check follows
    // whatever the example file says.
    const double gridShare =
        1 - Cell("tPOWER_FACTOR", 1, ruvo.Vcodid(project.generalIndex, "ELEC-POWER-FACTOR"));
    int zones = 0;
    double cooling = 0;
    for (const HVAC &system : project.hvacs) {
      const int hvac = system.ObjectIndex();
      const bool cools = Cell("tSYS_COOL", 1, ruvo.Vcodid(hvac, "TYPE")) == 1;
      const int coolingFuel =
          static_cast<int>(Cell("tFUEL_TYPE_COOL", 1, ruvo.Vcodid(hvac, "FUEL-TYPE-COOL")));
      // Starts empty for each system and is keyed by keyword. The zone and its system use the same
      // keywords, so one map serves for adding up and for comparing.
      std::map<std::string, double> sums;
      for (const ZONE &record : system.zones) {
        const int zone = record.ObjectIndex();
        const std::string name = ruvo.ObjectAt(zone).name;
        SCOPED_TRACE(name);
        const double area = ruvo.Vnum(zone, "AREA");
        const double w = ruvo.Vnum(zone, "MULTIPLIER");
        // Cooling: the room demand over the system's ratio.
        const bool cooled = cools && ruvo.Vint(zone, "SERVICE-STRATEGY") != 4;
        const std::deque<double> room = ruvo.Vlnum(zone, "Q-DEM-COOL-M-ROOM");
        double cool = 0;
        for (int m = 0; m < 12; ++m)
          cool += cooled ? room[m] / ruvo.Vnum(hvac, "COOL-SSEER") / 3.6 : 0;
        ExpectStored(ruvo.Vnum(zone, "KWH-COOL"), cool, "KWH-COOL");
        ++zones;
        cooling += cool;
        // Equipment and lighting.
        const std::deque<double> sensible = ruvo.Vlnum(zone, "EQUP-HG-SEN");
        const std::deque<double> latent = ruvo.Vlnum(zone, "EQUP-HG-LAT");
        const std::deque<double> perArea = ruvo.Vlnum(zone, "LIGHT-ENERGY");
        // Decides how the gains become energy. Monthly totals take D008ACU alone, the others D008
        // times the month's NJ cell. Table columns count from 1, hence m + 1.
        const bool perMonth = ruvo.Vcod(zone, "ACT-DBS-ACU") == "YES";
        double equipment = 0, light = 0;
        for (int m = 0; m < 12; ++m) {
          equipment += (sensible[m] + latent[m]) * area *
                       (perMonth ? Default("D008ACU") : Default("D008") * Cell("NJ", 1, m + 1)) /
                       3.6;
          light += perArea[m] * area;
        }
        ExpectStored(ruvo.Vnum(zone, "KWH-EQUP"), equipment, "KWH-EQUP");
        ExpectStored(ruvo.Vnum(zone, "KWH-LI"), light, "KWH-LI");
        // Fuels: heating by the normalised sources, cooling on its fuel, the rest on SUPELEC.
        double heat = 0, aux = 0;
        // Heating and auxiliary energy are taken from the store as they are. This test checks how
        // they are shared out, not how they came about.
        for (int m = 0; m < 12; ++m) {
          heat += ruvo.Vlnum(zone, "KWH-HEAT-M")[m];
          aux += ruvo.Vlnum(zone, "KWH-AUX-M")[m];
        }
        // Keyed by fuel id, so several uses of one fuel add up. Indexing a fuel nobody used
        // creates it with 0, which is what a zone without gas needs when byFuel[1] is compared
        // below.
        std::map<int, double> byFuel;
        std::deque<double> loads = ruvo.Vlnum(hvac, "BH-LOAD");
        std::deque<std::string> fuels = ruvo.Vltext(hvac, "BH-FUEL-TYPE");
        std::deque<double> efficiencies = ruvo.Vlnum(hvac, "BH-HEAT-SSEFF");
        std::deque<std::string> sources = ruvo.Vltext(hvac, "BH-HEAT-SOURCE");
        // A first entry of -5555 marks a list that was not given. The single source that replaces
        // it has load 1 and the system's own efficiency, so its share is 1 / HEAT-SSEFF x
        // HEAT-SSEFF = 1 and it takes all the heating.
        if (fuels.front() == "-5555") { // lists not given: the system's own source alone
          loads = {1};
          fuels = {ruvo.Vcod(hvac, "FUEL-TYPE")};
          efficiencies = {ruvo.Vnum(hvac, "HEAT-SSEFF")};
          sources = {ruvo.Vcod(hvac, "HEAT-SOURCE")};
        }
        double heatPump = 0;
        for (std::size_t j = 0; j < loads.size(); ++j) {
          const int id = fuels[j] == "Natural Gas"                 ? 1
                         : fuels[j] == "Grid Supplied Electricity" ? 10
                                                                   : 0;
          // Aborts rather than going on, because id 0 is no column of the factor tables. An
          // example with another fuel needs its name added to the choice above.
          ASSERT_NE(id, 0) << fuels[j]; // the examples burn gas or use grid electricity
          const double share = loads[j] / efficiencies[j] * ruvo.Vnum(hvac, "HEAT-SSEFF") * heat;
          byFuel[id] += share;
          // rfind with position 0 matches only at the start of the text, so this accepts each kind
          // of heat pump by its common prefix.
          if (sources[j].rfind("Heat pump", 0) == 0)
            heatPump += share;
        }
        // Added rather than assigned, as the cooling may share its fuel with the heating; lighting
        // and auxiliary energy then join whatever is already on id 10.
        byFuel[coolingFuel] += cool;
        byFuel[10] += light + aux;
        double co2 = 0, primary = 0;
        for (const auto &[id, kwh] : byFuel) {
          const double share = id == 10 ? gridShare : 1;
          co2 += Cell("tKGCO2_IR_2022", 1, id) * kwh * share;
          primary += Cell("tKWH_PRIM_IR_2022", 1, id) * kwh * share;
        }
        ExpectStored(ruvo.Vnum(zone, "KWH-NATGAS"), byFuel[1], "KWH-NATGAS");
        ExpectStored(ruvo.Vnum(zone, "KWH-SUPELEC"), byFuel[10], "KWH-SUPELEC");
        ExpectStored(ruvo.Vnum(zone, "KWH-ACTUAL"), heat + cool + aux + light, "KWH-ACTUAL");
        ExpectStored(ruvo.Vnum(zone, "KG-CO2"), co2, "KG-CO2");
        ExpectStored(ruvo.Vnum(zone, "KWH-PRIM"), primary, "KWH-PRIM");
        ExpectStored(ruvo.Vnum(zone, "KWH-HEATPUMP-HEAT"), heatPump, "KWH-HEATPUMP-HEAT");
        // Only the zone's stored values are weighted here, and they were compared with the rules
        // just before. A system mismatch below therefore points to the summing, not to the zones.
        for (const char *keyword :
             {"KWH-COOL", "KWH-EQUP", "KWH-LI", "KWH-NATGAS", "KWH-SUPELEC", "KWH-HEATPUMP-HEAT"})
          sums[keyword] += ruvo.Vnum(zone, keyword) * w;
        for (const char *keyword : {"KWH-ACTUAL", "KG-CO2", "KWH-PRIM", "Q-PRIM-COOL"})
          EXPECT_TRUE(std::isfinite(ruvo.Vnum(zone, keyword))) << keyword;
      }
      for (const auto &[keyword, sum] : sums)
        ExpectStored(ruvo.Vnum(hvac, keyword), sum, ruvo.ObjectAt(hvac).name + " " + keyword);
      // The cooling's CO2 follows its own fuel, so the power factor applies only if that is grid
      // electricity. Lighting, in the last check, is always on the grid.
      const double coolFactor =
          Cell("tKGCO2_IR_2022", 1, coolingFuel) * (coolingFuel == 10 ? gridShare : 1);
      ExpectStored(ruvo.Vnum(hvac, "KG-CO2-COOL"), sums["KWH-COOL"] * coolFactor, "KG-CO2-COOL");
      ExpectStored(ruvo.Vnum(hvac, "KG-CO2-LI"),
                   sums["KWH-LI"] * Cell("tKGCO2_IR_2022", 1, 10) * gridShare, "KG-CO2-LI");
    }
    EXPECT_EQ(zones, e.zones);        // every zone of the example was checked
    EXPECT_EQ(cooling > 0, e.cooled); // the first example's meeting rooms are cooled
  }
}

} // namespace
