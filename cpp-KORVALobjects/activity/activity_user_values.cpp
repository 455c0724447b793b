// The user's values of an activity: "-USER" keywords that replace a standard
// value or rescale the standard values that depend on it.
#include <cstddef>

#include "activity.h"
#include "activity_user.h"
#include "store/valuetext.h"

namespace {

// Writes the user's number over the standard keyword when it is given.
void ReplaceNumber(RUVO &ruvo, const int object, const char *user, const char *standard) {
  if (UserValueGiven(ruvo, object, user))
    ruvo.ModKeyNumber(object, standard, ruvo.Vnum(object, user));
}

// Writes the first twelve values of the user's list over the standard list when it is given.
void ReplaceList(RUVO &ruvo, const int object, const char *user, const char *standard) {
  if (UserListGiven(ruvo, object, user))
    WriteMonthly(ruvo, object, standard, ReadMonthly(ruvo, object, user));
}

// The ratio user / standard, when the user's value is given and the standard
// value is above 0.
bool UserRatio(const RUVO &ruvo, const int object, const char *user, const char *standard,
               double &ratio) {
  if (!UserValueGiven(ruvo, object, user) || !(ruvo.Vnum(object, standard) > 0))
    return false;
  ratio = ruvo.Vnum(object, user) / ruvo.Vnum(object, standard);
  return true;
}

void Rescale(MonthlyValues &values, const double ratio) {
  for (double &value : values)
    value *= ratio;
}

// The list times user / standard, written only when that ratio exists.
void RescaleList(RUVO &ruvo, const int object, const char *user, const char *standard,
                 const char *list) {
  double ratio = 0;
  if (!UserRatio(ruvo, object, user, standard, ratio))
    return;
  MonthlyValues values = ReadMonthly(ruvo, object, list);
  Rescale(values, ratio);
  WriteMonthly(ruvo, object, list, values);
}

// The user's value when given, else the standard one.
double UserOrStandard(const RUVO &ruvo, const int object, const char *user, const char *standard) {
  return ruvo.Vnum(object, UserValueGiven(ruvo, object, user) ? user : standard);
}

} // namespace

void ACTIVITY::fMODIFY_ACTIVITY_VALUES(PROJECTDefaults &defaults, PROJECTTables &tables,
                                       RUVO &ruvo) {
  const MonthlyValues peopleGainFactors = PeopleGainFactors(ruvo);
  ApplyUserValues(tables, ruvo);
  ApplyUserLightingTimes(ruvo);
  ApplyUserOccupancy(defaults, tables, peopleGainFactors, ruvo);
  ApplyUserGainLists(ruvo);
}

// Occupied hours behind each month's sensible people gain, from the values on
// entry: PERS-HG-SEN / (METABOLIC-RATE x OCCUPANCY-DENS x sensible share).
// Without people (a divisor of 0) the factor is 0, so that no month is rescaled.
MonthlyValues ACTIVITY::PeopleGainFactors(const RUVO &ruvo) const {
  const int object = ObjectIndex();
  MonthlyValues factors = ReadMonthly(ruvo, object, "PERS-HG-SEN");
  const double sensibleShare = 1 - ruvo.Vnum(object, "OCCUP-PER-LAT") / 100;
  const double divisor =
      ruvo.Vnum(object, "METABOLIC-RATE") * (ruvo.Vnum(object, "OCCUPANCY-DENS") * sensibleShare);
  for (double &factor : factors)
    factor = divisor == 0 ? 0 : factor / divisor;
  return factors;
}

void ACTIVITY::ApplyUserValues(const PROJECTTables &tables, RUVO &ruvo) const {
  const int object = ObjectIndex();
  ReplaceNumber(ruvo, object, "LIGHT-ILLUM-USER", "LIGHT-ILLUM");
  ReplaceNumber(ruvo, object, "LIGHT-DISP-PW-USER", "LIGHT-DISP-PW");
  RescaleList(ruvo, object, "OCCUPANCY-DENS-USER", "OCCUPANCY-DENS", "PERS-HG-SEN");
  RescaleList(ruvo, object, "EQUIPMENT-PW-USER", "EQUIPMENT-PW", "EQUP-HG-SEN");
  ApplyUserSetPoints(tables, ruvo);
  ApplyUserOutdoorAir(ruvo);
  RescaleList(ruvo, object, "HOT-WATER-USE-USER", "HOT-WATER-USE", "DHW");
  ApplyUserGains(ruvo);
}

// Set points replaced month by month; the average heating set point follows a
// new heating or set-back list.
void ACTIVITY::ApplyUserSetPoints(const PROJECTTables &tables, RUVO &ruvo) const {
  const int object = ObjectIndex();
  ReplaceList(ruvo, object, "COOL-SET-POINT-USER", "COOL-SET-POINT");
  ReplaceList(ruvo, object, "HEAT-SET-POINT-USER", "HEAT-SET-POINT");
  ReplaceList(ruvo, object, "SB-SET-POINT-USER", "SB-SET-POINT");
  if (UserListGiven(ruvo, object, "HEAT-SET-POINT-USER") ||
      UserListGiven(ruvo, object, "SB-SET-POINT-USER"))
    WriteAverageHeatSetPoint(tables, ReadMonthly(ruvo, object, "SYS-T-HOURS"), ruvo, object);
}

// Outdoor air per person: the minimum rescaled by the user's density and
// fresh-air rate, the design value recomputed as density x occupied hours x rate.
void ACTIVITY::ApplyUserOutdoorAir(RUVO &ruvo) const {
  const int object = ObjectIndex();
  if (!UserValueGiven(ruvo, object, "OCCUPANCY-DENS-USER") &&
      !UserValueGiven(ruvo, object, "FRESH-AIR-RATE-USER"))
    return;
  MonthlyValues minimum = ReadMonthly(ruvo, object, "OA-FLOW-PERS-MIN");
  double ratio = 0;
  if (UserRatio(ruvo, object, "OCCUPANCY-DENS-USER", "OCCUPANCY-DENS", ratio))
    Rescale(minimum, ratio);
  if (UserRatio(ruvo, object, "FRESH-AIR-RATE-USER", "FRESH-AIR-RATE", ratio))
    Rescale(minimum, ratio);
  WriteMonthly(ruvo, object, "OA-FLOW-PERS-MIN", minimum);

  const double density = UserOrStandard(ruvo, object, "OCCUPANCY-DENS-USER", "OCCUPANCY-DENS");
  const double rate = UserOrStandard(ruvo, object, "FRESH-AIR-RATE-USER", "FRESH-AIR-RATE");
  MonthlyValues design = ReadMonthly(ruvo, object, "OCC-T-HOURS");
  for (double &value : design) {
    const double persons = density * value;
    value = persons * rate;
  }
  WriteMonthly(ruvo, object, "OA-FLOW-PERS-DES", design);
}

// Sensible internal gain of equipment and occupants, W/m2:
// E x (1 - EQUP-PER-LAT / 100) + D x METABOLIC-RATE x (1 - OCCUP-PER-LAT / 100).
void ACTIVITY::ApplyUserGains(RUVO &ruvo) const {
  const int object = ObjectIndex();
  if (!UserValueGiven(ruvo, object, "EQUIPMENT-PW-USER") &&
      !UserValueGiven(ruvo, object, "OCCUPANCY-DENS-USER"))
    return;
  const double equipment = UserOrStandard(ruvo, object, "EQUIPMENT-PW-USER", "EQUIPMENT-PW");
  const double density = UserOrStandard(ruvo, object, "OCCUPANCY-DENS-USER", "OCCUPANCY-DENS");
  const double gains = equipment * (1 - ruvo.Vnum(object, "EQUP-PER-LAT") / 100) +
                       density * ruvo.Vnum(object, "METABOLIC-RATE") *
                           (1 - ruvo.Vnum(object, "OCCUP-PER-LAT") / 100);
  ruvo.ModKeyNumber(object, "AE-PIG", gains);
}
