// A CHP unit's heat and electricity per unit of its fuel: at most the fuel,
// both as the unit makes them and as the systems it serves count its heat.
#include <string>

#include "calculated_check.h"
#include "physical_bounds.h"
#include "plant_kinds.h"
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

// A system's ratio `over` / `under`, 1 where `under` is 0, as the zones'
// steps take it.
double Ratio(const RUVO &store, const int system, const char *over, const char *under) {
  const double u = store.Vnum(system, under);
  return u != 0 ? store.Vnum(system, over) / u : 1;
}

// The cold a trigeneration unit's heat gives each system's zones per unit
// of its fuel, within what its heat through a heat-driven chiller can give.
void ColdThroughSystems(const PROJECT &project, const int chp, Breaches &found) {
  const RUVO &store = project.ruvo;
  if (!(store.Vnum(chp, "KWH-HEATCOOL") > 0) ||
      store.Vcod(chp, "TRIGENERATION") != kChpTrigeneration.word)
    return;
  const double seer = store.Vnum(chp, "HEAT-SEER");
  for (const HVAC &hvac : project.hvacs) {
    const int s = hvac.ObjectIndex();
    if (hvac.zones.empty() || store.Vcod(s, "CHP") != kSystemChp.word)
      continue;
    const double cold = seer * Ratio(store, s, "HEAT-SSEFF", "HEAT-GEN-SEFF") *
                        store.Vnum(chp, "COOL-SEER") *
                        Ratio(store, s, "COOL-SSEER", "COOL-GEN-SEER");
    const double most =
        MostChpColdPerFuel(seer, store.Vnum(chp, "HEAT-POWER-RATIO"), HasFreeCooling(store, s));
    if (Exceeds(cold, most))
      found.push_back(
          {ObjectText(store, chp),
           "cold per unit of fuel to HVAC-SYSTEM [" + store.ObjectAt(s).name + "]",
           "is " + NumberText(cold),
           "above the " + NumberText(most) + " its heat gives through a heat-driven chiller",
           "its HEAT-SEER, COOL-SEER and HEAT-POWER-RATIO with the system's "
           "HEAT-SSEFF, HEAT-GEN-SEFF, COOL-SSEER and COOL-GEN-SEER"});
  }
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
    ColdThroughSystems(project, chp, found);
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
