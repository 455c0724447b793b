// The message's summary of performance: the engine's audit objects repeated.
#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/runlog.h"
#include "store/valuetext.h"
#include "xml_lines.h"

namespace qorgen {

namespace {

constexpr int kSkippedAnalysis = 4; // written by the engine, not lodged
constexpr int kActualAnalysis = 1;  // the only one with U-values

// These leads mix blanks and tabs and go into the message text as they stand, so an editor that
// turns tabs into blanks would change the output.
constexpr const char *kBuilding = "  \t";
constexpr const char *kBuildingChild = "         "; // 9 spaces
constexpr const char *kGroupValue = "     \t\t";
// A system's opening and closing tags have different leads, four blanks before the tab and then
// two, so neither constant can stand in for the other.
constexpr const char *kSystemStart = "    \t    ";
constexpr const char *kSystemEnd = "  \t    ";
constexpr const char *kSystemChild = "       \t\t";

// Leads for the three nesting levels of an activity list: the enclosing Activities pair, each
// Activity pair, and the ID and Area values inside it. Activities() serves buildings and systems
// alike, and this is all that differs in their layout.
struct ActivityIndents {
  const char *group;
  const char *activity;
  const char *value;
};
constexpr ActivityIndents kBuildingActivities = {"         ", "           ", "             "};
// The group lead equals kSystemChild, which lines the activity list up with the system's other
// values.
constexpr ActivityIndents kSystemActivities = {"       \t\t", "          \t\t", "          \t\t  "};

// Pairs a message tag with the store keyword its number is read from. The keyword is null where
// the value is picked by its position in a list instead, so such a row must not reach a lookup by
// keyword.
struct Element {
  const char *tag;
  const char *keyword;
};

// The order of the rows is the link to the data: row 0, the walls, takes value 0 of U-VALUE-AVE,
// and row 7, H-Doors, takes value 7. Moving a row would put another element's U-value under its
// tag.
constexpr Element kUValues[] = {{"Walls-W-M2K", nullptr},     {"Floors-W-M2K", nullptr},
                                {"P-Roofs-W-M2K", nullptr},   {"F-Roofs-W-M2K", nullptr},
                                {"WindRoofs-W-M2K", nullptr}, {"P-Doors-W-M2K", nullptr},
                                {"V-Doors-W-M2K", nullptr},   {"H-Doors-W-M2K", nullptr}};

// delivered energy per floor area, kWh/m2, by end use then by fuel
constexpr Element kGlobalPerformance[] = {
    {"KWH-M2-Heating", "KWH/M2-HEAT"},
    {"KWH-M2-Cooling", "KWH/M2-COOL"},
    {"KWH-M2-Auxiliary", "KWH/M2-AUX"},
    {"KWH-M2-Lighting", "KWH/M2-LIGHT"},
    {"KWH-M2-DHW", "KWH/M2-DHW"},
    {"KWH-M2-Equipment", "KWH/M2-EQUP"},
    {"KWH-M2-Natural-Gas", "KWH/M2-NATGAS"},
    {"KWH-M2-LPG", "KWH/M2-LPG"},
    {"KWH-M2-Biogas", "KWH/M2-BIOGAS"},
    {"KWH-M2-Oil", "KWH/M2-OIL"},
    {"KWH-M2-Coal", "KWH/M2-COAL"},
    {"KWH-M2-Anthracite", "KWH/M2-ANTHRACITE"},
    {"KWH-M2-Smokeless", "KWH/M2-SMOKELESS"},
    {"KWH-M2-Dual-Fuel", "KWH/M2-DUELFUEL"},
    {"KWH-M2-Biomass", "KWH/M2-BIOMASS"},
    {"KWH-M2-Supplied", "KWH/M2-SUPELEC"},
    {"KWH-M2-Waste-Heat", "KWH/M2-WASTEHEAT"},
    {"KWH-M2-District-Heating", "KWH/M2-DISTRICT-HEATING"},
    {"KWH-M2-Displaced", "KWH/M2-DISP"},
    {"KWH-M2-PVS", "KWH/M2-PVS"},
    {"KWH-M2-Wind", "KWH/M2-WIND"},
    {"KWH-M2-CHP", "KWH/M2-CHP"},
    {"KWH-M2-SES", "KWH/M2-SES"},
};

// heating and cooling demand (MJ/m2), energy (kWh/m2) and seasonal efficiencies
constexpr Element kSystemNumbers[] = {
    {"MJ-M2-Heating-Dem", "MJ/M2-HEAT-DEM"}, {"MJ-M2-Cooling-Dem", "MJ/M2-COOL-DEM"},
    {"KWH-M2-Heating", "KWH/M2-HEAT"},       {"KWH-M2-Cooling", "KWH/M2-COOL"},
    {"KWH-M2-Auxiliary", "KWH/M2-AUX"},      {"Heating-SSEFF", "HEAT-SSEFF"},
    {"Cooling-SSEER", "COOL-SSEER"},         {"Heating-Gen-SEFF", "HEAT-GEN-SEFF"},
    {"Cooling-Gen-SEER", "COOL-GEN-SEER"},
};

// A code word of the engine's lists, as the definitions spell it.
std::string Word(const RUVO &store, const int object, const char *keyword) {
  return store.Vcod(object, keyword);
}

// The heat pumps of both kinds under one text each.
std::string HeatSourceText(const RUVO &store, const int object) {
  // The test is on the code id because two ids share each text: 12 and 18 both become the air
  // source wording, 13 and 19 the ground or water one. Other ids keep the word the store gives.
  const int id = store.Vcodid(object, "HEAT-SOURCE");
  if (id == 12 || id == 18)
    return "Heat pump: air source";
  if (id == 13 || id == 19)
    return "Heat pump: ground or water source";
  return store.Vcod(object, "HEAT-SOURCE");
}

// ACT-AREA pairs of activity id and area (m2); an unpaired last value is left out.
void Activities(std::string &out, const RUVO &store, const int object,
                const ActivityIndents &indent) {
  const std::deque<double> list = store.Vlnum(object, "ACT-AREA");
  XmlFrameLine(out, indent.group, "Activities");
  // Comparing i + 1 with the size keeps both reads inside the list. With five values the pairs
  // start at 0 and 2, and the loop ends at 4 because 5 < 5 is false. An empty list passes no pair,
  // whereas size() - 1 would wrap round to a huge unsigned number.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    XmlFrameLine(out, indent.activity, "Activity");
    XmlValueLine(out, indent.value, "ID", NumberText(list[i]));
    XmlValueLine(out, indent.value, "Area", NumberText(list[i + 1]));
    XmlFrameLine(out, indent.activity, "/Activity");
  }
  XmlFrameLine(out, indent.group, "/Activities");
}

// Appends one system element to out; s is the store index of the system's object, not its position
// in the building. Type, source and fuels are written as words, the rest as numbers, in the fixed
// order of the calls below.
void SystemData(std::string &out, const RUVO &store, const int s) {
  XmlFrameLine(out, kSystemStart, "HVAC-System-Data");
  XmlValueLine(out, kSystemChild, "Area", NumberText(store.Vnum(s, "AREA")));
  XmlValueLine(out, kSystemChild, "Type", Word(store, s, "TYPE"));
  XmlValueLine(out, kSystemChild, "Heat-Source", HeatSourceText(store, s));
  XmlValueLine(out, kSystemChild, "Heating-Fuel-Type", Word(store, s, "FUEL-TYPE"));
  XmlValueLine(out, kSystemChild, "Cooling-Fuel-Type", Word(store, s, "FUEL-TYPE-COOL"));
  // The table sets both which numbers are written and their order, so a new figure needs only a
  // row there.
  for (const Element &e : kSystemNumbers)
    XmlValueLine(out, kSystemChild, e.tag, NumberText(store.Vnum(s, e.keyword)));
  Activities(out, store, s, kSystemActivities);
  XmlFrameLine(out, kSystemEnd, "/HVAC-System-Data");
}

// Appends one building element. The record supplies the object's store index and its list of
// systems, while the figures themselves are read from the store through that index.
void BuildingData(std::string &out, const RUVO &store, const BUILDING_DATA &record) {
  const int b = record.object_index;
  // Shorthand for a direct child of the building whose number goes from the store to the message
  // under a single keyword.
  const auto number = [&](const char *tag, const char *keyword) {
    XmlValueLine(out, kBuildingChild, tag, NumberText(store.Vnum(b, keyword)));
  };
  XmlFrameLine(out, kBuilding, "Building-Data");
  XmlValueLine(out, kBuildingChild, "Analysis-Type", store.Vcod(b, "ANALYSIS"));
  number("Area", "AREA");
  number("Area-Exterior", "AREA-EXT");
  XmlValueLine(out, kBuildingChild, "Weather", Word(store, b, "WEATHER"));
  number("Q50-Infiltration", "Q50-INF");
  number("Building-W-K", "BUILDING-W/K");
  number("Building-W-M2K", "BUILDING-W/M2K");
  // Analyses other than the actual one leave out the whole Elements-U-Values group, its enclosing
  // tags included.
  if (store.Vcodid(b, "ANALYSIS") == kActualAnalysis) {
    // average U-values, W/m2K; a list of fewer than eight stops in the store's query
    XmlFrameLine(out, kBuildingChild, "Elements-U-Values");
    // Counts along with kUValues and is raised after each read, so the first query asks for
    // position 0.
    int position = 0;
    for (const Element &e : kUValues)
      XmlValueLine(out, kGroupValue, e.tag, NumberText(store.V1lnum(b, "U-VALUE-AVE", position++)));
    XmlFrameLine(out, kBuildingChild, "/Elements-U-Values");
  }
  number("Building-Alpha", "BUILDING-ALPHA");
  Activities(out, store, b, kBuildingActivities);
  XmlFrameLine(out, kBuildingChild, "Global-Performance");
  for (const Element &e : kGlobalPerformance)
    XmlValueLine(out, kGroupValue, e.tag, NumberText(store.Vnum(b, e.keyword)));
  XmlFrameLine(out, kBuildingChild, "/Global-Performance");
  XmlFrameLine(out, kBuildingChild, "HVAC-Systems");
  // The systems come from the record's own list, in its order. A building without systems still
  // gets the HVAC-Systems pair, with nothing between the tags.
  for (const HVAC_SYSTEM_DATA &system : record.hvac_systems) {
    SendLog(".");
    SystemData(out, store, system.object_index);
  }
  XmlFrameLine(out, kBuildingChild, "/HVAC-Systems");
  XmlFrameLine(out, kBuilding, "/Building-Data");
}

} // namespace

// Builds the section as one string and leaves the project unchanged. Buildings follow the order of
// building_data, and each one written logs a dot for itself and one per system, so a building with
// three systems shows four dots.
std::string PROJECT::XML_Report_AUDIT() const {
  std::string out;
  XmlFrameLine(out, "\t", "Summary-Of-Performance");
  for (const BUILDING_DATA &record : building_data) {
    // The skip comes before the dot, so the log counts only buildings that reach the message.
    if (store.Vcodid(record.object_index, "ANALYSIS") == kSkippedAnalysis)
      continue;
    SendLog(".");
    BuildingData(out, store, record);
  }
  XmlFrameLine(out, "\t", "/Summary-Of-Performance");
  return out;
}

} // namespace qorgen
