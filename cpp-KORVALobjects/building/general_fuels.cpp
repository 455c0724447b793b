// The building's delivered energy by fuel (kWh and MJ), its primary energy
// and its CO2 by fuel, net of the displaced electricity.
#include <cstddef>

#include "general.h"
#include "general_sources.h"
#include "monthly_values.h"
#include "object_kinds.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_split.h"
#include "zone_energy/fuel_table.h"

namespace {

constexpr bool kHeatingAndHotWater = true;

// For each fuel KWH-S, KWH-S-M, Q-S, Q-S-M and Q-S-HEAT (MJ = kWh x 3.6).
void WriteBuildingFuels(RUVO &ruvo, const int general, const FuelSplit &split) {
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot) {
    const DeliveredFuel &fuel = kDeliveredFuels[slot];
    const FuelAccount &account = split.fuels[slot];
    WriteFuelEnergy(ruvo, general, fuel, account);
    ruvo.ModKeyNumber(general, FuelMJHeatKeyword(fuel), account.heating * kMJPerKWh);
  }
}

} // namespace

void GENERAL::fENERGY_FUEL_TYPE(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int general = ObjectIndex();
  FuelSplit split;           // kWh by fuel; heating holds heating and hot water
  MonthlyValues auxiliary{}; // electricity of pumps and collector fans, kWh
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    MonthlyValues a{};
    switch (ruvo.objects[i].classindex) {
    case kKindHvac: {
      const double M = ruvo.Vnum(object, "MULTIPLIER");
      for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot) {
        const DeliveredFuel &fuel = kDeliveredFuels[slot];
        FuelAccount &account = split.fuels[slot];
        const MonthlyValues kwh = ReadMonthly(ruvo, object, FuelMonthlyKeyword(fuel));
        for (std::size_t m = 0; m < kwh.size(); ++m) {
          account.monthly[m] += kwh[m] * M;
          account.annual += kwh[m] * M;
        }
        account.heating += ruvo.Vnum(object, FuelHeatKeyword(fuel)) * M;
      }
      break;
    }
    case kKindDhwGenerator:
      for (const DeliveredFuel &fuel : kDeliveredFuels) {
        const MonthlyValues kwh = ReadMonthly(ruvo, object, FuelMonthlyKeyword(fuel));
        for (std::size_t m = 0; m < kwh.size(); ++m)
          split.Charge(fuel.id, m, kwh[m], kHeatingAndHotWater);
      }
      break;
    case kKindChpGenerator: {
      // The unit's fuel; id 11 or any id without a fuel takes nothing.
      const int fuel = ruvo.Vcodid(object, "FUEL-TYPE");
      const MonthlyValues h = ReadMonthly(ruvo, object, "KWH-HEAT-M");
      const MonthlyValues c = ReadMonthly(ruvo, object, "KWH-HEATCOOL-M");
      const MonthlyValues d = ReadMonthly(ruvo, object, "KWH-DHW-M");
      for (std::size_t m = 0; m < h.size(); ++m)
        split.Charge(fuel, m, h[m] + c[m] + d[m], kHeatingAndHotWater);
      break;
    }
    default:
      break;
    }
    if (AuxiliaryElectricity(ruvo, object, a))
      for (std::size_t m = 0; m < a.size(); ++m)
        auxiliary[m] += a[m];
  }
  // The auxiliary electricity is grid-supplied; it is no heating.
  FuelAccount &grid = split.fuels[kGridElectricitySlot];
  for (std::size_t m = 0; m < auxiliary.size(); ++m) {
    grid.monthly[m] += auxiliary[m];
    grid.annual += auxiliary[m];
  }
  WriteBuildingFuels(ruvo, general, split);

  // Primary energy, kWh, from each fuel's energy as written.
  const double gridShare = GridElectricityShare(tables, ruvo, general);
  const TableRef factors = tables.NumericTable("tKWH_PRIM_IR_2022");
  double primary = 0;
  for (const DeliveredFuel &fuel : kDeliveredFuels)
    primary +=
        FuelFactorProduct(factors, fuel, ruvo.Vnum(general, FuelEnergyKeyword(fuel)), gridShare);
  ruvo.ModKeyNumber(general, "KWH-PRIM-IR", primary);
}

void GENERAL::fKG_CO2(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int general = ObjectIndex();
  const double D = ruvo.Vnum(general, "KG-CO2-DISP");
  const double gridShare = GridElectricityShare(tables, ruvo, general);
  // kg CO2 of each fuel, from its energy as written.
  const TableRef factors = tables.NumericTable("tKGCO2_IR_2022");
  double fuels = 0;
  for (const DeliveredFuel &fuel : kDeliveredFuels) {
    const double kg =
        FuelFactorProduct(factors, fuel, ruvo.Vnum(general, FuelEnergyKeyword(fuel)), gridShare);
    ruvo.ModKeyNumber(general, FuelCo2Keyword(fuel), kg);
    fuels += kg;
  }
  const double net = fuels - D;
  ruvo.ModKeyNumber(general, "KG-CO2", net);
  ruvo.ModKeyNumber(general, "KG-CO2-EXCL-RENEWABLES", D + net);
}
