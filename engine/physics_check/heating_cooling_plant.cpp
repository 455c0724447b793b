// Heat and cold that a system's plant delivers to each zone per unit of the
// energy it draws over the year, within what its kind of plant can do.
#include <string>

#include "calculated_check.h"
#include "physical_bounds.h"
#include "plant_kind.h"
#include "store/valuetext.h"
#include "zone_energy/delivered_energy.h"

namespace {

void PerEnergy(const RUVO &store, const int zone, const int system, const char *demand,
               const char *energy, const double bound, const char *keywords, Breaches &found) {
  const double delivered = store.Vnum(zone, demand) / kMJPerKWh; // kWh
  const double drawn = store.Vnum(zone, energy);                 // kWh
  // A zone that draws nothing is not served (its demand stays unmet).
  if (!(drawn > 0) || bound == 0 || !Exceeds(delivered, bound * drawn))
    return;
  found.push_back(
      {ObjectText(store, system),
       std::string(demand) + " over " + energy + " of ZONE [" + store.ObjectAt(zone).name + "]",
       "is " + NumberText(delivered / drawn),
       "above the " + NumberText(bound) +
           " its kind of plant can deliver per unit "
           "of energy drawn",
       keywords});
}

} // namespace

void CheckHeatingAndCoolingPlant(const PROJECT &project, Breaches &found) {
  const RUVO &store = project.ruvo;
  for (const HVAC &hvac : project.hvacs) {
    const int s = hvac.ObjectIndex();
    const double heatBound = MostHeatPerEnergyOfSystem(store, s);
    const double coldBound = MostColdPerEnergyOfSystem(store, s);
    for (const ZONE &zone : hvac.zones) {
      const int z = zone.ObjectIndex();
      PerEnergy(store, z, s, "Q-DEM-HEAT", "KWH-HEAT", heatBound,
                "HEAT-SSEFF, HEAT-GEN-SEFF, HEAT-SOURCE and the BH- lists of the system", found);
      PerEnergy(store, z, s, "Q-DEM-COOL", "KWH-COOL", coldBound,
                "COOL-SSEER, COOL-GEN-SEER, CHILLER-TYPE and FREE-COOLING of the system", found);
    }
  }
}
