#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"
#include "ses.h"

// A hot-water generator with the solar thermal systems that feed it.
class DHW_GENERATOR : public LUMBAObject {
public:
  std::vector<SES> solarSystems;
  bool flag = true; // true at set-up

  // Validates and normalises the bivalent sources.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // NOT-FUEL "GAS" on the GENERAL object when the generator burns natural gas.
  void Init_fuel(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                 PROJECTDefaults &unloaded, PROJECTTables &guide);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, PROJECTTables &guide);
  // Appends the notional generator to the notional store; position is the
  // actual generator object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);
};
