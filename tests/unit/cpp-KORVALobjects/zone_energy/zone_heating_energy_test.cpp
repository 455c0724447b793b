// Heating energy of a zone and the system's heating sums: the CHP share with
// its accumulation on the CHP object, the system path with its stop, the 2017
// reference building's per-source path, and the multiplier-weighted sums with
// the shell-assumed zones left out.
#include <cstddef>
#include <deque>
#include <string>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Twelve;
using envelope_test::Zone;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;

// Twelve monthly values: the January value, then 10, 20, ... 110.
std::string Year(const double january) {
  double values[12] = {january};
  for (int m = 1; m < 12; ++m)
    values[m] = 10.0 * m;
  return NumberListText(values);
}

class ZoneHeatingTest : public EnvelopeTest {
protected:
  // The head's objects with a CHP unit last; the zones follow the system.
  std::string Input(const std::string &zones, const std::string &systemKeywords = "",
                    const std::string &generalKeywords = "") {
    std::string input = Head(generalKeywords) + zones +
                        Object("CHP", "CCHP-GENERATOR", "   BUILD-CHP-SHEAT = 0.6\n");
    input.insert(input.find("   ..\n", input.find("HVAC-SYSTEM")), systemKeywords);
    return input;
  }

  // Reads the input and gives each zone its room heating demand.
  void Prepare(PROJECT &project, const std::string &input, const std::string &roomDemand) {
    Build(project, input);
    for (const ZONE &zone : project.hvacs.at(0).zones)
      project.ruvo.ModKey(zone.ObjectIndex(), "Q-DEM-HEAT-M-ROOM", roomDemand);
  }

  void HeatZone(PROJECT &project, const std::size_t z = 0) {
    project.hvacs.at(0).zones.at(z).fQ_PRIM_HEAT(defaults, tables, project.ruvo);
  }
};

// ------------------------------------------------------------ the CHP share

// January room demand 100 MJ with BUILD-CHP-SHEAT 0.6: the demand left is 40;
// the CHP energy is 60 / e with e = HEAT-SEER, times HEAT-SSEFF / HEAT-GEN-SEFF
// when the generator efficiency is given; the unit's January kWh grows by
// that energy / 3.6 x MULTIPLIER.
TEST_F(ZoneHeatingTest, ChpShareComesOutOfTheDemandAndOntoTheUnit) {
  const struct {
    const char *what, *generator, *system, *chp;
    double left, chpEnergy;
  } cases[] = {
      {"HEAT-GEN-SEFF 0 leaves e at HEAT-SEER", "0", "0.89", "0.5", 40, 120},
      {"e = 0.72 / 0.8 x HEAT-SEER = 0.9 x 0.5", "0.8", "0.72", "0.5", 40, 60 / 0.45},
      {"HEAT-SEER 0 takes no share", "0", "0.89", "0", 100, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Prepare(project, Input(Zone("Hall", "   MULTIPLIER = 2\n"), "   CHP = YES\n"), Year(100));
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(Index(project, "System"), "HEAT-GEN-SEFF", c.generator);
    ruvo.ModKey(Index(project, "System"), "HEAT-SSEFF", c.system);
    ruvo.ModKey(Index(project, "CHP"), "HEAT-SEER", c.chp);
    HeatZone(project);
    const std::deque<double> left = List(project, "Hall", "Q-DEM-HEAT-M");
    const std::deque<double> chp = List(project, "Hall", "Q-PRIM-HEAT-CHP-M");
    const std::deque<double> unit = List(project, "CHP", "KWH-HEAT-M");
    ExpectStored(left[0], c.left, "Q-DEM-HEAT-M");
    ExpectStored(chp[0], c.chpEnergy, "Q-PRIM-HEAT-CHP-M");
    ExpectStored(List(project, "Hall", "KWH-HEAT-CHP-M")[0], c.chpEnergy / 3.6, "KWH-HEAT-CHP-M");
    ExpectStored(unit[0], c.chpEnergy / 3.6 * 2, "CHP KWH-HEAT-M");
    // The rest of the year in the same shares; the annual CHP keywords are
    // the sums of the monthly lists.
    const double share = c.chpEnergy == 0 ? 0 : 0.6;
    double room = 100, chpYear = chp[0];
    for (std::size_t m = 1; m < 12; ++m) {
      ExpectStored(left[m], (1 - share) * 10.0 * m, "Q-DEM-HEAT-M");
      room += 10.0 * m;
      chpYear += chp[m];
    }
    ExpectStored(Num(project, "Hall", "Q-DEM-HEAT"), (1 - share) * room, "Q-DEM-HEAT");
    ExpectStored(Num(project, "Hall", "Q-PRIM-HEAT-CHP"), chpYear, "Q-PRIM-HEAT-CHP");
    ExpectStored(Num(project, "Hall", "KWH-HEAT-CHP"), chpYear / 3.6, "KWH-HEAT-CHP");
    if (c.chpEnergy == 0) {
      EXPECT_EQ(Text(project, "CHP", "KWH-HEAT"), " "); // the unit is left alone
    }
    // The rest goes to the system's generators at HEAT-SSEFF.
    ExpectStored(List(project, "Hall", "Q-PRIM-HEAT-M")[0],
                 c.left / Num(project, "System", "HEAT-SSEFF"), "Q-PRIM-HEAT-M");
  }
}

// Two zones of one CHP system add up on the unit; its KWH-HEAT is the sum of
// the twelve values. A shell-assumed zone keeps its share out of the demand
// but adds nothing to the unit.
TEST_F(ZoneHeatingTest, ZonesAccumulateOnTheChpUnit) {
  for (const bool shell : {false, true}) {
    SCOPED_TRACE(shell ? "second zone shell-assumed" : "two zones");
    PROJECT project;
    Prepare(project,
            Input(Zone("A") + Zone("B", "   MULTIPLIER = 3\n   SHELL-ASSUMED = YES\n"),
                  "   CHP = YES\n"),
            Twelve(36));
    RUVO &ruvo = project.ruvo;
    if (shell)
      for (const char *code : {"SHELL-AND-CORE", "BR-STAGE"})
        ruvo.ModKey(project.complianceIndex, code, code[0] == 'S' ? "YES" : "AS-BUILT");
    ruvo.ModKey(Index(project, "System"), "HEAT-GEN-SEFF", "0");
    ruvo.ModKey(Index(project, "CHP"), "HEAT-SEER", "0.5");
    HeatZone(project, 0);
    HeatZone(project, 1);
    // Each zone: 0.6 x 36 / 0.5 = 43.2 MJ a month, 12 kWh, weighted 1 and 3.
    const double perMonth = (shell ? 1 : 1 + 3) * 12;
    const std::deque<double> unit = List(project, "CHP", "KWH-HEAT-M");
    for (std::size_t m = 0; m < 12; ++m)
      ExpectStored(unit[m], perMonth, "CHP KWH-HEAT-M");
    ExpectStored(Num(project, "CHP", "KWH-HEAT"), 12 * perMonth, "CHP KWH-HEAT");
    ExpectStored(List(project, "B", "Q-DEM-HEAT-M")[0], 0.4 * 36, "shell zone demand");
    ExpectStored(List(project, "B", "Q-PRIM-HEAT-CHP-M")[0], 43.2, "shell zone CHP energy");
  }
}

// ------------------------------------------------------------ the system path

// Without CHP the demand passes unchanged and the CHP lists are zeros; an
// unheated zone (strategy 4) draws nothing, whatever the efficiency.
TEST_F(ZoneHeatingTest, SystemEfficiencyDividesTheDemand) {
  const struct {
    const char *what;
    std::string strategy, efficiency;
    double delivered; // January, of 100 MJ
  } cases[] = {
      {"heated", "1", "0.8", 125},
      {"air-conditioned", "3", "0.5", 200},
      {"unheated with HEAT-SSEFF 0", "4", "0", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Prepare(project, Input(Zone("Hall")), Year(100));
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(Index(project, "Hall"), "SERVICE-STRATEGY", c.strategy);
    ruvo.ModKey(Index(project, "System"), "HEAT-SSEFF", c.efficiency);
    HeatZone(project);
    EXPECT_EQ(Text(project, "Hall", "Q-DEM-HEAT-M"), Year(100));
    EXPECT_EQ(Text(project, "Hall", "Q-PRIM-HEAT-CHP-M"), Twelve(0));
    EXPECT_EQ(Text(project, "Hall", "KWH-HEAT-CHP-M"), Twelve(0));
    EXPECT_EQ(Text(project, "Hall", "Q-PRIM-HEAT-CHP"), "0");
    const std::deque<double> delivered = List(project, "Hall", "Q-PRIM-HEAT-M");
    const std::deque<double> kwh = List(project, "Hall", "KWH-HEAT-M");
    ExpectStored(delivered[0], c.delivered, "Q-PRIM-HEAT-M");
    ExpectStored(kwh[0], c.delivered / 3.6, "KWH-HEAT-M");
    // 10 + ... + 110 = 660 besides January.
    const double year = c.delivered == 0 ? 0 : (100 + 660) / std::stod(c.efficiency);
    ExpectStored(Num(project, "Hall", "Q-PRIM-HEAT"), year, "Q-PRIM-HEAT");
    ExpectStored(Num(project, "Hall", "KWH-HEAT"), year / 3.6, "KWH-HEAT");
  }
}

// A heated zone whose system efficiency is not above 0 stops the run, in the
// user's building and in the rating's notional building alike.
TEST_F(ZoneHeatingTest, HeatedZoneWithoutEfficiencyStops) {
  const struct {
    const char *efficiency, *general;
  } cases[] = {{"0", ""}, {"-0.5", ""}, {"0", "   ACT-NOT = NOT\n   NOT-CASE = 3\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.efficiency) + c.general);
    std::remove(logPath.c_str());
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          PROJECT project;
          Prepare(project, Input(Zone("Hall", "   NOT-CASE = 3\n"), "", c.general), Year(100));
          project.ruvo.ModKey(Index(project, "System"), "HEAT-SSEFF", c.efficiency);
          HeatZone(project);
        },
        testing::ExitedWithCode(1), Literal("ERROR: tHSSeff<=0.0\n") + "$");
    EXPECT_NE(LogFile().find("ERROR: tHSSeff<=0.0\r\n"), std::string::npos);
  }
}

// ------------------------------------------------------------ the 2017 reference building

// Loads 0.7 and 0.3 at a reference cell of 0.9 give 0.9 for each source and
// the zone; a second load of 0 lists 0 and leaves 1 / (0.7 / 0.9). Terminal
// reheat reads row 2; the system's own HEAT-SSEFF 0 is never tested.
TEST_F(ZoneHeatingTest, ReferenceBuildingWeighsEverySourceAtTheReferenceEfficiency) {
  const struct {
    const char *what, *loads, *reheat;
    double efficiency;
    const char *perSource;
  } cases[] = {
      {"two sources", "{ 0.7, 0.3 }", "NO", 0.9, "{ 0.9, 0.9 }"},
      {"second load 0", "{ 0.7, 0 }", "NO", 0.9 / 0.7, "{ 0.9, 0 }"},
      {"terminal reheat", "{ 0.7, 0.3 }", "YES", 0.8, "{ 0.8, 0.8 }"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Prepare(project,
            Input(Zone("Hall", "   NOT-CASE = 6\n"),
                  "   BH-HEAT-SOURCE = { \"LTHW boiler\", \"Heat pump (electric): air source\" "
                  "}\n   BH-FUEL-TYPE = { \"Natural Gas\", \"Grid Supplied Electricity\" }\n"
                  "   BH-LOAD = " +
                      std::string(c.loads) + "\n",
                  "   ACT-NOT = NOT\n   NOT-CASE = 5\n"),
            Year(90));
    tables.ValueMod("Not_Space_Heat_SEff", 1, 6, 0.9);
    tables.ValueMod("Not_Space_Heat_SEff", 2, 6, 0.8);
    project.ruvo.ModKey(Index(project, "System"), "HEAT-SSEFF", "0");
    project.ruvo.ModKey(Index(project, "Hall"), "TERMINAL-REHEAT-NOT", c.reheat);
    HeatZone(project);
    ExpectStored(Num(project, "Hall", "HEAT-SSEFF"), c.efficiency, "HEAT-SSEFF");
    EXPECT_EQ(Text(project, "Hall", "BH-HEAT-SSEFF"), c.perSource);
    ExpectStored(List(project, "Hall", "Q-PRIM-HEAT-M")[0], 90 / c.efficiency, "Q-PRIM-HEAT-M");
  }
}

// Loads that add up to 0 leave the combined efficiency at 1; an unheated zone
// draws nothing.
TEST_F(ZoneHeatingTest, ReferenceBuildingWithoutLoadOrHeating) {
  for (const char *strategy : {"1", "4"}) {
    SCOPED_TRACE(strategy);
    PROJECT project;
    Prepare(project,
            Input(Zone("Hall", "   NOT-CASE = 5\n"),
                  "   BH-FUEL-TYPE = { \"Natural Gas\" }\n   BH-LOAD = { 0 }\n",
                  "   ACT-NOT = NOT\n   NOT-CASE = 5\n"),
            Year(90));
    project.ruvo.ModKey(Index(project, "Hall"), "SERVICE-STRATEGY", strategy);
    HeatZone(project);
    EXPECT_EQ(Num(project, "Hall", "HEAT-SSEFF"), 1);
    EXPECT_EQ(Text(project, "Hall", "BH-HEAT-SSEFF"), "{ 0 }");
    EXPECT_EQ(List(project, "Hall", "Q-PRIM-HEAT-M")[0], std::string(strategy) == "1" ? 90 : 0);
  }
}

// ------------------------------------------------------------ system sums

// Zones of MULTIPLIER 1 and 2 delivering 18 and 9 MJ in January give 36 MJ
// and 10 kWh; a shell-assumed zone adds its demand only; a system without
// zones writes zeros.
TEST_F(ZoneHeatingTest, SystemSumsWeighZonesByTheirMultiplier) {
  for (const bool shell : {false, true}) {
    SCOPED_TRACE(shell ? "second zone shell-assumed" : "both zones count");
    PROJECT project;
    Build(project, Input(Zone("A") + Zone("B", "   MULTIPLIER = 2\n   SHELL-ASSUMED = YES\n") +
                         Object("Idle", "HVAC-SYSTEM",
                                "   TYPE = Flued radiant heater\n   HEAT-SSEFF = 0.8\n"
                                "   HEAT-GEN-SEFF = 0.8\n")));
    RUVO &ruvo = project.ruvo;
    if (shell) {
      ruvo.ModKey(project.complianceIndex, "SHELL-AND-CORE", "YES");
      ruvo.ModKey(project.complianceIndex, "BR-STAGE", "AS-BUILT");
    }
    Calc(project);
    ruvo.ModKey(Index(project, "System"), "HEAT-SSEFF", "1");
    ruvo.ModKey(Index(project, "A"), "Q-DEM-HEAT-M-ROOM", Year(18));
    ruvo.ModKey(Index(project, "B"), "Q-DEM-HEAT-M-ROOM", Year(9));
    project.hvacs.at(0).fQ_PRIM_HEAT(defaults, tables, ruvo);
    const std::deque<double> demand = List(project, "System", "Q-DEM-HEAT-M");
    const std::deque<double> delivered = List(project, "System", "Q-PRIM-HEAT-M");
    EXPECT_EQ(demand[0], 36);
    EXPECT_EQ(delivered[0], shell ? 18 : 36);
    EXPECT_EQ(List(project, "System", "KWH-HEAT-M")[0], shell ? 5 : 10);
    // 10 + ... + 110 = 660 besides January, three times over (1 + 2).
    EXPECT_EQ(Num(project, "System", "Q-DEM-HEAT"), 36 + 3 * 660);
    const double year = shell ? 18 + 660 : 36 + 3 * 660;
    ExpectStored(Num(project, "System", "Q-PRIM-HEAT"), year, "Q-PRIM-HEAT");
    ExpectStored(Num(project, "System", "KWH-HEAT"), year / 3.6, "KWH-HEAT");
    EXPECT_EQ(Text(project, "System", "Q-PRIM-HEAT-CHP-M"), Twelve(0));
    EXPECT_EQ(Text(project, "System", "KWH-HEAT-CHP"), "0");
    // The auxiliary step ran on each zone in the same loop.
    EXPECT_NE(Text(project, "B", "Q-AUX-M"), " ");

    for (const char *keyword :
         {"Q-DEM-HEAT-M", "Q-PRIM-HEAT-M", "KWH-HEAT-M", "Q-PRIM-HEAT-CHP-M", "KWH-HEAT-CHP-M"})
      EXPECT_EQ(Text(project, "Idle", keyword), Twelve(0)) << keyword;
    for (const char *keyword :
         {"Q-DEM-HEAT", "Q-PRIM-HEAT", "KWH-HEAT", "Q-PRIM-HEAT-CHP", "KWH-HEAT-CHP"})
      EXPECT_EQ(Text(project, "Idle", keyword), "0") << keyword;
  }
}

// A short room-demand list stops with the store's list message.
TEST_F(ZoneHeatingTest, ShortDemandListStops) {
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        Prepare(project, Input(Zone("Hall")), "{ 1, 2, 3 }");
        HeatZone(project);
      },
      testing::ExitedWithCode(1), Literal("[Hall] Q-DEM-HEAT-M-ROOM has not 3 values in the list"));
}

} // namespace
