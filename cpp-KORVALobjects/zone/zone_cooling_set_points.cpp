/*
 * Works on a local copy of the zone's monthly set points and overwrites it in up to two passes, so
 * the last matching pass decides.
 */
#include "zone_cooling_set_points.h"

namespace {

// Every month that has a set point takes `value`.
void ReplaceSetPoints(MonthlyValues &setPoints, const double value) {
  for (double &setPoint : setPoints)
    if (setPoint != kNoSetPoint)
      setPoint = value;
}

} // namespace

MonthlyValues CoolingSetPoints(const PROJECTDefaults &defaults, const RUVO &ruvo, const int zone,
                               const int system, const int mode) {
  MonthlyValues setPoints = ReadMonthly(ruvo, zone, "COOL-SET-POINT");
  if (ruvo.Vcod(system, "MIXED-MODE") == "YES")
    ReplaceSetPoints(setPoints, defaults.Value("DMMTemp"));
  // Must follow the mixed-mode pass: in overheating mode a month of 24 may become DMMTemp first
  // but ends as DOHTemp.
  if (mode == kCoolOverheating)
    ReplaceSetPoints(setPoints, defaults.Value("DOHTemp"));
  else if (mode == kCoolMixedMode)
    ReplaceSetPoints(setPoints, defaults.Value("DMMTemp"));
  return setPoints;
}
