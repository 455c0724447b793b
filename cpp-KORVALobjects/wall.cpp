/*
 * Works out a wall's net area from the store records of its openings, and dumps the wall with the
 * bridges, windows and doors it holds.
 */
#include "wall.h"

#include "platform/numtext.h"

void WALL::Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void WALL::fNET_AREA(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  double area = ruvo.Vnum(ObjectIndex(), "AREA");
  for (const WINDOW &window : windows)
    area -= ruvo.Vnum(window.ObjectIndex(), "AREA") * ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER");
  for (const DOOR &door : doors)
    area -= ruvo.Vnum(door.ObjectIndex(), "AREA") * ruvo.Vnum(door.ObjectIndex(), "MULTIPLIER");
  // Openings of 12 m2 in a 10 m2 wall would leave -2; the result is held at 0.
  if (area < 0)
    area = 0;
  ruvo.ModKey(ObjectIndex(), "NET-AREA", FormatNumber(area));
}

void WALL::TEST() const {
  LUMBAObject::TEST();
  for (const TM_BRIDGE &bridge : bridges)
    bridge.TEST();
  for (const WINDOW &window : windows)
    window.TEST();
  for (const DOOR &door : doors)
    door.TEST();
}
