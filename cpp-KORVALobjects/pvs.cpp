/*
 * Gives the class a calculation step that changes none of its arguments.
 */
#include "pvs.h"

void PVS::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
