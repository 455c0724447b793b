/*
 * Turns stored totals into figures per m2 of floor area, returned as keyword and value pairs. For
 * the building, two tables pair each output keyword with its stored total, and the demand, CO2 and
 * primary energy figures follow. For a system, a short fixed list does the same. The order of the
 * tables and of the pushes is the order the caller receives, so moving an entry moves its figure.
 */
#include "audit_rates.h"

#include "monthly_values.h"

namespace {

// BUILDING-DATA lines of GENERAL totals per m2 of floor area: line keyword,
// GENERAL keyword (kWh).
struct PerArea {
  // Both members point to string literals, so the AuditRate entries that copy the line pointer
  // stay valid after the function returns.
  const char *line;
  const char *total;
};
constexpr PerArea kEndUses[] = {
    {"KWH/M2-HEAT", "KWH-HEAT"}, {"KWH/M2-COOL", "KWH-COOL"}, {"KWH/M2-AUX", "KWH-AUX"},
    {"KWH/M2-LIGHT", "KWH-LI"},  {"KWH/M2-DHW", "KWH-DHW"},   {"KWH/M2-EQUP", "KWH-EQUP"},
};
constexpr PerArea kFuelsAndSources[] = {
    {"KWH/M2-NATGAS", "KWH-NATGAS"},
    {"KWH/M2-LPG", "KWH-LPG"},
    {"KWH/M2-BIOGAS", "KWH-BIOGAS"},
    {"KWH/M2-OIL", "KWH-OIL"},
    {"KWH/M2-COAL", "KWH-COAL"},
    {"KWH/M2-ANTHRACITE", "KWH-ANTHRACITE"},
    {"KWH/M2-SMOKELESS", "KWH-SMOKELESS"},
    {"KWH/M2-DUELFUEL", "KWH-DUELFUEL"},
    {"KWH/M2-BIOMASS", "KWH-BIOMASS"},
    {"KWH/M2-SUPELEC", "KWH-SUPELEC"},
    {"KWH/M2-WASTEHEAT", "KWH-WASTEHEAT"},
    {"KWH/M2-DISTRICT-HEATING", "KWH-DISTRICT-HEATING"},
    {"KWH/M2-DISP", "KWH-DISP"},
    {"KWH/M2-PVS", "KWH-PVS"},
    {"KWH/M2-WIND", "KWH-WIND"},
    {"KWH/M2-CHP", "KWH-CHP"},
    {"KWH/M2-SES", "KWH-SES"},
    {"KWH/M2-HEAT-PUMP", "KWH-HEAT-PUMP"},
};

// The sum of the first twelve values of a monthly list, kWh.
double YearOf(const RUVO &store, const int object, const char *keyword) {
  double sum = 0;
  for (int m = 0; m < kMonths; ++m)
    sum += store.V1lnum(object, keyword, m);
  return sum;
}

} // namespace

std::vector<AuditRate> BuildingAuditRates(const RUVO &store, const int general) {
  const int G = general;
  const double area = store.Vnum(G, "AREA"); // m2, the building totals never leave it 0
  std::vector<AuditRate> rates;
  // A total of 12000 kWh over 400 m2 gives 30.
  for (const PerArea &line : kEndUses)
    rates.push_back({line.line, store.Vnum(G, line.total) / area});
  for (const PerArea &line : kFuelsAndSources)
    rates.push_back({line.line, store.Vnum(G, line.total) / area});
  const double heatDemand = YearOf(store, G, "KWH-HEAT-DEMAND-M");
  const double coolDemand = YearOf(store, G, "KWH-COOL-DEMAND-M");
  double allDemand = 0; // the months' heating plus cooling demand, kWh
  // Added up month by month, not taken as heatDemand + coolDemand; in floating point the two
  // orders can differ in the last digits.
  for (int m = 0; m < kMonths; ++m)
    allDemand += store.V1lnum(G, "KWH-HEAT-DEMAND-M", m) + store.V1lnum(G, "KWH-COOL-DEMAND-M", m);
  rates.push_back({"KWH/M2-HEAT-DEMAND", heatDemand / area});
  rates.push_back({"KWH/M2-COOL-DEMAND", coolDemand / area});
  rates.push_back({"KWH/M2-DEMAND-ALL", allDemand / area});
  rates.push_back({"KWH/M2-CONSUM-ALL", store.Vnum(G, "KWH-TOTAL") / area});
  rates.push_back({"KG/M2-CO2", store.Vnum(G, "KG-CO2") / area});
  rates.push_back({"PRIM-KWH/M2", store.Vnum(G, "KWH-PRIM-IR") / area});
  return rates;
}

std::vector<AuditRate> SystemAuditRates(const RUVO &store, const int system) {
  const int s = system;
  const double A = store.Vnum(s, "AREA"); // m2, without the system's MULTIPLIER
  // Written as a negation so that a NaN area returns the empty list too, along with zero and
  // negative ones.
  if (!(A > 0))
    return {};
  // The two demand figures are in MJ and the other three in kWh; nothing is converted here.
  return {{"MJ/M2-HEAT-DEM", store.Vnum(s, "Q-DEM-HEAT") / A},
          {"MJ/M2-COOL-DEM", store.Vnum(s, "Q-DEM-COOL") / A},
          {"KWH/M2-HEAT", store.Vnum(s, "KWH-HEAT") / A},
          {"KWH/M2-COOL", store.Vnum(s, "KWH-COOL") / A},
          {"KWH/M2-AUX", store.Vnum(s, "KWH-AUX") / A}};
}
