// The cell texts of the data reflection's zone tables, from the store of
// small generated buildings, without a PDF; the single-cell rules on their
// own; and the code words those cells compare against.
#include <string>
#include <vector>

#include "dr_building.h"
#include "pdf_data_reflection/dr_pdf_zone_cells.h"
#include "records/code_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace dr_building;
using Cells = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// Adds nothing to ReportFixture; it names the suite of the zone tests that need a store. The rules
// that need none are tested under DrZoneCellRules.
class DrZoneCells : public ReportFixture {};

// Takes the first list by value, so the shared constants stay as they are. A keyword in both lists
// is not replaced but appears twice, and the tests count on the later pair taking effect:
// "Mechanical" followed by "Natural Supply" for Q-V-TYPE has to show "Natural".
Values Joined(Values first, const Values &then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A zone with its own mechanical ventilation, heat recovery, exhaust, demand
// control and night cooling: every row of the ventilation table applies.
const Values kVentilated = {
    {"DESTRAT-FAN", "YES"},
    {"Q-V-TYPE", "Mechanical"},
    {"VENT-ZONE-HVAC", "ZONE"},
    {"VENT-SFP", "1.8"},
    {"HEAT-REC-SYSTEM", "Plate heat exchanger"},
    {"HEAT-REC-SEFF", "0.65"},
    {"HEAT-REC-VAR-EFF", "YES"},
    {"VENT-MECH-EXH", "YES"},
    {"Q-V-M-EXH", "1.5"},
    {"VENT-SFP-EXH", "0.4"},
    {"VENT-MECH-EXH-ZUL", "REMOTE"},
    {"SFP-TU", "0.3"},
    {"F-CTRL-VENT-DEM", "OCCUPANCY-SENSING"},
    {"FLOW-REGU-TYPE", "SPEED-CONTROL"},
    {"NIGHT-COOLING", "YES"},
    {"MAX-HOURS-NC", "120"},
    {"MAX-FLOW-NC", "2.5"},
    {"SFP-NC", "1.1"},
};

// The case texts count rows from 1, so "rows 4 to 7" are cells[3] to cells[6]: VENT-SFP and the
// three heat recovery cells. They show only where the zone itself ventilates mechanically.
// VENT-ZONE-HVAC and NIGHT-COOLING have no cell of their own; the first alters the ventilation
// text and the second, when NO, dashes the last three cells.
TEST_F(DrZoneCells, VentilationRows) {
  const struct Case {
    const char *what;
    // TYPE of the HVAC system, not of the zone. In these cases it decides the SFP-TU cell alone:
    // 0.3 for fan coils, a dash for radiators.
    const char *systemType;
    // Added behind kVentilated by Joined, so these values win over the shared ones.
    Values changes;
    Cells cells;
  } cases[] = {
      {"own mechanical ventilation with recovery, fan coils",
       "Fan coil systems",
       {},
       {"System", "YES", "Mechanical", "1.8", "Plate heat exchanger", "0.65", "YES", "YES", "1.5",
        "0.4", "REMOTE", "0.3", "Dependent on number of occupants", "SPEED-CONTROL", "120", "2.5",
        "1.1"}},
      {"mechanical by the HVAC system hides rows 4 to 7",
       "Fan coil systems",
       {{"VENT-ZONE-HVAC", "HVAC"}},
       {"System", "YES", "Mechanical - by HVAC system", "-", "-", "-", "-", "YES", "1.5", "0.4",
        "REMOTE", "0.3", "Dependent on number of occupants", "SPEED-CONTROL", "120", "2.5", "1.1"}},
      {"natural ventilation hides rows 4 to 7 whatever VENT-ZONE-HVAC holds",
       "Fan coil systems",
       {{"Q-V-TYPE", "Natural Supply"}},
       {"System", "YES", "Natural", "-", "-", "-", "-", "YES", "1.5", "0.4", "REMOTE", "0.3",
        "Dependent on number of occupants", "SPEED-CONTROL", "120", "2.5", "1.1"}},
      {"the sample's no-recovery word hides the efficiencies only",
       "Fan coil systems",
       {{"HEAT-REC-SYSTEM", "No Heat Recovery"}},
       {"System", "YES", "Mechanical", "1.8", "No Heat Recovery", "-", "-", "YES", "1.5", "0.4",
        "REMOTE", "0.3", "Dependent on number of occupants", "SPEED-CONTROL", "120", "2.5", "1.1"}},
      {"SFP-TU for fan coils only; no exhaust, gas sensing, no night cooling",
       "Central heating using water: radiators",
       {{"VENT-MECH-EXH", "NO"}, {"F-CTRL-VENT-DEM", "GAS-SENSING"}, {"NIGHT-COOLING", "NO"}},
       {"System", "YES", "Mechanical", "1.8", "Plate heat exchanger", "0.65", "YES", "NO", "-", "-",
        "-", "-", "Dependent on gas sensors", "SPEED-CONTROL", "-", "-", "-"}},
      {"no demand control hides the flow regulation",
       "Fan coil systems",
       {{"F-CTRL-VENT-DEM", "NONE"}},
       {"System", "YES", "Mechanical", "1.8", "Plate heat exchanger", "0.65", "YES", "YES", "1.5",
        "0.4", "REMOTE", "0.3", "None", "-", "120", "2.5", "1.1"}},
      {"the fourth demand control shows its own word, no flow regulation",
       "Fan coil systems",
       {{"F-CTRL-VENT-DEM", "OCCUPANCY-AND-GAS"}},
       {"System", "YES", "Mechanical", "1.8", "Plate heat exchanger", "0.65", "YES", "YES", "1.5",
        "0.4", "REMOTE", "0.3", "OCCUPANCY-AND-GAS", "-", "120", "2.5", "1.1"}},
  };
  for (const Case &c : cases) {
    // Reading again resets both the system and the zone before each case.
    Read(Building());
    const int system = With("System", {{"TYPE", c.systemType}});
    const int zone = With("Zone 1", Joined(kVentilated, c.changes));
    EXPECT_EQ(DrZoneVentCells(Store(), zone, system), c.cells) << c.what;
  }
}

// The generator and the HVAC system carry the same name of 48 characters, 26 capitals and "a" to
// "v". Both tables must drop just the final "v", so a limit that is one off in either direction
// fails.
TEST_F(DrZoneCells, LongSystemAndGeneratorNamesAreCut) {
  const std::string name48 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv";
  const std::string cut47 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu";
  Input in = Project();
  Construction(in, "Wall construction");
  in.Add(name48, "DHW-GENERATOR", {});
  System(in, name48);
  Zone(in, "Zone 1");
  // The reference is written in double quotes, as a name and not as a code word.
  in.Set("Zone 1", "DHW-GENERATOR", "\"" + name48 + "\"");
  Read(in);
  const int zone = With("Zone 1", {{"DHW-PIPE-LEN", "12"}});
  // Guards the front() below, which is undefined on an empty list. The system is taken from this
  // list because the generator shares its name, so the name alone does not single it out.
  ASSERT_EQ(owned->hvacs.size(), 1u);
  const int system = owned->hvacs.front().ObjectIndex();
  EXPECT_EQ(DrZoneVentCells(Store(), zone, system)[0], cut47);
  EXPECT_EQ(DrZoneHwsCells(Store(), zone), (Cells{cut47, "12"}));
}

// Wattage given, both controls, the daylit area given by the user.
const Values kLit = {
    {"LIGHT-CASE", "DESIGN"},
    {"LIGHT-ACT-WATT", "1200"},
    {"LIGHT-LUX-DESIGN", "500"},
    {"LAMP-BALLAST-EFF", "80"},
    {"LIGHT-OUTPUT-RATIO", "0.7"},
    {"LIGHT-TYPE", "LED"},
    {"LIGHT-GAIN-F", "-6666"},
    {"LIGHT-CONTROL", "BOTH"},
    {"LIGHT-PHOTO-TYPE", "SWITCHING"},
    {"LIGHT-PH-BACK", "YES"},
    {"LIGHT-PARAS-PW", "0.1"},
    {"LIGHT-DL-AUT-ZONE", "NO"},
    {"LIGHT-OCC-SENS-T", "AUTO-ON-AUTO-OFF"},
    {"LIGHT-PARAS-PW-OCC", "0.2"},
};

// LIGHT-CASE picks which of the first five cells show: DESIGN the wattage and illuminance, CHOSEN
// the two efficacy figures, UNKNOWN the lamp type. The sixth is YES only for a LIGHT-GAIN-F of
// -6666; 0.8 and 1 both give NO. MANUAL dashes the three photocell cells but not the zoning cell,
// and LIGHT-OCC-SENS-T of NONE dashes the last one.
TEST_F(DrZoneCells, LightingRows) {
  const struct Case {
    const char *what;
    Values changes;
    Cells cells;
  } cases[] = {
      {"wattage, LIGHT-GAIN-F not given, both controls",
       {},
       {"1200", "500", "-", "-", "-", "YES", "BOTH", "SWITCHING", "YES", "0.1", "No, zoned by user",
        "AUTO-ON-AUTO-OFF", "0.2"}},
      {"efficacies; a share of 1 is not -6666",
       {{"LIGHT-CASE", "CHOSEN"}, {"LIGHT-GAIN-F", "1"}},
       {"-", "-", "80", "0.7", "-", "NO", "BOTH", "SWITCHING", "YES", "0.1", "No, zoned by user",
        "AUTO-ON-AUTO-OFF", "0.2"}},
      {"lamp type; a share of 0.8; photocells alone",
       {{"LIGHT-CASE", "UNKNOWN"}, {"LIGHT-GAIN-F", "0.8"}, {"LIGHT-CONTROL", "PHOTOELECTRIC"}},
       {"-", "-", "-", "-", "LED", "NO", "PHOTOELECTRIC", "SWITCHING", "YES", "0.1",
        "No, zoned by user", "AUTO-ON-AUTO-OFF", "0.2"}},
      {"manual switching, automatic zoning, no occupancy sensing",
       {{"LIGHT-CONTROL", "MANUAL"}, {"LIGHT-DL-AUT-ZONE", "YES"}, {"LIGHT-OCC-SENS-T", "NONE"}},
       {"1200", "500", "-", "-", "-", "YES", "MANUAL", "-", "-", "-", "YES", "NONE", "-"}},
  };
  for (const Case &c : cases) {
    Read(Building());
    // The stored set holds values for all three kinds of LIGHT-CASE at once, so a dash shows that
    // the cell was hidden and not that its keyword was empty.
    const int zone = With("Zone 1", Joined(kLit, c.changes));
    EXPECT_EQ(DrZoneLightCells(Store(), zone), c.cells) << c.what;
  }
}

// Two rounds on one building: first with the display lighting and shell switches at YES, then at
// NO with the dependent values still stored.
TEST_F(DrZoneCells, DisplayLightingShellAndJunctions) {
  Read(Building());
  const int compliance = ObjectNamed("Checks");
  // Fourteen different values, 0.11 to 0.17 for the -MC keywords and 0.21 to 0.27 for the others,
  // so that two junctions swapped in the table cannot go unnoticed.
  const Values junctions = {
      {"JNCT-ROOF-WALL-MC", "0.11"}, {"JNCT-WALL-GRND-MC", "0.12"}, {"JNCT-WALL-WALL-MC", "0.13"},
      {"JNCT-WALL-FLR-MC", "0.14"},  {"JNCT-LINTEL-MC", "0.15"},    {"JNCT-SILL-MC", "0.16"},
      {"JNCT-JAMB-MC", "0.17"},      {"JNCT-ROOF-WALL", "0.21"},    {"JNCT-WALL-GRND", "0.22"},
      {"JNCT-WALL-WALL", "0.23"},    {"JNCT-WALL-FLR", "0.24"},     {"JNCT-LINTEL", "0.25"},
      {"JNCT-SILL", "0.26"},         {"JNCT-JAMB", "0.27"}};
  const int zone = With("Zone 1", Joined(junctions, {{"LIGHT-DISPLAY-EFF", "YES"},
                                                     {"LAMP-BALLAST-EFF-DL", "40"},
                                                     {"LIGHT-TIME-SWITCH", "YES"},
                                                     {"SHELL-ASSUMED", "YES"}}));
  EXPECT_EQ(DrZoneDispLightCells(Store(), zone), (Cells{"YES", "40", "YES"}));
  EXPECT_EQ(DrZoneBridgeCells(Store(), zone),
            (Cells{"0.11", "0.12", "0.13", "0.14", "0.15", "0.16", "0.17", "0.21", "0.22", "0.23",
                   "0.24", "0.25", "0.26", "0.27"}));
  // The shell cell needs two objects: SHELL-AND-CORE on the compliance object decides whether the
  // zone's SHELL-ASSUMED shows at all.
  With("Checks", {{"SHELL-AND-CORE", "YES"}});
  EXPECT_EQ(DrZoneShellCells(Store(), zone, compliance), Cells{"YES"});

  // LIGHT-DISPLAY-EFF dashes only the efficacy; the time switch in the third cell stays YES.
  // SHELL-ASSUMED is left at YES, so the dash in the shell cell comes from the compliance object.
  With("Zone 1", {{"LIGHT-DISPLAY-EFF", "NO"}});
  With("Checks", {{"SHELL-AND-CORE", "NO"}});
  EXPECT_EQ(DrZoneDispLightCells(Store(), zone), (Cells{"NO", "-", "YES"}));
  EXPECT_EQ(DrZoneShellCells(Store(), zone, compliance), Cells{"-"});
}

// The limits differ by column: 23 characters for an object's own name after its multiplier, 27 for
// the wall that holds a window or door, and 25 for a construction. The same wall thus reads "Wall
// of the east meetin" in its own table and "Wall of the east meeting ro" in the other two.
TEST_F(DrZoneCells, EnvelopeWindowAndDoorColumns) {
  Input in = Project();
  Construction(in, "Insulated cavity wall construction");
  Glazing(in, "Clear glass");
  System(in, "System");
  Zone(in, "Zone 1");
  Wall(in, "Wall of the east meeting room wing", "Insulated cavity wall construction", "24", "2");
  Window(in, "North facade wall of block 12A", "Clear glass", "2.4", "3");
  Door(in, "Door 1", "Insulated cavity wall construction", "2.2");
  Read(in);
  // A roof with a pitch of 10 is still flat, the upper limit of that text. The surface cell
  // follows TYPE-ENV, whatever the object's name says.
  const int wall = With("Wall of the east meeting room wing",
                        {{"TYPE-ENV", "Roof"}, {"PITCH", "10"}, {"TYPE", "Underground"}});
  const int window = With("North facade wall of block 12A", {{"DISP-WIND", "YES"},
                                                             {"SHADING-POSITION", "OUTSIDE"},
                                                             {"SHADING-COLOUR", "DARK"},
                                                             {"SHADING-TRANSLUCENCY", "OPAQUE"},
                                                             {"SHADING-FACTOR", "0.5"},
                                                             {"FRAME-FACTOR", "0.2"},
                                                             {"ASPECT-RATIO", "1.5"}});
  const int door = With("Door 1", {{"TYPE", "Vehicle Access Doors"}});
  EXPECT_EQ(DrEnvelopeCells(Store(), wall),
            (Cells{"(2) Wall of the east meetin", "Flat roof", "24", "South", "Underground",
                   "Insulated cavity wall con"}));
  // DISP-WIND of YES adds the display mark to the area cell, after three spaces. The last cell
  // joins two keywords, FRAME-FACTOR and ASPECT-RATIO, as "0.2 / 1.5".
  EXPECT_EQ(DrWindowCells(Store(), window, wall),
            (Cells{"(3) North facade wall of bl", "Wall of the east meeting ro", "2.4   (Display)",
                   "Clear glass", "OUTSIDE", "DARK", "OPAQUE", "0.5", "0.2 / 1.5"}));
  EXPECT_EQ(DrDoorCells(Store(), door, wall),
            (Cells{"(1) Door 1", "Wall of the east meeting ro", "2.2", "Vehicle access",
                   "Insulated cavity wall con"}));

  // Without shading the colour and translucency do not apply.
  With("North facade wall of block 12A", {{"DISP-WIND", "NO"}, {"SHADING-POSITION", "NONE"}});
  EXPECT_EQ(DrWindowCells(Store(), window, wall),
            (Cells{"(3) North facade wall of bl", "Wall of the east meeting ro", "2.4",
                   "Clear glass", "NONE", "-", "-", "0.5", "0.2 / 1.5"}));
}

// A plain TEST, since these functions take their values as arguments and need no store. That
// allows ids and pitches which no building above supplies.
TEST(DrZoneCellRules, SingleCells) {
  // Pitch matters for roofs alone: up to and including 10 is flat, 10.5 is pitched. A floor at 0
  // keeps its word.
  EXPECT_EQ(DrSurfaceText("Roof", 10), "Flat roof");
  EXPECT_EQ(DrSurfaceText("Roof", 10.5), "Pitched roof");
  EXPECT_EQ(DrSurfaceText("Wall", 90), "Wall");
  EXPECT_EQ(DrSurfaceText("Floor or Ceiling", 0), "Floor or Ceiling");

  // An id outside 1 to 7 gives an empty text here, unlike the demand control below, which falls
  // back to the word it is given.
  const struct {
    int id;
    const char *text;
  } adjacent[] = {{1, "EXTERNAL"},
                  {2, "Strongly ventilated"},
                  {3, "Unconditioned (ext)"},
                  {4, "Conditioned"},
                  {5, "EXTERNAL"}, // ids 1 and 5 show the word they are given
                  {6, "Same"},
                  {7, "Unconditioned (int)"},
                  {8, ""},
                  {0, ""}};
  for (const auto &a : adjacent)
    EXPECT_EQ(DrAdjacentSpaceText(a.id, "EXTERNAL"), a.text) << a.id;

  const struct {
    int id;
    const char *text;
  } demand[] = {{1, "None"},
                {2, "Dependent on number of occupants"},
                {3, "Dependent on gas sensors"},
                {4, "OWN WORD"},
                {7, "OWN WORD"}};
  for (const auto &d : demand)
    EXPECT_EQ(DrDemandControlText(d.id, "OWN WORD"), d.text) << d.id;

  // Ids 1 and 2 have texts of their own and other ids take the third, as 9 shows.
  EXPECT_EQ(DrDoorTypeText(1), "Personnel");
  EXPECT_EQ(DrDoorTypeText(2), "Vehicle access");
  EXPECT_EQ(DrDoorTypeText(3), "High usage entrance");
  EXPECT_EQ(DrDoorTypeText(9), "High usage entrance");

  // Letter case is ignored but spaces are not: a single trailing one makes the words differ.
  EXPECT_TRUE(DrSameWord("No heat recovery", "No Heat Recovery"));
  EXPECT_TRUE(DrSameWord("NO HEAT RECOVERY", "No Heat Recovery"));
  EXPECT_FALSE(DrSameWord("No heat recovery ", "No Heat Recovery"));
  EXPECT_FALSE(DrSameWord("Plate heat exchanger", "No Heat Recovery"));
}

TEST_F(DrZoneCells, CodeIdsTheCellsCompare) {
  // The door is added because the code words include the DOOR class; the wall, window and zone
  // looked up below come with Building().
  Input in = Building();
  Door(in, "Door 1", "Wall construction");
  Read(in);
  // Each code word set on an object of its class reads back with its id.
  for (const CodeWord &c : kDataReflectionZoneCodeIds) {
    const std::string classword = c.classword;
    const int object = classword == "HVAC-SYSTEM"  ? ObjectNamed("System")
                       : classword == "COMPLIANCE" ? ObjectNamed("Checks")
                       : classword == "ZONE"       ? ObjectNamed("Zone 1")
                       : classword == "WALL"       ? ObjectNamed("Wall 1")
                       : classword == "WINDOW"     ? ObjectNamed("Window 1")
                       : classword == "DOOR"       ? ObjectNamed("Door 1")
                                                   : -1;
    // Stops the test before ModKey could be given -1, the result for a class that the chain above
    // does not know.
    ASSERT_GE(object, 0) << c.classword;
    // Written as a word and read back as a number, because the cells compare ids: a code word
    // whose id differs from the constant would make them pick the wrong text.
    Store().ModKey(object, c.keyword, c.word);
    EXPECT_EQ(Store().Vcodid(object, c.keyword), c.id) << c.keyword << " " << c.word;
  }
  // The demand-control weights have a column for every F-CTRL-VENT-DEM id.
  EXPECT_EQ(tables.Value("tDem_Cont_Vent_Coeff", 1, kDemandOwnText.id), 1);
}

} // namespace
