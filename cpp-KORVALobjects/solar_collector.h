#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// A solar air collector on the walls of the zones it supplies.
class SOLAR_COLLECTOR : public LUMBAObject {
public:
  // The collector's monthly results Q-TOT, Q-TOT-DIRECT (MJ) and KWH-AUX (kWh),
  // which the zones it supplies share out. Least form until the collector
  // model exists: a list of twelve values that the object already holds is
  // kept, any other becomes twelve zeros.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
