// The component set-up passes that a full pass repeats on records already
// built, and the fuel set-up that ends the tree building.
#include "PROJECT.h"

void PROJECT::SetUpAgain(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                         PROJECTDefaults &unloaded, PROJECTTables &guide) {
  for (DHW_GENERATOR &generator : dhwGenerators)
    generator.Init(defaults, tables, ruvo);
  for (CHP_GENERATOR &chp : chpGenerators)
    chp.Init(ruvo);
  for (ACTIVITY &record : activities)
    record.Init(defaults, tables, activity, ruvo);
  // Depth first: a system, its first zone, that zone's walls with their windows,
  // the next zone, and so on.
  for (HVAC &hvac : hvacs) {
    hvac.Init(defaults, tables, ruvo, unloaded, guide);
    for (ZONE &zone : hvac.zones) {
      zone.Init(defaults, tables, activity, ruvo);
      for (WALL &wall : zone.walls) {
        wall.Init(defaults, tables, ruvo);
        for (WINDOW &window : wall.windows)
          window.Init(defaults, tables, ruvo);
      }
    }
  }
  generals.front().Init(tables, ruvo);
  compliances.front().Init(tables, ruvo);
  SetUpFuels(defaults, tables, unloaded, guide);
  ruvo.ListLateFindings();
}

void PROJECT::SetUpFuels(PROJECTDefaults &defaults, PROJECTTables &tables,
                         PROJECTDefaults &unloaded, PROJECTTables &guide) {
  for (HVAC &hvac : hvacs)
    if (!hvac.zones.empty())
      hvac.Init_fuel(defaults, tables, ruvo, unloaded, guide);
  // Every hot-water generator, activated or not.
  for (DHW_GENERATOR &generator : dhwGenerators)
    generator.Init_fuel(defaults, tables, ruvo, unloaded, guide);
}
