#pragma once
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A linear thermal bridge of a wall, a window or a door.
class TM_BRIDGE : public LUMBAObject {
public:
  int spare = 0; // 0 when the record is made; nothing reads it

  // Does nothing; nothing calls it.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // The bridge's calculation: its heat-transfer coefficient.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // H-TR (W/K) = PSI (W/mK) x L (m).
  void fH_TR(RUVO &ruvo);

  // Proposes no measure.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Appends an unchanged copy of the object at `position` of the actual store
  // to the notional store. Generated buildings carry no bridges, so nothing
  // calls it.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);
};

// Calc of every bridge of a list, in list order.
void CalcBridges(std::vector<TM_BRIDGE> &bridges, PROJECTDefaults &defaults, PROJECTTables &tables,
                 RUVO &ruvo);

// Recommendation of every bridge of a list, in list order.
void RecommendBridges(std::vector<TM_BRIDGE> &bridges, PROJECTDefaults &defaults,
                      PROJECTTables &tables, RUVO &ruvo);
