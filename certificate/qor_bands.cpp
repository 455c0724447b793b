#include "qor_bands.h"

#include <cmath>

namespace qorgen {

std::size_t BandPosition(const double ratio) {
  for (std::size_t b = 0; b < kBandLimitCount; ++b)
    if (ratio < kBandLimits[b])
      return b;
  return kBandLimitCount;
}

double RatingRatio(const double actual, const double notional) {
  const double quotient = actual / notional;
  return std::round(quotient * 100) / 100;
}

} // namespace qorgen
