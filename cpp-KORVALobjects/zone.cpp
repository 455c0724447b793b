/*
 * Runs the activity step before fOA_FLOW_PERS, which therefore sees the store as that step left
 * it.
 */
#include "zone.h"

void ZONE::Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                RUVO &ruvo) {
  InitActivity(defaults, tables, activity, ruvo);
  fOA_FLOW_PERS(ruvo);
}

void ZONE::TEST() const { SPACE::TEST(); }
