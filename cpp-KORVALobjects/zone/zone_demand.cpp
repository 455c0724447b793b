// Room heating and cooling demand of a zone (MJ), monthly and annual: EN ISO
// 13790 7.2.1.1 (Q_H,nd = Q_H,ht - eta_H,gn Q_H,gn) and 7.2.1.2 (Q_C,nd =
// Q_C,gn - eta_C,ls Q_C,ht), divided by the correction for radiant emission.
#include <cstddef>
#include <string>

#include "building_kind.h"
#include "cooling_case.h"
#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "space.h"
#include "store/valuetext.h"
#include "zone_cooling_set_points.h"
#include "zone_radiant.h"

namespace {

// tSYS_HEAT cell of a system type whose heating demand is corrected.
constexpr double kRadiantHeating = 1;

// L = 1 + X x n x HEIGHT x e with n = 3.6 / HEIGHT x the mean outdoor air
// rate; 1 in a generated building. A HEIGHT of 0 cancels out of L instead of
// making it 0 / 0.
double RadiantDivisor(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                      const RUVO &ruvo, const int zone, const int hvac, const int general) {
  const double X = RadiantProportionTerm(defaults, tables, ruvo.Vcodid(hvac, "TYPE"));
  const double meanAir = MeanOutdoorAir(tables, ruvo, zone);
  const double height = ruvo.Vnum(zone, "HEIGHT");
  if (!IsActualBuilding(ruvo, general))
    return 1;
  const double e = RadiantEfficiency(tables, ruvo, hvac, zone);
  if (height == 0)
    return 1 + X * (3.6 * meanAir) * e;
  const double n = 3.6 / height * meanAir;
  return 1 + X * n * height * e;
}

// Every month divided by `divisor`; returns their sum, January to December.
double Divide(MonthlyValues &demand, const double divisor) {
  double sum = 0;
  for (double &month : demand) {
    month /= divisor;
    sum += month;
  }
  return sum;
}

} // namespace

void SPACE::fQ_DEM_HEAT_ROOM(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int general = GeneralIndex();
  // Gain-loss ratio above which a month has no room heating demand.
  const double noDemandRatio = defaults.Value("D013");
  const MonthlyValues ratio = ReadMonthly(ruvo, zone, "GAIN-LOSS-RATIO-H");
  const MonthlyValues setPoint = ReadMonthly(ruvo, zone, "HEAT-SET-POINT");
  const MonthlyValues transmission = ReadMonthly(ruvo, zone, "Q-TR-HEAT");
  const MonthlyValues ventilation = ReadMonthly(ruvo, zone, "Q-VENT-HEAT");
  const MonthlyValues gains = ReadMonthly(ruvo, zone, "Q-GAIN-HEAT");
  // Monthly mean outdoor temperature, C, of the building's weather.
  const TableRef outdoorTemperature = tables.NumericTable("T003" + WeatherSuffix(ruvo, general));
  MonthlyValues demand{};
  for (std::size_t m = 0; m < demand.size(); ++m) {
    if (ratio[m] > noDemandRatio ||
        outdoorTemperature.Value(1, static_cast<int>(m) + 1) > setPoint[m])
      continue;
    const double need = (transmission[m] + ventilation[m]) - gains[m];
    demand[m] = need < 0 ? 0 : need;
  }
  const int hvac = ParentIndex();
  const bool radiant = tables.Value("tSYS_HEAT", 1, ruvo.Vcodid(hvac, "TYPE")) == kRadiantHeating;
  const double total = Divide(
      demand,
      radiant ? RadiantDivisor(defaults, tables, ruvo, zone, hvac, HeaderGeneral(*this, ruvo)) : 1);
  WriteMonthly(ruvo, zone, "Q-DEM-HEAT-M-ROOM", demand);
  ruvo.ModKeyNumber(zone, "Q-DEM-HEAT-ROOM", total);
}

void SPACE::fQ_DEM_COOL_ROOM(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int general = HeaderGeneral(*this, ruvo);
  const CoolingCase coolingCase = CoolingCaseOf(ruvo, general);
  if (coolingCase == CoolingCase::kNone)
    return;
  const int zone = ObjectIndex();
  // Gain-loss ratio above which a month has no room cooling demand.
  const double noDemandRatio = defaults.Value("D013");
  // Factor on the room cooling demand. It scales each month and, on purpose,
  // the annual total again: the total is factor x the sum of the scaled months.
  const double factor = defaults.Value("D038");
  const MonthlyValues ratio =
      ReadMonthly(ruvo, zone, CoolingKeyword("GAIN-LOSS-RATIO-C", coolingCase));
  const MonthlyValues losses = ReadMonthly(ruvo, zone, CoolingKeyword("Q-LOSS-COOL", coolingCase));
  const MonthlyValues gains = ReadMonthly(ruvo, zone, "Q-GAIN-COOL");
  // A month without cooling has no losses, so its ratio of -1 would let the
  // whole of its gains through: it keeps 0 instead, in every cooling mode.
  const MonthlyValues setPoints = ReadMonthly(ruvo, zone, "COOL-SET-POINT");
  MonthlyValues demand{};
  for (std::size_t m = 0; m < demand.size(); ++m) {
    if (setPoints[m] == kNoSetPoint || noDemandRatio < ratio[m])
      continue;
    const double need = factor * (gains[m] - losses[m]);
    demand[m] = need < 0 ? 0 : need;
  }
  const double total =
      Divide(demand, RadiantDivisor(defaults, tables, ruvo, zone, ParentIndex(), general));
  WriteMonthly(ruvo, zone, CoolingKeyword("Q-DEM-COOL-M-ROOM", coolingCase), demand);
  ruvo.ModKeyNumber(zone, CoolingKeyword("Q-DEM-COOL-ROOM", coolingCase), factor * total);
}
