#pragma once
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "recommendation_records/improvement_measure.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// The building's GENERAL object: project data and the building totals.
class GENERAL : public LUMBAObject {
public:
  std::vector<IMPROVEMENT_MEASURE> measures;

  // Per-run set-up: the user's district-heating factors into the fuel tables,
  // B-ADDRESS joined from its four lines, then fSC_ACTUAL_RATIO.
  void Init(PROJECTTables &tables, RUVO &ruvo);
  // SC-ACTUAL-RATIO on the COMPLIANCE object: the share of zone floor area
  // with actual services.
  void fSC_ACTUAL_RATIO(PROJECTTables &tables, RUVO &ruvo);

  // Building totals, in this order: area, demand, end uses, fuels,
  // renewables, CHP CO2, displaced CO2 and CO2.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // AREA: the floor area of the HVAC systems (m2); a building without any
  // stops the run.
  void fAREA(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fENERGY_DEMAND(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fENERGY_END_USE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fENERGY_FUEL_TYPE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fENERGY_RENEWABLES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fKG_CO2_CHP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fKG_CO2_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void fKG_CO2(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Does nothing; Calc does not call it.
  void fKG_CO2_END_USE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Appends the notional GENERAL object to the notional store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot);
  // MAIN-FUEL-TYPE from the building's heating energy by fuel.
  void fMAIN_FUEL_TYPE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
