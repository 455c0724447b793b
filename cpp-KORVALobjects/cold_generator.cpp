#include "cold_generator.h"

// A cold generator has no calculation of its own.
void COLD_GENERATOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
