// The zone lighting chain: installed power, daylight, controls and the
// monthly lighting energy, each against values worked out here from the
// formulas, the zone's inputs and the sample library values.
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>
#include <unistd.h>

#include "envelope_test_support.h"
#include "store/valuetext.h"
#include "zone_energy/lighting_control.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;
using project_test::Object;
using project_test::ReadFile;

// A wall of the zone: TYPE-ENV, ORIENTATION, AREA, LENGTH; its windows follow it.
std::string Surface(const std::string &name, const std::string &kind,
                    const std::string &orientation, double area, double length) {
  return Object(name, "WALL",
                "   CONSTRUCTION = \"Wall 0.21\"\n   TYPE = EXTERNAL\n   TYPE-ENV = " + kind +
                    "\n   ORIENTATION = " + orientation + "\n   AREA = " + NumberText(area) +
                    "\n   LENGTH = " + NumberText(length) +
                    "\n   PITCH = " + (kind == "Roof" ? "0" : "90") + "\n");
}
// A window without frame, so that its glazed area is its area.
std::string Opening(const std::string &name, double area, const std::string &more = "") {
  return Object(name, "WINDOW",
                "   GLASS = \"Glass 1.4\"\n   FRAME-FACTOR = 0\n   AREA = " + NumberText(area) +
                    "\n" + more);
}

class LightingTest : public EnvelopeTest {
protected:
  static ZONE &Record(PROJECT &project) { return project.hvacs.at(0).zones.at(0); }
  void Set(PROJECT &project, const std::string &keyword, const std::string &value) {
    project.ruvo.ModKey(Index(project, "Hall"), keyword, value);
  }
  double Hall(const PROJECT &project, const std::string &keyword) const {
    return Num(project, "Hall", keyword);
  }
  // Power factor of the zone geometry: the curve of ACT_PDC_65 (column DRIVER2B + 1).
  double ActualFactor(double x, int column = 2) const {
    const double a = Cell("ACT_PDC_65", 1, column), b = Cell("ACT_PDC_65", 2, column),
                 c = Cell("ACT_PDC_65", 3, column);
    return (x < 0 ? c : a * x * x + b * x + c) / Default("dNOT_LIGHT_MAINT_FAC");
  }
  // The "Hall" of 100 m2 with one 100 m2 wall facing south: a wall-to-floor ratio of 1.
  void BuildHall(PROJECT &project, const std::string &general = "", const std::string &zone = "") {
    Build(project, Head(general) + Zone("Hall", zone) + Surface("Wall", "Wall", "South", 100, 10));
    Calc(project);
  }
};

// ---------------------------------------------------------------- installed power

TEST_F(LightingTest, InstalledPowerByTheWayTheLightingIsGiven) {
  const double F = ActualFactor(1);
  const double reference = Default("dNOT_LUMIN_EFF_I2017");
  struct Case {
    const char *name;
    std::string keywords; // keyword=value pairs, one a line
    double power;         // LIGHT-PW-ORI W/m2
  };
  const Case cases[] = {
      {"wattage, design illuminance not given", "LIGHT-CASE=DESIGN\nLIGHT-LUX-DESIGN=-6666\n", 10},
      {"wattage, design illuminance 0", "LIGHT-CASE=DESIGN\nLIGHT-LUX-DESIGN=0\n", 10},
      {"wattage, designed for less light: scaled up", "LIGHT-CASE=DESIGN\nLIGHT-LUX-DESIGN=250\n",
       500 * 1000 / 250.0 / 100},
      {"wattage, designed for more light: not scaled down",
       "LIGHT-CASE=DESIGN\nLIGHT-LUX-DESIGN=750\n", 10},
      {"no wattage: the default density", "LIGHT-CASE=DESIGN\nLIGHT-ACT-WATT=0\n",
       Default("dLIGHT_PWR_DENS")},
      {"wattage without floor area", "LIGHT-CASE=DESIGN\nAREA=0\n", -1},
      {"efficiencies, the larger illuminance",
       "LIGHT-CASE=CHOSEN\nLIGHT-LUX-DESIGN=750\nLAMP-BALLAST-EFF=60\nLIGHT-OUTPUT-RATIO=0.8\n",
       F * 7.5 * reference / (0.8 * 60)},
      {"efficiencies, design illuminance 0 as not given",
       "LIGHT-CASE=CHOSEN\nLIGHT-LUX-DESIGN=0\nLAMP-BALLAST-EFF=60\nLIGHT-OUTPUT-RATIO=0.8\n",
       F * 5 * reference / (0.8 * 60)},
      {"efficiencies, lamp efficacy 0", "LIGHT-CASE=CHOSEN\nLAMP-BALLAST-EFF=0\n", -1},
      {"efficiencies, output ratio 0",
       "LIGHT-CASE=CHOSEN\nLAMP-BALLAST-EFF=60\nLIGHT-OUTPUT-RATIO=0\n", -1},
      {"efficiencies, no floor ratio: the constant term alone",
       "LIGHT-CASE=CHOSEN\nLAMP-BALLAST-EFF=60\nLIGHT-OUTPUT-RATIO=1\nLIGHT-WALL/"
       "FLOOR-AREA=-5555\n",
       ActualFactor(-1) * 5 * reference / 60},
      {"efficiencies, floor ratio 0: the same",
       "LIGHT-CASE=CHOSEN\nLAMP-BALLAST-EFF=60\nLIGHT-OUTPUT-RATIO=1\nLIGHT-WALL/FLOOR-AREA=0\n",
       ActualFactor(-1) * 5 * reference / 60},
      {"lamp type", "LIGHT-CASE=UNKNOWN\nLIGHT-TYPE=LED\n",
       reference / Cell("tLUMINOUS-EFFICACY", 1, 6) * F * 5},
      {"lamp type without an efficacy (a row past the table)", "LIGHT-CASE=UNKNOWN\nDRIVER2A=9\n",
       -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PROJECT project;
    BuildHall(project);
    Set(project, "LIGHT-ILLUM", "500");
    Set(project, "LIGHT-ACT-WATT", "1000");
    for (std::size_t at = 0; at < c.keywords.size();) {
      const std::size_t end = c.keywords.find('\n', at);
      const std::string pair = c.keywords.substr(at, end - at);
      const std::size_t eq = pair.find('=');
      Set(project, pair.substr(0, eq), pair.substr(eq + 1));
      at = end + 1;
    }
    Record(project).fLIGHT_PW(defaults, tables, project.ruvo);
    ExpectStored(Hall(project, "LIGHT-PW-ORI"), c.power, "LIGHT-PW-ORI");
    ExpectStored(Hall(project, "LIGHT-PW"), c.power, "LIGHT-PW");
    const bool noRatio = c.keywords.find("LIGHT-WALL/FLOOR-AREA") != std::string::npos;
    ExpectStored(Hall(project, "LIGHT-FACTOR-EQU"), noRatio ? ActualFactor(-1) : F,
                 "LIGHT-FACTOR-EQU");
  }
}

// Constant-illuminance control lowers a derived power only.
TEST_F(LightingTest, ConstantIlluminanceLowersOnlyADerivedPower) {
  for (const double area : {100.0, 0.0}) {
    SCOPED_TRACE(area);
    PROJECT project;
    BuildHall(project);
    Set(project, "LIGHT-CASE", "DESIGN");
    Set(project, "LIGHT-ACT-WATT", "1000");
    Set(project, "CONSTANT-ILLUM", "YES");
    Set(project, "AREA", NumberText(area));
    Record(project).fLIGHT_PW(defaults, tables, project.ruvo);
    const double before = area > 0 ? 10 : -1;
    EXPECT_EQ(Hall(project, "LIGHT-PW-ORI"), before);
    ExpectStored(Hall(project, "LIGHT-PW"), area > 0 ? 10 * Default("dCONST_ILLUM") : -1,
                 "LIGHT-PW");
  }
}

// Generated buildings: the notional factor of the lamp type by the GENERAL
// object's case, or the geometry's factor of NOT_PDC_<DRIVER2B> at the zone's column.
TEST_F(LightingTest, GeneratedBuildingsTakeTheNotionalFactors) {
  struct Case {
    const char *name;
    int generalCase, zoneCase;
    const char *lightingCase;
    double power;
    bool factorWritten;
  };
  const double x = 1;
  const auto curve = [&](int column) {
    return (Cell("NOT_PDC_1", 1, column) * x * x + Cell("NOT_PDC_1", 2, column) * x +
            Cell("NOT_PDC_1", 3, column)) /
           Default("dNOT_LIGHT_MAINT_FAC");
  };
  const Case cases[] = {
      {"rating notional, lamp type NOT2", 3, 3, "UNKNOWN", 5 * Cell("NOT_LIGHT_FACTORS", 2, 3),
       false},
      {"rating reference, wattage case", 4, 3, "DESIGN", 5 * Cell("NOT_LIGHT_FACTORS", 2, 4),
       false},
      {"2017 reference, efficiencies at column 6", 5, 6, "CHOSEN", 5 * curve(6), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PROJECT project;
    BuildHall(project, "   ACT-NOT = NOT\n   NOT-CASE = " + std::to_string(c.generalCase) + "\n",
              "   NOT-CASE = " + std::to_string(c.zoneCase) + "\n   LIGHT-TYPE = NOT2\n");
    Set(project, "LIGHT-ILLUM", "500");
    Set(project, "LIGHT-CASE", c.lightingCase);
    Set(project, "LIGHT-FACTOR-EQU", "7");
    Record(project).fLIGHT_PW(defaults, tables, project.ruvo);
    ExpectStored(Hall(project, "LIGHT-PW"), c.power, "LIGHT-PW");
    ExpectStored(Hall(project, "LIGHT-FACTOR-EQU"), c.factorWritten ? curve(c.zoneCase) : 7,
                 "LIGHT-FACTOR-EQU");
  }
}

// The 2017 reference building keeps the standby power of a zone with a display window only.
TEST_F(LightingTest, ReferenceBuildingKeepsStandbyPowerWithADisplayWindow) {
  for (const char *display : {"YES", "NO"}) {
    SCOPED_TRACE(display);
    PROJECT project;
    Build(project, Head("   ACT-NOT = NOT\n   NOT-CASE = 5\n") + Zone("Hall", "   NOT-CASE = 5\n") +
                       Surface("Wall", "Wall", "South", 100, 10) +
                       Opening("Shop window", 4, std::string("   DISP-WIND = ") + display + "\n"));
    Calc(project);
    Set(project, "LIGHT-PARAS-PW", "0.1");
    Record(project).fLIGHT_PW(defaults, tables, project.ruvo);
    EXPECT_EQ(Hall(project, "LIGHT-PARAS-PW"), std::string(display) == "YES" ? 0.1 : 0);
  }
}

// ---------------------------------------------------------------- daylight

struct DaylightCase {
  const char *name;
  std::string surfaces;
  double floorArea;
  double daylit;     // m2
  double sideArea;   // glazing of side windows m2 (transmittance ratio applied below)
  double roofArea;   // glazing of rooflights m2
  double envelope;   // Wt m2
  const char *klass; // LIGHT-WIN/ROOF
};

// Daylit area with its overlaps, daylight factors and class of zones whose
// windows have no frame, all of the glazing "Glass 1.4" (light transmittance 0.7).
TEST_F(LightingTest, DaylitAreaFactorsAndClassOfTheFacades) {
  const double depth = Default("DL_Depth");
  const double tauRatio = 0.7 / Default("dGlazing_L_Solar");
  // 45 degrees: north and north-east facades of 10 m, strips of 10 x depth each.
  const double X45 = std::fmin(20 * depth * Default("DL_P_O45"), Default("DL_A_O45"));
  const double Y90 = std::fmin(20 * depth * Default("DL_P_O90"), Default("DL_A_O90"));
  // North 10 m, north-east 1 m: the corrected sum falls below the north strip alone.
  const double Xsmall = std::fmin(11 * depth * Default("DL_P_O45"), Default("DL_A_O45"));
  const DaylightCase cases[] = {
      {"no walls", "", 100, 0, 0, 0, 0, "NONE"},
      {"facades 45 degrees apart",
       Surface("N", "Wall", "North", 30, 10) + Opening("n", 2) +
           Surface("NE", "Wall", "North-East", 30, 10) + Opening("ne", 2),
       1000, 20 * depth - X45, 4, 0, 60, "SIDE"},
      {"facades 90 degrees apart",
       Surface("N", "Wall", "North", 30, 10) + Opening("n", 2) +
           Surface("E", "Wall", "East", 30, 10) + Opening("e", 2),
       1000, 20 * depth - Y90, 4, 0, 60, "SIDE"},
      {"the largest facade strip over a smaller corrected sum",
       Surface("N", "Wall", "North", 30, 10) + Opening("n", 2) +
           Surface("NE", "Wall", "North-East", 3, 1) + Opening("ne", 1),
       1000, std::fmax(10 * depth, 11 * depth - Xsmall), 3, 0, 33, "SIDE"},
      {"strips beyond the floor area", Surface("S", "Wall", "South", 30, 10) + Opening("s", 2), 20,
       20, 2, 0, 30, "SIDE"},
      {"rooflights alone: daylit throughout",
       Surface("R", "Roof", "Horizontal", 100, 0) + Opening("r", 5), 100, 100, 0, 5, 100, "OTHER"},
      {"a window in a floor counts for the class only",
       Surface("F", "Floor or Ceiling", "South", 50, 10) + Opening("f", 2), 100, 0, 0, 0, 50,
       "SIDE"},
      {"north to south glazing 1:1",
       Surface("N", "Wall", "North", 30, 0) + Opening("n", 2) +
           Surface("S", "Wall", "South", 30, 0) + Opening("s", 2),
       100, 0, 4, 0, 60, "OTHER"},
      {"north to south glazing 1:4",
       Surface("N", "Wall", "North", 30, 0) + Opening("n", 1) +
           Surface("S", "Wall", "South", 30, 0) + Opening("s", 4),
       100, 0, 5, 0, 60, "SIDE"},
      // Code id 1 (South) against ids 4 to 6 (North-East, North, North-West).
      {"south to north-east glazing 0.334",
       Surface("S", "Wall", "South", 30, 0) + Opening("s", 0.334) +
           Surface("NE", "Wall", "North-East", 30, 0) + Opening("ne", 1),
       100, 0, 1.334, 0, 60, "OTHER"},
      {"south to north-west glazing 3.0",
       Surface("S", "Wall", "South", 30, 0) + Opening("s", 3) +
           Surface("NW", "Wall", "North-West", 30, 0) + Opening("nw", 1),
       100, 0, 4, 0, 60, "SIDE"},
      {"north to south-east glazing 1:1: not the pair of id 1",
       Surface("N", "Wall", "North", 30, 0) + Opening("n", 1) +
           Surface("SE", "Wall", "South-East", 30, 0) + Opening("se", 1),
       100, 0, 2, 0, 60, "SIDE"},
      {"east to west glazing",
       Surface("E", "Wall", "East", 30, 0) + Opening("e", 2) + Surface("W", "Wall", "West", 30, 0) +
           Opening("w", 2),
       100, 0, 4, 0, 60, "SIDE"},
  };
  for (const DaylightCase &c : cases) {
    SCOPED_TRACE(c.name);
    PROJECT project;
    Build(project, Head() + Zone("Hall", "   LIGHT-DL-AUT-ZONE = YES\n") + c.surfaces);
    Calc(project);
    Set(project, "AREA", NumberText(c.floorArea));
    Record(project).fLIGHT_DF(defaults, tables, project.ruvo);
    ExpectStored(Hall(project, "LIGHT-DL-AREA-PERC"), c.daylit / c.floorArea * 100, "daylit");
    EXPECT_EQ(Word(project, "Hall", "LIGHT-WIN/ROOF"), c.klass);
    const double Wt = c.envelope;
    const double DFw = Wt > 0 ? Default("DF_WINDOW") * c.sideArea * tauRatio / Wt : 0;
    const double DFr = Wt > 0 ? Default("DF_ROOFLIGHT") * c.roofArea * tauRatio / Wt : 0;
    ExpectStored(Hall(project, "LIGHT-DF"), DFw + DFr, "LIGHT-DF");
    ExpectStored(Hall(project, "LIGHT-DF-F"), c.daylit > 0 ? 1.75 * DFw + DFr : DFr, "front");
    ExpectStored(Hall(project, "LIGHT-DF-M"), c.daylit > 0 ? 0.25 * DFw + DFr : DFr, "middle");
    ExpectStored(Hall(project, "LIGHT-DF-B"), DFr, "back");
  }
}

// A given daylight factor and daylit share stay; a zone without floor area
// gets a daylit share of 0.
TEST_F(LightingTest, GivenDaylightValuesStayAndNoFloorAreaGivesNoShare) {
  PROJECT project;
  Build(project, Head() + Zone("Hall", "   LIGHT-DF = 3\n   LIGHT-DL-AREA-PERC = 40\n") +
                     Surface("S", "Wall", "South", 30, 10) + Opening("s", 2));
  Calc(project);
  ZONE &hall = Record(project);
  hall.fLIGHT_DF(defaults, tables, project.ruvo);
  EXPECT_EQ(Hall(project, "LIGHT-DF"), 3);
  EXPECT_EQ(Hall(project, "LIGHT-DL-AREA-PERC"), 40);
  // Daylit area 40 m2: the front and middle factors take the side windows.
  const double DFw = Default("DF_WINDOW") * 2 * 0.7 / Default("dGlazing_L_Solar") / 30;
  ExpectStored(Hall(project, "LIGHT-DF-F"), 1.75 * DFw, "front");

  Set(project, "LIGHT-DL-AUT-ZONE", "YES");
  Set(project, "AREA", "0");
  hall.fLIGHT_DF(defaults, tables, project.ruvo);
  EXPECT_EQ(Text(project, "Hall", "LIGHT-DL-AREA-PERC"), "0");
}

// External illuminance: 0 outside the table hours, the table of the hour
// rounded to the nearest whole hour otherwise; the hour after the last is looked up.
TEST_F(LightingTest, ExternalIlluminanceOfTheTableHours) {
  PROJECT project;
  BuildHall(project);
  const ZONE &hall = Record(project);
  const int first = static_cast<int>(Default("T3_Eext_ini"));
  const int last = static_cast<int>(Default("T3_Eext_end"));
  const auto table = [&](int hour, int month) {
    return Cell("T3_Eext_DUB_" + std::to_string(hour) + "30", 1, month);
  };
  EXPECT_EQ(hall.fLIGHT_EEXT_H(defaults, tables, project.ruvo, 6, first - 1), 0);
  EXPECT_EQ(hall.fLIGHT_EEXT_H(defaults, tables, project.ruvo, 6, first), table(first, 6));
  EXPECT_EQ(hall.fLIGHT_EEXT_H(defaults, tables, project.ruvo, 6, last + 1), table(last + 1, 6));
  EXPECT_NE(table(last + 1, 6), -5555);
  EXPECT_EQ(hall.fLIGHT_EEXT_H(defaults, tables, project.ruvo, 6, last + 2), 0);
  EXPECT_EQ(hall.fLIGHT_EEXT_H(defaults, tables, project.ruvo, 3, 12.4), table(12, 3));
  EXPECT_EQ(hall.fLIGHT_EEXT_H(defaults, tables, project.ruvo, 3, 12.5), table(13, 3));
}

// ---------------------------------------------------------------- controls

TEST(LightingControl, HourlyFactorOfPhotocellAndManualSwitching) {
  struct Case {
    const char *name;
    HourlyControl control;
    double Ef, Em, Eb, Ez;
    double factor;
  };
  // Photocell, dims, front part only, manual, E 500 lux, daylit share.
  const HourlyControl switching(true, false, false, false, 500, 1);
  const HourlyControl dimming(true, true, false, false, 500, 1);
  const Case cases[] = {
      {"switching at half the design illuminance", switching, 250, 250, 250, 0, 1},
      {"switching just above half", switching, 250.5, 250.5, 250.5, 0, 0.5},
      {"switching at the design illuminance", switching, 500, 500, 500, 0, 0.5},
      {"switching above it", switching, 501, 501, 501, 0, 0},
      {"dimming at the design illuminance", dimming, 500, 500, 500, 0, 0},
      {"dimming at half", dimming, 250, 250, 250, 0, 0.5},
      {"dimming without daylight", dimming, 0, 0, 0, 0, 1},
      {"dimming with no design illuminance", HourlyControl(true, true, false, false, 0, 1), 0, 0, 0,
       0, 1},
      {"parts by the daylit share 0.6", HourlyControl(true, true, false, false, 500, 0.6), 250, 100,
       0, 0, 1 * 0.4 + 0.6 * (0.5 + 0.8) / 2},
      {"front part only", HourlyControl(true, true, true, false, 500, 0.6), 250, 0, 400, 0,
       0.4 + 0.6 * (0.5 + 1) / 2},
      {"manual switching above the design illuminance",
       HourlyControl(false, false, false, true, 500, 1), 0, 0, 0, 501, 0.5},
      {"manual switching at it", HourlyControl(false, false, false, true, 500, 1), 0, 0, 0, 500, 1},
      {"both: the smaller", HourlyControl(true, true, false, true, 500, 1), 400, 400, 400, 900,
       0.2},
      {"neither", HourlyControl(false, true, false, false, 500, 1), 900, 900, 900, 900, 1},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(c.control.Factor(c.Ef, c.Em, c.Eb, c.Ez), c.factor, 1e-12) << c.name;
}

// The controls as the store gives them: LIGHT-CONTROL, the photocell type
// and back-up, the class, the activity flag and the floor area.
TEST_F(LightingTest, HourlyControlsReadFromTheZone) {
  struct Case {
    const char *name;
    std::string control, photo, back, klass, flags, area;
    double factor; // at Ef = Em = Eb = 250 lux, Ez = 600 lux, E 500, daylit share 1
  };
  const Case cases[] = {
      {"none", "NONE", "DIMMING", "YES", "SIDE", "{ 1, 0, 1 }", "20", 1},
      {"photocell dimming", "PHOTOELECTRIC", "DIMMING", "YES", "SIDE", "{ 1, 0, 1 }", "20", 0.5},
      {"photocell switching", "PHOTOELECTRIC", "SWITCHING", "YES", "SIDE", "{ 1, 0, 1 }", "20", 1},
      {"front only", "PHOTOELECTRIC", "DIMMING", "NO", "SIDE", "{ 1, 0, 1 }", "20", 0.75},
      {"front only, exempt class NONE", "PHOTOELECTRIC", "DIMMING", "NO", "NONE", "{ 1, 0, 1 }",
       "20", 0.5},
      {"manual in a small zone", "MANUAL", "DIMMING", "YES", "SIDE", "{ 1, 0, 1 }", "20", 0.5},
      {"manual, activity flag 1", "MANUAL", "DIMMING", "YES", "SIDE", "{ 1, 1, 1 }", "20", 1},
      {"manual in a large zone", "MANUAL", "DIMMING", "YES", "SIDE", "{ 1, 0, 1 }", "30", 1},
      {"both", "BOTH", "DIMMING", "YES", "SIDE", "{ 1, 0, 1 }", "20", 0.5},
  };
  ASSERT_EQ(Default("LIGHT_CEN_AREA_MAN"), 30); // the areas above sit on either side
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PROJECT project;
    BuildHall(project);
    Set(project, "LIGHT-CONTROL", c.control);
    Set(project, "LIGHT-PHOTO-TYPE", c.photo);
    Set(project, "LIGHT-PH-BACK", c.back);
    Set(project, "LIGHT-WIN/ROOF", c.klass);
    Set(project, "BR-LIGHT-CHECK", c.flags);
    Set(project, "AREA", c.area);
    Set(project, "LIGHT-DL-AREA-PERC", "100");
    Set(project, "LIGHT-ILLUM", "500");
    const HourlyControl control(defaults, project.ruvo, Index(project, "Hall"));
    EXPECT_DOUBLE_EQ(control.Factor(250, 250, 250, 600), c.factor);
  }
}

// Occupancy factor and parasitic powers by sensor, activity flags, floor
// area, controls and a given standby power.
TEST_F(LightingTest, OccupancyFactorAndParasiticPower) {
  struct Case {
    const char *name;
    std::string sensor, flags, area, control, constant, standby;
    int focColumn;    // 0: FO stays 1
    double parasitic; // LIGHT-PARAS-PW; -1 the default dParasiticPower
  };
  const Case cases[] = {
      {"no sensor", "NONE", "{ 1, 0, 1 }", "100", "NONE", "NO", "-6666", 0, 0},
      {"sensing counts by the flag", "AUTO-ON-AUTO-OFF", "{ 1, 0, 1 }", "100", "NONE", "NO",
       "-6666", 3, 0},
      {"any sensor type, flag 1: not", "MANUAL-ON-AUTO-OFF", "{ 1, 1, 1 }", "100", "NONE", "NO",
       "-6666", 0, 0},
      {"flag 1: manual on dimmed still", "MANUAL-ON-DIMMED", "{ 1, 1, 1 }", "100", "NONE", "NO",
       "-6666", 2, 0},
      {"sensing not counted in a large zone", "AUTO-ON-DIMMED", "{ 1, 0, 0 }", "100", "NONE", "NO",
       "-6666", 0, 0},
      {"sensing counted in a small zone", "AUTO-ON-DIMMED", "{ 1, 0, 0 }", "20", "NONE", "NO",
       "-6666", 4, 0},
      {"photocell: the default standby power", "NONE", "{ 1, 0, 1 }", "100", "PHOTOELECTRIC", "NO",
       "-6666", 0, -1},
      {"constant illuminance: the default", "NONE", "{ 1, 0, 1 }", "100", "NONE", "YES", "-6666", 0,
       -1},
      {"given power stays with a photocell", "NONE", "{ 1, 0, 1 }", "100", "BOTH", "NO", "0.3", 0,
       0.3},
      {"given power dropped without either", "NONE", "{ 1, 0, 1 }", "100", "MANUAL", "NO", "0.3", 0,
       0},
      {"given power stays with constant illuminance", "NONE", "{ 1, 0, 1 }", "100", "NONE", "YES",
       "0.3", 0, 0.3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PROJECT project;
    BuildHall(project);
    Set(project, "LIGHT-OCC-SENS-T", c.sensor);
    Set(project, "BR-LIGHT-CHECK", c.flags);
    Set(project, "AREA", c.area);
    Set(project, "LIGHT-CONTROL", c.control);
    Set(project, "CONSTANT-ILLUM", c.constant);
    Set(project, "LIGHT-PARAS-PW", c.standby);
    Set(project, "LIGHT-PARAS-PW-OCC", "0.25");
    ZONE &hall = Record(project);
    hall.fSCHEDULES(project.ruvo);
    hall.fLIGHT_FO(defaults, tables, project.ruvo);
    hall.fLIGHT_PARASITIC(defaults, tables, project.ruvo);
    const double FO = c.focColumn > 0 ? Cell("LIGHT_FOC", 1, c.focColumn) : 1;
    for (std::size_t m = 0; m < 12; ++m)
      EXPECT_EQ(hall.lightMonthly[ZONE::kOccupancyFactor][m], FO) << m;
    const double P = c.parasitic < 0 ? Default("dParasiticPower") : c.parasitic;
    ExpectStored(Hall(project, "LIGHT-PARAS-PW"), P, "LIGHT-PARAS-PW");
    ExpectStored(Hall(project, "LIGHT-PARAS-PW-ALL"), c.focColumn > 0 ? P + 0.25 : P, "all");
  }
}

TEST_F(LightingTest, DisplayTimeSwitchFactor) {
  for (const char *timeSwitch : {"YES", "NO"}) {
    PROJECT project;
    BuildHall(project);
    Set(project, "LIGHT-TIME-SWITCH", timeSwitch);
    Record(project).fLIGHT_FOD(defaults, tables, project.ruvo);
    if (std::string(timeSwitch) == "YES")
      ExpectStored(Hall(project, "LIGHT-FOD"), 1 - Default("dDISP_LIGHT_SWITCH"), "FOD");
    else
      EXPECT_EQ(Text(project, "Hall", "LIGHT-FOD"), "1");
  }
}

// ---------------------------------------------------------------- lighting energy

// A zone without openings, 10 W/m2 installed and display lighting of 5 W/m2:
// the month's energy is the lighting hours times the powers, with the standby
// power all day, by the metering factor; the gain without it.
TEST_F(LightingTest, MonthlyEnergyAndGainOfTheLitHours) {
  struct Case {
    const char *name;
    std::string start, end, metering, gainShare, control; // gainShare "": not given
    double gainFactor;                                    // -1: the default LIGHT_GAIN_F
  };
  const Case cases[] = {
      {"ten lit hours", "8", "17", "1", "", "NONE", -1},
      {"metering 0.9, gain share 0", "8", "17", "0.9", "0", "NONE", 0},
      {"metering 0", "8", "17", "0", "0.5", "NONE", 0.5},
      {"one lit hour: no general lighting", "12", "12", "1", "", "NONE", -1},
      {"end before start: no lit hour", "17", "8", "1", "", "NONE", -1},
      {"photocell without daylight: standby power only added", "8", "17", "1", "", "PHOTOELECTRIC",
       -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PROJECT project;
    // The controls as given, the standby power not given (the first
    // calculation writes it).
    BuildHall(project, "", "   LIGHT-CONTROL = " + c.control + "\n");
    // The wall is window-less: no daylight; 1000 W over 100 m2.
    Set(project, "LIGHT-CASE", "DESIGN");
    Set(project, "LIGHT-ACT-WATT", "1000");
    Set(project, "LIGHT-DISP-PW", "5");
    project.ruvo.ModKey(Index(project, "Hall"), "LIGHT-T-START",
                        NumberListText(std::deque<double>(12, std::stod(c.start))));
    project.ruvo.ModKey(Index(project, "Hall"), "LIGHT-T-END",
                        NumberListText(std::deque<double>(12, std::stod(c.end))));
    project.ruvo.ModKey(project.generalIndex, "LIGHT-METERING", c.metering);
    if (!c.gainShare.empty())
      Set(project, "LIGHT-GAIN-F", c.gainShare);
    ZONE &hall = Record(project);
    hall.fSCHEDULES(project.ruvo);
    hall.fLIGHT_ENERGY(defaults, tables, project.ruvo);

    const double start = std::stod(c.start), end = std::stod(c.end);
    const double litHours = end >= start ? end - start + 1 : 0;
    const double MET = std::stod(c.metering);
    const double GF = c.gainFactor < 0 ? Default("LIGHT_GAIN_F") : c.gainFactor;
    const double Pp = c.control == "PHOTOELECTRIC" ? Default("dParasiticPower") : 0;
    const auto H = List(project, "Hall", "LIGHT-T-HOURS");
    const auto whj = List(project, "Hall", "LIGHT-WHJ");
    const auto energy = List(project, "Hall", "LIGHT-ENERGY");
    const auto gain = List(project, "Hall", "LIGHT-GAIN");
    const auto Q = List(project, "Hall", "Q-I-LI");
    for (std::size_t m = 0; m < 12; ++m) {
      const double days = Cell("NJ", 1, static_cast<int>(m) + 1);
      ExpectStored(whj[m], 10 * litHours, "LIGHT-WHJ");
      // Wh/m2 a day: the general lighting of the lit hours the month's hours use.
      const double general = end - start > 0 ? H[m] / (litHours * days) * 10 * litHours : 0;
      const double E = (general + 24 * Pp + H[m] / days * 5) * days / 1000 * MET;
      ExpectStored(energy[m], E, "LIGHT-ENERGY");
      const double G = MET != 0 ? GF * E / MET : 0;
      ExpectStored(gain[m], G, "LIGHT-GAIN");
      ExpectStored(Q[m], 100 * G * 3.6, "Q-I-LI");
    }
    ExpectStored(Hall(project, "AE-PLG"), litHours > 0 ? 15 : 0, "AE-PLG");
  }
}

// No general lighting energy and no peak power for an underivable power or a
// negative display power.
TEST_F(LightingTest, UnderivablePowerAddsNoGeneralLighting) {
  for (const bool underivable : {true, false}) {
    SCOPED_TRACE(underivable);
    PROJECT project;
    BuildHall(project);
    Set(project, "LIGHT-CASE", underivable ? "CHOSEN" : "DESIGN");
    Set(project, "LAMP-BALLAST-EFF", "0");
    Set(project, "LIGHT-ACT-WATT", "1000");
    Set(project, "LIGHT-DISP-PW", underivable ? "0" : "-1");
    ZONE &hall = Record(project);
    hall.fSCHEDULES(project.ruvo);
    hall.fLIGHT_ENERGY(defaults, tables, project.ruvo);
    EXPECT_EQ(Hall(project, "LIGHT-PW"), underivable ? -1 : 10);
    EXPECT_EQ(List(project, "Hall", "LIGHT-WHJ")[0], underivable ? 0 : 100);
    EXPECT_EQ(Hall(project, "AE-PLG"), 0);
  }
}

// ---------------------------------------------------------------- bad input

TEST_F(LightingTest, ShortListsStopWithTheListMessage) {
  struct Case {
    const char *keyword, *list, *message;
  };
  const Case cases[] = {
      {"BR-LIGHT-CHECK", "{ 1, 0 }", "\\[Hall\\] BR-LIGHT-CHECK has not 2 values in the list"},
      {"LIGHT-T-HOURS", "{ 220, 200 }", "\\[Hall\\] LIGHT-T-HOURS has not 2 values in the list"},
      {"LIGHT-T-START", "{ 8 }", "\\[Hall\\] LIGHT-T-START has not 1 values in the list"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keyword);
    PROJECT project;
    BuildHall(project);
    Set(project, c.keyword, c.list);
    ZONE &hall = Record(project);
    hall.fSCHEDULES(project.ruvo);
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          hall.fLIGHT_ENERGY(defaults, tables, project.ruvo);
        },
        testing::ExitedWithCode(1), c.message);
  }
}

// A generated zone of activity 0 keeps the activity values it carries; the
// user's building stops.
TEST_F(LightingTest, ActivityZeroKeepsItsValuesInAGeneratedBuildingOnly) {
  PROJECT generated;
  BuildHall(generated, "   ACT-NOT = NOT\n   NOT-CASE = 3\n", "   NOT-CASE = 3\n");
  Set(generated, "ACTIVITY", "0");
  Set(generated, "LIGHT-ILLUM", "321");
  Record(generated).fCHECK_ACTIVITY(defaults, tables, activity, generated.ruvo);
  EXPECT_EQ(Hall(generated, "LIGHT-ILLUM"), 321);

  PROJECT actual;
  BuildHall(actual);
  Set(actual, "ACTIVITY", "0");
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Record(actual).fCHECK_ACTIVITY(defaults, tables, activity, actual.ruvo);
      },
      testing::ExitedWithCode(1),
      "ERROR: Neither an Activity ID nor a reference to an ACTIVITY object has been defined in "
      "ZONE \\[Hall\\]");
}

// ---------------------------------------------------------------- the example building

// What the example's zones give, worked out by hand from their walls and windows.
struct ExampleZone {
  const char *name;
  double wallRatio;     // wall area over floor area
  double power;         // W/m2: -1 takes the lamp-type power of the office activity
  double envelope;      // Wt m2
  double sideGlazing;   // gross area of side windows m2 (their frame factor from the store)
  double roofGlazing;   // gross area of rooflights m2
  double daylitPercent; // calculated, or the input's 0
  const char *klass;
  bool dimmingFrontPart; // photocell dimming of the front part over the whole floor
};

// Every zone of the example building against its hand-worked lighting; its
// yearly lighting energy within the range of the EN 15193-1 benchmark values
// for offices (from about 10 kWh/m2 with full controls to about 65 without).
TEST_F(LightingTest, ExampleZonesLightingAgainstTheirHandWorkedValues) {
  PROJECT project;
  Build(project, ReadFile(std::string(KORVAL_SOURCE_DIR) + "/examples/building1.inp"));
  Calc(project);
  const ExampleZone zones[] = {
      // South and north facades of 25 m: two strips of 25 x DL_Depth, no overlap, over 250 m2.
      {"Ground floor office", 160 / 250.0, -1, 80 + 80 + 250, 2.4 * 4 + 2.4 * 3, 0, 100, "OTHER",
       true},
      // Its rooflights are openings on the horizontal: class OTHER.
      {"First floor office", 80 / 250.0, -1, 80 + 250, 2.4 * 5, 1.5 * 6, 0, "OTHER", false},
      // 360 W over 40 m2; the corridor wall has no window.
      {"Meeting room", 44 / 40.0, 360 / 40.0, 24 + 20, 2.4 * 2, 0, 0, "SIDE", false},
  };
  const double tauReference = Default("dGlazing_L_Solar");
  for (const ExampleZone &z : zones) {
    SCOPED_TRACE(z.name);
    const int zone = Index(project, z.name);
    const double A = Num(project, z.name, "AREA");
    const double F = ActualFactor(z.wallRatio);
    const double E = Num(project, z.name, "LIGHT-ILLUM"); // lux, capped in this first pass
    // Lamp type FLUORESCENT (id 5) in zone class DRIVER2A 0: row 1.
    const double P = z.power >= 0 ? z.power
                                  : Default("dNOT_LUMIN_EFF_I2017") /
                                        Cell("tLUMINOUS-EFFICACY", 1, 5) * F * E / 100;
    ExpectStored(Num(project, z.name, "LIGHT-PW"), P, "LIGHT-PW");
    ExpectStored(Num(project, z.name, "LIGHT-FACTOR-EQU"), F, "LIGHT-FACTOR-EQU");

    // The glazing as the window steps left it: "Double glazing" for every window.
    const double tau = Num(project, "South window GF", "LIG-SOL-TRANS-ORI") / tauReference;
    const double frame = Num(project, "South window GF", "FRAME-FACTOR");
    const double roofFrame = Num(project, "Rooflight", "FRAME-FACTOR");
    const double DFw = Default("DF_WINDOW") * z.sideGlazing * (1 - frame) * tau / z.envelope;
    const double DFr = Default("DF_ROOFLIGHT") * z.roofGlazing * (1 - roofFrame) * tau / z.envelope;
    const bool daylit = z.daylitPercent > 0;
    ExpectStored(Num(project, z.name, "LIGHT-DL-AREA-PERC"), z.daylitPercent, "daylit");
    ExpectStored(Num(project, z.name, "LIGHT-DF"), DFw + DFr, "LIGHT-DF");
    ExpectStored(Num(project, z.name, "LIGHT-DF-F"), daylit ? 1.75 * DFw + DFr : DFr, "front");
    ExpectStored(Num(project, z.name, "LIGHT-DF-M"), daylit ? 0.25 * DFw + DFr : DFr, "middle");
    ExpectStored(Num(project, z.name, "LIGHT-DF-B"), DFr, "back");
    EXPECT_EQ(Word(project, z.name, "LIGHT-WIN/ROOF"), z.klass);

    // No occupancy sensor; the photocell's default standby power.
    const double Pp = z.dimmingFrontPart ? Default("dParasiticPower") : 0;
    ExpectStored(Num(project, z.name, "LIGHT-PARAS-PW"), Pp, "LIGHT-PARAS-PW");
    ExpectStored(Num(project, z.name, "LIGHT-PARAS-PW-ALL"), Pp, "LIGHT-PARAS-PW-ALL");
    EXPECT_EQ(project.ruvo.Vlnum(zone, "LIGHT-T-START")[0], 8);
    EXPECT_EQ(project.ruvo.Vlnum(zone, "LIGHT-T-END")[0], 17);

    // Lit 8 to 17 every month; the front part dims to the daylight at its factor.
    const auto H = List(project, z.name, "LIGHT-T-HOURS");
    const auto whj = List(project, z.name, "LIGHT-WHJ");
    const auto energy = List(project, z.name, "LIGHT-ENERGY");
    const auto gain = List(project, z.name, "LIGHT-GAIN");
    const auto Q = List(project, z.name, "Q-I-LI");
    double year = 0;
    for (int m = 1; m <= 12; ++m) {
      double W = 0;
      for (int h = 8; h <= 17; ++h) {
        double K = 1;
        if (z.dimmingFrontPart) {
          const double Ef =
              (1.75 * DFw) * Cell("T3_Eext_DUB_" + std::to_string(h) + "30", 1, m) * 10;
          const double fF = Ef > E ? 0 : (E - Ef) / E;
          K = (fF + 1) / 2;
        }
        W += K * P;
      }
      const std::size_t i = static_cast<std::size_t>(m - 1);
      const double days = Cell("NJ", 1, m);
      ExpectStored(whj[i], W, "LIGHT-WHJ");
      const double month = (H[i] / (10 * days) * W + 24 * Pp) * days / 1000;
      ExpectStored(energy[i], month, "LIGHT-ENERGY");
      ExpectStored(gain[i], Default("LIGHT_GAIN_F") * month, "LIGHT-GAIN");
      ExpectStored(Q[i], A * Default("LIGHT_GAIN_F") * month * 3.6, "Q-I-LI");
      year += energy[i];
    }
    ExpectStored(Num(project, z.name, "AE-PLG"), P, "AE-PLG");
    EXPECT_GT(year, 10);
    EXPECT_LT(year, 65);
    // The daylight control saves energy against the lit hours at full power.
    double full = 0;
    for (const double hours : H)
      full += hours * P / 1000;
    if (z.dimmingFrontPart)
      EXPECT_LT(year - 8.76 * Pp, 0.9 * full);
    else
      ExpectStored(year, full, "yearly");
  }
}

} // namespace
