/*
 * Stops the run when a zone's GENERAL index is negative, and otherwise returns that index
 * unchanged.
 */
#include "zone_general.h"

#include "platform/fatal.h"

int RequiredGeneral(const RUVO &ruvo, const int zone, const int general) {
  if (general < 0)
    FatalStop("\n\nERROR: ZONE [" + ruvo.ObjectAt(zone).name +
                  "] has no GENERAL object before it and cannot be calculated\n",
              true);
  return general;
}
