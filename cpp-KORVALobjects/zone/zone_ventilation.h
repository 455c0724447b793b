#pragma once
#include <string>

#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/ruvo.h"

// Terms shared by the zone's ventilation, infiltration and night-cooling steps.

// Row 1, columns 1 to 12, of a one-row monthly table, January first.
MonthlyValues MonthlyRow(const PROJECTTables &tables, const std::string &table);

// Heat-recovery efficiency of the zone's cooling balance: HEAT-REC-SEFF when
// the zone has heat recovery and HEAT-REC-VAR-EFF has id 2, otherwise 0.
double CoolingRecoveryEfficiency(const RUVO &ruvo, int zone);
