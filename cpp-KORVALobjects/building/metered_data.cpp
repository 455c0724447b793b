/*
 * The calculation steps are empty; only the reset has an effect, on the meter list.
 */
#include "metered_data.h"

void METERED_DATA::Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void METERED_DATA::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void METERED_DATA::Reset() { meters.clear(); }

void METERED_DATA::DtoV() {}
