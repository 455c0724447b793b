#pragma once
#include "ruvo.h"

// A zone of a shell whose services are assumed: the COMPLIANCE object's
// SHELL-AND-CORE, EPC-TYPE and BR-STAGE and the zone's SHELL-ASSUMED, each
// read only when the one before it matched. The system sums leave it out.
bool IsShellAssumedZone(const RUVO &ruvo, int compliance, int zone);
