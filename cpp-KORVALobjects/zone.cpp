#include "zone.h"

void ZONE::Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                RUVO &ruvo) {
  InitActivity(defaults, tables, activity, ruvo);
}

void ZONE::TEST() const {
  LUMBAObject::TEST();
  for (const WALL &wall : walls)
    wall.TEST();
}
