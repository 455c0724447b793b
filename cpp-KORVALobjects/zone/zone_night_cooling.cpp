// Night cooling of a zone: the night ventilation flow that just removes each
// month's cooling demand, its heat-transfer coefficient (W/K) and the heat it
// removes (MJ).
#include "zone_night_cooling.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/fatal.h"
#include "common/truncint.h"
#include "envelope/envelope_terms.h"
#include "monthly_values.h"
#include "space.h"
#include "zone_cooling_set_points.h"
#include "zone_radiant.h"
#include "zone_utilisation.h"
#include "zone_ventilation.h"

namespace {

// Flow halvings tried before the search gives up.
constexpr int kMostHalvings = 200;

// A cell of row 1 of a monthly table; m from 0 (January) to 11.
double MonthCell(const PROJECTTables &tables, const std::string &table, const std::size_t m) {
  return tables.Value(table, 1, static_cast<int>(m) + 1);
}

// Radiant factor R of the serving system's type: the absorbed share of the
// radiant emission over the zone's mean outdoor-air change. A system whose
// type has no total radiant efficiency takes RADIANT-EFF / HEAT-GEN-SEFF, or
// none without a generator efficiency; a zone of height 0 takes the form in
// which the height cancels.
double RadiantFactor(const PROJECTDefaults &defaults, const PROJECTTables &tables, const RUVO &ruvo,
                     const int zone, const int system) {
  const int type = ruvo.Vcodid(system, "TYPE");
  double E = tables.Value("tRad_Tot_Eff", 1, type);
  if (E == kNotGiven) {
    // On purpose unlike the demand step (RadiantEfficiency), which stops on a
    // HEAT-GEN-SEFF of 0: night cooling takes no radiant share then.
    const double generator = ruvo.Vnum(system, "HEAT-GEN-SEFF");
    E = generator == 0 ? 0 : ruvo.Vnum(system, "RADIANT-EFF") / generator;
  }
  const double meanRate = MeanOutdoorAir(tables, ruvo, zone);
  const double X = RadiantProportionTerm(defaults, tables, type);
  const double H_z = ruvo.Vnum(zone, "HEIGHT");
  if (H_z == 0)
    return X * (meanRate * 3.6) * E;
  return (H_z * (X * (meanRate * (3.6 / H_z)))) * E;
}

// Loss utilisation factor of the night-cooling balance, EN ISO 13790 12.2.1.2,
// with parameter a = a0 + tau / tau0 from row `mode` of tTCcool; 1 where the
// ratio is undefined or negative.
double LossUtilisation(const PROJECTTables &tables, const double lambda, const double H,
                       const double C_m, const int mode) {
  if (H == 0)
    return 1;
  const double tau = C_m / 3.6 / H;
  if (tau == -1)
    return 1;
  const double a = tau / tables.Value("tTCcool", mode, 2) + tables.Value("tTCcool", mode, 1);
  return UtilisationFactor(lambda, a, false);
}

// The twelve months of the zone's cooling balance as the earlier steps left
// it, January first: set points (DMMTemp in every month with one of a
// mixed-mode system), gains, transmission and ventilation losses, the month's
// ventilation coefficient and cooling mode, the night temperature and hours.
std::vector<NightCoolingMonth> ReadNightCoolingMonths(const PROJECTDefaults &defaults,
                                                      const PROJECTTables &tables, const RUVO &ruvo,
                                                      const int zone, const int system,
                                                      const int general, const double recovery) {
  const double h_max = ruvo.Vnum(zone, "MAX-HOURS-NC");
  const MonthlyValues H_v = ReadMonthly(ruvo, zone, "H-VENT-COOL");
  const MonthlyValues Q_tr = ReadMonthly(ruvo, zone, "Q-TR-COOL");
  const MonthlyValues Q_vent = ReadMonthly(ruvo, zone, "Q-VENT-COOL");
  const double C_m = ruvo.V1lnum(zone, "CM", 1);
  const double H_tr = ruvo.Vnum(zone, "H-TR");
  const MonthlyValues C = ReadMonthly(ruvo, zone, "COOL-SET-POINT");
  const bool mixedMode = ruvo.Vcod(system, "MIXED-MODE") == "YES";
  const MonthlyValues Q_i = ReadMonthly(ruvo, zone, "Q-I");
  const MonthlyValues Q_sun = ReadMonthly(ruvo, zone, "Q-SUN");
  const MonthlyValues Q_sun_nt = ReadMonthly(ruvo, zone, "Q-SUN-NT");
  const MonthlyValues Q_sc = ReadMonthly(ruvo, zone, "Q-SC-COOL");
  const double R = RadiantFactor(defaults, tables, ruvo, zone, system);
  const std::string nightTemperatures = "T025nc" + WeatherSuffix(ruvo, general);
  std::vector<NightCoolingMonth> months(C.size());
  for (std::size_t m = 0; m < months.size(); ++m) {
    NightCoolingMonth &month = months[m];
    month.mode = ruvo.V1lint(zone, "COOL-MODE", static_cast<int>(m));
    month.nightTemperature = MonthCell(tables, nightTemperatures, m);
    month.days = MonthCell(tables, "NJ", m);
    month.hourFraction = h_max / (month.days * 24);
    month.recovery = recovery;
    month.setPoint = mixedMode && C[m] != kNoSetPoint ? defaults.Value("DMMTemp") : C[m];
    month.gains = Q_i[m] + Q_sun[m] + Q_sun_nt[m] + Q_sc[m];
    month.losses = Q_tr[m] + Q_vent[m];
    month.H_tr = H_tr;
    month.H_v = H_v[m];
    month.C_m = C_m;
    month.radiant = R;
  }
  return months;
}

// A month's night-ventilation coefficient (W/K) and the heat it removes (MJ).
struct NightHeat {
  double H = 0;
  double Q = 0;
};

// The night coefficient H_nc counted against the cooling ventilation
// temperature T025, so that (C - T025) x H gives the night heat; 0 when the set
// point equals the night temperature. A set point equal to T025 keeps H_nc and
// its heat; a month without cooling keeps H_nc and removes no heat.
NightHeat NightHeatOfMonth(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                           const NightCoolingMonth &month, const double H_nc, const std::size_t m) {
  NightHeat heat;
  heat.H = H_nc;
  const double C = month.setPoint;
  if (C == kNoSetPoint)
    return heat;
  const double T_nc = month.nightTemperature;
  const double T_25 = MonthCell(tables, "T025", m);
  const double D008 = defaults.Value("D008");
  const double d = month.days;
  const double h = month.hourFraction;
  if (C - T_nc == 0) {
    heat.H = 0;
  } else if (C - T_25 == 0) {
    heat.Q = (C - T_nc) * (d * (D008 * (h * H_nc)));
  } else {
    heat.H = (C - T_nc) / (C - T_25) * H_nc;
    heat.Q = (C - T_25) * (d * (D008 * (h * heat.H)));
  }
  return heat;
}

// Ends the run: the night-cooling inputs of the zone leave no flow that lowers
// its cooling demand.
[[noreturn]] void StopNightCoolingOutOfRange(const std::string &zoneName) {
  FatalStop("\n\nERROR: Night cooling specifications in ZONE [" + zoneName +
                "] generate values outside the range which can be processed within KORVAL.\n",
            true);
}

} // namespace

NightFlow ChooseNightFlow(const double maxFlow, const std::function<double(double)> &demandAt) {
  NightFlow choice;
  const double Q0 = demandAt(0);
  if (!(Q0 > 0))
    return choice;
  const double Q1 = demandAt(maxFlow);
  if (Q1 > 0) {
    choice.outcome = NightFlow::Outcome::kChosen;
    choice.flow = maxFlow;
    choice.ratio = maxFlow > 0 ? maxFlow / maxFlow : 0;
    return choice;
  }
  double F = maxFlow;
  double Q = Q1;
  for (int halving = 0; halving < kMostHalvings; ++halving) {
    F = F * 0.5;
    Q = demandAt(F);
    if (Q > 0)
      break;
  }
  const double dQ = Q0 - Q;
  if (!(dQ > 0)) {
    choice.outcome = NightFlow::Outcome::kUnreached;
    return choice;
  }
  choice.outcome = NightFlow::Outcome::kChosen;
  choice.flow = Q0 * F / dQ;
  choice.ratio = maxFlow > 0 ? choice.flow / maxFlow : 0;
  return choice;
}

double SPACE::fCALC_COOL_DEM_NC(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                const NightCoolingMonth &month, const double F) {
  const double rhoC = defaults.Value("D014");  // rho c of air, J/(l K): l/s to W/K
  const double toMJ = defaults.Value("D008");  // W over a day to MJ (86400 s / 10^6)
  const double limit = defaults.Value("D013"); // highest loss-gain ratio with a demand
  const double D038 = defaults.Value("D038");  // cooling demand factor
  const double H_n = rhoC * (1 - month.recovery) * F;
  double Q_n = 0;
  if (month.setPoint != kNoSetPoint)
    Q_n =
        toMJ * (month.hourFraction * H_n) * month.days * (month.setPoint - month.nightTemperature);
  const double losses = Q_n + month.losses;
  const double lambda = month.gains == 0 || losses <= 0 ? -1 : losses / month.gains;
  const double eta =
      LossUtilisation(tables, lambda, month.H_tr + month.H_v + H_n, month.C_m, month.mode);
  double q = 0;
  if (lambda <= limit)
    q = D038 * (month.gains - losses * eta);
  return q / (month.radiant + 1);
}

void SPACE::fQ_VENT_COOL_NC(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int system = ParentIndex();
  MonthlyValues H_nc{};
  MonthlyValues Q_nc{};
  MonthlyValues flowPerArea{};
  MonthlyValues ratio{};

  const double A = ruvo.Vnum(zone, "AREA");
  const double F_max = ruvo.Vnum(zone, "MAX-FLOW-NC") * A;
  const double e = CoolingRecoveryEfficiency(ruvo, zone);
  const std::vector<NightCoolingMonth> months =
      ReadNightCoolingMonths(defaults, tables, ruvo, zone, system, GeneralIndex(), e);

  for (std::size_t m = 0; m < months.size(); ++m) {
    if (TruncateToInt(MonthCell(tables, "tNIGHT_COOL_MONTH", m)) != 1)
      continue;
    const NightCoolingMonth &month = months[m];
    const NightFlow choice = ChooseNightFlow(
        F_max, [&](const double F) { return fCALC_COOL_DEM_NC(defaults, tables, month, F); });
    if (choice.outcome == NightFlow::Outcome::kNone)
      continue;
    if (choice.outcome == NightFlow::Outcome::kUnreached)
      StopNightCoolingOutOfRange(ruvo.ObjectAt(zone).name);

    const NightHeat heat = NightHeatOfMonth(defaults, tables, month,
                                            defaults.Value("D014") * (1 - e) * choice.flow, m);
    H_nc[m] = heat.H;
    Q_nc[m] = heat.Q;
    flowPerArea[m] = A > 0 ? choice.flow / A : 0;
    ratio[m] = choice.ratio;
  }
  WriteMonthly(ruvo, zone, "H-VENT-COOL-NC", H_nc);
  WriteMonthly(ruvo, zone, "Q-VENT-COOL-NC", Q_nc);
  WriteMonthly(ruvo, zone, "OPT-FLOW-NC", flowPerArea);
  WriteMonthly(ruvo, zone, "RATIO-OPT-MAX-NC", ratio);
}
