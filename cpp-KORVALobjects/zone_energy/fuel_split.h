#pragma once
#include <array>

#include "fuel_table.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "store/ruvo.h"

// Energy charged to the delivered fuels, kWh: per fuel twelve monthly values,
// the annual total and the annual heating share; and the heating delivered to
// heat-pump sources. All zero to start with.
struct FuelAccount {
  MonthlyValues monthly{};
  double annual = 0;
  double heating = 0;
};

struct FuelSplit {
  std::array<FuelAccount, kDeliveredFuels.size()> fuels{};
  double heatPump = 0;

  // Adds v to month m (0 for January) and the annual total of the fuel with
  // that fuel-type id, and to its heating total for heating energy; an id
  // charged to no fuel takes nothing.
  void Charge(int fuelId, std::size_t m, double v, bool heating);
};

// For each fuel in stem order KWH-S-HEAT, KWH-S, KWH-S-M, Q-S and Q-S-M (MJ
// from the unrounded kWh x 3.6), then KWH-HEATPUMP-HEAT.
// KWH-S, KWH-S-M, Q-S and Q-S-M of one fuel (MJ = kWh x 3.6).
void WriteFuelEnergy(RUVO &store, int object, const DeliveredFuel &fuel,
                     const FuelAccount &account);
void WriteFuelKeywords(RUVO &store, int object, const FuelSplit &split);

// 1 less the "tPOWER_FACTOR" fraction of the GENERAL object's
// ELEC-POWER-FACTOR: the share of the grid electricity's CO2 and primary
// energy that counts.
double GridElectricityShare(const PROJECTTables &tables, const RUVO &store, int general);

// Fuel-type id of grid-supplied electricity as the library gives it
// ("dELEC_CODID", truncated).
int ElectricityFuelId(const PROJECTDefaults &defaults);

// Fuel-type id of an HVAC system's cooling: "tFUEL_TYPE_COOL" at the code id of
// its FUEL-TYPE-COOL, truncated; -5555 when the table or its cell is missing.
int CoolingFuelId(const PROJECTTables &tables, const RUVO &store, int hvac);

// CO2 kg per kWh of the grid electricity of the fuel column "dELEC_CODID",
// net of the power factor as above.
double GridElectricityCo2(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                          const RUVO &store, int general);

// Factor of the table (row 1, column the fuel-type id) x the energy, kWh; for
// grid-supplied electricity the product x the share above.
double FuelFactorProduct(const TableRef &factors, const DeliveredFuel &fuel, double kwh,
                         double gridShare);
