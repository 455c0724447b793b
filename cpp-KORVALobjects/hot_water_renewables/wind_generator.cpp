/*
 * Turns the wind at a turbine's hub into monthly electricity and displaced CO2. WindYield computes
 * the months and leaves the store unchanged. fKWH_DISP scales its held figures by the compliance
 * ratio and writes them, while WarnBeyondRating repeats the yield and compares the figures before
 * and after the rated limit. As both use the same yield, they agree on the held months as long as
 * the turbine's input does not change between them.
 */
#include "wind_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/runlog.h"
#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "input_plausibility.h"
#include "platform/numtext.h"
#include "store/valuetext.h"

int WindEfficiencyRow(const double speed) {
  // Written as a negated comparison so that NaN is caught too and never reaches the integer cast
  // below.
  if (!(speed >= 0) || speed >= 9)
    return 8;
  if (speed < 3)
    return 1;
  // The cast drops the fraction: 3.7 m/s becomes 3 and gives row 2.
  return static_cast<int>(speed) - 1;
}

double HubWindSpeed(const double reference, const double terrainFactor, const double roughness,
                    const double height) {
  // Past this test the ratio is above 1, so the logarithm is positive and the speed cannot change
  // sign. A hub at 30 m over a roughness of 0.3 m gives ln(100), about 4.6.
  if (roughness <= 0 || height <= roughness)
    return 0;
  return reference * terrainFactor * std::log(height / roughness);
}

double RatedMonthLimit(const double power, const double days) {
  // 10 kW over 31 days gives 7440 kWh. Infinity lets the minimum in WindYield leave an unrated
  // turbine's figure as it is.
  return power > 0 ? power * days * 24 : std::numeric_limits<double>::infinity();
}

// Electricity, kWh: mean power density 0.5 rho v^3 x energy pattern factor,
// times swept area, efficiency and the hours of the month.
WindMonths WindYield(const PROJECTDefaults &defaults, const PROJECTTables &tables, const RUVO &ruvo,
                     const int turbine, const std::string &suffix) {
  const double A = ruvo.Vnum(turbine, "AREA");
  const double power = ruvo.Vnum(turbine, "POWER");
  const int size = power >= defaults.Value("dWind_size") ? 2 : 1;
  WindMonths months;
  for (std::size_t m = 0; m < kMonths; ++m) {
    const int month = static_cast<int>(m) + 1;
    const int terrain = ruvo.Vcodid(turbine, "TERRAIN-TYPE");
    months.speed[m] = HubWindSpeed(
        tables.Value("tWind_Vgen" + suffix, 1, month), tables.Value("tTerrainFactorKR", 1, terrain),
        tables.Value("tRoughnessZo", 1, terrain), ruvo.Vnum(turbine, "HUB-HEIGHT"));
    // The cube makes errors in speed costly: twice the speed gives eight times the density.
    const double density = defaults.Value("dWind_airdens") * 0.5 * std::pow(months.speed[m], 3);
    months.density[m] = density * tables.Value("tWind_EPF" + suffix, 1, month); // W/m2
    months.efficiency[m] = tables.Value("tWind_EFF", WindEfficiencyRow(months.speed[m]), size);
    const double days = tables.Value("NJ", 1, month);
    // Dividing by 1000 turns W into kW: 100 W/m2 on 50 m2 at efficiency 0.2 is 1 kW, or 720 kWh in
    // 30 days.
    months.kwh[m] = A > 0 ? months.density[m] * A * months.efficiency[m] / 1000 * days * 24 : 0;
    // Both figures are kept, because the warning counts the months where they differ.
    months.held[m] = std::min(months.kwh[m], RatedMonthLimit(power, days));
  }
  return months;
}

void WIND_GENERATOR::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  fKWH_DISP(defaults, tables, ruvo);
}

// The electricity of each month is held at the rated power in every hour of
// it: the wind's figure knows no rating, a generator delivers no more.
void WIND_GENERATOR::fKWH_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const {
  const int wind = ObjectIndex();
  const WindMonths months =
      WindYield(defaults, tables, ruvo, wind, WeatherSuffix(ruvo, GeneralIndex()));
  WriteMonthly(ruvo, wind, "SPEED-CORR-M", months.speed);
  WriteMonthly(ruvo, wind, "AVG-POWER-DENS-M", months.density);
  WriteMonthly(ruvo, wind, "EFF-M", months.efficiency);

  const double ratio = ruvo.Vnum(HeaderCompliance(*this, ruvo), "SC-ACTUAL-RATIO");
  MonthlyValues kwh = months.held;
  double total = 0;
  // The total takes each value before it is scaled, and is scaled once after the loop. Adding the
  // scaled values instead would apply the ratio twice.
  for (double &value : kwh) {
    total += value;
    value *= ratio;
  }
  total *= ratio;
  const double co2 = tables.Value("tKGCO2_IR_2022", 1, 11);
  MonthlyValues kg{};
  for (std::size_t m = 0; m < kMonths; ++m)
    kg[m] = kwh[m] * co2;
  WriteMonthly(ruvo, wind, "KWH-DISP-M", kwh);
  ruvo.ModKeyNumber(wind, "KWH-DISP", total);
  WriteMonthly(ruvo, wind, "KG-CO2-DISP-M", kg);
  ruvo.ModKeyNumber(wind, "KG-CO2-DISP", total * co2);
}

void WIND_GENERATOR::WarnBeyondRating(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                      RUVO &ruvo) const {
  const int wind = ObjectIndex();
  const WindMonths months =
      WindYield(defaults, tables, ruvo, wind, WeatherSuffix(ruvo, GeneralIndex()));
  int capped = 0;
  // The comparison is strict, so a month exactly at the limit does not count, and a turbine
  // without a rating never warns.
  for (std::size_t m = 0; m < kMonths; ++m)
    capped += months.held[m] < months.kwh[m] ? 1 : 0;
  if (capped == 0)
    return;
  const std::string warning =
      "WARNING: The wind through the AREA of " + FormatNumber(ruvo.Vnum(wind, "AREA")) + " m2 of " +
      ObjectText(ruvo, wind) + " gives " + FormatNumber(SumOfMonths(months.kwh)) +
      " kWh a year, more in " + std::to_string(capped) + (capped == 1 ? " month" : " months") +
      " than its POWER of " + FormatNumber(ruvo.Vnum(wind, "POWER")) +
      " kW delivers in every hour: the electricity is held at that limit, " +
      FormatNumber(SumOfMonths(months.held)) + " kWh a year before the building's share";
  SendLog("\n" + warning);
  ruvo.AddListedWarning(warning + ".");
}

void WIND_GENERATOR::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
