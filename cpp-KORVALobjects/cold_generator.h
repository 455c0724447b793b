#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// A cold generator of the cooling systems.
class COLD_GENERATOR : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
