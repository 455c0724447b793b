/*
 * Calc returns at once, reading and writing nothing in the store.
 */
#include "wind_generator.h"

void WIND_GENERATOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
