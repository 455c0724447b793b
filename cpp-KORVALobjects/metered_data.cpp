#include "metered_data.h"

// Metered data change nothing in the store.
void METERED_DATA::Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void METERED_DATA::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
