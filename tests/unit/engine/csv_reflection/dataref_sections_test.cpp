// The echo sections of the CSV data reflection: zone, HVAC, hot water, solar
// thermal, photovoltaic, wind and CHP, on a store read without the set-up so
// every value is the fixture's own or the definitions' default.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "library/zuld5.h"
#include "result_files_support.h"

#include <gtest/gtest.h>

namespace {

using namespace result_files_test;

const std::string kSections = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/dataref_sections/";
const std::string kInstalledDefinitions = kInstall + "csv/korvalie.csv";

// Splits on newlines and drops them, so a text that ends in a newline gives no empty last line and
// an empty text gives no lines at all. The row counts and the title skipping further down rest on
// this.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

// The first cell after the indent cells of a line.
std::string Label(const std::string &line) {
  // Steps over the two-character indent cells one pair at a time, so ">,2/3 HVAC System,Parameter
  // Value" gives "2/3 HVAC System" and ".,Name,Fan coils, " gives "Name".
  std::size_t at = 0;
  while (line.compare(at, 2, ".,") == 0 || line.compare(at, 2, ">,") == 0)
    at += 2;
  // With no comma after the label, find returns npos and substr stops at the end of the line, so
  // the subtitle line ".,General" gives "General".
  return line.substr(at, line.find(',', at) - at);
}

// The labels of the rows under a subtitle, up to the next subtitle, joined by
// "|"; "(no group)" when no line holds the subtitle alone.
std::string Group(const std::string &text, const std::string &subtitle) {
  const std::vector<std::string> lines = Lines(text);
  std::string labels = "(no group)";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A subtitle is a line with nothing after its label. A value row may carry the same label, so
    // the second test looks for a comma after the last occurrence of the text and passes over such
    // a row. The label test comes first, which guarantees that rfind finds something.
    if (Label(lines[i]) != subtitle ||
        lines[i].find(',', lines[i].rfind(subtitle)) != std::string::npos)
      continue;
    // Cleared once the subtitle is found, so a group without rows gives an empty string, which
    // stays distinct from "(no group)".
    labels.clear();
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      const std::string &line = lines[j];
      const std::string label = Label(line);
      // A line that ends with its own label is the next subtitle: ".,General" ends with "General",
      // while ".,Name,Fan coils, " goes on after "Name". An empty line also ends the group.
      if (line.size() == line.rfind(label) + label.size())
        break; // the next subtitle
      labels += (labels.empty() ? "" : "|") + label;
    }
    break;
  }
  return labels;
}

// Every row label of the section after its title, joined by "|".
std::string AllLabels(const std::string &text) {
  std::string labels;
  const std::vector<std::string> lines = Lines(text);
  // Starts at 1 to leave out the title line. Subtitles are not told apart from rows here, so
  // "General" or "Heating" shows up among the labels.
  for (std::size_t i = 1; i < lines.size(); ++i)
    labels += (labels.empty() ? "" : "|") + Label(lines[i]);
  return labels;
}

// The line whose label is the one given, from the n-th such line on (0 the first).
std::string RowOf(const std::string &text, const std::string &label, int n = 0) {
  // The counter goes down only on a line whose label matches, because && does not evaluate n-- for
  // the others. The indent cells are cut from the result, so an expected row starts with its
  // label.
  for (const std::string &line : Lines(text))
    if (Label(line) == label && n-- == 0)
      return line.substr(line.find(label));
  return "(none)";
}

// The sample definitions with some texts replaced, each found after the one
// before it; sealed beside the test's input.
std::string ChangedDefinitions(const std::vector<std::pair<std::string, std::string>> &changes) {
  std::string text = ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  std::size_t from = 0; // each change after the one before it
  for (const auto &change : changes) {
    // The search starts behind the previous replacement, so changes must be listed in file order.
    // The same search text given twice reaches its next occurrence and not the copy just inserted.
    const std::size_t at = text.find(change.first, from);
    // EXPECT_NE records the failure without leaving the function, so the check below has to skip
    // the replace; the next change then searches from the same place.
    EXPECT_NE(at, std::string::npos) << change.first;
    if (at == std::string::npos)
      continue;
    text.replace(at, change.first.size(), change.second);
    from = at + change.second.size();
  }
  const std::string path = WorkDir() + TestName() + ".csv";
  WriteFile(path, text);
  // Works on the file by its path, so it has to follow the write of the finished text.
  ZULD5::flibprotect(path.c_str(), SealSalt());
  return path;
}

// Holds one project that the section helpers report on. SetUp reads the fixture with the installed
// definitions; a test then alters keywords through Set, Change or Generated and calls a section.
// Such changes stay in the store until Read builds a new project, so a loop whose cases change
// different keywords has to call Read at the start of each case.
class DataReflectionSections : public ::testing::Test {
protected:
  void SetUp() override {
    // The run log is a global stream, so text left by an earlier test in the same process is
    // emptied first. The log file, like the input file, carries the test's name, which keeps the
    // tests' files apart.
    runlog::os.str("");
    SetFileLog(WorkDir() + TestName() + ".log");
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
    Read(kInstalledDefinitions, ReadFile(kSections + "sections.inp"));
  }

  // Writes the text over the test's input file and builds a fresh PROJECT from it, which drops all
  // earlier keyword changes, the switch to the generated building included. Defaults and tables
  // are left as they are.
  void Read(const std::string &definitions, const std::string &text) {
    const std::string input = WorkDir() + TestName() + ".inp";
    WriteFile(input, text);
    project = std::make_unique<PROJECT>();
    project->ruvo.Init(input, definitions);
    // Both lookups search the objects that Init has just read, so they must come after it. Any
    // text passed to Read needs objects named "Sections test" and "Checks".
    project->generalIndex = Index("Sections test");
    project->complianceIndex = Index("Checks");
  }

  // Returns the position in the object list, which is what the section calls take. The first
  // object of that name wins. Positions belong to the current project, so the helpers look them up
  // on each call and do not keep them across a Read.
  int Index(const std::string &name) const {
    for (std::size_t i = 0; i < project->ruvo.objects.size(); ++i)
      if (project->ruvo.objects[i].name == name)
        return static_cast<int>(i);
    // ADD_FAILURE marks the test as failed but does not stop it, so a position still has to be
    // returned. Results after this message describe the object at position 0 and mean nothing.
    ADD_FAILURE() << "no object " << name;
    return 0;
  }

  void Set(const std::string &object, const std::string &keyword, const std::string &value) {
    project->ruvo.ModKey(Index(object), keyword, value);
  }
  // A change of a case table: the run's keywords go to the COMPLIANCE object.
  void Change(const std::string &object, const std::string &keyword, const std::string &value) {
    // Lets a case table mix both kinds of change under one object name: {"TYPE", ...} goes to the
    // object given, {"EPC-TYPE", ...} to "Checks". Another keyword that belongs to the run would
    // have to be added to this test.
    const bool run = keyword == "EPC-TYPE" || keyword == "SHELL-AND-CORE";
    Set(run ? "Checks" : object, keyword, value);
  }
  // Turns the project into the generated (reference) building for the sections called afterwards.
  // There is no switch back except Read.
  void Generated() { Set("Sections test", "ACT-NOT", "NOT"); }

  std::string Zone() {
    return project->Report_CSVdr_zone(2, Index("Open office"), 3, 5, defaults, tables);
  }
  std::string Hvac() {
    // The 2 and 3 come out in the title as "2/3 HVAC System", so changing them breaks the golden
    // files and the full text expected for a system without heating or cooling.
    return project->Report_CSVdr_hvac(1, Index("Fan coils"), 2, 3, defaults, tables);
  }
  std::string HvacNot() {
    // Takes the same arguments as Hvac, so the texts of the two twins can be compared directly for
    // the same system.
    return project->Report_CSVdr_hvac_not(1, Index("Fan coils"), 2, 3, defaults, tables);
  }
  std::string Hws() {
    return project->Report_CSVdr_dhw_generator(1, Index("Boiler, stored"), 1, 2, defaults, tables);
  }
  std::string HwsNot() {
    return project->Report_CSVdr_dhw_generator_not(1, Index("Boiler, stored"), 1, 2, defaults,
                                                   tables);
  }
  std::string Ses() {
    return project->Report_CSVdr_ses(2, Index("Roof collectors"), 1, 1, defaults, tables);
  }
  std::string Pvs() {
    return project->Report_CSVdr_pvs(1, Index("South array"), 2, 2, defaults, tables);
  }
  std::string Wind() {
    return project->Report_CSVdr_wind_generator(1, Index("Mast turbine"), 1, 1, defaults, tables);
  }
  std::string Chp() {
    return project->Report_CSVdr_chp_generator(1, Index("Engine room CHP"), 1, 1, defaults, tables);
  }

  // A new fixture object is made for each test, so these start fresh every time. The project is
  // held by pointer so that Read can replace it whole within a test.
  PROJECTDefaults defaults;
  PROJECTTables tables;
  std::unique_ptr<PROJECT> project;
};

// ---------------------------------------------------------------- goldens

TEST_F(DataReflectionSections, EachSectionOfTheUsersBuildingByteForByte) {
  const struct {
    const char *golden;
    // Each lambda has a type of its own; std::function lets them share one table column. They run
    // only in the loop below, on the single project read by SetUp.
    std::function<std::string()> section;
  } cases[] = {
      {"zone.csv", [&] { return Zone(); }}, {"hvac.csv", [&] { return Hvac(); }},
      {"hws.csv", [&] { return Hws(); }},   {"ses.csv", [&] { return Ses(); }},
      {"pvs.csv", [&] { return Pvs(); }},   {"wind.csv", [&] { return Wind(); }},
      {"chp.csv", [&] { return Chp(); }},
  };
  // The golden's name is added to the message because all seven comparisons share this one line.
  for (const auto &c : cases)
    EXPECT_EQ(c.section(), ReadFile(kSections + c.golden)) << c.golden;
}

TEST_F(DataReflectionSections, EachSectionOfTheGeneratedBuildingByteForByte) {
  // Must come before the three calls. The zone has one function for both buildings and follows the
  // switch, while HVAC and hot water have separate "_not" functions that must be called by name.
  Generated();
  EXPECT_EQ(Zone(), ReadFile(kSections + "zone_ref.csv"));
  EXPECT_EQ(HvacNot(), ReadFile(kSections + "hvac_ref.csv"));
  EXPECT_EQ(HwsNot(), ReadFile(kSections + "hws_ref.csv"));
}

// ------------------------------------------------------------------- zone

using Changes = std::vector<std::pair<const char *, const char *>>;

// One run of the zone section: the building, the keyword changes, the subtitle to look under and
// the row labels expected there, joined by "|" in the order they are printed. Values are not
// compared, only which rows appear.
struct ZoneCase {
  const char *what;
  bool generated;
  Changes changes;
  const char *group;
  std::string labels;
};

constexpr char kVentilation[] = "Ventilation and Exhaust";
// The ten rows that close the ventilation group when both night cooling and mechanical exhaust are
// on. With both off only four stay: the two switches themselves, the destratification fans and the
// high pressure drop row.
constexpr char kRowsFromNightCooling[] =
    "Night cooling|Maximum hours of night cooling [hours/month]|Maximum air flow rate during "
    "night cooling hours [l/sm2]|Specific fan power for night cooling [W/(l/s)]|Mechanical "
    "exhaust|Rate of mechanical exhaust [l/sm2]|Specific fan power for mechanical exhaust "
    "[W/(l/s)]|Scope of extract system|Destratification fans|Activity requires high pressure "
    "drop air treatment";
// These pieces carry no "|" at either end, so each expected text puts the separators between them
// itself.
const std::string kSupplyFan = "Specific fan power for supply & extract [W/(l/s)]";
const std::string kTerminalFan = "Specific fan power for terminal units [W/(l/s)]";
const std::string kRecovery =
    "Heat recovery system|Heat recovery efficiency|Variable heat recovery efficiency";
// The second row depends on the first: with F-CTRL-VENT-DEM at NONE only "Demand-controlled
// ventilation" is left.
const std::string kDemand = "Demand-controlled ventilation|Flow regulation type";

TEST_F(DataReflectionSections, ZoneGroupsWalkEachCondition) {
  const std::string zonal = "Zonal ventilation type|";
  const std::string night = kRowsFromNightCooling;
  // In the ventilation cases the demand rows can come from two places. The reference building
  // prints them after the supply fan power, and this set goes away with natural supply. Both
  // buildings print them after the terminal fan power, and this set goes away when VENT-ZONE-HVAC
  // is "HVAC". So the reference building shows them twice by default and once in either of those
  // cases, while the user's building, ventilated by the system, shows none.
  const ZoneCase cases[] = {
      {"user's building, zonal mechanical with recovery",
       false,
       {},
       kVentilation,
       zonal + kSupplyFan + "|" + kRecovery + "|" + kTerminalFan + "|" + kDemand + "|" + night},
      {"reference building: demand control twice",
       true,
       {},
       kVentilation,
       zonal + kSupplyFan + "|" + kDemand + "|" + kRecovery + "|" + kTerminalFan + "|" + kDemand +
           "|" + night},
      {"user's building, ventilated by the system",
       false,
       {{"VENT-ZONE-HVAC", "HVAC"}},
       kVentilation,
       zonal + kTerminalFan + "|" + night},
      {"reference building, ventilated by the system: block B stays",
       true,
       {{"VENT-ZONE-HVAC", "HVAC"}},
       kVentilation,
       zonal + kSupplyFan + "|" + kDemand + "|" + kRecovery + "|" + kTerminalFan + "|" + night},
      {"natural supply: no fan powers, demand rows by VENT-ZONE-HVAC",
       true,
       {{"Q-V-TYPE", "Natural Supply"}},
       kVentilation,
       zonal + kDemand + "|" + night},
      {"no demand control: no flow regulation",
       false,
       {{"F-CTRL-VENT-DEM", "NONE"}},
       kVentilation,
       zonal + kSupplyFan + "|" + kRecovery + "|" + kTerminalFan +
           "|Demand-controlled ventilation|" + night},
      {"occupancy sensing regulates a flow",
       false,
       {{"F-CTRL-VENT-DEM", "OCCUPANCY-SENSING"}},
       kVentilation,
       zonal + kSupplyFan + "|" + kRecovery + "|" + kTerminalFan + "|" + kDemand + "|" + night},
      {"no night cooling, no exhaust",
       false,
       {{"NIGHT-COOLING", "NO"}, {"VENT-MECH-EXH", "NO"}},
       kVentilation,
       zonal + kSupplyFan + "|" + kRecovery + "|" + kTerminalFan + "|" + kDemand +
           "|Night cooling|Mechanical exhaust|Destratification fans|Activity requires high "
           "pressure drop air treatment"},
      {"user's building: services rows only", false, {}, "HVAC and HWS", "HWS|Deadleg length [m]"},
      {"reference building: zone efficiencies",
       true,
       {},
       "HVAC and HWS",
       "Heat generating system seasonal efficiency|Cooling system seasonal energy efficiency "
       "ratio|HWS|Deadleg length [m]"},
      {"reference building, unconditioned zone",
       true,
       {{"SERVICE-STRATEGY", "4"}},
       "HVAC and HWS",
       "HWS|Deadleg length [m]"},
      {"shell and core: the fit-out row",
       false,
       {},
       "General",
       "Name|Multiplier|Activity|Area [m2]|Height [m]|Air permeability at 50pa [m3/hm2]|Fit-out "
       "area"},
      {"not shell and core: no fit-out row",
       false,
       {{"SHELL-AND-CORE", "NO"}},
       "General",
       "Name|Multiplier|Activity|Area [m2]|Height [m]|Air permeability at 50pa [m3/hm2]"},
      {"lighting by efficacies, no display efficacy",
       false,
       {{"LIGHT-CASE", "CHOSEN"}, {"LIGHT-DISPLAY-EFF", "NO"}},
       "Lighting (General)",
       "Lighting information|Lamp and ballast efficacy [Lumens/W]|Light output ratio "
       "(LOR)|Lamp type|Efficient lamps for display lighting|Air-extracting luminaires"},
      {"reference building: never a lamp type",
       true,
       {{"LIGHT-CASE", "UNKNOWN"}},
       "Lighting (General)",
       "Lighting information|Efficient lamps for display lighting|Lamp and ballast efficacy for "
       "display lighting [Lumens/W]|Air-extracting luminaires"},
      {"photocells only",
       false,
       {{"LIGHT-CONTROL", "PHOTOELECTRIC"}, {"CONSTANT-ILLUM", "NO"}},
       "Lighting (Controls)",
       "Light controls|Photoelectric options|Photoelectric back sensor|Photoelectric/Constant "
       "illuminance control parasitic power [W/m2]|Constant illuminance control|Automatic "
       "daylight zoning|Percentage area controlled [%]|Occupancy sensing|Occupancy sensing "
       "parasitic power [W/m2]|Time switching for display lighting"},
      {"manual with constant illuminance: the parasitic row only",
       false,
       {{"LIGHT-CONTROL", "MANUAL"}, {"LIGHT-DL-AUT-ZONE", "YES"}},
       "Lighting (Controls)",
       "Light controls|Photoelectric/Constant illuminance control parasitic power "
       "[W/m2]|Constant illuminance control|Automatic daylight zoning|Occupancy "
       "sensing|Occupancy sensing parasitic power [W/m2]|Time switching for display lighting"},
      {"no control, no constant illuminance, no sensor",
       false,
       {{"LIGHT-CONTROL", "NONE"}, {"CONSTANT-ILLUM", "NO"}, {"LIGHT-OCC-SENS-T", "NONE"}},
       "Lighting (Controls)",
       "Light controls|Constant illuminance control|Occupancy sensing|Time switching for display "
       "lighting"},
  };
  for (const ZoneCase &c : cases) {
    // Each case starts from the unchanged fixture. Without this, a change such as NIGHT-COOLING
    // "NO" or the switch to the generated building would carry over into the cases below it.
    Read(kInstalledDefinitions, ReadFile(kSections + "sections.inp"));
    // Has to follow Read, which replaces the project and with it the switch.
    if (c.generated)
      Generated();
    for (const auto &change : c.changes)
      Change("Open office", change.first, change.second);
    EXPECT_EQ(Group(Zone(), c.group), c.labels) << c.what;
  }
}

TEST_F(DataReflectionSections, ZoneLampTypeByLightingCaseAndRun) {
  // The DESIGN pair shows that the run matters as well: the same lighting case prints no lamp type
  // with EPC-TYPE "NONE" and prints it with "CERTIFICATE".
  const struct {
    const char *lightCase, *run;
    bool lampType;
  } cases[] = {
      {"UNKNOWN", "NONE", true},
      {"DESIGN", "NONE", false},
      {"DESIGN", "CERTIFICATE", true},
      {"CHOSEN", "NONE", false},
  };
  // No Read is needed between cases, because each one sets both keywords and nothing else is
  // changed.
  for (const auto &c : cases) {
    Set("Open office", "LIGHT-CASE", c.lightCase);
    Set("Checks", "EPC-TYPE", c.run);
    // The row ends in ", " because the comments cell is there but empty. "(none)" is what RowOf
    // returns when no line has the label.
    EXPECT_EQ(RowOf(Zone(), "Lamp type"), c.lampType ? "Lamp type,LED, " : "(none)")
        << c.lightCase << " " << c.run;
  }
}

// The zone's activity name is its text, without the store's quotes; the CSV
// cell is quoted (its own quotes doubled) only where a comma or a quote in
// the name needs it.
TEST_F(DataReflectionSections, ZoneActivityNameAsTheCsvCellNeedsIt) {
  // In the last case only the outer pair of quotes belongs to the store. The name is Lab "B"
  // store, so its inner quotes are doubled and the whole cell is quoted. The first two cases show
  // that a name stored with or without quotes gives the same plain cell.
  const struct {
    const char *stored, *row;
  } cases[] = {
      {"\"Office\"", "Activity,Office, "},
      {"Office", "Activity,Office, "},
      {"\"Office, open plan\"", "Activity,\"Office, open plan\", "},
      {"\"Lab \"B\" store\"", "Activity,\"Lab \"\"B\"\" store\", "},
  };
  for (const auto &c : cases) {
    Set("Open office", "ACTIVITY-NAME", c.stored);
    EXPECT_EQ(RowOf(Zone(), "Activity"), c.row) << c.stored;
  }
}

TEST_F(DataReflectionSections, AirExtractingLuminairesOnlyForAGainFactorOfExactlyOne) {
  // "1.0" gives "NO" just as "1" does, so the factor is compared as a number and not as text,
  // while 0.999 is already enough for "YES".
  const struct {
    const char *factor, *shown;
  } cases[] = {{"1", "NO"}, {"0.5", "YES"}, {"0.999", "YES"}, {"1.0", "NO"}};
  for (const auto &c : cases) {
    Set("Open office", "LIGHT-GAIN-F", c.factor);
    EXPECT_EQ(RowOf(Zone(), "Air-extracting luminaires"),
              std::string("Air-extracting luminaires,") + c.shown + ", ")
        << c.factor;
  }
}

// The definitions' word of no heat recovery is "No Heat Recovery"; the rows
// compare the text with it exactly, so a word spelt otherwise (added here as
// id 6) keeps them.
TEST_F(DataReflectionSections, NoHeatRecoveryDropsTheEfficiencyRowsInBothBuildings) {
  // The same change is listed twice on purpose. The second search starts behind the first inserted
  // line and so adds id 6 at the next place where "Run around coil" ends a word list.
  const std::string definitions = ChangedDefinitions(
      {{"W,3,5,Run around coil,", "W,3,5,Run around coil,\nW,3,6,No heat recovery,"},
       {"W,3,5,Run around coil,", "W,3,5,Run around coil,\nW,3,6,No heat recovery,"}});
  const std::string zonal = "Zonal ventilation type|";
  const std::string night = kRowsFromNightCooling;
  // "labels" is the zone's ventilation group; "dropped" is used only for the HVAC section, whose
  // group is shorter and is checked for the user's building alone.
  const struct {
    const char *word;
    bool generated, dropped;
    std::string labels;
  } cases[] = {
      {"No Heat Recovery", false, true,
       zonal + kSupplyFan + "|Heat recovery system|" + kTerminalFan + "|" + kDemand + "|" + night},
      {"No Heat Recovery", true, true,
       zonal + kSupplyFan + "|" + kDemand + "|Heat recovery system|" + kTerminalFan + "|" +
           kDemand + "|" + night},
      {"No heat recovery", false, false,
       zonal + kSupplyFan + "|" + kRecovery + "|" + kTerminalFan + "|" + kDemand + "|" + night},
  };
  for (const auto &c : cases) {
    Read(definitions, ReadFile(kSections + "sections.inp"));
    if (c.generated)
      Generated();
    Set("Open office", "HEAT-REC-SYSTEM", c.word);
    EXPECT_EQ(Group(Zone(), kVentilation), c.labels) << c.word << " " << c.generated;
    // The system has a HEAT-REC-SYSTEM of its own, so setting the zone's keyword above does not
    // reach it.
    Set("Fan coils", "HEAT-REC-SYSTEM", c.word);
    if (!c.generated) {
      // "Ventilation" here is the whole subtitle of the HVAC section; Group compares full labels,
      // so it would not match the zone's "Ventilation and Exhaust".
      EXPECT_EQ(Group(Hvac(), "Ventilation"), c.dropped ? "Heat recovery system" : kRecovery)
          << c.word;
    }
  }
}

// ------------------------------------------------------------------- HVAC

TEST_F(DataReflectionSections, HvacPartsByTypeFlagsAndKeywords) {
  // These four rows open the heating group in every case below that looks at it; what follows them
  // depends on the system type, the fans and the pumps.
  const std::string heating =
      "Heat source|Fuel type|Effective heat generator seasonal efficiency|Heat generating system "
      "seasonal efficiency";
  // "Fan power ratio" shows two ways in: a convector system needs FANNED-CONVECTORS at YES, while
  // the fanned room heater has the row through its type alone. VARIABLE-SPEED-PUMP at NO removes
  // only the pumping type row, not the pumping row itself. Where "(no group)" is expected, the
  // subtitle must be gone too, not just its rows.
  const struct {
    const char *what;
    Changes changes;
    const char *group;
    std::string labels;
  } cases[] = {
      {"radiators heat only",
       {{"TYPE", "Central heating using water: radiators"}},
       "Cooling",
       "(no group)"},
      {"convectors without fans",
       {{"TYPE", "Central heating using water: convectors"}},
       "Heating",
       heating + "|System also uses CHP|Variable speed pumping|Variable speed pumping type"},
      {"convectors with fans",
       {{"TYPE", "Central heating using water: convectors"}, {"FANNED-CONVECTORS", "YES"}},
       "Heating",
       heating + "|System also uses CHP|Variable speed pumping|Variable speed pumping type|Fan "
                 "power ratio [W/kW]"},
      {"floor heating: fans asked of convectors only",
       {{"TYPE", "Central heating using water: floor heating"}, {"FANNED-CONVECTORS", "YES"}},
       "Heating",
       heating + "|System also uses CHP|Variable speed pumping|Variable speed pumping type"},
      {"fanned room heater, constant-speed pumps",
       {{"TYPE", "Other local room heater - fanned"}, {"VARIABLE-SPEED-PUMP", "NO"}},
       "Heating",
       heating + "|System also uses CHP|Variable speed pumping|Fan power ratio [W/kW]"},
      {"unfanned room heater, constant-speed pumps",
       {{"TYPE", "Other local room heater - unfanned"}, {"VARIABLE-SPEED-PUMP", "NO"}},
       "Heating",
       heating + "|System also uses CHP|Variable speed pumping"},
      {"flued radiant heater",
       {{"TYPE", "Flued radiant heater"}},
       "Heating",
       heating + "|Generator radiant efficiency|System also uses CHP|Variable speed "
                 "pumping|Variable speed pumping type"},
      {"fan power not given", {{"SFP", "-6666"}}, "Ventilation", kRecovery},
      {"fan power not given: no adjustments",
       {{"SFP", "-6666"}},
       "System Adjustments",
       "(no group)"},
      {"a run without certificate", {{"EPC-TYPE", "NONE"}}, "System Controls", "(no group)"},
      {"metering",
       {},
       "Metering Provision",
       "Controls correction for sub-metering and out-of-range alarms"},
  };
  for (const auto &c : cases) {
    Read(kInstalledDefinitions, ReadFile(kSections + "sections.inp"));
    // Goes through Change and not Set, since the table also holds EPC-TYPE, which belongs to
    // "Checks" and not to the system.
    for (const auto &change : c.changes)
      Change("Fan coils", change.first, change.second);
    EXPECT_EQ(Group(Hvac(), c.group), c.labels) << c.what;
  }
}

TEST_F(DataReflectionSections, HvacFanPowerNotGivenKeepsTheGeneratedAdjustments) {
  Generated();
  Set("Fan coils", "SFP", "-6666");
  // The twins differ here: with the same SFP of -6666 the user's section loses the whole "System
  // Adjustments" group, as the table above expects, while the generated one keeps both rows.
  EXPECT_EQ(Group(HvacNot(), "System Adjustments"),
            "Specific fan power [W/(l/s)]|Variable speed pumping");
}

TEST_F(DataReflectionSections, MeteringCorrectionIsOneLessTheMeteringFactor) {
  const struct {
    // The shown number is 1 minus the factor, so 0.05 gives 0.95 and 0.333 gives 0.667. Whole
    // results print without decimals: a factor of 0 gives "1" and a factor of 1 gives "0".
    const char *metering, *shown;
  } cases[] = {{"0.1", "0.9"}, {"0.05", "0.95"}, {"0", "1"}, {"1", "0"}, {"0.333", "0.667"}};
  const std::string label = "Controls correction for sub-metering and out-of-range alarms";
  for (const auto &c : cases) {
    Set("Fan coils", "METERING", c.metering);
    EXPECT_EQ(RowOf(Hvac(), label), label + "," + c.shown + ", ") << c.metering;
    EXPECT_EQ(RowOf(HvacNot(), label), label + "," + c.shown + ", ") << c.metering;
  }
}

TEST_F(DataReflectionSections, SystemWithoutHeatingOrCoolingKeepsItsNameInBothTwins) {
  Set("Fan coils", "TYPE", "No Heating or Cooling");
  // The full text and not just labels, because the point is that the section ends after the type:
  // no metering and no controls rows follow, although other system types print them.
  const std::string expected = ">,2/3 HVAC System,Parameter Value,Comments / Warnings\n.,General\n"
                               ".,Name,Fan coils, \n.,Type,No Heating or Cooling, \n";
  EXPECT_EQ(Hvac(), expected);
  // Comes after the call of Hvac, so the user's twin is still checked on the user's building.
  Generated();
  EXPECT_EQ(HvacNot(), expected);
}

TEST_F(DataReflectionSections, GeneratedSystemShowsReferenceForItsNameAndKeepsOnlyItsRows) {
  Generated();
  Set("Fan coils", "TYPE", "Central heating using water: radiators");
  const std::string text = HvacNot();
  // Searches the whole text, so the system's own name may not turn up in any row or in the title.
  // The twin for a system without heating or cooling is the exception, tested just above.
  EXPECT_EQ(text.find("Fan coils"), std::string::npos);
  // The list is spelt out because the generated twin has its own wording, "Heating generating
  // system seasonal efficiency" where the user's section says "Heat generating system". It also
  // has no effective efficiency, no pumping type and no "System Controls" group.
  EXPECT_EQ(AllLabels(text),
            "General|Name|Type|Heating|Heat source|Fuel type|Heating generating system seasonal "
            "efficiency|System also uses CHP|Variable speed pumping|Metering Provision|Controls "
            "correction for sub-metering and out-of-range alarms");
}

// A TYPE id past the end of the flag tables: the lookups give -5555 and no part.
TEST_F(DataReflectionSections, TypeWithoutAColumnInTheFlagTablesHasNoParts) {
  // Adds id 30 right behind id 29 in the word list, so the type can be set by its text while the
  // flag tables know nothing of it.
  const std::string definitions =
      ChangedDefinitions({{"W,3,29,Unflued forced-convection air heaters,",
                           "W,3,29,Unflued forced-convection air heaters,\nW,3,30,Heat wall,"}});
  Read(definitions, ReadFile(kSections + "sections.inp"));
  // An ASSERT, so the test stops here if the table ever gets a value for id 30; the rows expected
  // below would then test something else.
  ASSERT_EQ(tables.Value("tSYS_HEAT", 1, 30), -5555);
  Set("Fan coils", "TYPE", "Heat wall");
  // Heating, cooling and ventilation are gone because they depend on the type's flags. Metering
  // and the system controls stay, so they do not.
  EXPECT_EQ(AllLabels(Hvac()), "General|Name|Type|Metering Provision|Controls correction for "
                               "sub-metering and out-of-range alarms|System Controls|Central "
                               "time control|Optimum stop/start control|Local time control|Local "
                               "temperature control|Weather compensation control");
}

// -------------------------------------------------------------- hot water

TEST_F(DataReflectionSections, HotWaterRowsByTypeStorageAndCirculation) {
  // The rows that appear once there is storage. The last of them is the circulation switch, and
  // the rows of "loop" follow only when it is on.
  const std::string storage = "Storage volume [l]|Insulation type|Insulation thickness "
                              "[mm]|Storage losses [MJ/month]|Secondary circulation";
  const std::string loop = "Circulation losses [W/m]|Pump power [kW]|Loop length [m]|Time "
                           "control on secondary circulation";
  // The boiler shared with space heating loses its fuel and efficiency rows. Without storage the
  // section ends at "Storage system", so even the circulation switch is not shown.
  const struct {
    const char *what;
    Changes changes;
    std::string labels;
  } cases[] = {
      {"space-heating boiler",
       {{"HEAT-GEN-TYPE", "Using Central Heating boiler"}},
       "Name|Generator Type|Storage system|" + storage + "|" + loop},
      {"no storage, circulation not read",
       {{"STORE-SYSTEM", "NO"}},
       "Name|Generator Type|Fuel type|Effective heat generating seasonal efficiency|Storage "
       "system"},
      {"storage without circulation",
       {{"SEC-CIRCULATION", "NO"}},
       "Name|Generator Type|Fuel type|Effective heat generating seasonal efficiency|Storage "
       "system|" +
           storage},
  };
  for (const auto &c : cases) {
    Read(kInstalledDefinitions, ReadFile(kSections + "sections.inp"));
    for (const auto &change : c.changes)
      Set("Boiler, stored", change.first, change.second);
    EXPECT_EQ(AllLabels(Hws()), c.labels) << c.what;
    // Called after the user's section so that both twins see the same changes; the Read at the top
    // of the loop undoes it for the next case.
    Generated();
    EXPECT_EQ(AllLabels(HwsNot()), c.labels) << c.what << " (generated)";
  }
}

// "yes" is a word of its own: the storage rows want "YES" exactly.
TEST_F(DataReflectionSections, StorageTextIsComparedExactly) {
  // The search text runs from the keyword's own line through its whole word list. This ties the
  // new id 3 to STORE-SYSTEM and not to some other list that also holds YES and NO.
  const std::string definitions = ChangedDefinitions(
      {{"K,2,12015,STORE-SYSTEM,4,NO,,-6666,-6666,-6666,-6666,-6666,hot-water storage: id 1 "
        "stored,\nW,3,1,YES,\nW,3,2,NO,",
        "K,2,12015,STORE-SYSTEM,4,NO,,-6666,-6666,-6666,-6666,-6666,hot-water storage: id 1 "
        "stored,\nW,3,1,YES,\nW,3,2,NO,\nW,3,3,yes,"}});
  Read(definitions, ReadFile(kSections + "sections.inp"));
  Set("Boiler, stored", "STORE-SYSTEM", "yes");
  EXPECT_EQ(AllLabels(Hws()), "Name|Generator Type|Fuel type|Effective heat generating seasonal "
                              "efficiency|Storage system");
  // The user's section echoes the stored word as it is, even though the storage rows are missing.
  EXPECT_EQ(RowOf(Hws(), "Storage system"), "Storage system,yes, ");
  Generated();
  // The generated twin does not echo the word: anything other than the exact "YES" is shown as
  // "NO".
  EXPECT_EQ(RowOf(HwsNot(), "Storage system"), "Storage system,NO, ");
  EXPECT_EQ(HwsNot().find("Storage volume"), std::string::npos);
}

// ------------------------------------------------------ renewables and CHP

TEST_F(DataReflectionSections, SolarThermalRowsByTheirCodeIds) {
  // The pieces end in "|" except "tail", which can be the end of the list; whatever follows it
  // brings its own separator.
  const std::string head = "Name|Multiplier|Area [m2]|Orientation|Inclination [deg]|";
  const std::string parameters = "Sigma zero|a1|a2|IAM|";
  const std::string store = "Solar storage volume [l]|Solar reheating type|";
  const std::string insulation = "Storage insulation type|Storage insulation thickness [mm]|";
  const std::string tail = "Distribution pipes insulated|Circulation system";
  // Each "KNOWN" switch decides about its own rows: without the collector parameters, one
  // collector type row takes the place of four. The combined cylinder drops the two insulation
  // rows. The pump power needs two things at once, a known value and a circulation other than
  // THERMOSIPHON, which the last case separates by leaving AUX-POWER-KNOWN as the fixture has it.
  const struct {
    const char *what;
    Changes changes;
    std::string labels;
  } cases[] = {
      {"parameters unknown: the collector type",
       {{"COLLECTOR-PAR-KNOWN", "NO"}},
       head + "Collector type|" + store + insulation +
           "Heat exchanger|Heat transfer rate in heat exchanger [W/K]|Heat loss coefficient of "
           "pipes [W/K]|" +
           tail + "|Nominal power of pumps [W]"},
      {"combined cylinder, nothing known",
       {{"SES-PRE-HEAT-TYPE", "Combined cylinder"},
        {"HEAT-EXCH-LOSS-KNOWN", "NO"},
        {"U-LOOP-P-KNOWN", "NO"},
        {"AUX-POWER-KNOWN", "NO"}},
       head + parameters + store + "Heat exchanger|" + tail},
      {"pump power known but a thermosiphon loop",
       {{"SES-CIRC-SYS", "THERMOSIPHON"}},
       head + parameters + store + insulation +
           "Heat exchanger|Heat transfer rate in heat exchanger [W/K]|Heat loss coefficient of "
           "pipes [W/K]|" +
           tail},
  };
  for (const auto &c : cases) {
    Read(kInstalledDefinitions, ReadFile(kSections + "sections.inp"));
    for (const auto &change : c.changes)
      Set("Roof collectors", change.first, change.second);
    EXPECT_EQ(AllLabels(Ses()), c.labels) << c.what;
  }
}

TEST_F(DataReflectionSections, RowCountsOfPhotovoltaicWindAndChp) {
  // The 1 stands for the title line; the second number counts the rows under it.
  EXPECT_EQ(Lines(Pvs()).size(), 1u + 7);
  EXPECT_EQ(Lines(Wind()).size(), 1u + 6);
  EXPECT_EQ(Lines(Chp()).size(), 1u + 8);
  Set("Engine room CHP", "TRIGENERATION", "NO");
  // Six rows are left of the eight, so switching trigeneration off removes two while its own row
  // stays.
  EXPECT_EQ(AllLabels(Chp()), "Fuel type|Thermal seasonal efficiency|Building space heating "
                              "ratio supplied|Building water heating ratio supplied|Heat to "
                              "power ratio|Trigeneration");
}

// ------------------------------------------------ keywords behind the rows

// A keyword its class lacks stops the run at the row that reads it; behind a
// failed test it is not read at all.
TEST_F(DataReflectionSections, MissingKeywordStopsOnlyWhereItsRowIsDue) {
  std::string text = ReadFile(kSections + "sections.inp");
  // These input lines have to go because the changed definitions no longer know the keywords. If
  // the fixture stops holding a line spelt exactly like this, find returns npos and erase throws,
  // which fails the test.
  for (const char *line : {"   COOL-SEER = 0.7\n", "   HUB-HEIGHT = 15\n"})
    text.erase(text.find(line), std::string(line).size());
  const std::string definitions =
      ChangedDefinitions({{"K,2,20041,COOL-SEER,", "K,2,20041,COOL-SEER-GONE,"},
                          {"K,2,21504,HUB-HEIGHT,", "K,2,21504,HUB-HEIGHT-GONE,"}});
  Read(definitions, text);
  Set("Engine room CHP", "TRIGENERATION", "NO");
  // COOL-SEER is missing by now, yet the CHP section is complete with its six rows: with
  // trigeneration off, the row that reads the keyword is not reached.
  EXPECT_EQ(Lines(Chp()).size(), 1u + 6);
  // The block runs in a child process, so the stop does not end the test program. gtest matches
  // the pattern against the child's standard error, and dup2 sends standard output there too so
  // that a message printed on either is found. If Wind returned normally, exit(0) would give the
  // wrong code and the check would fail.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Wind();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1),
      "\\[Mast turbine\\] HUB-HEIGHT is not a keyword of this object");
}

} // namespace
