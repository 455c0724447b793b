/*
 * The calculation of a meter is empty and leaves the store untouched.
 */
#include "meter.h"

void METER::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
