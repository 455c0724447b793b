#include "cchp_generator.h"

#include <string>

#include "header_objects.h"
#include "monthly_values.h"

void CHP_GENERATOR::Init(RUVO &ruvo) {
  const int chp = ObjectIndex();
  // Each calculation of the store adds its zones' and generators' fuel from zero.
  for (const char *keyword : {"Q-DEM-HEAT-M", "Q-DEM-HEATCOOL-M", "Q-DEM-DHW-M", "KWH-HEAT-M",
                              "KWH-HEATCOOL-M", "KWH-DHW-M"})
    WriteMonthly(ruvo, chp, keyword, MonthlyValues{});
  ruvo.ModKey(HeaderGeneral(*this, ruvo), "CHP-POS", std::to_string(chp));
}

void CHP_GENERATOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &, PROJECTTables &) {}
