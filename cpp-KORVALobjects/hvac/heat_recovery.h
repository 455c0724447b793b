#pragma once
#include <string>

#include "store/ruvo.h"

// HEAT-REC-SYSTEM code ids 3 and 4 are no longer offered: the object's
// HEAT-REC-SYSTEM becomes "Run around coil", with a warning that names the
// object after its label ("ZONE", "HVAC system").
void ReplaceObsoleteHeatRecovery(RUVO &ruvo, int object, const std::string &label);

// The warning of a code word no longer offered that the set-up replaced: on
// the console and in the log as two lines, in the listing and the error file
// as one, counted. `chosen` names the word and the object, `replacement`
// what took its place.
void WarnObsoleteReplaced(RUVO &ruvo, const std::string &chosen, const std::string &replacement);
