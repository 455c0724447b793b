// The zone's envelope sums, junction bridges, transmission coefficient,
// thermal capacity and monthly transmission losses, each against values
// worked out here from the formulas and the stored inputs.
#include <cmath>
#include <cstddef>
#include <string>

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;
using project_test::Object;

// The input with one of the zone helper's own values replaced.
std::string Replaced(std::string input, const std::string &from, const std::string &to) {
  return input.replace(input.find(from), from.size(), to);
}

std::string Surface(const std::string &name, const std::string &keywords) {
  return Object(name, "WALL", "   CONSTRUCTION = \"Wall 0.21\"\n" + keywords);
}
std::string Window(const std::string &name, const std::string &keywords) {
  return Object(name, "WINDOW", "   GLASS = \"Glass 1.4\"\n" + keywords);
}

// One zone: an external wall with a window and three doors, a wall to a
// conditioned space, a roof with a rooflight and a floor on the ground.
std::string OneZone(const std::string &zoneKeywords = std::string(),
                    const std::string &generalKeywords = std::string()) {
  return Head(generalKeywords) + Zone("Hall", zoneKeywords) +
         Surface("North wall", "   TYPE = EXTERNAL\n   TYPE-ENV = Wall\n   ORIENTATION = North\n"
                               "   AREA = 30\n   MULTIPLIER = 2\n   LENGTH = 10\n") +
         Window("Window", "   AREA = 2\n   ASPECT-RATIO = 0.5\n") +
         Object("Door", "DOOR",
                "   CONSTRUCTION = \"Wall 0.21\"\n   AREA = 2\n   MULTIPLIER = 3\n") +
         Surface("Party wall", "   TYPE = CONDITIONED-ADJOINING\n   TYPE-ENV = Wall\n"
                               "   AREA = 20\n   LENGTH = 7\n") +
         Surface("Roof", "   TYPE = EXTERNAL\n   TYPE-ENV = Roof\n   AREA = 400\n   PITCH = 0\n") +
         Window("Rooflight", "   AREA = 8\n   ASPECT-RATIO = 2\n") +
         Surface("Floor", "   TYPE = Underground\n   TYPE-ENV = Floor or Ceiling\n   AREA = 100\n  "
                          " PITCH = 0\n");
}

const char *const kJunctions[] = {"ROOF-WALL", "WALL-GRND", "WALL-WALL", "WALL-FLR",
                                  "LINTEL",    "SILL",      "JAMB",      "OTHER"};

TEST_F(EnvelopeTest, ZoneSumsBridgesCoefficientCapacityAndLosses) {
  PROJECT project;
  Build(project, OneZone());
  Calc(project);
  const double H = 3; // storey height
  const double corners = Num(project, "Hall", "N-CORNERS");
  // Junction lengths: wall perimeter 60 / H; window w = sqrt(2 / 0.5) = 2 and
  // 2 x sqrt(0.5 x 2) = 2 times the wall's 2; doors (ratio 0.5, area 2) 3 x 2 x
  // sqrt(1) at the lintel and 3 x 2 x 2 x sqrt(4) at the jambs; the rooflight
  // of the actual building counts once: 2 x sqrt(8 / 2) + 2 x sqrt(2 x 8).
  const double lengths[8] = {60 / H, 60 / H, corners * H, 0, 4 + 6, 4, 4 + 24 + 12, 0};
  double H_tr_tm = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    const std::string junction = kJunctions[k];
    SCOPED_TRACE(junction);
    ExpectStored(Num(project, "Hall", "JNCT-L-" + junction), lengths[k], "length");
    EXPECT_EQ(Num(project, "Hall", "JNCT-L-" + junction + "-MC"), 0);
    const double psi = k < 7 ? Cell("tPSI_106max", 1, static_cast<int>(k) + 1) : 0;
    ExpectStored(Num(project, "Hall", "JNCT-" + junction), psi, "psi");
    H_tr_tm += psi * lengths[k];
  }

  const auto wallSum = [&](const std::string &keyword, std::size_t element) {
    double sum = 0;
    for (const char *wall : {"North wall", "Party wall", "Roof", "Floor"})
      sum += element == 9
                 ? Num(project, wall, keyword) * Num(project, wall, "MULTIPLIER")
                 : List(project, wall, keyword)[element] * Num(project, wall, "MULTIPLIER");
    return sum;
  };
  const double H_tr = wallSum("H-TR", 9) + Num(project, "Hall", "H-TR-TM");
  const double doorCM[2] = {6 * List(project, "Door", "CM")[0], 6 * List(project, "Door", "CM")[1]};

  struct Expected {
    const char *keyword;
    double value;
  };
  const Expected cases[] = {
      {"AREA-SUR-EXT", 60 + 400},   {"AREA-WALL", 60},
      {"AREA-ROOF", 400},           {"AREA-FLOOR", 100},
      {"EXPOSED-FACADE-WIDTH", 20}, {"LIGHT-WALL/FLOOR-AREA", (60 + 20) / 100.0},
      {"H-TR-TM", H_tr_tm},         {"H-TR", H_tr},
  };
  for (const Expected &expected : cases)
    ExpectStored(Num(project, "Hall", expected.keyword), expected.value, expected.keyword);
  ExpectStored(List(project, "Hall", "CM")[0], wallSum("CM", 0) + doorCM[0], "CM 1");
  ExpectStored(List(project, "Hall", "CM")[1], wallSum("CM", 1) + doorCM[1], "CM 2");

  // Transmission losses, MJ: (SP - Te) x D008 x H-TR x days; no set point gives 0.
  const auto heat = List(project, "Hall", "HEAT-SET-POINT");
  const auto cool = List(project, "Hall", "COOL-SET-POINT");
  const auto qHeat = List(project, "Hall", "Q-TR-HEAT");
  const auto qCool = List(project, "Hall", "Q-TR-COOL");
  const double stored_H_tr = Num(project, "Hall", "H-TR");
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const double Te = Cell("T003_DUB", 1, m);
    const double perKelvin = Default("D008") * stored_H_tr * Cell("NJ", 1, m);
    const std::size_t i = static_cast<std::size_t>(m - 1);
    ExpectStored(qHeat[i], heat[i] == -9999 ? 0 : (heat[i] - Te) * perKelvin, "Q-TR-HEAT");
    ExpectStored(qCool[i], cool[i] == -9999 ? 0 : (cool[i] - Te) * perKelvin, "Q-TR-COOL");
  }
}

// The rooflight of a 400 m2 flat roof under a 3 m storey: d = 2 x 3 x tan 40 =
// 5.0346, 400 / d^2 = 15.78, so a generated building spreads it as sixteen
// rooflights of 0.5 m2.
TEST_F(EnvelopeTest, RooflightCountsAsManyInAGeneratedBuildingOnly) {
  struct Case {
    const char *general;
    const char *zone;
    double jambs;
  };
  const Case cases[] = {
      {"", "", 4 + 24 + 2 * std::sqrt(8.0 / 2) + 2 * std::sqrt(2 * 8.0)},
      {"   ACT-NOT = NOT\n   NOT-CASE = 5\n", "   NOT-CASE = 5\n", 4 + 24 + 16 * (2 * 0.5 + 2 * 1)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.general);
    PROJECT project;
    Build(project, OneZone(c.zone, c.general));
    Calc(project);
    ExpectStored(Num(project, "Hall", "JNCT-L-JAMB"), c.jambs, "jambs");
  }
}

TEST_F(EnvelopeTest, AccreditedDetailKeepsTheUsersPsiOthersTakeTheLibrarys) {
  PROJECT project;
  Build(project, Replaced(OneZone("   JNCT-ACCR-DETAIL = ( 0, 0, 0, 0, 1, 0, 0, 0 )\n"
                                  "   JNCT-LINTEL = 0.02\n   JNCT-SILL = 0.5\n"
                                  "   JNCT-OTHER = 0.5\n"),
                          "   HEIGHT = 3\n", "   HEIGHT = 0\n"));
  Calc(project);
  EXPECT_EQ(Num(project, "Hall", "JNCT-LINTEL"), 0.02);
  ExpectStored(Num(project, "Hall", "JNCT-SILL"), Cell("tPSI_106max", 1, 6), "sill");
  EXPECT_EQ(Num(project, "Hall", "JNCT-OTHER"), 0);
  // HEIGHT 0 is a 3 m storey.
  ExpectStored(Num(project, "Hall", "JNCT-L-ROOF-WALL"), 20, "roof to wall");
}

TEST_F(EnvelopeTest, ZoneWithoutFloorAreaWritesTheMarkerRatio) {
  PROJECT project;
  // A second zone gives the building the floor area it needs to be calculated.
  Build(project,
        Replaced(OneZone(), "   AREA = 100\n   HEIGHT", "   AREA = 0\n   HEIGHT") + Zone("Annex"));
  Calc(project);
  EXPECT_EQ(Num(project, "Hall", "LIGHT-WALL/FLOOR-AREA"), -5555);
  EXPECT_EQ(Num(project, "Hall", "AREA-SUR-EXT"), 460);
}

} // namespace

namespace {

// Heating set point rise of a 7 m space: d = (7 / dTEMP_GRAD1 - dTEMP_GRAD2) x g,
// g the system's GRAD in the actual building, Not_TEMP_GRAD of the case in a
// generated one (row 2 for service strategies 3 and 4); a month whose outdoor
// temperature lies between the set point and the raised one takes the
// outdoor temperature, a month without a set point keeps -9999.
TEST_F(EnvelopeTest, HeatingSetPointRisesByTheAirTemperatureGradient) {
  const std::string setPoints = "{ 20, -9999, 14, 20, 20, 20, 14, 15, 20, 20, 20, 20 }";
  struct Case {
    const char *general;
    const char *zone;
    bool raised;
  };
  const Case cases[] = {
      {"", "", true},
      {"   ACT-NOT = NOT\n   NOT-CASE = 5\n", "   NOT-CASE = 5\n", true},
      {"", "   DESTRAT-FAN = YES\n", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.general) + c.zone);
    PROJECT project;
    Build(project, Replaced(OneZone(c.zone, c.general), "   HEIGHT = 3\n", "   HEIGHT = 7\n"));
    project.ruvo.ModKey(Index(project, "Hall"), "HEAT-SET-POINT", setPoints);
    Calc(project);
    const bool generated = std::string(c.general).find("NOT") != std::string::npos;
    // The set-up derives the service strategy; strategies 3 and 4 take row 2.
    const double strategy = Num(project, "Hall", "SERVICE-STRATEGY");
    const int row = strategy == 3 || strategy == 4 ? 2 : 1;
    const double g = generated ? Cell("Not_TEMP_GRAD", row, 5) : Num(project, "System", "GRAD");
    EXPECT_EQ(Num(project, "System", "GRAD"), Cell("tGRAD", 1, 2)); // radiators, TYPE id 2
    const double d = c.raised ? (7 / Default("dTEMP_GRAD1") - Default("dTEMP_GRAD2")) * g : 0;
    const double S[12] = {20, -9999, 14, 20, 20, 20, 14, 15, 20, 20, 20, 20};
    const auto stored = List(project, "Hall", "HEAT-SET-POINT");
    const auto losses = List(project, "Hall", "Q-TR-HEAT");
    EXPECT_EQ(Text(project, "Hall", "HEAT-SET-POINT-ORI"), setPoints);
    for (std::size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(m);
      const double T = Cell("T003_DUB", 1, static_cast<int>(m) + 1);
      double expected = S[m] + d;
      if (S[m] == -9999)
        expected = -9999;
      else if (T > S[m] && S[m] + d > T)
        expected = T;
      ExpectStored(stored[m], expected, "HEAT-SET-POINT");
      if (S[m] == -9999) {
        EXPECT_EQ(losses[m], 0);
      }
    }
    EXPECT_EQ(Text(project, "Hall", "HEAT-INTERMIT-FLAG"),
              "{ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }");
  }
}

} // namespace

namespace {

// A mixed-mode system cools every month that has a cooling set point to
// DMMTemp; months without one stay 0.
TEST_F(EnvelopeTest, MixedModeSystemCoolsToItsOwnSetPoint) {
  const std::string setPoints = "{ -9999, -9999, 24, 24, 24, 24, 24, 24, 24, 24, -9999, -9999 }";
  for (const char *mixed : {"NO", "YES"}) {
    SCOPED_TRACE(mixed);
    PROJECT project;
    // a type that cools and may run in mixed mode
    Build(project,
          Replaced(
              OneZone(), "Central heating using water: radiators\n",
              std::string(
                  "Fan coil systems\n   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n   MIXED-MODE = ") +
                  mixed + "\n"));
    project.ruvo.ModKey(Index(project, "Hall"), "COOL-SET-POINT", setPoints);
    Calc(project);
    const double sp = std::string(mixed) == "YES" ? Default("DMMTemp") : 24;
    const auto losses = List(project, "Hall", "Q-TR-COOL");
    const double H_tr = Num(project, "Hall", "H-TR");
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(m);
      const bool cooled = m >= 3 && m <= 10;
      const double expected =
          cooled ? (sp - Cell("T003_DUB", 1, m)) * Default("D008") * H_tr * Cell("NJ", 1, m) : 0;
      ExpectStored(losses[static_cast<std::size_t>(m - 1)], expected, "Q-TR-COOL");
    }
    EXPECT_EQ(Text(project, "Hall", "COOL-SET-POINT"), setPoints); // the stored list stays
  }
}

} // namespace

namespace {

// A zone record without a GENERAL object cannot name its building or weather.
TEST_F(EnvelopeTest, ZoneWithoutGeneralObjectStopsNamingTheZone) {
  PROJECT project;
  Build(project, OneZone());
  ZONE zone = project.hvacs.at(0).zones.at(0);
  zone.pos[kGeneral] = -1;
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        zone.Calc(defaults, tables, project.ruvo, guide);
      },
      ::testing::ExitedWithCode(1), "ZONE \\[Hall\\] comes before any GENERAL object");
}

} // namespace
