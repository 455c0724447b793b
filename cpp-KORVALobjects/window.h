#pragma once
#include <vector>

#include <string>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"
#include "tm_bridge.h"

// A window or rooflight of a wall, with its own thermal bridges.
class WINDOW : public LUMBAObject {
public:
  std::vector<TM_BRIDGE> bridges;

  // Working transmittances and the defaults of FRAME-FACTOR and DEV-PROJ-RATIO.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Appends the notional window (kind 1, in a wall) or rooflight (kind 2) of
  // the generated wall named wallName, of area m2 and aspect ratio, for the
  // case notCase; uses no record data.
  static void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                       const std::string &wallName, double area, double aspectRatio, int kind,
                       int notCase, int unused);

  // Appends the notional version of this display window, of area m2 (all of
  // its multiplier together) and aspect ratio, for the case notCase.
  void NotionalDisp(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                    double area, double aspectRatio, int notCase) const;
};
