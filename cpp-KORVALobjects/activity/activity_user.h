#pragma once
// Helpers shared by the user-value and user-schedule steps of ACTIVITY.
#include <string_view>

#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "store/ruvo.h"

// A user value is given when it, or for a list its first value, differs from kMissingValue.
bool UserValueGiven(const RUVO &ruvo, int object, std::string_view keyword);
bool UserListGiven(const RUVO &ruvo, int object, std::string_view keyword);

// Writes HEAT-SET-AVE, the average heating set point of each month over its
// 24 x NJ hours: HEAT-SET-POINT during the system hours, SB-SET-POINT during
// the rest. A month of no days keeps its value.
void WriteAverageHeatSetPoint(const PROJECTTables &tables, const MonthlyValues &systemHours,
                              RUVO &ruvo, int object);
