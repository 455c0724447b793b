// A zone's monthly gains from the solar air collectors that supply it, against
// shares worked out here by hand: w = u x SC-SUPPLY / ZONE-SUPPLY / MULTIPLIER.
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
using envelope_test::Zone;
using project_test::ConsoleOnStderr;
using project_test::Literal;
using project_test::Object;
using project_test::ReadFile;
using project_test::StopPattern;

const char *const kResults[] = {"Q-SC-HEAT", "Q-SC-HEAT-DIRECT", "Q-SC-COOL", "SC-KWH-AUX"};

// A collector on one wall of 10 m2 with its monthly results Q-TOT,
// Q-TOT-DIRECT and KWH-AUX.
std::string Panel(const std::string &name, const std::string &heat, const std::string &direct,
                  const std::string &fan, const std::string &keywords) {
  return Object(name, "SOLAR-COLLECTOR",
                "   WALL-N = 1\n   INWALL-AREA = ( 10 )\n   Q-TOT = " + heat +
                    "\n   Q-TOT-DIRECT = " + direct + "\n   KWH-AUX = " + fan + "\n" + keywords);
}
// Panel A: Q-TOT 100 x month number, Q-TOT-DIRECT 10 x, KWH-AUX 1 x (January 1).
std::string PanelA(const std::string &keywords) {
  return Panel("Panel A", "( 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200 )",
               "( 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120 )",
               "( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )", keywords);
}
// Panel B: the same every month: 50, 5 and 2.
std::string PanelB(const std::string &keywords) {
  return Panel("Panel B", "( 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50 )",
               "( 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5 )", "( 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2 )",
               keywords);
}
double QtA(std::size_t m) { return 100.0 * static_cast<double>(m + 1); }
double QdA(std::size_t m) { return 10.0 * static_cast<double>(m + 1); }
double QaA(std::size_t m) { return static_cast<double>(m + 1); }

// One collector's part in a zone: the share worked out by hand, whether the
// collector has its own fan (then the month's tSC_use factor applies) and its
// CONTROL-TYPE id (the column of tSC_CoolCtrl).
struct Part {
  double share;
  bool ownFan;
  int control;
};

class ZoneCollectorTest : public EnvelopeTest {
protected:
  // Reads the input and sets the zone's MULTIPLIER as given, 0 included,
  // past the input's limits.
  void ReadWithMultiplier(PROJECT &project, const std::string &input, const char *multiplier) {
    Build(project, input);
    project.ruvo.ObjectAt(Index(project, "Hall")).keys.at("MULTIPLIER").Init(1, multiplier);
  }
  // A stored monthly list, checked to hold twelve values (missing ones read 0).
  static std::deque<double> Months(const PROJECT &project, const std::string &name,
                                   const std::string &keyword) {
    std::deque<double> values = List(project, name, keyword);
    EXPECT_EQ(values.size(), 12u) << name << " " << keyword;
    values.resize(12);
    return values;
  }
  double Usage(std::size_t m) const { return Cell("tSC_use", 1, static_cast<int>(m) + 1); }
  double Cooling(int control) const { return Cell("tSC_CoolCtrl", 1, control); }
  // The month's factor of one part: its share, times the usage factor with an own fan.
  double Factor(const Part &part, std::size_t m) const {
    return part.share * (part.ownFan ? Usage(m) : 1);
  }
};

// A table of zones and their collectors, each with the expected part of
// panel A and panel B.
TEST_F(ZoneCollectorTest, SharesOfTheZonesCollectors) {
  struct Case {
    const char *what;
    std::string zone;   // the zone's collector keywords
    std::string panelA; // panel A's codes
    std::string panelB; // panel B's codes and ZONE-SUPPLY
    const char *multiplier;
    const char *supplyA; // panel A's ZONE-SUPPLY, set past the input's limits
    Part a;
    Part b;
  };
  const std::string notSupplied =
      "   SC-SYSTEM = NO\n   SC = ( \"Panel A\" )\n   SC-SUPPLY = ( 0.3 )\n";
  const std::string noCollector = "   SC-SYSTEM = YES\n   SC-SUPPLY = ( 0.3 )\n";
  const std::string takesA =
      "   SC-SYSTEM = YES\n   SC = ( \"Panel A\" )\n   SC-SUPPLY = ( 0.3 )\n";
  const std::string takesATwice =
      "   SC-SYSTEM = YES\n   SC = ( \"Panel A\", \"Panel A\" )\n   SC-SUPPLY = ( 0.1, 0.2 )\n";
  const std::string takesBoth =
      "   SC-SYSTEM = YES\n   SC = ( \"Panel A\", \"Panel B\" )\n   SC-SUPPLY = ( 0.3, 0.2 )\n";
  const std::string ownFan = "   FAN-INDEPENDENT = YES\n";
  const std::string bypass = "   CONTROL-TYPE = SUMMER-BYPASS\n";
  const std::string panelB =
      "   ZONE-SUPPLY = 0.8\n   CONTROL-TYPE = TEMPERATURE-BYPASS\n" + ownFan;
  const Part none{0, false, 1};
  // clang-format off
  const Case cases[] = {
      // what                     zone         A       B       n    zA     A: share, fan, control
      {"not supplied, names one", notSupplied, "",     "",     "1", "0.6", none,            none},
      {"supplied, names none",    noCollector, "",     "",     "1", "0.6", none,            none},
      {"0.3 of a supply of 0.6",  takesA,      "",     "",     "1", "0.6", {0.5, false, 1}, none},
      {"multiplier 0 taken as 1", takesA,      "",     "",     "0", "0.6", {0.5, false, 1}, none},
      {"multiplier 2 halves",     takesA,      "",     "",     "2", "0.6", {0.25, false, 1}, none},
      {"ZONE-SUPPLY 0: nothing",  takesA,      "",     "",     "1", "0",   none,            none},
      {"ZONE-SUPPLY < 0: nothing", takesA,     "",     "",     "1", "-1",  none,            none},
      {"own fan: usage profile",  takesA,      ownFan, "",     "1", "0.6", {0.5, true, 1},  none},
      {"summer bypass",           takesA,      bypass, "",     "1", "0.6", {0.5, false, 2}, none},
      {"one collector twice",     takesATwice, "",     "",     "1", "0.6", {0.5, false, 1}, none},
      {"two collectors",          takesBoth,   bypass, panelB, "1", "0.6", {0.5, false, 2},
                                                                           {0.25, true, 3}},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    ReadWithMultiplier(project, Head() + PanelA(c.panelA) + PanelB(c.panelB) + Zone("Hall", c.zone),
                       c.multiplier);
    project.ruvo.ObjectAt(Index(project, "Panel A")).keys.at("ZONE-SUPPLY").Init(1, c.supplyA);
    project.hvacs.at(0).zones.at(0).fQ_SC(defaults, tables, project.ruvo);
    const std::deque<double> heat = Months(project, "Hall", "Q-SC-HEAT");
    const std::deque<double> direct = Months(project, "Hall", "Q-SC-HEAT-DIRECT");
    const std::deque<double> cool = Months(project, "Hall", "Q-SC-COOL");
    const std::deque<double> fan = Months(project, "Hall", "SC-KWH-AUX");
    for (std::size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(m);
      const double a = Factor(c.a, m);
      const double b = Factor(c.b, m);
      ExpectStored(heat[m], a * QtA(m) + b * 50, "Q-SC-HEAT");
      ExpectStored(direct[m], a * QdA(m) + b * 5, "Q-SC-HEAT-DIRECT");
      ExpectStored(cool[m],
                   a * (QtA(m) + QdA(m)) * Cooling(c.a.control) +
                       b * (50 + 5) * Cooling(c.b.control),
                   "Q-SC-COOL");
      ExpectStored(fan[m], a * QaA(m) + b * 2, "SC-KWH-AUX");
    }
  }
}

// The whole calculation of a building whose two zones share a collector: the
// links sum the supplies, each collector calculates its results from the walls
// that carry it, and every zone's calculation shares them out. The office's part of the facade
// panel is 0.6 / (0.6 + 0.4) / 2 identical zones = 0.3 each, the store's 0.4; the roof panel goes
// to the office alone, 1 / 1 / 2 = 0.5 each.
TEST_F(ZoneCollectorTest, CollectorGainsSharedOverTwoZones) {
  PROJECT project;
  Build(project,
        ReadFile(std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/zone_collector/two_zones.inp"));
  Calc(project);
  EXPECT_EQ(Num(project, "Facade panel", "ZONE-SUPPLY"), 1);
  EXPECT_EQ(Num(project, "Roof panel", "ZONE-SUPPLY"), 1);

  const std::deque<double> facadeHeat = Months(project, "Facade panel", "Q-TOT");
  const std::deque<double> facadeDirect = Months(project, "Facade panel", "Q-TOT-DIRECT");
  const std::deque<double> facadeFan = Months(project, "Facade panel", "KWH-AUX");
  const std::deque<double> roofHeat = Months(project, "Roof panel", "Q-TOT");
  const std::deque<double> roofDirect = Months(project, "Roof panel", "Q-TOT-DIRECT");
  const std::deque<double> roofFan = Months(project, "Roof panel", "KWH-AUX");
  // Calculated, not given: January's heat and both panels' fan energy as the
  // collectors leave them (the roof panel has no fan of its own).
  EXPECT_GT(facadeHeat[0], 0);
  EXPECT_GT(roofHeat[0], 0);
  EXPECT_GT(facadeFan[0], 0);
  EXPECT_EQ(roofFan[0], 0);
  const double bypass = Cooling(3); // facade panel: TEMPERATURE-BYPASS
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m);
    const double u = Usage(m); // the facade panel has a fan of its own
    ExpectStored(Months(project, "Office", "Q-SC-HEAT")[m],
                 0.3 * u * facadeHeat[m] + 0.5 * roofHeat[m], "office heat");
    ExpectStored(Months(project, "Office", "Q-SC-HEAT-DIRECT")[m],
                 0.3 * u * facadeDirect[m] + 0.5 * roofDirect[m], "office direct heat");
    ExpectStored(Months(project, "Office", "Q-SC-COOL")[m],
                 0.3 * u * (facadeHeat[m] + facadeDirect[m]) * bypass +
                     0.5 * (roofHeat[m] + roofDirect[m]) * Cooling(1),
                 "office cooling gain");
    ExpectStored(Months(project, "Office", "SC-KWH-AUX")[m],
                 0.3 * u * facadeFan[m] + 0.5 * roofFan[m], "office fan energy");
    ExpectStored(Months(project, "Store", "Q-SC-HEAT")[m], 0.4 * u * facadeHeat[m], "store heat");
    ExpectStored(Months(project, "Store", "SC-KWH-AUX")[m], 0.4 * u * facadeFan[m],
                 "store fan energy");
    // Two offices and the store take the facade panel's whole used heat, no more.
    ExpectStored(2 * (Months(project, "Office", "Q-SC-HEAT")[m] - 0.5 * roofHeat[m]) +
                     Months(project, "Store", "Q-SC-HEAT")[m],
                 u * facadeHeat[m], "facade panel shared out");
  }
  // The plant room names the facade panel but is not supplied by collectors.
  for (const char *keyword : kResults)
    EXPECT_EQ(Text(project, "Plant room", keyword), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }")
        << keyword;
}

// Lists too short for the months or the collectors stop the run naming the
// object, instead of reading past their end.
TEST_F(ZoneCollectorTest, ShortListsAndUnknownCollectorsStop) {
  struct Case {
    const char *what;
    std::string zone;
    std::string panel;
    std::string message;
  };
  const std::string twelve = "   ZONE-SUPPLY = 1\n";
  const std::string noArea =
      "ERROR: SOLAR-COLLECTOR \"Panel A\", which ZONE \"Hall\" takes air from (SC), has no "
      "area: no WALL that carries it (SC-SYSTEM = YES, SC = \"Panel A\") gives SC-AREA above "
      "0\nGive SC-AREA, the collector's area on the wall in m2, on each WALL that carries "
      "SOLAR-COLLECTOR \"Panel A\"\n";
  const Case cases[] = {
      {"fewer SC-SUPPLY values than collectors in SC",
       "   SC-SYSTEM = YES\n   SC = ( \"Panel A\", \"Panel A\" )\n   SC-SUPPLY = ( 0.5 )\n",
       PanelA(twelve), "[Hall] SC-SUPPLY has not 1 values in the list\n"},
      {"a collector result of eleven months",
       "   SC-SYSTEM = YES\n   SC = ( \"Panel A\" )\n   SC-SUPPLY = ( 0.5 )\n",
       Object("Panel A", "SOLAR-COLLECTOR",
              "   WALL-N = 1\n   INWALL-AREA = ( 10 )\n"
              "   Q-TOT = ( 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 )\n" +
                  twelve),
       "[Panel A] Q-TOT has not 11 values in the list\n"},
      {"a collector whose walls give no SC-AREA",
       "   SC-SYSTEM = YES\n   SC = ( \"Panel A\" )\n   SC-SUPPLY = ( 0.5 )\n",
       Object("Panel A", "SOLAR-COLLECTOR", "   WALL-N = 2\n   INWALL-AREA = ( 0, 0 )\n" + twelve),
       noArea},
      {"a collector that no wall carries",
       "   SC-SYSTEM = YES\n   SC = ( \"Panel A\" )\n   SC-SUPPLY = ( 0.5 )\n",
       Object("Panel A", "SOLAR-COLLECTOR", twelve), noArea},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    Build(project, Head() + c.panel + Zone("Hall", c.zone));
    ZONE &hall = project.hvacs.at(0).zones.at(0);
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          hall.fQ_SC(defaults, tables, project.ruvo);
        },
        testing::ExitedWithCode(1), StopPattern(c.message));
  }
  // An SC entry set after the input was read that names no collector.
  PROJECT project;
  Build(project, Head() + PanelA(twelve) +
                     Zone("Hall", "   SC-SYSTEM = YES\n   SC = ( \"Panel A\" )\n"
                                  "   SC-SUPPLY = ( 0.5 )\n"));
  project.ruvo.ObjectAt(Index(project, "Hall")).keys.at("SC").Init(6, "{ \"Panel Z\" }");
  ZONE &hall = project.hvacs.at(0).zones.at(0);
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        hall.fQ_SC(defaults, tables, project.ruvo);
      },
      testing::ExitedWithCode(1),
      Literal("\nERROR: ZONE \"Hall\" takes air from \"Panel Z\" in SC, which is no "
              "SOLAR-COLLECTOR\n") +
          "$");
}

// A collector that no wall carries delivers twelve zeros, whatever its
// results held before, in every calculation.
TEST_F(ZoneCollectorTest, CollectorOnNoWallDeliversZeros) {
  PROJECT project;
  Build(project, Head() + Object("Panel", "SOLAR-COLLECTOR",
                                 "   Q-TOT = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )\n"
                                 "   KWH-AUX = ( 1, 2, 3 )\n"));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    project.solarCollectors.at(0).Calc(defaults, tables, project.ruvo);
    for (const char *keyword : {"Q-TOT", "Q-TOT-DIRECT", "KWH-AUX"})
      EXPECT_EQ(Text(project, "Panel", keyword), "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }")
          << keyword;
  }
}

// The sample data: the zone's results declared as calculated lists, the
// collector's two codes, a usage factor for every month and a cooling factor
// for every CONTROL-TYPE code word, none past it.
TEST_F(ZoneCollectorTest, SampleDataCarriesTheCollectorKeywordsAndTables) {
  const definition_classes::DefinitionClasses classes(envelope_test::Installed("csv/korvalie.csv"));
  ASSERT_TRUE(classes.opened);
  const auto keyword = [&](const std::string &cls, const std::string &name) {
    return classes.Keyword(cls, name);
  };
  for (const char *result : kResults) {
    const Propiedad *key = keyword("ZONE", result);
    ASSERT_NE(key, nullptr) << result;
    EXPECT_EQ(key->type, 5) << result;
    EXPECT_EQ(key->defval, "NC") << result;
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << result;
  }
  const Propiedad *fan = keyword("SOLAR-COLLECTOR", "FAN-INDEPENDENT");
  ASSERT_NE(fan, nullptr);
  ASSERT_FALSE(fan->codes.empty());
  EXPECT_EQ(fan->codes.front().name, "YES");
  EXPECT_EQ(fan->codes.front().id, 1);
  const Propiedad *control = keyword("SOLAR-COLLECTOR", "CONTROL-TYPE");
  ASSERT_NE(control, nullptr);
  const int controls = static_cast<int>(control->codes.size());
  ASSERT_GT(controls, 0);
  for (const Codigo &code : control->codes)
    EXPECT_NE(Cooling(code.id), -5555) << code.name;
  EXPECT_EQ(Cooling(controls + 1), -5555);
  for (std::size_t m = 0; m < 12; ++m)
    EXPECT_NE(Usage(m), -5555) << m;
  EXPECT_EQ(Usage(12), -5555);
}

} // namespace
