// The system's heating and auxiliary energy: each served zone's heating and
// auxiliary steps, then the zones' monthly values weighted by their
// MULTIPLIER, zones with assumed services left out where they carry none.
#include <cstddef>

#include "header_objects.h"
#include "hvac.h"
#include "monthly_values.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_split.h"

void HVAC::fQ_PRIM_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  for (ZONE &zone : zones) {
    zone.fQ_PRIM_HEAT(defaults, tables, ruvo);
    zone.fAUX_ENERGY(defaults, tables, ruvo);
  }

  const int system = ObjectIndex();
  const int compliance = HeaderCompliance(*this, ruvo);
  // The demand of every zone; the delivered energy of those with services.
  const DeliveredEnergy demand = SumOfZones(ruvo, zones, "Q-DEM-HEAT-M", kEveryZone);
  WriteMonthly(ruvo, system, "Q-DEM-HEAT-M", demand.monthly);
  ruvo.ModKeyNumber(system, "Q-DEM-HEAT", demand.annual);
  WriteDeliveredEnergy(ruvo, system, "Q-PRIM-HEAT", "KWH-HEAT",
                       SumOfZones(ruvo, zones, "Q-PRIM-HEAT-M", compliance));
  WriteDeliveredEnergy(ruvo, system, "Q-PRIM-HEAT-CHP", "KWH-HEAT-CHP",
                       SumOfZones(ruvo, zones, "Q-PRIM-HEAT-CHP-M", compliance));
}

void HVAC::fQ_AUX(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int system = ObjectIndex();
  const DeliveredEnergy auxiliary =
      SumOfZones(ruvo, zones, "Q-AUX-M", HeaderCompliance(*this, ruvo));
  MonthlyValues inKWh{};
  for (std::size_t m = 0; m < inKWh.size(); ++m)
    inKWh[m] = auxiliary.monthly[m] / kMJPerKWh;
  const double kwh = auxiliary.annual / kMJPerKWh;
  ruvo.ModKeyNumber(system, "Q-AUX", auxiliary.annual);
  ruvo.ModKeyNumber(system, "KWH-AUX", kwh);
  ruvo.ModKeyNumber(system, "KG-CO2-AUX",
                    kwh * GridElectricityCo2(defaults, tables, ruvo, HeaderGeneral(*this, ruvo)));
  WriteMonthly(ruvo, system, "KWH-AUX-M", inKWh);
  WriteMonthly(ruvo, system, "Q-AUX-M", auxiliary.monthly);
}
