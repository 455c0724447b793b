#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// A photovoltaic system: radiation on the panel, electricity produced and displaced CO2.
class PVS : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
