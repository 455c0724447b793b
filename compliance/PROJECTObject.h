#pragma once
#include <cstdint>

namespace tolvek {

// Header of every record: store indices around one object of the input.
struct PROJECTObject {
  std::int32_t index = 0;            // store index of the record's own object
  std::int32_t ordinal = 0;          // position among the objects of its class (or its parent)
  std::int32_t parentIndex = 0;      // HVAC_SYSTEM_DATA: store index of its BUILDING-DATA
  std::int32_t parentOrdinal = 0;    // HVAC_SYSTEM_DATA: ordinal of its BUILDING-DATA
  std::int32_t generalIndex = -1;    // last GENERAL before the object (its own in a GENERAL)
  std::int32_t complianceIndex = -1; // last COMPLIANCE before the object
};

} // namespace tolvek
