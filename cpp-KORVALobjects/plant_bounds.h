#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// The checks of a user's building against what its plant can do, by the
// kinds of plant_kinds.h; each refuses the value naming the object, the
// keyword, the value and the bound:
// - each efficiency of an HVAC system, and of a hot-water generator the one
//   its generator type takes, within the bound of its kind (with bivalent
//   sources, the largest of theirs), and each of their bivalent heat sources
//   with a load from kLeastEfficiency within the bound of its kind;
// - the cooling ratios of a system within its cold generator's kind, and
//   for a system of a type that cools its COOL-SSEER within its
//   COOL-GEN-SEER (times kFreeCoolingGain with free cooling);
// - the heat-driven chiller of a CHP unit within an absorption chiller's
//   bound;
// - for a system that a CHP unit serves, the unit's heat through the
//   system's efficiency ratio and its electricity together no more than
//   its fuel, and the cold its heat gives within MostChpColdPerFuel;
// - a hot-water store's loss: none from 0 litres, within MostStoreLoss of a
//   volume above 0.
// Only values the input gives are checked.
void CheckPlantBounds(const RUVO &ruvo, const PROJECTDefaults &defaults,
                      const PROJECTTables &tables);
