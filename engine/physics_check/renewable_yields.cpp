// What a renewable generator gives over the year, within what its size can
// catch: an array or solar thermal system no more than the sun outside the
// atmosphere brings to its area, an air collector no more than its kind
// converts of the sun on its walls (with its fan's energy), a wind turbine
// no more than its rated power all year (or, without a rating, the wind's
// power through its swept area at the Betz limit).
#include <string>
#include <vector>

#include "calculated_check.h"
#include "hot_water_renewables/solar_collector_climate.h"
#include "monthly_values.h"
#include "physical_bounds.h"
#include "records/code_ids.h"
#include "renewable_bounds.h"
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

// The most heat (MJ a year) a collector delivers: the sun on each of its
// walls' parts (MJ) times the share its kind converts, and its fan's energy.
// Without the tables of its calculation, the sun outside the atmosphere on
// its area.
double MostCollectorHeat(const PROJECT &project, const SOLAR_COLLECTOR &collector) {
  const RUVO &store = project.ruvo;
  const int sc = collector.ObjectIndex();
  const double fan = SumOfMonths(ReadMonthly(store, sc, "KWH-AUX")) * kMJPerKWh;
  if (project.calculatedWith == nullptr)
    return MostSolarYield(store.Vnum(sc, "AREA")) * kMJPerKWh + fan;
  const PROJECTTables &tables = *project.calculatedWith;
  const double converted =
      store.Vcodid(sc, "TYPE-COLLECTOR") == kCollectorTranspired
          ? tables.Value("tTSC_absortivity", 1, store.Vcodid(sc, "ABSORTIVITY"))
          : kMostAirCollectorEfficiency;
  double sun = 0;
  if (store.Vint(sc, "WALL-N") >= 1 && store.Vnum(sc, "AREA") > 0)
    for (const CollectorWall &wall : WallsOfCollector(store, sc))
      for (std::size_t m = 0; m < kMonths; ++m)
        sun += WallRadiation(collector, tables, store, wall, m) * wall.area;
  return sun * store.Vnum(sc, "SHADING-FACTOR") * converted + fan;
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
    const double heat = SumOfMonths(ReadMonthly(store, sc, "Q-TOT")) +
                        SumOfMonths(ReadMonthly(store, sc, "Q-TOT-DIRECT")); // MJ
    const double most = MostCollectorHeat(project, collector);
    if (Exceeds(heat, most))
      found.push_back({ObjectText(store, sc), "Q-TOT and Q-TOT-DIRECT",
                       "are " + NumberText(heat) + " MJ a year",
                       "above the " + NumberText(most) +
                           " MJ its kind converts of the sun on its AREA of " + NumberText(area) +
                           " m2, with its fan's energy",
                       "its AREA, AIR-FLOW-RATE-DES, SHADING-FACTOR, AIR-TEMP-COEFF, "
                       "AIR-FLOW-RATE-COEFF and COLLECTOR-HEIGHT"});
  }
}
