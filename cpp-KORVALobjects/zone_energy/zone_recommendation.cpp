/*
 * Passes the recommendation step on to each wall of the zone.
 */
#include "zone/zone.h"

void ZONE::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  for (WALL &wall : walls)
    wall.Recommendation(defaults, tables, ruvo);
}
