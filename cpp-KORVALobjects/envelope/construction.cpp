#include "construction.h"

// A construction has no calculation of its own.
void CONSTRUCTION::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
