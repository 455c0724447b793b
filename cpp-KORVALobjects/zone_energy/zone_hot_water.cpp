// Hot-water demand of a zone: the activity's monthly hot-water use over the
// zone's floor, heated from the cold-water to the delivery temperature, and
// the distribution loss of a long pipe run.
#include <cstddef>

#include "monthly_values.h"
#include "zone/zone.h"

namespace {

// Specific heat of water, MJ/(kg K): 4.18 kJ/(kg K).
constexpr double kWaterHeatCapacity = 0.00418;

} // namespace

void ZONE::fQ_DHW(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  // MJ per litre of hot-water use per m2: area x c x (delivery - cold-water temperature).
  const double perLitre = ruvo.Vnum(zone, "AREA") * kWaterHeatCapacity *
                          (tables.Value("tDHW_TEMP", 1, 1) - tables.Value("tDHW_TEMP", 1, 2));
  const MonthlyValues use = ReadMonthly(ruvo, zone, "DHW"); // l/m2 a month
  MonthlyValues demand{};
  for (std::size_t m = 0; m < demand.size(); ++m)
    demand[m] = use[m] * perLitre;
  WriteMonthly(ruvo, zone, "Q-DHW", demand);      // MJ
  WriteMonthly(ruvo, zone, "Q-DHW-CORR", demand); // MJ

  // A pipe run longer than DHW_1 m loses the fraction DHW_2 of the demand.
  MonthlyValues loss{};
  if (ruvo.Vnum(zone, "DHW-PIPE-LEN") > defaults.Value("DHW_1"))
    for (std::size_t m = 0; m < loss.size(); ++m)
      loss[m] = defaults.Value("DHW_2") * demand[m];
  WriteMonthly(ruvo, zone, "DHW-DIST-LOSS", loss); // MJ
}
