#pragma once
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "store/ruvo.h"
#include "zone/zone.h"

// The fabric measures in the order in which they are written.
enum class FabricMeasure { kE4, kE1, kE2, kE3, kE6, kE7, kE5, kE8, kCount };

struct FabricTriggers {
  bool on[static_cast<int>(FabricMeasure::kCount)] = {};
  bool operator()(const FabricMeasure m) const { return on[static_cast<int>(m)]; }
  void Set(const FabricMeasure m) { on[static_cast<int>(m)] = true; }
};

// Sets the triggers of one surface (a WALL object) and its windows, the
// window threshold REC_DEF24 given.
void SurfaceTriggers(const RUVO &store, const WALL &surface, double windowLimit,
                     FabricTriggers &triggers);
// Sets the air-permeability trigger of a served zone.
void ZoneTriggers(const RUVO &store, int zone, FabricTriggers &triggers);

// Share band of a heating percentage: 1 above 20, 2 above 5, else 3.
int ShareBand(double percent);
