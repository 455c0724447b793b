#pragma once
#include <deque>
#include <string>

#include "store/ruvo.h"

// The solar air collectors that a zone names in its SC list, in list order;
// none when SC is not given.
std::deque<std::string> CollectorNamesOfZone(const RUVO &ruvo, int zone);

// Store index of the SOLAR-COLLECTOR object of this name that a zone names in
// SC (the last of equal names, as references resolve); a name that is no
// collector ends the run naming the zone.
int CollectorOfZone(const RUVO &ruvo, int zone, const std::string &name);

// A collector that a zone takes air from has an area (the SC-AREA of the walls
// that carry it): without one the run ends, naming the collector, the zone
// and SC-AREA.
void RequireCollectorArea(const RUVO &ruvo, int zone, int collector);
