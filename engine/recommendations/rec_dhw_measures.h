#pragma once
#include <string>
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "recommendation_records/rec_code_list.h"
#include "store/ruvo.h"

// What the whole-building hot-water recommendations read of one
// DHW-GENERATOR object, with the factors of its fuel.
struct DhwFacts {
  bool dedicated = false; // HEAT-GEN-TYPE code id above 1
  double Q = 0;           // Q-PRIM, MJ
  double kwh = 0;         // KWH-DHW, kWh
  double eta = 0;         // HEAT-GEN-EFF
  double c = 0;           // CO2 factor, kg/kWh, net of the power factor on grid electricity
  double d = 0;           // price weighting of the fuel
  double p = 0;           // payback factor of the fuel
  bool poorStore = false; // a store losing more than REC_DEF12 x its default loss
  double storeLoss = 0;   // STORE-LOSS, MJ per month
  bool untimedCirculation = false; // a secondary circulation without a time switch
};

std::vector<DhwFacts> ReadDhwFacts(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                                   const RUVO &store, int general, const std::vector<int> &objects);

// Sums before any measure: energy Q (MJ), price-weighted energy QD (MJ), CO2
// C (kg), payback-weighted energy QP, efficiency x Q and efficiency x C.
struct DhwSums {
  double Q = 0;
  double QD = 0;
  double C = 0;
  double QP = 0;
  double EQ = 0;
  double EC = 0;
};

// Over the dedicated generators only, or over every generator.
DhwSums DhwSurvey(const std::vector<DhwFacts> &generators, bool dedicatedOnly);

// The hot-water measures EPC-W1 to EPC-W4 and whether each applies.
struct DhwFlags {
  bool w1 = false;
  bool w2 = false;
  bool w3 = false; // some generator's store is poor
  bool w4 = false; // some generator's circulation has no time switch
};

// The flags an efficiency rating sets: FAIR W1, POOR W1 and W2; none clears one.
void SetDhwRatingFlags(const char *rating, DhwFlags &flags);

// The building totals T (price-weighted energy, MJ) and K (CO2, kg), the
// floor area A (m2), the comparison building's KWH-DHW and the payback
// weighting F of the dedicated generators.
struct DhwMeasureFrame {
  PROJECTDefaults &defaults;
  double T = 0;
  double K = 0;
  double A = 0;
  double reference = 0;
  double F = 0;
};

struct DhwMeasureResult {
  std::string code;
  MeasureResult result;
};

// The measures whose flags are set, in the order W1 to W4, rated with their
// before- and after-sums: the dedicated generators for W1 and W2, every
// generator (each with its own factors) for W3 and W4.
std::vector<DhwMeasureResult> EvaluateDhwMeasures(const DhwMeasureFrame &frame,
                                                  const std::vector<DhwFacts> &generators,
                                                  const DhwFlags &flags);
