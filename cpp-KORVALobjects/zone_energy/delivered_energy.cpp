/*
 * Adds up a monthly energy keyword over zones and writes such totals to an object. Energy is
 * carried in MJ, and the kWh values are derived from it only at the point of writing.
 */
#include "delivered_energy.h"

#include <cstddef>

#include "store/valuetext.h"
#include "zone/shell_and_core.h"
#include "zone/zone.h"

void WriteDeliveredEnergy(RUVO &store, const int object, const std::string &mj,
                          const std::string &kwh, const DeliveredEnergy &energy) {
  MonthlyValues inKWh{};
  for (std::size_t m = 0; m < inKWh.size(); ++m)
    inKWh[m] = energy.monthly[m] / kMJPerKWh;
  WriteMonthly(store, object, mj + "-M", energy.monthly);
  store.ModKeyNumber(object, mj, energy.annual);
  WriteMonthly(store, object, kwh + "-M", inKWh);
  store.ModKeyNumber(object, kwh, energy.annual / kMJPerKWh);
}

DeliveredEnergy SumOfZones(const RUVO &store, const std::vector<ZONE> &zones,
                           const std::string &keyword, const int compliance) {
  DeliveredEnergy sum;
  for (const ZONE &record : zones) {
    const int zone = record.ObjectIndex();
    if (compliance != kEveryZone && IsShellAssumedZone(store, compliance, zone))
      continue;
    const double weight = store.Vnum(zone, "MULTIPLIER");
    const MonthlyValues values = ReadMonthly(store, zone, keyword);
    for (std::size_t m = 0; m < values.size(); ++m) {
      // 36 MJ in a month of a zone with MULTIPLIER 2 adds 72 to that month and to the annual
      // total, so annual stays the sum of the months. With no zones counted, both remain 0.
      const double weighted = values[m] * weight;
      sum.monthly[m] += weighted;
      sum.annual += weighted;
    }
  }
  return sum;
}
