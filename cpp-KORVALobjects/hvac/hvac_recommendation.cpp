// The system's improvement recommendations: heating and cooling ratings and
// the measures whose triggers hold, each rated against the building totals.
#include <string>

#include "common/truncint.h"
#include "header_objects.h"
#include "hvac.h"
#include "recommendation_records/rec_measure.h"
#include "zone_energy/fuel_split.h"
#include "zone_energy/fuel_table.h"

namespace {

// Code id of a control that is not fitted, and of an efficiency taken from
// the defaults rather than given.
constexpr int kNotFitted = 2;
constexpr int kDefaultEfficiency = 1;
// Fuel groups of the fuel switches, by FUEL-TYPE code id.
constexpr int kGasFuel = 1;
constexpr int kLpgFuel = 2;
constexpr int kOilFuel = 4;
constexpr int kCoalFuel = 5;
// System types with ducted air distribution, whose leakage can be sealed.
constexpr int kFirstDuctedType = 12;
constexpr int kLastDuctedType = 23;
// Duct leakage percent from which sealing is proposed, and from which the
// second row of tDUCT_LEAK_CORR applies.
constexpr double kLeakageProposed = 5;
// The bounds split leakage into three bands: below 5 nothing is proposed, from 5 to just under 10
// row 1 applies, and from 10 upwards row 2.
constexpr double kLeakageHigh = 10;
// Payback factors of the heating, cooling and duct-sealing measures.
constexpr double kHeatingPaybackFactor = 140;
constexpr double kCoolingPaybackFactor = 30;
// Multiplies the comparison's cooling figure in the payback of the two cold generation measures;
// duct sealing does not use it.
constexpr double kCoolingFigureScale = 1.2;
constexpr double kDuctPaybackFactor = 60;

// Conditions that a heating measure can wait for. kGas has to stay last, because HeatingTriggers
// sizes its array from it and a value added after it would index past the end.
enum class Trigger {
  kFossil,
  kPoor,
  kElectric,
  kDefaultHeatEfficiency,
  kControls,
  kRoomTime,
  kRoomTemperature,
  kOptimumStart,
  kWeatherCompensation,
  kLpgOrOil,
  kCoal,
  kGas,
};

// How a measure changes the system: kTarget replaces the efficiency with the target, kIncrement
// adds the target to the present efficiency, and kFuelSwitch leaves the energy as it is and
// changes only the fuel's price weighting and CO2 factor.
enum class Kind { kTarget, kIncrement, kFuelSwitch };

// One row of the measure table. The keyword also leads to the measure's cost through
// MeasureCostName, and target is the name of a default, looked up when the measure is rated.
struct HeatingMeasure {
  const char *keyword;
  Trigger trigger;
  Kind kind;
  const char *target; // efficiency target default, or the target fuel's code id default
};

// In the order of evaluation.
constexpr HeatingMeasure kHeatingMeasures[] = {
    {"EPC-H3", Trigger::kFossil, Kind::kTarget, "REC_DEF20"},
    {"EPC-H1", Trigger::kPoor, Kind::kTarget, "REC_DEF15"},
    {"EPC-R1", Trigger::kElectric, Kind::kTarget, "REC_DEF16"},
    {"EPC-R5", Trigger::kElectric, Kind::kTarget, "REC_DEF17"},
    {"EPC-H4", Trigger::kDefaultHeatEfficiency, Kind::kTarget, "REC_DEF15"},
    {"EPC-H2", Trigger::kControls, Kind::kIncrement, "REC_DEF21"},
    {"EPC-H5", Trigger::kRoomTime, Kind::kIncrement, "REC_DEF21"},
    {"EPC-H6", Trigger::kRoomTemperature, Kind::kIncrement, "REC_DEF22"},
    {"EPC-H7", Trigger::kOptimumStart, Kind::kIncrement, "REC_DEF22"},
    {"EPC-H8", Trigger::kWeatherCompensation, Kind::kIncrement, "REC_DEF23"},
    {"EPC-F1", Trigger::kLpgOrOil, Kind::kFuelSwitch, "dGAS_CODID"},
    {"EPC-F4", Trigger::kLpgOrOil, Kind::kFuelSwitch, "dBIOMASS_CODID"},
    {"EPC-F2", Trigger::kCoal, Kind::kFuelSwitch, "dGAS_CODID"},
    {"EPC-F3", Trigger::kCoal, Kind::kFuelSwitch, "dBIOMASS_CODID"},
    {"EPC-F5", Trigger::kGas, Kind::kFuelSwitch, "dBIOMASS_CODID"},
    {"EPC-F6", Trigger::kCoal, Kind::kFuelSwitch, "dOIL_CODID"},
};

// Which triggers hold for the system, decided before any measure.
struct HeatingTriggers {
  // Starts all false, so a trigger that is not set proposes nothing.
  bool holds[static_cast<int>(Trigger::kGas) + 1] = {};
  bool operator()(const Trigger t) const { return holds[static_cast<int>(t)]; }
  void Set(const Trigger t, const bool value) { holds[static_cast<int>(t)] = value; }
};

} // namespace

// Runs the zones' own recommendations first, then those of the system. A type that neither heats
// nor cools ends with the zones. The system steps read annual results such as KWH-HEAT and
// KWH-COOL, so the energy sums must already be in the store; comparison enters only the paybacks.
void HVAC::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                          const DATA_REC &comparison) {
  for (ZONE &zone : zones)
    zone.Recommendation(defaults, tables, ruvo);
  const int type = ruvo.Vcodid(ObjectIndex(), "TYPE");
  if (tables.Value("tSYS_HEAT", 1, type) == 1)
    RecommendHeating(defaults, tables, ruvo, comparison);
  if (tables.Value("tSYS_COOL", 1, type) == 1)
    RecommendCooling(defaults, tables, ruvo, comparison);
}

// Settles every trigger from the present system, then walks kHeatingMeasures and rates each
// measure whose trigger holds. Each one starts from the same unchanged base, so the measures are
// alternatives and their savings do not build on one another.
void HVAC::RecommendHeating(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                            const DATA_REC &comparison) {
  const int own = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const double e = ruvo.Vnum(own, "HEAT-GEN-SEFF");
  const int fuel = ruvo.Vcodid(own, "FUEL-TYPE");
  const double k = MeasureCo2Factor(tables, ruvo, general, fuel, fuel == kGridElectricityId);

  // Primary energy MJ and CO2 kg of the heating and the hot water it serves.
  double dhwEnergy = 0;
  double dhwCo2 = 0;
  // Hot water served by this system counts with its heating, at the heating fuel's CO2 factor k.
  // Q-PRIM goes into the energy and KWH-DHW into the CO2, so the units differ; an empty list
  // leaves both sums at 0.
  for (const int dhw : ruvo.Vlrefid(own, "DHW-SERVED-REF")) {
    dhwEnergy += ruvo.Vnum(dhw, "Q-PRIM");
    dhwCo2 += ruvo.Vnum(dhw, "KWH-DHW") * k;
  }
  // Filled with the building's totals first; energy, weight and co2 are then replaced by the
  // system's own figures. The call must come before those assignments, or it would overwrite them.
  MeasureBase base = BuildingTotals(ruvo, general);
  base.energy = ruvo.Vnum(own, "Q-PRIM-HEAT") + dhwEnergy;
  base.weight = tables.Value("tFuel_Price_Weighting", 1, fuel);
  base.co2 = ruvo.Vnum(own, "KWH-HEAT") * k + dhwCo2;
  const double area = ruvo.Vnum(general, "AREA");
  const double fuelPayback = tables.Value("tFuel_Payback", 1, fuel);

  const char *rating = PerformanceRating(e, defaults.Value("REC_DEF3"), defaults.Value("REC_DEF4"));
  ruvo.ModKey(own, "REC-PERFORMANCE-HEAT", std::string("\"") + rating + "\"");
  // The rating is a C string, so it is wrapped in std::string to compare the text and not the
  // pointers.
  const bool good = std::string(rating) == "GOOD";

  HeatingTriggers holds;
  // Holds for any rating other than GOOD, so a gas system rated POOR gets both EPC-H3 and EPC-H1.
  holds.Set(Trigger::kFossil, !good && (fuel == defaults.Value("dGAS_CODID") ||
                                        fuel == defaults.Value("dLPG_CODID") ||
                                        fuel == defaults.Value("dOIL_CODID")));
  holds.Set(Trigger::kPoor, std::string(rating) == "POOR");
  holds.Set(Trigger::kElectric,
            fuel == ElectricityFuelId(defaults) && e < defaults.Value("REC_DEF7"));
  holds.Set(Trigger::kDefaultHeatEfficiency,
            ruvo.Vcodid(own, "EFF-DEFAULT-HEAT") == kDefaultEfficiency);
  const bool noCentralTime = ruvo.Vcodid(own, "CEN-TIME-CTRL") == kNotFitted;
  const bool noRoomTime = ruvo.Vcodid(own, "ROOM-TIME-CTRL") == kNotFitted;
  const bool noOptimumStart = ruvo.Vcodid(own, "OPTIMUM-START") == kNotFitted;
  // Needs all three controls to be absent. The room time and optimum start triggers then hold too,
  // so EPC-H2, EPC-H5 and EPC-H7 are written together.
  holds.Set(Trigger::kControls, noCentralTime && noRoomTime && noOptimumStart);
  holds.Set(Trigger::kRoomTime, noRoomTime);
  holds.Set(Trigger::kRoomTemperature, ruvo.Vcodid(own, "ROOM-TEMP-CTRL") == kNotFitted);
  holds.Set(Trigger::kOptimumStart, noOptimumStart);
  holds.Set(Trigger::kWeatherCompensation, ruvo.Vcodid(own, "WEATHER-COMP") == kNotFitted);
  holds.Set(Trigger::kLpgOrOil, fuel == kLpgFuel || fuel == kOilFuel);
  holds.Set(Trigger::kCoal, fuel == kCoalFuel);
  holds.Set(Trigger::kGas, fuel == kGasFuel);

  for (const HeatingMeasure &measure : kHeatingMeasures) {
    if (!holds(measure.trigger))
      continue;
    const double cost = defaults.Value(MeasureCostName(measure.keyword));
    const double payback = Payback(cost, kHeatingPaybackFactor, comparison.heat, area);
    double energyAfter = 0;
    double co2After = 0;
    // Efficiency measures keep the present fuel's factor; a fuel switch multiplies it further
    // below.
    double gradeFactor = fuelPayback;
    if (measure.kind == Kind::kFuelSwitch) {
      const int target = TruncateToInt(defaults.Value(measure.target));
      // The energy amount is carried over unchanged and takes the target fuel's weighting in place
      // of base.weight.
      energyAfter =
          EnergyAfter(base, base.energy * tables.Value("tFuel_Price_Weighting", 1, target));
      co2After = Co2After(base, ScaledBy(base.co2, tables.Value("tKGCO2_IR_2022", 1, target), k));
      // The row is the target fuel and the column the present one; swapping them would read the
      // opposite switch.
      gradeFactor *= tables.Value("tRel_Carbon", target, fuel);
    } else {
      double d = defaults.Value(measure.target);
      // EPC-R5 without a target of its own takes that of EPC-R1.
      if (d == 0 && std::string(measure.keyword) == "EPC-R5")
        d = defaults.Value("REC_DEF16");
      // With e at 0.8, a target of 0.9 gives the divisor 0.9, while an increment of 0.02 gives
      // 0.82.
      const double divisor = measure.kind == Kind::kTarget ? d : e + d;
      // base.energy is unweighted, so the weighting is applied here, before EnergyAfter.
      energyAfter = EnergyAfter(base, ScaledBy(base.energy, e, divisor) * base.weight);
      co2After = Co2After(base, ScaledBy(base.co2, e, divisor));
    }
    WriteMeasure(defaults, tables, ruvo, measure.keyword,
                 RateMeasure(defaults, base, energyAfter, co2After, payback, gradeFactor));
  }
}

// Rates better cold generation and duct sealing against one base built from the system's cooling
// energy. The fuel comes from CoolingFuelId, not from FUEL-TYPE as in the heating, and the
// efficiency is the generator's EER.
void HVAC::RecommendCooling(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                            const DATA_REC &comparison) {
  const int own = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const double r = ruvo.Vnum(own, "COOL-GEN-EER");
  const int fuel = CoolingFuelId(tables, ruvo, own);
  const double kc = MeasureCo2Factor(tables, ruvo, general, fuel, fuel == kGridElectricityId);
  MeasureBase base = BuildingTotals(ruvo, general);
  base.energy = ruvo.Vnum(own, "Q-PRIM-COOL");
  base.weight = tables.Value("tFuel_Price_Weighting", 1, fuel);
  base.co2 = ruvo.Vnum(own, "KWH-COOL") * kc;
  const double area = ruvo.Vnum(general, "AREA");
  const double fuelPayback = tables.Value("tFuel_Payback", 1, fuel);

  const char *rating =
      PerformanceRating(r, defaults.Value("REC_DEF5a"), defaults.Value("REC_DEF6"));
  ruvo.ModKey(own, "REC-PERFORMANCE-COOL", std::string("\"") + rating + "\"");

  // Improved cold generation: EER raised to the target REC_DEF5.
  const double target = defaults.Value("REC_DEF5");
  const double improvedEnergy = ScaledBy(base.energy, r, target);
  const double improvedCo2 = ScaledBy(base.co2, r, target);
  // Shared by EPC-C2 and EPC-C1, which differ only in their cost. Both are written when the rating
  // is not GOOD and the efficiency is a default.
  const auto generation = [&](const char *keyword) {
    const double cost = defaults.Value(MeasureCostName(keyword));
    const double payback =
        Payback(cost, kCoolingPaybackFactor, kCoolingFigureScale * comparison.cool, area);
    WriteMeasure(defaults, tables, ruvo, keyword,
                 RateMeasure(defaults, base, EnergyAfter(base, improvedEnergy * base.weight),
                             Co2After(base, improvedCo2), payback, fuelPayback));
  };
  if (std::string(rating) != "GOOD")
    generation("EPC-C2");
  if (ruvo.Vcodid(own, "EFF-DEFAULT-COOL") == kDefaultEfficiency)
    generation("EPC-C1");

  const int type = ruvo.Vcodid(own, "TYPE");
  const double leakage = ruvo.Vnum(own, "DUCT-LEAKAGE-PC");
  // Both type bounds are inclusive, and leakage of exactly 5 already qualifies.
  if (type >= kFirstDuctedType && type <= kLastDuctedType && leakage >= kLeakageProposed) {
    // Sealed ducts save the percentage L of the cooling energy.
    const double saved = tables.Value("tDUCT_LEAK_CORR", leakage < kLeakageHigh ? 1 : 2, type);
    // A saving of 4 percent keeps 0.96 of the energy and of the CO2.
    const double kept = (100 - saved) / 100;
    const double payback = Payback(defaults.Value(MeasureCostName("EPC-C3")), kDuctPaybackFactor,
                                   comparison.aux, area);
    WriteMeasure(defaults, tables, ruvo, "EPC-C3",
                 RateMeasure(defaults, base, EnergyAfter(base, base.energy * kept * base.weight),
                             Co2After(base, base.co2 * kept), payback, fuelPayback));
  }
}

void HVAC::WriteMeasure(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                        const std::string &code, const MeasureResult &result) {
  Write_Rec_Keyword(defaults, tables, ruvo, code, result.energyImpact, result.co2Impact,
                    result.payback, result.grade);
}

// Adds the entry to this system's own object. The impacts are adjacent integers, so swapping them
// would compile unnoticed; the order is energy, CO2, payback, grade.
void HVAC::Write_Rec_Keyword(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo,
                             const std::string &code, const int energyImpact, const int co2Impact,
                             const double payback, const int grade) {
  WriteRecCodeList(ruvo, ObjectIndex(), code, {energyImpact, co2Impact, payback, grade});
}
