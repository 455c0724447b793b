// The calculation order of one building: empty until the calculation steps
// are written.
#include "PROJECT.h"

void PROJECT::Calc(PROJECTDefaults &, PROJECTTables &, PROJECTTables &) {}

void PROJECT::f_WALL_netarea(PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::fSC_WALL_connection(PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::fSC_ZONE_connection(PROJECTDefaults &, PROJECTTables &) {}

void PROJECT::fSolarGainCheck(PROJECTDefaults &, PROJECTTables &, PROJECTTables &) {}

void PROJECT::Calc_Overheating(PROJECTDefaults &, PROJECTTables &, PROJECTTables &) {}

void PROJECT::fQ_PRIM_PV() {}

void PROJECT::fQ_PRIM_PV_MAX() {}
