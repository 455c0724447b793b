#pragma once
#include "store/ruvo.h"

// The most heat a plant delivers per unit of the energy it draws, by its
// kind: a heat pump its largest coefficient of performance, every other
// plant that burns fuel, heats by electricity or passes bought heat on the
// fuel's own heat; 0 for a kind of no known bound (solar or other sources).

// Of an HVAC system over its sources with a load: the largest of them.
double MostHeatPerEnergyOfSystem(const RUVO &store, int system);
// Of a hot-water generator over its sources with a load.
double MostHeatPerEnergyOfHotWater(const RUVO &store, int generator);
