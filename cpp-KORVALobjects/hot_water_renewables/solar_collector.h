#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A solar air collector on the walls that the links name, supplying the zones
// that take its air. The header is the whole record; every value lives on the
// collector object.
class SOLAR_COLLECTOR : public LUMBAObject {
public:
  // Collector area, design flows, the steps of its kind and the totals:
  // Q-TOT and Q-TOT-DIRECT (MJ) and KWH-AUX (kWh) for the zones it supplies.
  // A collector on no wall, or of no area, delivers twelve zeros.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Transpired collector: the efficiency iterations, the air temperatures and
  // the monthly heat Q-TSC (MJ); REP-Q-TSC per wall and month (MJ).
  void fCollEff(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // One evaluation of the efficiency model at the last twelve flows of
  // REP-AIR-FLOW-RATE, one block appended to each of its six detail lists.
  void fCollEff_fixflow(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Forwards to fCollEff.
  void fQtsc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Non-transpired collector: heat Q-NTSC (MJ) from the three coefficients,
  // twelve months per linked wall, wall after wall.
  void fQntsc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Energy of the collector's own fan, KWH-AUX (kWh).
  void fQaux(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Heat from heat recovery, Q-HEAT-REC: twelve zeros.
  void fQheatrec(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Q-TOT and Q-TOT-DIRECT (MJ) by the month's direct share "tSC_HeatDirect".
  void fQtot(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Collectors make no improvement recommendations.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
