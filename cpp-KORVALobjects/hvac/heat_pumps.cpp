/*
 * Tells whether a heat source id, or a hot-water generator type, means a heat pump, using shared
 * code ids.
 */
#include "heat_pumps.h"

#include "records/code_ids.h"

bool IsHeatPumpSource(const int heatSource) {
  for (const CodeWord &pump : kHeatPumpCodeIds)
    if (heatSource == pump)
      return true;
  return false;
}

bool IsHeatPumpSourceOrType(const int heatSource, const int generatorType) {
  return IsHeatPumpSource(heatSource) || generatorType == kDhwHeatPumpType;
}
