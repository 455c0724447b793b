#pragma once
#include "PROJECTObject.h"

namespace tolvek {

// One HVAC system of a building's data sheet.
struct HVAC_SYSTEM_DATA : PROJECTObject {};

} // namespace tolvek
