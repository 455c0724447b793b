// The nineteen HVAC measures as rows of one table: the flag that makes a
// measure apply, the test that picks the systems it changes, the factor it
// applies to their energy and CO2, and the figures of its payback.
#include "rec_hvac_measures.h"

#include "common/truncint.h"
#include "recommendation_records/rec_measure.h"
#include "records/LUMBAObject.h"

namespace {

constexpr int kNotFitted = kControlNotFitted;
constexpr int kFromDefaults = kEfficiencyFromDefaults;
// Leakage, %, from which the second row of tDUCT_LEAK_CORR applies.
constexpr double kLeakageHigh = 10.0;

// How a changed system's energy and CO2 are scaled; the zero guard of the
// efficiency factors drops the system from the after-sums.
enum class Factor {
  kNewEfficiency, // eta / new efficiency
  kIncrement,     // eta / (eta + increment)
  kFuelSwitch,    // target fuel's price weighting and CO2 factor for the system's
  kNewEer,        // EER / new EER
  kDuctSealing,   // (100 - tDUCT_LEAK_CORR) / 100
};

// The comparison energy R of the payback d x k / (R / A); it fixes k too.
enum class Reference { kHeat, kCoolScaled, kCool };

using Test = bool (*)(const HvacFacts &, PROJECTDefaults &);

struct HvacMeasure {
  const char *code;
  HvacFlag trigger;
  Test changes;
  Factor factor;
  const char *parameter; // new efficiency, increment or target fuel default
  Reference reference;
};

bool FossilBelowGood(const HvacFacts &s, PROJECTDefaults &d) {
  const bool fossil = s.fuel == d.Value("dGAS_CODID") || s.fuel == d.Value("dLPG_CODID") ||
                      s.fuel == d.Value("dOIL_CODID");
  return fossil && s.eta <= d.Value("REC_DEF3");
}
bool NotAboveFair(const HvacFacts &s, PROJECTDefaults &d) { return s.eta <= d.Value("REC_DEF4"); }
bool DefaultHeat(const HvacFacts &s, PROJECTDefaults &) { return s.defaultHeat == kFromDefaults; }
bool PoorElectric(const HvacFacts &s, PROJECTDefaults &d) { return IsPoorElectric(s, d); }
bool NoCentralTime(const HvacFacts &s, PROJECTDefaults &) { return s.centralTime == kNotFitted; }
bool NoRoomTime(const HvacFacts &s, PROJECTDefaults &) { return s.roomTime == kNotFitted; }
bool NoRoomTemperature(const HvacFacts &s, PROJECTDefaults &) {
  return s.roomTemperature == kNotFitted;
}
bool NoOptimumStart(const HvacFacts &s, PROJECTDefaults &) { return s.optimumStart == kNotFitted; }
bool NoWeatherComp(const HvacFacts &s, PROJECTDefaults &) { return s.weatherComp == kNotFitted; }
bool OnLpgOrOil(const HvacFacts &s, PROJECTDefaults &) { return IsLpgOrOilFuel(s.fuel); }
bool OnCoal(const HvacFacts &s, PROJECTDefaults &) { return IsCoalFuel(s.fuel); }
bool OnGas(const HvacFacts &s, PROJECTDefaults &) { return IsGasFuel(s.fuel); }
bool EerNotAboveGood(const HvacFacts &s, PROJECTDefaults &d) {
  return s.eer <= d.Value("REC_DEF5a");
}
bool DefaultCool(const HvacFacts &s, PROJECTDefaults &) { return s.defaultCool == kFromDefaults; }
bool LeakingDucts(const HvacFacts &s, PROJECTDefaults &) {
  return s.ducted && s.leakage >= kLeakageProposed;
}

// In the order of evaluation.
constexpr HvacMeasure kMeasures[] = {
    {"EPC-H3", HvacFlag::kUpgrade, FossilBelowGood, Factor::kNewEfficiency, "REC_DEF20",
     Reference::kHeat},
    {"EPC-H1", HvacFlag::kPoor, NotAboveFair, Factor::kNewEfficiency, "REC_DEF15",
     Reference::kHeat},
    {"EPC-H4", HvacFlag::kDefaultHeat, DefaultHeat, Factor::kNewEfficiency, "REC_DEF15",
     Reference::kHeat},
    {"EPC-R5", HvacFlag::kElectric, PoorElectric, Factor::kNewEfficiency, "REC_DEF17",
     Reference::kHeat},
    {"EPC-R1", HvacFlag::kElectric, PoorElectric, Factor::kNewEfficiency, "REC_DEF16",
     Reference::kHeat},
    {"EPC-H2", HvacFlag::kTimeControl, NoCentralTime, Factor::kIncrement, "REC_DEF21",
     Reference::kHeat},
    {"EPC-H5", HvacFlag::kRoomTime, NoRoomTime, Factor::kIncrement, "REC_DEF21", Reference::kHeat},
    {"EPC-H6", HvacFlag::kRoomTemperature, NoRoomTemperature, Factor::kIncrement, "REC_DEF22",
     Reference::kHeat},
    {"EPC-H7", HvacFlag::kOptimumStart, NoOptimumStart, Factor::kIncrement, "REC_DEF22",
     Reference::kHeat},
    {"EPC-H8", HvacFlag::kWeatherComp, NoWeatherComp, Factor::kIncrement, "REC_DEF23",
     Reference::kHeat},
    {"EPC-F1", HvacFlag::kLpgOil, OnLpgOrOil, Factor::kFuelSwitch, "dGAS_CODID", Reference::kHeat},
    {"EPC-F2", HvacFlag::kCoal, OnCoal, Factor::kFuelSwitch, "dGAS_CODID", Reference::kHeat},
    {"EPC-F3", HvacFlag::kCoal, OnCoal, Factor::kFuelSwitch, "dBIOMASS_CODID", Reference::kHeat},
    {"EPC-F4", HvacFlag::kLpgOil, OnLpgOrOil, Factor::kFuelSwitch, "dBIOMASS_CODID",
     Reference::kHeat},
    {"EPC-F5", HvacFlag::kGas, OnGas, Factor::kFuelSwitch, "dBIOMASS_CODID", Reference::kHeat},
    {"EPC-F6", HvacFlag::kCoal, OnCoal, Factor::kFuelSwitch, "dOIL_CODID", Reference::kHeat},
    {"EPC-C2", HvacFlag::kCooling, EerNotAboveGood, Factor::kNewEer, "REC_DEF5",
     Reference::kCoolScaled},
    {"EPC-C1", HvacFlag::kDefaultCool, DefaultCool, Factor::kNewEer, "REC_DEF5",
     Reference::kCoolScaled},
    {"EPC-C3", HvacFlag::kDuct, LeakingDucts, Factor::kDuctSealing, nullptr, Reference::kCool},
};

bool IsCooling(const HvacMeasure &m) { return m.reference != Reference::kHeat; }

// The payback's factor k of the comparison energy.
double PaybackFactor(const Reference reference) {
  switch (reference) {
  case Reference::kHeat:
    return 140;
  case Reference::kCoolScaled:
    return 30;
  case Reference::kCool:
    return 60;
  }
  return 0;
}

// After-sums of price-weighted energy and CO2 and the relative carbon rho.
struct AfterSums {
  double E = 0;
  double C = 0;
  double rho = 0;
};

// m x value, or nothing when the divisor of m is 0.
void AddScaled(AfterSums &after, const Weighting &g, const double ratio, const double divisor) {
  if (divisor == 0)
    return;
  after.E += g.E * ratio / divisor;
  after.C += g.C * ratio / divisor;
}

// A switched system: its energy and CO2 weighted for the target fuel n, by the
// ratio of the factors where the system's own is not 0, else from the energy
// itself; rho gains the switch's relative carbon by its share of the survey.
void AddSwitched(AfterSums &after, const HvacMeasureFrame &frame, const HvacFacts &s,
                 const Weighting &g, const int n) {
  const PROJECTTables &tables = frame.library.tables;
  const double wn = tables.Value("tFuel_Price_Weighting", 1, n);
  const double cn = tables.Value("tKGCO2_IR_2022", 1, n);
  after.E += g.w != 0 ? wn / g.w * g.E : wn * g.P;
  double kwh = s.kwhHeat;
  for (const auto &served : s.served)
    kwh += served.second;
  after.C += g.c != 0 ? cn / g.c * g.C : cn * kwh;
  if (frame.heating.E != 0)
    after.rho += tables.Value("tRel_Carbon", n, s.fuel) * (g.E / frame.heating.E);
}

void AddSystem(AfterSums &after, const HvacMeasureFrame &frame, const HvacMeasure &m,
               const HvacFacts &s) {
  if (IsCooling(m) && !s.cools)
    return;
  const bool fuelSwitch = m.factor == Factor::kFuelSwitch;
  const Weighting g = IsCooling(m) ? CoolingWeighting(frame.library, s)
                                   : HeatingWeighting(frame.library, s, !fuelSwitch);
  PROJECTDefaults &defaults = frame.defaults;
  if (!m.changes(s, defaults)) {
    after.E += g.E;
    after.C += g.C;
    return;
  }
  switch (m.factor) {
  case Factor::kNewEfficiency:
    AddScaled(after, g, s.eta, defaults.Value(m.parameter));
    return;
  case Factor::kIncrement:
    AddScaled(after, g, s.eta, s.eta + defaults.Value(m.parameter));
    return;
  case Factor::kNewEer:
    AddScaled(after, g, s.eer, defaults.Value(m.parameter));
    return;
  case Factor::kFuelSwitch:
    AddSwitched(after, frame, s, g, TruncateToInt(defaults.Value(m.parameter)));
    return;
  case Factor::kDuctSealing: {
    const int row = s.leakage < kLeakageHigh ? 1 : 2;
    const double saved = frame.library.tables.Value("tDUCT_LEAK_CORR", row, s.type);
    AddScaled(after, g, 100 - saved, 100);
    return;
  }
  }
}

MeasureResult Rate(const HvacMeasureFrame &frame, const HvacMeasure &m, const AfterSums &after) {
  const bool cooling = IsCooling(m);
  const SurveySums &before = cooling ? frame.cooling : frame.heating;
  PROJECTDefaults &defaults = frame.defaults;
  MeasureResult r;
  r.energyImpact = LUMBAObject::fIMPACT_ENERGY(defaults, frame.T, (frame.T - before.E) + after.E);
  r.co2Impact = LUMBAObject::fIMPACT_CO2(defaults, frame.K, (frame.K - before.C) + after.C);
  double reference = frame.heatReference;
  if (m.reference == Reference::kCoolScaled)
    reference = frame.coolReference * 1.2;
  else if (m.reference == Reference::kCool)
    reference = frame.coolReference;
  r.payback = Payback(defaults.Value(MeasureCostName(m.code)), PaybackFactor(m.reference),
                      reference, frame.A);
  double figure = cooling ? r.payback * frame.Fc : r.payback * frame.F;
  if (m.factor == Factor::kFuelSwitch)
    figure = frame.F * r.payback * after.rho;
  r.grade = LUMBAObject::fCARBON_SAVING_POUND(defaults, figure);
  return r;
}

} // namespace

std::vector<HvacMeasureResult> EvaluateHvacMeasures(const HvacMeasureFrame &frame,
                                                    const std::vector<HvacFacts> &systems,
                                                    const HvacFlags &flags, const bool cooling) {
  std::vector<HvacMeasureResult> results;
  for (const HvacMeasure &m : kMeasures) {
    if (IsCooling(m) != cooling || !flags(m.trigger))
      continue;
    AfterSums after;
    for (const HvacFacts &s : systems)
      AddSystem(after, frame, m, s);
    results.push_back({m.code, Rate(frame, m, after), after.E, after.C, after.rho});
  }
  return results;
}
