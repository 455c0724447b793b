// Monthly transmission losses of a zone, MJ: H-TR x (set point - outdoor
// temperature) x days, EN ISO 13790 8.3.
#include <cstddef>

#include "envelope_terms.h"
#include "monthly_values.h"
#include "space.h"

namespace {

// Marker of a month without heating or cooling.
constexpr double kNoSetPoint = -9999;

// Code ids of the GENERAL object's COOL-SET-POINT-MODE.
constexpr int kCoolNormal = 1;
constexpr int kCoolOverheating = 2;
constexpr int kCoolMixedMode = 3;

// Q = (SP - Te) x (D008 x H x NJ) for every month with a set point, 0 for the others.
MonthlyValues TransmissionLosses(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                 const RUVO &ruvo, const int general, const double H,
                                 const MonthlyValues &setPoints) {
  const std::string weather = "T003" + WeatherSuffix(ruvo, general);
  MonthlyValues Q{};
  for (std::size_t m = 0; m < Q.size(); ++m) {
    if (setPoints[m] == kNoSetPoint)
      continue;
    const int column = static_cast<int>(m) + 1;
    Q[m] = (setPoints[m] - tables.Value(weather, 1, column)) *
           (defaults.Value("D008") * H * tables.Value("NJ", 1, column));
  }
  return Q;
}

// Every month that has a set point takes `value`.
void ReplaceSetPoints(MonthlyValues &setPoints, const double value) {
  for (double &setPoint : setPoints)
    if (setPoint != kNoSetPoint)
      setPoint = value;
}

} // namespace

void SPACE::fQ_TR_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  WriteMonthly(ruvo, zone, "Q-TR-HEAT",
               TransmissionLosses(defaults, tables, ruvo, GeneralIndex(), ruvo.Vnum(zone, "H-TR"),
                                  ReadMonthly(ruvo, zone, "HEAT-SET-POINT")));
}

void SPACE::fQ_TR_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int general = GeneralIndex();
  MonthlyValues setPoints = ReadMonthly(ruvo, zone, "COOL-SET-POINT");
  if (ruvo.Vcod(ParentIndex(), "MIXED-MODE") == "YES")
    ReplaceSetPoints(setPoints, defaults.Value("DMMTemp"));
  const int mode = ruvo.Vcodid(general, "COOL-SET-POINT-MODE");
  if (mode == kCoolOverheating)
    ReplaceSetPoints(setPoints, defaults.Value("DOHTemp"));
  else if (mode == kCoolMixedMode)
    ReplaceSetPoints(setPoints, defaults.Value("DMMTemp"));
  if (mode != kCoolNormal && mode != kCoolOverheating && mode != kCoolMixedMode)
    return;
  const MonthlyValues Q =
      TransmissionLosses(defaults, tables, ruvo, general, ruvo.Vnum(zone, "H-TR"), setPoints);
  WriteMonthly(ruvo, zone, mode == kCoolOverheating ? "Q-TR-COOL-OH" : "Q-TR-COOL", Q);
}
