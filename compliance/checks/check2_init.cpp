/*
 * Copies the U-value and air-permeability figures of one object from the store into the record's
 * fields, where CheckFabric later compares them with the limits. The record's index must be set
 * beforehand.
 */
#include "CHECK2.h"
#include "store/ruvo.h"

namespace tolvek {

// Has to run before Calc: a field left at its default 0 passes against a limit of 0 or more.
void CHECK2::Init(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  wallUAve = store.Vnum(index, "WALL-U-AVE");
  wallUMax = store.Vnum(index, "WALL-U-MAX");
  roofUAve = store.Vnum(index, "ROOF-U-AVE");
  roofUMax = store.Vnum(index, "ROOF-U-MAX");
  pRoofUAve = store.Vnum(index, "P-ROOF-U-AVE");
  pRoofUMax = store.Vnum(index, "P-ROOF-U-MAX");
  fRoofUAve = store.Vnum(index, "F-ROOF-U-AVE");
  fRoofUMax = store.Vnum(index, "F-ROOF-U-MAX");
  floorUAve = store.Vnum(index, "FLOOR-U-AVE");
  floorUMax = store.Vnum(index, "FLOOR-U-MAX");
  winRoofUAve = store.Vnum(index, "WINROOF-U-AVE");
  winRoofUMax = store.Vnum(index, "WINROOF-U-MAX");
  pDoorUAve = store.Vnum(index, "P-DOOR-U-AVE");
  pDoorUMax = store.Vnum(index, "P-DOOR-U-MAX");
  vDoorUAve = store.Vnum(index, "V-DOOR-U-AVE");
  vDoorUMax = store.Vnum(index, "V-DOOR-U-MAX");
  hDoorUAve = store.Vnum(index, "H-DOOR-U-AVE");
  hDoorUMax = store.Vnum(index, "H-DOOR-U-MAX");
  q50Inf = store.Vnum(index, "Q50-INF");
}

} // namespace tolvek
