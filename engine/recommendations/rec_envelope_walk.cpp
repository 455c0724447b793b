// The fabric rules of one surface and one zone: which measures its U-values,
// construction and air permeability call for.
#include "rec_envelope_walk.h"

namespace {

// Fixed thresholds: opaque U-value W/m2K and air permeability m3/(h m2) at 50 Pa.
constexpr double kUValueLimit = 1.0;
constexpr double kPermeabilityLimit = 14.0;

// TYPE-ENV code ids.
constexpr int kWall = 1;
constexpr int kRoof = 2;
constexpr int kFloor = 3;
// TYPE code ids of surfaces the fabric rules leave out.
constexpr int kConditionedAdjoining = 4;
constexpr int kSameZone = 6;
// ROOF-PITCH code ids up to this one are flat roofs.
constexpr int kFlatPitch = 2;
// LOFT-ACCESS code id of an accessible loft.
constexpr int kLoftAccess = 1;
// CAVITY-WALL code ids: an unfilled cavity, a solid wall.
constexpr int kUnfilledCavity = 1;
constexpr int kSolidWall = 2;

void OpaqueTriggers(const RUVO &store, const int s, FabricTriggers &triggers) {
  const int type = store.Vcodid(s, "TYPE");
  if (type == kConditionedAdjoining || type == kSameZone)
    return;
  switch (store.Vcodid(s, "TYPE-ENV")) {
  case kRoof:
    if (store.Vcodid(s, "ROOF-PITCH") > kFlatPitch) {
      if (store.Vcodid(s, "LOFT-ACCESS") == kLoftAccess && store.Vnum(s, "U-VALUE") > kUValueLimit)
        triggers.Set(FabricMeasure::kE6);
    } else if (store.Vnum(s, "U-VALUE") > kUValueLimit) {
      triggers.Set(FabricMeasure::kE2);
    }
    return;
  case kFloor:
    if (store.Vnum(s, "U-VALUE") > kUValueLimit)
      triggers.Set(FabricMeasure::kE1);
    return;
  case kWall: {
    const int cavity = store.Vcodid(s, "CAVITY-WALL");
    if (cavity != kUnfilledCavity && cavity != kSolidWall)
      return;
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

int ShareBand(const double percent) {
  if (percent > 20)
    return 1;
  return percent > 5 ? 2 : 3;
}
