/*
 * Calculates a zone by running the calculation of each of its walls, in list order.
 */
#include "zone.h"

void ZONE::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &) {
  for (WALL &wall : walls)
    wall.Calc(defaults, tables, ruvo);
}
