// A CHP unit's heat and electricity per unit of its fuel: at most the fuel,
// both as the unit makes them and as the systems it serves count its heat.
#include <string>

#include "calculated_check.h"
#include "physical_bounds.h"
#include "records/code_ids.h"
#include "store/valuetext.h"

namespace {

void Output(const RUVO &store, const int chp, const double heatPerFuel, const std::string &where,
            const char *keywords, Breaches &found) {
  const double ratio = store.Vnum(chp, "HEAT-POWER-RATIO");
  const double power = ratio > 0 ? store.Vnum(chp, "HEAT-SEER") / ratio : 0;
  const double output = heatPerFuel + power;
  if (Exceeds(output, kMostChpOutputPerFuel))
    found.push_back({ObjectText(store, chp), "heat and electricity per unit of fuel" + where,
                     "are " + NumberText(output) + " (heat " + NumberText(heatPerFuel) +
                         ", electricity " + NumberText(power) + ")",
                     "above the fuel's own energy", keywords});
}

} // namespace

void CheckChpUnits(const PROJECT &project, Breaches &found) {
  const RUVO &store = project.ruvo;
  for (const CHP_GENERATOR &unit : project.chpGenerators) {
    const int chp = unit.ObjectIndex();
    const double fuel =
        store.Vnum(chp, "KWH-HEAT") + store.Vnum(chp, "KWH-HEATCOOL") + store.Vnum(chp, "KWH-DHW");
    if (!(fuel > 0))
      continue;
    const double seer = store.Vnum(chp, "HEAT-SEER");
    Output(store, chp, seer, "", "its HEAT-SEER and HEAT-POWER-RATIO", found);
    if (!(store.Vnum(chp, "KWH-HEAT") > 0))
      continue;
    // The space heat it gives a system, in the terms of that system's distribution.
    for (const HVAC &hvac : project.hvacs) {
      const int s = hvac.ObjectIndex();
      if (hvac.zones.empty() || store.Vcod(s, "CHP") != kSystemChp.word)
        continue;
      const double generator = store.Vnum(s, "HEAT-GEN-SEFF");
      const double heat = generator != 0 ? store.Vnum(s, "HEAT-SSEFF") / generator * seer : seer;
      Output(store, chp, heat, " to HVAC-SYSTEM [" + store.ObjectAt(s).name + "]",
             "its HEAT-SEER and HEAT-POWER-RATIO with the system's HEAT-SSEFF and HEAT-GEN-SEFF",
             found);
    }
  }
}
