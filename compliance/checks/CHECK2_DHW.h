#pragma once
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// One hot-water generator of a fabric and services check.
struct CHECK2_DHW : PROJECTObject {
  void Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &);
};

} // namespace tolvek
