// The cell texts of the HVAC systems table, queried in row order.
#include "dr_pdf_system_cells.h"

#include "dr_pdf_report.h"
#include "hvac/system_type_flags.h"
#include "records/code_ids.h"

namespace {

constexpr std::size_t kNameLength = 82;
constexpr int kFirstType = 1; // the flag tables' first column
const char *const kNotApplicable = "-";

// The type flag; a TYPE id outside the table's columns is no flag.
bool TypeHas(const PROJECTTables &tables, const char *table, int type) {
  return type >= kFirstType && SystemTypeHas(tables, table, type);
}

bool Radiant(int type) {
  return type >= kTypeUnfluedRadiant.id && type <= kTypeMultiburnerRadiant.id;
}
bool HeatRecovery(int type) {
  return type == kTypeAirDistribution.id ||
         (type >= kTypeSingleDuctVav.id && type <= kTypeObsoleteSplit.id);
}
// A system of no heating or cooling shows neither metering nor controls.
bool Reported(int type) { return type != kTypeNoSystem.id; }

// The keyword's text when the row applies, otherwise "-".
std::string TextIf(const RUVO &ruvo, int object, bool applies, const char *keyword) {
  return applies ? ruvo.Vtext(object, keyword) : kNotApplicable;
}

} // namespace

std::vector<std::string> DrHvacCells(const RUVO &ruvo, const PROJECTTables &tables,
                                     const int system, const int compliance) {
  const int s = system;
  std::vector<std::string> cells;
  cells.push_back(DrCutName(ruvo.ObjectAt(s).name, kNameLength));
  cells.push_back(ruvo.Vtext(s, "TYPE"));

  const int type = ruvo.Vcodid(s, "TYPE");
  const bool heats = TypeHas(tables, "tSYS_HEAT", type);
  for (const char *keyword : {"HEAT-SOURCE", "FUEL-TYPE", "HEAT-GEN-SEFF", "CHP"})
    cells.push_back(TextIf(ruvo, s, heats, keyword));
  const bool pumpSpeed = ruvo.Vcodid(s, "VARIABLE-SPEED-PUMP") != kConstantSpeedPumps.id;
  cells.push_back(TextIf(ruvo, s, pumpSpeed, "VARIABLE-SPEED-PUMP-TYPE"));
  cells.push_back(TextIf(ruvo, s, Radiant(type), "RADIANT-EFF"));

  const bool cools = TypeHas(tables, "tSYS_COOL", type);
  for (const char *keyword :
       {"CHILLER-TYPE", "FUEL-TYPE-COOL", "COOL-GEN-SEER", "COOL-GEN-EER", "MIXED-MODE"})
    cells.push_back(TextIf(ruvo, s, cools, keyword));

  const bool recovery = HeatRecovery(type);
  cells.push_back(TextIf(ruvo, s, recovery, "HEAT-REC-SYSTEM"));
  const bool recoveryGiven =
      recovery && ruvo.Vcodid(s, "HEAT-REC-SYSTEM") != kSystemNoHeatRecovery.id;
  cells.push_back(TextIf(ruvo, s, recoveryGiven, "HEAT-REC-SEFF"));
  cells.push_back(TextIf(ruvo, s, recoveryGiven, "HEAT-REC-VAR-EFF"));
  cells.push_back(TextIf(ruvo, s, recovery, "SFP"));

  // METERING multiplies the auxiliary energy: below 1 means sub-metering.
  if (Reported(type))
    cells.push_back(ruvo.Vnum(s, "METERING") < 1 ? "YES" : "NO");
  else
    cells.push_back(kNotApplicable);

  // EPC-TYPE first, then TYPE again: the queries in row order.
  const bool controls =
      ruvo.Vcodid(compliance, "EPC-TYPE") != kNoCertificate.id && Reported(ruvo.Vcodid(s, "TYPE"));
  for (const char *keyword :
       {"CEN-TIME-CTRL", "OPTIMUM-START", "ROOM-TIME-CTRL", "ROOM-TEMP-CTRL", "WEATHER-COMP"})
    cells.push_back(TextIf(ruvo, s, controls, keyword));
  return cells;
}
