#include "plant_kind.h"

#include "hvac/bivalent_sources.h"
#include "plant_kinds.h"

namespace {

// The bound of the object's sources together, over the lists the set-up left
// (every source, the primary last); 0 when one has no bound of its own.
double MostHeatPerEnergy(const RUVO &store, const int object) {
  PlantKind kind{};
  return CombinedHeatKind(store, object, ReadGivenSources(store, object), kind) ? kind.most : 0;
}

} // namespace

double MostHeatPerEnergyOfSystem(const RUVO &store, const int system) {
  return MostHeatPerEnergy(store, system);
}

double MostHeatPerEnergyOfHotWater(const RUVO &store, const int generator) {
  return MostHeatPerEnergy(store, generator);
}

double MostColdPerEnergyOfSystem(const RUVO &store, const int system) {
  return MostSystemCoolingRatio(*CoolingKind(store, system).kind, HasFreeCooling(store, system));
}
