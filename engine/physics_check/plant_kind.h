#pragma once
#include "store/ruvo.h"

// The most heat or cold a plant delivers per unit of the energy it draws, by
// its kind in the table of plant_kinds.h that the reading bounds its inputs
// with; 0 for a kind of no bound of its own (heat of the sun on electricity).

// Of an HVAC system over its sources with a load: the largest of them.
double MostHeatPerEnergyOfSystem(const RUVO &store, int system);
// Of a hot-water generator over its sources with a load.
double MostHeatPerEnergyOfHotWater(const RUVO &store, int generator);
// Of an HVAC system's cooling: its cold generator's kind as a system, free
// cooling included.
double MostColdPerEnergyOfSystem(const RUVO &store, int system);
