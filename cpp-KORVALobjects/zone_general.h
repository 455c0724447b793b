#pragma once
#include "ruvo.h"

// The GENERAL object of a zone record: its index, or a stop naming the zone
// for a record without one (index -1), whose building kind, weather and
// cooling mode are unknown.
int RequiredGeneral(const RUVO &ruvo, int zone, int general);
