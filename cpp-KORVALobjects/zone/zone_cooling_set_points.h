#pragma once
#include "cooling_case.h"
#include "library/PROJECTLibraryDef.h"
#include "monthly_values.h"
#include "store/ruvo.h"
#include "store/sentinels.h"

// The cooling balance's modes and set points, shared by the zone's cooling steps.

// The zone's COOL-SET-POINT, C, as the cooling balance of `mode` takes it: a
// mixed-mode system (MIXED-MODE "YES") cools every month that has a set point
// to DMMTemp; then the overheating mode puts DOHTemp and the mixed mode DMMTemp
// in every such month. Months of -9999 stay; the stored list is not changed.
MonthlyValues CoolingSetPoints(const PROJECTDefaults &defaults, const RUVO &ruvo, int zone,
                               int system, int mode);
