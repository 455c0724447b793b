// Monthly transmission losses of a zone, MJ: H-TR x (set point - outdoor
// temperature) x days, EN ISO 13790 8.3.
#include <cstddef>

#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "space.h"
#include "zone_cooling_set_points.h"

namespace {

// Q = (SP - Te) x (D008 x H x NJ) for every month with a set point, 0 for the others.
MonthlyValues TransmissionLosses(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                 const RUVO &ruvo, const int general, const double H,
                                 const MonthlyValues &setPoints) {
  // Monthly mean outdoor temperature, C, of the building's weather.
  const TableRef outdoor = tables.NumericTable("T003" + WeatherSuffix(ruvo, general));
  const TableRef days = tables.NumericTable("NJ");
  const double D008 = defaults.Value("D008"); // seconds of a day over 10^6: W x days to MJ
  MonthlyValues Q{};
  for (std::size_t m = 0; m < Q.size(); ++m) {
    if (setPoints[m] == kNoSetPoint)
      continue;
    const int column = static_cast<int>(m) + 1;
    Q[m] = (setPoints[m] - outdoor.Value(1, column)) * (D008 * H * days.Value(1, column));
  }
  return Q;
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
  const int general = HeaderGeneral(*this, ruvo);
  const int mode = ruvo.Vcodid(general, "COOL-SET-POINT-MODE");
  const MonthlyValues setPoints = CoolingSetPoints(defaults, ruvo, zone, ParentIndex(), mode);
  const CoolingCase coolingCase = CoolingCaseOfMode(mode);
  if (coolingCase == CoolingCase::kNone)
    return;
  const MonthlyValues Q =
      TransmissionLosses(defaults, tables, ruvo, general, ruvo.Vnum(zone, "H-TR"), setPoints);
  WriteMonthly(ruvo, zone, CoolingKeyword("Q-TR-COOL", coolingCase), Q);
}
