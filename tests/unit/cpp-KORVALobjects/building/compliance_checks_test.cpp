// The COMPLIANCE record's building checks on the sample installation: the
// average air permeability, the overheating and solar-gain flags, the
// envelope U-value statistics of a fixture worked out by hand, and the
// compliance pass on the example building.
#include <cmath>
#include <string>
#include <vector>

#include "envelope_test_support.h"
#include "platform/numtext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::Head;
using envelope_test::Installed;
using envelope_test::Zone;
using project_test::Literal;
using project_test::Object;
using project_test::ReadFile;

std::string Fixture(const std::string &name) {
  return std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/compliance/" + name;
}

// The 63 keywords of the U-value statistics: the 17 element indexes, then the lists.
const std::vector<std::string> &StatisticKeywords() {
  static const std::vector<std::string> keywords = {
      "WALL-MAX",       "FLOOR-MAX",      "ROOF-MAX",      "P-ROOF-MAX",      "F-ROOF-MAX",
      "WINROOF-MAX",    "P-DOOR-MAX",     "H-DOOR-MAX",    "V-DOOR-MAX",      "S-VENT-MAX",
      "WALL-MIN",       "FLOOR-MIN",      "ROOF-MIN",      "WINROOF-MIN",     "P-DOOR-MIN",
      "H-DOOR-MIN",     "V-DOOR-MIN",     "ROOF-U-AVE",    "P-ROOF-U-AVE",    "F-ROOF-U-AVE",
      "WALL-U-AVE",     "FLOOR-U-AVE",    "WINDOW-U-AVE",  "P-DOOR-U-AVE",    "V-DOOR-U-AVE",
      "H-DOOR-U-AVE",   "S-VENT-U-AVE",   "WINROOF-U-AVE", "ROOFLIGHT-U-AVE", "BUILD-U-AVE",
      "ROOF-WIN-U-AVE", "WALL-WIN-U-AVE", "ROOF-U-MAX",    "P-ROOF-U-MAX",    "F-ROOF-U-MAX",
      "WALL-U-MAX",     "FLOOR-U-MAX",    "WINDOW-U-MAX",  "P-DOOR-U-MAX",    "V-DOOR-U-MAX",
      "H-DOOR-U-MAX",   "S-VENT-U-MAX",   "WINROOF-U-MAX", "ROOFLIGHT-U-MAX", "ROOF-U-MIN",
      "WALL-U-MIN",     "FLOOR-U-MIN",    "P-DOOR-U-MIN",  "V-DOOR-U-MIN",    "H-DOOR-U-MIN",
      "WINROOF-U-MIN",  "ROOF-AREA",      "WALL-AREA",     "FLOOR-AREA",      "WINDOW-AREA",
      "P-DOOR-AREA",    "V-DOOR-AREA",    "H-DOOR-AREA",   "S-VENT-AREA",     "ROOF-WIN-AREA",
      "WALL-WIN-AREA",  "WALL-WIN-U-MAX", "ROOF-WIN-U-MAX"};
  return keywords;
}
constexpr std::size_t kIndexKeywords = 17;

class ComplianceTest : public EnvelopeTest {
protected:
  // A store read from the input alone (no project build), with a COMPLIANCE
  // record on its COMPLIANCE object.
  void ReadStore(const std::string &input) {
    store.Init(WriteInput(input), definitions);
    record = COMPLIANCE();
    record.pos[kObject] = Index(store, "Checks");
  }
  void Statistics() { record.fU_VALUES_INF(defaults, tables, store); }
  std::string Result(const std::string &keyword) const {
    return store.Vtext(record.ObjectIndex(), keyword);
  }
  static int Index(const RUVO &ruvo, const std::string &name) {
    for (std::size_t i = 0; i < ruvo.objects.size(); ++i)
      if (ruvo.objects[i].name == name)
        return static_cast<int>(i);
    ADD_FAILURE() << "no object " << name;
    return -1;
  }

  RUVO store;
  COMPLIANCE record;
};

// Q50-INF-AVE: Q50-INF weighted by AREA-SUR-EXT x MULTIPLIER; without weight
// the plain weighted sum.
TEST_F(ComplianceTest, AirPermeabilityIsWeightedByExposedArea) {
  struct ZoneValues {
    const char *exposed, *multiplier, *q50;
  };
  struct Case {
    const char *label;
    std::vector<ZoneValues> zones;
    const char *average;
  };
  const Case cases[] = {
      {"two zones", {{"100", "1", "5"}, {"300", "1", "10"}}, "8.75"},   // 3500 / 400
      {"multiplier 3", {{"200", "1", "5"}, {"100", "3", "11"}}, "8.6"}, // 4300 / 500
      {"no exposed area", {{"0", "1", "5"}}, "0"},
      {"weights summing to 0", {{"10", "1", "5"}, {"-10", "1", "7"}}, "-20"}, // 50 - 70
      {"no zones", {}, "0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    std::string input = Head();
    for (std::size_t z = 0; z < c.zones.size(); ++z)
      input += Zone("Zone " + std::to_string(z));
    PROJECT project;
    Build(project, input);
    RUVO &ruvo = project.ruvo;
    for (std::size_t z = 0; z < c.zones.size(); ++z) {
      const int zone = EnvelopeTest::Index(project, "Zone " + std::to_string(z));
      ruvo.ModKey(zone, "AREA-SUR-EXT", c.zones[z].exposed);
      ruvo.ModKey(zone, "MULTIPLIER", c.zones[z].multiplier);
      ruvo.ModKey(zone, "Q50-INF", c.zones[z].q50);
    }
    project.compliances.front().fCalcInf(defaults, tables, ruvo);
    EXPECT_EQ(ruvo.Vtext(project.complianceIndex, "Q50-INF-AVE"), c.average);
  }
}

// The flags become "YES" from the first zone at risk or checked; otherwise
// they keep the value the input gave them.
TEST_F(ComplianceTest, FlagsAreSetByAnyZoneAndNeverReset) {
  struct Case {
    const char *label;
    std::vector<std::string> risks, solarChecks;
    const char *given, *overheat, *solar;
  };
  const Case cases[] = {
      {"one zone at risk, one checked",
       {"No risk", "Low risk", "No risk"},
       {"NO", "NO", "YES"},
       "NO",
       "YES",
       "YES"},
      {"no risk, none checked", {"No risk", "No risk"}, {"NO", "NO"}, "NO", "NO", "NO"},
      {"flags given YES", {"No risk"}, {"NO"}, "YES", "YES", "YES"},
      {"no zones", {}, {}, "NO", "NO", "NO"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    std::string input = Head();
    input.insert(input.find("BR-TYPE = NONE\n") + 15, std::string("   OVERHEAT-RISK = ") + c.given +
                                                          "\n   SOLAR-GAIN-CHECK = " + c.given +
                                                          "\n");
    for (std::size_t z = 0; z < c.risks.size(); ++z)
      input += Zone("Zone " + std::to_string(z));
    PROJECT project;
    Build(project, input);
    RUVO &ruvo = project.ruvo;
    for (std::size_t z = 0; z < c.risks.size(); ++z) {
      const int zone = EnvelopeTest::Index(project, "Zone " + std::to_string(z));
      ruvo.ModKey(zone, "OVERHEATING-RISK", c.risks[z]);
      ruvo.ModKey(zone, "SOLAR-GAIN-CHECK", c.solarChecks[z]);
    }
    COMPLIANCE &compliance = project.compliances.front();
    compliance.fOVERHEAT_CHECK(defaults, tables, ruvo);
    compliance.fSOLAR_GAIN_CHECK(defaults, tables, ruvo);
    EXPECT_EQ(ruvo.Vcod(project.complianceIndex, "OVERHEAT-RISK"), c.overheat);
    EXPECT_EQ(ruvo.Vcod(project.complianceIndex, "SOLAR-GAIN-CHECK"), c.solar);
  }
}

// The fixture's statistics, worked out by hand (element: class, orientation,
// area m2, U-value W/m2K):
//   South wall: WALL S 40 0.3 (with windows 0.8); North wall: WALL N 30 0.5 (0.5);
//   East wall: WALL E 10 0.5 (0.6), a tie with the north wall;
//   Zero wall: WALL W 5 0 (0): the lowest, never the highest;
//   South window: WINDOW S 6 1.5; Rooflight (in the pitched roof): ROOFLIGHT S 2 2.2;
//   Front door: P-DOOR S 2 2; Loading door: V-DOOR S 10 1.5; Lobby door: H-DOOR N 4 3;
//   Pitched roof: ROOF, P-ROOF S 50 0.2 (0.9); Flat roof: ROOF, F-ROOF H 100 0.25 (0.25);
//   Ground floor: FLOOR H 100 0.18;
//   Internal wall: 15 m2 in no class; the display window, the window of the
//   internal wall and the elements of the left-out system count nowhere.
// BUILD: area 350 (walls, the internal one included) + 8 (glazing) + 16 (doors)
// = 374 at position 0; N 30 + 4 = 34, E 10, S 40 + 50 + 6 + 2 + 2 + 10 = 110,
// W 5, H 200; A x U: N 15 + 12 = 27, E 5, S 12 + 10 + 9 + 4.4 + 4 + 15 = 54.4,
// W 0, H 25 + 18 = 43, in all 129.4; 129.4 / 374 = 0.345989.
TEST_F(ComplianceTest, EnvelopeStatisticsOfTheFixture) {
  ReadStore(ReadFile(Fixture("envelope.inp")));
  Statistics();
  const auto index = [this](const std::string &name) { return std::to_string(Index(store, name)); };
  const std::string z = "0, 0, 0, 0, 0, 0, 0, 0, 0"; // positions 1 to 9 without elements
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"WALL-MAX", index("North wall")}, // 0.5 first met; the east wall ties
      {"FLOOR-MAX", index("Ground floor")},
      {"ROOF-MAX", index("Flat roof")},
      {"P-ROOF-MAX", index("Pitched roof")},
      {"F-ROOF-MAX", index("Flat roof")},
      {"WINROOF-MAX", index("Rooflight")},
      {"P-DOOR-MAX", index("Front door")},
      {"H-DOOR-MAX", index("Lobby door")},
      {"V-DOOR-MAX", index("Loading door")},
      {"S-VENT-MAX", "-6666"},
      {"WALL-MIN", index("Zero wall")},
      {"FLOOR-MIN", index("Ground floor")},
      {"ROOF-MIN", index("Pitched roof")},
      {"WINROOF-MIN", index("South window")},
      {"P-DOOR-MIN", index("Front door")},
      {"H-DOOR-MIN", index("Lobby door")},
      {"V-DOOR-MIN", index("Loading door")},
      // 32 / 85; 35 / 150; 13.4 / 8
      {"WALL-U-AVE", "{ 0.376471, 0.3, 0, 0.5, 0, 0.5, 0, 0, 0, 0 }"},
      {"WALL-U-MAX", "{ 0.5, 0.3, 0, 0.5, 0, 0.5, 0, 0, 0, 0 }"},
      {"WALL-U-MIN", "{ 0, 0.3, 10, 0.5, 10, 0.5, 10, 0, 10, 10 }"},
      {"WALL-AREA", "{ 85, 40, 0, 10, 0, 30, 0, 5, 0, 0 }"},
      {"ROOF-U-AVE", "{ 0.233333, 0.2, 0, 0, 0, 0, 0, 0, 0, 0.25 }"},
      {"ROOF-U-MAX", "{ 0.25, 0.2, 0, 0, 0, 0, 0, 0, 0, 0.25 }"},
      {"ROOF-U-MIN", "{ 0.2, 0.2, 10, 10, 10, 10, 10, 10, 10, 0.25 }"},
      {"ROOF-AREA", "{ 150, 50, 0, 0, 0, 0, 0, 0, 0, 100 }"},
      {"P-ROOF-U-AVE", "{ 0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"P-ROOF-U-MAX", "{ 0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"F-ROOF-U-AVE", "{ 0.25, 0, 0, 0, 0, 0, 0, 0, 0, 0.25 }"},
      {"F-ROOF-U-MAX", "{ 0.25, 0, 0, 0, 0, 0, 0, 0, 0, 0.25 }"},
      {"FLOOR-U-AVE", "{ 0.18, 0, 0, 0, 0, 0, 0, 0, 0, 0.18 }"},
      {"FLOOR-U-MAX", "{ 0.18, 0, 0, 0, 0, 0, 0, 0, 0, 0.18 }"},
      {"FLOOR-U-MIN", "{ 0.18, 10, 10, 10, 10, 10, 10, 10, 10, 0.18 }"},
      {"FLOOR-AREA", "{ 100, 0, 0, 0, 0, 0, 0, 0, 0, 100 }"},
      {"WINDOW-U-AVE", "{ 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"WINDOW-U-MAX", "{ 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"WINDOW-AREA", "{ 6, 6, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"ROOFLIGHT-U-AVE", "{ 2.2, 2.2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"ROOFLIGHT-U-MAX", "{ 2.2, 2.2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"WINROOF-U-AVE", "{ 1.675, 1.675, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"WINROOF-U-MAX", "{ 2.2, 2.2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"WINROOF-U-MIN", "{ 1.5, 1.5, 10, 10, 10, 10, 10, 10, 10, 10 }"},
      {"P-DOOR-U-AVE", "{ 2, 2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"P-DOOR-U-MAX", "{ 2, 2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"P-DOOR-U-MIN", "{ 2, 2, 10, 10, 10, 10, 10, 10, 10, 10 }"},
      {"P-DOOR-AREA", "{ 2, 2, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"V-DOOR-U-AVE", "{ 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"V-DOOR-U-MAX", "{ 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"V-DOOR-U-MIN", "{ 1.5, 1.5, 10, 10, 10, 10, 10, 10, 10, 10 }"},
      {"V-DOOR-AREA", "{ 10, 10, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"H-DOOR-U-AVE", "{ 3, 0, 0, 0, 0, 3, 0, 0, 0, 0 }"},
      {"H-DOOR-U-MAX", "{ 3, 0, 0, 0, 0, 3, 0, 0, 0, 0 }"},
      {"H-DOOR-U-MIN", "{ 3, 10, 10, 10, 10, 3, 10, 10, 10, 10 }"},
      {"H-DOOR-AREA", "{ 4, 0, 0, 0, 0, 4, 0, 0, 0, 0 }"},
      {"S-VENT-U-AVE", "{ 0, " + z + " }"},
      {"S-VENT-U-MAX", "{ 0, " + z + " }"},
      {"S-VENT-AREA", "{ 0, " + z + " }"},
      // 27 / 34, 54.4 / 110, 43 / 200
      {"BUILD-U-AVE", "{ 0.345989, 0.494545, 0, 0.5, 0, 0.794118, 0, 0, 0, 0.215 }"},
      // walls with the window: 41 / 91, 21 / 46; roofs with the rooflight:
      // 39.4 / 152, 14.4 / 52
      {"WALL-WIN-U-AVE", "{ 0.450549, 0.456522, 0, 0.5, 0, 0.5, 0, 0, 0, 0 }"},
      {"WALL-WIN-AREA", "{ 91, 46, 0, 10, 0, 30, 0, 5, 0, 0 }"},
      {"WALL-WIN-U-MAX", "{ 0.8, 0.8, 0, 0.6, 0, 0.5, 0, 0, 0, 0 }"},
      {"ROOF-WIN-U-AVE", "{ 0.259211, 0.276923, 0, 0, 0, 0, 0, 0, 0, 0.25 }"},
      {"ROOF-WIN-AREA", "{ 152, 52, 0, 0, 0, 0, 0, 0, 0, 100 }"},
      {"ROOF-WIN-U-MAX", "{ 0.9, 0.9, 0, 0, 0, 0, 0, 0, 0, 0.25 }"},
  };
  ASSERT_EQ(expected.size(), StatisticKeywords().size());
  for (const auto &[keyword, text] : expected)
    EXPECT_EQ(Result(keyword), text) << keyword;

  // A second run starts from the first run's indexes and writes the same.
  std::vector<std::string> first;
  for (const std::string &keyword : StatisticKeywords())
    first.push_back(Result(keyword));
  Statistics();
  for (std::size_t k = 0; k < first.size(); ++k)
    EXPECT_EQ(Result(StatisticKeywords()[k]), first[k]) << StatisticKeywords()[k];
}

// Elements before any HVAC system and openings before any wall count
// nowhere; indexes that no element sets keep the values they had.
TEST_F(ComplianceTest, ElementsOutsideTheInputFormCountNowhere) {
  const std::string input =
      Object("Project", "GENERAL",
             "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
      Object("Checks", "COMPLIANCE", "   WALL-MAX = 42\n") +
      Object("C", "CONSTRUCTION", "   U-VALUE = 0.3\n") +
      Object("G", "GLASS", "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.6\n   U-VALUE = 1.5\n") +
      Object("Early wall", "WALL",
             "   CONSTRUCTION = \"C\"\n   TYPE = EXTERNAL\n   AREA = 10\n   NET-AREA = 10\n"
             "   U-VALUE = 1\n") +
      Object("Served", "HVAC-SYSTEM", "   TYPE = Central heating using water: convectors\n") +
      Object("Office", "ZONE", "   AREA = 100\n") +
      Object("Early window", "WINDOW", "   GLASS = \"G\"\n   AREA = 2\n   U-VALUE-VERT = 1.5\n") +
      Object("Early door", "DOOR", "   CONSTRUCTION = \"C\"\n   AREA = 2\n   U-VALUE = 2\n");
  ReadStore(input);
  Statistics();
  for (std::size_t k = 0; k < StatisticKeywords().size(); ++k) {
    const std::string &keyword = StatisticKeywords()[k];
    const std::string text = Result(keyword);
    if (keyword == "WALL-MAX")
      EXPECT_EQ(text, "42");
    else if (k < kIndexKeywords)
      EXPECT_EQ(text, "-6666") << keyword;
    else if (keyword.find("-U-MIN") != std::string::npos)
      EXPECT_EQ(text, "{ 10, 10, 10, 10, 10, 10, 10, 10, 10, 10 }") << keyword;
    else
      EXPECT_EQ(text, "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }") << keyword;
  }
}

// An orientation code id outside 1 to 9 has no position: the run stops,
// naming the element, before any list is written.
TEST_F(ComplianceTest, OrientationOutsideTheNinePositionsStops) {
  std::string text = ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  const std::string horizontal = "W,3,9,Horizontal,\n";
  text.insert(text.find(horizontal) + horizontal.size(), "W,3,10,Overhead,\n");
  definitions = TestFile("_orientations.csv");
  project_test::WriteFile(definitions, text);
  ZULD5::flibprotect(definitions.c_str(), SealSalt());
  std::string input = ReadFile(Fixture("envelope.inp"));
  input.replace(input.find("ORIENTATION = East"), 18, "ORIENTATION = Overhead");
  ReadStore(input);
  const std::string message = "\n\nERROR: WALL \"East wall\": ORIENTATION code id 10 is not an "
                              "orientation 1 to 9 of the envelope U-value statistics\n";
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Statistics();
      },
      testing::ExitedWithCode(1), Literal(message) + "$");
  EXPECT_NE(LogFile().find("ORIENTATION code id 10"), std::string::npos);
  EXPECT_EQ(Result("WALL-U-AVE"), " ");
}

// The compliance pass on the example building after its calculation and the
// solar-gain and overheating passes: the 63 statistics and both flags, every
// number finite.
TEST_F(ComplianceTest, ComplianceRunOfTheExampleBuilding) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  std::string text = ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  text.replace(text.find("BR-TYPE = NONE"), 14, "BR-TYPE = NEW-BUILDING");
  PROJECT project;
  Build(project, text);
  Calc(project);
  project.fSolarGainCheck(defaults, tables, guide);
  project.Calc_Overheating(defaults, tables, guide);
  project.compliances.front().Calc(defaults, tables, project.ruvo, "building1.inp");
  const RUVO &ruvo = project.ruvo;
  const int compliance = project.complianceIndex;
  for (std::size_t k = 0; k < StatisticKeywords().size(); ++k) {
    const std::string &keyword = StatisticKeywords()[k];
    SCOPED_TRACE(keyword);
    if (k < kIndexKeywords) {
      EXPECT_TRUE(std::isfinite(ruvo.Vnum(compliance, keyword)));
      continue;
    }
    const auto list = ruvo.Vlnum(compliance, keyword);
    ASSERT_EQ(list.size(), 10u);
    for (const double value : list)
      EXPECT_TRUE(std::isfinite(value));
  }
  for (const char *flag : {"OVERHEAT-RISK", "SOLAR-GAIN-CHECK"}) {
    const std::string word = ruvo.Vcod(compliance, flag);
    EXPECT_TRUE(word == "YES" || word == "NO") << flag << " " << word;
  }
  // The example's offices ask for the solar-gain check.
  EXPECT_EQ(ruvo.Vcod(compliance, "SOLAR-GAIN-CHECK"), "YES");
  EXPECT_EQ(ruvo.errors.errors.size(), 0u);
}

} // namespace
