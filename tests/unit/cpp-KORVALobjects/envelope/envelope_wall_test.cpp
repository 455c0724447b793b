// Walls, roofs and floors: orientation and pitch set-up, the ground-floor
// method, the notional U-values of the 2017 reference building, surfaces that
// face no outside air and the opening-area check.
#include <cmath>
#include <string>
#include <vector>

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;
using project_test::ConsoleOnStderr;
using project_test::Object;
using project_test::ReadFile;
using project_test::WriteFile;

// A surface of construction "Wall 0.21", external unless the keywords give its TYPE.
std::string Surface(const std::string &name, const std::string &keywords) {
  // The search text includes the blank after TYPE, so a TYPE-ENV keyword does not count as a TYPE
  // and such a surface still becomes EXTERNAL.
  const std::string type =
      keywords.find("   TYPE = ") == std::string::npos ? "   TYPE = EXTERNAL\n" : "";
  return Object(name, "WALL", "   CONSTRUCTION = \"Wall 0.21\"\n" + type + keywords);
}

// The pitch is sorted into a class, kept in ROOF-PITCH, while PITCH keeps the number given for a
// roof. A pitch of -1 is replaced according to the surface: 45 for a roof, 0 for a floor or
// ceiling, 90 for a wall. A wall ends at 90 whatever is given, but its orientation still follows
// the given pitch, so a wall entered with 5 becomes Horizontal.
TEST_F(EnvelopeTest, PitchClassesAndTheirOrientation) {
  struct Case {
    const char *surface; // TYPE-ENV
    const char *pitch;
    const char *pitchClass;
    double pitchAfter;
    const char *orientation;
  };
  const Case cases[] = {
      {"Roof", "0", "0", 0, "Horizontal"},  {"Roof", "10", "0", 10, "Horizontal"},
      {"Roof", "12.5", "15", 12.5, "East"}, {"Roof", "15", "15", 15, "East"},
      {"Roof", "70", "70", 70, "East"},     {"Roof", "71", "90", 71, "East"},
      {"Roof", "90", "90", 90, "East"},     {"Roof", "180", "90", 180, "East"},
      {"Roof", "-1", "45", 45, "East"},     {"Floor or Ceiling", "-1", "0", 0, "Horizontal"},
      {"Wall", "30", "90", 90, "East"},     {"Wall", "5", "90", 90, "Horizontal"},
      {"Wall", "-1", "90", 90, "East"},
  };
  // All cases share one building, as walls S0, S1 and so on. The checking loop forms the same
  // names, so a case's index is its only link to its wall.
  std::string walls;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    walls += Surface("S" + std::to_string(i), std::string("   TYPE-ENV = ") + cases[i].surface +
                                                  "\n   ORIENTATION = East\n   AREA = 10\n"
                                                  "   PITCH = " +
                                                  cases[i].pitch + "\n");
  PROJECT project;
  Build(project, Head() + Zone("Hall") + walls);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = "S" + std::to_string(i);
    SCOPED_TRACE(std::string(cases[i].surface) + " " + cases[i].pitch);
    EXPECT_EQ(Word(project, name, "ROOF-PITCH"), cases[i].pitchClass);
    EXPECT_EQ(Num(project, name, "PITCH"), cases[i].pitchAfter);
    EXPECT_EQ(Word(project, name, "ORIENTATION"), cases[i].orientation);
  }
}

TEST_F(EnvelopeTest, OrientationTurnsOnceByTheBuildingOrientation) {
  PROJECT project;
  // BUILD-ORIENTATION "180" has code id 5: id a becomes a - 5 + 1, plus 8 below 1.
  Build(project, Head("   BUILD-ORIENTATION = 180\n") + Zone("Hall") +
                     Surface("East", "   ORIENTATION = East\n   AREA = 10\n") +
                     Surface("North", "   ORIENTATION = North\n   AREA = 10\n") +
                     Surface("West", "   ORIENTATION = West\n   AREA = 10\n") +
                     Surface("Flat", "   TYPE-ENV = Roof\n   ORIENTATION = South\n"
                                     "   PITCH = 0\n   AREA = 10\n"));
  // The check runs after each set-up with the same expectations. East shows the wrap: 3 - 5 + 1 =
  // -1, plus 8 gives 7, West.
  const auto check = [&] {
    EXPECT_EQ(Word(project, "East", "ORIENTATION"), "West");   // 3 -> 7
    EXPECT_EQ(Word(project, "North", "ORIENTATION"), "South"); // 5 -> 1
    EXPECT_EQ(Word(project, "West", "ORIENTATION"), "East");   // 7 -> 3
    // The flat roof has to stay out of the turning: its id 9 would become 9 - 5 + 1 = 5, North.
    EXPECT_EQ(Word(project, "Flat", "ORIENTATION"), "Horizontal");
    EXPECT_EQ(Word(project, "East", "ROTATED"), "YES");
  };
  check();
  // A second set-up of the same project leaves the turned orientations alone.
  for (WALL &wall : project.hvacs[0].zones[0].walls)
    wall.Init(defaults, tables, project.ruvo);
  // Turning again would take the first wall from 7 to 7 - 5 + 1 = 3, back to East, and fail here.
  check();
}

// Definitions with a tenth orientation code: a wall facing it has no column in
// the climate tables and no code word to be written back.
TEST_F(EnvelopeTest, OrientationOutsideItsCodesStopsNamingTheWall) {
  std::string text = ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  const std::string horizontal = "W,3,9,Horizontal,\n";
  // Without the line there is no position to replace at, and replace would throw. The assertion
  // ends the test with a clear failure instead.
  ASSERT_NE(text.find(horizontal), std::string::npos);
  text.replace(text.find(horizontal), horizontal.size(), horizontal + "W,3,10,Zenith,\n");
  // The fixture's definitions path now points to an altered copy, so the sample library in the
  // source tree stays as it is. This has to come before the project is read.
  definitions = TestFile(".csv");
  WriteFile(definitions, text);
  ZULD5::flibprotect(definitions.c_str(), SealSalt());
  const std::string input =
      WriteInput(Head() + Zone("Hall") + Surface("Up", "   ORIENTATION = Zenith\n   AREA = 10\n"));
  // The block runs in a child process, because the error ends the program with exit code 1. The
  // framework matches the message against the child's stderr, hence ConsoleOnStderr before the
  // read. The text is a regular expression, so the brackets around the wall's name are escaped.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        Read(project, input);
      },
      testing::ExitedWithCode(1),
      "ERROR: ORIENTATION of WALL \\[Up\\] turned by BUILD-ORIENTATION gives code 10, outside the "
      "orientation codes 1 to 9");
}

// The ground-floor method against EN ISO 13370 9.1 on both sides of d_t = B'.
TEST_F(EnvelopeTest, GroundFloorFollowsBothFormulasOfTheStandard) {
  const double lambda = Default("Earth_Cond");
  // Equivalent thickness in metres: the wall's width plus the depth of soil that resists heat as
  // much as the floor and its two surface resistances.
  const auto thickness = [&](const double R_f) {
    return Default("Wall_Width") +
           lambda * (Default("In_Res_Floor") + R_f + Default("Ex_Res_Floor"));
  };
  // Used while d_t is below B'. The two formulas nearly meet at d_t = B', with about 0.6863 x
  // lambda / d_t from each, so the result has no visible step where the method changes over.
  const auto slightlyInsulated = [&](const double B, const double d_t) {
    return 2 * lambda / (3.141592653589793 * B + d_t) * std::log(3.141592653589793 * B / d_t + 1);
  };
  const auto wellInsulated = [&](const double B, const double d_t) {
    return lambda / (0.457 * B + d_t);
  };
  const double d_t = thickness(1 / 0.25); // 8.72 m with the sample values
  struct Case {
    const char *general; // GENERAL keywords
    const char *notCase; // zone keywords
    double area;         // zone floor area, m2; perimeter 40 m
    double expected;
  };
  // With a perimeter of 40 m, B' is the zone area over 20: 100 m2 gives 5 m, 400 gives 20 and 4000
  // gives 200. The second and third areas put B' one centimetre below and above d_t.
  const Case cases[] = {
      {"", "", 100, wellInsulated(5, d_t)},
      {"", "", 20 * (d_t - 0.01), wellInsulated(d_t - 0.01, d_t)},
      {"", "", 20 * (d_t + 0.01), slightlyInsulated(d_t + 0.01, d_t)},
      {"", "", 400, slightlyInsulated(20, d_t)},
      // Generated buildings keep the smaller value: R_f 0 below case 5 ...
      {"   ACT-NOT = NOT\n", "   NOT-CASE = 3\n", 100, 0.25},
      // ... and the notional floor value (row 4) with R_f = Floor_1 from case 5.
      {"   ACT-NOT = NOT\n", "   NOT-CASE = 5\n", 4000,
       std::fmin(Cell("Not_U_Values", 4, 5),
                 slightlyInsulated(200, thickness(Default("Floor_1"))))},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.area);
    const std::string zone = Object("Hall", "ZONE",
                                    "   AREA = " + std::to_string(c.area) +
                                        "\n   HEIGHT = 3\n   ACTIVITY = 1\n" + c.notCase);
    // Only Front and Back form the exposed perimeter: 20 + 2 x 10 = 40 m, the multiplier included.
    // Party faces a conditioned space and Top is a roof. Counting either 100 m length would give
    // 140 m, and the first case's B' would fall from 5 to about 1.43 m.
    const std::string walls =
        Surface("Front", "   AREA = 60\n   LENGTH = 20\n") +
        Surface("Back", "   AREA = 60\n   LENGTH = 10\n   MULTIPLIER = 2\n") +
        Surface("Party", "   TYPE = CONDITIONED-ADJOINING\n   AREA = 60\n   LENGTH = 100\n") +
        Surface("Top", "   TYPE-ENV = Roof\n   AREA = 60\n   LENGTH = 100\n") +
        Object("Slab", "WALL",
               "   CONSTRUCTION = \"Floor 0.25\"\n   TYPE = Underground\n   TYPE-ENV = Floor or "
               "Ceiling\n"
               "   AREA = 100\n");
    // The next zone's walls never count, even under the same system.
    const std::string next = Object("Next", "ZONE", "   AREA = 10\n   ACTIVITY = 1\n") +
                             Surface("Next wall", "   AREA = 10\n   LENGTH = 1000\n");
    PROJECT project;
    // The general keywords go to the GENERAL object and the NOT-CASE to the zone. U-VALUE-CORR =
    // NO lets the ground-floor method replace the construction's 0.25.
    Build(project, Head(c.general) +
                       Object("Floor 0.25", "CONSTRUCTION",
                              "   U-VALUE = 0.25\n   U-VALUE-CORR = NO\n   CM = ( 100, 100 )\n") +
                       zone + walls + next);
    // Only the slab is calculated: the other surfaces need activity values.
    WALL &slab = project.hvacs[0].zones[0].walls[4];
    // The slab is the fifth wall of the first zone, so its index depends on the order of the
    // surfaces in the input above. The result is read back from the project by name.
    slab.fU_VALUE(defaults, tables, project.ruvo);
    ExpectStored(Num(project, "Slab", "U-VALUE"), c.expected, "U-VALUE");
  }
}

// Three buildings share one slab: with an exposed wall and the method on, with an exposed wall and
// the method off, and with no exposed wall at all.
TEST_F(EnvelopeTest, GroundFloorWithoutExposedPerimeterOrCorrectionKeepsItsUValue) {
  for (const char *correction : {"NO", "YES"}) {
    PROJECT project;
    Build(project,
          Head() +
              Object("Floor 0.25", "CONSTRUCTION",
                     std::string("   U-VALUE = 0.25\n   CM = ( 1, 1 )\n   U-VALUE-CORR = ") +
                         correction + "\n") +
              Zone("Hall") +
              Surface("Party", "   TYPE = CONDITIONED-ADJOINING\n   AREA = 60\n   LENGTH = 9\n") +
              Object("Slab", "WALL",
                     "   CONSTRUCTION = \"Floor 0.25\"\n   TYPE = Underground\n   TYPE-ENV = Floor "
                     "or Ceiling\n"
                     "   AREA = 100\n") +
              Surface("Front", "   AREA = 60\n   LENGTH = 20\n"));
    // Index 1 is the slab, which stands between Party and Front. Party must add nothing to the
    // perimeter, as it adjoins a conditioned space.
    project.hvacs[0].zones[0].walls[1].fU_VALUE(defaults, tables, project.ruvo);
    // The perimeter walk covers the zone's objects in the store, so the front
    // wall after the slab counts; U-VALUE-CORR YES leaves the method out.
    if (std::string(correction) == "YES")
      EXPECT_EQ(Num(project, "Slab", "U-VALUE"), 0.25);
    else
      EXPECT_LT(Num(project, "Slab", "U-VALUE"), 0.25);
  }
  // With no external wall the perimeter is 0, and area over half the perimeter would divide by
  // zero. The slab has to keep exactly the U-value of its construction.
  PROJECT noPerimeter;
  Build(noPerimeter,
        Head() +
            Object("Floor 0.25", "CONSTRUCTION",
                   "   U-VALUE = 0.25\n   U-VALUE-CORR = NO\n   CM = ( 1, 1 )\n") +
            Zone("Hall") +
            Object("Slab", "WALL",
                   "   CONSTRUCTION = \"Floor 0.25\"\n   TYPE = Underground\n   TYPE-ENV = Floor "
                   "or Ceiling\n"
                   "   AREA = 100\n"));
  noPerimeter.hvacs[0].zones[0].walls[0].fU_VALUE(defaults, tables, noPerimeter.ruvo);
  EXPECT_EQ(Num(noPerimeter, "Slab", "U-VALUE"), 0.25);
}

// The 2017 reference building takes its U-values from Not_U_Values by the
// kind of element, column NOT-CASE; the capacity still comes from the construction.
TEST_F(EnvelopeTest, ReferenceBuildingTakesTheNotionalUValuesByElement) {
  PROJECT project;
  // No construction here holds the expected U-values; Door 3, with its 3, makes a value not taken
  // from the table stand out. The roofs lie on either side of the flat limit: 10 falls in pitch
  // class 0 and 12.5 in class 15.
  Build(project,
        Head("   ACT-NOT = NOT\n   NOT-CASE = 5\n") +
            Object("Door 3", "CONSTRUCTION", "   U-VALUE = 3\n   CM = ( 10, 20 )\n") +
            Zone("Hall", "   NOT-CASE = 5\n") + Surface("Wall", "   AREA = 50\n") +
            Object("Personnel", "DOOR", "   CONSTRUCTION = \"Door 3\"\n   AREA = 2\n") +
            Object("Vehicle", "DOOR",
                   "   CONSTRUCTION = \"Door 3\"\n   AREA = 2\n   TYPE = Vehicle Access Doors\n") +
            Object("Entrance", "DOOR",
                   "   CONSTRUCTION = \"Door 3\"\n   AREA = 2\n"
                   "   TYPE = High Usage Entrance Doors\n") +
            Surface("Flat", "   TYPE-ENV = Roof\n   PITCH = 10\n   AREA = 50\n") +
            Surface("Pitched", "   TYPE-ENV = Roof\n   PITCH = 12.5\n   AREA = 50\n") +
            Surface("Inside", "   TYPE = SAME-ZONE\n   AREA = 50\n") +
            Surface("Exposed floor", "   TYPE-ENV = Floor or Ceiling\n   AREA = 50\n"));
  Calc(project);
  struct Case {
    const char *element;
    int row;
  };
  // A door without a TYPE takes row 5, as personnel doors do, and an inner surface takes the
  // wall's row 3. Column 5 is the NOT-CASE.
  for (const Case &c :
       {Case{"Wall", 3}, Case{"Flat", 2}, Case{"Pitched", 1}, Case{"Inside", 3},
        Case{"Exposed floor", 4}, Case{"Personnel", 5}, Case{"Vehicle", 7}, Case{"Entrance", 6}})
    ExpectStored(Num(project, c.element, "U-VALUE"), Cell("Not_U_Values", c.row, 5), c.element);
  // The door keeps the capacity of its construction, 10 and 20 per m2, times its 2 m2.
  EXPECT_EQ(Text(project, "Vehicle", "CM"), "{ 20, 40 }");
}

TEST_F(EnvelopeTest, SurfacesFacingNoOutsideAir) {
  PROJECT project;
  // All three surfaces have the same construction and area, so differences in their results come
  // from TYPE alone.
  Build(project, Head() + Object("Light", "CONSTRUCTION", "   U-VALUE = 0.5\n   CM = ( 5, 7 )\n") +
                     Zone("Hall") +
                     Object("Inside", "WALL",
                            "   CONSTRUCTION = \"Light\"\n   TYPE = SAME-ZONE\n"
                            "   AREA = 10\n   ORIENTATION = South\n") +
                     Object("Party", "WALL",
                            "   CONSTRUCTION = \"Light\"\n"
                            "   TYPE = CONDITIONED-ADJOINING\n   AREA = 10\n") +
                     Object("Store side", "WALL",
                            "   CONSTRUCTION = \"Light\"\n"
                            "   TYPE = UNCONDITIONED-INSIDE\n   AREA = 10\n"));
  Calc(project);
  const std::string zeros = "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }";
  // An inner wall gives its capacity to the zone from both sides: 2 x 10 x 5 = 100 and 2 x 10 x 7
  // = 140. Party counts one side, 50 and 70.
  EXPECT_EQ(Text(project, "Inside", "CM"), "{ 100, 140 }"); // both faces
  EXPECT_EQ(Text(project, "Party", "CM"), "{ 50, 70 }");
  for (const char *wall : {"Inside", "Party", "Store side"}) {
    SCOPED_TRACE(wall);
    EXPECT_EQ(Text(project, wall, "Q-SUN-NT"), zeros);
    EXPECT_EQ(Text(project, wall, "U-INF-WIND-WALL"), zeros);
    EXPECT_EQ(Text(project, wall, "U-INF-STACK-WALL"), zeros);
    EXPECT_EQ(Num(project, wall, "U-VALUE-WALL/WIN"), 0.5); // no windows
  }
  // Surfaces within the zone or towards a conditioned space lose no heat. The one towards an
  // unconditioned space does, with D011_UNCON_CAS as the factor on its 10 x 0.5 = 5.
  EXPECT_EQ(Num(project, "Inside", "H-TR"), 0);
  EXPECT_EQ(Num(project, "Party", "H-TR"), 0);
  ExpectStored(Num(project, "Store side", "H-TR"), Default("D011_UNCON_CAS") * 10 * 0.5,
               "Store side");
}

TEST_F(EnvelopeTest, PitchedRoofExposureChoosesTheWindPressureFactor) {
  struct Case {
    const char *keywords;
    int column;
  };
  // The column is that of tU_INF3. Pitch 10 falls in class 0, so the flat column 2 goes before the
  // exposure; at 30 the exposure decides between columns 3 and 1.
  const Case cases[] = {
      {"   PITCH = 10\n   FLAT-ROOF = EXPOSED\n", 2}, // flat whatever its exposure
      {"   PITCH = 30\n   FLAT-ROOF = EXPOSED\n", 3},
      {"   PITCH = 30\n   FLAT-ROOF = NORMAL\n", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keywords);
    PROJECT project;
    Build(project, Head() + Zone("Hall") +
                       Surface("Roof", std::string("   TYPE-ENV = Roof\n   AREA = 50\n") +
                                           "   ORIENTATION = South\n" + c.keywords));
    Calc(project);
    // The orientation is read back after the calculation because set-up can change it: the roof of
    // pitch 10 is entered as South but becomes Horizontal, and its wind value comes from that
    // column.
    const int orientation = project.ruvo.Vcodid(Index(project, "Roof"), "ORIENTATION");
    const double v = Cell("tVinf_DUB", 1, orientation);
    // The zone's air permeability class as its activity set-up left it.
    const int permeability = static_cast<int>(List(project, "Hall", "BR-LIGHT-CHECK")[7]);
    const double q = 5 * Cell("tn50Q4", 1, permeability);
    // The tU_INF3 factor is the same for every month, so January is enough to show which column
    // was used.
    ExpectStored(List(project, "Roof", "U-INF-WIND-WALL")[0],
                 Default("dU_INF1") * q *
                     std::pow(Cell("tU_INF3", 1, c.column) * v * v, Default("dU_INF2")),
                 "January");
  }
}

TEST_F(EnvelopeTest, OpeningsLargerThanTheWallRaiseItsAreaInTheActualBuildingOnly) {
  // The openings need 3 x 6 + 2 = 20 m2 in a wall of 15 m2. The actual building raises the wall to
  // 20, while the generated one keeps 15.
  const std::string objects =
      Object("Door 2", "CONSTRUCTION", "   U-VALUE = 2\n   CM = ( 1, 1 )\n") +
      Zone("Hall", "   NOT-CASE = 3\n") + // the case a generated zone always carries
      Surface("Small", "   AREA = 15\n") +
      Object("Window", "WINDOW", "   GLASS = \"Glass 1.4\"\n   AREA = 6\n   MULTIPLIER = 3\n") +
      Object("Door", "DOOR", "   CONSTRUCTION = \"Door 2\"\n   AREA = 2\n");
  const std::string warning = "\nWARNING: Total Area of Windows+Doors is bigger than the area of "
                              "WALL: Small. Wall area has been increased to fit.\n";
  for (const char *building : {"ACT", "NOT"}) {
    SCOPED_TRACE(building);
    // The log is emptied for each building, or the warning from the first pass would be found
    // again in the second.
    runlog::os.str("");
    PROJECT project;
    // A generated building's GENERAL object carries its case too.
    Build(project, Head(std::string("   ACT-NOT = ") + building + "\n   NOT-CASE = 3\n") + objects);
    Calc(project);
    const bool actual = std::string(building) == "ACT";
    EXPECT_EQ(Num(project, "Small", "AREA"), actual ? 20 : 15);
    // The net area is 0 in both buildings. In the generated one the openings exceed the wall by 5
    // m2, yet no negative area is stored.
    EXPECT_EQ(Num(project, "Small", "NET-AREA"), 0); // from the pass before
    EXPECT_EQ(Log().find(warning) != std::string::npos, actual);
    // The first and last match coincide when the warning appears once. They also coincide when it
    // is absent, so the line before is what tells the two buildings apart.
    EXPECT_EQ(Log().find(warning), Log().rfind(warning)); // once
    // Net area 0: the opaque gain is the door's alone.
    EXPECT_EQ(Text(project, "Small", "Q-SUN-NT"), Text(project, "Door", "Q-SUN-NT"));
  }
}

} // namespace
