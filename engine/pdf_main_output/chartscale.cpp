/*
 * Rounds a value up to an axis maximum: 37 with k = 5 gives 40.
 */
#include "chartscale.h"

#include <cmath>

double AxisMaximum(const double V, const int k) {
  const double e = std::floor(std::log10(V)) - 1;
  const double step = k * std::pow(10.0, e);
  return step * std::ceil(V / step);
}
