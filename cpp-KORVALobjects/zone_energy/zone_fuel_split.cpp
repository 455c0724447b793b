// The zone's delivered energy of heating, cooling, auxiliary energy and
// lighting charged to the delivered fuels, with its CO2 and primary energy.
#include <cstddef>
#include <string>

#include "building_kind.h"
#include "common/auxiliar.h"
#include "common/truncint.h"
#include "fuel_split.h"
#include "header_objects.h"
#include "hvac/bivalent_sources.h"
#include "hvac/heat_pumps.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/shell_and_core.h"
#include "zone/zone.h"

namespace {

constexpr bool kHeating = true;
constexpr bool kOtherUse = false;

// Cooling fuels of the user's building: natural gas, LPG, biogas, oil and
// grid-supplied electricity; any other cooling is in no fuel.
bool IsCoolingFuel(const int fuelId) {
  return (fuelId >= 1 && fuelId <= 4) || fuelId == kGridElectricityId;
}

// Generated building: all heating to the system's fuel.
void ChargeSystemHeating(const RUVO &ruvo, const int hvac, const MonthlyValues &heat,
                         FuelSplit &split) {
  const int fuel = ruvo.Vcodid(hvac, "FUEL-TYPE");
  const bool heatPump = IsHeatPumpSource(ruvo.Vcodid(hvac, "HEAT-SOURCE"));
  for (std::size_t m = 0; m < heat.size(); ++m) {
    split.Charge(fuel, m, heat[m], kHeating);
    if (heatPump)
      split.heatPump += heat[m];
  }
}

// User's building: each heat source takes BH-LOAD / BH-HEAT-SSEFF x HEAT-SSEFF
// of the heating, to its own fuel. A source without an efficiency takes
// nothing, one without a fuel or heat source reads the unknown text (natural
// gas, no heat pump): no list is read past its end.
void ChargeSourcesHeating(const RUVO &ruvo, const int hvac, const MonthlyValues &heat,
                          FuelSplit &split) {
  const BivalentSources lists = ReadSystemSources(ruvo, hvac);
  const double seasonal = ruvo.Vnum(hvac, "HEAT-SSEFF");
  for (std::size_t j = 0; j < lists.loads.size(); ++j) {
    const double load = lists.loads[j];
    const double efficiency = EntryOr(lists.efficiencies, j, 0.0);
    const double share = load == 0 || efficiency == 0 ? 0 : load / efficiency * seasonal;
    const int fuel = FuelTypeId(EntryOr(lists.fuels, j, std::string()));
    const bool heatPump = IsHeatPumpSource(HeatSourceId(EntryOr(lists.sources, j, std::string())));
    for (std::size_t m = 0; m < heat.size(); ++m) {
      const double v = share * heat[m];
      split.Charge(fuel, m, v, kHeating);
      if (heatPump)
        split.heatPump += v;
    }
  }
}

// Annual energy of the four end uses, kWh.
double FourEndUses(const MonthlyValues &heat, const MonthlyValues &cool, const MonthlyValues &aux,
                   const MonthlyValues &light) {
  double total = 0;
  for (std::size_t m = 0; m < heat.size(); ++m)
    total += heat[m] + cool[m] + aux[m] + light[m];
  return total;
}

// KG-CO2-S of every fuel and KG-CO2 (kg), then KWH-PRIM (kWh).
void WriteCo2AndPrimary(const PROJECTTables &tables, RUVO &ruvo, const int zone, const int general,
                        const FuelSplit &split) {
  const double gridShare = GridElectricityShare(tables, ruvo, general);
  const TableRef co2Factors = tables.NumericTable("tKGCO2_IR_2022");
  const TableRef primaryFactors = tables.NumericTable("tKWH_PRIM_IR_2022");
  double co2 = 0;
  double primary = 0;
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot) {
    const DeliveredFuel &fuel = kDeliveredFuels[slot];
    const double kwh = split.fuels[slot].annual;
    const double kg = FuelFactorProduct(co2Factors, fuel, kwh, gridShare);
    ruvo.ModKeyNumber(zone, FuelCo2Keyword(fuel), kg);
    co2 += kg;
    primary += FuelFactorProduct(primaryFactors, fuel, kwh, gridShare);
  }
  ruvo.ModKeyNumber(zone, "KG-CO2", co2);
  ruvo.ModKeyNumber(zone, "KWH-PRIM", primary);
}

} // namespace

void ZONE::fFUEL_TYPE_CO2(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int hvac = ParentIndex();
  const int general = HeaderGeneral(*this, ruvo);
  FuelSplit split;

  // A shell with assumed services: its energy counts as assumed, no fuel takes any.
  if (IsShellAssumedZone(ruvo, HeaderCompliance(*this, ruvo), zone)) {
    const MonthlyValues heat = ReadMonthly(ruvo, zone, "KWH-HEAT-M");
    const MonthlyValues cool = ReadMonthly(ruvo, zone, "KWH-COOL-M");
    const MonthlyValues light = ReadMonthly(ruvo, zone, "KWH-LI-M");
    const MonthlyValues aux = ReadMonthly(ruvo, zone, "KWH-AUX-M");
    ruvo.ModKeyNumber(zone, "KWH-ASSUMED", FourEndUses(heat, cool, aux, light));
    WriteFuelKeywords(ruvo, zone, split);
    WriteCo2AndPrimary(tables, ruvo, zone, general, split);
    return;
  }

  const MonthlyValues heat = ReadMonthly(ruvo, zone, "KWH-HEAT-M");
  const bool actual = IsActualBuilding(ruvo, general);
  if (actual)
    ChargeSourcesHeating(ruvo, hvac, heat, split);
  else
    ChargeSystemHeating(ruvo, hvac, heat, split);

  const MonthlyValues cool = ReadMonthly(ruvo, zone, "KWH-COOL-M");
  const int coolingFuel = actual ? CoolingFuelId(tables, ruvo, hvac) : kGridElectricityId;
  for (std::size_t m = 0; m < cool.size(); ++m)
    if (IsCoolingFuel(coolingFuel))
      split.Charge(coolingFuel, m, cool[m], kOtherUse);

  const MonthlyValues light = ReadMonthly(ruvo, zone, "KWH-LI-M");
  const MonthlyValues aux = ReadMonthly(ruvo, zone, "KWH-AUX-M");
  for (std::size_t m = 0; m < light.size(); ++m)
    split.Charge(kGridElectricityId, m, light[m] + aux[m], kOtherUse);

  ruvo.ModKeyNumber(zone, "KWH-ACTUAL", FourEndUses(heat, cool, aux, light));
  WriteFuelKeywords(ruvo, zone, split);
  WriteCo2AndPrimary(tables, ruvo, zone, general, split);
}

void ZONE::fIFRBCO2(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int strategy = TruncateToInt(ruvo.Vnum(zone, "SERVICE-STRATEGY"));
  const int notCase = ruvo.Vint(zone, "NOT-CASE");
  const double co2 = ruvo.Vnum(zone, "KG-CO2");
  ruvo.ModKeyNumber(zone, "IFCO2", tables.Value("tIF", strategy, notCase) * co2);
  ruvo.ModKeyNumber(zone, "RBCO2", tables.Value("tRB", strategy, notCase) * co2);
}
