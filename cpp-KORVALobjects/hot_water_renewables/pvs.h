#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A photovoltaic system: radiation on the panel, electricity produced and displaced CO2.
class PVS : public LUMBAObject {
public:
  // Irradiation on the array plane, then the electricity.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Monthly electricity in MJ and kWh and the displaced CO2, EN 15316-4-6.
  void fQ_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
