#pragma once
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// The project and its assessor; decides nothing.
struct GENERAL : PROJECTObject {
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
};

} // namespace tolvek
