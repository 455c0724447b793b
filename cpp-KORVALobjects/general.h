#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "improvement_measure.h"
#include "ruvo.h"

// The building's GENERAL object: project data and the building totals.
class GENERAL : public LUMBAObject {
public:
  std::vector<IMPROVEMENT_MEASURE> measures;

  // District-heating factors into the fuel tables; B-ADDRESS joined from its parts.
  void Init(PROJECTTables &tables, RUVO &ruvo);
  // Building totals: area, demand, end uses, fuels, renewables and CO2.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Appends the notional GENERAL object to the notional store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot);
  // MAIN-FUEL-TYPE from the building's heating energy by fuel.
  void fMAIN_FUEL_TYPE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
