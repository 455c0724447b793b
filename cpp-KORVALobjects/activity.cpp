/*
 * Gives ACTIVITY an Init that leaves all its arguments unchanged.
 */
#include "activity.h"

void ACTIVITY::Init(PROJECTDefaults &, PROJECTTables &, PROJECTTables &, RUVO &) {}
