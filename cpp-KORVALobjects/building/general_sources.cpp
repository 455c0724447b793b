/*
 * Gives one object's monthly auxiliary electricity to the building's end-use and fuel sums. True
 * means the kind has such electricity, even if the months are all zero.
 */
#include "general_sources.h"

#include <cstddef>

#include "object_kinds.h"

namespace {

// The marker of a month whose pump power could not be derived.
constexpr double kPumpPowerUnknown = -1;

bool ServesNoArea(const RUVO &store, const int object) {
  return store.Vnum(object, "AREA-SERVED") == 0;
}

} // namespace

bool AuxiliaryElectricity(const RUVO &store, const int object, MonthlyValues &kwh) {
  switch (store.ObjectAt(object).classindex) {
  case kKindDhwGenerator:
    kwh = MonthlyValues{};
    if (ServesNoArea(store, object))
      return true;
    kwh = ReadMonthly(store, object, "SEC-PUMP-ENERGY");
    // A marker left in would take 1 kWh off the sums: 12, -1 and 10 give 22, not 21.
    for (double &month : kwh)
      if (month == kPumpPowerUnknown)
        month = 0;
    return true;
  case kKindSolarSystem: {
    kwh = MonthlyValues{};
    if (ServesNoArea(store, object))
      return true;
    // Applied here because the callers add the months unscaled.
    const double multiplier = store.Vnum(object, "MULTIPLIER");
    kwh = ReadMonthly(store, object, "KWH-SES-AUX-M");
    for (double &month : kwh)
      month *= multiplier;
    return true;
  }
  case kKindSolarCollector:
    kwh = ReadMonthly(store, object, "KWH-AUX");
    return true;
  default:
    return false;
  }
}
