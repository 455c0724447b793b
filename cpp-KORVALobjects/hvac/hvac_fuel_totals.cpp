// The system's energy by fuel: each zone's fuel split, then the zones' fuel
// keywords weighted by their MULTIPLIER, and the CO2 of the heating.
#include <array>
#include <cstddef>

#include "header_objects.h"
#include "hvac.h"
#include "monthly_values.h"
#include "store/valuetext.h"
#include "zone_energy/fuel_split.h"

void HVAC::fFUEL_TYPE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  for (ZONE &zone : zones)
    zone.fFUEL_TYPE_CO2(defaults, tables, ruvo);

  // kWh; the annual totals from the zones' monthly values as written.
  FuelSplit totals;
  for (const ZONE &record : zones) {
    const int zone = record.ObjectIndex();
    const double w = ruvo.Vnum(zone, "MULTIPLIER");
    std::array<MonthlyValues, kDeliveredFuels.size()> weighted{};
    for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot) {
      weighted[slot] = ReadMonthly(ruvo, zone, FuelMonthlyKeyword(kDeliveredFuels[slot]));
      for (double &value : weighted[slot])
        value *= w;
    }
    for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot)
      totals.fuels[slot].heating += ruvo.Vnum(zone, FuelHeatKeyword(kDeliveredFuels[slot])) * w;
    totals.heatPump += ruvo.Vnum(zone, "KWH-HEATPUMP-HEAT") * w;
    for (std::size_t m = 0; m < MonthlyValues().size(); ++m)
      for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot) {
        totals.fuels[slot].monthly[m] += weighted[slot][m];
        totals.fuels[slot].annual += weighted[slot][m];
      }
  }
  const int system = ObjectIndex();
  WriteFuelKeywords(ruvo, system, totals);

  // CO2 kg of the heating; grid-supplied electricity net of the power factor.
  const double gridShare = GridElectricityShare(tables, ruvo, HeaderGeneral(*this, ruvo));
  const TableRef factors = tables.NumericTable("tKGCO2_IR_2022");
  double co2 = 0;
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot)
    co2 += FuelFactorProduct(factors, kDeliveredFuels[slot], totals.fuels[slot].heating, gridShare);
  ruvo.ModKeyNumber(system, "KG-CO2-HEAT", co2);
}
