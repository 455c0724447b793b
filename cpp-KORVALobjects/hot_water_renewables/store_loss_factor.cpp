/*
 * Works out the loss of a store in two steps: a factor per litre and day from insulation type and
 * thickness, then a monthly loss from that factor, the served area and the volume.
 */
#include "store_loss_factor.h"

#include <cmath>

#include "records/code_ids.h"

double StoreLossFactor(const PROJECTDefaults &defaults, const int insulationType,
                       double thickness) {
  // A negative thickness would shrink the denominators below and inflate the factor.
  if (thickness < 0)
    thickness = 0;
  switch (insulationType) {
  case kStoreLossFixed:
    return defaults.Value("DHW_4");
  case kStoreFactoryInsulated:
    return defaults.Value("DHW_11") +
           defaults.Value("DHW_12") / (defaults.Value("DHW_13") + thickness);
  case kStoreLooseJacket:
    return defaults.Value("DHW_11") +
           defaults.Value("DHW_14") / (defaults.Value("DHW_15") + thickness);
  default:
    return 0;
  }
}

double MonthlyStoreLoss(const PROJECTDefaults &defaults, const double servedArea,
                        const double factor, const double volume) {
  // About 30.42 days, so the loss is the same for each month.
  constexpr double kDaysOfAverageMonth = 365.0 / 12.0;
  // Cube roots, so that a negative term never gives NaN.
  return std::cbrt(defaults.Value("DHW_10") * servedArea) * factor * kDaysOfAverageMonth *
         std::cbrt(volume * volume);
}
