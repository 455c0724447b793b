// The audits of the hand-off files on a small building whose results are set
// by hand: three zones under two systems and a system without zones.
#include <string>
#include <vector>

#include "handoff/activity_list.h"
#include "handoff_audit_support.h"

namespace {

using namespace handoff_audit_test;

constexpr std::size_t kWidth = 27;

std::string L(const std::string &keyword, const std::string &value) {
  return Line(keyword, kWidth, value) + "\n";
}

// Store indices of the fixture's objects, in input order.
enum : int {
  kSystem = 3,
  kZ1,
  kW1,
  kW2,
  kZ2,
  kW4,
  kW5,
  kSecond,
  kZ3,
  kW3,
  kEmpty,
};

class HandoffAuditTest : public envelope_test::EnvelopeTest {
protected:
  // "System" (MULTIPLIER 2) serves Z1 (activity 5, 100 m2) and Z2 (7, 50 m2);
  // "Second" serves Z3 (activity 5.7, 20 m2 twice); "Empty" serves nothing.
  // Surfaces: W1 external 60 m2, W2 towards conditioned space 30 m2, W4
  // within the zone 5 m2, W5 on the ground 20 m2, W3 external 10 m2 three
  // times in a zone counted twice.
  void ReadBuilding(const std::string &epcType = "NONE") {
    const std::string input = Building(
        epcType,
        System("System", "Central heating using water: convectors") +
            Zone("Z1", "   AREA = 100\n   ACTIVITY = 5\n") + Surface("W1", "EXTERNAL", 60, 1) +
            Surface("W2", "CONDITIONED-ADJOINING", 30, 1) +
            Zone("Z2", "   AREA = 50\n   ACTIVITY = 7\n") + Surface("W4", "SAME-ZONE", 5, 1) +
            Surface("W5", "Underground", 20, 1, "Floor or Ceiling") +
            System("Second", "Central heating using water: floor heating") +
            Zone("Z3", "   AREA = 20\n   MULTIPLIER = 2\n   ACTIVITY = 5.7\n") +
            Surface("W3", "EXTERNAL", 10, 3) +
            System("Empty", "Central heating using water: floor heating"));
    project.ruvo = RUVO();
    project.hvacs.clear();
    project.compliances.clear();
    project.ruvo.Init(WriteInput(input), definitions);
    ASSERT_EQ(project.ruvo.objects[kEmpty].name, "Empty");
    project.generalIndex = 0;
    project.complianceIndex = 1;
    COMPLIANCE compliance;
    compliance.pos[kObject] = 1;
    compliance.pos[kGeneral] = 0;
    project.compliances.push_back(compliance);
    AddSystem(kSystem, {{kZ1, {kW1, kW2}}, {kZ2, {kW4, kW5}}});
    AddSystem(kSecond, {{kZ3, {kW3}}});
    AddSystem(kEmpty, {});

    std::string zeros;
    Values general = {{"AREA", "200"},      {"BUILDING-W/K", "280"}, {"BUILDING-ALPHA", "0.125"},
                      {"KWH-HEAT", "5000"}, {"KWH-COOL", "1000"},    {"KWH-AUX", "300"},
                      {"KWH-LI", "2400"},   {"KWH-DHW", "700"},      {"KWH-EQUP", "1234.5"}};
    for (const char *fuel :
         {"KWH-LPG", "KWH-BIOGAS", "KWH-OIL", "KWH-COAL", "KWH-ANTHRACITE", "KWH-SMOKELESS",
          "KWH-DUELFUEL", "KWH-BIOMASS", "KWH-WASTEHEAT", "KWH-DISTRICT-HEATING", "KWH-WIND",
          "KWH-CHP", "KWH-SES", "KWH-HEAT-PUMP"})
      general.emplace_back(fuel, "0");
    general.insert(
        general.end(),
        {{"KWH-NATGAS", "5700"},
         {"KWH-SUPELEC", "3700"},
         {"KWH-DISP", "-50"},
         {"KWH-PVS", "50"},
         {"KWH-HEAT-DEMAND-M", "{ 400, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100 }"},
         {"KWH-COOL-DEMAND-M", envelope_test::Twelve(50)},
         {"KWH-TOTAL", "9400"},
         {"KG-CO2", "1900"},
         {"KWH-PRIM-IR", "12345"}});
    Set(project.ruvo, "Project", general);
    Set(project.ruvo, "Checks", {{"Q50-INF-AVE", "4.5"}});
    Set(project.ruvo, "System",
        {{"MULTIPLIER", "2"},
         {"AREA", "150"},
         {"Q-DEM-HEAT", "30000"},
         {"Q-DEM-COOL", "1500"},
         {"KWH-HEAT", "4500"},
         {"KWH-COOL", "0"},
         {"KWH-AUX", "300"},
         {"HEAT-SSEFF", "0.89"},
         {"HEAT-GEN-SEFF", "0.92"},
         {"COOL-SSEER", "3.2"},
         {"COOL-GEN-SEER", "4.1"}});
    Set(project.ruvo, "Second",
        {{"AREA", "0"},
         {"Q-DEM-HEAT", "10"},
         {"Q-DEM-COOL", "10"},
         {"KWH-HEAT", "0"},
         {"KWH-COOL", "600"},
         {"KWH-AUX", "10"},
         {"COOL-SSEER", "2.5"},
         {"COOL-GEN-SEER", "3"}});
  }

  void AddSystem(int object, const std::vector<std::pair<int, std::vector<int>>> &zones) {
    HVAC hvac;
    hvac.pos[kObject] = object;
    for (const auto &[zoneObject, walls] : zones) {
      ZONE zone;
      zone.pos[kObject] = zoneObject;
      for (const int wallObject : walls) {
        WALL wall;
        wall.pos[kObject] = wallObject;
        zone.walls.push_back(wall);
      }
      hvac.zones.push_back(zone);
    }
    project.hvacs.push_back(hvac);
  }

  std::string Audit(const std::string &kind) {
    return project.fTOOLAUDIT(defaults, tables, project.ruvo, kind);
  }

  PROJECT project;
};

// Per m2 of the 200 m2 floor area: 5000 kWh heat 25, 1234.5 kWh equipment
// 6.1725, 12345 kWh primary 61.725; demand 1500 + 600 kWh. The envelope:
// W1 60 + W5 20 + W3 10 x 2 x 3 = 140 m2, so 280 W/K is 2 W/m2K. The system's
// own MULTIPLIER 2 enters neither the envelope nor the activities.
TEST_F(HandoffAuditTest, TheAuditOfTheActualBuilding) {
  ReadBuilding();
  const std::string expected =
      "\"BUILDING_DATA\" = BUILDING-DATA\n" + L("ANALYSIS", "ACTUAL") + L("AREA", "200") +
      L("AREA-EXT", "140") + L("WEATHER", "DUB") + L("Q50-INF", "4.5") + L("BUILDING-W/K", "280") +
      L("BUILDING-W/M2K", "2") + L("BUILDING-ALPHA", "12.5") + L("KWH/M2-HEAT", "25") +
      L("KWH/M2-COOL", "5") + L("KWH/M2-AUX", "1.5") + L("KWH/M2-LIGHT", "12") +
      L("KWH/M2-DHW", "3.5") + L("KWH/M2-EQUP", "6.1725") + L("KWH/M2-NATGAS", "28.5") +
      L("KWH/M2-LPG", "0") + L("KWH/M2-BIOGAS", "0") + L("KWH/M2-OIL", "0") +
      L("KWH/M2-COAL", "0") + L("KWH/M2-ANTHRACITE", "0") + L("KWH/M2-SMOKELESS", "0") +
      L("KWH/M2-DUELFUEL", "0") + L("KWH/M2-BIOMASS", "0") + L("KWH/M2-SUPELEC", "18.5") +
      L("KWH/M2-WASTEHEAT", "0") + L("KWH/M2-DISTRICT-HEATING", "0") + L("KWH/M2-DISP", "-0.25") +
      L("KWH/M2-PVS", "0.25") + L("KWH/M2-WIND", "0") + L("KWH/M2-CHP", "0") +
      L("KWH/M2-SES", "0") + L("KWH/M2-HEAT-PUMP", "0") + L("KWH/M2-HEAT-DEMAND", "7.5") +
      L("KWH/M2-COOL-DEMAND", "3") + L("KWH/M2-DEMAND-ALL", "10.5") + L("KWH/M2-CONSUM-ALL", "47") +
      L("KG/M2-CO2", "9.5") + L("PRIM-KWH/M2", "61.725") + L("ACT-AREA", "{ 5, 140, 7, 50 }") +
      "  ..\n" +
      // 30000 MJ and 4500 kWh on 150 m2; no cooling, so no cooling efficiencies.
      "\"System\" = HVAC-SYSTEM-DATA\n" + L("AREA", "150") +
      L("TYPE", "Central heating using water: convectors") + L("HEAT-SOURCE", "LTHW boiler") +
      L("FUEL-TYPE", "Natural Gas") + L("FUEL-TYPE-COOL", "Grid Supplied Electricity") +
      L("MJ/M2-HEAT-DEM", "200") + L("MJ/M2-COOL-DEM", "10") + L("KWH/M2-HEAT", "30") +
      L("KWH/M2-COOL", "0") + L("KWH/M2-AUX", "2") + L("HEAT-SSEFF", "0.89") +
      L("HEAT-GEN-SEFF", "0.92") + L("ACT-AREA", "{ 5, 100, 7, 50 }") + "  ..\n" +
      // Area 0: the fixed lines, then the cooling efficiencies its 600 kWh asks for.
      "\"Second\" = HVAC-SYSTEM-DATA\n" + L("AREA", "0") +
      L("TYPE", "Central heating using water: floor heating") + L("HEAT-SOURCE", "LTHW boiler") +
      L("FUEL-TYPE", "Natural Gas") + L("FUEL-TYPE-COOL", "Grid Supplied Electricity") +
      "  MJ/M2-HEAT-DEM             = 0.0\n"
      "  MJ/M2-COOL-DEM             = 0.0\n"
      "  KWH/M2-HEAT                = 0.0\n"
      "  KWH/M2-COOL                = 0.0\n"
      "  KWH/M2-AUX                 = 0.0\n" +
      L("COOL-SSEER", "2.5") + L("COOL-GEN-SEER", "3") + L("ACT-AREA", "{ 5, 40 }") + "  ..\n";
  EXPECT_EQ(Audit("ACTUAL"), expected);
}

// Each efficiency line on both sides of its condition.
TEST_F(HandoffAuditTest, EfficiencyLinesFollowTheSystemsEnergyAndTheAnalysis) {
  struct Case {
    const char *heat, *cool, *kind;
    bool heatSeff, coolSseer, heatGen, coolGen;
  };
  const Case cases[] = {
      {"4500", "0", "ACTUAL", true, false, true, false},
      {"4500", "0", "REFERENCE", true, false, false, false},
      {"0", "700", "ACTUAL", false, true, false, true},
      {"0", "700", "NOTIONAL", false, true, false, false},
      {"0", "0", "ACTUAL", false, false, false, false},
      {"-1", "-1", "ACTUAL", false, false, false, false},
      {"1", "1", "ACTUAL", true, true, true, true},
      {"1", "1", "actual", true, true, false, false}, // compared with case
  };
  ReadBuilding();
  for (const Case &c : cases) {
    Set(project.ruvo, "System", {{"KWH-HEAT", c.heat}, {"KWH-COOL", c.cool}});
    const std::string text = Audit(c.kind);
    const std::string head = "\"System\" = HVAC-SYSTEM-DATA";
    const std::string label = std::string(c.heat) + " " + c.cool + " " + c.kind;
    EXPECT_EQ(LineIn(text, head, "HEAT-SSEFF"),
              c.heatSeff ? Line("HEAT-SSEFF", kWidth, "0.89") : "")
        << label;
    EXPECT_EQ(LineIn(text, head, "COOL-SSEER"),
              c.coolSseer ? Line("COOL-SSEER", kWidth, "3.2") : "")
        << label;
    EXPECT_EQ(LineIn(text, head, "HEAT-GEN-SEFF"),
              c.heatGen ? Line("HEAT-GEN-SEFF", kWidth, "0.92") : "")
        << label;
    EXPECT_EQ(LineIn(text, head, "COOL-GEN-SEER"),
              c.coolGen ? Line("COOL-GEN-SEER", kWidth, "4.1") : "")
        << label;
    // The building object's head line never carries the analysis word.
    EXPECT_EQ(text.rfind("\"BUILDING_DATA\" = BUILDING-DATA\n" + L("ANALYSIS", c.kind), 0), 0u)
        << label;
  }
}

// Z1 is shell-assumed: only the four codes of the floor area's rule together
// leave it out (GD-TYPE not among them: the floor area does not read it), and
// only of the building's list; its surfaces still count in AREA-EXT.
TEST_F(HandoffAuditTest, TheShellRuleLeavesAZoneOutOfTheBuildingListOnly) {
  struct Case {
    const char *shell, *epc, *guide, *stage, *assumed;
    const char *buildingList;
  };
  const Case cases[] = {
      {"YES", "NONE", "STANDARD", "AS-BUILT", "YES", "{ 7, 50, 5, 40 }"},
      {"NO", "NONE", "STANDARD", "AS-BUILT", "YES", "{ 5, 140, 7, 50 }"},
      {"YES", "CERTIFICATE", "STANDARD", "AS-BUILT", "YES", "{ 5, 140, 7, 50 }"},
      {"YES", "NONE", "USER", "AS-BUILT", "YES", "{ 7, 50, 5, 40 }"},
      {"YES", "NONE", "STANDARD", "AS-DESIGNED", "YES", "{ 5, 140, 7, 50 }"},
      {"YES", "NONE", "STANDARD", "AS-BUILT", "NO", "{ 5, 140, 7, 50 }"},
  };
  for (const Case &c : cases) {
    ReadBuilding(c.epc);
    // The ACT-NOT of a generated building keeps the certificate case free of
    // the U-value statistics, which this building has no values for.
    Set(project.ruvo, "Project", {{"ACT-NOT", "NOT"}});
    Set(project.ruvo, "Checks",
        {{"SHELL-AND-CORE", c.shell}, {"GD-TYPE", c.guide}, {"BR-STAGE", c.stage}});
    Set(project.ruvo, "Z1", {{"SHELL-ASSUMED", c.assumed}});
    const std::string text = Audit("ACTUAL");
    const std::string label = std::string(c.shell) + c.epc + c.guide + c.stage + c.assumed;
    const std::string building = "\"BUILDING_DATA\" = BUILDING-DATA";
    EXPECT_EQ(LineIn(text, building, "ACT-AREA"), Line("ACT-AREA", kWidth, c.buildingList))
        << label;
    EXPECT_EQ(LineIn(text, building, "AREA-EXT"), Line("AREA-EXT", kWidth, "140")) << label;
    EXPECT_EQ(LineIn(text, "\"System\" = HVAC-SYSTEM-DATA", "ACT-AREA"),
              Line("ACT-AREA", kWidth, "{ 5, 100, 7, 50 }"))
        << label;
  }
}

// Surfaces towards conditioned space and within the zone only: AREA-EXT 0
// and the fixed W/m2K line.
TEST_F(HandoffAuditTest, NoExternalSurfaceGivesTheFixedLine) {
  ReadBuilding();
  for (const char *wall : {"W1", "W5", "W3"})
    Set(project.ruvo, wall, {{"TYPE", "CONDITIONED-ADJOINING"}});
  const std::string text = Audit("REFERENCE");
  const std::string building = "\"BUILDING_DATA\" = BUILDING-DATA";
  EXPECT_EQ(LineIn(text, building, "AREA-EXT"), Line("AREA-EXT", kWidth, "0"));
  EXPECT_EQ(LineIn(text, building, "BUILDING-W/M2K"), "  BUILDING-W/M2K             = 0");
}

// The actual building of a certificate run: the statistics run first. Walls
// W1 60 m2 at 0.3 and W3 10 m2 x 3 at 0.5 average 33 / 90 = 0.366667 W/m2K;
// the floor W5 0.2. A generated building neither writes the list nor runs them.
TEST_F(HandoffAuditTest, UValueListOnlyForTheActualBuildingOfACertificateRun) {
  struct Case {
    const char *epc, *actNot;
    bool listed;
  };
  const Case cases[] = {
      {"CERTIFICATE", "ACT", true}, {"CERTIFICATE", "NOT", false}, {"NONE", "ACT", false}};
  for (const Case &c : cases) {
    ReadBuilding(c.epc);
    Set(project.ruvo, "Project", {{"ACT-NOT", c.actNot}});
    for (const auto &[wall, u] : std::vector<std::pair<const char *, const char *>>{
             {"W1", "0.3"}, {"W2", "0.3"}, {"W4", "0.3"}, {"W5", "0.2"}, {"W3", "0.5"}}) {
      const std::string area = NumberText(project.ruvo.Vnum(IndexOf(project.ruvo, wall), "AREA"));
      Set(project.ruvo, wall, {{"NET-AREA", area}, {"U-VALUE", u}, {"U-VALUE-WALL/WIN", u}});
    }
    const std::string text = Audit("ACTUAL");
    const std::string label = std::string(c.epc) + " " + c.actNot;
    EXPECT_EQ(LineIn(text, "\"BUILDING_DATA\" = BUILDING-DATA", "U-VALUE-AVE"),
              c.listed ? Line("U-VALUE-AVE", kWidth, "{ 0.366667, 0.2, 0, 0, 0, 0, 0, 0 }") : "")
        << label;
    // Only a run of the statistics names W3 as the wall of the highest U-value.
    EXPECT_EQ(project.ruvo.Vint(1, "WALL-MAX"), c.listed ? kW3 : -6666) << label;
  }
}

// The three audits of a certificate file read back with no finding.
TEST_F(HandoffAuditTest, TheAuditsReadBack) {
  ReadBuilding("CERTIFICATE");
  for (const char *wall : {"W1", "W2", "W4", "W5", "W3"})
    Set(project.ruvo, wall, {{"NET-AREA", "10"}, {"U-VALUE", "0.3"}, {"U-VALUE-WALL/WIN", "0.3"}});
  const std::string text = Audit("ACTUAL") + Audit("REFERENCE") + Audit("NOTIONAL");
  RUVO back;
  ReadBack(back, text);
  EXPECT_EQ(Findings(back), "");
  ASSERT_EQ(back.objects.size(), 9u);
  for (const int i : {0, 3, 6}) {
    EXPECT_EQ(back.objects[i].classname, "BUILDING-DATA");
    EXPECT_EQ(back.Vlnum(i, "ACT-AREA"), (std::deque<double>{5, 140, 7, 50}));
  }
  EXPECT_EQ(back.Vcod(3, "ANALYSIS"), "REFERENCE");
  EXPECT_EQ(back.Vlnum(0, "U-VALUE-AVE").size(), 8u);
  EXPECT_EQ(back.Vtext(1, "TYPE"), "Central heating using water: convectors");
  EXPECT_EQ(back.Vlnum(2, "ACT-AREA"), (std::deque<double>{5, 40}));
}

TEST(ActivityList, FirstOccurrenceOrderWithAreasSummed) {
  struct Case {
    std::vector<std::pair<int, double>> zones;
    const char *text;
  };
  const Case cases[] = {
      {{{5, 100}, {7, 50}, {5, 40}}, "{ 5, 140, 7, 50 }"},
      {{{5, 100}}, "{ 5, 100 }"},
      {{{9, 0.5}, {9, 0.25}, {9, 0.25}}, "{ 9, 1 }"},
      {{{3, 10}, {1, 20}, {2, 30}, {1, 5}, {3, 1e7}}, "{ 3, 1e+007, 1, 25, 2, 30 }"},
  };
  for (const Case &c : cases) {
    ActivityList list;
    for (const auto &[activity, area] : c.zones)
      list.Add(activity, area);
    EXPECT_EQ(list.Text("audit"), c.text);
  }
}

using HandoffAuditDeathTest = HandoffAuditTest;

TEST_F(HandoffAuditDeathTest, AnEmptyBuildingListStopsNamingTheAudit) {
  ReadBuilding();
  Set(project.ruvo, "Checks",
      {{"SHELL-AND-CORE", "YES"}, {"GD-TYPE", "STANDARD"}, {"BR-STAGE", "AS-BUILT"}});
  for (const char *zone : {"Z1", "Z2", "Z3"})
    Set(project.ruvo, zone, {{"SHELL-ASSUMED", "YES"}});
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Audit("REFERENCE");
      },
      ::testing::ExitedWithCode(1),
      "\\[REFERENCE BUILDING_DATA\\] ACT-AREA: no zone enters the activity list");
}

} // namespace
