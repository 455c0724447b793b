#pragma once
#include "sentinels.h"

namespace qorgen {

// True for a stored number that is a marker for "no value", which what
// people read shows as "-".
inline bool IsMarkerValue(const double value) {
  return value == kMissingValue || value == kNotGiven || value == kNoCode;
}

} // namespace qorgen
