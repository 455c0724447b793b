// Gain utilisation factors for heating and loss utilisation factors for
// cooling, monthly method of EN ISO 13790 12.2.1, with the utilised cooling
// losses (MJ).
#include <cmath>
#include <cstddef>

#include "cooling_case.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "space.h"
#include "store/sentinels.h"
#include "zone_utilisation.h"

namespace {

// a = a0 + tau / tau0 from `table`'s row of the month (a0 column 1, tau0
// column 2); -1 for a month without a time constant.
MonthlyValues Parameters(const PROJECTTables &tables, const char *table, const MonthlyValues &tau,
                         const MonthlyValues &rows) {
  const TableRef parameters = tables.NumericTable(table);
  MonthlyValues a{};
  for (std::size_t m = 0; m < a.size(); ++m) {
    // The marker stays in place for a skipped month, and UtilisationFactor turns it into a factor
    // of 1.
    a[m] = kUndefined;
    if (tau[m] == kUndefined)
      continue;
    // The stored row number is a double, and table rows count from 1.
    const int row = static_cast<int>(rows[m]);
    // With a0 = 1, tau0 = 15 and tau = 45 hours, a = 1 + 45 / 15 = 4.
    a[m] = parameters.Value(row, 1) + tau[m] / parameters.Value(row, 2);
  }
  return a;
}

MonthlyValues Factors(const MonthlyValues &ratio, const MonthlyValues &a, const MonthlyValues &tau,
                      const bool heating) {
  MonthlyValues eta{};
  for (std::size_t m = 0; m < eta.size(); ++m)
    eta[m] = tau[m] == kUndefined ? 1 : UtilisationFactor(ratio[m], a[m], heating);
  return eta;
}

// Q-I + Q-SUN + Q-SUN-NT + the collector gain `collector` (MJ), month by month.
MonthlyValues Gains(const RUVO &ruvo, const int zone, const char *collector) {
  const MonthlyValues internal = ReadMonthly(ruvo, zone, "Q-I");
  const MonthlyValues glazing = ReadMonthly(ruvo, zone, "Q-SUN");
  const MonthlyValues opaque = ReadMonthly(ruvo, zone, "Q-SUN-NT");
  const MonthlyValues collected = ReadMonthly(ruvo, zone, collector);
  MonthlyValues gains{};
  for (std::size_t m = 0; m < gains.size(); ++m)
    gains[m] = ((internal[m] + glazing[m]) + opaque[m]) + collected[m];
  return gains;
}

// Heat transfer for cooling (MJ): transmission, ventilation and night cooling
// in the normal case; transmission and ventilation of the overheating case.
MonthlyValues CoolingLosses(const RUVO &ruvo, const int zone, const CoolingCase coolingCase) {
  const MonthlyValues transmission =
      ReadMonthly(ruvo, zone, CoolingKeyword("Q-TR-COOL", coolingCase));
  const MonthlyValues ventilation =
      ReadMonthly(ruvo, zone, CoolingKeyword("Q-VENT-COOL", coolingCase));
  // Night cooling stays at zero outside the normal case, so the sum below serves both cases.
  const MonthlyValues night = coolingCase == CoolingCase::kNormal
                                  ? ReadMonthly(ruvo, zone, "Q-VENT-COOL-NC")
                                  : MonthlyValues{};
  MonthlyValues losses{};
  for (std::size_t m = 0; m < losses.size(); ++m)
    losses[m] = (transmission[m] + ventilation[m]) + night[m];
  return losses;
}

} // namespace

double UtilisationFactor(const double x, const double a, const bool heating) {
  // Tested before the sign of x, because the marker is itself negative and would otherwise be
  // taken for a real negative ratio.
  if (x == kUndefined || a == kUndefined)
    return 1;
  // The general quotient is 0 / 0 here, so its limit is used: a = 3 gives 0.75.
  if (x == 1)
    return a / (a + 1);
  // For heating, x is gains over losses, so a factor of 1 / x makes the utilised gains equal the
  // losses: x = -2 gives -0.5.
  if (x < 0)
    return heating ? 1 / x : 1;
  // For x = 0.5 and a = 2 this is 0.75 / 0.875, about 0.857.
  const double eta = (1 - std::pow(x, a)) / (1 - std::pow(x, a + 1));
  if (std::isfinite(eta))
    return eta;
  // Has to come before the division by x below.
  if (x == 0)
    return 1;
  // For x = 10 and a = 400 both powers overflow, but r goes to 0 and the quotient becomes (0 -
  // 0.1) / (0 - 1) = 0.1.
  const double r = std::pow(x, -(a + 1));
  const double divided = (r - 1 / x) / (r - 1);
  return std::isfinite(divided) ? divided : 1;
}

// Needs the month's heating transmission and ventilation losses, the gains and TAU-HEAT in the
// store first.
void SPACE::fR_B_HEAT(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const MonthlyValues gains = Gains(ruvo, zone, "Q-SC-HEAT");
  const MonthlyValues transmission = ReadMonthly(ruvo, zone, "Q-TR-HEAT");
  const MonthlyValues ventilation = ReadMonthly(ruvo, zone, "Q-VENT-HEAT");
  MonthlyValues ratio{};
  for (std::size_t m = 0; m < ratio.size(); ++m) {
    const double losses = transmission[m] + ventilation[m];
    // A month without a heating set point has zero losses, so it gets the marker and a factor of
    // 1. Negative losses are kept and give a negative ratio.
    ratio[m] = losses == 0 ? kUndefined : gains[m] / losses;
  }
  WriteMonthly(ruvo, zone, "GAIN-LOSS-RATIO-H", ratio);

  const MonthlyValues tau = ReadMonthly(ruvo, zone, "TAU-HEAT");
  MonthlyValues rows;
  // Only this calculation mode lets HEAT-MODE choose the parameter row month by month; otherwise
  // row 1 serves the whole year. Both branches fill rows, which starts uninitialised.
  if (ruvo.Vcodid(HeaderGeneral(*this, ruvo), "INTERMIT-CALC") == kHeatModeCalc)
    rows = ReadMonthly(ruvo, zone, "HEAT-MODE");
  else
    rows.fill(1);
  const MonthlyValues a = Parameters(tables, "tTCheat", tau, rows);
  WriteMonthly(ruvo, zone, "R-B-HEAT", Factors(ratio, a, tau, true));
  WriteMonthly(ruvo, zone, "A-FACTOR-HEAT", a);
}

void SPACE::fR_B_COOL(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  // Without a cooling case there is no keyword to store under, so nothing is written.
  const CoolingCase coolingCase = CoolingCaseOf(ruvo, HeaderGeneral(*this, ruvo));
  if (coolingCase == CoolingCase::kNone)
    return;
  const int zone = ObjectIndex();
  const MonthlyValues gains = Gains(ruvo, zone, "Q-SC-COOL");
  const MonthlyValues losses = CoolingLosses(ruvo, zone, coolingCase);
  MonthlyValues ratio{};
  // The ratio is the inverse of the heating one, losses over gains: 600 MJ against 400 MJ gives
  // 1.5. Zero or negative losses get the marker, so only negative gains can make it negative.
  for (std::size_t m = 0; m < ratio.size(); ++m)
    ratio[m] = gains[m] == 0 || losses[m] <= 0 ? kUndefined : losses[m] / gains[m];
  WriteMonthly(ruvo, zone, CoolingKeyword("GAIN-LOSS-RATIO-C", coolingCase), ratio);

  const MonthlyValues tau = ReadMonthly(ruvo, zone, "TAU-COOL");
  const MonthlyValues a = Parameters(tables, "tTCcool", tau, ReadMonthly(ruvo, zone, "COOL-MODE"));
  WriteMonthly(ruvo, zone, CoolingKeyword("R-B-COOL", coolingCase), Factors(ratio, a, tau, false));
  WriteMonthly(ruvo, zone, CoolingKeyword("A-FACTOR-COOL", coolingCase), a);
}

// Runs after fR_B_COOL, whose factors it reads under the same cooling case.
void SPACE::fQ_LOSS_COOL(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const CoolingCase coolingCase = CoolingCaseOf(ruvo, HeaderGeneral(*this, ruvo));
  if (coolingCase == CoolingCase::kNone)
    return;
  const int zone = ObjectIndex();
  const MonthlyValues eta = ReadMonthly(ruvo, zone, CoolingKeyword("R-B-COOL", coolingCase));
  // Rebuilt from the same stored terms as in fR_B_COOL, so each factor meets the losses it was
  // formed from: 0.8 of 500 MJ leaves 400. A factor of 1 passes the losses through unchanged,
  // negative ones included.
  MonthlyValues utilised = CoolingLosses(ruvo, zone, coolingCase);
  for (std::size_t m = 0; m < utilised.size(); ++m)
    utilised[m] = eta[m] * utilised[m];
  WriteMonthly(ruvo, zone, CoolingKeyword("Q-LOSS-COOL", coolingCase), utilised);
}
