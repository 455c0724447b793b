#pragma once
#include <string>
#include <vector>

#include "monthly_values.h"
#include "store/ruvo.h"

class ZONE;

// MJ per kWh.
inline constexpr double kMJPerKWh = 3.6;

// Energy delivered for one end use, MJ: twelve months and the annual total
// summed from the unrounded months.
struct DeliveredEnergy {
  MonthlyValues monthly{};
  double annual = 0;
};

// Writes, in this order, <mj>-M, <mj>, <kwh>-M and <kwh>: the MJ values, then
// the same over 3.6 (Q-PRIM-COOL-M, Q-PRIM-COOL, KWH-COOL-M, KWH-COOL).
void WriteDeliveredEnergy(RUVO &store, int object, const std::string &mj, const std::string &kwh,
                          const DeliveredEnergy &energy);

// Sum over the zones in list order of each zone's twelve monthly values x
// its MULTIPLIER; with a COMPLIANCE object the shell-assumed zones are left
// out, with -1 every zone counts. A list of fewer than twelve values stops
// the run with the store's list message.
DeliveredEnergy SumOfZones(const RUVO &store, const std::vector<ZONE> &zones,
                           const std::string &keyword, int compliance);
inline constexpr int kEveryZone = -1;
