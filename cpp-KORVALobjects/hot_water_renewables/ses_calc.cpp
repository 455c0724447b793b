/*
 * Turns the monthly irradiation on a collector into the solar heat its hot-water generator can
 * use, and the electricity of the loop pump. Collector and loop figures come from the object or
 * from defaults, and feed a monthly correlation that yields a solar fraction of the demand. Store
 * and pipe losses are then taken off. Q-RAD-M and the generator's Q-DEM-TOT must exist beforehand,
 * and the generator's store sizing must come afterwards, because a shared store's solar volume is
 * added to the generator here.
 */
#include <cmath>
#include <string>

#include "common/runlog.h"
#include "envelope/envelope_terms.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "ses.h"
#include "store/valuetext.h"
#include "store_loss_factor.h"
#include "zone/zone_ventilation.h"
#include "zone_energy/delivered_energy.h"

// Solar water heating by the monthly correlation of EN 15316-4-3 (method A),
// with the losses of a separate solar store and its connecting pipes.

namespace {

bool Yes(const RUVO &ruvo, const int object, const char *keyword) {
  return ruvo.Vcod(object, keyword) == "YES";
}

struct Collector {
  double s0; // zero-loss efficiency
  double a1; // first-order loss coefficient, W/m2K
  double a2; // second-order loss coefficient, W/m2K2
  double k;  // incidence angle modifier
};

// Known parameters are taken as a full set from the object; otherwise the collector type selects
// three of them, and the second-order coefficient is one default for all types.
Collector CollectorParameters(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                              const RUVO &ruvo, const int ses) {
  if (Yes(ruvo, ses, "COLLECTOR-PAR-KNOWN"))
    return {ruvo.Vnum(ses, "SIGMA-ZERO"), ruvo.Vnum(ses, "A1"), ruvo.Vnum(ses, "A2"),
            ruvo.Vnum(ses, "IAM")};
  const int type = ruvo.Vcodid(ses, "COLLECTOR-TYPE");
  return {tables.Value("tSES_SIGMA_ZERO_DEFAULT", 1, type), tables.Value("T102_SES_A1", 1, type),
          defaults.Value("dSES_A2_DEFAULT"), tables.Value("T102_SES_IAM", 1, type)};
}

// Heat loss coefficient of collector and loop per m2 of collector, W/m2K.
double LoopLossCoefficient(const PROJECTDefaults &defaults, const RUVO &ruvo, const int ses,
                           const Collector &c, const double area) {
  // The pipe loss is for the whole loop, in W/K, and is spread over the collector below: defaults
  // of 5 and 0.5 with 4 m2 give 7 W/K, or 1.75 W/m2K. Without an area the coefficient is 0, which
  // avoids the division.
  const double pipes =
      Yes(ruvo, ses, "U-LOOP-P-KNOWN")
          ? ruvo.Vnum(ses, "U-LOOP-P")
          : defaults.Value("dSES_U_LOOP_1") + defaults.Value("dSES_U_LOOP_2") * area;
  if (area > 0)
    return c.a1 + c.a2 * defaults.Value("dSES_U_LOOP_3") + pipes / area;
  return 0;
}

// Efficiency of the collector loop with its heat exchanger.
double LoopEfficiency(const PROJECTDefaults &defaults, const RUVO &ruvo, const int ses,
                      const Collector &c, const double area) {
  if (!Yes(ruvo, ses, "HEAT-EXCHANGE"))
    return 1;
  if (!Yes(ruvo, ses, "HEAT-EXCH-LOSS-KNOWN"))
    return defaults.Value("dSES_SIGMA_LOOP");
  const double exchanger = ruvo.Vnum(ses, "HEAT-EXCH-LOSS");
  // With s0 = 0.8, 5 m2, a1 = 4 and an exchanger value of 160, the efficiency is 1 - 16 / 160 =
  // 0.9. A value of 0 or less counts as no reduction.
  return exchanger > 0 ? 1 - c.s0 * area * c.a1 / exchanger : 1;
}

// Reference temperature minus the outdoor temperature, K.
MonthlyValues TemperatureDifference(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                    const MonthlyValues &outdoor) {
  // This part is the same for all months. The outdoor temperature enters twice below, once
  // weighted within the reference temperature and once as the temperature subtracted from it.
  const double base = defaults.Value("dSES_TEMP_REF_1") +
                      defaults.Value("dSES_HW_TEMP") * defaults.Value("dSES_TEMP_REF_2") +
                      tables.Value("tDHW_TEMP", 1, 2) * defaults.Value("dSES_TEMP_REF_3");
  MonthlyValues dT{};
  for (std::size_t m = 0; m < kMonths; ++m)
    dT[m] = base - outdoor[m] * defaults.Value("dSES_TEMP_REF_4") - outdoor[m];
  return dT;
}

// A pre-heat in the generator's store needs a store: otherwise a separate one.
void CheckStorePlacement(RUVO &ruvo, const int ses, const int generator) {
  if (ruvo.Vcodid(ses, "SES-PRE-HEAT-TYPE") != kSesGeneratorStore ||
      ruvo.Vcodid(generator, "STORE-SYSTEM") != kSesGeneratorWithoutStore)
    return;
  SendLog("\nWARNING: Storage for SES " + ruvo.ObjectAt(ses).name +
          " was changed to \"Separate solar cylinder\" as the HW system " +
          ruvo.ObjectAt(generator).name + " has no storage.\n");
  WriteLog();
  // The change is stored on the object because fQ_SES reads the type again for the store volume
  // and the losses; the check therefore comes first there.
  ruvo.ModKey(ses, "SES-PRE-HEAT-TYPE", kSesSeparateStore.word);
}

// Solar store volume Vs, l: 0 takes the default per m2 of collector.
double StoreVolume(const PROJECTDefaults &defaults, RUVO &ruvo, const int ses, const double area) {
  // The default is written back, so later readers see the volume actually used.
  const double volume = ruvo.Vnum(ses, "SES-STORE-VOL");
  if (volume != 0)
    return volume;
  const double given = defaults.Value("dSES_SES_VOL_1") * area;
  ruvo.ModKeyNumber(ses, "SES-STORE-VOL", given);
  return given;
}

// Solar fraction of the month, cubic correlation in X and Y, within 0 and 1.
double SolarFraction(const PROJECTTables &tables, const double X, const double Y) {
  double c[6];
  for (int i = 0; i < 6; ++i)
    c[i] = tables.Value("T102_SES_CORREL_FACTORS", 1, i + 1);
  const double f =
      c[0] * Y + c[1] * X + c[2] * Y * Y + c[3] * X * X + c[4] * Y * Y * Y + c[5] * X * X * X;
  // The cubic can leave the physical range, so a result of 1.2 counts as 1 and one of -0.1 as 0.
  return f < 0 ? 0 : f > 1 ? 1 : f;
}

} // namespace

void SES::fQ_SES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const {
  const int ses = ObjectIndex();
  const int generator = ParentIndex();
  CheckStorePlacement(ruvo, ses, generator);

  const double servedArea = ruvo.Vnum(generator, "AREA-SERVED");
  ruvo.ModKeyNumber(ses, "AREA-SERVED", servedArea);
  // The demand is converted from MJ to kWh, the unit of the heat balance until the final result.
  MonthlyValues QW = ReadMonthly(ruvo, generator, "Q-DEM-TOT");
  for (double &demand : QW)
    demand /= kMJPerKWh;
  const double A = ruvo.Vnum(ses, "AREA");

  const Collector collector = CollectorParameters(defaults, tables, ruvo, ses);
  const double U = LoopLossCoefficient(defaults, ruvo, ses, collector, A);
  const double e = LoopEfficiency(defaults, ruvo, ses, collector, A);
  const MonthlyValues dT = TemperatureDifference(
      defaults, tables, MonthlyRow(tables, "T003" + WeatherSuffix(ruvo, GeneralIndex())));

  const double Vs = StoreVolume(defaults, ruvo, ses, A);
  // Several solar systems can share one generator store, so each adds its volume times its
  // multiplier. The losses of such a store are not charged below.
  if (ruvo.Vcodid(ses, "SES-PRE-HEAT-TYPE") == kSesGeneratorStore)
    ruvo.ModKeyNumber(generator, "STORE-VOL-SES",
                      ruvo.Vnum(generator, "STORE-VOL-SES") + ruvo.Vnum(ses, "MULTIPLIER") * Vs);
  // Store size correction of X.
  const double fst = Vs > 0 ? std::pow(defaults.Value("dSES_VOL_REF") * A / Vs, 0.25) : 0;

  const MonthlyValues radiation = ReadMonthly(ruvo, ses, "Q-RAD-M");
  MonthlyValues hours{}, irradiance{}, Qs{};
  double irradianceSum = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    hours[m] = tables.Value("NJ", 1, static_cast<int>(m) + 1) * 24;
    // Mean irradiance over all hours of the month: 259.2 MJ/m2 in 720 hours gives 100 W/m2.
    irradiance[m] = 1000 * radiation[m] / (3.6 * hours[m]); // W/m2
    irradianceSum += irradiance[m];
    // A month without demand keeps its zero solar heat and avoids dividing by it.
    if (QW[m] > 0) {
      // X relates the loop's losses to the demand and Y the absorbed radiation; the 1000 turns the
      // demand into Wh, so both are dimensionless.
      const double X = A * U * e * dT[m] * fst * hours[m] / (1000 * QW[m]);
      const double Y =
          A * collector.k * collector.s0 * e * irradiance[m] * hours[m] / (1000 * QW[m]);
      Qs[m] = SolarFraction(tables, X, Y) * QW[m];
    }
  }

  // Pump electricity, kWh: the annual hours shared out by irradiance.
  const bool activated = ruvo.Vcodid(generator, "ACTIVATED") == kSesGeneratorActivated;
  const double P = Yes(ruvo, ses, "AUX-POWER-KNOWN") ? ruvo.Vnum(ses, "AUX-POWER")
                                                     : defaults.Value("dSES_PUMP_POWER_1") +
                                                           defaults.Value("dSES_PUMP_POWER_2") * A;
  const bool pumped = ruvo.Vcodid(ses, "SES-CIRC-SYS") == kSesPumpedLoop;
  MonthlyValues pump{};
  // This needs the year's irradiance sum, so it cannot join the loop above. A month with 150 of a
  // sum of 1500 gets 200 of 2000 pump hours, and 50 W then use 10 kWh. If the generator is not
  // activated, the zeros stay.
  for (std::size_t m = 0; activated && m < kMonths; ++m) {
    const double h = hours[m] > 0 && irradianceSum > 0
                         ? irradiance[m] / irradianceSum * defaults.Value("dSES_PUMP_TIME")
                         : 0;
    pump[m] = pumped ? P * h / 1000 : 0;
  }
  WriteMonthly(ruvo, ses, "KWH-SES-AUX-M", pump);

  // Losses of a separate solar store and its pipes, charged to the solar heat, kWh.
  const bool separate = ruvo.Vcodid(ses, "SES-PRE-HEAT-TYPE") == kSesSeparateStore;
  const double storeLoss =
      separate ? MonthlyStoreLoss(defaults, servedArea,
                                  StoreLossFactor(defaults, ruvo.Vcodid(ses, "STORE-INSULAT-TYPE"),
                                                  ruvo.Vnum(ses, "STORE-INSULAT-THICK")),
                                  Vs)
               : 0;
  const double pipeShare =
      separate ? tables.Value("T102_SES_PIPE_LOSSES", 1, ruvo.Vcodid(ses, "PIPE-INSULAT")) : 0;
  const double ratio = ruvo.Vnum(generator, "SC-ACTUAL-RATIO");
  MonthlyValues delivered{};
  for (std::size_t m = 0; activated && m < kMonths; ++m) {
    // The store loss is charged in proportion to the solar fraction. With 60 kWh solar of 100 kWh
    // demand, a store loss of 10 and a pipe share of 0.05, 6 and 3 kWh go, leaving 51 kWh.
    const double Ls = QW[m] > 0 ? Qs[m] * storeLoss / QW[m] : 0;
    const double Lp = Qs[m] > 0 ? pipeShare * Qs[m] : 0;
    const double net = Qs[m] - Ls - Lp;
    // Losses above the solar heat give 0, never a negative contribution.
    delivered[m] = (net > 0 ? net : 0) * 3.6 * ratio; // MJ
  }
  // DHW_GENERATOR::fTOTAL_VALUES reads this list, applies the multiplier and caps the sum at the
  // demand.
  WriteMonthly(ruvo, ses, "Q-SES-HW-M", delivered);
}
