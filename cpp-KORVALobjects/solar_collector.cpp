#include "solar_collector.h"

void SOLAR_COLLECTOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
