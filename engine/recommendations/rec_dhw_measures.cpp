// The four hot-water measures as rows of one table: the flag that makes a
// measure apply, which generators take part in its sums, and how it changes
// a generator's energy and CO2.
#include "rec_dhw_measures.h"

#include <string>

#include "recommendation_records/rec_measure.h"
#include "records/LUMBAObject.h"
#include "records/code_ids.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_table.h"

namespace {

// Months of storage loss in a year.
constexpr double kMonths = 12;
// Payback factor of the hot-water measures.
constexpr double kPaybackFactor = 10;

enum class Change {
  kEfficiency,  // eta / target for a generator at or below the threshold
  kStore,       // the share REC_DEF13 of a poor store's annual loss saved
  kCirculation, // the share REC_DEF14 of the generator's energy saved
};

// The trigger is a pointer to member, so one loop can test a different flag for each row.
// Threshold and target are read only for kEfficiency, which is why the other rows can leave them
// null.
struct DhwMeasure {
  const char *code;
  bool DhwFlags::*trigger;
  Change change;
  const char *threshold; // efficiency measures: rating threshold and target
  const char *target;
  // Filters the before-sum and the after-sum alike; if they differed, a skipped generator would
  // show up as a saving or a loss.
  bool dedicatedOnly;
};

// Row order is the order of the results.
constexpr DhwMeasure kMeasures[] = {
    {"EPC-W1", &DhwFlags::w1, Change::kEfficiency, "REC_DEF1a", "REC_DEF1", true},
    {"EPC-W2", &DhwFlags::w2, Change::kEfficiency, "REC_DEF2", "REC_DEF2a", true},
    {"EPC-W3", &DhwFlags::w3, Change::kStore, nullptr, nullptr, false},
    {"EPC-W4", &DhwFlags::w4, Change::kCirculation, nullptr, nullptr, false},
};

// Price-weighted energy (MJ) and CO2 (kg) after a measure.
struct After {
  double QD = 0;
  double C = 0;
};

// Adds the generator even when the measure leaves it unchanged, because the before-sum contains it
// too and the two must cancel.
void AddGenerator(After &after, const DhwMeasure &m, const DhwFacts &g,
                  const PROJECTDefaults &defaults) {
  double QD = g.Q * g.d;
  double C = g.kwh * g.c;
  switch (m.change) {
  case Change::kEfficiency:
    if (g.eta <= defaults.Value(m.threshold)) {
      const double target = defaults.Value(m.target);
      // By eta / target, an efficiency of 0.6 and a target of 0.8 leave 0.75 of the energy and
      // CO2.
      QD = ScaledBy(QD, g.eta, target);
      C = ScaledBy(C, g.eta, target);
    }
    break;
  case Change::kStore:
    if (g.poorStore) {
      // The loss is monthly: a share of 0.5 and a loss of 100 MJ save 0.5 x 12 x 100 = 600 MJ a
      // year.
      const double saved = defaults.Value("REC_DEF13") * kMonths * g.storeLoss; // MJ
      QD = (g.Q - saved) * g.d;
      // The saving is in MJ but the CO2 factor is per kWh, hence the conversion of the factor.
      C = g.kwh * g.c - saved * (g.c / kMJPerKWh);
    }
    break;
  case Change::kCirculation:
    if (g.untimedCirculation) {
      const double kept = 1 - defaults.Value("REC_DEF14");
      QD *= kept;
      C *= kept;
    }
    break;
  }
  after.QD += QD;
  after.C += C;
}

} // namespace

// Returns one entry per object in the order given, with the fuel's factors already looked up so
// that the later sums need no table access.
std::vector<DhwFacts> ReadDhwFacts(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                   const RUVO &store, const int general,
                                   const std::vector<int> &objects) {
  const double poorShare = defaults.Value("REC_DEF12");
  std::vector<DhwFacts> facts;
  facts.reserve(objects.size());
  for (const int o : objects) {
    DhwFacts g;
    g.dedicated = store.Vcodid(o, "HEAT-GEN-TYPE") > kDhwFromSpaceHeatingBoiler;
    const int fuel = store.Vcodid(o, "FUEL-TYPE");
    g.c = MeasureCo2Factor(tables, store, general, fuel, fuel == kGridElectricityId);
    g.d = tables.Value("tFuel_Price_Weighting", 1, fuel);
    g.p = tables.Value("tFuel_Payback", 1, fuel);
    g.Q = store.Vnum(o, "Q-PRIM");
    g.kwh = store.Vnum(o, "KWH-DHW");
    g.eta = store.Vnum(o, "HEAT-GEN-EFF");
    // Without storage the loss stays 0 and the store is not poor, so the kStore change passes the
    // generator through unaltered.
    if (store.Vcodid(o, "STORE-SYSTEM") == kDhwStorage) {
      g.storeLoss = store.Vnum(o, "STORE-LOSS");
      // The comparison is strict: a loss exactly at the limit is not poor.
      g.poorStore = g.storeLoss > poorShare * store.Vnum(o, "STORE-LOSS-DEFAULT");
    }
    g.untimedCirculation = store.Vcodid(o, "SEC-CIRCULATION") == kDhwSecondaryCirculation &&
                           store.Vcodid(o, "SEC-CIRC-TS") == kDhwUntimedCirculation;
    facts.push_back(g);
  }
  return facts;
}

// Returns plain sums, all 0 when no generator takes part, so a caller dividing by Q or C has to
// handle 0.
DhwSums DhwSurvey(const std::vector<DhwFacts> &generators, const bool dedicatedOnly) {
  DhwSums s;
  for (const DhwFacts &g : generators) {
    if (dedicatedOnly && !g.dedicated)
      continue;
    const double C = g.kwh * g.c;
    s.Q += g.Q;
    s.QD += g.Q * g.d;
    s.C += C;
    s.QP += g.Q * g.p;
    s.EQ += g.eta * g.Q;
    s.EC += g.eta * C;
  }
  return s;
}

// The rating must not be null, since it is made into a std::string. Words other than FAIR and POOR
// leave the flags as they were.
void SetDhwRatingFlags(const char *rating, DhwFlags &flags) {
  const std::string r = rating;
  if (r == "FAIR" || r == "POOR")
    flags.w1 = true;
  if (r == "POOR")
    flags.w2 = true;
}

// Rates each flagged measure on its own against the unchanged building, so savings do not build up
// from one row to the next.
std::vector<DhwMeasureResult> EvaluateDhwMeasures(const DhwMeasureFrame &frame,
                                                  const std::vector<DhwFacts> &generators,
                                                  const DhwFlags &flags) {
  PROJECTDefaults &defaults = frame.defaults;
  std::vector<DhwMeasureResult> results;
  for (const DhwMeasure &m : kMeasures) {
    if (!(flags.*m.trigger))
      continue;
    const DhwSums before = DhwSurvey(generators, m.dedicatedOnly);
    After after;
    for (const DhwFacts &g : generators)
      if (g.dedicated || !m.dedicatedOnly)
        AddGenerator(after, m, g, defaults);
    MeasureResult r;
    // Swaps the generators' part of the building total for its value after the measure: T 1000,
    // before 300 and after 240 give 940, a saving of 6 %.
    r.energyImpact = LUMBAObject::fIMPACT_ENERGY(defaults, frame.T, frame.T - before.QD + after.QD);
    r.co2Impact = LUMBAObject::fIMPACT_CO2(defaults, frame.K, frame.K - before.C + after.C);
    r.payback =
        Payback(defaults.Value(MeasureCostName(m.code)), kPaybackFactor, frame.reference, frame.A);
    // The same F weights every row, including W3 and W4, whose sums also take in generators that
    // are not dedicated.
    r.grade = LUMBAObject::fCARBON_SAVING_POUND(defaults, r.payback * frame.F);
    results.push_back({m.code, r});
  }
  return results;
}
