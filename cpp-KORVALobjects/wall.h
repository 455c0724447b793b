#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "door.h"
#include "ruvo.h"
#include "smoke_vent.h"
#include "tm_bridge.h"
#include "window.h"

// A wall, roof or floor of a zone with its openings and its own thermal bridges.
class WALL : public LUMBAObject {
public:
  std::vector<WINDOW> windows;
  std::vector<DOOR> doors;
  std::vector<TM_BRIDGE> bridges;
  std::vector<SMOKE_VENT> smokeVents; // stays empty

  // Normalises ORIENTATION (once, recorded by ROTATED), PITCH and ROOF-PITCH.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // NET-AREA (m2): AREA less AREA x MULTIPLIER of every window and door, not below 0.
  void fNET_AREA(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Appends the notional version of the wall with its openings to the notional store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot);

  // Header dump, then the dumps of the bridges, windows and doors.
  void(TEST)() const;
};
