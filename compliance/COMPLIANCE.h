#pragma once
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// The regulation and stage of the check; decides nothing.
struct COMPLIANCE : PROJECTObject {
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
};

} // namespace tolvek
