#pragma once
#include <string>

#include "store/ruvo.h"

// HEAT-REC-SYSTEM code ids 3 and 4 are no longer offered: the object's
// HEAT-REC-SYSTEM becomes "Run around coil", with a warning that names the
// object after its label ("ZONE", "HVAC system").
void ReplaceObsoleteHeatRecovery(RUVO &ruvo, int object, const std::string &label);
