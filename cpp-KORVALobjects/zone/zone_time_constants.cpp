// Monthly time constants of the zone's heating and cooling balance.
#include <cstddef>

#include "monthly_values.h"
#include "space.h"

namespace {

// C / 3.6 / H per month (kJ/K over W/K gives hours), H the transmission
// coefficient plus the month's ventilation and infiltration coefficients, then
// the month's extra coefficient; -1 for a month whose H is exactly 0.
MonthlyValues TimeConstants(const double capacity, const double transmission,
                            const MonthlyValues &ventilation, const MonthlyValues &infiltration,
                            const MonthlyValues &extra) {
  MonthlyValues tau{};
  for (std::size_t m = 0; m < tau.size(); ++m) {
    const double H = (transmission + (ventilation[m] + infiltration[m])) + extra[m];
    tau[m] = H == 0 ? -1 : capacity / 3.6 / H;
  }
  return tau;
}

// The second of the zone's two thermal capacities, kJ/K.
double Capacity(const RUVO &ruvo, const int zone) { return ruvo.V1lnum(zone, "CM", 1); }

} // namespace

void SPACE::fTAU_HEAT(PROJECTDefaults &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  WriteMonthly(ruvo, zone, "TAU-HEAT",
               TimeConstants(Capacity(ruvo, zone), ruvo.Vnum(zone, "H-TR"),
                             ReadMonthly(ruvo, zone, "H-VENT-HEAT"),
                             ReadMonthly(ruvo, zone, "H-INF-HEAT"), MonthlyValues{}));
}

void SPACE::fTAU_COOL(PROJECTDefaults &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  WriteMonthly(ruvo, zone, "TAU-COOL",
               TimeConstants(Capacity(ruvo, zone), ruvo.Vnum(zone, "H-TR"),
                             ReadMonthly(ruvo, zone, "H-VENT-COOL"),
                             ReadMonthly(ruvo, zone, "H-INF-COOL"),
                             ReadMonthly(ruvo, zone, "H-VENT-COOL-NC")));
}
