#include "zone.h"

void ZONE::Init(PROJECTDefaults &, PROJECTTables &, PROJECTTables &, RUVO &) {}

void ZONE::TEST() const {
  LUMBAObject::TEST();
  for (const WALL &wall : walls)
    wall.TEST();
}
