// What a renewable generator gives over the year, within what its size can
// catch: an array or collector no more than the sun outside the atmosphere
// brings to its area, a wind turbine no more than its rated power all year
// (or, without a rating, the wind's power through its swept area at the
// Betz limit).
#include <string>

#include "calculated_check.h"
#include "monthly_values.h"
#include "physical_bounds.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"

namespace {

constexpr double kBetzLimit = 16.0 / 27;
constexpr double kHoursOfLongestMonth = 31 * 24;

// The most the sun brings to the area in a year, kWh.
double MostSolarYield(const double area) { return area * kSolarConstant * kHoursOfYear; }

void AtMost(const std::string &object, const char *quantity, const double value, const double most,
            const std::string &what, const char *keywords, Breaches &found) {
  if (Exceeds(value, most))
    found.push_back({object, quantity, "is " + NumberText(value) + " kWh a year",
                     "above the " + NumberText(most) + " kWh " + what, keywords});
}

double WindBound(const RUVO &store, const int wind) {
  const double power = store.Vnum(wind, "POWER"); // kW
  if (power > 0)
    return power * kHoursOfYear;
  const MonthlyValues density = ReadMonthly(store, wind, "AVG-POWER-DENS-M"); // W/m2
  double most = 0;
  for (int m = 0; m < kMonths; ++m)
    most += density[m] * store.Vnum(wind, "AREA") * kBetzLimit / 1000 * kHoursOfLongestMonth;
  return most;
}

} // namespace

void CheckRenewableYields(const PROJECT &project, Breaches &found) {
  const RUVO &store = project.ruvo;
  for (const PVS &array : project.pvSystems) {
    const int pv = array.ObjectIndex();
    const double area = store.Vnum(pv, "AREA");
    AtMost(ObjectText(store, pv), "KWH-DISP", store.Vnum(pv, "KWH-DISP"), MostSolarYield(area),
           "the sun can bring to its AREA of " + NumberText(area) + " m2",
           "its KW-PK, AREA and WATT-PEAK-TYPE", found);
  }
  for (const WIND_GENERATOR &turbine : project.windGenerators) {
    const int wind = turbine.ObjectIndex();
    AtMost(ObjectText(store, wind), "KWH-DISP", store.Vnum(wind, "KWH-DISP"),
           WindBound(store, wind), "its POWER (or the wind through its AREA) can give",
           "its AREA, POWER, HUB-HEIGHT and TERRAIN-TYPE", found);
  }
  for (const DHW_GENERATOR &generator : project.dhwGenerators)
    for (const SES &solar : generator.solarSystems) {
      const int ses = solar.ObjectIndex();
      const double area = store.Vnum(ses, "AREA") * store.Vnum(ses, "MULTIPLIER");
      const double heat = SumOfMonths(ReadMonthly(store, ses, "Q-SES-HW-M")) / kMJPerKWh;
      AtMost(ObjectText(store, ses), "Q-SES-HW-M", heat, MostSolarYield(area),
             "the sun can bring to its AREA of " + NumberText(area) + " m2",
             "its AREA, MULTIPLIER, SIGMA-ZERO, A1 and A2", found);
    }
  for (const SOLAR_COLLECTOR &collector : project.solarCollectors) {
    const int sc = collector.ObjectIndex();
    const double area = store.Vnum(sc, "AREA");
    if (!(area >= 0))
      continue;
    // Q-TOT is taken as MJ: the bound is then the most lenient reading.
    const double heat = SumOfMonths(ReadMonthly(store, sc, "Q-TOT"));
    AtMost(ObjectText(store, sc), "Q-TOT", heat, MostSolarYield(area) * kMJPerKWh,
           "the sun can bring to its AREA of " + NumberText(area) + " m2",
           "its AREA, AIR-FLOW-RATE-DES and SHADING-FACTOR", found);
  }
}
