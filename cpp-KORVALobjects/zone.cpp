#include "zone.h"

void ZONE::Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                RUVO &ruvo) {
  InitActivity(defaults, tables, activity, ruvo);
}

void ZONE::Notional(PROJECTDefaults &, PROJECTTables &, RUVO &, RUVO &, int) {}

void ZONE::TEST() const { SPACE::TEST(); }
