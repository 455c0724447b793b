#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"
#include "tm_bridge.h"

// A door of a wall, with its own thermal bridges.
class DOOR : public LUMBAObject {
public:
  std::vector<TM_BRIDGE> bridges;

  // Append the notional personnel, high-usage entrance and vehicle access
  // door that stands for this door, of area m2 (all of its multiplier
  // together); the case notCase is not read.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                double area, int notCase) const;
  void NotionalHdoor(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                     double area, int notCase) const;
  void NotionalVdoor(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                     double area, int notCase) const;
};
