#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// A solar air collector on the walls of the zones it supplies.
class SOLAR_COLLECTOR : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
