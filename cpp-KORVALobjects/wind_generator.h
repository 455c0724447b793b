#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// A wind turbine: hub-height wind speed, energy produced and displaced CO2.
class WIND_GENERATOR : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
