#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// What each kind of plant can deliver per unit of what it takes in: the
// bound of an efficiency or ratio the input gives, by the kind its heat
// source, fuel or generator type names.
struct PlantKind {
  const char *what;
  double least; // 0: no bound below the keyword's own
  double most;
};

// The kind of a heat source given by its heat-source and fuel code words, and
// for a hot-water generator whether its generator type is a heat pump; null
// when the words name no kind with a bound of its own (solar thermal, another
// heat source, or a fuel no plant takes in).
const PlantKind *HeatSourceKind(const std::string &source, const std::string &fuel,
                                bool heatPumpGenerator);

// The largest efficiency of plant that burns its fuel: the gross over the net
// calorific value of natural gas, the largest of the fuels burnt here. The
// check of a calculated building holds burners, electric heating and bought
// heat to it too, so that no value the reading takes is stopped there.
inline constexpr double kMostBurnerEfficiency = 1.11;

// The checks of a user's building against what its plant can do; each stops
// the run with exit code 1, naming the object, the keyword, the value and the
// bound:
// - each efficiency of an HVAC system, and of a hot-water generator the one
//   its generator type takes, and those of each of their bivalent heat
//   sources with a load, within the bound of its kind;
// - the cooling ratios of an absorption chiller and the heat-driven chiller
//   of a CHP unit within an absorption chiller's bound;
// - for a system that a CHP unit serves, the unit's heat through the
//   system's efficiency ratio and its electricity together no more than
//   its fuel;
// - a hot-water store of 0 litres with a loss.
// Only values the input gives are checked.
void CheckPlantBounds(const RUVO &ruvo, const PROJECTDefaults &defaults,
                      const PROJECTTables &tables);
