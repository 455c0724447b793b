// The HVAC system's run: its served area, the progress dots of its zones, a
// system without zones, and the compliance guide's figures by the tables its
// code ids name; then both systems of the example building in a compliance run.
#include <string>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::Head;
using envelope_test::Installed;
using envelope_test::SetCode;
using envelope_test::Zone;
using project_test::Object;

std::string GuideFixture(const std::string &name) {
  return std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/hvac_guide/" + name;
}

using HvacCalcTest = EnvelopeTest;

// ------------------------------------------------------------ served area

// A zone counts AREA x MULTIPLIER unless it is a shell-assumed zone, which
// takes all four codes.
TEST_F(HvacCalcTest, ServedAreaWeighsZonesAndLeavesOutShellAssumedZones) {
  const struct {
    const char *what;
    const char *shellAndCore, *epcType, *stage, *assumed;
    double area;
  } cases[] = {
      {"no shell", "NO", "NONE", "AS-BUILT", "YES", 100 * 3 + 40 * 2},
      {"shell-assumed zone", "YES", "NONE", "AS-BUILT", "YES", 100 * 3},
      {"another building stage", "YES", "NONE", "AS-DESIGNED", "YES", 100 * 3 + 40 * 2},
      {"another EPC-TYPE", "YES", "CERTIFICATE", "AS-BUILT", "YES", 100 * 3 + 40 * 2},
      {"the zone's services not assumed", "YES", "NONE", "AS-BUILT", "NO", 100 * 3 + 40 * 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    std::string shell =
        Zone("Shell", "   MULTIPLIER = 2\n   SHELL-ASSUMED = " + std::string(c.assumed) + "\n");
    shell.replace(shell.find("AREA = 100"), 10, "AREA = 40");
    Build(project, Head() + Zone("Office", "   MULTIPLIER = 3\n") + shell);
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(project.complianceIndex, "SHELL-AND-CORE", c.shellAndCore);
    ruvo.ModKey(project.complianceIndex, "EPC-TYPE", c.epcType);
    ruvo.ModKey(project.complianceIndex, "BR-STAGE", c.stage);
    project.hvacs.at(0).fAREA(defaults, tables, ruvo);
    EXPECT_EQ(Num(project, "System", "AREA"), c.area);
  }
}

// One dot after each zone's heat balance; a system without zones writes its
// GRAD and an area of 0 and sends no dot.
TEST_F(HvacCalcTest, ZonesSendADotEachAndASystemWithoutZonesStillRuns) {
  PROJECT project;
  Build(
      project,
      Head() + Zone("A") + Zone("B") + Zone("C") +
          Object("Idle", "HVAC-SYSTEM",
                 "   TYPE = Flued radiant heater\n   HEAT-SSEFF = 0.8\n   HEAT-GEN-SEFF = 0.8\n"));
  HVAC &served = project.hvacs.at(0);
  HVAC &idle = project.hvacs.at(1);
  ASSERT_EQ(served.zones.size(), 3u);
  ASSERT_TRUE(idle.zones.empty());

  runlog::os.str("");
  served.Calc(defaults, tables, project.ruvo, guide);
  EXPECT_EQ(Log(), "...");
  EXPECT_EQ(Num(project, "System", "AREA"), 300);

  runlog::os.str("");
  idle.Calc(defaults, tables, project.ruvo, guide);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(Text(project, "Idle", "AREA"), "0");
  EXPECT_EQ(Num(project, "Idle", "GRAD"), Cell("tGRAD", 1, 8));
}

TEST_F(HvacCalcTest, ResetDropsTheZones) {
  PROJECT project;
  Build(project, Head() + Zone("A"));
  HVAC &system = project.hvacs.at(0);
  system.DtoV();
  EXPECT_EQ(system.zones.size(), 1u);
  system.Reset();
  EXPECT_TRUE(system.zones.empty());
}

// ------------------------------------------------------------ guide figures

// Code ids of the system (HEAT-SOURCE, FUEL-TYPE, CHILLER-TYPE, CHILLER-KW,
// HEAT-REC-SYSTEM) and the four figures of the fixture libraries.
struct GuideCase {
  const char *what;
  int type, source, fuel, chiller, capacity, recovery;
  double heat, cool, fanPower, heatRecovery;
};

TEST_F(HvacCalcTest, GuideFiguresFromTheTablesTheCodeIdsName) {
  PROJECTTables fixtureTables, fixtureGuide;
  fixtureTables.Init(GuideFixture("tables.lib"), 1);
  fixtureGuide.Init(GuideFixture("guide.lib"), 1);
  const GuideCase cases[] = {
      {"heats only", 1, 1, 1, 1, 1, 2, 0.911, -1111, -1111, -1111},
      {"no table for the combination", 1, 1, 4, 1, 1, 1, -5555, -1111, -1111, -1111},
      {"cools only", 2, 1, 1, 1, 1, 1, -1111, 2.51, -1111, -1111},
      {"heats, cools and ventilates with recovery", 3, 18, 10, 2, 2, 2, 3.1, 4.65, 1.63, 0.52},
      {"ventilates without recovery", 3, 18, 10, 2, 2, 1, 3.1, 4.65, 1.63, -1111},
      {"no standard; past the end of tSYS_COOL; ventilation cell 2", 4, 1, 1, 1, 1, 2, -9999, -1111,
       -1111, -1111},
  };
  for (const GuideCase &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() + Zone("Hall"));
    RUVO &ruvo = project.ruvo;
    const int system = Index(project, "System");
    SetCode(ruvo, system, "TYPE", c.type);
    SetCode(ruvo, system, "HEAT-SOURCE", c.source);
    SetCode(ruvo, system, "FUEL-TYPE", c.fuel);
    SetCode(ruvo, system, "CHILLER-TYPE", c.chiller);
    SetCode(ruvo, system, "CHILLER-KW", c.capacity);
    SetCode(ruvo, system, "HEAT-REC-SYSTEM", c.recovery);
    project.hvacs.at(0).fCOMP_GUIDE_NO(defaults, fixtureTables, ruvo, fixtureGuide);
    EXPECT_EQ(Num(project, "System", "HVACGUIDE-HEAT"), c.heat);
    EXPECT_EQ(Num(project, "System", "HVACGUIDE-COOL"), c.cool);
    EXPECT_EQ(Num(project, "System", "HVACGUIDE-SFP"), c.fanPower);
    EXPECT_EQ(Num(project, "System", "HVACGUIDE-HEAT-REC"), c.heatRecovery);
  }
}

// The system's run writes the figures in the actual building of a compliance run only.
TEST_F(HvacCalcTest, GuideFiguresOnlyInTheActualBuildingOfAComplianceRun) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  const struct {
    const char *building, *runType;
    bool written;
  } cases[] = {{"ACT", "NEW-BUILDING", true},
               {"ACT", "EXTENSION", false},
               {"ACT", "NONE", false},
               {"NOT", "NEW-BUILDING", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.building) + " " + c.runType);
    PROJECT project;
    Build(project, Head() + Zone("Hall"));
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(project.generalIndex, "ACT-NOT", c.building);
    ruvo.ModKey(project.complianceIndex, "BR-TYPE", c.runType);
    ruvo.ModKey(Index(project, "Hall"), "NOT-CASE", "5");
    ruvo.ModKey(project.generalIndex, "NOT-CASE", "5");
    project.hvacs.at(0).Calc(defaults, tables, ruvo, guide);
    for (const char *keyword :
         {"HVACGUIDE-HEAT", "HVACGUIDE-COOL", "HVACGUIDE-SFP", "HVACGUIDE-HEAT-REC"})
      EXPECT_EQ(Text(project, "System", keyword) != " ", c.written) << keyword;
  }
}

// The example building's two systems in a compliance run: the radiators' heat
// generation only; the meeting rooms' VAV system all four, its plate heat
// exchanger's id 2.
TEST_F(HvacCalcTest, ExampleBuildingSystemsInAComplianceRun) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  std::string input = project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  input.replace(input.find("BR-TYPE = NONE"), 14, "BR-TYPE = NEW-BUILDING");
  PROJECT project;
  Build(project, input);
  Calc(project);
  const auto figure = [&](const std::string &table) { return guide.Value(table, 1, 1); };
  const struct {
    const char *system, *keyword;
    double expected;
  } cases[] = {
      {"Radiator system", "HVACGUIDE-HEAT", figure("tCOMPGUIDE_HEAT_2_1_1")},
      {"Radiator system", "HVACGUIDE-COOL", -1111},
      {"Radiator system", "HVACGUIDE-SFP", -1111},
      {"Radiator system", "HVACGUIDE-HEAT-REC", -1111},
      {"Meeting room system", "HVACGUIDE-HEAT", figure("tCOMPGUIDE_HEAT_12_1_1")},
      {"Meeting room system", "HVACGUIDE-COOL", figure("tCOMPGUIDE_COOL_12_1_1")},
      {"Meeting room system", "HVACGUIDE-SFP", figure("tCOMPGUIDE_HVAC_SFP_12")},
      {"Meeting room system", "HVACGUIDE-HEAT-REC", figure("tCOMPGUIDE_HVAC_HREC_12_2")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.keyword);
    EXPECT_NE(c.expected, -5555); // the sample guide has the table
    EXPECT_EQ(Num(project, c.system, c.keyword), c.expected);
  }
  // Served areas: 250 + 250, and 40 x 2.
  EXPECT_EQ(Num(project, "Radiator system", "AREA"), 500);
  EXPECT_EQ(Num(project, "Meeting room system", "AREA"), 80);
  EXPECT_TRUE(project.ruvo.errors.errors.empty());
}

} // namespace
