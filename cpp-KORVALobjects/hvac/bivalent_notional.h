#pragma once
#include <deque>
#include <string>

#include "bivalent_sources.h"
#include "store/ruvo.h"

// The bivalent heat sources that a generated building inherits from an actual
// HVAC system or hot-water generator: parallel lists of heat source, fuel and
// load share (and generator type for hot water), with the share of combined
// heat and power folded in.

// The fuel and the share of a combined heat and power generator.
struct ChpSupply {
  std::string fuel; // empty without a generator
  double share = 0;
};

// The FUEL-TYPE code word and the share keyword of the last combined heat and
// power generator in store order; an empty fuel and share 0 without one.
ChpSupply LastChpSupply(const RUVO &ruvo, const std::string &shareKeyword);

// BH-HEAT-SOURCE, BH-FUEL-TYPE and BH-LOAD with the suffix ("" or "-NOT"),
// and BH-HEAT-GEN-TYPE too when withTypes; a list neither the input nor a
// step gave has no entries.
BivalentSources ReadBivalentSources(const RUVO &ruvo, int object, const std::string &suffix,
                                    bool withTypes);

// The combined heat and power generator as a source of its own: an LTHW
// boiler on its fuel taking its share of the load from every other source.
// The generator type is added when the lists have types.
void AddChpSource(BivalentSources &lists, const ChpSupply &chp, bool withTypes);

// Writes the lists as BH-HEAT-SOURCE-NOT, BH-HEAT-GEN-TYPE-NOT (when
// withTypes), BH-FUEL-TYPE-NOT and BH-LOAD-NOT on the object, in this order;
// a list without entries as the undefined text, which a generated object
// leaves out.
void WriteNotionalSources(RUVO &ruvo, int object, const BivalentSources &lists, bool withTypes);

// The generator type of the CHP source of a hot-water generator.
inline constexpr const char *kChpGeneratorType = "Using Central Heating boiler";
