#include "cold_generator.h"

#include "notional_copy.h"

// A cold generator adds nothing to the building's calculation or recommendations.
void COLD_GENERATOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void COLD_GENERATOR::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void COLD_GENERATOR::Notional(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, RUVO &ruvoNot,
                              const int position) {
  AppendNotionalCopy(ruvo, ruvoNot, position, {11, "COLD_GENERATOR", "GEN-CAP"});
}
