// Lighting energy of a zone, in its least form: no lighting energy and no
// lighting gain yet, so that the internal gains step finds its twelve values.
#include "monthly_values.h"
#include "zone.h"

void ZONE::fLIGHT_ENERGY(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const MonthlyValues none{};
  WriteMonthly(ruvo, zone, "LIGHT-ENERGY", none); // kWh/m2
  WriteMonthly(ruvo, zone, "LIGHT-GAIN", none);   // kWh/m2
  WriteMonthly(ruvo, zone, "Q-I-LI", none);       // MJ
}
