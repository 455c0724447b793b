// The notional walls, roofs and floors of a generated building with their
// windows, rooflights, display windows and doors: made from an actual store
// and the opening tables, written as an input file and read back against the
// sample definitions.
#include "test_files.h"
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "building/compliance.h"
#include "building/general.h"
#include "common/runlog.h"
#include "envelope/construction.h"
#include "envelope/glass.h"
#include "envelope/wall.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "platform/numtext.h"
#include "store/ruvo.h"

#include "notional_test_support.h"
#include <gtest/gtest.h>

namespace {

using notional_test::kDefinitions;
using notional_test::kExample;
using notional_test::KeywordsOf;
using notional_test::kSampleDefaults;
using notional_test::kSampleTables;
using notional_test::TextOf;
using test_files::LoadDevelopmentSettings;
using test_files::ReadFile;
using test_files::WriteFile;

// The trailing slash matters: file names such as "defaults.lib" are appended to this path
// directly.
const std::string kFixtures = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/notional_envelope/";

// Fixture defaults: dWindow_ratio 2, dDoor_ratio 0.5, dNOT_WIN_HEIGHT 1.2,
// dDev_Proj_Win 1.1, dDev_Proj_Roof 1.4.
const double kWindowRatio = 2;
// Must equal dNOT_WIN_HEIGHT of the fixture defaults. In case 5 it limits a wall's glazing to
// LENGTH x 1.2 m, so a wall 10 m long gets at most 12 m2 even where its percentage would give 16
// m2.
const double kBandHeight = 1.2;

// Creates the directory on each call, so any test can run first or alone. The same name gives the
// same path: the cases of one loop share a single input file and log, and each case has to read
// its file before the next one is written.
std::string WorkPath(const std::string &name) {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/notional_envelope_tests/";
  std::filesystem::create_directories(dir);
  return dir + name;
}

// Used both for the numbers of the composed inputs and for the expected values, so that a
// comparison is made between written texts and does not depend on the last bits of a double.
std::string Number(const double value) { return FormatNumber(value); }

// The library readers of a case: the fixture ones or the sample installation's.
struct Libraries {
  PROJECTDefaults defaults;
  PROJECTTables tables;

  // Loads the settings before either reader is initialised; a test therefore needs no settings
  // step of its own before it asks for its libraries.
  Libraries(const std::string &defaultsPath, const std::string &tablesPath) {
    LoadDevelopmentSettings();
    defaults.Init(defaultsPath, 1);
    tables.Init(tablesPath, 1);
  }
  // The fixture tables hold regular values from which an expected result can be worked out by
  // hand: a window's frame factor, for instance, is 0.1 + 0.01 x the table column, so a wrong
  // column shows in the result.
  static Libraries Fixture() {
    return Libraries(kFixtures + "defaults.lib", kFixtures + "tables.lib");
  }
  // For the round trip, where the generated building is read back against the sample definitions.
  // The fixture's round numbers are not needed there because no single value is checked.
  static Libraries Sample() { return Libraries(kSampleDefaults, kSampleTables); }
};

// An actual building read into a store, with the wall, window and door
// records that the project's tree builder would make from it and NOT-CASE
// set as the driver sets it.
class ActualBuilding {
public:
  // The records below refer to objects by their position in this store, so objects must not be
  // inserted before or removed from among them once the records are built.
  RUVO store;
  // In input order, each wall holding its own windows and doors. The generated store takes its
  // order from this one.
  std::vector<WALL> walls;
  std::vector<int> zones; // zone objects in input order

  // The order of the steps matters: the text must be on disk before Init reads it, and the records
  // are built from the objects that Init has read. An input without a GENERAL object would leave
  // general_ at -1 for the last step.
  ActualBuilding(const std::string &text, const std::string &name, const int notCase) {
    const std::string path = WorkPath(name + ".inp");
    WriteFile(path, text);
    SetFileLog(WorkPath(name + ".log"));
    LoadDevelopmentSettings();
    store.Init(path, kDefinitions);
    BuildRecords();
    // Comes last because general_ is only known once BuildRecords has met the GENERAL object. The
    // generators receive this store, so NOT-CASE has to be set before GenerateWalls is called.
    store.ModKey(general_, "NOT-CASE", Number(notCase));
  }

  // The walls' notional objects appended to the store.
  void GenerateWalls(Libraries &libraries, RUVO &target) {
    // Each wall appends itself and then its openings, so an opening in the target belongs to the
    // nearest wall before it.
    for (WALL &wall : walls)
      wall.Notional(libraries.defaults, libraries.tables, store, target);
  }

private:
  // One pass that relies on the input's order: a wall belongs to the last zone seen, a window or
  // door to the last wall. An opening ahead of the first wall would have no record to go into, so
  // inputs must place every opening after its wall.
  void BuildRecords() {
    // Each holds the index of the latest object of its kind. The values are copied into a wall's
    // header when the wall is met, so GENERAL and COMPLIANCE must stand before the first wall; a
    // later COMPLIANCE would leave -1 in the headers already made.
    int system = 0, zone = 0, compliance = -1;
    for (std::size_t i = 0; i < store.objects.size(); ++i) {
      const int index = static_cast<int>(i);
      const int kind = store.objects[i].classindex;
      if (kind == kKindGeneral)
        general_ = index;
      else if (kind == kKindCompliance)
        compliance = index;
      else if (kind == kKindHvac)
        system = index;
      else if (kind == kKindZone) {
        zone = index;
        zones.push_back(index);
      } else if (kind == kKindWall) {
        WALL wall;
        // The object's own index comes first; from the third slot on stand its ancestors, nearest
        // first, here the zone and then the system. The last two slots hold the building-wide
        // objects.
        wall.pos = {index, 0, zone, system, 0, 0, general_, compliance};
        walls.push_back(wall);
      } else if (kind == kKindWindow || kind == kKindDoor) {
        // The reference stays valid through this branch because only the wall branch adds to the
        // vector.
        WALL &wall = walls.back();
        // The same layout as a wall's header with one more ancestor: the wall takes the third slot
        // and moves the zone and the system one place on.
        const std::array<std::int32_t, 8> header = {index,  0, wall.ObjectIndex(), zone,
                                                    system, 0, general_,           compliance};
        if (kind == kKindWindow) {
          wall.windows.emplace_back();
          wall.windows.back().pos = header;
        } else {
          wall.doors.emplace_back();
          wall.doors.back().pos = header;
        }
      }
    }
  }

  int general_ = -1;
};

// ------------------------------------------------------------ composed inputs

// A building of one zone with the zone keywords given and the body of walls
// and openings after it.
std::string Building(const std::string &zoneKeywords, const std::string &body) {
  // The names "C" and "G" are the ones that Surface, Door and Window refer to, so they must stay
  // in step. The zone is left open until zoneKeywords have been added, and it comes last so that
  // the walls in the body fall to it.
  return "\"Project\" = GENERAL\n   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = HOTELS\n   ..\n"
         "\"Checks\" = COMPLIANCE\n   EPC-TYPE = NONE\n   ..\n"
         "\"C\" = CONSTRUCTION\n   U-VALUE = 0.3\n   ..\n"
         "\"G\" = GLASS\n   LIG-SOL-TRANS = 0.8\n   TOT-SOL-TRANS = 0.6\n   U-VALUE = 2.8\n   ..\n"
         "\"S\" = HVAC-SYSTEM\n   TYPE = Central heating using water: radiators\n   ..\n"
         "\"Z\" = ZONE\n   AREA = 100\n" +
         zoneKeywords + "   ..\n" + body;
}

// The group goes into the fifth place of BR-LIGHT-CHECK, which is element 4 counted from 0: group
// 2 gives ( 1, 0, 0, 0, 2, 0, 0, 1 ).
std::string ZoneOf(const int group, const int driver, const int metalClad) {
  return "   BR-LIGHT-CHECK = ( 1, 0, 0, 0, " + std::to_string(group) + ", 0, 0, 1 )\n" +
         "   DRIVER2A = " + std::to_string(driver) +
         "\n   METAL-CLADDING = " + std::to_string(metalClad) + "\n";
}

// PITCH is 90 for roofs and floors as well. The choice between a flat and a pitched roof is tested
// through ROOF-PITCH, which a case passes in `more`; those lines must each end with a newline, as
// the object is closed right after them.
std::string Surface(const std::string &name, const std::string &typeEnv, const std::string &type,
                    const double area, const double length, const std::string &more = "") {
  return "\"" + name + "\" = WALL\n   CONSTRUCTION = \"C\"\n   TYPE = " + type +
         "\n   TYPE-ENV = " + typeEnv + "\n   AREA = " + Number(area) +
         "\n   LENGTH = " + Number(length) + "\n   ORIENTATION = South-West\n   PITCH = 90\n" +
         more + "   ..\n";
}

// The area is that of one door: an area of 2 with a multiplier of 3 stands for 6 m2 of door in the
// wall.
std::string Door(const std::string &name, const std::string &type, const double area,
                 const double multiplier = 1) {
  return "\"" + name + "\" = DOOR\n   CONSTRUCTION = \"C\"\n   TYPE = " + type +
         "\n   AREA = " + Number(area) + "\n   MULTIPLIER = " + Number(multiplier) + "\n   ..\n";
}

// An aspect ratio of 0 means that the window has none of its own; its width then follows from
// dWindow_ratio. Two windows of 3 m2 count as 6 m2, with a width of sqrt(6 / 2) = 1.73 m.
std::string Window(const std::string &name, const double area, const double multiplier,
                   const bool display, const double aspectRatio = 0) {
  return "\"" + name + "\" = WINDOW\n   GLASS = \"G\"\n   AREA = " + Number(area) +
         "\n   MULTIPLIER = " + Number(multiplier) +
         "\n   DISP-WIND = " + (display ? "YES" : "NO") +
         "\n   ASPECT-RATIO = " + Number(aspectRatio) + "\n   ..\n";
}

const char *const kPersonnel = "Personnel Doors";
const char *const kVehicle = "Vehicle Access Doors";
const char *const kHighUsage = "High Usage Entrance Doors";

// The generated objects of the case's walls, in store order.
void Generate(const std::string &text, const std::string &name, const int notCase,
              Libraries &libraries, RUVO &target) {
  // The actual building lives only for this call; afterwards the tests look at nothing but the
  // target.
  ActualBuilding actual(text, name, notCase);
  // Gives the target its definitions before anything is appended. It leaves no object ahead of the
  // walls, which is why the tests can take objects[0] as the first wall.
  target.Init_NOT(kDefinitions);
  actual.GenerateWalls(libraries, target);
}

// The pointers lead into the store's own objects, so they may be used only while the store lives
// and gets no further objects. The glazing test relies on this when it compares addresses with the
// last object of the target.
std::vector<const BObject *> OfClass(const RUVO &store, const std::string &classname) {
  std::vector<const BObject *> found;
  for (const BObject &object : store.objects)
    if (object.classname == classname)
      found.push_back(&object);
  return found;
}

// ------------------------------------------------------------ the wall object

struct ConstructionCase {
  const char *label;
  const char *typeEnv;
  const char *type;
  // Written as ROOF-PITCH on every surface, but only roofs are expected to follow it: 10 degrees
  // is still flat, 15 is pitched.
  const char *roofPitch;
  int notCase;
  // The table expects an effect in case 5 only; in cases 3 and 4 a clad zone gets the plain
  // construction. Floors and internal walls have no MC variant, so they stay plain in case 5 too.
  int metalClad;
  const char *construction;
};

// Walls and floors are sorted by what lies behind them: CONDITIONED-ADJOINING and SAME-ZONE give
// the internal construction, while outside air, the ground and unconditioned space give the
// exposed one. A roof is never made internal; it is sorted by pitch and cladding alone.
TEST(NotionalEnvelope, ConstructionFollowsKindPitchAndMetalCladding) {
  Libraries libraries = Libraries::Fixture();
  const ConstructionCase cases[] = {
      {"flat roof", "Roof", "EXTERNAL", "10", 3, 0, "Notional Flat Roof"},
      {"flat roof, cladding not read in case 3", "Roof", "EXTERNAL", "0", 3, 1,
       "Notional Flat Roof"},
      {"flat roof MC", "Roof", "EXTERNAL", "10", 5, 1, "Notional Flat Roof MC"},
      {"pitched roof", "Roof", "EXTERNAL", "15", 4, 1, "Notional Pitched Roof"},
      {"pitched roof MC", "Roof", "EXTERNAL", "45", 5, 1, "Notional Pitched Roof MC"},
      {"pitched roof, no cladding", "Roof", "EXTERNAL", "45", 5, 0, "Notional Pitched Roof"},
      {"internal roof keeps the roof choice", "Roof", "CONDITIONED-ADJOINING", "0", 5, 1,
       "Notional Flat Roof MC"},
      {"exposed wall", "Wall", "EXTERNAL", "90", 3, 1, "Notional Exposed Wall"},
      {"exposed wall MC", "Wall", "EXTERNAL", "90", 5, 1, "Notional Exposed Wall MC"},
      {"wall to the ground", "Wall", "Underground", "90", 5, 0, "Notional Exposed Wall"},
      {"wall to conditioned space", "Wall", "CONDITIONED-ADJOINING", "90", 5, 1,
       "Notional Internal Wall"},
      {"wall in the same zone", "Wall", "SAME-ZONE", "90", 3, 0, "Notional Internal Wall"},
      {"ground floor", "Floor or Ceiling", "Underground", "0", 5, 1, "Notional Exposed Floor"},
      {"floor to unconditioned space", "Floor or Ceiling", "UNCONDITIONED-INSIDE", "0", 3, 0,
       "Notional Exposed Floor"},
      {"internal floor", "Floor or Ceiling", "CONDITIONED-ADJOINING", "0", 3, 0,
       "Notional Internal Floor"},
      {"floor in the same zone", "Floor or Ceiling", "SAME-ZONE", "0", 5, 1,
       "Notional Internal Floor"},
  };
  for (const ConstructionCase &c : cases) {
    SCOPED_TRACE(c.label);
    const std::string text =
        Building(ZoneOf(1, 0, c.metalClad),
                 Surface("W1", c.typeEnv, c.type, 40, 8,
                         std::string("   ROOF-PITCH = ") + c.roofPitch + "\n   MULTIPLIER = 3\n"));
    // A new target for each case, so that objects[0] is the wall of this case and not one left by
    // the case before.
    RUVO target;
    Generate(text, "construction", c.notCase, libraries, target);
    // At least one object rather than exactly one, because an external wall or roof may be
    // followed by its window. The assertion ends the test here, since the next line would
    // otherwise index an empty store.
    ASSERT_GE(target.objects.size(), 1u);
    const BObject &wall = target.objects[0];
    EXPECT_EQ(wall.name, "W1");
    EXPECT_EQ(wall.classindex, 4);
    EXPECT_EQ(wall.classname, "WALL");
    EXPECT_TRUE(wall.lines.empty());
    // The text carries quotes, as a reference does in an input file, while Ref gives the bare
    // name. Both are checked because one is written out and the other names the object referred
    // to.
    EXPECT_EQ(TextOf(wall, "CONSTRUCTION"), std::string("\"") + c.construction + "\"");
    EXPECT_EQ(wall.keys.at("CONSTRUCTION").Ref(), c.construction);
    // The whole set is compared, so a keyword copied by mistake fails too: the ROOF-PITCH given to
    // every surface here must not reach the generated wall.
    std::set<std::string> keywords = {"AREA",        "CONSTRUCTION", "MULTIPLIER", "PITCH",
                                      "ORIENTATION", "TYPE",         "TYPE-ENV"};
    if (std::string(c.typeEnv) == "Wall")
      keywords.insert("LENGTH"); // only walls carry their length
    EXPECT_EQ(KeywordsOf(wall), keywords);
    EXPECT_EQ(TextOf(wall, "TYPE"), c.type);
    EXPECT_EQ(TextOf(wall, "TYPE-ENV"), c.typeEnv);
    EXPECT_EQ(TextOf(wall, "ORIENTATION"), "South-West");
    // A wall keeps its area and its multiplier apart, 40 and 3, unlike a door, whose multiplier is
    // folded into the area.
    EXPECT_EQ(TextOf(wall, "AREA"), "40");
    EXPECT_EQ(TextOf(wall, "MULTIPLIER"), "3");
    EXPECT_EQ(TextOf(wall, "PITCH"), "90");
    if (keywords.count("LENGTH") != 0) {
      EXPECT_EQ(TextOf(wall, "LENGTH"), "8");
    }
    EXPECT_EQ(wall.keys.at("AREA").Id(), -1111); // settled when read back
  }
}

// ------------------------------------------------------------ doors

struct MadeDoor {
  // The actual door's name with a suffix for its kind: _Not_DOOR for personnel, _NotV_Door for
  // vehicle and _NotH_Door for high-usage doors.
  const char *name;
  const char *type;
  const char *construction;
  double area;
};

struct DoorCase {
  const char *label;
  int notCase;
  // The limit that the doors share. With 30 m2, a personnel door of 12 and a vehicle door of 9
  // leave 9, so a high-usage door of 14 is cut to 9 and a further vehicle door is not made.
  double wallArea;
  std::string doors;
  // In store order, which is the order of the passes and not always that of the input.
  std::vector<MadeDoor> made;
};

// Personnel doors are made in a first pass, the other kinds in a second. On a wall of 20 m2, P1
// takes 12 and P2 is cut from 10 to 8; P3 finds nothing left and ends the pass, so P4 is not made
// either, small as it is.
TEST(NotionalEnvelope, DoorPassesKeepKindOrderAndWhatIsLeftOfTheWall) {
  Libraries libraries = Libraries::Fixture();
  // Three of the cases begin with this same door of 12 m2, uncut because it is the first to draw
  // on the wall's area.
  const MadeDoor p1 = {"P1_Not_DOOR", kPersonnel, "Notional Personnel Door", 12};
  const DoorCase cases[] = {
      {"multiplier folded into the area",
       3,
       50,
       Door("P1", kPersonnel, 2, 3),
       {{"P1_Not_DOOR", kPersonnel, "Notional Personnel Door", 6}}},
      {"second door takes what is left, third finds nothing and ends the pass",
       3,
       20,
       Door("P1", kPersonnel, 12) + Door("P2", kPersonnel, 10) + Door("P3", kPersonnel, 5) +
           Door("P4", kPersonnel, 1),
       {p1, {"P2_Not_DOOR", kPersonnel, "Notional Personnel Door", 8}}},
      {"case 3: vehicle door only, high-usage door dropped",
       3,
       50,
       Door("H1", kHighUsage, 4) + Door("V1", kVehicle, 9),
       {{"V1_NotV_Door", kVehicle, "Notional Vehicle Door", 9}}},
      {"case 5: personnel first, then vehicle and high-usage in wall order",
       5,
       50,
       Door("H1", kHighUsage, 4) + Door("P1", kPersonnel, 12) + Door("V1", kVehicle, 9),
       {p1,
        {"H1_NotH_Door", kHighUsage, "Notional High Usage Entrance Door", 4},
        {"V1_NotV_Door", kVehicle, "Notional Vehicle Door", 9}}},
      {"vehicle and high-usage doors share their sum",
       6,
       30,
       Door("P1", kPersonnel, 12) + Door("V1", kVehicle, 9) + Door("H1", kHighUsage, 14) +
           Door("V2", kVehicle, 2),
       {p1,
        {"V1_NotV_Door", kVehicle, "Notional Vehicle Door", 9},
        {"H1_NotH_Door", kHighUsage, "Notional High Usage Entrance Door", 9}}},
      {"an area of six significant digits",
       3,
       50,
       Door("P1", kPersonnel, 1.23456789),
       {{"P1_Not_DOOR", kPersonnel, "Notional Personnel Door", 1.23457}}},
  };
  for (const DoorCase &c : cases) {
    SCOPED_TRACE(c.label);
    const std::string text =
        Building(ZoneOf(1, 0, 0), Surface("W", "Wall", "EXTERNAL", c.wallArea, 10) + c.doors);
    RUVO target;
    Generate(text, "doors", c.notCase, libraries, target);
    // Only the doors are picked out, since the wall may get a window as well: in the first case 13
    // % of 50 m2 is 6.5 m2, which is 0.5 m2 more than the door takes.
    const std::vector<const BObject *> doors = OfClass(target, "DOOR");
    // The loop below indexes the expected doors by the position of the made ones, so unequal
    // counts must end the test here.
    ASSERT_EQ(doors.size(), c.made.size());
    for (std::size_t k = 0; k < doors.size(); ++k) {
      const BObject &door = *doors[k];
      const MadeDoor &expected = c.made[k];
      EXPECT_EQ(door.name, expected.name);
      EXPECT_EQ(door.classindex, 17);
      EXPECT_EQ(KeywordsOf(door),
                (std::set<std::string>{"AREA", "CONSTRUCTION", "MULTIPLIER", "TYPE"}));
      EXPECT_EQ(TextOf(door, "TYPE"), expected.type);
      EXPECT_EQ(door.keys.at("CONSTRUCTION").Ref(), expected.construction);
      EXPECT_EQ(TextOf(door, "AREA"), Number(expected.area));
      // The multiplier is already in the area: 3 doors of 2 m2 become one of 6 m2. Keeping the 3
      // would count them three times over.
      EXPECT_EQ(TextOf(door, "MULTIPLIER"), "1");
    }
    // The doors follow their wall, which comes first.
    EXPECT_EQ(target.objects[0].classname, "WALL");
  }
}

// ------------------------------------------------------------ windows and rooflights

// The window or rooflight a case makes; area 0 when it makes none.
struct MadeWindow {
  double area;
  // For a wall this is the window's area over R squared, R being the length left beside the widths
  // of the other openings: 13 m2 on a free length of 10 m gives 0.13. Roofs take dWindow_ratio,
  // and so do walls where R is not a positive number.
  double aspectRatio;
};

struct GlazingCase {
  const char *label;
  // Also selects the table: cases 3 and 4 read Not_Win_Door_Area in the column of the case's own
  // number, case 5 reads Not_Glazing_Percent.
  int notCase;
  int group;  // BR-LIGHT-CHECK element 4
  // Moves the column in case 5 only, counting from column 5: for a wall of the first group 0 gives
  // 15 % and 1 gives 16 %.
  int driver; // DRIVER2A
  std::string surface;
  MadeWindow made;
};

// The target is a percentage of the surface's area, cut to the band for a case 5 wall, less the
// doors and display windows. Actual ordinary windows do not count: with 6 m2 of display window and
// an ordinary one of 5 m2, a target of 13 m2 leaves 7, not 2.
TEST(NotionalEnvelope, GlazingTargetLessTheOtherOpenings) {
  Libraries libraries = Libraries::Fixture();
  const GlazingCase cases[] = {
      // Not_Win_Door_Area row 1, column 3: 13 % of 100 m2; R = LENGTH.
      {"case 3 wall, first group",
       3,
       1,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 10),
       {13, 13.0 / 100}},
      // Row 2, column 4: 24 m2 less a door of 2 m2 and width sqrt(0.5 x 2) = 1.
      {"case 4 wall, second group, one door",
       4,
       2,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 10) + Door("P", kPersonnel, 2),
       {22, 22.0 / 81}},
      // A display window of 3 x 2 m2 with no aspect ratio of its own: width sqrt(6 / 2).
      {"case 3 wall with a display window",
       3,
       1,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 10) + Window("D", 3, 2, true) +
           Window("O", 5, 1, false),
       {7, 7 / ((10 - std::sqrt(3.0)) * (10 - std::sqrt(3.0)))}},
      // Row 3 x (2 - 1) + 3 = 6, column 3: 63 % of 50 m2; a rooflight takes dWindow_ratio.
      {"case 3 roof, third group",
       3,
       3,
       0,
       Surface("R", "Roof", "EXTERNAL", 50, 10),
       {31.5, kWindowRatio}},
      // Not_Glazing_Percent row 1, column 5 + 1: 16 % of 100 m2 cut to 10 m x 1.2 m.
      {"case 5 wall cut to the glazed band",
       5,
       1,
       1,
       Surface("W", "Wall", "EXTERNAL", 100, 10),
       {10 * kBandHeight, 12.0 / 100}},
      // Column 5: 15 % of 100 m2 within a band of 60 m2; no display window in case 5.
      {"case 5 long wall, display window not made",
       5,
       1,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 50) + Window("D", 3, 1, true, 1),
       {15, 15.0 / 2500}},
      // Row 2, column 5 + 2: 27 % of 40 m2; roofs are not cut to the band.
      {"case 5 roof", 5, 1, 2, Surface("R", "Roof", "EXTERNAL", 40, 1), {10.8, kWindowRatio}},
      {"internal wall", 3, 1, 0, Surface("W", "Wall", "CONDITIONED-ADJOINING", 100, 10), {0, 0}},
      {"wall to the ground", 5, 1, 0, Surface("W", "Wall", "Underground", 100, 10), {0, 0}},
      {"exposed floor", 5, 1, 0, Surface("F", "Floor or Ceiling", "EXTERNAL", 100, 10), {0, 0}},
      {"target equal to the openings",
       3,
       1,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 10) + Door("P", kPersonnel, 13),
       {0, 0}},
      {"target above the openings by less than 0.001 m2",
       3,
       1,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 10) + Door("P", kPersonnel, 12.9995),
       {0, 0}},
      {"target above the openings by 0.002 m2",
       3,
       1,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 10) + Door("P", kPersonnel, 12.998),
       {0.002, 0.002 / ((10 - std::sqrt(0.5 * 12.998)) * (10 - std::sqrt(0.5 * 12.998)))}},
      // Doors 4 m wide in total along a wall of 4 m: R = 0; row 3, column 4 holds 150 %.
      {"openings as wide as the wall",
       4,
       3,
       0,
       Surface("W", "Wall", "EXTERNAL", 100, 4) + Door("P", kPersonnel, 8) + Door("V", kVehicle, 8),
       {134, kWindowRatio}},
      // Row 3, column 4 holds 150 %: 30 m2 on a wall of 20 m2 whose third door finds a
      // negative remainder (width not a number), so the window takes dWindow_ratio.
      {"negative remainder",
       4,
       3,
       0,
       Surface("W", "Wall", "EXTERNAL", 20, 10) + Door("P1", kPersonnel, 12) +
           Door("P2", kPersonnel, 10) + Door("P3", kPersonnel, 5),
       {3, kWindowRatio}},
  };
  for (const GlazingCase &c : cases) {
    SCOPED_TRACE(c.label);
    RUVO target;
    Generate(Building(ZoneOf(c.group, c.driver, 0), c.surface), "glazing", c.notCase, libraries,
             target);
    // A generated display window carries DISP-WIND and the calculated one does not, so the absent
    // keyword tells the two apart.
    std::vector<const BObject *> windows;
    for (const BObject *window : OfClass(target, "WINDOW"))
      if (TextOf(*window, "DISP-WIND") == "(absent)")
        windows.push_back(window);
    // No object at all may be made here, not even one of area 0. The limit lies at 0.001 m2: a
    // door of 12.9995 m2 leaves 0.0005 of the 13 and gives no window, one of 12.998 leaves 0.002
    // and does.
    if (c.made.area == 0) {
      EXPECT_TRUE(windows.empty());
      continue;
    }
    ASSERT_EQ(windows.size(), 1u);
    const BObject &window = *windows.front();
    EXPECT_EQ(&window, &target.objects.back()); // the last object of its wall
    EXPECT_EQ(window.name, target.objects[0].name + "_Not_Win");
    EXPECT_EQ(TextOf(window, "AREA"), Number(c.made.area));
    EXPECT_EQ(TextOf(window, "ASPECT-RATIO"), Number(c.made.aspectRatio));
  }
}

// The openings the fixture building's walls get in each case.
TEST(NotionalEnvelope, RooflightsWindowsAndDisplayWindowsTakeTheirOwnValues) {
  Libraries libraries = Libraries::Fixture();
  struct KindCase {
    int notCase;
    // In case 3 rooflights share the glass of the ordinary windows; in case 5 they have their own.
    const char *rooflightGlass;
    // Not the case number itself: case 5 reads column 6. A window's frame factor is thus 0.13 in
    // case 3 and 0.16 in case 5.
    int column; // of the frame and cover tables
  };
  // One case from each side of the limit between 4 and 5, where display windows stop being made
  // and high-usage doors begin.
  for (const KindCase &c :
       {KindCase{3, "Notional Glass", 3}, KindCase{5, "Notional Rooflight Glass", 6}}) {
    SCOPED_TRACE(c.notCase);
    RUVO target;
    Generate(ReadFile(kFixtures + "actual.inp"), "kinds", c.notCase, libraries, target);
    std::vector<std::string> names;
    for (const BObject &object : target.objects)
      names.push_back(object.name);
    // Opening objects follow their wall: display windows, personnel doors, then
    // vehicle and high-usage doors in door order, then the window; the actual
    // ordinary windows and the bridges are dropped.
    std::vector<std::string> expected = {"Front"};
    if (c.notCase <= 4)
      expected.push_back("Shop window_NotDisp_Win");
    expected.push_back("Staff door_Not_DOOR");
    expected.push_back("Loading door_NotV_Door");
    if (c.notCase > 4)
      expected.push_back("Main entrance_NotH_Door");
    // The party wall, the slab and the mezzanine floor stand without a window after them, as only
    // external walls and roofs are glazed.
    for (const char *name : {"Front_Not_Win", "Pitched roof", "Pitched roof_Not_Win", "Flat roof",
                             "Flat roof_Not_Win", "Party wall", "Slab", "Mezzanine floor"})
      expected.push_back(name);
    expected.push_back("Side");
    expected.push_back("Side door_NotV_Door");
    // Case 3: 33 % of 100 m2 less the door; case 5: the band of 2.46 m2 is below the door's 8 m2.
    if (c.notCase <= 4)
      expected.push_back("Side_Not_Win");
    EXPECT_EQ(names, expected);

    // An unknown name gives the first object instead of reading past the end. The comparison of
    // the names above has reported the missing object by then.
    const auto object = [&target](const std::string &name) -> const BObject & {
      for (const BObject &o : target.objects)
        if (o.name == name)
          return o;
      return target.objects.front();
    };
    const BObject &window = object("Front_Not_Win");
    EXPECT_EQ(window.classindex, 6);
    EXPECT_EQ(window.classname, "WINDOW");
    EXPECT_EQ(KeywordsOf(window), (std::set<std::string>{"AREA", "ASPECT-RATIO", "DEV-PROJ-RATIO",
                                                         "FRAME-FACTOR", "GLASS"}));
    EXPECT_EQ(window.keys.at("GLASS").Ref(), "Notional Glass");
    EXPECT_EQ(TextOf(window, "DEV-PROJ-RATIO"), "1.1");
    EXPECT_EQ(TextOf(window, "FRAME-FACTOR"), Number(0.1 + 0.01 * c.column));

    // Both roofs are expected to get the same values, so the pitch plays no part in their glazing.
    // Frame factor and cover are 0.23 and 0.53 in case 3, 0.26 and 0.56 in case 5.
    for (const char *roof : {"Pitched roof_Not_Win", "Flat roof_Not_Win"}) {
      const BObject &rooflight = object(roof);
      EXPECT_EQ(KeywordsOf(rooflight),
                (std::set<std::string>{"AREA", "ASPECT-RATIO", "DEV-PROJ-RATIO", "FRAME-FACTOR",
                                       "GLASS", "ROOF-LIGHT-COVER"}))
          << roof;
      EXPECT_EQ(rooflight.keys.at("GLASS").Ref(), c.rooflightGlass) << roof;
      EXPECT_EQ(TextOf(rooflight, "DEV-PROJ-RATIO"), "1.4") << roof;
      EXPECT_EQ(TextOf(rooflight, "FRAME-FACTOR"), Number(0.2 + 0.01 * c.column)) << roof;
      EXPECT_EQ(TextOf(rooflight, "ROOF-LIGHT-COVER"), Number(0.5 + 0.01 * c.column)) << roof;
      EXPECT_EQ(TextOf(rooflight, "ASPECT-RATIO"), "2") << roof;
    }

    // The wall called Side is 2.05 m long and its door of 8 m2 is sqrt(0.5 x 8) = 2 m wide. The
    // window of 33 - 8 = 25 m2 is divided by 0.05 squared, a ratio of 10000: the result is not
    // limited, however narrow the space left.
    if (c.notCase <= 4) {
      // 25 m2 over the 5 cm of the wall's length that the door leaves.
      EXPECT_EQ(TextOf(object("Side_Not_Win"), "ASPECT-RATIO"),
                Number(25 / ((2.05 - 2) * (2.05 - 2))));
      const BObject &display = object("Shop window_NotDisp_Win");
      EXPECT_EQ(display.classindex, 6);
      EXPECT_EQ(KeywordsOf(display),
                (std::set<std::string>{"AREA", "ASPECT-RATIO", "DEV-PROJ-RATIO", "DISP-WIND",
                                       "FRAME-FACTOR", "GLASS", "MULTIPLIER"}));
      EXPECT_EQ(TextOf(display, "DISP-WIND"), "YES");
      EXPECT_EQ(display.keys.at("GLASS").Ref(), "Notional Display Glass");
      EXPECT_EQ(TextOf(display, "AREA"), "12"); // 6 m2 x 2
      EXPECT_EQ(TextOf(display, "MULTIPLIER"), "1");
      EXPECT_EQ(TextOf(display, "ASPECT-RATIO"), "0.5");
      EXPECT_EQ(TextOf(display, "FRAME-FACTOR"), Number(0.1 + 0.01 * c.column));
      EXPECT_EQ(TextOf(display, "DEV-PROJ-RATIO"), "1.1");
    }
  }
}

// A window of another kind than 1 and 2 carries only its size.
TEST(NotionalEnvelope, WindowOfAnotherKindCarriesOnlyItsSize) {
  Libraries libraries = Libraries::Fixture();
  // Left without Init: a window of this kind takes nothing from the actual store.
  RUVO unused;
  // Not prepared with Init_NOT either, so appending an object must work without definitions.
  RUVO target;
  WINDOW::Notional(libraries.defaults, libraries.tables, unused, target, "W1", 12.3456789, 0.75, 3,
                   5, 0);
  ASSERT_EQ(target.objects.size(), 1u);
  const BObject &window = target.objects[0];
  EXPECT_EQ(window.name, "W1_Not_Win");
  EXPECT_EQ(KeywordsOf(window), (std::set<std::string>{"AREA", "ASPECT-RATIO"}));
  // The area is stored with six significant digits: 12.3456789 becomes 12.3457.
  EXPECT_EQ(TextOf(window, "AREA"), "12.3457");
  EXPECT_EQ(TextOf(window, "ASPECT-RATIO"), "0.75");
}

// ------------------------------------------------------------ written and read back

// The building-wide objects, constructions and glazings, then per actual zone
// a system and a zone, each followed by the zone's generated walls.
void GenerateBuilding(ActualBuilding &actual, Libraries &libraries, const int notCase,
                      RUVO &target) {
  target.Init_NOT(kDefinitions);
  PROJECTDefaults &defaults = libraries.defaults;
  PROJECTTables &tables = libraries.tables;
  GENERAL general;
  COMPLIANCE compliance;
  // Borrows the header of the first wall for its building-wide indices, so the actual building
  // needs at least one wall. The header must be in place before GeneralIndex is asked for, and the
  // object's own slot is then overwritten with the answer.
  general.pos = actual.walls.front().pos;
  general.pos[kObject] = general.GeneralIndex();
  compliance.pos = general.pos;
  compliance.pos[kObject] = compliance.ComplianceIndex();
  general.Notional(defaults, tables, actual.store, target);
  compliance.Notional(defaults, tables, actual.store, target);
  // Constructions and glazings go in before any wall, so in the written file they stand ahead of
  // the walls, windows and doors that refer to them by name.
  CONSTRUCTION::Notional(defaults, tables, actual.store, target, notCase);
  GLASS::Notional(defaults, tables, actual.store, target, notCase);
  for (const int zone : actual.zones) {
    // Every zone gets a system of its own, named after it, so that the file has the order of
    // system, zone and walls that an input needs.
    NotionalObject system(actual.store.objects[static_cast<std::size_t>(zone)].name + " system",
                          kKindHvac, "HVAC-SYSTEM");
    system.AddCode("TYPE", "Central heating using water: radiators");
    system.AppendTo(target);
    NotionalObject madeZone(actual.store.objects[static_cast<std::size_t>(zone)].name, kKindZone,
                            "ZONE");
    madeZone.AddNumber("AREA", actual.store.Vnum(zone, "AREA"));
    madeZone.AppendTo(target);
    // Only this zone's walls may follow it, because a wall that is read back belongs to the zone
    // before it. The parent index was set from the input by BuildRecords.
    for (WALL &wall : actual.walls)
      if (wall.ParentIndex() == zone)
        wall.Notional(defaults, tables, actual.store, target);
  }
}

struct RoundTrip {
  // Also part of the names of the files written, so each label must be unique and fit for a file
  // name: "fixture3" gives trip_fixture3_not.inp.
  const char *label;
  std::string input;
  int notCase;
};

TEST(NotionalEnvelope, WrittenBuildingReadsBackCleanAndWritesAgainTheSame) {
  const RoundTrip trips[] = {
      {"fixture3", ReadFile(kFixtures + "actual.inp"), 3},
      {"fixture5", ReadFile(kFixtures + "actual.inp"), 5},
      {"example3", ReadFile(kExample), 3},
      {"example5", ReadFile(kExample), 5},
  };
  for (const RoundTrip &trip : trips) {
    SCOPED_TRACE(trip.label);
    Libraries libraries = Libraries::Sample();
    ActualBuilding actual(trip.input, std::string("trip_") + trip.label, trip.notCase);
    RUVO target;
    GenerateBuilding(actual, libraries, trip.notCase, target);
    // Without a window the checks on glass and DISP-WIND below would pass with nothing to look at.
    ASSERT_FALSE(OfClass(target, "WINDOW").empty());
    RUVO back;
    // A failure here leaves the whole test, not just this trip, so the trips after it are not run;
    // the checks below need a store that was read back properly.
    if (!notional_test::RoundTripsClean(
            target, WorkPath(std::string("trip_") + trip.label + "_not.inp"),
            WorkPath(std::string("trip_") + trip.label + "_again.inp"), kDefinitions, back))
      return;
    // The code words and references resolve once read back.
    for (std::size_t i = 0; i < back.objects.size(); ++i) {
      const int index = static_cast<int>(i);
      const BObject &read = back.objects[i];
      if (read.classname == "DOOR") {
        EXPECT_GE(back.Vcodid(index, "TYPE"), 1) << read.name;
        // The reference is followed in two ways, by index and by name, and both must lead to the
        // same object.
        EXPECT_EQ(back.objects[static_cast<std::size_t>(back.Vrefid(index, "CONSTRUCTION"))].name,
                  back.Vref(index, "CONSTRUCTION"));
      }
      if (read.classname == "WINDOW") {
        EXPECT_EQ(back.objects[static_cast<std::size_t>(back.Vrefid(index, "GLASS"))].classname,
                  "GLASS")
            << read.name;
        const bool display = read.name.find("_NotDisp_Win") != std::string::npos;
        // Code 1 is YES and 2 is NO. An ordinary window is written without DISP-WIND, so its 2 is
        // what an absent keyword reads back as.
        EXPECT_EQ(back.Vcodid(index, "DISP-WIND"), display ? 1 : 2) << read.name;
      }
    }
  }
}

} // namespace
