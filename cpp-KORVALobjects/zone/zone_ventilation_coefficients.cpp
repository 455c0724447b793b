// Monthly ventilation and infiltration heat-transfer coefficients of a zone,
// W/K: air at D014 (rho c of air per litre) times the rates per floor area.
// The heating balance combines wind and stack infiltration as EN 15242 6.7.2
// does; the cooling balance takes wind infiltration only.
#include <cstddef>
#include <string>

#include "common/fatal.h"
#include "envelope/envelope_terms.h"
#include "monthly_values.h"
#include "space.h"
#include "zone_ventilation.h"

namespace {

// Position in BR-LIGHT-CHECK of the tn50Q4 column.
constexpr int kPermeabilityColumnAt = 7;
// m3/h to l/s.
constexpr double kCubicMetresPerHourToLitresPerSecond = 3.6;

// Area-weighted infiltration of every wall's monthly `keyword` over the
// exposed area; 0 without exposed area.
MonthlyValues WeightedInfiltration(const std::vector<WALL> &walls, const RUVO &ruvo,
                                   const char *keyword, const double exposed) {
  MonthlyValues sum{};
  if (exposed == 0)
    return sum;
  for (const WALL &record : walls) {
    const int wall = record.ObjectIndex();
    const MonthlyValues u = ReadMonthly(ruvo, wall, keyword);
    const double multiplier = ruvo.Vnum(wall, "MULTIPLIER");
    const double area = ruvo.Vnum(wall, "AREA");
    for (std::size_t m = 0; m < sum.size(); ++m)
      sum[m] += u[m] * multiplier * area / exposed;
  }
  return sum;
}

// Ventilation rate (1 - e) x VM + VN of every month, l/(s m2).
MonthlyValues VentilationRates(const double e, const MonthlyValues &mechanical,
                               const MonthlyValues &natural) {
  MonthlyValues v{};
  for (std::size_t m = 0; m < v.size(); ++m)
    v[m] = (1 - e) * mechanical[m] + natural[m];
  return v;
}

// Writes D014 x A x v as the ventilation and D014 x A x i / 3.6 as the
// infiltration coefficient, W/K.
void WriteCoefficients(const PROJECTDefaults &defaults, RUVO &ruvo, const int zone, const double A,
                       const MonthlyValues &v, const MonthlyValues &i,
                       const std::string &ventilation, const std::string &infiltration) {
  const double D014 = defaults.Value("D014"); // rho c of air, J/(l K): l/s to W/K
  MonthlyValues H_vent{};
  MonthlyValues H_inf{};
  for (std::size_t m = 0; m < v.size(); ++m) {
    H_vent[m] = D014 * A * v[m];
    H_inf[m] = D014 * A * i[m] / kCubicMetresPerHourToLitresPerSecond;
  }
  WriteMonthly(ruvo, zone, ventilation, H_vent);
  WriteMonthly(ruvo, zone, infiltration, H_inf);
}

// Infiltration at 4 Pa, m3/(h m2): tn50Q4 at the zone's column times Q50-INF,
// or times 0.01 when Q50-INF is 0. A cell of 0 leaves no reference to combine
// wind and stack against: the run stops naming the zone.
double ReferenceInfiltration(const PROJECTTables &tables, const RUVO &ruvo, const int zone) {
  const int column = static_cast<int>(ruvo.V1lnum(zone, "BR-LIGHT-CHECK", kPermeabilityColumnAt));
  const double factor = tables.Value("tn50Q4", 1, column);
  double n = factor * ruvo.Vnum(zone, "Q50-INF");
  if (n == 0)
    n = factor * 0.01;
  if (n == 0)
    FatalStop("\nERROR: ZONE [" + ruvo.ObjectAt(zone).name + "] has no infiltration at 4 Pa: " +
                  "tn50Q4 column " + std::to_string(column) + " is 0\n",
              true);
  return n;
}

} // namespace

void SPACE::fH_VENT_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const double A = ruvo.Vnum(zone, "AREA");
  const MonthlyValues VM = ReadMonthly(ruvo, zone, "U-V-M-HEAT");
  const MonthlyValues VN = ReadMonthly(ruvo, zone, "U-V-N-HEAT");
  const double e = ruvo.Vcodid(zone, "HEAT-REC-SYSTEM") == kNoHeatRecovery
                       ? 0
                       : ruvo.Vnum(zone, "HEAT-REC-SEFF");
  const double exposed = ExposedArea(walls, ruvo);
  const double n = ReferenceInfiltration(tables, ruvo, zone);

  const MonthlyValues w = WeightedInfiltration(walls, ruvo, "U-INF-WIND-WALL", exposed);
  WriteMonthly(ruvo, zone, "U-INF-WIND-ZONE-H", w);
  const MonthlyValues s = WeightedInfiltration(walls, ruvo, "U-INF-STACK-WALL", exposed);
  WriteMonthly(ruvo, zone, "U-INF-STACK-ZONE-H", s);
  // Wind and stack combined, EN 15242 6.7.2: max + dU_INF7 x wind x stack / q4Pa.
  MonthlyValues t{};
  if (A != 0)
    for (std::size_t m = 0; m < t.size(); ++m)
      t[m] = (exposed / A) *
             ((w[m] > s[m] ? w[m] : s[m]) + defaults.Value("dU_INF7") * (w[m] * s[m] / n));
  WriteMonthly(ruvo, zone, "U-INF-TOT-ZONE-H", t);

  WriteCoefficients(defaults, ruvo, zone, A, VentilationRates(e, VM, VN), t, "H-VENT-HEAT",
                    "H-INF-HEAT");
}

void SPACE::fH_VENT_COOL(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const double A = ruvo.Vnum(zone, "AREA");
  const MonthlyValues VM = ReadMonthly(ruvo, zone, "U-V-M-COOL");
  const MonthlyValues VN = ReadMonthly(ruvo, zone, "U-V-N-COOL");
  const double e = CoolingRecoveryEfficiency(ruvo, zone);
  const double exposed = ExposedArea(walls, ruvo);
  const MonthlyValues w = WeightedInfiltration(walls, ruvo, "U-INF-WIND-WALL", exposed);
  // Wind infiltration per floor area; -1 for a zone without floor area.
  MonthlyValues i{};
  for (std::size_t m = 0; m < i.size(); ++m)
    i[m] = A != 0 ? w[m] * (exposed / A) : -1;
  WriteCoefficients(defaults, ruvo, zone, A, VentilationRates(e, VM, VN), i, "H-VENT-COOL",
                    "H-INF-COOL");
}
