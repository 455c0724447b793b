// A hot-water generator's efficiency within what its kind can do, and a
// store's standing loss within what its volume can lose.
#include <string>

#include "calculated_check.h"
#include "physical_bounds.h"
#include "plant_kind.h"
#include "records/code_ids.h"
#include "store/valuetext.h"

namespace {

void Efficiency(const RUVO &store, const int g, Breaches &found) {
  if (!(store.Vnum(g, "KWH-DHW") > 0))
    return;
  const double bound = MostHeatPerEnergyOfHotWater(store, g);
  const double efficiency = store.Vnum(g, "HEAT-GEN-EFF");
  if (bound != 0 && Exceeds(efficiency, bound))
    found.push_back({ObjectText(store, g), "HEAT-GEN-EFF", "is " + NumberText(efficiency),
                     "above the " + NumberText(bound) +
                         " its kind of generator can deliver per unit of energy drawn",
                     "DHW-GEN-SEFF (or HVAC-SYSTEM-EFF), HEAT-GEN-TYPE and HEAT-SOURCE"});
}

// A store of no volume holds no heat to lose. (A store of some volume has
// no bound of its own: its shape sets its surface.)
void Store(const RUVO &store, const int g, Breaches &found) {
  if (store.Vcodid(g, "STORE-SYSTEM") != kDhwStorage)
    return;
  const double volume = store.Vnum(g, "STORE-VOL"); // l
  const double loss = store.Vnum(g, "STORE-LOSS");  // MJ per average month
  if (volume != 0 || !Exceeds(loss, 0))
    return;
  found.push_back({ObjectText(store, g), "STORE-LOSS",
                   "is " + NumberText(loss) + " MJ a month for a store of 0 l",
                   "above the 0 a store of no volume can lose", "STORE-LOSS and STORE-VOL"});
}

} // namespace

void CheckHotWaterPlant(const PROJECT &project, Breaches &found) {
  const RUVO &store = project.ruvo;
  for (const DHW_GENERATOR &generator : project.dhwGenerators) {
    Efficiency(store, generator.ObjectIndex(), found);
    Store(store, generator.ObjectIndex(), found);
  }
}
