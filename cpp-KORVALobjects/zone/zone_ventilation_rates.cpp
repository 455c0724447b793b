// Ventilation data that the HVAC system gives its zones before their balance:
// the system's heat recovery and the mechanical and natural outdoor-air rates.
#include <cstddef>

#include "building_kind.h"
#include "header_objects.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "space.h"
#include "store/valuetext.h"
#include "zone_ventilation.h"

void SPACE::fVENT_ZONE_HVAC(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  if (ruvo.Vcodid(zone, "VENT-ZONE-HVAC") != kVentilatedBySystem)
    return;
  // The generated buildings keep the zone's own heat recovery.
  if (!IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo)))
    return;
  const int system = ParentIndex();
  ruvo.ModKey(zone, "HEAT-REC-SYSTEM", ruvo.Vcod(system, "HEAT-REC-SYSTEM"));
  ruvo.ModKeyNumber(zone, "HEAT-REC-SEFF", ruvo.Vnum(system, "HEAT-REC-SEFF"));
  ruvo.ModKey(zone, "HEAT-REC-VAR-EFF", ruvo.Vcod(system, "HEAT-REC-VAR-EFF"));
}

void SPACE::fU_V_M(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  MonthlyValues rates = ReadMonthly(ruvo, zone, "OA-FLOW-PERS");
  // Monthly totals spread over the occupied hours; a month without any gets 0.
  if (ruvo.Vcod(zone, "ACT-DBS-ACU") == "YES") {
    const MonthlyValues hours = ReadMonthly(ruvo, zone, "OCC-T-HOURS");
    for (std::size_t m = 0; m < rates.size(); ++m)
      rates[m] = hours[m] != 0 ? rates[m] / hours[m] : 0;
  }
  const MonthlyValues none{};
  const bool mechanical = ruvo.Vcod(zone, "Q-V-TYPE") == "Mechanical";
  const MonthlyValues &M = mechanical ? rates : none;
  const MonthlyValues &N = mechanical ? none : rates;
  WriteMonthly(ruvo, zone, "U-V-M-HEAT", M);
  WriteMonthly(ruvo, zone, "U-V-M-COOL", M);
  WriteMonthly(ruvo, zone, "U-V-N-HEAT", N);
  WriteMonthly(ruvo, zone, "U-V-N-COOL", N);
}

void SPACE::fF_VENT_M(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const bool cools = tables.Value("tSYS_COOL", 1, ruvo.Vcodid(ParentIndex(), "TYPE")) == 1;
  const MonthlyValues hours = ReadMonthly(ruvo, zone, cools ? "SYS-T-HOURS" : "SYS-HEAT-T-HOURS");
  const MonthlyValues days = MonthlyRow(tables, "NJ");
  MonthlyValues fraction{};
  for (std::size_t m = 0; m < fraction.size(); ++m)
    fraction[m] = defaults.Value("dF_Vent") / (days[m] * 24) * hours[m];
  WriteMonthly(ruvo, zone, "F-VENT-M", fraction);
}
