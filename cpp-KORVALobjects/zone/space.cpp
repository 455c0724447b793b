/*
 * Empties a zone's lists; each wall's own openings go with it.
 */
#include "space.h"

void SPACE::Reset() {
  fans.clear();
  walls.clear();
}
