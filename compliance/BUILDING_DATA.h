#pragma once
#include <deque>

#include "HVAC_SYSTEM_DATA.h"
#include "PROJECTObject.h"

namespace tolvek {

// The data sheet of the actual or the reference building, with its systems.
struct BUILDING_DATA : PROJECTObject {
  std::deque<HVAC_SYSTEM_DATA> hvacSystems;
};

} // namespace tolvek
