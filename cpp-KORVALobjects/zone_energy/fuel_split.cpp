/*
 * Keeps the kWh account of each delivered fuel and writes the accounts as keywords in kWh and MJ.
 * Charge fills the accounts month by month, and WriteFuelKeywords then stores them in slot order
 * through WriteFuelEnergy. The remaining functions find fuel-type ids and weight energy by table
 * factors, where grid electricity is reduced by the power factor share.
 */
#include "fuel_split.h"

#include "common/truncint.h"
#include "delivered_energy.h"
#include "store/valuetext.h"

void FuelSplit::Charge(const int fuelId, const std::size_t m, const double v, const bool heating) {
  const int slot = DeliveredFuelSlot(fuelId);
  if (slot < 0)
    return;
  FuelAccount &fuel = fuels[static_cast<std::size_t>(slot)];
  // The month and the annual total grow together, and heating is a part of annual, not an addition
  // to it: 5 kWh of heating raises all three by 5.
  fuel.monthly[m] += v;
  fuel.annual += v;
  if (heating)
    fuel.heating += v;
}

void WriteFuelEnergy(RUVO &store, const int object, const DeliveredFuel &fuel,
                     const FuelAccount &account) {
  MonthlyValues mj{};
  for (std::size_t m = 0; m < mj.size(); ++m)
    mj[m] = account.monthly[m] * kMJPerKWh;
  store.ModKeyNumber(object, FuelEnergyKeyword(fuel), account.annual);
  WriteMonthly(store, object, FuelMonthlyKeyword(fuel), account.monthly);
  store.ModKeyNumber(object, FuelMJKeyword(fuel), account.annual * kMJPerKWh);
  WriteMonthly(store, object, FuelMJMonthlyKeyword(fuel), mj);
}

void WriteFuelKeywords(RUVO &store, const int object, const FuelSplit &split) {
  for (std::size_t slot = 0; slot < kDeliveredFuels.size(); ++slot) {
    const DeliveredFuel &fuel = kDeliveredFuels[slot];
    const FuelAccount &account = split.fuels[slot];
    store.ModKeyNumber(object, FuelHeatKeyword(fuel), account.heating);
    WriteFuelEnergy(store, object, fuel, account);
  }
  // Charge does not touch heatPump, so this value stands apart from the fuel accounts written
  // above.
  store.ModKeyNumber(object, "KWH-HEATPUMP-HEAT", split.heatPump);
}

double GridElectricityShare(const PROJECTTables &tables, const RUVO &store, const int general) {
  // A table fraction of 0.05 gives a share of 0.95.
  return 1 - tables.Value("tPOWER_FACTOR", 1, store.Vcodid(general, "ELEC-POWER-FACTOR"));
}

int ElectricityFuelId(const PROJECTDefaults &defaults) {
  return TruncateToInt(defaults.Value("dELEC_CODID"));
}

int CoolingFuelId(const PROJECTTables &tables, const RUVO &store, const int hvac) {
  return TruncateToInt(tables.Value("tFUEL_TYPE_COOL", 1, store.Vcodid(hvac, "FUEL-TYPE-COOL")));
}

double GridElectricityCo2(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                          const RUVO &store, const int general) {
  // The share applies here whichever column the library id selects, whereas FuelFactorProduct
  // applies it only for kGridElectricityId.
  return tables.Value("tKGCO2_IR_2022", 1, ElectricityFuelId(defaults)) *
         GridElectricityShare(tables, store, general);
}

double FuelFactorProduct(const TableRef &factors, const DeliveredFuel &fuel, const double kwh,
                         const double gridShare) {
  // With factor 0.5, 100 kWh and share 0.95, grid electricity gives 47.5 and another fuel 50.
  const double product = factors.Value(1, fuel.id) * kwh;
  return fuel.id == kGridElectricityId ? product * gridShare : product;
}
