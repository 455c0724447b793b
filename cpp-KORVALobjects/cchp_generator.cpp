#include "cchp_generator.h"

void CHP_GENERATOR::Init(RUVO &) {}

void CHP_GENERATOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTTables &) {}
