// Windows: working transmittances by kind of building and window, the
// defaults of the actual building, the transmission coefficient with its
// bridges (kept on a second set-up), shading factors and transmitted gains.
#include <cmath>
#include <string>
#include <vector>

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;
using project_test::Object;

constexpr int kSouth = 1; // ORIENTATION code id

std::string Surface(const std::string &name, const std::string &keywords) {
  return Object(name, "WALL",
                "   CONSTRUCTION = \"Wall 0.21\"\n   TYPE = EXTERNAL\n   AREA = 50\n" + keywords);
}
std::string Window(const std::string &name, const std::string &keywords = std::string()) {
  return Object(name, "WINDOW", "   GLASS = \"Glass 1.4\"\n   AREA = 2\n" + keywords);
}

// One window of each kind on surfaces of each kind.
std::string WindowsOfEveryKind() {
  return Surface("South wall", "   ORIENTATION = South\n") + Window("South") +
         Surface("North-west wall", "   ORIENTATION = North-West\n") + Window("North-west") +
         Surface("East wall", "   ORIENTATION = East\n") + Window("East") +
         Window("Display", "   DISP-WIND = YES\n") +
         Surface("Roof", "   TYPE-ENV = Roof\n   PITCH = 0\n") + Window("Rooflight") +
         Surface("Exposed floor", "   TYPE-ENV = Floor or Ceiling\n") + Window("Floor window") +
         Window("Framed", "   FRAME-FACTOR = 0\n");
}

TEST_F(EnvelopeTest, WindowTransmittancesByKindOfBuildingAndWindow) {
  const double gG = Default("dGlazingGfactor");
  const double tWall = Default("Not_Window_T_factor");
  const double tRoof = Default("Not_Rooflight_T_factor");
  struct Case {
    const char *window;
    double copyFactor;    // the -ORI copies: factor times the glazing's values
    double workingFactor; // the working transmittances
  };
  struct Building {
    const char *general;
    const char *zone;
    std::vector<Case> cases;
  };
  const double fSouth = Cell("tG_Value_Adjust", 15, kSouth);
  const double fEast = Cell("tG_Value_Adjust", 15, 3);
  const double fFlat = Cell("tG_Value_Adjust", 1, 9);
  const Building buildings[] = {
      // Notional building of the rating.
      {"   ACT-NOT = NOT\n",
       "   NOT-CASE = 3\n",
       {{"South", 1, gG},
        {"North-west", 1, gG},
        {"East", tWall, gG * tWall},
        {"Display", 1, gG},
        {"Rooflight", tRoof, gG * tRoof},
        {"Floor window", 1, gG}}},
      // 2017 reference building and actual building: the factor of pitch and orientation.
      {"   ACT-NOT = NOT\n",
       "   NOT-CASE = 5\n",
       {{"South", 1, fSouth}, {"East", 1, fEast}, {"Display", 1, fEast}, {"Rooflight", 1, fFlat}}},
      {"", "", {{"South", 1, fSouth}, {"Rooflight", 1, fFlat}}},
  };
  for (const Building &b : buildings) {
    PROJECT project;
    Build(project, Head(b.general) + Zone("Hall", b.zone) + WindowsOfEveryKind());
    for (const Case &c : b.cases) {
      SCOPED_TRACE(std::string(b.zone) + c.window);
      ExpectStored(Num(project, c.window, "LIG-SOL-TRANS-ORI"), c.copyFactor * 0.7, "L copy");
      ExpectStored(Num(project, c.window, "TOT-SOL-TRANS-ORI"), c.copyFactor * 0.6, "T copy");
      ExpectStored(Num(project, c.window, "LIG-SOL-TRANS"), c.workingFactor * 0.7, "L");
      ExpectStored(Num(project, c.window, "TOT-SOL-TRANS"), c.workingFactor * 0.6, "T");
    }
    // Frame and projection defaults in the actual building only.
    const bool actual = std::string(b.general).empty();
    EXPECT_EQ(Num(project, "South", "FRAME-FACTOR"), actual ? Default("dFrame_Fac_Win") : -6666);
    EXPECT_EQ(Num(project, "Rooflight", "DEV-PROJ-RATIO"),
              actual ? Default("dDev_Proj_Roof") : -6666);
    EXPECT_EQ(Num(project, "Framed", "FRAME-FACTOR"), 0); // given, kept
  }
}

// A window in an exposed floor of the actual building takes the defaults of a
// wall window, so that its coefficient is not built on the -6666 markers.
TEST_F(EnvelopeTest, ExposedFloorWindowTakesTheWallWindowDefaults) {
  PROJECT project;
  Build(project, Head() + Zone("Hall") + WindowsOfEveryKind());
  Calc(project);
  EXPECT_EQ(Num(project, "Floor window", "FRAME-FACTOR"), Default("dFrame_Fac_Win"));
  EXPECT_EQ(Num(project, "Floor window", "DEV-PROJ-RATIO"), Default("dDev_Proj_Win"));
  ExpectStored(Num(project, "Floor window", "H-TR"),
               Default("D011") * 2 * Default("dDev_Proj_Win") * 1.4, "H-TR");
  EXPECT_GE(List(project, "Floor window", "Q-SUN-T")[5], 0);
}

TEST_F(EnvelopeTest, WindowCoefficientWithProjectionRatioAndBridges) {
  PROJECT project;
  Build(project,
        Head() +
            Object("Glass 2", "GLASS",
                   "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.6\n"
                   "   U-VALUE = 2\n") +
            Object("Glass fine", "GLASS",
                   "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.6\n"
                   "   U-VALUE = 1.23456789\n") +
            Zone("Hall") + Surface("Wall", "   ORIENTATION = South\n") +
            Object("Bridged", "WINDOW",
                   "   GLASS = \"Glass 2\"\n   AREA = 2\n"
                   "   DEV-PROJ-RATIO = 1.5\n   MULTIPLIER = 3\n") +
            Object("Reveal", "WINDOW-TM-BRIDGE", "   PSI = 0.125\n   L = 4\n   MULTIPLIER = 4\n") +
            Object("Fine", "WINDOW", "   GLASS = \"Glass fine\"\n   AREA = 1\n"));
  Calc(project);
  EXPECT_EQ(Num(project, "Reveal", "H-TR"), 0.5);
  EXPECT_EQ(Num(project, "Bridged", "H-TR"), 8); // 2 x 1.5 x 2 + 0.5 x 4; MULTIPLIER left out
  EXPECT_EQ(Text(project, "Fine", "U-VALUE"), "1.23457");
  EXPECT_EQ(Num(project, "Fine", "H-TR"), 1.23457);
  // The wall adds each window's coefficient times its multiplier.
  ExpectStored(Num(project, "Wall", "H-TR"), (50 - 6 - 1) * 0.21 + 3 * 8 + 1.23457, "wall H-TR");

  // The later passes set the records up again on the same project: the
  // window keeps its bridge and its coefficient.
  for (WALL &wall : project.hvacs[0].zones[0].walls) {
    wall.Init(defaults, tables, project.ruvo);
    for (WINDOW &window : wall.windows)
      window.Init(defaults, tables, project.ruvo);
  }
  ASSERT_EQ(project.hvacs[0].zones[0].walls[0].windows[0].bridges.size(), 1u);
  Calc(project);
  EXPECT_EQ(Num(project, "Bridged", "H-TR"), 8);
}

TEST_F(EnvelopeTest, ShadingDevicesAndUserShading) {
  const std::string blind =
      "   SHADING-TRANSLUCENCY = TRANSLUCENT-HIGH\n   SHADING-COLOUR = DARK\n";
  PROJECT project;
  Build(project,
        Head() + Zone("Hall") + Surface("Wall", "   ORIENTATION = South\n   AREA = 100\n") +
            Window("None", blind) + Window("Inside", blind + "   SHADING-POSITION = INSIDE\n") +
            Window("Outside", blind + "   SHADING-POSITION = OUTSIDE\n") +
            Window("Brise-soleil", "   SHADING-FACTOR = 0.5\n   BRISE-SOLEIL = YES\n") +
            Window("Half", "   SHADING-FACTOR = 0.5\n") +
            Window("All frame", "   FRAME-FACTOR = 1\n"));
  Calc(project);

  const double tau = Cell("tSHAD_SOLAR_TRANS", 1, 3);
  const double rho = Cell("tSHAD_SOLAR_REFL", 3, 4);
  const double alpha = 1 - tau - rho;
  const double g = 0.6, u = 1.4;
  const double G1 = Default("dSHAD_G1"), G2 = Default("dSHAD_G2"), G3 = Default("dSHAD_G3");
  const double gInside = g * (1 - rho * g - alpha * (1 / (1 / G3 + 1 / u)) / G3);
  const double G = 1 / (1 / u + 1 / G1 + 1 / G2);
  const double gOutside = tau * g + alpha * G / G2 + tau * (1 - g) * G / G1;
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const std::size_t i = static_cast<std::size_t>(m - 1);
    const double f = Cell("tF_shade_DUB", m, kSouth);
    EXPECT_EQ(List(project, "None", "F-SUN")[i], 1);
    ExpectStored(List(project, "Inside", "F-SUN")[i], ((1 - f) * g + f * gInside) / g, "inside");
    ExpectStored(List(project, "Outside", "F-SUN")[i], ((1 - f) * g + f * gOutside) / g, "outside");
    // User shading: a brise-soleil from May to September, otherwise all year.
    const double plain = List(project, "None", "Q-SUN-T")[i];
    const bool summer = m >= 5 && m <= 9;
    ExpectStored(List(project, "Brise-soleil", "Q-SUN-T")[i], summer ? plain / 2 : plain,
                 "brise-soleil");
    ExpectStored(List(project, "Half", "Q-SUN-T")[i], plain / 2, "half");
    EXPECT_EQ(List(project, "All frame", "Q-SUN-T")[i], 0);
  }
  ExpectStored(Num(project, "Brise-soleil", "AREA-G"), Num(project, "None", "AREA-G") / 2,
               "AREA-G");
  EXPECT_EQ(Num(project, "All frame", "AREA-G"), 0);
}

} // namespace
