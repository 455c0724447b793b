/*
 * Gives each linear thermal bridge its heat-transfer coefficient and stores it in the bridge's own
 * record. CalcBridges has to run before the owning wall or window forms its H-TR, because that sum
 * reads the stored values.
 */
#include "tm_bridge.h"

#include "store/valuetext.h"

void TM_BRIDGE::Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void TM_BRIDGE::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) { fH_TR(ruvo); }

void TM_BRIDGE::fH_TR(RUVO &ruvo) {
  const int bridge = ObjectIndex();
  // PSI 0.05 and L 12 store 0.6 W/K; the bridge's MULTIPLIER is left to the owner's sum.
  ruvo.ModKeyNumber(bridge, "H-TR", ruvo.Vnum(bridge, "PSI") * ruvo.Vnum(bridge, "L"));
}

void TM_BRIDGE::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void TM_BRIDGE::Notional(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, RUVO &ruvoNot,
                         const int position) {
  ruvoNot.objects.push_back(ruvo.ObjectAt(position));
}

void CalcBridges(std::vector<TM_BRIDGE> &bridges, PROJECTDefaults &defaults, PROJECTTables &tables,
                 RUVO &ruvo) {
  for (TM_BRIDGE &bridge : bridges)
    bridge.Calc(defaults, tables, ruvo);
}

void RecommendBridges(std::vector<TM_BRIDGE> &bridges, PROJECTDefaults &defaults,
                      PROJECTTables &tables, RUVO &ruvo) {
  for (TM_BRIDGE &bridge : bridges)
    bridge.Recommendation(defaults, tables, ruvo);
}
