/*
 * Rounds the ratio of two figures and finds its band by trying the limits in rising order.
 */
#include "qor_bands.h"

#include "common/auxiliar.h"

namespace qorgen {

// A ratio of 0.5 passes the first three limits and returns 3, which is B1.
std::size_t BandPosition(const double ratio) {
  for (std::size_t b = 0; b < kBandLimitCount; ++b)
    if (ratio < kBandLimits[b])
      return b;
  return kBandLimitCount;
}

double RatingRatio(const double actual, const double notional) {
  const double quotient = actual / notional;
  return redondea(quotient, 2);
}

} // namespace qorgen
