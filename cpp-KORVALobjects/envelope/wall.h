#pragma once
#include <vector>

#include "door.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "smoke_vent.h"
#include "store/ruvo.h"
#include "tm_bridge.h"
#include "window.h"

// A wall, roof or floor of a zone with its openings and its own thermal bridges.
class WALL : public LUMBAObject {
public:
  std::vector<WINDOW> windows;
  std::vector<DOOR> doors;
  std::vector<TM_BRIDGE> bridges;
  std::vector<SMOKE_VENT> smokeVents; // stays empty

  // Normalises ORIENTATION (turned once by BUILD-ORIENTATION, recorded by
  // ROTATED), PITCH and ROOF-PITCH. An orientation outside the codes 1 to 9
  // ends the run.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // NET-AREA (m2): AREA less AREA x MULTIPLIER of every window and door, not below 0.
  void fNET_AREA(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // The wall's calculation: the opening-area check of the actual building,
  // the bridges, windows and doors, then the wall's own steps in order.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // HEIGHT (m): the zone's height for a wall (3 when it is 0), else the square root of AREA.
  void fGEOMETRY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // U-VALUE (W/m2K): Not_U_Values in the 2017 reference building, otherwise
  // the construction's; a floor on the ground with U-VALUE-CORR "NO" by the
  // ground-floor method of EN ISO 13370.
  void fU_VALUE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // CM (kJ/K): the construction's two CM values times NET-AREA, both faces of
  // a surface inside the zone.
  void fCM(PROJECTDefaults &defaults, RUVO &ruvo);

  // H-TR (W/K): b x NET-AREA x U-VALUE plus H-TR x MULTIPLIER of the windows,
  // the own bridges and the doors; U-VALUE-WALL/WIN: area-weighted U-value of
  // the surface with its windows.
  void fH_TR(PROJECTDefaults &defaults, RUVO &ruvo);

  // U-INF-WIND-WALL and U-INF-STACK-WALL: twelve monthly infiltration
  // coefficients per m2 of an external surface (zeros for any other).
  void fU_INF_WIND(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Q-SUN-NT: twelve monthly solar gains of an external opaque surface and
  // its doors, MJ (zeros for any other surface).
  void fQ_SUN_NT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Recommendation of every bridge, window and door; the wall has no rules of its own.
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Appends the notional version of the wall with its openings to the notional store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot);

  // Empties the window, bridge and door lists; nothing calls it.
  void Reset();
  // Does nothing.
  void DtoV();
};
