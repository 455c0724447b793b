/*
 * The set-up, fuel and calculation steps have empty bodies, so calling them changes nothing in the
 * store.
 */
#include "dhw_generator.h"

void DHW_GENERATOR::Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void DHW_GENERATOR::Init_fuel(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTDefaults &,
                              PROJECTTables &) {}

void DHW_GENERATOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTTables &) {}
