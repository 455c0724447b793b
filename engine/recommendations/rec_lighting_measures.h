#pragma once
#include <string>
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "recommendation_records/rec_code_list.h"
#include "store/ruvo.h"

// What the lighting recommendations read of one served zone.
struct LitZone {
  int object = 0;
  int lampType = 0; // LIGHT-TYPE code id: the column of tLUMINOUS-EFFICACY
  int row = 0;      // DRIVER2A + 1: the row of tLUMINOUS-EFFICACY
  double kwh = 0;   // KWH-LI of one instance, kWh
  double m = 0;     // MULTIPLIER
};

LitZone ReadLitZone(const RUVO &store, int zone);

// The building's lighting before any measure and the figures of the payback:
// totals QT (price-weighted energy, MJ) and T (CO2, kg), lighting K (price
// weighted) and CLI (CO2, kg), the electricity factors F (CO2), PW (price
// weighting) and FP (payback), the floor area A (m2) and the scaled
// comparison lighting energy R (kWh).
struct LightingFrame {
  PROJECTDefaults &defaults;
  const PROJECTTables &tables;
  double QT = 0;
  double T = 0;
  double K = 0;
  double CLI = 0;
  double F = 0;
  double PW = 0;
  double FP = 0;
  double A = 0;
  double R = 0;
};

struct LightingMeasureResult {
  std::string code;
  MeasureResult result;
};

// The lamp-type measures that some served zone fires, in their order of
// evaluation, each rated with after-sums over every served zone. An
// efficacy cell of a changed zone that is not above 0 stops the run naming
// the zone and the cell.
std::vector<LightingMeasureResult> EvaluateLightingMeasures(const LightingFrame &frame,
                                                            const RUVO &store,
                                                            const std::vector<LitZone> &zones);
