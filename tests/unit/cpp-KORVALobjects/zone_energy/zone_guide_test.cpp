// The zone's compliance-guide values and its summer solar-gain check, each
// case's expected values worked out beside its inputs from the formulas, with
// the fixture libraries of tests/fixtures/zone_guide; then both steps on the
// sample installation and the example building.
#include <cmath>
#include <string>
#include <vector>

#include "envelope_test_support.h"
#include "platform/numtext.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Installed;
using envelope_test::SetCode;
using envelope_test::Zone;
using project_test::Literal;
using project_test::Object;

std::string GuideFixture(const std::string &name) {
  return std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/zone_guide/" + name;
}

// Rounding half away from zero to n decimals, as the check rounds.
double Round(const double x, const int n) {
  const double scale = std::pow(10.0, n);
  return std::round(x * scale) / scale;
}

class ZoneGuideTest : public EnvelopeTest {
protected:
  void SetUp() override {
    EnvelopeTest::SetUp();
    fixtureDefaults.Init(GuideFixture("defaults.lib"), 1);
    fixtureTables.Init(GuideFixture("tables.lib"), 1);
    fixtureGuide.Init(GuideFixture("guide.lib"), 1);
  }

  // One zone "Hall" under the system, with the walls given.
  void BuildHall(PROJECT &project, const std::string &walls = std::string()) {
    Build(project, Head() + Zone("Hall") + walls);
    zone = Index(project, "Hall");
    hvac = Index(project, "System");
  }
  ZONE &Hall(PROJECT &project) { return project.hvacs.at(0).zones.at(0); }

  static void SetNumber(RUVO &ruvo, const int object, const std::string &keyword,
                        const double value) {
    ruvo.ModKey(object, keyword, NumberText(value));
  }

  PROJECTDefaults fixtureDefaults;
  PROJECTTables fixtureTables;
  PROJECTTables fixtureGuide;
  int zone = 0;
  int hvac = 0;
};

// ------------------------------------------------------------ fan powers and heat recovery

// Code ids of the zone's ventilation (0: the keyword's default) and the lists
// and heat recovery they give; the zone's own fan powers are SFP-TU 0.7,
// VENT-SFP 1.8 and VENT-SFP-EXH 0.4.
struct FanPowerCase {
  const char *what;
  int systemType;  // HVAC TYPE
  int ventilation; // VENT-ZONE-HVAC (1 central)
  int supply;      // Q-V-TYPE (2 mechanical)
  int recovery;    // HEAT-REC-SYSTEM (1 none)
  int exhaust;     // VENT-MECH-EXH (1 yes)
  int exhaustKind; // VENT-MECH-EXH-ZUL
  const char *guideList;
  const char *zoneList;
  double heatRecovery;
};

const FanPowerCase kFanPowerCases[] = {
    {"no fans", 1, 3, 1, 1, 2, 1, nullptr, nullptr, -5555},
    {"tSYS_VENT 1 but no terminal units", 16, 3, 1, 1, 2, 1, nullptr, nullptr, -5555},
    {"terminal units of TYPE 14", 14, 3, 1, 1, 2, 1, "{1.14}", "{0.7}", -5555},
    {"natural supply", 1, 1, 1, 3, 2, 1, nullptr, nullptr, -5555},
    {"central without heat recovery", 1, 1, 2, 1, 2, 1, "{1.121}", "{1.8}", -1111},
    {"central with heat pipes", 1, 1, 2, 3, 2, 1, "{1.123}", "{1.8}", 0.63},
    {"remote exhaust", 1, 3, 1, 1, 1, 2, "{1.12}", "{0.4}", -5555},
    {"all three", 15, 1, 2, 2, 1, 1, "{1.15,1.122,1.11}", "{0.7,1.8,0.4}", 0.62},
};

TEST_F(ZoneGuideTest, FanPowerListsAndHeatRecoveryByTheTablesTheCodeIdsName) {
  for (const FanPowerCase &c : kFanPowerCases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildHall(project);
    RUVO &ruvo = project.ruvo;
    SetCode(ruvo, hvac, "TYPE", c.systemType);
    SetCode(ruvo, zone, "VENT-ZONE-HVAC", c.ventilation);
    SetCode(ruvo, zone, "Q-V-TYPE", c.supply);
    SetCode(ruvo, zone, "HEAT-REC-SYSTEM", c.recovery);
    SetCode(ruvo, zone, "VENT-MECH-EXH", c.exhaust);
    SetCode(ruvo, zone, "VENT-MECH-EXH-ZUL", c.exhaustKind);
    SetNumber(ruvo, zone, "SFP-TU", 0.7);
    SetNumber(ruvo, zone, "VENT-SFP", 1.8);
    SetNumber(ruvo, zone, "VENT-SFP-EXH", 0.4);
    const std::string guideBefore = ruvo.Vtext(zone, "HVACGUIDE-SFP");
    const std::string zoneBefore = ruvo.Vtext(zone, "SFP-LIST");
    Hall(project).fCOMP_GUIDE_NO(fixtureDefaults, fixtureTables, ruvo, fixtureGuide);
    EXPECT_EQ(ruvo.Vtext(zone, "HVACGUIDE-SFP"), c.guideList ? c.guideList : guideBefore);
    EXPECT_EQ(ruvo.Vtext(zone, "SFP-LIST"), c.zoneList ? c.zoneList : zoneBefore);
    EXPECT_EQ(ruvo.Vnum(zone, "HVACGUIDE-HEAT-REC"), c.heatRecovery);
    if (c.guideList != nullptr) {
      EXPECT_EQ(ruvo.Vlnum(zone, "HVACGUIDE-SFP").size(), ruvo.Vlnum(zone, "SFP-LIST").size());
    }
  }
}

// The zone calculation writes the guide values last, and only in the actual
// building of a compliance run.
TEST_F(ZoneGuideTest, GuideValuesOnlyInTheActualBuildingOfAComplianceRun) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  struct RunCase {
    const char *building; // ACT-NOT
    const char *runType;  // BR-TYPE
    bool written;
  };
  const RunCase cases[] = {{"ACT", "NEW-BUILDING", true},
                           {"ACT", "MATERIAL-ALTERATION", false},
                           {"ACT", "NONE", false},
                           {"NOT", "NEW-BUILDING", false}};
  for (const RunCase &c : cases) {
    SCOPED_TRACE(std::string(c.building) + " " + c.runType);
    PROJECT project;
    BuildHall(project);
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(project.generalIndex, "ACT-NOT", c.building);
    ruvo.ModKey(project.complianceIndex, "BR-TYPE", c.runType);
    SetNumber(ruvo, zone, "NOT-CASE", 5);
    SetNumber(ruvo, project.generalIndex, "NOT-CASE", 5);
    const std::string before = ruvo.Vtext(zone, "HVACGUIDE-DSP-LIGHT");
    Calc(project);
    if (c.written) {
      EXPECT_EQ(Num(project, "Hall", "HVACGUIDE-DSP-LIGHT"), -1111);
      EXPECT_EQ(Num(project, "Hall", "HVACGUIDE-HEAT-REC"), -5555);
    } else {
      EXPECT_EQ(ruvo.Vtext(zone, "HVACGUIDE-DSP-LIGHT"), before);
    }
  }
}

// ------------------------------------------------------------ lighting efficacies

struct LightingCase {
  const char *what;
  int lightCase; // LIGHT-CASE: 1 lamp type, 2 wattage, 3 efficacies
  int lampType;  // LIGHT-TYPE code id
  int zoneClass; // DRIVER2A
  double area, illuminance, design, watts, factor, lampEfficacy, outputRatio;
  double luminaire, lamp; // expected, lm/W
};

// Fixture values: tLUMINOUS-EFFICACY[r, c] = 10 r + c, tLIG_OUT_RATIO 0.5, 0.8,
// 0, 0.4 by zone class + 1, dLIGHT_PWR_DENS 10, dNOT_LUMIN_EFF_I2017 200. Zone
// class 0, the sample activities' class, reads the first output ratio instead
// of stopping at column 0.
const LightingCase kLightingCases[] = {
    {"lamp type, class 0", 1, 5, 0, 100, 400, 500, 0, 1, 0, 0, 15, 15 / 0.5},
    {"lamp type, class 1", 1, 7, 1, 100, 400, 500, 0, 1, 0, 0, 27, 27 / 0.8},
    {"lamp type, no output ratio", 1, 6, 2, 100, 400, 500, 0, 1, 0, 0, 36, 0},
    {"lamp type, class 3", 1, 1, 3, 100, 400, 500, 0, 1, 0, 0, 41, 41 / 0.4},
    // X = 100 W / (A Ed), luminaire = F x 200 / X.
    {"wattage given", 2, 5, 3, 100, 400, 500, 1000, 1, 0, 0, 200 / (100 * 1000 / (100 * 500.0)),
     200 / (100 * 1000 / (100 * 500.0)) / 0.4},
    {"no wattage, no design illuminance", 2, 5, 0, 100, 400, -6666, 0, 0.9, 0, 0,
     0.9 * 200 / (100 * (10 * 100) / (100 * 400.0)),
     0.9 * 200 / (100 * (10 * 100) / (100 * 400.0)) / 0.5},
    {"design illuminance 0", 2, 5, 1, 50, 300, 0, 400, 1, 0, 0, 200 / (100 * 400 / (50 * 300.0)),
     200 / (100 * 400 / (50 * 300.0)) / 0.8},
    {"no area", 2, 5, 0, 0, 400, 500, 1000, 1, 0, 0, 0, 0},
    {"no area and no wattage", 2, 5, 0, 0, 400, 500, 0, 1, 0, 0, 0, 0},
    {"no illuminance at all", 2, 5, 0, 100, 0, 0, 1000, 1, 0, 0, 0, 0},
    {"efficacies given", 3, 5, 0, 100, 400, 500, 0, 1, 80, 0.6, 80 * 0.6, 80},
};

TEST_F(ZoneGuideTest, LuminaireOrLampEfficacyAndTheGuideValueOfTheActivity) {
  for (const LightingCase &c : kLightingCases) {
    for (const int first : {1, 0}) {
      SCOPED_TRACE(std::string(c.what) + (first == 1 ? ", luminaire asked" : ", lamp asked"));
      PROJECT project;
      BuildHall(project);
      RUVO &ruvo = project.ruvo;
      SetCode(ruvo, zone, "LIGHT-CASE", c.lightCase);
      SetCode(ruvo, zone, "LIGHT-TYPE", c.lampType);
      SetNumber(ruvo, zone, "DRIVER2A", c.zoneClass);
      SetNumber(ruvo, zone, "AREA", c.area);
      SetNumber(ruvo, zone, "LIGHT-ILLUM", c.illuminance);
      SetNumber(ruvo, zone, "LIGHT-LUX-DESIGN", c.design);
      SetNumber(ruvo, zone, "LIGHT-ACT-WATT", c.watts);
      SetNumber(ruvo, zone, "LIGHT-FACTOR-EQU", c.factor);
      SetNumber(ruvo, zone, "LAMP-BALLAST-EFF", c.lampEfficacy);
      SetNumber(ruvo, zone, "LIGHT-OUTPUT-RATIO", c.outputRatio);
      ruvo.ModKey(zone, "BR-LIGHT-CHECK",
                  first == 1 ? "{ 1, 0, 0, 0, 1, 0, 0, 2 }" : "{ 0, 0, 0, 0, 1, 0, 0, 2 }");
      const std::string lumBefore = ruvo.Vtext(zone, "LIGHT-EFF-LUMIN");
      const std::string lampBefore = ruvo.Vtext(zone, "LIGHT-EFF-LAMP");
      Hall(project).fCOMP_GUIDE_NO(fixtureDefaults, fixtureTables, ruvo, fixtureGuide);
      if (first == 1) {
        ExpectStored(ruvo.Vnum(zone, "LIGHT-EFF-LUMIN"), c.luminaire, "LIGHT-EFF-LUMIN");
        EXPECT_EQ(ruvo.Vtext(zone, "LIGHT-EFF-LAMP"), lampBefore);
        EXPECT_EQ(ruvo.Vnum(zone, "HVACGUIDE-LIGHT"), 61);
      } else {
        ExpectStored(ruvo.Vnum(zone, "LIGHT-EFF-LAMP"), c.lamp, "LIGHT-EFF-LAMP");
        EXPECT_EQ(ruvo.Vtext(zone, "LIGHT-EFF-LUMIN"), lumBefore);
        EXPECT_EQ(ruvo.Vnum(zone, "HVACGUIDE-LIGHT"), 60);
      }
      EXPECT_TRUE(std::isfinite(ruvo.Vnum(zone, "LIGHT-EFF-LUMIN")));
    }
  }
}

TEST_F(ZoneGuideTest, DisplayLightingGuideOnlyWithDisplayLighting) {
  for (const double display : {0.0, -1.0, 5.0}) {
    SCOPED_TRACE(display);
    PROJECT project;
    BuildHall(project);
    SetNumber(project.ruvo, zone, "LIGHT-DISP-PW-ORI", display);
    Hall(project).fCOMP_GUIDE_NO(fixtureDefaults, fixtureTables, project.ruvo, fixtureGuide);
    EXPECT_EQ(project.ruvo.Vnum(zone, "HVACGUIDE-DSP-LIGHT"), display > 0 ? 23 : -1111);
  }
}

// A zone class below 0 asks for row 0 of the luminous efficacies: the library
// stops the run with its message.
TEST_F(ZoneGuideTest, ZoneClassBelowZeroStopsAtTheEfficacyTable) {
  PROJECT project;
  BuildHall(project);
  SetCode(project.ruvo, zone, "LIGHT-CASE", 1);
  SetNumber(project.ruvo, zone, "DRIVER2A", -1);
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Hall(project).fCOMP_GUIDE_NO(fixtureDefaults, fixtureTables, project.ruvo, fixtureGuide);
      },
      testing::ExitedWithCode(1), Literal("Wrong index in Table: tLUMINOUS-EFFICACY R: 0"));
}

// ------------------------------------------------------------ solar-gain limits

struct SolarCase {
  const char *what;
  int zoneClass; // DRIVER2A
  double wallArea;
  const char *facadeWidth; // as the store text, finer than six digits
  double roofArea, floorArea, height;
  int checkAsked;   // SOLAR-GAIN-CHECK code id: 1 YES, 2 NO
  int systemType;   // HVAC TYPE: 1 heating only, 15 cooling
  const char *gain; // SOLAR-GAIN kWh, as the store text
  double L1, L2, L3;
  const char *over, *applies;
};

// Fixture values: TSOL_DUB 100, 200, 300; dSOL_WIN_HEIGHT 1.5, dSOL_ROOF_AREA1
// 0.1, dSOL_ROOF_AREA2 0.25, dSOL_ZONE_HEIGHT 6. P is worked out in the test
// from the gain and L3.
const SolarCase kSolarCases[] = {
    {"facade, under", 0, 30, "8", 50, 40, 3, 1, 1, "1000", 100 * 8 * 1.5, 0, 100 * 8 * 1.5, "NO",
     "YES"},
    {"facade, class 1, over", 1, 30, "8", 50, 40, 3, 1, 1, "1300", 1200, 0, 1200, "YES", "YES"},
    {"facade, equal after rounding", 0, 30, "8", 0, 0, 3, 1, 1, "1200.004", 1200, 0, 1200, "NO",
     "YES"},
    {"facade, over after rounding", 0, 30, "8", 0, 0, 3, 1, 1, "1200.006", 1200, 0, 1200, "YES",
     "YES"},
    {"facade, limit rounded down to the gain", 0, 30, "8.000002", 0, 0, 3, 1, 1, "1200.004",
     100 * 8.000002 * 1.5, 0, 100 * 8.000002 * 1.5, "NO", "YES"},
    {"facade, negative width", 0, 30, "-2", 0, 0, 3, 1, 1, "10", 100 * -2 * 1.5, 0, 0, "YES",
     "YES"},
    {"no walls, roof larger", 0, 0, "8", 50, 40, 3, 1, 1, "900", 0, 200 * 50 * 0.1, 1000, "NO",
     "YES"},
    {"no walls, floor larger", 1, 0, "8", 40, 60, 3, 1, 1, "1300", 0, 200 * 60 * 0.1, 1200, "YES",
     "YES"},
    {"no walls, no roof or floor", 0, 0, "8", 0, 0, 3, 1, 1, "0.004", 0, 0, 0, "NO", "YES"},
    {"class 2, lower than the height", 2, 30, "8", 50, 40, 5.99, 1, 1, "900", 0, 200 * 50 * 0.1,
     1000, "NO", "YES"},
    {"class 2, at the height", 2, 30, "8", 50, 40, 6, 1, 1, "2000", 0, 300 * 50 * 0.25, 3750, "NO",
     "YES"},
    {"class 2, above the height", 2, 30, "8", 30, 40, 9, 1, 1, "3001", 0, 300 * 40 * 0.25, 3000,
     "YES", "YES"},
    {"class 3, gain rounding to 0", 3, 30, "8", 50, 40, 3, 1, 1, "0.004", 0, 0, 0, "NO", "YES"},
    {"class 3, gain rounding above 0", 3, 30, "8", 50, 40, 3, 1, 1, "0.006", 0, 0, 0, "YES", "YES"},
    {"not asked, heating only", 0, 30, "8", 50, 40, 3, 2, 1, "5000", 1200, 0, 1200, "NO", "NO"},
    {"not asked, cooling system", 0, 30, "8", 50, 40, 3, 2, 15, "5000", 1200, 0, 1200, "YES",
     "YES"},
};

TEST_F(ZoneGuideTest, SolarGainLimitsAtTheirEdges) {
  for (const SolarCase &c : kSolarCases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildHall(project);
    RUVO &ruvo = project.ruvo;
    SetNumber(ruvo, zone, "DRIVER2A", c.zoneClass);
    SetNumber(ruvo, zone, "AREA-WALL", c.wallArea);
    ruvo.ModKey(zone, "EXPOSED-FACADE-WIDTH", c.facadeWidth);
    SetNumber(ruvo, zone, "AREA-ROOF", c.roofArea);
    SetNumber(ruvo, zone, "AREA-FLOOR", c.floorArea);
    SetNumber(ruvo, zone, "HEIGHT", c.height);
    SetCode(ruvo, zone, "SOLAR-GAIN-CHECK", c.checkAsked);
    SetCode(ruvo, hvac, "TYPE", c.systemType);
    ruvo.ModKey(zone, "SOLAR-GAIN", c.gain);
    Hall(project).fSolarGainCheck(fixtureDefaults, fixtureTables, ruvo);

    const bool applies = std::string(c.applies) == "YES";
    const double gain = ParseNumber(c.gain);
    const double P = applies && c.L3 > 0 ? Round((gain - c.L3) / c.L3 * 100, 1) : 0;
    EXPECT_EQ(ruvo.Vcod(zone, "SOLAR-GAIN-OVER-LIMIT"), c.over);
    EXPECT_EQ(ruvo.Vcod(zone, "SOLAR-GAIN-CHECK"), c.applies);
    const auto limits = ruvo.Vlnum(zone, "SOLAR-GAIN-LIMITS");
    ASSERT_EQ(limits.size(), 5u);
    ExpectStored(limits[0], c.L1, "L1");
    ExpectStored(limits[1], c.L2, "L2");
    EXPECT_EQ(limits[2], 0);
    ExpectStored(limits[3], c.L3, "L3");
    ExpectStored(limits[4], P, "P");
  }
}

// The five figures as one list in default formatting; P negative under the limit.
TEST_F(ZoneGuideTest, SolarGainLimitsListText) {
  PROJECT project;
  BuildHall(project);
  RUVO &ruvo = project.ruvo;
  SetNumber(ruvo, zone, "DRIVER2A", 0);
  SetNumber(ruvo, zone, "AREA-WALL", 30);
  SetNumber(ruvo, zone, "EXPOSED-FACADE-WIDTH", 8);
  SetCode(ruvo, zone, "SOLAR-GAIN-CHECK", 1);
  SetNumber(ruvo, zone, "SOLAR-GAIN", 1000);
  Hall(project).fSolarGainCheck(fixtureDefaults, fixtureTables, ruvo);
  EXPECT_EQ(ruvo.Vtext(zone, "SOLAR-GAIN-LIMITS"), "{ 1200, 0, 0, 1200, -16.7 }");

  // Without a climate table the -5555 enters the limit: a negative facade limit
  // leaves no applicable limit, and any gain is over it.
  PROJECTTables none;
  Hall(project).fSolarGainCheck(fixtureDefaults, none, ruvo);
  EXPECT_EQ(ruvo.Vtext(zone, "SOLAR-GAIN-LIMITS"), "{ -66660, 0, 0, 0, 0 }");
  EXPECT_EQ(ruvo.Vcod(zone, "SOLAR-GAIN-OVER-LIMIT"), "YES");

  // A record without a GENERAL object reads the Dublin table.
  Hall(project).pos[kGeneral] = -1;
  Hall(project).fSolarGainCheck(fixtureDefaults, fixtureTables, ruvo);
  EXPECT_EQ(ruvo.Vtext(zone, "SOLAR-GAIN-LIMITS"), "{ 1200, 0, 0, 1200, -16.7 }");
}

// ------------------------------------------------------------ internal blinds

std::string ExternalWall(const std::string &name) {
  return Object(name, "WALL",
                "   CONSTRUCTION = \"Wall 0.21\"\n   TYPE = EXTERNAL\n   AREA = 30\n"
                "   LENGTH = 10\n");
}
std::string Window(const std::string &name, const std::string &position) {
  return Object(name, "WINDOW",
                "   GLASS = \"Glass 1.4\"\n   AREA = 2\n   SHADING-POSITION = " + position + "\n");
}

TEST_F(ZoneGuideTest, InternalBlindsOfAnyExternalWindow) {
  struct BlindsCase {
    const char *what;
    std::string walls;
    const char *notExternal; // a wall turned away from the outside after set-up
    const char *expected;
  };
  const BlindsCase cases[] = {
      {"no windows", ExternalWall("A"), nullptr, "NO"},
      {"blinds outside", ExternalWall("A") + Window("A1", "OUTSIDE"), nullptr, "NO"},
      {"second wall's second window inside",
       ExternalWall("A") + Window("A1", "NONE") + ExternalWall("B") + Window("B1", "OUTSIDE") +
           Window("B2", "INSIDE"),
       nullptr, "YES"},
      {"inside, but the wall is not external",
       ExternalWall("A") + Window("A1", "OUTSIDE") + ExternalWall("B") + Window("B1", "INSIDE"),
       "B", "NO"},
  };
  for (const BlindsCase &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildHall(project, c.walls);
    if (c.notExternal != nullptr)
      project.ruvo.ModKey(Index(project, c.notExternal), "TYPE", "Underground");
    Hall(project).fSolarGainCheck(fixtureDefaults, fixtureTables, project.ruvo);
    EXPECT_EQ(project.ruvo.Vcod(zone, "INTERNAL-BLINDS"), c.expected);
  }
}

// ------------------------------------------------------------ on the sample installation

// The sample tables and defaults that both steps read, in the shape they are
// indexed, and a guide table for every name the code ids build.
TEST_F(ZoneGuideTest, SampleLibrariesHoldEveryTableTheStepsName) {
  PROJECTTables guide;
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  PROJECT project;
  BuildHall(project);
  const RUVO &ruvo = project.ruvo;
  const auto codes = [&](const int object, const std::string &keyword) {
    int n = 0;
    while (ruvo.Vcod(object, keyword, n + 1) != " ")
      ++n;
    return n;
  };
  const int systemTypes = codes(hvac, "TYPE");
  for (int t = 1; t <= systemTypes; ++t)
    if (tables.Value("tSYS_VENT", 1, t) == 1 && (t == 14 || t == 15)) {
      EXPECT_NE(guide.Value("tCOMPGUIDE_ZONE_SFP_" + std::to_string(t), 1, 1), -5555) << t;
    }
  for (int r = 1; r <= codes(zone, "HEAT-REC-SYSTEM"); ++r) {
    EXPECT_NE(guide.Value("tCOMPGUIDE_ZONE_SFP_1_2_" + std::to_string(r), 1, 1), -5555) << r;
    if (r > 1) {
      EXPECT_NE(guide.Value("tCOMPGUIDE_ZONE_HREC_" + std::to_string(r), 1, 1), -5555) << r;
    }
  }
  for (int x = 1; x <= codes(zone, "VENT-MECH-EXH-ZUL"); ++x)
    EXPECT_NE(guide.Value("tCOMPGUIDE_ZONE_SFP_1_" + std::to_string(x), 1, 1), -5555) << x;
  for (const char *name : {"tCOMPGUIDE_LIG_1", "tCOMPGUIDE_LIG_0", "tCOMPGUIDE_DSP_LIG"})
    EXPECT_NE(guide.Value(name, 1, 1), -5555) << name;

  // Rows and columns as indexed: the last cell present, the next one past the end.
  struct Shape {
    std::string name;
    int rows, columns;
  };
  const Shape shapes[] = {
      {"TSOL_" + ruvo.Vcod(project.generalIndex, "WEATHER"), 1, 3},
      {"tSYS_COOL", 1, systemTypes},
      {"tLUMINOUS-EFFICACY", 4, codes(zone, "LIGHT-TYPE")}, // zone classes 0 to 3
      {"tLIG_OUT_RATIO", 1, 4},
  };
  for (const Shape &s : shapes) {
    EXPECT_NE(tables.Value(s.name, s.rows, s.columns), -5555) << s.name;
    EXPECT_EQ(tables.Value(s.name, s.rows, s.columns + 1), -5555) << s.name;
    EXPECT_EQ(tables.Value(s.name, s.rows + 1, 1), -5555) << s.name;
  }
  EXPECT_EQ(codes(project.generalIndex, "WEATHER"), 1);
  for (const char *name : {"dSOL_WIN_HEIGHT", "dSOL_ROOF_AREA1", "dSOL_ROOF_AREA2",
                           "dSOL_ZONE_HEIGHT", "dLIGHT_PWR_DENS", "dNOT_LUMIN_EFF_I2017"})
    EXPECT_NE(defaults.Value(name), -5555) << name;
}

// The guide values come with the zone calculation of the actual building of a
// compliance run only; the solar-gain pass leaves its keywords on every zone of
// the example building.
TEST_F(ZoneGuideTest, ExampleBuildingCarriesGuideValuesAndSolarGainCheck) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  std::string input = project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  for (const char *runType : {"NONE", "NEW-BUILDING"}) {
    SCOPED_TRACE(runType);
    std::string text = input;
    text.replace(text.find("BR-TYPE = NONE"), 14, std::string("BR-TYPE = ") + runType);
    PROJECT project;
    Build(project, text);
    Calc(project);
    project.fSolarGainCheck(defaults, tables, guide);
    const bool compliance = std::string(runType) == "NEW-BUILDING";
    for (const char *name : {"Ground floor office", "First floor office"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(Num(project, name, "HVACGUIDE-LIGHT") == guide.Value("tCOMPGUIDE_LIG_1", 1, 1),
                compliance);
      if (compliance) {
        EXPECT_EQ(Num(project, name, "HVACGUIDE-HEAT-REC"), -5555);
        EXPECT_EQ(Num(project, name, "HVACGUIDE-DSP-LIGHT"), -1111);
        // The office asks for the luminaire efficacy: fluorescent lamps of class 0.
        ExpectStored(Num(project, name, "LIGHT-EFF-LUMIN"), Cell("tLUMINOUS-EFFICACY", 1, 5),
                     "LIGHT-EFF-LUMIN");
      }
      // The office asks for the check; the radiators do not cool.
      EXPECT_EQ(Word(project, name, "SOLAR-GAIN-CHECK"), "YES");
      const auto limits = List(project, name, "SOLAR-GAIN-LIMITS");
      ASSERT_EQ(limits.size(), 5u);
      ExpectStored(limits[0],
                   Cell("TSOL_DUB", 1, 1) * Num(project, name, "EXPOSED-FACADE-WIDTH") *
                       Default("dSOL_WIN_HEIGHT"),
                   "L1");
      EXPECT_EQ(limits[3], limits[0]);
      // Over the limit when the summer gain, to 2 decimals, exceeds the limit.
      const double gain = std::round(Num(project, name, "SOLAR-GAIN") * 100) / 100;
      const double limit = std::round(limits[3] * 100) / 100;
      EXPECT_EQ(Word(project, name, "SOLAR-GAIN-OVER-LIMIT"), gain > limit ? "YES" : "NO");
      ExpectStored(
          limits[4],
          std::round((Num(project, name, "SOLAR-GAIN") - limits[3]) / limits[3] * 1000) / 10, "P");
      EXPECT_EQ(Word(project, name, "INTERNAL-BLINDS"), "NO");
    }
  }
}

// A compliance run of the example building through the calculation, the
// solar-gain pass and the overheating pass: every number the zones carry is
// finite, each zone has its risk, and the overheating pass leaves the plain
// cooling results as they were.
TEST_F(ZoneGuideTest, ExampleBuildingResultsAreFiniteAndCarryTheRegulationChecks) {
  guide.Init(Installed("LUMBALib/LUMBAIElibraryTabHVG.lib"), 1);
  std::string text = project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  text.replace(text.find("BR-TYPE = NONE"), 14, "BR-TYPE = NEW-BUILDING");
  PROJECT project;
  Build(project, text);
  Calc(project);
  project.fSolarGainCheck(defaults, tables, guide);
  const char *const zones[] = {"Ground floor office", "First floor office"};
  const char *const plain[] = {"Q-TR-COOL",   "Q-VENT-COOL",       "R-B-COOL",
                               "Q-LOSS-COOL", "Q-DEM-COOL-M-ROOM", "Q-DEM-COOL-ROOM"};
  std::vector<std::string> before;
  for (const char *name : zones)
    for (const char *keyword : plain)
      before.push_back(project.ruvo.Vtext(Index(project, name), keyword));
  project.Calc_Overheating(defaults, tables, guide);
  std::size_t k = 0;
  for (const char *name : zones) {
    SCOPED_TRACE(name);
    const int zone = Index(project, name);
    for (const char *keyword : plain)
      EXPECT_EQ(project.ruvo.Vtext(zone, keyword), before[k++]) << keyword;
    for (const char *keyword : {"Q-TR-COOL-OH", "Q-VENT-COOL-OH", "R-B-COOL-OH",
                                "Q-DEM-COOL-M-ROOM-OH", "Q-DEM-COOL-ROOM-OH"})
      EXPECT_NE(project.ruvo.Vtext(zone, keyword), " ") << keyword;
    EXPECT_NE(project.ruvo.Vcodid(zone, "OVERHEATING-RISK"), 0);
    for (const char *keyword : {"SOLAR-GAIN-LIMITS", "SOLAR-GAIN-OVER-LIMIT", "INTERNAL-BLINDS",
                                "HVACGUIDE-LIGHT", "HVACGUIDE-HEAT-REC"})
      EXPECT_NE(project.ruvo.Vtext(zone, keyword), " ") << keyword;
    for (const auto &entry : project.ruvo.ObjectAt(zone).keys) {
      const std::string &value = entry.second.Text();
      EXPECT_EQ(value.find("nan"), std::string::npos) << entry.first << " = " << value;
      EXPECT_EQ(value.find("inf"), std::string::npos) << entry.first << " = " << value;
    }
  }
}

} // namespace
