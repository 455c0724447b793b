/*
 * Tells whether a user keyword holds a value and averages the heating set points into
 * HEAT-SET-AVE. The average takes both set-point lists from the store, so replaced lists must be
 * written there before it runs.
 */
#include "activity_user.h"

#include <cstddef>

#include "store/sentinels.h"

bool UserValueGiven(const RUVO &ruvo, const int object, const std::string_view keyword) {
  return ruvo.Vnum(object, keyword) != kMissingValue;
}

bool UserListGiven(const RUVO &ruvo, const int object, const std::string_view keyword) {
  return ruvo.V1lnum(object, keyword, 0) != kMissingValue;
}

void WriteAverageHeatSetPoint(const PROJECTTables &tables, const MonthlyValues &systemHours,
                              RUVO &ruvo, const int object) {
  const MonthlyValues heat = ReadMonthly(ruvo, object, "HEAT-SET-POINT");
  const MonthlyValues setBack = ReadMonthly(ruvo, object, "SB-SET-POINT");
  MonthlyValues average{};
  for (std::size_t m = 0; m < average.size(); ++m) {
    const double monthHours = 24 * tables.Value("NJ", 1, static_cast<int>(m) + 1);
    if (monthHours == 0) {
      average[m] = ruvo.V1lnum(object, "HEAT-SET-AVE", static_cast<int>(m));
      continue;
    }
    const double setBackHours = monthHours - systemHours[m];
    // With 744 month hours, 248 of them system hours, set points of 20 and 14 give (20 x 248 + 14
    // x 496) / 744 = 16.
    average[m] = (heat[m] * systemHours[m] + setBack[m] * setBackHours) / monthHours;
  }
  WriteMonthly(ruvo, object, "HEAT-SET-AVE", average);
}
