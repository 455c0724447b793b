// The solar air collector: the transpired efficiency model, the non-transpired
// heat, the fan energy and the totals, against values worked out here by hand
// or from the formulas with the library cells the test reads or sets.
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

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Twelve;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;
using project_test::StopPattern;

const char *const kDetailLists[] = {"REP-WIND-SPEED", "REP-SOLAR-GAIN", "REP-HC",       "REP-T",
                                    "REP-HR",         "REP-CEFF",       "REP-INC-TDEL", "REP-TACT"};

// The links of one south wall of 20 m2 (pitch class 7) and of a supplied zone
// with a set point of 20 C, as the project's links leave them.
const std::string kOneWall = "   WALL-N = 1\n   INWALL-AREA = ( 20 )\n"
                             "   ORIENTATION = ( 1 )\n   INCLINATION = ( 7 )\n";
// A second wall, east, 10 m2, pitch class 4.
const std::string kTwoWalls = "   WALL-N = 2\n   INWALL-AREA = ( 20, 10 )\n"
                              "   ORIENTATION = ( 1, 3 )\n   INCLINATION = ( 7, 4 )\n";
const std::string kSupplied =
    "   ZONE-N = 1\n   ZONE-SUPPLY = 1\n   ZONE-SET-POINT = " + Twelve(20) + "\n";

class SolarCollectorTest : public EnvelopeTest {
protected:
  // A store with the collector "Panel" of these keywords after the head objects.
  void BuildPanel(PROJECT &project, const std::string &keywords) {
    Build(project, Head() + Object("Panel", "SOLAR-COLLECTOR", keywords));
  }
  SOLAR_COLLECTOR &Panel(PROJECT &project) { return project.solarCollectors.at(0); }
  void CalcPanel(PROJECT &project) { Panel(project).Calc(defaults, tables, project.ruvo); }
  static std::deque<double> Values(const PROJECT &project, const std::string &keyword) {
    return List(project, "Panel", keyword);
  }
  // Radiation table of a month (0 January) of the sample climate.
  static std::string RadiationTable(std::size_t m) {
    return std::string(m < 9 ? "tSES_RAD_DUB_0" : "tSES_RAD_DUB_") + std::to_string(m + 1);
  }
  double Month(const std::string &table, std::size_t m) const {
    return Cell(table, 1, static_cast<int>(m) + 1);
  }
  void SetEveryMonth(const std::string &table, const double value) {
    for (int m = 1; m <= 12; ++m)
      tables.ValueMod(table, 1, m, value);
  }
};

void ExpectFinite(const std::deque<double> &values, const std::string &what) {
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_TRUE(std::isfinite(values[i])) << what << " [" << i << "]";
}

// January on one south wall, fixed flow 0.4 m3/s on 20 m2, worked by hand with
// an outdoor temperature of 0 C, 8 daylight hours and 178.56 MJ/m2:
//   T = 273.5 K, v = 0.02 m/s, U = 6 x 0.5 = 3 m/s
//   G = 178.56e6 / (31 x 8 x 3600) = 200 W/m2
//   hc = 6 + 12 - 1.52 = 16.48; W = 1.2 x 1005 x 0.02 x 0.9 = 21.708
//   4 e sigma T^3 = 4.176247; dT = 0.94 x 200 / 42.364247 = 4.437704 K
//   hr = 4 e sigma T^2 (T + 1.6 dT) = 4.284667; C = 0.94 / (1 + 20.764667 / 21.708) = 0.480439
//   q = C G A = 1921.755 W; d = q / (0.4 x 1.2 x 1005) = 3.983739 K; Td = 0 + 1 + d
//   F' = 0.4 (296 - 4.983739) / (296 - 3.983739) = 0.398630 m3/s
//   Q-TSC = REP-Q-TSC of the one wall = q x 31 x 8 x 3600 / 1e6 = 1715.743 MJ
TEST_F(SolarCollectorTest, OneWallMonthOfTheTranspiredModelWorkedByHand) {
  ASSERT_EQ(Default("dSC_AirDens"), 1.2);
  ASSERT_EQ(Default("dTSC_Cp"), 1005);
  ASSERT_EQ(Default("dTSC_sb"), 5.670374e-8);
  ASSERT_EQ(Default("dTSC_TE"), 0.9);
  ASSERT_EQ(Default("dTSC_WindCorr"), 0.5);
  ASSERT_EQ(Default("dTSC_Offset"), 1);
  ASSERT_EQ(Cell("tTSC_absortivity", 1, 1), 0.94);
  ASSERT_EQ(Cell("tVinf_DUB", 1, 5), 6);
  ASSERT_EQ(Cell("NJ", 1, 1), 31);
  tables.ValueMod("T003_DUB", 1, 1, 0);
  tables.ValueMod("TdlH_DUB", 1, 1, 8);
  tables.ValueMod("tSES_RAD_DUB_01", 5, 7, 178.56); // south (row 5), vertical

  PROJECT project;
  BuildPanel(project, kOneWall + kSupplied + "   AIR-FLOW-RATE-DES = 0.4\n");
  CalcPanel(project);
  EXPECT_EQ(Num(project, "Panel", "AREA"), 20);
  const struct {
    const char *keyword;
    double january;
  } expected[] = {
      {"REP-WIND-SPEED", 3},  {"REP-SOLAR-GAIN", 200},    {"REP-HC", 16.48},
      {"REP-T", 4.437704},    {"REP-HR", 4.284667},       {"REP-CEFF", 0.480439},
      {"REP-TACT", 3.983739}, {"REP-INC-TDEL", 4.983739}, {"REP-Q-TSC", 1715.743},
      {"Q-TSC", 1715.743},
  };
  for (const auto &e : expected)
    ExpectStored(Values(project, e.keyword).at(0), e.january, e.keyword);
  ExpectStored(Values(project, "REP-AIR-FLOW-RATE").at(12), 0.398630, "adjusted January flow");
  // Fixed flow: the collector's flows stay the design flows.
  EXPECT_EQ(Text(project, "Panel", "AIR-FLOW-RATE"), Twelve(0.4));
}

// List lengths of one and of a second calculation of the same store: the
// detail lists grow by a block of 12 per wall and iteration, REP-Q-TSC holds
// the last iteration's walls, REP-AIR-FLOW-RATE starts again from the design
// flows; the second calculation works on its own blocks only.
TEST_F(SolarCollectorTest, DetailListsGrowAndTheFlowListRestarts) {
  struct Case {
    const char *what;
    std::string keywords;
    std::size_t detail;  // values per detail list after one calculation
    std::size_t perWall; // REP-Q-TSC
    std::size_t flows;   // REP-AIR-FLOW-RATE
  };
  const Case cases[] = {
      {"one wall, fixed flow", kOneWall, 12, 12, 24},
      {"two walls, variable flow", kTwoWalls + "   OPERATION-TYPE = VARIABLE\n", 96, 24, 60},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildPanel(project, c.keywords + kSupplied + "   AIR-FLOW-RATE-DES = 0.4\n");
    CalcPanel(project);
    std::vector<std::deque<double>> first;
    for (const char *keyword : kDetailLists) {
      first.push_back(Values(project, keyword));
      EXPECT_EQ(first.back().size(), c.detail) << keyword;
    }
    EXPECT_EQ(Values(project, "REP-Q-TSC").size(), c.perWall);
    const std::deque<double> flows = Values(project, "REP-AIR-FLOW-RATE");
    ASSERT_EQ(flows.size(), c.flows);
    // The collector's flows: the design flows, or with variable flow the
    // third block of adjusted flows, which the last iteration worked with.
    const std::deque<double> collectorFlows = Values(project, "AIR-FLOW-RATE");
    ASSERT_EQ(collectorFlows.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m)
      EXPECT_EQ(collectorFlows[m], c.flows == 24 ? 0.4 : flows[36 + m]) << m;
    const std::string heat = Text(project, "Panel", "Q-TSC");

    CalcPanel(project);
    for (std::size_t i = 0; i < first.size(); ++i) {
      const std::deque<double> again = Values(project, kDetailLists[i]);
      ASSERT_EQ(again.size(), 2 * c.detail) << kDetailLists[i];
      EXPECT_EQ(std::deque<double>(again.begin(), again.begin() + c.detail), first[i])
          << kDetailLists[i];
    }
    EXPECT_EQ(Values(project, "REP-Q-TSC").size(), c.perWall);
    EXPECT_EQ(Values(project, "REP-AIR-FLOW-RATE"), flows);
    EXPECT_EQ(Text(project, "Panel", "Q-TSC"), heat);
  }
}

// Totals by the month's direct share s: below 0 heat and fan energy all go to
// Q-TOT, else (1 - s) of the heat to Q-TOT and s of it with 3.6 x KWH-AUX to
// Q-TOT-DIRECT. Q-TSC 100, Q-NTSC 50 (on two walls 30 and 20), KWH-AUX 10 kWh
// (36 MJ), Q-HEAT-REC 5.
TEST_F(SolarCollectorTest, TotalsFollowTheDirectShare) {
  const std::string oneWall = "   WALL-N = 1\n   Q-NTSC = " + Twelve(50) + "\n";
  std::deque<double> blocks(12, 30);
  blocks.insert(blocks.end(), 12, 20);
  const std::string twoWalls = "   WALL-N = 2\n   Q-NTSC = " + NumberListText(blocks) + "\n";
  struct Case {
    const char *what;
    const char *type;
    std::string walls;
    bool recoveryGiven;
    double s;
    double total;
    double direct;
  };
  const Case cases[] = {
      {"transpired, s -1", "TRANSPIRED", oneWall, false, -1, 136, 0},
      {"transpired, s 0", "TRANSPIRED", oneWall, false, 0, 100, 36},
      {"transpired, s 1", "TRANSPIRED", oneWall, false, 1, 0, 136},
      {"transpired with recovery, s -1", "TRANSPIRED", oneWall, true, -1, 141, 0},
      {"transpired on two walls, s -1", "TRANSPIRED", twoWalls, false, -1, 136, 0},
      {"non-transpired, recovery not given, s -1", "NON-TRANSPIRED", oneWall, false, -1, 86, 0},
      {"non-transpired with recovery, s 0", "NON-TRANSPIRED", oneWall, true, 0, 55, 36},
      {"non-transpired with recovery, s 1", "NON-TRANSPIRED", oneWall, true, 1, 0, 91},
      {"non-transpired on two walls, s -1", "NON-TRANSPIRED", twoWalls, false, -1, 86, 0},
      {"non-transpired on two walls, s 0", "NON-TRANSPIRED", twoWalls, true, 0, 55, 36},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SetEveryMonth("tSC_HeatDirect", c.s);
    PROJECT project;
    BuildPanel(project, std::string("   TYPE-COLLECTOR = ") + c.type + "\n" + c.walls +
                            "   Q-TSC = " + Twelve(100) + "\n   KWH-AUX = " + Twelve(10) + "\n" +
                            (c.recoveryGiven ? "   Q-HEAT-REC = " + Twelve(5) + "\n" : ""));
    Panel(project).fQtot(defaults, tables, project.ruvo);
    EXPECT_EQ(Text(project, "Panel", "Q-TOT"), Twelve(c.total));
    EXPECT_EQ(Text(project, "Panel", "Q-TOT-DIRECT"), Twelve(c.direct));
  }
}

// Fan energy, kWh = SFP x flow x daylight hours x days x usage factor, only
// for a collector with a fan of its own whose air a zone takes.
TEST_F(SolarCollectorTest, FanEnergyNeedsAnOwnFanAndASuppliedZone) {
  struct Case {
    const char *what;
    const char *fan;
    const char *supply;
    bool runs;
  };
  const Case cases[] = {
      {"own fan, supplied", "YES", "1", true},
      {"own fan, ZONE-SUPPLY 0", "YES", "0", false},
      {"no own fan", "NO", "1", false},
  };
  const std::string flows = "( 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2 )";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildPanel(project, std::string("   FAN-INDEPENDENT = ") + c.fan + "\n   ZONE-SUPPLY = " +
                            c.supply + "\n   SFP = 2\n   AIR-FLOW-RATE = " + flows + "\n");
    Panel(project).fQaux(defaults, tables, project.ruvo);
    const std::deque<double> fan = Values(project, "KWH-AUX");
    ASSERT_EQ(fan.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
      const double f = 0.1 * static_cast<double>(m + 1);
      const double expected =
          c.runs ? 2 * f * Month("TdlH_DUB", m) * Month("NJ", m) * Month("tSC_use", m) : 0;
      ExpectStored(fan[m], expected, "KWH-AUX month " + std::to_string(m + 1));
    }
  }
}

// A non-transpired collector on two walls: Q-NTSC holds each wall's heat,
// from its own orientation row (south row 5, east row 3) and pitch class, with
// the coefficient e = A (1 - exp(-H B / f)) of the whole flow f and the wall's
// share of that flow by its area (20 and 10 of 30 m2); the totals add them.
TEST_F(SolarCollectorTest, NonTranspiredCollectorAddsItsWalls) {
  SetEveryMonth("tSC_HeatDirect", -1);
  PROJECT project;
  BuildPanel(project, kTwoWalls + kSupplied +
                          "   TYPE-COLLECTOR = NON-TRANSPIRED\n   AIR-FLOW-RATE-DES = 0.2\n"
                          "   COLLECTOR-HEIGHT = 2\n   AIR-TEMP-COEFF = 0.005\n"
                          "   AIR-FLOW-RATE-COEFF = 0.1\n   SHADING-FACTOR = 0.8\n"
                          "   FAN-INDEPENDENT = NO\n");
  CalcPanel(project);
  const double e = 0.005 * (1 - std::exp(-2 * 0.1 / 0.2));
  const double k = 1.2 * 0.2 * 1005 * e * 0.8;
  const std::deque<double> heat = Values(project, "Q-NTSC");
  const std::deque<double> total = Values(project, "Q-TOT");
  ASSERT_EQ(heat.size(), 24u);
  ASSERT_EQ(total.size(), 12u);
  for (std::size_t m = 0; m < 12; ++m) {
    const double south = k * 20 / 30 * Cell(RadiationTable(m), 5, 7);
    const double east = k * 10 / 30 * Cell(RadiationTable(m), 3, 4);
    const std::string month = " month " + std::to_string(m + 1);
    ExpectStored(heat[m], south, "south wall" + month);
    ExpectStored(heat[12 + m], east, "east wall" + month);
    ExpectStored(total[m], south + east, "Q-TOT" + month);
  }
  // The transpired model does not run.
  EXPECT_EQ(Text(project, "Panel", "Q-TSC"), " ");
  EXPECT_EQ(Values(project, "REP-CEFF").front(), -5555);
  EXPECT_EQ(Text(project, "Panel", "Q-HEAT-REC"), " ");
  // A month without flow adds nothing, even where H x B is 0 as well.
  project.ruvo.ModKey(Index(project, "Panel"), "AIR-FLOW-RATE",
                      "{ 0, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2 }");
  project.ruvo.ModKey(Index(project, "Panel"), "COLLECTOR-HEIGHT", "0");
  Panel(project).fQntsc(defaults, tables, project.ruvo);
  EXPECT_EQ(Values(project, "Q-NTSC"), std::deque<double>(24, 0));
}

// A collector cut over two walls of one orientation and pitch delivers what
// it delivers on one wall of their area: each half gives half the heat.
TEST_F(SolarCollectorTest, NonTranspiredCollectorCutInHalvesDeliversAsWhole) {
  const std::string collector = kSupplied +
                                "   TYPE-COLLECTOR = NON-TRANSPIRED\n   AIR-FLOW-RATE-DES = 0.5\n"
                                "   COLLECTOR-HEIGHT = 3\n   AIR-TEMP-COEFF = 0.03\n"
                                "   AIR-FLOW-RATE-COEFF = 0.1\n";
  PROJECT whole, halves;
  BuildPanel(whole, kOneWall + collector);
  BuildPanel(halves, "   WALL-N = 2\n   INWALL-AREA = ( 10, 10 )\n   ORIENTATION = ( 1, 1 )\n"
                     "   INCLINATION = ( 7, 7 )\n" +
                         collector);
  CalcPanel(whole);
  CalcPanel(halves);
  const std::deque<double> one = Values(whole, "Q-NTSC");
  const std::deque<double> two = Values(halves, "Q-NTSC");
  ASSERT_EQ(one.size(), 12u);
  ASSERT_EQ(two.size(), 24u);
  for (std::size_t m = 0; m < 12; ++m) {
    ExpectStored(two[m], one[m] / 2, "first half, month " + std::to_string(m + 1));
    ExpectStored(two[12 + m], one[m] / 2, "second half, month " + std::to_string(m + 1));
  }
  for (const char *keyword : {"Q-TOT", "Q-TOT-DIRECT", "KWH-AUX"}) {
    const std::deque<double> a = Values(whole, keyword), b = Values(halves, keyword);
    ASSERT_EQ(a.size(), 12u) << keyword;
    ASSERT_EQ(b.size(), 12u) << keyword;
    for (std::size_t m = 0; m < 12; ++m)
      ExpectStored(b[m], a[m], std::string(keyword) + " month " + std::to_string(m + 1));
  }
}

// A collector on no wall, or on walls of no area, delivers twelve zeros and
// keeps its AREA; only the first WALL-N areas count.
TEST_F(SolarCollectorTest, CollectorAreaFromTheFirstLinkedWalls) {
  struct Case {
    const char *what;
    std::string links;
    double area;
    bool delivers;
  };
  const Case cases[] = {
      {"WALL-N 0", "   WALL-N = 0\n", 7, false},
      {"area 0",
       "   WALL-N = 1\n   INWALL-AREA = ( 0 )\n   ORIENTATION = ( 1 )\n"
       "   INCLINATION = ( 7 )\n",
       7, false},
      {"two areas, WALL-N 1",
       "   WALL-N = 1\n   INWALL-AREA = ( 20, 10 )\n"
       "   ORIENTATION = ( 1, 3 )\n   INCLINATION = ( 7, 7 )\n",
       20, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    BuildPanel(project, c.links + kSupplied +
                            "   AREA = 7\n   AIR-FLOW-RATE-DES = 0.4\n   FAN-INDEPENDENT = YES\n"
                            "   SFP = 1\n   Q-TSC = " +
                            Twelve(3) + "\n");
    CalcPanel(project);
    EXPECT_EQ(Num(project, "Panel", "AREA"), c.area);
    for (const char *keyword : {"KWH-AUX", "Q-HEAT-REC", "Q-TOT", "Q-TOT-DIRECT"}) {
      const std::deque<double> values = Values(project, keyword);
      ASSERT_EQ(values.size(), 12u) << keyword;
      if (!c.delivers) {
        EXPECT_EQ(Text(project, "Panel", keyword), Twelve(0)) << keyword;
      }
    }
    if (c.delivers) {
      EXPECT_EQ(Values(project, "REP-Q-TSC").size(), 12u);
      EXPECT_GT(Values(project, "Q-TOT").at(0), 0);
    } else {
      EXPECT_EQ(Text(project, "Panel", "Q-TSC"), Twelve(3)); // not calculated
    }
  }
}

// No flow: the air rises by 0, arrives at the outdoor temperature plus the
// offset, the adjusted flows are 0 and there is no heat. Where Ts - d is 0
// (no sun, a set point of -276 C) each wall keeps its flow. No inf or NaN.
TEST_F(SolarCollectorTest, NoFlowAndNoTemperatureDifferenceStayFinite) {
  PROJECT project;
  BuildPanel(project,
             kTwoWalls + kSupplied + "   OPERATION-TYPE = VARIABLE\n   AIR-FLOW-RATE-DES = 0\n");
  CalcPanel(project);
  for (const char *keyword :
       {"REP-WIND-SPEED", "REP-SOLAR-GAIN", "REP-HC", "REP-T", "REP-HR", "REP-CEFF", "REP-INC-TDEL",
        "REP-TACT", "REP-Q-TSC", "REP-AIR-FLOW-RATE", "AIR-FLOW-RATE", "Q-TSC", "Q-TOT"})
    ExpectFinite(Values(project, keyword), keyword);
  const std::deque<double> delivered = Values(project, "REP-INC-TDEL");
  const std::deque<double> rise = Values(project, "REP-TACT");
  ASSERT_EQ(delivered.size(), 96u);
  for (std::size_t i = 0; i < delivered.size(); ++i) {
    EXPECT_EQ(rise[i], 0) << i;
    ExpectStored(delivered[i], Month("T003_DUB", i % 12) + 1, "delivered temperature");
  }
  EXPECT_EQ(Text(project, "Panel", "AIR-FLOW-RATE"), Twelve(0));
  EXPECT_EQ(Text(project, "Panel", "Q-TSC"), Twelve(0));
  EXPECT_EQ(Text(project, "Panel", "REP-CEFF").find("nan"), std::string::npos);

  PROJECT dark;
  BuildPanel(dark, kTwoWalls + "   ZONE-SUPPLY = 1\n   ZONE-SET-POINT = " + Twelve(-276) +
                       "\n   OPERATION-TYPE = VARIABLE\n   AIR-FLOW-RATE-DES = 0.4\n"
                       "   SHADING-FACTOR = 0\n");
  CalcPanel(dark);
  EXPECT_EQ(Values(dark, "REP-AIR-FLOW-RATE"), std::deque<double>(60, 0.4));
  ExpectFinite(Values(dark, "REP-INC-TDEL"), "REP-INC-TDEL");
}

// Inputs the collector cannot use stop the run naming it.
TEST_F(SolarCollectorTest, UnusableLinksStopNamingTheCollector) {
  struct Case {
    const char *what;
    std::string input;
    std::string message;
  };
  const Case cases[] = {
      {"a horizontal wall",
       Head() + Object("Panel", "SOLAR-COLLECTOR",
                       "   WALL-N = 1\n   INWALL-AREA = ( 20 )\n   ORIENTATION = ( 9 )\n"
                       "   INCLINATION = ( 1 )\n" +
                           kSupplied),
       "\nERROR: SOLAR-COLLECTOR \"Panel\" is linked to a wall of ORIENTATION code 9, outside "
       "the compass orientations 1 to 8 of the radiation tables\n"},
      {"fewer areas than walls",
       Head() + Object("Panel", "SOLAR-COLLECTOR",
                       "   WALL-N = 2\n   INWALL-AREA = ( 20 )\n   ORIENTATION = ( 1, 1 )\n"
                       "   INCLINATION = ( 7, 7 )\n"),
       "[Panel] INWALL-AREA has not 1 values in the list\n"},
      {"no GENERAL object before it", Object("Panel", "SOLAR-COLLECTOR", kOneWall) + Head(),
       "\n\nERROR: SOLAR-COLLECTOR [Panel] comes before any GENERAL object in the input file; "
       "the GENERAL object must come first\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, c.input);
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          CalcPanel(project);
        },
        testing::ExitedWithCode(1), StopPattern(c.message));
  }
}

// The sample data: the keywords the collector writes, declared with the
// types it writes; the detail lists start not given; the tables it reads with
// one cell per month or per code.
TEST_F(SolarCollectorTest, SampleDataCarriesTheCollectorModel) {
  const definition_classes::DefinitionClasses classes(envelope_test::Installed("csv/korvalie.csv"));
  ASSERT_TRUE(classes.opened);
  ASSERT_NE(classes.Class("SOLAR-COLLECTOR"), nullptr);
  const auto keyword = [&](const std::string &name) {
    return classes.Keyword("SOLAR-COLLECTOR", name);
  };
  std::vector<std::string> lists(std::begin(kDetailLists), std::end(kDetailLists));
  lists.push_back("REP-Q-TSC");
  for (const std::string &name : lists) {
    const Propiedad *key = keyword(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(key->type, 5) << name;
    EXPECT_EQ(key->defval, "{ -5555 }") << name;
  }
  for (const char *name : {"AIR-FLOW-RATE", "REP-AIR-FLOW-RATE", "Q-TSC", "Q-NTSC", "KWH-AUX",
                           "Q-HEAT-REC", "Q-TOT", "Q-TOT-DIRECT"}) {
    const Propiedad *key = keyword(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(key->type, 5) << name;
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << name;
  }
  const Propiedad *absorptivity = keyword("ABSORTIVITY");
  ASSERT_NE(absorptivity, nullptr);
  for (const Codigo &code : absorptivity->codes) {
    EXPECT_GT(Cell("tTSC_absortivity", 1, code.id), 0) << code.name;
    EXPECT_LE(Cell("tTSC_absortivity", 1, code.id), 1) << code.name;
  }
  EXPECT_EQ(Cell("tTSC_absortivity", 1, static_cast<int>(absorptivity->codes.size()) + 1), -5555);
  for (const char *table : {"TdlH_DUB", "tSC_HeatDirect"}) {
    for (std::size_t m = 0; m < 12; ++m)
      EXPECT_NE(Month(table, m), -5555) << table << " " << m;
    EXPECT_EQ(Month(table, 12), -5555) << table;
  }
  // Day length at 53.3 N: shortest in December, longest in June, 7 to 17 h.
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_GE(Month("TdlH_DUB", m), Month("TdlH_DUB", 11));
    EXPECT_LE(Month("TdlH_DUB", m), Month("TdlH_DUB", 5));
  }
  EXPECT_GT(Month("TdlH_DUB", 11), 7);
  EXPECT_LT(Month("TdlH_DUB", 5), 17);
  for (const char *name : {"dTSC_TE", "dTSC_WindCorr", "dTSC_Offset"})
    EXPECT_NE(Default(name), -5555) << name;
}

} // namespace
