#pragma once
#include <deque>

#include "CHECK2_CHP.h"
#include "CHECK2_DHW.h"
#include "CHECK2_HVAC.h"
#include "CHECK2_ZONE.h"
#include "PROJECTObject.h"

class PROJECTDefaults;
class PROJECTTables;
class RUVO;

namespace tolvek {

// Fabric, air-permeability and building-services criteria, with the records
// of the systems, generators, zones and CHP plants that follow it in the input.
struct CHECK2 : PROJECTObject {
  std::deque<CHECK2_HVAC> hvacs;
  std::deque<CHECK2_DHW> dhws;
  std::deque<CHECK2_CHP> chps;
  std::deque<CHECK2_ZONE> zones;

  void Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
  void Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
  void(TEST)() {}
};

} // namespace tolvek
