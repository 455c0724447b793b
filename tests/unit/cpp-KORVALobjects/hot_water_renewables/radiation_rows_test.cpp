// The rows of the monthly radiation tables by the orientation a surface
// faces: a wall carrying an air collector, a solar thermal system and a
// photovoltaic array of each compass orientation read the row of that
// orientation, and a turned building's wall the row it faces once turned.
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>

// The store's headers come before gtest's.
#include "definitions/definitions.h"

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;
using project_test::Object;

// The rows of the radiation tables, first to eighth, by the orientation they hold.
const char *const kRows[] = {"North", "North-East", "East", "South-East",
                             "South", "South-West", "West", "North-West"};
constexpr int kCompass = 8;

// The compass orientation `steps` eighths of a turn clockwise from row `row` (0 North).
int Clockwise(const int row, const int steps) { return (row + steps) % kCompass; }

std::string RadiationTable(const int month) { // month 1 to 12
  return std::string(month < 10 ? "tSES_RAD_DUB_0" : "tSES_RAD_DUB_") + std::to_string(month);
}

// A cell that tells its table, row and column apart: 10000 row + 100 column + month.
double Marked(const int row, const int column, const int month) {
  return 10000.0 * row + 100.0 * column + month;
}

class RadiationRowsTest : public EnvelopeTest {
protected:
  void SetUp() override {
    EnvelopeTest::SetUp();
    for (int m = 1; m <= 12; ++m)
      for (int r = 1; r <= kCompass; ++r)
        for (int c = 1; c <= 7; ++c)
          tables.ValueMod(RadiationTable(m), r, c, Marked(r, c, m));
  }

  // A vertical wall facing `facing` that carries the non-transpired collector
  // "Panel", a solar thermal system and a PV array at 45 degrees facing `plane`.
  void BuildFacing(PROJECT &project, const std::string &general, const std::string &facing,
                   const std::string &plane) {
    const std::string collector =
        Object("Panel", "SOLAR-COLLECTOR",
               "   TYPE-COLLECTOR = NON-TRANSPIRED\n   AIR-FLOW-RATE-DES = 0.2\n"
               "   COLLECTOR-HEIGHT = 2\n   AIR-TEMP-COEFF = 0.005\n"
               "   AIR-FLOW-RATE-COEFF = 0.1\n   SHADING-FACTOR = 1\n");
    const std::string facade = Object("Facade", "WALL",
                                      "   CONSTRUCTION = \"Wall 0.21\"\n   TYPE = EXTERNAL\n"
                                      "   AREA = 30\n   PITCH = 90\n   SC-SYSTEM = YES\n"
                                      "   SC = \"Panel\"\n   SC-AREA = 10\n   ORIENTATION = " +
                                          facing + "\n");
    const std::string planes =
        Object("Heater", "DHW-GENERATOR", "   ACTIVATED = YES\n") +
        Object("Panels", "SES",
               "   AREA = 4\n   SES-INCLINATION = 45\n   SES-ORIENTATION = " + plane + "\n") +
        Object("Array", "PVS",
               "   AREA = 10\n   SES-INCLINATION = 45\n   SES-ORIENTATION = " + plane + "\n");
    // The collector comes before the wall that names it.
    Build(project, Head(general) + collector + Zone("Hall") + facade + planes);
    project.ruvo.ModKey(Index(project, "Checks"), "SC-ACTUAL-RATIO", "1");
    WALL &wall = project.hvacs.at(0).zones.at(0).walls.at(0);
    wall.fNET_AREA(defaults, tables, project.ruvo);
    project.fSC_WALL_connection(defaults, tables);
    project.fSC_ZONE_connection(defaults, tables);
    project.solarCollectors.at(0).Calc(defaults, tables, project.ruvo);
    project.dhwGenerators.at(0).solarSystems.at(0).fQ_RAD(defaults, tables, project.ruvo);
    project.pvSystems.at(0).Calc(defaults, tables, project.ruvo);
  }

  // The collector's wall reads row `row` (1 to 8) at pitch class 7 (90
  // degrees): Q-NTSC = rho f c e R with f 0.2 m3/s and e = A (1 - exp(-H B / f)).
  void ExpectWallRow(const PROJECT &project, const int row) const {
    const double k = 1.2 * 0.2 * 1005 * 0.005 * (1 - std::exp(-2 * 0.1 / 0.2));
    const std::deque<double> heat = List(project, "Panel", "Q-NTSC");
    ASSERT_EQ(heat.size(), 12u);
    for (int m = 1; m <= 12; ++m)
      ExpectStored(heat[static_cast<std::size_t>(m - 1)], k * Marked(row, 7, m),
                   "collector month " + std::to_string(m));
  }

  // The solar thermal system and the array read row `row` at column 4 (45 degrees).
  void ExpectPlaneRow(const PROJECT &project, const int row) const {
    for (const char *plane : {"Panels", "Array"}) {
      const std::deque<double> radiation = List(project, plane, "Q-RAD-M");
      ASSERT_EQ(radiation.size(), 12u) << plane;
      for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(radiation[static_cast<std::size_t>(m - 1)], Marked(row, 4, m))
            << plane << " month " << m;
    }
  }
};

TEST_F(RadiationRowsTest, EachOrientationReadsItsOwnRow) {
  ASSERT_EQ(Default("dSC_AirDens"), 1.2);
  ASSERT_EQ(Default("dTSC_Cp"), 1005);
  for (int i = 0; i < kCompass; ++i) {
    SCOPED_TRACE(kRows[i]);
    PROJECT project;
    BuildFacing(project, "", kRows[i], kRows[i]);
    EXPECT_EQ(Word(project, "Facade", "ORIENTATION"), kRows[i]);
    ExpectWallRow(project, i + 1);
    ExpectPlaneRow(project, i + 1);
  }
}

// A building turned clockwise by BUILD-ORIENTATION turns its walls with it:
// the collector's wall reads the row of the orientation it faces once turned.
// The planes of the solar systems keep their own orientation.
TEST_F(RadiationRowsTest, TurnedBuildingsWallReadsTheTurnedRow) {
  const struct {
    const char *degrees;
    int steps; // eighths of a turn
  } turns[] = {{"45", 1}, {"90", 2}, {"180", 4}, {"315", 7}};
  for (const auto &turn : turns)
    for (int i = 0; i < kCompass; ++i) {
      SCOPED_TRACE(std::string(turn.degrees) + " degrees, " + kRows[i]);
      PROJECT project;
      BuildFacing(project, std::string("   BUILD-ORIENTATION = ") + turn.degrees + "\n", kRows[i],
                  kRows[i]);
      const int faces = Clockwise(i, turn.steps);
      EXPECT_EQ(Word(project, "Facade", "ORIENTATION"), kRows[faces]);
      ExpectWallRow(project, faces + 1);
      ExpectPlaneRow(project, i + 1);
    }
}

// The sample tables hold their rows in that order: the vertical column of a
// month's table is the "T010" irradiation of the wall orientation of the same
// name, and the horizontal column the horizontal one, in every month.
using RadiationRowsSampleData = EnvelopeTest;

TEST_F(RadiationRowsSampleData, VerticalColumnIsTheWallIrradiationOfTheRowsOrientation) {
  // The wall orientation ids of the sample definitions (1 South, in turning order).
  const char *const wallOrientations[] = {"South", "South-East", "East", "North-East",
                                          "North", "North-West", "West", "South-West"};
  for (int m = 1; m <= 12; ++m)
    for (int column = 1; column <= kCompass; ++column) {
      int row = 0;
      for (int r = 0; r < kCompass; ++r)
        if (std::string(kRows[r]) == wallOrientations[column - 1])
          row = r + 1;
      ASSERT_GT(row, 0);
      EXPECT_EQ(Cell(RadiationTable(m), row, 7), Cell("T010_DUB", m, column))
          << wallOrientations[column - 1] << " month " << m;
      EXPECT_EQ(Cell(RadiationTable(m), row, 1), Cell("T010_DUB", m, 9))
          << "horizontal, month " << m;
    }
}

} // namespace
