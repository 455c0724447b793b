#pragma once
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// One HVAC system of a fabric and services check.
struct CHECK2_HVAC : PROJECTObject {
  void Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &);
};

} // namespace tolvek
