/*
 * Supplies the ventilation steps with monthly table rows and the recovery efficiency that cooling
 * may count.
 */
#include "zone_ventilation.h"

#include <cstddef>

MonthlyValues MonthlyRow(const PROJECTTables &tables, const std::string &table) {
  const TableRef row = tables.NumericTable(table);
  MonthlyValues values{};
  for (std::size_t m = 0; m < values.size(); ++m)
    values[m] = row.Value(1, static_cast<int>(m) + 1);
  return values;
}

double CoolingRecoveryEfficiency(const RUVO &ruvo, const int zone) {
  if (ruvo.Vcodid(zone, "HEAT-REC-SYSTEM") == kNoHeatRecovery)
    return 0;
  // Heating uses HEAT-REC-SEFF whenever recovery exists; cooling also needs this code id.
  if (ruvo.Vcodid(zone, "HEAT-REC-VAR-EFF") != kRecoveryWhileCooling)
    return 0;
  return ruvo.Vnum(zone, "HEAT-REC-SEFF");
}
