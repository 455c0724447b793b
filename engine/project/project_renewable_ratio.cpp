// The renewable energy ratio: renewable primary energy supplied to the user's
// building over its total primary energy, kWh per year. The first pass (with
// the renewable-ratio activity limits) stores the denominator, the second
// divides its own numerator by it. A generated building gets its notional
// renewable contribution instead.
#include <algorithm>
#include <deque>
#include <string>

#include "PROJECT.h"
#include "building_kind.h"
#include "common/auxiliar.h"
#include "common/regulation_figure.h"
#include "hvac/bivalent_sources.h"
#include "hvac/heat_pumps.h"
#include "monthly_values.h"
#include "object_kinds.h"
#include "recommendation_records/rec_measure.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone_energy/fuel_split.h"
#include "zone_energy/fuel_table.h"

namespace {

// Fuel-type ids, also the columns of the factor tables.
constexpr int kNaturalGasId = 1;
constexpr int kGridDisplacedId = 11;
constexpr int kWasteHeatId = 12;
constexpr int kDistrictHeatingId = 13;
// The combustion fuels are the delivered fuels up to this id (biomass).
constexpr int kLastCombustionFuel = 9;

// Primary energy per kWh delivered of the fuel-type id c.
double P(const PROJECTTables &tables, const int c) {
  return tables.Value("tKWH_PRIM_IR_2022", 1, c);
}

// Delivered energy of the fuel, kWh: its KWH-S keyword on the GENERAL object.
double FuelEnergy(const RUVO &ruvo, const int general, const int fuelId) {
  return ruvo.Vnum(
      general,
      FuelEnergyKeyword(kDeliveredFuels[static_cast<std::size_t>(DeliveredFuelSlot(fuelId))]));
}

// The renewable items of the numerator, kWh of primary energy, in the order
// of RER-ITEMS-KWH-IR.
struct RenewableItems {
  double pv = 0, wind = 0, ses = 0, biomass = 0, biogas = 0, hp = 0, chp = 0, dh = 0, proc = 0;
};

// Delivered primary energy of the building: grid electricity net of the power
// factor, the combustion fuels at the non-renewable factor, waste and district heat.
double TotalPrimary(const PROJECTDefaults &defaults, const PROJECTTables &tables, const RUVO &ruvo,
                    const int general) {
  const double elec =
      GridElectricityShare(tables, ruvo, general) *
      (P(tables, kGridElectricityId) * FuelEnergy(ruvo, general, kGridElectricityId));
  double combustion = 0;
  for (const DeliveredFuel &fuel : kDeliveredFuels)
    if (fuel.id <= kLastCombustionFuel)
      combustion += ruvo.Vnum(general, FuelEnergyKeyword(fuel));
  const double fuels =
      defaults.Value("dRER_PRIM_IR_NONREN") * combustion +
      FuelEnergy(ruvo, general, kWasteHeatId) * P(tables, kWasteHeatId) +
      FuelEnergy(ruvo, general, kDistrictHeatingId) * P(tables, kDistrictHeatingId);
  return elec + fuels;
}

// The CHP unit that CHP-POS names (the one the zones and generators gave
// their fuel), or -1 when it names no CCHP-GENERATOR object.
int ChpObject(const RUVO &ruvo, const int general) {
  const int chp = ruvo.Vint(general, "CHP-POS");
  if (chp < 1 || chp >= static_cast<int>(ruvo.objects.size()))
    return -1;
  return ruvo.ObjectAt(chp).classindex == kKindChpGenerator ? chp : -1;
}

// Primary energy credit of the CHP unit's heat Q = E x S, S its fuel for space
// heating and hot water: the heat's reference-boiler fuel and the displaced
// electricity less the fuel burnt. A zero efficiency, heat-to-power ratio or
// factor makes its term 0. The balance is signed: a unit that burns more
// primary energy than it displaces (a low heat efficiency with a high
// heat-to-power ratio, as biomass units have) lowers the ratio; a renewable
// fuel it burns counts as that fuel.
double ChpItem(const PROJECTDefaults &defaults, const PROJECTTables &tables, const RUVO &ruvo,
               const int general) {
  const int chp = ChpObject(ruvo, general);
  if (chp < 0)
    return 0;
  const double E = ruvo.Vnum(chp, "HEAT-SEER");
  const double R = ruvo.Vnum(chp, "HEAT-POWER-RATIO");
  const MonthlyValues heat = ReadMonthly(ruvo, chp, "KWH-HEAT-M");
  const MonthlyValues dhw = ReadMonthly(ruvo, chp, "KWH-DHW-M");
  double S = 0;
  for (std::size_t m = 0; m < heat.size(); ++m)
    S += heat[m] + dhw[m];
  const double Q = E * S;
  const double p1 = P(tables, kNaturalGasId);
  const double p11 = P(tables, kGridDisplacedId);
  const double credit =
      ScaledBy(p1, 1, defaults.Value("dRER_IR_CHP")) + ScaledBy(p11, 1, R) - ScaledBy(p1, 1, E);
  return defaults.Value("dRER_PRIM_IR_CHP") * credit * Q;
}

// Number of sources that every one of the lists describes.
template <typename... Lists> std::size_t CommonLength(const Lists &...lists) {
  return std::min({lists.size()...});
}

// Heat-pump energy above the efficiency `limit`, kWh: space heating of each
// system (times its MULTIPLIER) by its bivalent sources.
double SpaceHeatingHeatPumps(const RUVO &ruvo, const std::vector<HVAC> &systems,
                             const double limit) {
  double H = 0;
  for (const HVAC &hvac : systems) {
    const int s = hvac.ObjectIndex();
    const double M = ruvo.Vnum(s, "MULTIPLIER");
    const double K = ruvo.Vnum(s, "KWH-HEAT");
    const double G = ruvo.Vnum(s, "HEAT-SSEFF");
    const std::deque<double> loads = NumberEntries(ruvo, s, "BH-LOAD");
    const std::deque<std::string> sources = TextEntries(ruvo, s, "BH-HEAT-SOURCE");
    const std::deque<double> generator = NumberEntries(ruvo, s, "BH-HEAT-GEN-SEFF");
    const std::deque<double> system = NumberEntries(ruvo, s, "BH-HEAT-SSEFF");
    for (std::size_t i = 0; i < CommonLength(loads, sources, generator, system); ++i) {
      const double share = loads[i] == 0 || system[i] == 0 ? 0 : loads[i] / system[i] * G * K;
      if (IsHeatPumpSource(HeatSourceId(sources[i])) && generator[i] > limit)
        H += (generator[i] - limit) * share * M;
    }
  }
  return H;
}

// The same for the hot water of each generator, which has no multiplier.
double HotWaterHeatPumps(const RUVO &ruvo, const std::vector<DHW_GENERATOR> &generators,
                         const double limit) {
  double D = 0;
  for (const DHW_GENERATOR &dhw : generators) {
    const int g = dhw.ObjectIndex();
    const double W = ruvo.Vnum(g, "KWH-DHW");
    const double G = ruvo.Vnum(g, "HEAT-GEN-EFF");
    const std::deque<double> loads = NumberEntries(ruvo, g, "BH-LOAD");
    const std::deque<std::string> sources = TextEntries(ruvo, g, "BH-HEAT-SOURCE");
    const std::deque<std::string> types = TextEntries(ruvo, g, "BH-HEAT-GEN-TYPE");
    const std::deque<double> efficiencies = NumberEntries(ruvo, g, "BH-HEAT-GEN-EFF");
    for (std::size_t i = 0; i < CommonLength(loads, sources, types, efficiencies); ++i) {
      const double share =
          loads[i] == 0 || efficiencies[i] == 0 ? 0 : loads[i] / efficiencies[i] * G * W;
      if (IsHeatPumpSourceOrType(HeatSourceId(sources[i]), GenTypeId(types[i])) &&
          efficiencies[i] > limit)
        D += (efficiencies[i] - limit) * share;
    }
  }
  return D;
}

// "{ a, b }" with four decimals each.
std::string PairText(const double a, const double b) {
  return "{ " + FourDecimalText(a) + ", " + FourDecimalText(b) + " }";
}

} // namespace

void PROJECT::fRENEWABLE_ENERGY_RATIO(PROJECTDefaults &defaults, PROJECTTables &tables) {
  const int general = generalIndex;
  const int compliance = complianceIndex;
  const bool actual = IsActualBuilding(ruvo, general);
  const double TOTAL = TotalPrimary(defaults, tables, ruvo, general);

  if (!actual) {
    // Notional renewable share of the generated building, kWh, and its CO2
    // as displaced grid electricity, kg.
    const double dispRer = defaults.Value("dNOT_RER") * TOTAL;
    ruvo.ModKeyNumber(compliance, "KWH-DISP-RER", dispRer);
    ruvo.ModKeyNumber(compliance, "KG-CO2-DISP-RER",
                      ScaledBy(dispRer, tables.Value("tKGCO2_IR_2022", 1, kGridDisplacedId),
                               P(tables, kGridDisplacedId)));
    return;
  }

  const double p11 = P(tables, kGridDisplacedId);
  const double DISP = ruvo.Vnum(general, "KWH-DISP") * p11;
  RenewableItems items;
  items.pv = ruvo.Vnum(general, "KWH-PVS") * p11;
  items.wind = ruvo.Vnum(general, "KWH-WIND") * p11;
  items.ses = ruvo.Vnum(general, "KWH-SES") * defaults.Value("dRER_PRIM_IR_SES");
  items.biomass = ruvo.Vnum(general, "KWH-BIOMASS") * defaults.Value("dRER_PRIM_IR_BIOMASS");
  items.biogas = ruvo.Vnum(general, "KWH-BIOGAS") * defaults.Value("dRER_PRIM_IR_BIOGAS");
  items.dh = FuelEnergy(ruvo, general, kDistrictHeatingId) * ruvo.Vnum(general, "DH-PRIMF-RENEW");
  items.proc = ruvo.Vnum(general, "PROC-EXPORT-PRIM-KWH") - ruvo.Vnum(general, "PROC-USE-PRIM-KWH");
  items.chp = ChpItem(defaults, tables, ruvo, general);
  const double limit = defaults.Value("dRER_IR_HP");
  const double H = SpaceHeatingHeatPumps(ruvo, hvacs, limit);
  const double D = HotWaterHeatPumps(ruvo, dhwGenerators, limit);
  items.hp = defaults.Value("dRER_PRIM_IR_HEATPUMP") * (D + H);

  const double NUM = items.pv + items.wind + items.ses + items.biomass + items.biogas + items.hp +
                     items.chp + items.dh + items.proc;
  const double ONSITE = items.pv + items.wind + items.ses + items.hp + items.chp + items.proc;
  const double DEN = TOTAL - DISP + ONSITE;

  if (ruvo.Vcodid(compliance, "RER-RUN") == kFirstRatioPass) {
    ruvo.ModKey(compliance, "RER-KWH-DENOMIN", PairText(NUM, DEN));
    return;
  }
  ruvo.ModKey(compliance, "RER-KWH-NUMERAT", PairText(NUM, DEN));
  // The first pass's denominator as it was stored, four decimals.
  const double DEN1 = ruvo.V1lnum(compliance, "RER-KWH-DENOMIN", 1);
  const double RER = DEN1 <= 0 ? 0 : TwoDecimalFigure(NUM / DEN1);
  ruvo.ModKeyNumber(compliance, "RER-IR", RER);
  const double listed[] = {items.pv, items.wind, items.ses, items.biomass, items.biogas,
                           items.hp, items.chp,  items.dh,  items.proc};
  std::string text = "{ ";
  for (const double item : listed)
    text += NumberText(item) + ", ";
  ruvo.ModKey(compliance, "RER-ITEMS-KWH-IR", text + FourDecimalText(DEN1) + " }");
}
