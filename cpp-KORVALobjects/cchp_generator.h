#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// A combined heat and power generator.
class CHP_GENERATOR : public LUMBAObject {
public:
  // Monthly lists set to zeros and the CHP object's index recorded on GENERAL.
  void Init(RUVO &ruvo);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);
};
