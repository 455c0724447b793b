#pragma once
#include <vector>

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
};
