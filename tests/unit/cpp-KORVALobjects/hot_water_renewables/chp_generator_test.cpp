// The combined heat and power unit: the CO2 of its fuel, the electricity it
// generates with its CO2 credit and its compliance-guide value, from monthly
// fuel lists set here, and on the second example building.
#include <cmath>
#include <cstddef>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "definition_classes.h"
#include "definitions/definitions.h"

#include "energy_test_support.h"

namespace {

using energy_test::EnergyTest;
using energy_test::Head;
using energy_test::Months;
using envelope_test::ExpectStored;
using envelope_test::Twelve;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;

const char *const kFuelLists[] = {"KWH-HEAT-M", "KWH-HEATCOOL-M", "KWH-DHW-M"};
const char *const kResultLists[] = {"KG-CO2-M", "KWH-DISP-M", "KG-CO2-DISP-M"};

// Heating fuel 100 x month number, cooling 10 x, hot water 50 every month (kWh).
Months Heating() {
  Months values{};
  for (std::size_t m = 0; m < 12; ++m)
    values[m] = 100.0 * static_cast<double>(m + 1);
  return values;
}
Months Cooling() {
  Months values{};
  for (std::size_t m = 0; m < 12; ++m)
    values[m] = 10.0 * static_cast<double>(m + 1);
  return values;
}

class ChpTest : public EnergyTest {
protected:
  void SetUp() override {
    EnergyTest::SetUp();
    guide.Init(envelope_test::Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  }
  // A store with the CHP unit "CHP" of these keywords.
  void BuildChp(PROJECT &project, const std::string &keywords,
                const std::string &general = std::string(),
                const std::string &compliance = std::string()) {
    Build(project, Head(general, compliance) + Object("CHP", "CCHP-GENERATOR", keywords));
  }
  void FillFuel(PROJECT &project) {
    SetList(project, "CHP", "KWH-HEAT-M", Heating());
    SetList(project, "CHP", "KWH-HEATCOOL-M", Cooling());
    SetList(project, "CHP", "KWH-DHW-M", energy_test::Flat(50));
  }
  void CalcChp(PROJECT &project) {
    project.chpGenerators.at(0).Calc(defaults, tables, project.ruvo, guide);
  }
};

// Oil (fuel id 4), thermal efficiency 0.6, heat-to-power ratio 2: CO2 = f x
// fuel, electricity = fuel x 0.6 / 2, credit = the grid-displaced factor x
// electricity; the annual values are the sums of their lists, and the CO2
// also the sum of its three parts.
TEST_F(ChpTest, CarbonAndElectricityOfTheFuelLists) {
  PROJECT project;
  BuildChp(project, "   FUEL-TYPE = Oil\n   HEAT-SEER = 0.6\n   HEAT-POWER-RATIO = 2\n");
  FillFuel(project);
  CalcChp(project);
  const double f = Cell("tKGCO2_IR_2022", 1, 4);
  const double grid = Cell("tKGCO2_IR_2022", 1, 11);
  Months co2{}, electricity{}, credit{};
  double heat = 0, cool = 0, dhw = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    const double fuel = Heating()[m] + Cooling()[m] + 50;
    co2[m] = f * fuel;
    electricity[m] = fuel * 0.6 / 2;
    credit[m] = grid * electricity[m];
    heat += f * Heating()[m];
    cool += f * Cooling()[m];
    dhw += f * 50;
  }
  ExpectList(project, "CHP", "KG-CO2-M", co2);
  ExpectList(project, "CHP", "KWH-DISP-M", electricity);
  ExpectList(project, "CHP", "KG-CO2-DISP-M", credit);
  // Fuel in the year: 7800 + 780 + 600 = 9180 kWh.
  ExpectStored(Num(project, "CHP", "KG-CO2"), f * 9180, "KG-CO2");
  ExpectStored(Num(project, "CHP", "KG-CO2-HEAT"), heat, "KG-CO2-HEAT");
  ExpectStored(Num(project, "CHP", "KG-CO2-COOL"), cool, "KG-CO2-COOL");
  ExpectStored(Num(project, "CHP", "KG-CO2-DHW"), dhw, "KG-CO2-DHW");
  ExpectStored(Num(project, "CHP", "KG-CO2"), heat + cool + dhw, "KG-CO2 of its parts");
  ExpectStored(Num(project, "CHP", "KWH-DISP"), 9180 * 0.3, "KWH-DISP");
  ExpectStored(Num(project, "CHP", "KG-CO2-DISP"), grid * 9180 * 0.3, "KG-CO2-DISP");
}

// A heat-to-power ratio of 0 or less, set past the input's limits, generates
// no electricity and no credit; the CO2 of the fuel stays.
TEST_F(ChpTest, NoElectricityWithoutAPositiveHeatToPowerRatio) {
  for (const char *ratio : {"0", "-1"}) {
    SCOPED_TRACE(ratio);
    PROJECT project;
    BuildChp(project, "   HEAT-SEER = 0.5\n");
    FillFuel(project);
    Set(project, "CHP", "HEAT-POWER-RATIO", ratio);
    CalcChp(project);
    for (const char *keyword : {"KWH-DISP-M", "KG-CO2-DISP-M"})
      EXPECT_EQ(Text(project, "CHP", keyword), Twelve(0)) << keyword;
    EXPECT_EQ(Num(project, "CHP", "KWH-DISP"), 0);
    EXPECT_EQ(Num(project, "CHP", "KG-CO2-DISP"), 0);
    EXPECT_GT(Num(project, "CHP", "KG-CO2"), 0);
  }
}

// Every Init empties the six monthly lists, so a second calculation counts
// only the fuel added after it; a unit that receives nothing has zero results.
TEST_F(ChpTest, EveryInitStartsTheListsFromZero) {
  PROJECT project;
  BuildChp(project, "   HEAT-SEER = 0.6\n   HEAT-POWER-RATIO = 2\n");
  FillFuel(project);
  for (const char *keyword : {"Q-DEM-HEAT-M", "Q-DEM-HEATCOOL-M", "Q-DEM-DHW-M"})
    SetList(project, "CHP", keyword, energy_test::Flat(7));
  CalcChp(project);
  ASSERT_GT(Num(project, "CHP", "KG-CO2"), 0);
  CHP_GENERATOR &chp = project.chpGenerators.at(0);
  chp.Init(project.ruvo);
  for (const char *keyword : {"Q-DEM-HEAT-M", "Q-DEM-HEATCOOL-M", "Q-DEM-DHW-M", "KWH-HEAT-M",
                              "KWH-HEATCOOL-M", "KWH-DHW-M"})
    EXPECT_EQ(Text(project, "CHP", keyword), Twelve(0)) << keyword;
  EXPECT_EQ(Num(project, "Project", "CHP-POS"), Index(project, "CHP"));
  CalcChp(project);
  for (const char *keyword : kResultLists)
    EXPECT_EQ(Text(project, "CHP", keyword), Twelve(0)) << keyword;
  for (const char *keyword :
       {"KG-CO2", "KG-CO2-HEAT", "KG-CO2-COOL", "KG-CO2-DHW", "KWH-DISP", "KG-CO2-DISP"})
    EXPECT_EQ(Num(project, "CHP", keyword), 0) << keyword;
}

// HVACGUIDE-CHP: the guide table's value for a unit that supplies space
// heating or hot water, -1111 for one that supplies neither, and not written
// at all outside an actual building's compliance run.
TEST_F(ChpTest, GuideValueOnlyInAnActualComplianceRun) {
  struct Case {
    const char *what;
    const char *actNot;
    const char *brType;
    const char *sheat;
    const char *dheat;
    const char *expected; // the value text, " " when not written
  };
  const Case cases[] = {
      {"space heating", "ACT", "NEW-BUILDING", "0.4", "0", "90"},
      {"hot water only", "ACT", "NEW-BUILDING", "0", "0.3", "90"},
      {"neither", "ACT", "NEW-BUILDING", "0", "0", "-1111"},
      {"no compliance run", "ACT", "NONE", "0.4", "0.3", " "},
      {"a generated building", "NOT", "NEW-BUILDING", "0.4", "0.3", " "},
  };
  ASSERT_EQ(guide.Value("tCOMPGUIDE_CHP", 1, 1), 90);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildChp(project,
             std::string("   BUILD-CHP-SHEAT = ") + c.sheat + "\n   BUILD-CHP-DHEAT = " + c.dheat +
                 "\n",
             std::string("   ACT-NOT = ") + c.actNot + "\n");
    Set(project, "Checks", "BR-TYPE", c.brType);
    CalcChp(project);
    EXPECT_EQ(Text(project, "CHP", "HVACGUIDE-CHP"), c.expected);
  }
}

TEST_F(ChpTest, UnitBeforeEveryGeneralObjectStopsNamingIt) {
  PROJECT project;
  const std::string input = Object("CHP", "CCHP-GENERATOR") + Head();
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        Build(project, input);
      },
      testing::ExitedWithCode(1),
      Literal("\n\nERROR: CCHP-GENERATOR [CHP] comes before any GENERAL object in the input "
              "file; the GENERAL object must come first\n") +
          "$");
}

// The second example: its CHP unit takes part of the heating and hot water,
// its transpired collector supplies the office. Every result is finite, the
// annual CO2 is the sum of its months and of its three parts.
TEST_F(ChpTest, SecondExampleCalculatesItsChpAndCollector) {
  PROJECT project;
  Build(project, project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building2.inp"));
  Calc(project);
  const std::deque<double> co2 = List(project, "Gas CHP", "KG-CO2-M");
  ASSERT_EQ(co2.size(), 12u);
  double sum = 0;
  for (const double value : co2)
    sum += value;
  const double total = Num(project, "Gas CHP", "KG-CO2");
  EXPECT_GT(total, 0);
  ExpectStored(total, sum, "KG-CO2 against its months");
  ExpectStored(total,
               Num(project, "Gas CHP", "KG-CO2-HEAT") + Num(project, "Gas CHP", "KG-CO2-COOL") +
                   Num(project, "Gas CHP", "KG-CO2-DHW"),
               "KG-CO2 against its parts");
  EXPECT_GT(Num(project, "Gas CHP", "KG-CO2-HEAT"), 0);
  EXPECT_GT(Num(project, "Gas CHP", "KG-CO2-DHW"), 0);
  EXPECT_GT(Num(project, "Gas CHP", "KWH-DISP"), 0);
  EXPECT_EQ(Text(project, "Gas CHP", "HVACGUIDE-CHP"), " "); // a first pass only
  for (const char *keyword : kFuelLists)
    EXPECT_EQ(List(project, "Gas CHP", keyword).size(), 12u) << keyword;

  const std::string collector = "South wall collector";
  EXPECT_EQ(Num(project, collector, "WALL-N"), 1);
  EXPECT_EQ(Num(project, collector, "AREA"), 40);
  EXPECT_EQ(List(project, collector, "REP-AIR-FLOW-RATE").size(), 60u);
  for (const char *keyword : {"Q-TSC", "Q-TOT", "Q-TOT-DIRECT", "KWH-AUX", "REP-CEFF",
                              "REP-INC-TDEL", "REP-AIR-FLOW-RATE", "AIR-FLOW-RATE"})
    for (const double value : List(project, collector, keyword))
      EXPECT_TRUE(std::isfinite(value)) << keyword;
  EXPECT_GT(List(project, collector, "Q-TSC").at(0), 0);
  EXPECT_GT(List(project, "First floor office", "Q-SC-HEAT").at(0), 0);
}

// The sample data: the keywords the unit writes, declared as results; the
// heat-to-power ratio kept above 0 by its error limit.
TEST_F(ChpTest, SampleDataCarriesTheChpKeywords) {
  const definition_classes::DefinitionClasses classes(envelope_test::Installed("csv/korvalie.csv"));
  ASSERT_TRUE(classes.opened);
  ASSERT_NE(classes.Class("CCHP-GENERATOR"), nullptr);
  const auto keyword = [&](const std::string &name) {
    return classes.Keyword("CCHP-GENERATOR", name);
  };
  const struct {
    const char *name;
    int type;
  } written[] = {{"KG-CO2-M", 5},    {"KG-CO2", 1},       {"KG-CO2-HEAT", 1}, {"KG-CO2-COOL", 1},
                 {"KG-CO2-DHW", 1},  {"KWH-DISP-M", 5},   {"KWH-DISP", 1},    {"KG-CO2-DISP-M", 5},
                 {"KG-CO2-DISP", 1}, {"HVACGUIDE-CHP", 1}};
  for (const auto &w : written) {
    const Propiedad *key = keyword(w.name);
    ASSERT_NE(key, nullptr) << w.name;
    EXPECT_EQ(key->type, w.type) << w.name;
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << w.name;
  }
  const Propiedad *ratio = keyword("HEAT-POWER-RATIO");
  ASSERT_NE(ratio, nullptr);
  EXPECT_EQ(ratio->type, 1);
  EXPECT_GT(ratio->emin, 0);
}

} // namespace
