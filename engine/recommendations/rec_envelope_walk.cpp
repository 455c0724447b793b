// The fabric rules of one surface and one zone: which measures its U-values,
// construction and air permeability call for.
#include "rec_envelope_walk.h"
#include "records/code_ids.h"

namespace {

// Fixed thresholds: opaque U-value W/m2K and air permeability m3/(h m2) at 50 Pa.
constexpr double kUValueLimit = 1.0;
constexpr double kPermeabilityLimit = 14.0;

// Only ever sets triggers, so calls for many surfaces accumulate in one object. Surfaces adjoining
// conditioned space or their own zone are passed over.
void OpaqueTriggers(const RUVO &store, const int s, FabricTriggers &triggers) {
  const int type = store.Vcodid(s, "TYPE");
  if (type == kAdjacentConditioned || type == kAdjacentSameZone)
    return;
  switch (store.Vcodid(s, "TYPE-ENV")) {
  case kSurfaceRoof.id:
    // A pitched roof without loft access raises nothing; it does not fall back to the flat-roof
    // measure E2.
    if (store.Vcodid(s, "ROOF-PITCH") > kLastFlatRoofPitch) {
      if (store.Vcodid(s, "LOFT-ACCESS") == kLoftAccessible &&
          store.Vnum(s, "U-VALUE") > kUValueLimit)
        triggers.Set(FabricMeasure::kE6);
    } else if (store.Vnum(s, "U-VALUE") > kUValueLimit) {
      triggers.Set(FabricMeasure::kE2);
    }
    return;
  case kSurfaceFloor.id:
    if (store.Vnum(s, "U-VALUE") > kUValueLimit)
      triggers.Set(FabricMeasure::kE1);
    return;
  case kSurfaceWall.id: {
    const int cavity = store.Vcodid(s, "CAVITY-WALL");
    if (cavity != kUnfilledCavity && cavity != kSolidWall)
      return;
    // An unfilled cavity above the limit raises both E4 and E3, a solid wall E3 alone.
    if (store.Vnum(s, "U-VALUE") > kUValueLimit) {
      if (cavity == kUnfilledCavity)
        triggers.Set(FabricMeasure::kE4);
      triggers.Set(FabricMeasure::kE3);
    }
    return;
  }
  default:
    return;
  }
}

} // namespace

// Windows are tested even when the surface itself was passed over, and one window above the limit
// raises both E5 and E8.
void SurfaceTriggers(const RUVO &store, const WALL &surface, const double windowLimit,
                     FabricTriggers &triggers) {
  OpaqueTriggers(store, surface.ObjectIndex(), triggers);
  for (const WINDOW &window : surface.windows)
    if (store.Vnum(window.ObjectIndex(), "U-VALUE") > windowLimit) {
      triggers.Set(FabricMeasure::kE5);
      triggers.Set(FabricMeasure::kE8);
    }
}

void ZoneTriggers(const RUVO &store, const int zone, FabricTriggers &triggers) {
  if (store.Vnum(zone, "Q50-INF") > kPermeabilityLimit)
    triggers.Set(FabricMeasure::kE7);
}

// The limits belong to the lower band: exactly 20 gives 2 and exactly 5 gives 3.
int ShareBand(const double percent) {
  if (percent > 20)
    return 1;
  return percent > 5 ? 2 : 3;
}
