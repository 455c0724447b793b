// Heat of a non-transpired collector, the collector's fan energy and the
// monthly totals that the supplied zones share out.
#include <cmath>
#include <cstddef>
#include <vector>

#include "monthly_values.h"
#include "records/code_ids.h"
#include "solar_collector.h"
#include "solar_collector_climate.h"
#include "zone/zone_ventilation.h"
#include "zone_energy/delivered_energy.h"

// Non-transpired collector: with the month's flow f (m3/s), height H and the
// coefficients A and B, e = A (1 - exp(-H B / f)). Each wall j takes the share
// of the flow of its part of the collector area, f_j = f A_j / AREA, and gives
// rho f_j c e R_j, R_j its month's radiation (MJ/m2) times SHADING-FACTOR: a
// collector on one wall gets the whole flow, and one cut over several walls
// of one orientation delivers what it delivers on one. Q-NTSC holds one block
// of twelve months per wall, in link order, for the collector table of the
// results; the totals add the walls. A month without flow gives nothing.
void SOLAR_COLLECTOR::fQntsc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int collector = ObjectIndex();
  const MonthlyValues f = ReadMonthly(ruvo, collector, "AIR-FLOW-RATE");
  const double H = ruvo.Vnum(collector, "COLLECTOR-HEIGHT");
  const double A = ruvo.Vnum(collector, "AIR-TEMP-COEFF");
  const double B = ruvo.Vnum(collector, "AIR-FLOW-RATE-COEFF");
  const double rho = defaults.Value("dSC_AirDens");
  const double c = defaults.Value("dTSC_Cp");
  const double shading = ruvo.Vnum(collector, "SHADING-FACTOR");
  const double area = ruvo.Vnum(collector, "AREA");

  std::vector<double> S; // MJ, wall after wall, January first
  for (const CollectorWall &wall : WallsOfCollector(ruvo, collector)) {
    const double share = area > 0 ? wall.area / area : 0;
    for (std::size_t m = 0; m < f.size(); ++m) {
      double heat = 0;
      if (f[m] != 0) {
        const double e = A * (1 - std::exp(-H * B / f[m]));
        const double R = WallRadiation(*this, tables, ruvo, wall, m) * shading;
        heat = rho * f[m] * share * c * e * R;
      }
      S.push_back(heat);
    }
  }
  ruvo.ModKeyNumbers(collector, "Q-NTSC", S);
}

namespace {

// The monthly heat of a non-transpired collector, MJ: its walls' blocks of
// Q-NTSC added month by month. A list shorter than WALL-N blocks stops the
// run with the store's list message.
MonthlyValues NonTranspiredHeat(const RUVO &ruvo, const int collector) {
  MonthlyValues heat{};
  const int walls = ruvo.Vint(collector, "WALL-N");
  for (int w = 0; w < walls; ++w)
    for (std::size_t m = 0; m < heat.size(); ++m)
      heat[m] += ruvo.V1lnum(collector, "Q-NTSC", w * 12 + static_cast<int>(m));
  return heat;
}

} // namespace

// Fan energy, kWh: SFP x flow x daylight hours x days x the month's usage
// factor "tSC_use", for a collector with a fan of its own whose air a zone
// takes; otherwise none.
void SOLAR_COLLECTOR::fQaux(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int collector = ObjectIndex();
  const MonthlyValues f = ReadMonthly(ruvo, collector, "AIR-FLOW-RATE");
  const double sfp = ruvo.Vnum(collector, "SFP");
  const CollectorClimate climate = ClimateOfCollector(*this, tables, ruvo);
  const MonthlyValues usage = MonthlyRow(tables, "tSC_use");
  MonthlyValues K{};
  if (ruvo.Vcodid(collector, "FAN-INDEPENDENT") == kCollectorOwnFan &&
      ruvo.Vnum(collector, "ZONE-SUPPLY") > 0)
    for (std::size_t m = 0; m < K.size(); ++m)
      K[m] = sfp * f[m] * climate.daylight[m] * climate.days[m] * usage[m];
  WriteMonthly(ruvo, collector, "KWH-AUX", K);
}

void SOLAR_COLLECTOR::fQheatrec(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  WriteMonthly(ruvo, ObjectIndex(), "Q-HEAT-REC", MonthlyValues{});
}

// Totals, MJ: the collector's heat P + N + H and its fan energy 3.6 X split
// by the month's direct share s: below 0 all to Q-TOT, else (1 - s) of the
// heat to Q-TOT and s of it with the fan energy to Q-TOT-DIRECT. N adds the
// walls of a non-transpired collector; a Q-HEAT-REC that nothing gave counts
// as zeros.
void SOLAR_COLLECTOR::fQtot(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int collector = ObjectIndex();
  const bool transpired = ruvo.Vcodid(collector, "TYPE-COLLECTOR") == kCollectorTranspired;
  const MonthlyValues P = transpired ? ReadMonthly(ruvo, collector, "Q-TSC") : MonthlyValues{};
  const MonthlyValues N = transpired ? MonthlyValues{} : NonTranspiredHeat(ruvo, collector);
  const MonthlyValues X = ReadMonthly(ruvo, collector, "KWH-AUX");
  const bool recoveryGiven = ruvo.Vtext(collector, "Q-HEAT-REC") != " ";
  const MonthlyValues H =
      recoveryGiven ? ReadMonthly(ruvo, collector, "Q-HEAT-REC") : MonthlyValues{};
  const MonthlyValues direct = MonthlyRow(tables, "tSC_HeatDirect");

  MonthlyValues total{}, totalDirect{};
  for (std::size_t m = 0; m < total.size(); ++m) {
    const double heat = P[m] + N[m] + H[m];
    const double s = direct[m];
    if (s < 0) {
      total[m] = heat + kMJPerKWh * X[m];
      totalDirect[m] = 0;
    } else {
      total[m] = (1 - s) * heat;
      totalDirect[m] = s * heat + kMJPerKWh * X[m];
    }
  }
  WriteMonthly(ruvo, collector, "Q-TOT", total);
  WriteMonthly(ruvo, collector, "Q-TOT-DIRECT", totalDirect);
}
