// Hot-water demand of a generator's served zones, the hours its secondary
// circulation runs, and its monthly distribution efficiency.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "dhw_generator.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/shell_and_core.h"

namespace {

constexpr std::size_t kHours = 24;
using DayProfile = std::array<std::array<double, kHours>, 12>; // month x hour of day

// Operating profile of a zone: in each month the hours ST to EN inclusive
// share the month's operating hours; no hour when ST and EN are equal.
DayProfile ZoneProfile(const MonthlyValues &hours, const MonthlyValues &start,
                       const MonthlyValues &end) {
  DayProfile profile{};
  for (std::size_t m = 0; m < profile.size(); ++m) {
    if (end[m] == start[m])
      continue;
    for (std::size_t j = 0; j < kHours; ++j) {
      const double hour = static_cast<double>(j);
      if (hour >= start[m] && hour <= end[m])
        profile[m][j] = hours[m] / (end[m] - start[m]);
    }
  }
  return profile;
}

// The zone's schedule lists: its system's when the system type cools, its
// heating ones otherwise (also for a zone before any system).
DayProfile ScheduleOfZone(const PROJECTTables &tables, const RUVO &ruvo, const int zone,
                          const int system) {
  const bool cooling =
      system >= 0 && tables.Value("tSYS_COOL", 1, ruvo.Vcodid(system, "TYPE")) == 1;
  const std::string prefix = cooling ? "SYS-T-" : "SYS-HEAT-T-";
  return ZoneProfile(ReadMonthly(ruvo, zone, prefix + "HOURS"),
                     ReadMonthly(ruvo, zone, prefix + "START"),
                     ReadMonthly(ruvo, zone, prefix + "END"));
}

void AddScaled(MonthlyValues &sum, const MonthlyValues &values, const double factor) {
  for (std::size_t m = 0; m < sum.size(); ++m)
    sum[m] += values[m] * factor;
}

} // namespace

void DHW_GENERATOR::fDEMAND_DIST_LOSSES(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int generator = ObjectIndex();
  const int compliance = HeaderCompliance(*this, ruvo);
  const bool shellRule = ShellRuleApplies(ruvo, compliance);
  MonthlyValues demand{};           // MJ
  MonthlyValues correctedDemand{};  // MJ
  MonthlyValues distributionLoss{}; // MJ
  DayProfile peak{};
  double servedArea = 0; // m2
  double shellArea = 0;  // m2, no multipliers
  double otherArea = 0;  // m2, no multipliers
  int system = -1;
  const int count = static_cast<int>(ruvo.objects.size());
  for (int object = 0; object < count; ++object) {
    const std::string &classword = ruvo.ObjectAt(object).classname;
    if (classword == "HVAC-SYSTEM")
      system = object;
    if (classword != "ZONE")
      continue;
    if (shellRule && MarkedShellAssumed(ruvo, object)) {
      shellArea += ruvo.Vnum(object, "AREA");
      continue;
    }
    otherArea += ruvo.Vnum(object, "AREA");
    if (ruvo.Vrefid(object, "DHW-GENERATOR") != generator)
      continue;
    const double multiplier = ruvo.Vnum(object, "MULTIPLIER");
    AddScaled(demand, ReadMonthly(ruvo, object, "Q-DHW"), multiplier);
    AddScaled(correctedDemand, ReadMonthly(ruvo, object, "Q-DHW-CORR"), multiplier);
    AddScaled(distributionLoss, ReadMonthly(ruvo, object, "DHW-DIST-LOSS"), multiplier);
    // The schedule counts once: the profile is the hourly maximum over the zones.
    const DayProfile profile = ScheduleOfZone(tables, ruvo, object, system);
    for (std::size_t m = 0; m < peak.size(); ++m)
      for (std::size_t j = 0; j < kHours; ++j)
        peak[m][j] = std::max(peak[m][j], profile[m][j]);
    servedArea += ruvo.Vnum(object, "AREA") * multiplier;
  }

  // Circulation hours: the whole month, or the zones' hours on a time switch.
  const bool timed = ruvo.Vcodid(generator, "SEC-CIRC-TS") == kDhwTimedCirculation;
  MonthlyValues hours{};
  for (std::size_t m = 0; m < hours.size(); ++m) {
    const double month = tables.Value("NJ", 1, static_cast<int>(m) + 1) * 24;
    double onSwitch = 0;
    for (const double h : peak[m])
      onSwitch += h;
    hours[m] = timed ? std::min(onSwitch, month) : month;
  }

  WriteMonthly(ruvo, generator, "Q-DEM-TOT", demand);
  WriteMonthly(ruvo, generator, "Q-DEM-TOT-CORR", correctedDemand);
  WriteMonthly(ruvo, generator, "DIST-LOSS", distributionLoss);
  WriteMonthly(ruvo, generator, "HOURS", hours);
  ruvo.ModKeyNumber(generator, "AREA-SERVED", servedArea);
  const double zoneArea = shellArea + otherArea;
  ruvo.ModKeyNumber(generator, "SC-ACTUAL-RATIO", zoneArea > 0 ? otherArea / zoneArea : 1);
}

void DHW_GENERATOR::fDIST_EFF(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int generator = ObjectIndex();
  const MonthlyValues demand = ReadMonthly(ruvo, generator, "Q-DEM-TOT");
  const MonthlyValues distributionLoss = ReadMonthly(ruvo, generator, "DIST-LOSS");
  const MonthlyValues circulationLoss = ReadMonthly(ruvo, generator, "SEC-CIRC-LOSS");
  const double storageLoss = ruvo.Vnum(generator, "STORE-LOSS"); // MJ in every month
  MonthlyValues efficiency{};
  for (std::size_t m = 0; m < efficiency.size(); ++m) {
    const double total = demand[m] + distributionLoss[m] + storageLoss + circulationLoss[m];
    efficiency[m] = storageLoss == -1 || total == 0 ? -1 : demand[m] / total;
  }
  WriteMonthly(ruvo, generator, "DIST-EFF", efficiency);
}
