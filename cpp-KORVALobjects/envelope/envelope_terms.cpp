/*
 * Provides the climate lookups, adjustment factors and solar gains that the envelope steps share.
 * The weather suffix completes a table name, one column of that table gives twelve months, and the
 * solar gain scales each month by U-value and area. The store is only read.
 */
#include "envelope_terms.h"

#include "monthly_values.h"

std::string WeatherSuffix(const RUVO &ruvo, const int general) {
  if (general == -1)
    return "_DUB";
  return "_" + ruvo.Vcod(general, "WEATHER");
}

MonthlyValues MonthlyColumn(const PROJECTTables &tables, const std::string &table,
                            const int column) {
  const TableRef months = tables.NumericTable(table);
  MonthlyValues values{};
  // Table rows count from 1 and the array from 0, so January is row 1 and element 0.
  for (int m = 0; m < kMonths; ++m)
    values[static_cast<std::size_t>(m)] = months.Value(m + 1, column);
  return values;
}

bool TransmitsHeat(const int wallType) {
  return wallType != kAdjacentConditioned && wallType != kAdjacentSameZone;
}

double AdjustmentFactor(const PROJECTDefaults &defaults, const int wallType) {
  // Tested first, because the default below would otherwise give the two connected types D011
  // instead of 0.
  if (!TransmitsHeat(wallType))
    return 0;
  switch (wallType) {
  case kAdjacentUnconditionedInside:
    return defaults.Value("D011_UNCON_CAS"); // towards unconditioned space inside
  default:
    // 1, 2, 3 and 5; a definitions file with more wall types counts them as
    // losing to the outside.
    return defaults.Value("D011"); // towards the outside and the ground
  }
}

MonthlyValues OpaqueSolarGain(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                              const RUVO &ruvo, const int general, const int wall,
                              const double uValue, const double area) {
  const MonthlyValues irradiation = MonthlyColumn(tables, "T010" + WeatherSuffix(ruvo, general),
                                                  ruvo.Vcodid(wall, "ORIENTATION"));
  // Absorptance x external surface resistance, m2K/W.
  const double D039 = defaults.Value("D039");
  MonthlyValues gain{};
  // For example, a D039 of 0.02, irradiation 100, U-value 0.5 and 10 m2 give 0.02 x 100 x 0.5 x 10
  // = 10 MJ.
  for (std::size_t m = 0; m < kMonths; ++m)
    gain[m] = D039 * irradiation[m] * uValue * area;
  return gain;
}
