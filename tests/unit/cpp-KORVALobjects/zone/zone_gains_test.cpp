// The zone's solar gains, internal gains and gain totals, each against values
// worked out here from the formulas and the inputs stored before the step runs.
#include <cmath>
#include <cstddef>
#include <string>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;
using project_test::ReadFile;
using project_test::WriteFile;

using Months = double[12];

std::string Fixture(const std::string &name) {
  return std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/zone_gains/" + name;
}

// Days of the months and MJ per W and day: the independent constants of the formulas.
constexpr double kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kMJPerWattDay = 86400e-6;

// Tests on the sample installation whose definitions also declare, on the
// zone, the keywords that the collector and utilisation steps write (fixture
// later_keywords.csv), so that a test can store them.
class GainsTest : public EnvelopeTest {
protected:
  void SetUp() override {
    EnvelopeTest::SetUp();
    WriteDefinitions(std::string());
  }

  // The sample definitions with the fixture's later keywords that they lack
  // added to the zone class, and `orientation` (code-word lines) after the
  // last ORIENTATION word of the wall class; sealed under the test's name.
  void WriteDefinitions(const std::string &orientation) {
    std::string text = ReadFile(std::string(KORVAL_SOURCE_DIR) + "/data/csv/korvalie.csv");
    const std::string horizontal = "W,3,9,Horizontal,\n";
    text.insert(text.find(horizontal) + horizontal.size(), orientation);
    const std::string later = ReadFile(Fixture("later_keywords.csv"));
    const std::size_t zoneStart = text.find("C,1,9,ZONE,");
    const std::size_t zoneEnd = text.find("C,1,10,FAN,");
    const std::string zoneBlock = text.substr(zoneStart, zoneEnd - zoneStart);
    std::string missing;
    for (std::size_t at = 0; at < later.size();) {
      const std::size_t end = later.find('\n', at);
      const std::string line = later.substr(at, end - at + 1);
      const std::size_t name = line.find(',', 4);
      const std::string keyword = line.substr(name, line.find(',', name + 1) - name + 1);
      if (zoneBlock.find(keyword) == std::string::npos)
        missing += line;
      at = end + 1;
    }
    text.insert(zoneEnd, missing);
    definitions = TestFile(".csv");
    WriteFile(definitions, text);
    ZULD5::flibprotect(definitions.c_str(), SealSalt());
  }

  // The zone "Office" with the fixture's walls and windows, then the zone
  // "Atrium" whose only glazing is a rooflight, then "Empty" without walls.
  void BuildZones(PROJECT &project, const std::string &officeKeywords = std::string()) {
    Build(project, Head() + Zone("Office", officeKeywords) + ReadFile(Fixture("walls.inp")) +
                       Zone("Atrium") +
                       project_test::Object("Atrium roof", "WALL",
                                            "   CONSTRUCTION = \"Wall 0.21\"\n   TYPE = EXTERNAL\n"
                                            "   TYPE-ENV = Roof\n   AREA = 80\n   PITCH = 0\n") +
                       project_test::Object("Dome", "WINDOW",
                                            "   GLASS = \"Glass 1.4\"\n   AREA = 10\n"
                                            "   MULTIPLIER = 2\n") +
                       Zone("Empty"));
  }
  // Largest over the hour columns of the glazed areas (by ORIENTATION id)
  // times the sample peak table, over the floor area.
  double PeakPerArea(const double (&G)[10], const double A) const {
    double peak = -1e300;
    for (int c = 1; c <= 13; ++c) {
      double S = 0;
      for (int r = 1; r <= 9; ++r)
        S += Cell("tCIBSEA230", r, c) * G[r];
      peak = std::fmax(peak, S);
    }
    return peak / A;
  }
  static ZONE &Record(PROJECT &project, std::size_t zone) {
    return project.hvacs.at(0).zones.at(zone);
  }
  static void Store(PROJECT &project, const std::string &object, const std::string &keyword,
                    const Months &values) {
    project.ruvo.ModKey(Index(project, object), keyword, NumberListText(values));
  }
  static void ExpectMonths(const PROJECT &project, const std::string &object,
                           const std::string &keyword, const Months &expected) {
    const auto stored = List(project, object, keyword);
    ASSERT_EQ(stored.size(), 12u) << keyword;
    for (std::size_t m = 0; m < 12; ++m)
      ExpectStored(stored[m], expected[m], keyword + " month " + std::to_string(m + 1));
  }
};

// ---------------------------------------------------------------- solar gains

// The fixture's windows: wall multiplier, own multiplier, area, ORIENTATION id.
struct Glazing {
  const char *window;
  const char *wall;
  double wallMultiplier, multiplier, area;
  int orientation;
};
const Glazing kGlazing[] = {
    {"S1", "South wall", 2, 3, 4, 1},
    {"S2", "South wall", 2, 1, 2, 1},
    {"E1", "East wall", 1, 2, 3, 3},
    {"R1", "Roof", 1, 1, 6, 9},
};
const char *const kWalls[] = {"South wall", "East wall", "Roof", "Floor"};
const double kWallMultipliers[] = {2, 1, 1, 1};

// A gain list of its own for every window or wall k: winter months small,
// negative opaque gains in two months.
void Gains(std::size_t k, Months &out, bool opaque) {
  for (std::size_t m = 0; m < 12; ++m) {
    out[m] = (k + 1) * 100.0 + m * 12.5 + (m >= 3 && m <= 8 ? 400.0 : 0.0);
    if (opaque && (m == 0 || m == 11))
      out[m] = -3.25 * (k + 1);
  }
}

TEST_F(GainsTest, SolarGainsOfWindowsAndWallsWithTheirMultipliers) {
  for (const double A : {120.0, 37.5}) {
    SCOPED_TRACE(A);
    PROJECT project;
    BuildZones(project, "");
    project.ruvo.ModKey(Index(project, "Office"), "AREA", NumberText(A));
    Months QT = {}, NT = {}, gains;
    double G[10] = {};
    for (std::size_t k = 0; k < 4; ++k) {
      const Glazing &g = kGlazing[k];
      Gains(k, gains, false);
      Store(project, g.window, "Q-SUN-T", gains);
      for (std::size_t m = 0; m < 12; ++m)
        QT[m] += gains[m] * g.wallMultiplier * g.multiplier;
      G[g.orientation] += g.area * g.multiplier; // the wall's multiplier stays out
      Gains(k + 7, gains, true);
      Store(project, kWalls[k], "Q-SUN-NT", gains);
      for (std::size_t m = 0; m < 12; ++m)
        NT[m] += gains[m] * kWallMultipliers[k];
    }
    ZONE &office = Record(project, 0);
    office.fQ_SUN(defaults, tables, project.ruvo);

    ExpectMonths(project, "Office", "Q-SUN-T", QT);
    ExpectMonths(project, "Office", "Q-SUN", QT);
    EXPECT_EQ(Text(project, "Office", "Q-SUN"), Text(project, "Office", "Q-SUN-T"));
    ExpectMonths(project, "Office", "Q-SUN-NT", NT);
    const double summer = QT[3] + QT[4] + QT[5] + QT[6] + QT[7] + QT[8];
    ExpectStored(Num(project, "Office", "SOLAR-GAIN"), summer / 3.6, "SOLAR-GAIN");
    ExpectStored(Num(project, "Office", "AE-PSG"), PeakPerArea(G, A), "AE-PSG");
  }
}

// All glazing on one orientation: the largest cell of its row times the glazed
// area over the floor area; no walls: zero gains, a peak of 0 and the opaque
// gains left as they were; no floor area: the marker, not inf or NaN.
TEST_F(GainsTest, PeakGainOfOneOrientationNoWallsAndNoFloorArea) {
  PROJECT project;
  BuildZones(project);
  const Months kept = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Store(project, "Empty", "Q-SUN-NT", kept);
  const Months dome = {0, 0, 0, 50, 60, 70, 80, 90, 100, 0, 0, 0};
  Store(project, "Dome", "Q-SUN-T", dome);
  const Months none = {};
  Store(project, "Atrium roof", "Q-SUN-NT", none);

  Record(project, 1).fQ_SUN(defaults, tables, project.ruvo);
  Record(project, 2).fQ_SUN(defaults, tables, project.ruvo);
  double rowMax = 0;
  for (int c = 1; c <= 13; ++c)
    rowMax = std::fmax(rowMax, Cell("tCIBSEA230", 9, c));
  ExpectStored(Num(project, "Atrium", "AE-PSG"), rowMax * 20 / 100, "AE-PSG one orientation");
  ExpectStored(Num(project, "Atrium", "SOLAR-GAIN"), 2 * 450 / 3.6, "SOLAR-GAIN");
  EXPECT_EQ(Text(project, "Empty", "Q-SUN-T"), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
  EXPECT_EQ(Text(project, "Empty", "Q-SUN"), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
  EXPECT_EQ(Num(project, "Empty", "SOLAR-GAIN"), 0);
  EXPECT_EQ(Num(project, "Empty", "AE-PSG"), 0);
  ExpectMonths(project, "Empty", "Q-SUN-NT", kept);

  for (const int zone : {1, 2}) {
    const std::string name = zone == 1 ? "Atrium" : "Empty";
    project.ruvo.ModKey(Index(project, name), "AREA", "0");
    Record(project, static_cast<std::size_t>(zone)).fQ_SUN(defaults, tables, project.ruvo);
    EXPECT_EQ(Text(project, name, "AE-PSG"), "0") << name << ": no floor area, no peak per m2";
  }
}

// An ORIENTATION code id past the nine glazed-area slots stops the run naming
// the wall, instead of writing past them.
TEST_F(GainsTest, OrientationPastHorizontalStops) {
  WriteDefinitions("W,3,10,Zenith,\n");
  PROJECT project;
  BuildZones(project);
  const Months none = {};
  for (const Glazing &g : kGlazing)
    Store(project, g.window, "Q-SUN-T", none);
  project.ruvo.ModKey(Index(project, "East wall"), "ORIENTATION", "Zenith");
  EXPECT_EQ(project.ruvo.Vcodid(Index(project, "East wall"), "ORIENTATION"), 10);
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Record(project, 0).fQ_SUN(defaults, tables, project.ruvo);
      },
      testing::ExitedWithCode(1),
      project_test::Literal("WALL [East wall] has ORIENTATION code id 10, outside 1 to 9"));
}

// ---------------------------------------------------------------- internal gains

struct InternalCase {
  const char *perMonth; // ACT-DBS-ACU
  double area;
  Months people, equipment, lighting;
};

TEST_F(GainsTest, InternalGainsPerDayOrPerMeanMonthPlusLighting) {
  const InternalCase cases[] = {
      {"NO",
       120,
       {2, 2, 2, 2.5, 2.5, 2.5, 3, 3, 3, 1, 1, 1},
       {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
       {50, 40, 30, 20, 10, 0, 0, 10, 20, 30, 40, 50}},
      {"YES",
       120,
       {2, 2, 2, 2.5, 2.5, 2.5, 3, 3, 3, 1, 1, 1},
       {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
       {50, 40, 30, 20, 10, 0, 0, 10, 20, 30, 40, 50}},
      // The same gains in January and February: per mean month they are equal.
      {"YES", 75.5, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {}},
      // No activity gains: the lighting gain alone.
      {"NO", 120, {}, {}, {12.5, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1e6}},
  };
  for (const InternalCase &c : cases) {
    SCOPED_TRACE(std::string(c.perMonth) + " " + std::to_string(c.area));
    PROJECT project;
    BuildZones(project, std::string("   ACT-DBS-ACU = ") + c.perMonth + "\n");
    project.ruvo.ModKey(Index(project, "Office"), "AREA", NumberText(c.area));
    Store(project, "Office", "PERS-HG-SEN", c.people);
    Store(project, "Office", "EQUP-HG-SEN", c.equipment);
    Store(project, "Office", "Q-I-LI", c.lighting);
    Record(project, 0).fQ_I(defaults, tables, project.ruvo);

    const bool perMonth = std::string(c.perMonth) == "YES";
    Months expected;
    for (std::size_t m = 0; m < 12; ++m) {
      const double watts = (c.people[m] + c.equipment[m]) * c.area;
      expected[m] =
          watts * (perMonth ? Default("D008ACU") : kDays[m] * kMJPerWattDay) + c.lighting[m];
    }
    EXPECT_EQ(Text(project, "Office", "Q-I-VENT"), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }");
    ExpectMonths(project, "Office", "Q-I", expected);
    const auto stored = List(project, "Office", "Q-I");
    if (perMonth && c.lighting[0] == c.lighting[1]) {
      EXPECT_EQ(stored[0], stored[1]);
    }
    if (c.people[0] == 0 && c.equipment[0] == 0) {
      EXPECT_EQ(Text(project, "Office", "Q-I"), Text(project, "Office", "Q-I-LI"));
    }
  }
  // The sample activities give their gains as Wh/m2 a month: 3600 J per Wh.
  ExpectStored(Default("D008ACU"), 3600 / 1e6, "D008ACU");
}

// ---------------------------------------------------------------- gain totals

// One month's gains (MJ) and utilisation factor, with the totals they give:
// heating (I + S + NT + SC) x R + direct, cooling I + S + NT + SC cooling.
struct GainMonth {
  double internal, glazing, opaque, collectors, direct, collectorsCool, utilisation;
};
const GainMonth kGainMonths[12] = {
    {1000, 200, -15, 0, 0, 0, 1},       // no collectors, full use: heating equals cooling
    {1000, 300, -10, 50, 20, 30, 0.95}, //
    {900, 500, 5, 80, 40, 60, 0.8},     //
    {900, 800, 10, 120, 60, 90, 0},     // no use: the direct collector gain alone
    {800, 1200, 20, 0, 0, 0, 0.4},      //
    {800, 1500, 25, 0, 0, 0, 0.2},      //
    {700, 1700, 30, 10, 5, 0, 0.1},     //
    {700, 1600, 30, 0, 0, 0, 0.15},     //
    {800, 1100, 20, 40, 0, 40, 0.5},    //
    {900, 700, 10, 60, 30, 0, 0.7},     //
    {1000, 350, 0, 0, 0, 0, 1},         // heating equals cooling again
    {1000, 150, -20, 25.5, 12.25, 0, 0.99},
};

TEST_F(GainsTest, GainTotalsOfHeatingWithUtilisationAndOfCooling) {
  PROJECT project;
  BuildZones(project);
  Months I, S, NT, SC, D, SCC, R, heat, cool;
  for (std::size_t m = 0; m < 12; ++m) {
    const GainMonth &g = kGainMonths[m];
    I[m] = g.internal;
    S[m] = g.glazing;
    NT[m] = g.opaque;
    SC[m] = g.collectors;
    D[m] = g.direct;
    SCC[m] = g.collectorsCool;
    R[m] = g.utilisation;
    heat[m] = (g.internal + g.glazing + g.opaque + g.collectors) * g.utilisation + g.direct;
    cool[m] = g.internal + g.glazing + g.opaque + g.collectorsCool;
  }
  Store(project, "Office", "Q-I", I);
  Store(project, "Office", "Q-SUN", S);
  Store(project, "Office", "Q-SUN-NT", NT);
  Store(project, "Office", "Q-SC-HEAT", SC);
  Store(project, "Office", "Q-SC-HEAT-DIRECT", D);
  Store(project, "Office", "Q-SC-COOL", SCC);
  Store(project, "Office", "R-B-HEAT", R);
  ZONE &office = Record(project, 0);
  office.fQ_GAIN_HEAT(defaults, tables, project.ruvo);
  office.fQ_GAIN_COOL(defaults, tables, project.ruvo);
  ExpectMonths(project, "Office", "Q-GAIN-HEAT", heat);
  ExpectMonths(project, "Office", "Q-GAIN-COOL", cool);
  const auto storedHeat = List(project, "Office", "Q-GAIN-HEAT");
  const auto storedCool = List(project, "Office", "Q-GAIN-COOL");
  EXPECT_EQ(storedHeat[0], storedCool[0]);
  EXPECT_EQ(storedHeat[10], storedCool[10]);
  EXPECT_EQ(storedHeat[3], D[3]);
}

// A gain list short of twelve months stops the run instead of reading past its end.
TEST_F(GainsTest, ShortGainListStops) {
  PROJECT project;
  BuildZones(project);
  const Months twelve = {};
  for (const char *keyword : {"Q-I", "Q-SUN", "Q-SUN-NT", "Q-SC-HEAT", "Q-SC-HEAT-DIRECT"})
    Store(project, "Office", keyword, twelve);
  project.ruvo.ModKey(Index(project, "Office"), "R-B-HEAT", "{ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }");
  EXPECT_EXIT(Record(project, 0).fQ_GAIN_HEAT(defaults, tables, project.ruvo),
              testing::ExitedWithCode(1), "");
}

// ---------------------------------------------------------------- in the zone calculation

// The whole calculation runs the lighting step, the internal gains from the
// zone's activity values and its lighting gain, and the solar gains from what
// the window and wall steps stored, in that order.
TEST_F(GainsTest, ZoneCalculationStoresLightingInternalAndSolarGains) {
  PROJECT project;
  BuildZones(project);
  Calc(project);
  // The lighting gain in MJ is that of the gain per m2 over the zone's area.
  const auto lightingGain = List(project, "Office", "LIGHT-GAIN");
  const auto L = List(project, "Office", "Q-I-LI");
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_GT(lightingGain[m], 0) << m;
    ExpectStored(L[m], lightingGain[m] * Num(project, "Office", "AREA") * 3.6, "Q-I-LI");
  }

  const auto P = List(project, "Office", "PERS-HG-SEN");
  const auto E = List(project, "Office", "EQUP-HG-SEN");
  // The sample activities give monthly totals (ACT-DBS-ACU YES by default).
  const bool perMonth = Text(project, "Office", "ACT-DBS-ACU") == "YES";
  Months Q, QT = {}, NT = {};
  for (std::size_t m = 0; m < 12; ++m)
    Q[m] = (perMonth ? Default("D008ACU") : kDays[m] * kMJPerWattDay) * (P[m] + E[m]) *
               Num(project, "Office", "AREA") +
           L[m];
  ExpectMonths(project, "Office", "Q-I", Q);

  double G[10] = {};
  for (const Glazing &g : kGlazing) {
    const auto gains = List(project, g.window, "Q-SUN-T");
    for (std::size_t m = 0; m < 12; ++m)
      QT[m] += gains[m] * g.wallMultiplier * g.multiplier;
    G[g.orientation] += g.area * g.multiplier;
  }
  for (std::size_t k = 0; k < 4; ++k) {
    const auto gains = List(project, kWalls[k], "Q-SUN-NT");
    for (std::size_t m = 0; m < 12; ++m)
      NT[m] += gains[m] * kWallMultipliers[k];
  }
  ExpectMonths(project, "Office", "Q-SUN", QT);
  ExpectMonths(project, "Office", "Q-SUN-NT", NT);
  EXPECT_GT(QT[6], 0);
  ExpectStored(Num(project, "Office", "AE-PSG"), PeakPerArea(G, Num(project, "Office", "AREA")),
               "AE-PSG");
}

// Every zone of the example building: its internal gains from its activity
// values and its solar gains from what its windows and walls stored.
TEST_F(GainsTest, ExampleZonesGainsFromTheirActivityWindowsAndWalls) {
  PROJECT project;
  Build(project, ReadFile(std::string(KORVAL_SOURCE_DIR) + "/examples/building1.inp"));
  Calc(project);
  const RUVO &ruvo = project.ruvo;
  int zones = 0;
  double julyGlazing = 0;
  for (const HVAC &system : project.hvacs)
    for (const ZONE &record : system.zones) {
      const int zone = record.ObjectIndex();
      const std::string name = ruvo.ObjectAt(zone).name;
      SCOPED_TRACE(name);
      ++zones;
      const double A = ruvo.Vnum(zone, "AREA");
      const auto P = ruvo.Vlnum(zone, "PERS-HG-SEN");
      const auto E = ruvo.Vlnum(zone, "EQUP-HG-SEN");
      const bool perMonth = ruvo.Vcod(zone, "ACT-DBS-ACU") == "YES";
      const auto L = ruvo.Vlnum(zone, "Q-I-LI"); // the lighting gain, MJ
      Months Q, QT = {}, NT = {};
      double G[10] = {};
      for (std::size_t m = 0; m < 12; ++m)
        Q[m] =
            (P[m] + E[m]) * A * (perMonth ? Default("D008ACU") : kDays[m] * kMJPerWattDay) + L[m];
      for (const WALL &wall : record.walls) {
        const double wallMultiplier = ruvo.Vnum(wall.ObjectIndex(), "MULTIPLIER");
        const auto opaque = ruvo.Vlnum(wall.ObjectIndex(), "Q-SUN-NT");
        for (std::size_t m = 0; m < 12; ++m)
          NT[m] += opaque[m] * wallMultiplier;
        for (const WINDOW &window : wall.windows) {
          const double multiplier = ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER");
          const auto glazing = ruvo.Vlnum(window.ObjectIndex(), "Q-SUN-T");
          for (std::size_t m = 0; m < 12; ++m)
            QT[m] += glazing[m] * wallMultiplier * multiplier;
          G[ruvo.Vcodid(wall.ObjectIndex(), "ORIENTATION")] +=
              ruvo.Vnum(window.ObjectIndex(), "AREA") * multiplier;
        }
      }
      julyGlazing += QT[6];
      ExpectMonths(project, name, "Q-I", Q);
      ExpectMonths(project, name, "Q-SUN", QT);
      ExpectMonths(project, name, "Q-SUN-T", QT);
      if (!record.walls.empty())
        ExpectMonths(project, name, "Q-SUN-NT", NT);
      ExpectStored(ruvo.Vnum(zone, "SOLAR-GAIN"),
                   (QT[3] + QT[4] + QT[5] + QT[6] + QT[7] + QT[8]) / 3.6, "SOLAR-GAIN");
      ExpectStored(ruvo.Vnum(zone, "AE-PSG"), A > 0 ? PeakPerArea(G, A) : 0, "AE-PSG");
    }
  EXPECT_GT(zones, 1);
  EXPECT_GT(julyGlazing, 0);
}

} // namespace
