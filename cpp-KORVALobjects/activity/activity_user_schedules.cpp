// The user's schedules of an activity: lighting times, an hourly occupancy
// profile for chosen months and day types, and monthly gain lists.
#include <algorithm>
#include <array>
#include <cstddef>

#include "activity.h"
#include "activity_user.h"
#include "header_objects.h"
#include "records/code_ids.h"

namespace {

constexpr double kScheduleMonth = 1; // OCCUPANCY-SCH-MONTH value of a month that takes it

// The occupied block and totals of the user's day profile (hours 0 to 23).
struct DayProfile {
  int firstHour = -1;    // first hour above 0
  int lastHour = -1;     // hour before the first exact 0 after firstHour
  int occupiedHours = 0; // hours above 0, anywhere in the day
  double occupancySum = 0;
};

DayProfile ProfileOf(const std::array<double, 24> &schedule) {
  DayProfile profile;
  for (int hour = 0; hour < 24; ++hour) {
    const double value = schedule[static_cast<std::size_t>(hour)];
    if (!(value > 0))
      continue;
    if (profile.firstHour < 0)
      profile.firstHour = hour;
    ++profile.occupiedHours;
    profile.occupancySum += value;
  }
  if (profile.firstHour < 0)
    return profile;
  for (int hour = profile.firstHour + 1; hour < 24; ++hour)
    if (schedule[static_cast<std::size_t>(hour)] == 0) {
      profile.lastHour = hour - 1;
      break;
    }
  return profile;
}

// The occupancy schedule applied to one ACTIVITY object.
class UserOccupancy {
public:
  UserOccupancy(const PROJECTDefaults &defaults, const PROJECTTables &tables, RUVO &ruvo,
                const int object)
      : tables_(tables), ruvo_(ruvo), object_(object) {
    std::array<double, 24> schedule{};
    for (std::size_t hour = 0; hour < schedule.size(); ++hour)
      schedule[hour] = ruvo.V1lnum(object, "OCCUPANCY-SCH", static_cast<int>(hour));
    months_ = ReadMonthly(ruvo, object, "OCCUPANCY-SCH-MONTH");
    profile_ = ProfileOf(schedule);
    saturday_ = ruvo.Vcod(object, "OCCUPANCY-SCH-SAT") == "YES";
    sundayHoliday_ = saturday_ && ruvo.Vcod(object, "OCCUPANCY-SCH-SUN/HOL") == "YES";
    if (profile_.occupiedHours > 0) {
      leadHours_ = defaults.Value("dSYS_OCC_HOUR");
      systemHours_ = std::min(24.0, leadHours_ + profile_.occupiedHours);
    }
  }

  bool Applies(const std::size_t m) const { return months_[m] == kScheduleMonth; }
  bool Occupied() const { return profile_.occupiedHours > 0; }

  void OccupancyTimes();
  void RescaleToOccupancy(const MonthlyValues &peopleGainFactors);
  void OccupiedHours();
  void SystemTimes(const char *start, const char *end, const char *hours);

private:
  // The month's total of a daily value v over the day types that follow the
  // user's schedule; the other day types keep the share w (or ws) of the
  // standard monthly value s.
  double DayTypeSum(std::size_t m, double v, double s, double w, double ws) const;
  double Days(const char *table, const std::size_t m) const {
    return tables_.Value(table, 1, static_cast<int>(m) + 1);
  }

  const PROJECTTables &tables_;
  RUVO &ruvo_;
  const int object_;
  MonthlyValues months_{};
  DayProfile profile_;
  bool saturday_ = false;
  bool sundayHoliday_ = false;
  double leadHours_ = 0;   // dSYS_OCC_HOUR: system start ahead of occupancy
  double systemHours_ = 0; // system hours of an occupied day, at most 24
  MonthlyValues start_{};  // OCC-T-START as written
  MonthlyValues end_{};    // OCC-T-END as written
};

double UserOccupancy::DayTypeSum(const std::size_t m, const double v, const double s,
                                 const double w, const double ws) const {
  const double weekdays = Days("NJ_Weekday", m) * v;
  if (!saturday_)
    return weekdays + w * s;
  const double toSaturday = weekdays + Days("NJ_Saturday", m) * v;
  if (!sundayHoliday_)
    return toSaturday + ws * s;
  return toSaturday + Days("NJ_Sun_Hol", m) * v;
}

// First and last occupied hour in every schedule month.
void UserOccupancy::OccupancyTimes() {
  start_ = ReadMonthly(ruvo_, object_, "OCC-T-START");
  end_ = ReadMonthly(ruvo_, object_, "OCC-T-END");
  for (std::size_t m = 0; m < months_.size(); ++m) {
    if (!Applies(m))
      continue;
    if (profile_.firstHour >= 0)
      start_[m] = profile_.firstHour;
    if (profile_.lastHour >= 0)
      end_[m] = profile_.lastHour;
  }
  WriteMonthly(ruvo_, object_, "OCC-T-START", start_);
  WriteMonthly(ruvo_, object_, "OCC-T-END", end_);
}

// People gains, minimum outdoor air and hot water in proportion to the
// schedule's occupancy over the standard one (the people-gain factor).
void UserOccupancy::RescaleToOccupancy(const MonthlyValues &peopleGainFactors) {
  const double share = ruvo_.Vnum(object_, "OCC-VAL-WKDAY");
  const double shareSaturday = ruvo_.Vnum(object_, "OCC-VAL-WKDAY-SAT");
  MonthlyValues people = ReadMonthly(ruvo_, object_, "PERS-HG-SEN");
  MonthlyValues outdoorAir = ReadMonthly(ruvo_, object_, "OA-FLOW-PERS-MIN");
  MonthlyValues hotWater = ReadMonthly(ruvo_, object_, "DHW");
  for (std::size_t m = 0; m < months_.size(); ++m) {
    const double factor = peopleGainFactors[m];
    if (!Applies(m) || !(factor > 0))
      continue;
    const double occupancy = DayTypeSum(m, profile_.occupancySum, factor, share, shareSaturday);
    const double ratio = occupancy / factor;
    people[m] *= ratio;
    outdoorAir[m] *= ratio;
    hotWater[m] *= ratio;
  }
  WriteMonthly(ruvo_, object_, "PERS-HG-SEN", people);
  WriteMonthly(ruvo_, object_, "OA-FLOW-PERS-MIN", outdoorAir);
  WriteMonthly(ruvo_, object_, "DHW", hotWater);
}

void UserOccupancy::OccupiedHours() {
  const double share = ruvo_.Vnum(object_, "OCC-HOUR-WKDAY");
  const double shareSaturday = ruvo_.Vnum(object_, "OCC-HOUR-WKDAY-SAT");
  MonthlyValues hours = ReadMonthly(ruvo_, object_, "OCC-T-HOURS");
  for (std::size_t m = 0; m < months_.size(); ++m)
    if (Applies(m))
      hours[m] = DayTypeSum(m, profile_.occupiedHours, hours[m], share, shareSaturday);
  WriteMonthly(ruvo_, object_, "OCC-T-HOURS", hours);
}

// System operation from leadHours_ before occupancy to its end, in the
// schedule months in which the system runs at all.
void UserOccupancy::SystemTimes(const char *start, const char *end, const char *hours) {
  const double share = ruvo_.Vnum(object_, "OCC-HOUR-WKDAY");
  const double shareSaturday = ruvo_.Vnum(object_, "OCC-HOUR-WKDAY-SAT");
  MonthlyValues starts = ReadMonthly(ruvo_, object_, start);
  MonthlyValues ends = ReadMonthly(ruvo_, object_, end);
  MonthlyValues totals = ReadMonthly(ruvo_, object_, hours);
  for (std::size_t m = 0; m < months_.size(); ++m) {
    if (!Applies(m) || !(totals[m] > 0))
      continue;
    starts[m] = std::max(0.0, start_[m] - leadHours_);
    ends[m] = end_[m];
    totals[m] = DayTypeSum(m, systemHours_, totals[m], share, shareSaturday);
  }
  WriteMonthly(ruvo_, object_, start, starts);
  WriteMonthly(ruvo_, object_, end, ends);
  WriteMonthly(ruvo_, object_, hours, totals);
}

} // namespace

// LIGHT-TIME: start and end of the months of standard times, then of the
// others; the lighting hours follow the length of the new period.
void ACTIVITY::ApplyUserLightingTimes(RUVO &ruvo) const {
  const int object = ObjectIndex();
  if (!UserListGiven(ruvo, object, "LIGHT-TIME"))
    return;
  const MonthlyValues standardStart = ReadMonthly(ruvo, object, "LIGHT-T-START");
  const MonthlyValues standardEnd = ReadMonthly(ruvo, object, "LIGHT-T-END");
  MonthlyValues hours = ReadMonthly(ruvo, object, "LIGHT-T-HOURS");
  const double startStd = ruvo.Vnum(object, "LIGHT-T-START-STD");
  const double endStd = ruvo.Vnum(object, "LIGHT-T-END-STD");
  const bool oneStart = startStd == ruvo.Vnum(object, "LIGHT-T-START-HOL");
  const bool oneEnd = endStd == ruvo.Vnum(object, "LIGHT-T-END-HOL");
  MonthlyValues start{};
  MonthlyValues end{};
  for (std::size_t m = 0; m < hours.size(); ++m) {
    const bool standardStartMonth = oneStart || standardStart[m] == startStd;
    const bool standardEndMonth = oneEnd || standardEnd[m] == endStd;
    start[m] = ruvo.V1lnum(object, "LIGHT-TIME", standardStartMonth ? 0 : 2);
    end[m] = ruvo.V1lnum(object, "LIGHT-TIME", standardEndMonth ? 1 : 3);
    // Both ends count as hours of the period; a standard period of no length keeps its hours.
    const double standardPeriod = standardEnd[m] - standardStart[m] + 1;
    if (standardPeriod != 0)
      hours[m] = hours[m] * (end[m] - start[m] + 1) / standardPeriod;
  }
  WriteMonthly(ruvo, object, "LIGHT-T-START", start);
  WriteMonthly(ruvo, object, "LIGHT-T-END", end);
  WriteMonthly(ruvo, object, "LIGHT-T-HOURS", hours);
}

void ACTIVITY::ApplyUserOccupancy(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                  const MonthlyValues &peopleGainFactors, RUVO &ruvo) const {
  const int object = ObjectIndex();
  if (!UserListGiven(ruvo, object, "OCCUPANCY-SCH") ||
      !UserListGiven(ruvo, object, "OCCUPANCY-SCH-MONTH"))
    return;
  UserOccupancy occupancy(defaults, tables, ruvo, object);
  occupancy.OccupancyTimes();
  occupancy.RescaleToOccupancy(peopleGainFactors);
  occupancy.OccupiedHours();
  if (!occupancy.Occupied())
    return;
  occupancy.SystemTimes("SYS-HEAT-T-START", "SYS-HEAT-T-END", "SYS-HEAT-T-HOURS");
  occupancy.SystemTimes("SYS-T-START", "SYS-T-END", "SYS-T-HOURS");
  WriteAverageHeatSetPoint(tables, ReadMonthly(ruvo, object, "SYS-T-HOURS"), ruvo, object);
}

// Monthly lists of twelve that replace the standard gains and hot water month
// by month (a value below 0 keeps the month), when the qualification allows it.
void ACTIVITY::ApplyUserGainLists(RUVO &ruvo) const {
  const int object = ObjectIndex();
  const char *const pairs[][2] = {{"PERS-HG-SEN", "PERS-HG-SEN-USER"},
                                  {"EQUP-HG-SEN", "EQUP-HG-SEN-USER"},
                                  {"DHW", "DHW-USER"}};
  for (const auto &pair : pairs) {
    if (ruvo.Vlnum(object, pair[1]).size() != 12)
      continue;
    if (ruvo.Vcodid(HeaderGeneral(*this, ruvo), "C-QUALIFICATIONS") != kQualifiedForGainLists)
      continue;
    const MonthlyValues user = ReadMonthly(ruvo, object, pair[1]);
    MonthlyValues values = ReadMonthly(ruvo, object, pair[0]);
    for (std::size_t m = 0; m < values.size(); ++m)
      if (user[m] >= 0)
        values[m] = user[m];
    WriteMonthly(ruvo, object, pair[0], values);
  }
}
