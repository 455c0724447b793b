/*
 * Tells the actual building by its code word rather than its id.
 */
#include "hvac_codes.h"

bool IsActualBuilding(const RUVO &ruvo, const int general) {
  return ruvo.Vcod(general, "ACT-NOT") == "ACT";
}
