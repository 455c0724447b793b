/*
 * Forms three independent terms of a zone's radiant heating correction from library defaults,
 * library tables and the object store, and writes nothing back. Two of them pick a table column by
 * the TYPE code id of the serving system: one is handed the id, the other looks it up from the
 * system's index.
 */
#include "zone_radiant.h"

#include <cstddef>

#include "common/fatal.h"
#include "monthly_values.h"
#include "store/sentinels.h"

double RadiantProportionTerm(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                             const int systemType) {
  return defaults.Value("dAbsorbCoeff") * defaults.Value("drad_factor1") *
         defaults.Value("dSurfaceResistance") * tables.Value("tRadiant_Prop", 1, systemType) *
         defaults.Value("drad_factor2");
}

double RadiantEfficiency(const PROJECTTables &tables, const RUVO &ruvo, const int hvac,
                         const int zone) {
  const double cell = tables.Value("tRad_Tot_Eff", 1, ruvo.Vcodid(hvac, "TYPE"));
  if (cell != kNotGiven) // not given in the table: the system's own value
    return cell;
  // Read only when the table leaves the cell open, so a system whose type has a table value may
  // carry a HEAT-GEN-SEFF of 0.
  const double seasonal = ruvo.Vnum(hvac, "HEAT-GEN-SEFF");
  if (seasonal == 0)
    FatalStop("\nERROR: HVAC-SYSTEM [" + ruvo.ObjectAt(hvac).name +
                  "] has HEAT-GEN-SEFF 0: the radiant efficiency of ZONE [" +
                  ruvo.ObjectAt(zone).name +
                  "] cannot be formed: give the system a HEAT-GEN-SEFF above 0\n",
              true);
  return ruvo.Vnum(hvac, "RADIANT-EFF") / seasonal;
}

double MeanOutdoorAir(const PROJECTTables &tables, const RUVO &ruvo, const int zone) {
  MonthlyValues q = ReadMonthly(ruvo, zone, "OA-FLOW-PERS");
  const bool perMonth = ruvo.Vcod(zone, "ACT-DBS-ACU") == "YES";
  const TableRef days = tables.NumericTable("NJ");
  double sum = 0;
  for (std::size_t m = 0; m < q.size(); ++m) {
    // With NJ 31, a value of 1488 becomes 1488 / (31 x 24) = 2.
    if (perMonth)
      q[m] /= days.Value(1, static_cast<int>(m) + 1) * 24;
    sum += q[m];
  }
  // Each month weighs the same, whatever its number of days.
  return sum / 12;
}
