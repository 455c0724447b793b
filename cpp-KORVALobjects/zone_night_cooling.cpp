#include "space.h"

// Filled by the night-cooling step.
void SPACE::fQ_VENT_COOL_NC(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
