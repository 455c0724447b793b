/*
 * Rates an efficiency or an energy use against its limits, gives shares in percent and stores the
 * results; only the two Write functions touch the store.
 */
#include "rec_hvac_ratings.h"

#include "recommendation_records/rec_measure.h"
#include "store/valuetext.h"

const char *EfficiencyRating(const double value, const double good, const double fair) {
  // Written as a negated comparison so that a NaN also gives NOT APPLICABLE.
  if (!(value > 0))
    return kNotApplicable;
  return PerformanceRating(value, good, fair);
}

const char *ScaledRating(const double a, const double b, const double scale) {
  if (!(a > 0))
    return kNotApplicable;
  if (a < b)
    return "GOOD";
  // With b 100 and scale 1.5, an a of 100 is FAIR and 150 is POOR.
  return a < b * scale ? "FAIR" : "POOR";
}

const char *MultiplierRating(const double a, const double b, const double good, const double fair) {
  if (!(a > 0))
    return kNotApplicable;
  if (a < good * b)
    return "GOOD";
  return a < fair * b ? "FAIR" : "POOR";
}

double PercentOf(const double part, const double total) {
  return total == 0 ? 0 : part / total * 100;
}

void WriteRating(RUVO &store, const int object, const char *keyword, const char *rating) {
  store.ModKey(object, keyword, rating);
}

void WriteNumber(RUVO &store, const int object, const char *keyword, const double value) {
  store.ModKeyNumber(object, keyword, value);
}
