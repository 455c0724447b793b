// The zone's electricity for equipment and for lighting, MJ: delivered energy,
// before any primary-energy factor.
#include <cstddef>

#include "delivered_energy.h"
#include "monthly_values.h"
#include "zone/zone.h"

void ZONE::fQ_PRIM_EQUP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  // Sensible and latent equipment gains, both in full.
  const MonthlyValues s = ReadMonthly(ruvo, zone, "EQUP-HG-SEN");
  const MonthlyValues l = ReadMonthly(ruvo, zone, "EQUP-HG-LAT");
  const double A = ruvo.Vnum(zone, "AREA");
  DeliveredEnergy E;
  for (std::size_t m = 0; m < E.monthly.size(); ++m) {
    // Gains given as monthly totals (D008ACU, MJ per Wh) or as a daily power
    // over the month's days (D008 x NJ, W x days to MJ).
    if (ruvo.Vcod(zone, "ACT-DBS-ACU") == "YES")
      E.monthly[m] = (s[m] + l[m]) * A * defaults.Value("D008ACU");
    else
      E.monthly[m] = (s[m] + l[m]) * defaults.Value("D008") *
                     tables.Value("NJ", 1, static_cast<int>(m) + 1) * A;
    E.annual += E.monthly[m];
  }
  WriteDeliveredEnergy(ruvo, zone, "Q-PRIM-EQUP", "KWH-EQUP", E);
}

void ZONE::fQ_PRIM_LI(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  // Lighting energy per m2 of zone area, kWh/m2.
  const MonthlyValues e = ReadMonthly(ruvo, zone, "LIGHT-ENERGY");
  DeliveredEnergy L;
  for (std::size_t m = 0; m < L.monthly.size(); ++m) {
    L.monthly[m] = kMJPerKWh * e[m] * ruvo.Vnum(zone, "AREA");
    L.annual += L.monthly[m];
  }
  WriteDeliveredEnergy(ruvo, zone, "Q-PRIM-LI", "KWH-LI", L);
}
