// The zone's pump auxiliary energy and hot-water demand in their least form,
// until the delivered-energy and hot-water steps are built: zeros only.
#include "monthly_values.h"
#include "zone.h"

void ZONE::fQ_AUX(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  WriteMonthly(ruvo, zone, "KWH-PUMP-AUX-M", MonthlyValues{});
  ruvo.ModKey(zone, "METERING", "1");
}

void ZONE::fQ_DHW(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  WriteMonthly(ruvo, zone, "Q-DHW", MonthlyValues{});
  WriteMonthly(ruvo, zone, "Q-DHW-CORR", MonthlyValues{});
  WriteMonthly(ruvo, zone, "DHW-DIST-LOSS", MonthlyValues{});
}
