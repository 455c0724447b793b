// Monthly ventilation and infiltration heat transfer of a zone, MJ, EN ISO
// 13790 9.3: coefficient x (set point - supply temperature) x D008 x days.
// Ventilation runs in the occupied hours only, infiltration all month; the
// ventilation result includes the infiltration result.
#include <cstddef>
#include <string>

#include "building_kind.h"
#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "space.h"
#include "zone_cooling_set_points.h"
#include "zone_ventilation.h"

namespace {

// One balance's inputs: coefficients (W/K), set points (C), the temperatures
// the infiltration and the ventilation air come in at (C), the occupied hours.
struct AirInputs {
  MonthlyValues H_vent;
  MonthlyValues H_inf;
  MonthlyValues setPoints;
  MonthlyValues infiltrationAir;
  MonthlyValues ventilationAir;
  MonthlyValues occupiedHours;
};

struct AirHeatTransfer {
  MonthlyValues ventilation{};
  MonthlyValues infiltration{};
};

// Per month with a set point: QI = (SP - Ti) x (d x (D008 x HI)) and
// QV = (SP - Tv) x (d x (D008 x (occupied share x HV))) + QI; 0 without one.
AirHeatTransfer HeatTransfer(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                             const AirInputs &in) {
  const double D008 = defaults.Value("D008"); // seconds of a day over 10^6: W x days to MJ
  const MonthlyValues days = MonthlyRow(tables, "NJ");
  AirHeatTransfer Q;
  for (std::size_t m = 0; m < days.size(); ++m) {
    if (in.setPoints[m] == kNoSetPoint)
      continue;
    const double d = days[m];
    Q.infiltration[m] = (in.setPoints[m] - in.infiltrationAir[m]) * (d * (D008 * in.H_inf[m]));
    Q.ventilation[m] = (in.setPoints[m] - in.ventilationAir[m]) *
                           (d * (D008 * (in.occupiedHours[m] / (d * 24) * in.H_vent[m]))) +
                       Q.infiltration[m];
  }
  return Q;
}

} // namespace

void SPACE::fQ_VENT_HEAT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  AirInputs in;
  in.H_vent = ReadMonthly(ruvo, zone, "H-VENT-HEAT");
  in.H_inf = ReadMonthly(ruvo, zone, "H-INF-HEAT");
  in.setPoints = ReadMonthly(ruvo, zone, "HEAT-SET-POINT");
  in.occupiedHours = ReadMonthly(ruvo, zone, "OCC-T-HOURS");
  in.infiltrationAir = MonthlyRow(tables, "T003" + WeatherSuffix(ruvo, GeneralIndex()));
  in.ventilationAir = in.infiltrationAir;
  const AirHeatTransfer Q = HeatTransfer(defaults, tables, in);
  WriteMonthly(ruvo, zone, "Q-VENT-HEAT", Q.ventilation);
  WriteMonthly(ruvo, zone, "Q-INF-HEAT", Q.infiltration);
}

void SPACE::fQ_VENT_COOL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  // The cooling mode and the kind of building are the GENERAL object's.
  const int general = HeaderGeneral(*this, ruvo);
  const int system = ParentIndex();
  const std::string weather = WeatherSuffix(ruvo, general);
  AirInputs in;
  in.H_vent = ReadMonthly(ruvo, zone, "H-VENT-COOL");
  in.H_inf = ReadMonthly(ruvo, zone, "H-INF-COOL");
  // Free cooling brings the ventilation air in at the climate's free-cooling temperatures.
  const bool freeCooling = ruvo.Vcod(system, "FREE-COOLING") == "YES";
  in.ventilationAir = MonthlyRow(tables, freeCooling ? "T025fc" + weather : "T025");
  const int mode = ruvo.Vcodid(general, "COOL-SET-POINT-MODE");
  in.setPoints = CoolingSetPoints(defaults, ruvo, zone, system, mode);
  in.occupiedHours = ReadMonthly(ruvo, zone, "OCC-T-HOURS");
  in.infiltrationAir = MonthlyRow(tables, "T003" + weather);
  const AirHeatTransfer Q = HeatTransfer(defaults, tables, in);
  const CoolingCase coolingCase = CoolingCaseOfMode(mode);
  if (coolingCase != CoolingCase::kNone) {
    WriteMonthly(ruvo, zone, CoolingKeyword("Q-VENT-COOL", coolingCase), Q.ventilation);
    WriteMonthly(ruvo, zone, CoolingKeyword("Q-INF-COOL", coolingCase), Q.infiltration);
  }

  // Night cooling starts from none; it runs in the actual building outside the
  // overheating assessment.
  WriteMonthly(ruvo, zone, "Q-VENT-COOL-NC", MonthlyValues{});
  WriteMonthly(ruvo, zone, "H-VENT-COOL-NC", MonthlyValues{});
  if (IsActualBuilding(ruvo, general) && ruvo.Vcod(zone, "NIGHT-COOLING") == "YES" &&
      mode != kCoolOverheating)
    fQ_VENT_COOL_NC(defaults, tables, ruvo);
}
