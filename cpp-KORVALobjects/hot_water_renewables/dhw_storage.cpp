// Hot-water store and its monthly loss, the solar and CHP shares of the
// demand, and the secondary circulation loop with its pump.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "building_kind.h"
#include "common/runlog.h"
#include "dhw_generator.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "object_kinds.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "store_loss_factor.h"
#include "zone_energy/delivered_energy.h"

namespace {

constexpr double kDaysOfAverageMonth = 365.0 / 12; // 30.416666666666668
// One watt over one hour is 3600 J, so W x h times this factor gives MJ.
constexpr double kMJPerWh = 0.0036;

// Loss of a store, MJ per average month: factor (kWh per litre and day) x
// R^(1/3) x V^(2/3) x days x 3.6, R the volume term DHW_10 x served area.
double StoreLoss(const double factor, const double volumeTerm, const double volume) {
  // For a factor of 0.01, a volume term of 1000 and a volume of 125 l, the roots are 10 and 25:
  // 2.5 kWh a day, or 273.75 MJ in the average month.
  return factor * std::cbrt(volumeTerm) * std::cbrt(volume * volume) * kDaysOfAverageMonth *
         kMJPerKWh;
}

// The generator's store and the solar store share one rule of insulation factors.
static_assert(kDhwInsulationDefault.id == kStoreLossFixed.id &&
                  kDhwFactoryInsulated.id == kStoreFactoryInsulated.id &&
                  kDhwLooseJacket.id == kStoreLooseJacket.id,
              "the insulation code ids of both stores are the same");

// Largest daily demand of the months, MJ; January always over 31 days.
double PeakDailyDemand(const PROJECTTables &tables, const MonthlyValues &demand) {
  double peak = demand[0] / 31;
  // Table NJ counts its months from 1 and the list from 0, hence m + 1.
  for (std::size_t m = 1; m < demand.size(); ++m)
    peak = std::max(peak, demand[m] / tables.Value("NJ", 1, static_cast<int>(m) + 1));
  return peak;
}

void WriteZeros(RUVO &ruvo, const int object, const std::string &keyword) {
  WriteMonthly(ruvo, object, keyword, MonthlyValues{});
}

void Warn(const std::string &text) {
  SendLog("\n" + text + "\n");
  WriteLog();
}

} // namespace

// Settles the store volume and its loss from whichever of the two is given. STORE-VOL-SES is
// filled by SES::fQ_SES, so the solar systems have to be calculated first, and Q-DEM-TOT must
// already be there for the default volume.
void DHW_GENERATOR::fSTOR_LOSS(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int generator = ObjectIndex();
  // This exit writes only the two zeros; the default volume, default loss and daily factor keep
  // what they held.
  if (ruvo.Vcodid(generator, "STORE-SYSTEM") != kDhwStorage) {
    ruvo.ModKey(generator, "STORE-VOL", "0");
    ruvo.ModKey(generator, "STORE-LOSS", "0");
    return;
  }
  const std::string name = ruvo.ObjectAt(generator).name;
  const double area = ruvo.Vnum(generator, "AREA-SERVED"); // m2
  double volume = ruvo.Vnum(generator, "STORE-VOL");       // l
  const double loss = ruvo.Vnum(generator, "STORE-LOSS");  // MJ per average month
  const double solarVolume = ruvo.Vnum(generator, "STORE-VOL-SES");
  const double solarRatio = defaults.Value("dSES_VOL_RATIO");

  // A given store too small for the solar pre-heat store is enlarged.
  if (volume != kNotGiven && solarVolume > volume) {
    // The solar part becomes the fraction dSES_VOL_RATIO of the new store: 150 l of solar volume
    // against a given 100 l, at a ratio of 0.5, makes 300 l. A given store at least as large as
    // the solar volume stays as it is.
    volume = solarVolume / solarRatio;
    Warn("WARNING: Storage for HW system " + name +
         " was increased to accommodate the required solar storage for the connected SES.");
    ruvo.ModKeyNumber(generator, "STORE-VOL", volume);
  }

  // Default volume from the peak daily demand, l.
  double defaultVolume =
      defaults.Value("DHW_3") * PeakDailyDemand(tables, ReadMonthly(ruvo, generator, "Q-DEM-TOT"));
  // The default volume follows the same enlargement, but without a warning.
  if (solarVolume > defaultVolume)
    defaultVolume = solarVolume / solarRatio;
  ruvo.ModKeyNumber(generator, "STORE-VOL-DEFAULT", defaultVolume);
  // The default stands in for the volume only when the loss is missing too. With a loss given
  // alone, STORE-VOL stays not given and the given loss is used as it is.
  if (volume == kNotGiven && loss == kNotGiven) {
    ruvo.ModKeyNumber(generator, "STORE-VOL", defaultVolume);
    volume = defaultVolume;
  }

  const double volumeTerm = defaults.Value("DHW_10") * area;
  // The -1 has to be caught here: StoreLoss squares the volume, so -1 would come out as the
  // plausible loss of a 1 l store.
  const double defaultLoss =
      defaultVolume == -1 ? -1 : StoreLoss(defaults.Value("DHW_4"), volumeTerm, defaultVolume);
  ruvo.ModKeyNumber(generator, "STORE-LOSS-DEFAULT", defaultLoss);

  // With no loss given, it follows from the insulation and the volume. STORE-LOSS-DAY receives the
  // factor itself, not a daily loss in MJ, and stays 0 when the volume is -1.
  if (loss == kNotGiven) {
    double factor = 0;
    double computed = -1;
    if (volume != -1) {
      factor = StoreLossFactor(defaults, ruvo.Vcodid(generator, "STORE-INSULAT-TYPE"),
                               ruvo.Vnum(generator, "STORE-INSULAT-THICK"));
      computed = StoreLoss(factor, volumeTerm, volume);
    }
    ruvo.ModKeyNumber(generator, "STORE-LOSS", computed);
    ruvo.ModKeyNumber(generator, "STORE-LOSS-DAY", factor);
    return;
  }
  // A given loss: the factor it implies for the default store.
  const double divisor = StoreLoss(1, volumeTerm, defaultVolume);
  // StoreLoss is linear in its factor, so dividing by its result for a factor of 1 inverts it: a
  // loss of 273.75 MJ over a divisor of 27375 gives 0.01. A zero divisor gives a factor of 0 and
  // skips the warning below.
  const double factor = divisor == 0 ? 0 : loss / divisor;
  // The warning changes nothing: the given loss stays in force, and buildings other than the
  // actual one pass silently.
  if (divisor != 0 && factor < defaults.Value("dMIN_DHW_LOSS") &&
      IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo)))
    Warn("WARNING: Check the input monthly storage losses for HW system: " + name +
         " as they would correspond to an unusual level of insulation or a very small HW store.");
  ruvo.ModKeyNumber(generator, "STORE-LOSS-DAY", factor);
}

// Splits the demand in a fixed order, solar first and CHP on what is left. A month of 100 MJ with
// 30 MJ of solar heat and a CHP share of 0.5 gives 35 MJ to the CHP and leaves 35 MJ. The solar
// systems must have written Q-SES-HW-M before.
void DHW_GENERATOR::fTOTAL_VALUES(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int generator = ObjectIndex();
  MonthlyValues demand = ReadMonthly(ruvo, generator, "Q-DEM-TOT"); // MJ

  // Solar share, never above the demand.
  MonthlyValues solar{};
  for (const SES &system : solarSystems) {
    const int object = system.ObjectIndex();
    const MonthlyValues heat = ReadMonthly(ruvo, object, "Q-SES-HW-M");
    const double multiplier = ruvo.Vnum(object, "MULTIPLIER");
    for (std::size_t m = 0; m < solar.size(); ++m)
      solar[m] += heat[m] * multiplier;
  }
  // Solar heat beyond a month's demand is dropped, not carried into the next month.
  for (std::size_t m = 0; m < solar.size(); ++m) {
    solar[m] = std::min(solar[m], demand[m]);
    demand[m] -= solar[m];
  }

  // CHP share, with the unit's hot-water fuel added to its monthly list.
  MonthlyValues chpHeat{};
  if (ruvo.Vcod(generator, "CHP") == kDhwChp.word &&
      ruvo.Vcodid(generator, "ACTIVATED") == kDhwActivated) {
    // CHP-POS is an index into the objects, so it is checked for range and kind before use; a
    // failed check leaves the demand whole after the warning.
    const int chp = ruvo.Vint(HeaderGeneral(*this, ruvo), "CHP-POS");
    if (chp < 1 || chp >= static_cast<int>(ruvo.objects.size()) ||
        ruvo.ObjectAt(chp).classindex != kKindChpGenerator) {
      Warn("WARNING: HW system " + ruvo.ObjectAt(generator).name +
           " is supplied by CHP but the building has no CHP generator: no CHP share is taken.");
    } else {
      const double share = ruvo.Vnum(chp, "BUILD-CHP-DHEAT");
      double efficiency = ruvo.Vnum(chp, "HEAT-SEER");
      // The efficiency is multiplied by the reduction factor when the unit also supplies space
      // heating or cooling.
      if (ruvo.Vnum(chp, "BUILD-CHP-SHEAT") > 0 || ruvo.Vnum(chp, "BUILD-CHP-SCOOL") > 0)
        efficiency *= defaults.Value("DHW_HVAC_SYS_RED");
      // With an efficiency of 0 no CHP heat is taken, so the demand stays with the generator and
      // the division below is avoided.
      if (efficiency != 0) {
        MonthlyValues fuel = ReadMonthly(ruvo, chp, "KWH-DHW-M"); // kWh
        double annual = 0;
        for (std::size_t m = 0; m < fuel.size(); ++m) {
          // The share must be taken before the demand is reduced two lines down. At an efficiency
          // of 0.5, 36 MJ of heat needs 72 MJ of fuel, which adds 20 kWh.
          chpHeat[m] = share * demand[m];
          fuel[m] += chpHeat[m] / efficiency / kMJPerKWh;
          demand[m] *= 1 - share;
          annual += fuel[m];
        }
        // The fuel is added to what the list already held, and the annual figure is summed from
        // the updated list, so both include earlier additions.
        WriteMonthly(ruvo, chp, "KWH-DHW-M", fuel);
        ruvo.ModKeyNumber(chp, "KWH-DHW", annual);
      }
    }
  }
  // In each month the three lists written here add up to Q-DEM-TOT.
  WriteMonthly(ruvo, generator, "Q-DEM", demand);
  WriteMonthly(ruvo, generator, "Q-CHP-DHW", chpHeat);
  WriteMonthly(ruvo, generator, "Q-SES-DHW", solar);
}

void DHW_GENERATOR::fSEC_CIRC(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int generator = ObjectIndex();
  if (ruvo.Vcodid(generator, "SEC-CIRCULATION") != kDhwSecondaryCirculation) {
    ruvo.ModKey(generator, "SEC-LOOP-LENGTH", "0");
    ruvo.ModKey(generator, "SEC-CIRC-LOSS/M", "0");
    WriteZeros(ruvo, generator, "SEC-CIRC-LOSS");
    return;
  }
  double length = ruvo.Vnum(generator, "SEC-LOOP-LENGTH"); // m
  // The default length grows with the root of the served area: 400 m2 gives 20 times DHW_5. It is
  // written back because fSEC_CIRC_PUMP reads it, so this method has to run before that one.
  if (length == kNotGiven) {
    length = defaults.Value("DHW_5") * std::sqrt(ruvo.Vnum(generator, "AREA-SERVED"));
    ruvo.ModKeyNumber(generator, "SEC-LOOP-LENGTH", length);
  }
  double lossPerMetre = ruvo.Vnum(generator, "SEC-CIRC-LOSS/M"); // W/m
  if (lossPerMetre == kNotGiven) {
    lossPerMetre = defaults.Value("DHW_6");
    ruvo.ModKeyNumber(generator, "SEC-CIRC-LOSS/M", lossPerMetre);
  }
  const MonthlyValues hours = ReadMonthly(ruvo, generator, "HOURS");
  MonthlyValues loss{}; // MJ
  // A 50 m loop losing 10 W/m over 720 hours loses 360000 Wh, or 1296 MJ.
  for (std::size_t m = 0; m < loss.size(); ++m)
    loss[m] = length * lossPerMetre * hours[m] * kMJPerWh;
  WriteMonthly(ruvo, generator, "SEC-CIRC-LOSS", loss);
}

void DHW_GENERATOR::fSEC_CIRC_PUMP(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int generator = ObjectIndex();
  if (ruvo.Vcodid(generator, "SEC-CIRCULATION") != kDhwSecondaryCirculation) {
    ruvo.ModKey(generator, "SEC-PUMP-POWER", "0");
    WriteZeros(ruvo, generator, "SEC-PUMP-ENERGY");
    return;
  }
  double power = ruvo.Vnum(generator, "SEC-PUMP-POWER"); // kW
  if (power == kNotGiven) {
    // The default power is linear in the loop length left by fSEC_CIRC. A zero divisor makes the
    // power -1, a marker for no result.
    const double divisor = defaults.Value("DHW_9");
    power = divisor == 0 ? -1
                         : (defaults.Value("DHW_7") * ruvo.Vnum(generator, "SEC-LOOP-LENGTH") +
                            defaults.Value("DHW_8")) /
                               divisor;
    ruvo.ModKeyNumber(generator, "SEC-PUMP-POWER", power);
  }
  const MonthlyValues hours = ReadMonthly(ruvo, generator, "HOURS");
  MonthlyValues energy{}; // kWh
  // The marker is copied into the months as it is; multiplied by 720 hours it would look like an
  // energy of -720 kWh.
  for (std::size_t m = 0; m < energy.size(); ++m)
    energy[m] = power == -1 ? -1 : power * hours[m];
  WriteMonthly(ruvo, generator, "SEC-PUMP-ENERGY", energy);
}
