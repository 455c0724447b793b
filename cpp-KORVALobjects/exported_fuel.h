#pragma once
#include <string>

#include "store/ruvo.h"

// A user's system or hot-water generator burns a delivered fuel. "Grid
// Displaced Electricity" (fuel-type id 11) is the electricity the building
// exports: the fuel split charges it to no fuel, so a system on it would
// run for free. Records a refusal (the reading stops after its checks),
// naming `owner` (such as "HVAC [Radiators]") and the keyword, when the
// object's FUEL-TYPE or an entry of its BH-FUEL-TYPE is that fuel.
void RefuseExportedElectricity(const RUVO &ruvo, int object, const std::string &owner);
