// Seasonal efficiency of a hot-water generator, its delivered energy, the
// split of that energy over the delivered fuels with the heat-pump share, and
// its CO2.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>

#include "building_kind.h"
#include "common/auxiliar.h"
#include "dhw_generator.h"
#include "header_objects.h"
#include "hvac/bivalent_sources.h"
#include "hvac/heat_pumps.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_split.h"
#include "zone_energy/fuel_table.h"

namespace {} // namespace

// Three steps of the generator's calculation, handing results on through the store. The first
// writes HEAT-GEN-EFF and its per-source list, the second divides the monthly heat still to be met
// by that efficiency, and the third reads the kWh back, spreads them over the fuels and sums the
// CO2. Calc runs them in this order but skips the first unless the building is the actual one, so
// any other building must already hold HEAT-GEN-EFF. Entry i of every BH- list describes the same
// source.
void DHW_GENERATOR::fHEAT_GEN_EFF(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int generator = ObjectIndex();
  const std::deque<double> loads = NumberEntries(ruvo, generator, "BH-LOAD");
  const bool fromBoiler = ruvo.Vcodid(generator, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler;
  // The space-heating boiler's efficiency, less the reduction for hot water.
  const double reduction = fromBoiler ? defaults.Value("DHW_HVAC_SYS_RED") : 1;
  const std::deque<double> given =
      NumberEntries(ruvo, generator, fromBoiler ? "BH-HVAC-SYSTEM-EFF" : "BH-DHW-GEN-SEFF");
  // Stops at the shorter list, so entry i still belongs to source i. With 0.8 given and a
  // reduction of 0.95 the source gets 0.76.
  std::deque<double> sources;
  for (std::size_t i = 0; i < loads.size() && i < given.size(); ++i)
    sources.push_back(given[i] * reduction);
  const double efficiency =
      ruvo.Vnum(generator, fromBoiler ? "HVAC-SYSTEM-EFF" : "DHW-GEN-SEFF") * reduction;
  ruvo.ModKeyNumber(generator, "HEAT-GEN-EFF", efficiency);
  ruvo.ModKeyNumbers(generator, "BH-HEAT-GEN-EFF", sources);
}

void DHW_GENERATOR::fDHW_ENERGY(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int generator = ObjectIndex();
  DeliveredEnergy energy; // MJ
  // A generator that is not activated skips the months, yet its energy is still written below and
  // replaces any earlier result.
  if (ruvo.Vcodid(generator, "ACTIVATED") == kDhwActivated) {
    const MonthlyValues distribution = ReadMonthly(ruvo, generator, "DIST-EFF");
    const double efficiency = ruvo.Vnum(generator, "HEAT-GEN-EFF");
    const MonthlyValues demand = ReadMonthly(ruvo, generator, "Q-DEM-TOT-CORR");
    const MonthlyValues solar = ReadMonthly(ruvo, generator, "Q-SES-DHW");
    const MonthlyValues chp = ReadMonthly(ruvo, generator, "Q-CHP-DHW");
    for (std::size_t m = 0; m < energy.monthly.size(); ++m) {
      // Both values are divisors, so 0 or -1 in either gives a month of 0; the efficiency holds
      // for the whole year, so there it empties every month.
      const bool undefined =
          distribution[m] == 0 || distribution[m] == -1 || efficiency == 0 || efficiency == -1;
      // Not bounded below: solar and CHP heat above the demand count with their sign.
      energy.monthly[m] =
          undefined ? 0 : (demand[m] / distribution[m] - (solar[m] + chp[m])) / efficiency;
      // Months with a negative result lower the annual sum.
      energy.annual += energy.monthly[m];
    }
  }
  WriteDeliveredEnergy(ruvo, generator, "Q-PRIM", "KWH-DHW", energy);
}

void DHW_GENERATOR::fFUEL_TYPE_CO2(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int generator = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const MonthlyValues delivered = ReadMonthly(ruvo, generator, "KWH-DHW-M"); // kWh
  FuelSplit split;
  // Charges the share of every month to the fuel, and to the heat pumps.
  const auto charge = [&](const double share, const int fuel, const bool heatPump) {
    for (std::size_t m = 0; m < delivered.size(); ++m) {
      const double v = share * delivered[m];
      split.Charge(fuel, m, v, false);
      // Counted on top of the fuel charged above, so this total is a part of the fuels' energy and
      // must not be added to them.
      if (heatPump)
        split.heatPump += v;
    }
  };
  if (IsActualBuilding(ruvo, general)) {
    const std::deque<double> loads = NumberEntries(ruvo, generator, "BH-LOAD");
    const std::deque<std::string> fuels = TextEntries(ruvo, generator, "BH-FUEL-TYPE");
    const std::deque<std::string> sources = TextEntries(ruvo, generator, "BH-HEAT-SOURCE");
    const std::deque<std::string> types = TextEntries(ruvo, generator, "BH-HEAT-GEN-TYPE");
    const std::deque<double> efficiencies = NumberEntries(ruvo, generator, "BH-HEAT-GEN-EFF");
    const double efficiency = ruvo.Vnum(generator, "HEAT-GEN-EFF");
    // The sources every list describes.
    const std::size_t n =
        std::min({loads.size(), fuels.size(), sources.size(), types.size(), efficiencies.size()});
    for (std::size_t i = 0; i < n; ++i) {
      // The efficiency turns load / efficiency into a fraction of the delivered energy. Loads 0.75
      // and 0.25 at efficiencies 3 and 1 give 0.25 each; with the combined efficiency 1 / 0.5 = 2
      // both shares are 0.5. The hot-water reduction is in both efficiencies and cancels out.
      const double share =
          loads[i] == 0 || efficiencies[i] == 0 ? 0 : loads[i] / efficiencies[i] * efficiency;
      charge(share, FuelTypeId(fuels[i]),
             IsHeatPumpSourceOrType(HeatSourceId(sources[i]), GenTypeId(types[i])));
    }
  } else {
    // Outside the actual building the whole energy goes to the one fuel of FUEL-TYPE, and the BH-
    // lists are not read.
    charge(1, ruvo.Vcodid(generator, "FUEL-TYPE"),
           IsHeatPumpSourceOrType(ruvo.Vcodid(generator, "HEAT-SOURCE"),
                                  ruvo.Vcodid(generator, "HEAT-GEN-TYPE")));
  }
  // Fuels without a charge are written too, so a repeated calculation leaves no earlier months
  // behind.
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot)
    WriteMonthly(ruvo, generator, FuelMonthlyKeyword(kDeliveredFuels[slot]),
                 split.fuels[slot].monthly);
  ruvo.ModKeyNumber(generator, "KWH-HEATPUMP-HEAT", split.heatPump);

  // CO2, kg: grid-supplied electricity less the building's power factor.
  const double gridShare = GridElectricityShare(tables, ruvo, general);
  const TableRef factors = tables.NumericTable("tKGCO2_IR_2022");
  double co2 = 0;
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot)
    co2 += FuelFactorProduct(factors, kDeliveredFuels[slot], split.fuels[slot].annual, gridShare);
  ruvo.ModKeyNumber(generator, "KG-CO2-DHW", co2);
}
