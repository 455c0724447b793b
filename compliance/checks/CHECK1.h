#pragma once
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// Energy, CO2 and renewable energy criterion of the building.
struct CHECK1 : PROJECTObject {
  void Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
  // Limits and verdicts of the coefficients and the renewable energy ratio.
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &);
};

} // namespace tolvek
