#pragma once
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// Overheating results, decided by the engine.
struct CHECK4 : PROJECTObject {
  void Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
};

} // namespace tolvek
