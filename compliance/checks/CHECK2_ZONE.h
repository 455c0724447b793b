#pragma once
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// One zone of a fabric and services check.
struct CHECK2_ZONE : PROJECTObject {
  void Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &);
};

} // namespace tolvek
