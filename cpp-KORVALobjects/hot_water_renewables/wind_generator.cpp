#include "wind_generator.h"

#include <cmath>
#include <string>

#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "store/valuetext.h"

int WindEfficiencyRow(const double speed) {
  if (!(speed >= 0) || speed >= 9)
    return 8;
  if (speed < 3)
    return 1;
  return static_cast<int>(speed) - 1;
}

double HubWindSpeed(const double reference, const double terrainFactor, const double roughness,
                    const double height) {
  if (roughness <= 0 || height <= roughness)
    return 0;
  return reference * terrainFactor * std::log(height / roughness);
}

void WIND_GENERATOR::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  fKWH_DISP(defaults, tables, ruvo);
}

// Electricity, kWh: mean power density 0.5 rho v^3 x energy pattern factor,
// times swept area, efficiency and the hours of the month.
void WIND_GENERATOR::fKWH_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const {
  const int wind = ObjectIndex();
  const double A = ruvo.Vnum(wind, "AREA");
  const std::string suffix = WeatherSuffix(ruvo, GeneralIndex());
  const int size = ruvo.Vnum(wind, "POWER") >= defaults.Value("dWind_size") ? 2 : 1;

  MonthlyValues speed{}, density{}, efficiency{}, kwh{};
  double total = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    const int month = static_cast<int>(m) + 1;
    const int terrain = ruvo.Vcodid(wind, "TERRAIN-TYPE");
    speed[m] = HubWindSpeed(
        tables.Value("tWind_Vgen" + suffix, 1, month), tables.Value("tTerrainFactorKR", 1, terrain),
        tables.Value("tRoughnessZo", 1, terrain), ruvo.Vnum(wind, "HUB-HEIGHT"));
    const double power = defaults.Value("dWind_airdens") * 0.5 * std::pow(speed[m], 3);
    density[m] = power * tables.Value("tWind_EPF" + suffix, 1, month); // W/m2
    efficiency[m] = tables.Value("tWind_EFF", WindEfficiencyRow(speed[m]), size);
    kwh[m] = A > 0 ? density[m] * A * efficiency[m] / 1000 * tables.Value("NJ", 1, month) * 24 : 0;
    total += kwh[m];
  }
  WriteMonthly(ruvo, wind, "SPEED-CORR-M", speed);
  WriteMonthly(ruvo, wind, "AVG-POWER-DENS-M", density);
  WriteMonthly(ruvo, wind, "EFF-M", efficiency);

  const double ratio = ruvo.Vnum(HeaderCompliance(*this, ruvo), "SC-ACTUAL-RATIO");
  for (double &value : kwh)
    value *= ratio;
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

void WIND_GENERATOR::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
