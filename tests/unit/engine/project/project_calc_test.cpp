// The calculation order of one building: building sums, zone corners, net
// wall areas, the log of the steps and the solar-gain and overheating passes.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "project_test_support.h"
#include "zone/overheating_risk.h"
#include "zone_energy/fuel_table.h"

namespace {

using project_test::Object;
using project_test::ProjectTest;
using project_test::ReadFile;
using project_test::WriteFile;

std::string CalcFixture(const std::string &name) {
  return std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/project_calc/" + name;
}

// The project tests with the definitions that carry the calculated keywords.
class ProjectCalcTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    WriteFile(definitions, ReadFile(CalcFixture("korvalie.csv")));
    ZULD5::flibprotect(definitions.c_str(), SealSalt());
    // The zones' activity values, which the wall steps read, from the sample office.
    activity.Init(KORVAL_BINARY_DIR "/install/LUMBALib/ACTlibraryTab.lib", 1);
    // The sample defaults and tables, which the steps divide by.
    defaults.Init(KORVAL_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryDef.lib", 1);
    tables.Init(KORVAL_BINARY_DIR "/install/LUMBALib/LUMBAIElibraryTab.lib", 1);
  }

  void ReadFixture(PROJECT &project) {
    Read(project, WriteInput(ReadFile(CalcFixture("calc.inp"))));
  }
  void Calc(PROJECT &project) { project.Calc(defaults, tables, guide); }
};

int ObjectNamed(const PROJECT &project, const std::string &name) {
  for (std::size_t i = 0; i < project.ruvo.objects.size(); ++i)
    if (project.ruvo.objects[i].name == name)
      return static_cast<int>(i);
  ADD_FAILURE() << "no object " << name;
  return 0;
}

double General(const PROJECT &project, const std::string &keyword) {
  return project.ruvo.Vnum(project.generalIndex, keyword);
}

double ValueOf(const PROJECT &project, const std::string &name, const std::string &keyword) {
  return project.ruvo.Vnum(ObjectNamed(project, name), keyword);
}

// The value text of a keyword as the store holds it.
std::string TextOf(const PROJECT &project, const std::string &name, const std::string &keyword) {
  const BObject &object = project.ruvo.ObjectAt(ObjectNamed(project, name));
  const auto found = object.keys.find(keyword);
  return found == object.keys.end() ? std::string("<absent>") : found->second.Text();
}

// What the calculation of a zone or system leaves for the building totals,
// zero, on an object whose record a test has taken away: the totals walk
// every object of the store.
void ZeroResultsForTheTotals(PROJECT &project, const std::string &name) {
  RUVO &ruvo = project.ruvo;
  const int object = ObjectNamed(project, name);
  const std::string zeros = "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }";
  if (ruvo.ObjectAt(object).classname == "ZONE") {
    for (const char *keyword : {"Q-DEM-HEAT-M-ROOM", "Q-DEM-COOL-M-ROOM"})
      ruvo.ModKey(object, keyword, zeros);
    return;
  }
  for (const char *keyword : {"KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-EQUP-M", "KWH-LI-M"})
    ruvo.ModKey(object, keyword, zeros);
  for (const char *keyword :
       {"KG-CO2-HEAT", "KG-CO2-COOL", "KG-CO2-AUX", "KG-CO2-LI", "KWH-HEATPUMP-HEAT"})
    ruvo.ModKey(object, keyword, "0");
  for (const DeliveredFuel &fuel : kDeliveredFuels) {
    ruvo.ModKey(object, FuelMonthlyKeyword(fuel), zeros);
    ruvo.ModKey(object, FuelHeatKeyword(fuel), "0");
  }
}

TEST_F(ProjectCalcTest, BuildingSumsWeightZonesAndRoofsByEveryMultiplier) {
  PROJECT project;
  ReadFixture(project);
  Calc(project);
  // The system's MULTIPLIER 3 reads 1 after its set-up. Office 100 x 2 = 200,
  // Store 20; roofs 50 x 2 x 2 = 200 and 10.
  EXPECT_DOUBLE_EQ(General(project, "BUILDING-AREA-CALC"), 220);
  EXPECT_DOUBLE_EQ(General(project, "TOTAL-ROOF-AREA"), 210);
  // 3 storeys x 4 corners over 2 + 1 weighted zones.
  EXPECT_EQ(TextOf(project, "Office", "N-CORNERS"), "4");
  EXPECT_EQ(TextOf(project, "Store", "N-CORNERS"), "4");
}

TEST_F(ProjectCalcTest, NetAreaOfEveryServedWallLessItsOpenings) {
  PROJECT project;
  ReadFixture(project);
  Calc(project);
  EXPECT_DOUBLE_EQ(ValueOf(project, "Office roof", "NET-AREA"), 40);
  EXPECT_DOUBLE_EQ(ValueOf(project, "Office wall", "NET-AREA"), 30);
  EXPECT_DOUBLE_EQ(ValueOf(project, "Office floor", "NET-AREA"), 100);
  EXPECT_DOUBLE_EQ(ValueOf(project, "Store roof", "NET-AREA"), 0); // door larger than the roof
}

TEST_F(ProjectCalcTest, ZoneNoSystemServesGetsCornersButAddsNothing) {
  PROJECT project;
  ReadFixture(project);
  const std::string storeRoofBefore = TextOf(project, "Store roof", "NET-AREA");
  project.hvacs[1].zones.clear();
  ZeroResultsForTheTotals(project, "Store");
  Calc(project);
  EXPECT_DOUBLE_EQ(General(project, "BUILDING-AREA-CALC"), 200);
  EXPECT_DOUBLE_EQ(General(project, "TOTAL-ROOF-AREA"), 200);
  EXPECT_EQ(TextOf(project, "Store", "N-CORNERS"), "6"); // 12 / 2
  EXPECT_EQ(TextOf(project, "Store roof", "NET-AREA"), storeRoofBefore);
}

TEST_F(ProjectCalcTest, WithoutSystemsSumsAreZeroAndCornersAreFourPerStorey) {
  PROJECT project;
  ReadFixture(project);
  const std::string netBefore = TextOf(project, "Office roof", "NET-AREA");
  project.hvacs.clear();
  // The building area sums the system objects of the store, which keep an
  // area written before.
  for (const char *system : {"Triple", "Single"})
    project.ruvo.ModKey(ObjectNamed(project, system), "AREA", "10");
  for (const char *object : {"Triple", "Single", "Office", "Store"})
    ZeroResultsForTheTotals(project, object);
  Calc(project);
  EXPECT_EQ(TextOf(project, "Project", "BUILDING-AREA-CALC"), "0");
  EXPECT_EQ(TextOf(project, "Project", "TOTAL-ROOF-AREA"), "0");
  EXPECT_EQ(TextOf(project, "Office", "N-CORNERS"), "12");
  EXPECT_EQ(TextOf(project, "Store", "N-CORNERS"), "12");
  EXPECT_EQ(TextOf(project, "Office roof", "NET-AREA"), netBefore);
  // The totals still run.
  EXPECT_EQ(TextOf(project, "Checks", "Q50-INF-AVE"), "5.55556");
}

// Corners for the weighted zone counts of the worked cases; the system's
// MULTIPLIER reads 1 after its set-up and weights nothing.
TEST_F(ProjectCalcTest, CornersOfWeightedZoneCounts) {
  struct Case {
    std::string storeys, systemMultiplier;
    int zones;
    std::string corners;
  };
  const Case cases[] = {
      {"3", "2", 2, "6"},       // C = 2
      {"1", "1", 3, "1.33333"}, // 4 / 3 with six digits
      {"2", "1", 1, "8"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.corners);
    std::string input =
        Object("Project", "GENERAL",
               "   INTERFACE-VERSION = \"1.0\"\n   MAX-STOREY = " + c.storeys + "\n") +
        Object("Checks", "COMPLIANCE") +
        Object("System", "HVAC-SYSTEM",
               "   MULTIPLIER = " + c.systemMultiplier + "\n   HEAT-GEN-SEFF = 1\n");
    for (int z = 0; z < c.zones; ++z)
      input += Object("Zone " + std::to_string(z), "ZONE", "   AREA = 10\n");
    PROJECT project;
    Read(project, WriteInput(input));
    Calc(project);
    EXPECT_EQ(TextOf(project, "Zone 0", "N-CORNERS"), c.corners);
  }
}

TEST_F(ProjectCalcTest, StepsLogOnOneLineAndEndWithDone) {
  PROJECT project;
  ReadFixture(project);
  const std::size_t before = Log().size();
  Calc(project);
  // A dot after each zone. The store roof's door is larger than the roof: the
  // wall's warning, written to the log file at once, comes within the store's
  // calculation.
  EXPECT_EQ(Log().substr(before),
            "Starting calculation....\nWARNING: Total Area of Windows+Doors is bigger than the "
            "area of WALL: Store roof. Wall area has been increased to fit.\n. OK\nDone\n");
  EXPECT_NE(LogFile().find("increased to fit.\r\n"), std::string::npos);
  EXPECT_EQ(LogFile().find(" OK\nDone"), std::string::npos);
}

TEST_F(ProjectCalcTest, TotalStepsRunAfterTheComponents) {
  PROJECT project;
  ReadFixture(project);
  Calc(project);
  // Air permeability of every ZONE object, weighted by the exposed area that
  // the zone calculation sums from its walls (the input's AREA-SUR-EXT is
  // replaced): Office 50 x 2 + 30 (the floor is on the ground), Store the
  // roof raised to its door's 12: (5 x 130 x 2 + 10 x 12) / (260 + 12).
  EXPECT_EQ(TextOf(project, "Checks", "Q50-INF-AVE"), "5.22059");
}

TEST_F(ProjectCalcTest, SecondCalculationOfTheSameStoreChangesNothing) {
  PROJECT project;
  ReadFixture(project);
  Calc(project);
  const std::string first = project.ruvo.String_INP_MOD();
  Calc(project);
  EXPECT_EQ(project.ruvo.String_INP_MOD(), first);
}

TEST_F(ProjectCalcTest, SolarGainPassWritesNoProjectKeyword) {
  PROJECT project;
  ReadFixture(project);
  Calc(project);
  const std::string before = project.ruvo.String_INP_MOD();
  const std::size_t logBefore = Log().size();
  project.fSolarGainCheck(defaults, tables, guide);
  // Only the zones' own check keywords change, one progress dot a zone.
  const char *const written[] = {"SOLAR-GAIN-OVER-LIMIT", "SOLAR-GAIN-CHECK", "SOLAR-GAIN-LIMITS",
                                 "INTERNAL-BLINDS"};
  for (const char *zone : {"Office", "Store"})
    for (const char *keyword : written)
      EXPECT_NE(TextOf(project, zone, keyword), "<absent>") << zone << " " << keyword;
  const auto withoutWritten = [&](const std::string &store) {
    std::string kept;
    std::size_t begin = 0;
    while (begin < store.size()) {
      const std::size_t end = store.find('\n', begin);
      const std::string line = store.substr(begin, end - begin);
      bool drop = false;
      for (const char *keyword : written)
        drop = drop || line.find(std::string(" ") + keyword + " ") != std::string::npos;
      if (!drop)
        kept += line + "\n";
      begin = end == std::string::npos ? store.size() : end + 1;
    }
    return kept;
  };
  EXPECT_EQ(withoutWritten(project.ruvo.String_INP_MOD()), withoutWritten(before));
  EXPECT_EQ(Log().substr(logBefore), "Starting calculation..... OK\nDone\n");
}

TEST_F(ProjectCalcTest, OverheatingPassLeavesTheCoolingModeAtOverheating) {
  PROJECT project;
  ReadFixture(project);
  Calc(project);
  const std::size_t logBefore = Log().size();
  // The normal cooling results as the calculation left them.
  const char *const plain[] = {"Q-TR-COOL", "Q-VENT-COOL", "R-B-COOL", "Q-DEM-COOL-M-ROOM",
                               "Q-DEM-COOL-ROOM"};
  std::vector<std::vector<std::string>> before;
  for (const HVAC &system : project.hvacs)
    for (const ZONE &zone : system.zones) {
      before.emplace_back();
      for (const char *keyword : plain)
        before.back().push_back(project.ruvo.Vtext(zone.ObjectIndex(), keyword));
    }
  project.Calc_Overheating(defaults, tables, guide);
  EXPECT_EQ(project.ruvo.Vcod(project.generalIndex, "COOL-SET-POINT-MODE"), "OVERHEATING");
  // One dot per zone.
  EXPECT_EQ(Log().substr(logBefore), "Starting calculation..... OK\nDone\n");
  std::size_t k = 0;
  for (const HVAC &system : project.hvacs)
    for (const ZONE &zone : system.zones) {
      const int z = zone.ObjectIndex();
      SCOPED_TRACE(project.ruvo.ObjectAt(z).name);
      for (std::size_t i = 0; i < std::size(plain); ++i)
        EXPECT_EQ(project.ruvo.Vtext(z, plain[i]), before[k][i]) << plain[i];
      ++k;
      for (const char *keyword : {"Q-TR-COOL-OH", "Q-VENT-COOL-OH", "Q-DEM-COOL-ROOM-OH"})
        EXPECT_NE(project.ruvo.Vtext(z, keyword), " ") << keyword;
      EXPECT_EQ(project.ruvo.Vtext(z, "Q-VENT-COOL-NC"), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
      const double normal = project.ruvo.Vnum(z, "Q-DEM-COOL-ROOM");
      const double hot = project.ruvo.Vnum(z, "Q-DEM-COOL-ROOM-OH");
      EXPECT_EQ(
          project.ruvo.Vcod(z, "OVERHEATING-RISK"),
          OverheatingRisk(normal, hot, static_cast<int>(project.ruvo.Vnum(z, "SERVICE-STRATEGY"))));
    }
  Calc(project); // not set back by a later calculation
  EXPECT_EQ(project.ruvo.Vcod(project.generalIndex, "COOL-SET-POINT-MODE"), "OVERHEATING");
}

TEST_F(ProjectCalcTest, PhotovoltaicTotalIsCappedAtTheProjectMaximum) {
  PROJECT project;
  ReadFixture(project);
  project.fQ_PRIM_PV_MAX();
  EXPECT_DOUBLE_EQ(project.qPrimPvMax, 999999999);
  project.fQ_PRIM_PV(); // no photovoltaic systems
  EXPECT_DOUBLE_EQ(project.qPrimPv, 0);
}

// A collector on a wall whose openings leave less net area than the collector
// asks: the links read the net area, so it is worked out first. The wall faces
// south: a collector needs a compass orientation for its radiation.
TEST_F(ProjectCalcTest, CollectorLinksReadTheNetAreaOfTheSameCalculation) {
  const std::string input =
      Object("Project", "GENERAL", "   INTERFACE-VERSION = \"1.0\"\n") +
      Object("Checks", "COMPLIANCE") + project_test::BrickAndClearGlass() +
      Object("Panel", "SOLAR-COLLECTOR") +
      Object("System", "HVAC-SYSTEM", "   HEAT-GEN-SEFF = 1\n") +
      Object("Hall", "ZONE",
             "   AREA = 50\n   BR-LIGHT-CHECK = ( 1, 0, 0, 0, 1, 0, 0, 1 )\n"
             "   HEAT-SET-POINT = ( 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20 )\n") +
      Object("Hall south", "WALL",
             "   AREA = 30\n   ORIENTATION = S\n   SC-SYSTEM = YES\n   SC = \"Panel\"\n"
             "   SC-AREA = 25\n") +
      Object("Hall window", "WINDOW", "   AREA = 10\n");
  PROJECT project;
  Read(project, WriteInput(input));
  Calc(project);
  EXPECT_EQ(TextOf(project, "Panel", "INWALL-AREA"), "{ 20 }");
  Calc(project); // the links are made afresh, not appended
  EXPECT_EQ(TextOf(project, "Panel", "INWALL-AREA"), "{ 20 }");
  EXPECT_DOUBLE_EQ(ValueOf(project, "Panel", "WALL-N"), 1);
}

} // namespace
