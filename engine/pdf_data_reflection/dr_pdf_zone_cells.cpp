// The cell texts of the zone page's ventilation, lighting, hot-water, shell
// and junction tables, queried in row order.
#include "dr_pdf_zone_cells.h"

#include <cctype>

#include "dr_pdf_report.h"
#include "junction_keywords.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

// Builds the cell texts for several of the zone page's tables as plain string vectors and draws
// nothing itself. Each builder reads the store by object index, uses code words to decide which
// rows apply, and appends one text per row, so the position in the vector is the row. A row that
// does not apply must still be filled, or every later text would move up one row. The keywords
// come from the CodeWord constants, which keeps the tested keyword and the displayed one the same.
constexpr std::size_t kSystemNameLength = 47;
const char *const kNotApplicable = "-";

// The keyword's text when the row applies, otherwise "-".
std::string TextIf(const RUVO &ruvo, int object, bool applies, const char *keyword) {
  return applies ? ruvo.Vtext(object, keyword) : kNotApplicable;
}

// The comparison is exact, so a word stored in another case does not match; DrSameWord serves the
// one keyword where case may vary.
bool Is(const RUVO &ruvo, int object, const CodeWord &word) {
  return ruvo.Vcod(object, word.keyword) == word.word;
}

} // namespace

bool DrSameWord(const std::string &a, const std::string &b) {
  // Equal sizes are needed before the loop, which indexes b by the length of a.
  if (a.size() != b.size())
    return false;
  // The casts matter because tolower is undefined for negative values, which a plain char above
  // 127 can have.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string DrDemandControlText(const int id, const std::string &text) {
  if (id == kNoDemandControl.id)
    return "None";
  if (id == kDemandByOccupancy.id)
    return "Dependent on number of occupants";
  if (id == kDemandByGasSensing.id)
    return "Dependent on gas sensors";
  return text;
}

std::vector<std::string> DrZoneVentCells(const RUVO &ruvo, const int zone, const int system) {
  const int z = zone;
  const bool mechanical = Is(ruvo, z, kMechanicalVentilation);
  // Both conditions are needed: a zone without mechanical ventilation shows "-" in the rows that
  // depend on this, whatever its other code word says.
  const bool own = mechanical && Is(ruvo, z, kVentilatedByZone);
  std::vector<std::string> cells;
  cells.push_back(DrCutName(ruvo.ObjectAt(system).name, kSystemNameLength));
  cells.push_back(ruvo.Vtext(z, "DESTRAT-FAN"));
  // A mechanical zone that matches neither source word also reads "Mechanical", but its
  // own-ventilation rows stay "-".
  if (!mechanical)
    cells.push_back("Natural");
  else if (Is(ruvo, z, kVentilatedBySystem))
    cells.push_back("Mechanical - by HVAC system");
  else
    cells.push_back("Mechanical");
  cells.push_back(TextIf(ruvo, z, own, "VENT-SFP"));
  cells.push_back(TextIf(ruvo, z, own, "HEAT-REC-SYSTEM"));
  // The word of the sample data and of the notional zone differ in case.
  const bool recovery =
      own && !DrSameWord(ruvo.Vcod(z, kNoHeatRecovery.keyword), kNoHeatRecovery.word);
  // Both rows follow one flag, which already includes own, so a recovery word on a zone supplied
  // by the HVAC system shows nothing here.
  cells.push_back(TextIf(ruvo, z, recovery, "HEAT-REC-SEFF"));
  cells.push_back(TextIf(ruvo, z, recovery, "HEAT-REC-VAR-EFF"));
  cells.push_back(ruvo.Vtext(z, "VENT-MECH-EXH"));
  // Exhaust is tested apart from the supply side, so a "Natural" zone can still show its exhaust
  // values.
  const bool exhaust = Is(ruvo, z, kMechanicalExhaust);
  for (const char *keyword : {"Q-V-M-EXH", "VENT-SFP-EXH", "VENT-MECH-EXH-ZUL"})
    cells.push_back(TextIf(ruvo, z, exhaust, keyword));
  // The system's type decides whether the row applies, but the value is read from the zone.
  cells.push_back(TextIf(ruvo, z, ruvo.Vcodid(system, "TYPE") == kFanCoil.id, "SFP-TU"));

  const int demand = ruvo.Vcodid(z, kNoDemandControl.keyword);
  cells.push_back(DrDemandControlText(demand, ruvo.Vtext(z, kNoDemandControl.keyword)));
  // Only these two ids open the flow regulation row; an id shown by its own text leaves it "-".
  const bool regulated = demand == kDemandByOccupancy.id || demand == kDemandByGasSensing.id;
  cells.push_back(TextIf(ruvo, z, regulated, "FLOW-REGU-TYPE"));
  const bool night = Is(ruvo, z, kNightCooling);
  for (const char *keyword : {"MAX-HOURS-NC", "MAX-FLOW-NC", "SFP-NC"})
    cells.push_back(TextIf(ruvo, z, night, keyword));
  return cells;
}

std::vector<std::string> DrZoneLightCells(const RUVO &ruvo, const int zone) {
  const int z = zone;
  // One stored word selects the rows: the first two, the next two or the fifth. A word that
  // matches none of the three leaves all five as "-".
  const std::string lightCase = ruvo.Vcod(z, kLightingByWattage.keyword);
  const bool design = lightCase == kLightingByWattage.word;
  const bool chosen = lightCase == kLightingByEfficacies.word;
  const bool unknown = lightCase == kLightingByLampType.word;
  std::vector<std::string> cells;
  cells.push_back(TextIf(ruvo, z, design, "LIGHT-ACT-WATT"));
  cells.push_back(TextIf(ruvo, z, design, "LIGHT-LUX-DESIGN"));
  cells.push_back(TextIf(ruvo, z, chosen, "LAMP-BALLAST-EFF"));
  cells.push_back(TextIf(ruvo, z, chosen, "LIGHT-OUTPUT-RATIO"));
  cells.push_back(TextIf(ruvo, z, unknown, "LIGHT-TYPE"));
  // A share not given: the luminaires extract the air.
  cells.push_back(ruvo.Vnum(z, "LIGHT-GAIN-F") == kNotGiven ? "YES" : "NO");
  cells.push_back(ruvo.Vtext(z, kPhotocell.keyword));
  const std::string control = ruvo.Vcod(z, kPhotocell.keyword);
  const bool photo = control == kPhotocell.word || control == kPhotocellAndManual.word;
  for (const char *keyword : {"LIGHT-PHOTO-TYPE", "LIGHT-PH-BACK", "LIGHT-PARAS-PW"})
    cells.push_back(TextIf(ruvo, z, photo, keyword));
  cells.push_back(Is(ruvo, z, kDaylightAreaGiven) ? "No, zoned by user"
                                                  : ruvo.Vtext(z, kDaylightAreaGiven.keyword));
  cells.push_back(ruvo.Vtext(z, kNoOccupancySensor.keyword));
  // The test is negated: any word other than the exact "no sensor" word shows the value.
  cells.push_back(TextIf(ruvo, z, !Is(ruvo, z, kNoOccupancySensor), "LIGHT-PARAS-PW-OCC"));
  return cells;
}

std::vector<std::string> DrZoneDispLightCells(const RUVO &ruvo, const int zone) {
  return {ruvo.Vtext(zone, kDisplayEfficacyGiven.keyword),
          TextIf(ruvo, zone, Is(ruvo, zone, kDisplayEfficacyGiven), "LAMP-BALLAST-EFF-DL"),
          ruvo.Vtext(zone, "LIGHT-TIME-SWITCH")};
}

std::vector<std::string> DrZoneHwsCells(const RUVO &ruvo, const int zone) {
  return {DrCutName(ruvo.Vtext(zone, "DHW-GENERATOR"), kSystemNameLength),
          ruvo.Vtext(zone, "DHW-PIPE-LEN")};
}

std::vector<std::string> DrZoneShellCells(const RUVO &ruvo, const int zone, const int compliance) {
  // The flag belongs to the compliance object and the value to the zone, so both indices are
  // needed.
  return {TextIf(ruvo, zone, Is(ruvo, compliance, kShellAndCore), "SHELL-ASSUMED")};
}

std::vector<std::string> DrZoneBridgeCells(const RUVO &ruvo, const int zone) {
  std::vector<std::string> cells;
  // Two passes keep the columns apart. With 14 texts there are 7 junction types, so type k has its
  // metal-clad value at position k and the other at k + 7; type 2 is at 2 and 9.
  for (std::size_t k = 0; k < kJunctionTypesWithPsi; ++k)
    cells.push_back(ruvo.Vtext(zone, kJunctionKeywords[k].psiMetalClad));
  for (std::size_t k = 0; k < kJunctionTypesWithPsi; ++k)
    cells.push_back(ruvo.Vtext(zone, kJunctionKeywords[k].psi));
  return cells;
}
