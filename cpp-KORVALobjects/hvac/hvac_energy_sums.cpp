// The system's cooling, equipment and lighting energy: each zone's step, then
// the zones' sums weighted by their MULTIPLIER, with the CO2 of the cooling
// and of the lighting.
#include "header_objects.h"
#include "hvac.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_split.h"

void HVAC::fQ_PRIM_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  for (ZONE &zone : zones)
    zone.fQ_PRIM_COOL(defaults, tables, ruvo);
  const int system = ObjectIndex();
  // Cooling demand of every zone, MJ.
  const DeliveredEnergy demand = SumOfZones(ruvo, zones, "Q-DEM-COOL-M", kEveryZone);
  WriteMonthly(ruvo, system, "Q-DEM-COOL-M", demand.monthly);
  ruvo.ModKeyNumber(system, "Q-DEM-COOL", demand.annual);
  // Energy delivered to the cooling, MJ, without the shell-assumed zones.
  const DeliveredEnergy delivered =
      SumOfZones(ruvo, zones, "Q-PRIM-COOL-M", HeaderCompliance(*this, ruvo));
  WriteDeliveredEnergy(ruvo, system, "Q-PRIM-COOL", "KWH-COOL", delivered);

  // CO2 kg of the cooling fuel; grid-supplied electricity net of the power factor.
  const int fuel = CoolingFuelId(tables, ruvo, system);
  double factor = tables.Value("tKGCO2_IR_2022", 1, fuel);
  if (fuel == kGridElectricityId)
    factor = factor * GridElectricityShare(tables, ruvo, HeaderGeneral(*this, ruvo));
  ruvo.ModKeyNumber(system, "KG-CO2-COOL", delivered.annual / kMJPerKWh * factor);
}

void HVAC::fQ_PRIM_EQUP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  for (ZONE &zone : zones)
    zone.fQ_PRIM_EQUP(defaults, tables, ruvo);
  WriteDeliveredEnergy(ruvo, ObjectIndex(), "Q-PRIM-EQUP", "KWH-EQUP",
                       SumOfZones(ruvo, zones, "Q-PRIM-EQUP-M", HeaderCompliance(*this, ruvo)));
}

void HVAC::fQ_PRIM_LI(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  for (ZONE &zone : zones)
    zone.fQ_PRIM_LI(defaults, tables, ruvo);
  const int system = ObjectIndex();
  const DeliveredEnergy lighting =
      SumOfZones(ruvo, zones, "Q-PRIM-LI-M", HeaderCompliance(*this, ruvo));
  WriteDeliveredEnergy(ruvo, system, "Q-PRIM-LI", "KWH-LI", lighting);

  // CO2 kg of the lighting's grid electricity, always net of the power factor.
  const double factor = GridElectricityCo2(defaults, tables, ruvo, HeaderGeneral(*this, ruvo));
  ruvo.ModKeyNumber(system, "KG-CO2-LI", lighting.annual / kMJPerKWh * factor);
}
