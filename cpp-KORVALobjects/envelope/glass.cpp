#include "glass.h"

// A glazing has no calculation of its own.
void GLASS::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
