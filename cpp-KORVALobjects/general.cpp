/*
 * Init, Calc and fMAIN_FUEL_TYPE have empty bodies and leave the store unchanged.
 */
#include "general.h"

void GENERAL::Init(PROJECTTables &, RUVO &) {}

void GENERAL::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void GENERAL::fMAIN_FUEL_TYPE(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
