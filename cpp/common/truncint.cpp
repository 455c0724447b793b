/*
 * Tests for NaN and both ends of the range before the cast, whose result is undefined for such
 * values.
 */
#include "truncint.h"

#include <cmath>
#include <limits>

int TruncateToInt(const double x) {
  if (std::isnan(x))
    return 0;
  if (x >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (x <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}
