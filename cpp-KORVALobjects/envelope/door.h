#pragma once
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"
#include "tm_bridge.h"

// A door of a wall, with its own thermal bridges. Its results describe one
// door; the wall and the zone apply its MULTIPLIER.
class DOOR : public LUMBAObject {
public:
  std::vector<TM_BRIDGE> bridges;

  // The door's calculation: its bridges, then U-value, capacity, transmission
  // coefficient and solar gain, each read back from the store by the next.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // U-VALUE (W/m2K): Not_U_Values by door kind in the 2017 reference
  // building, otherwise the construction's.
  void fU_VALUE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // CM (kJ/K): the construction's two CM values times AREA.
  void fCM(PROJECTDefaults &defaults, RUVO &ruvo);

  // H-TR (W/K): b x AREA x U-VALUE plus the bridges' H-TR x MULTIPLIER.
  void fH_TR(PROJECTDefaults &defaults, RUVO &ruvo);

  // Q-SUN-NT: twelve monthly opaque solar gains, MJ.
  void fQ_SUN_NT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Recommendation of every bridge; the door proposes no measure.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Empties the bridge list; nothing calls it.
  void Reset();
  // Does nothing.
  void DtoV();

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
