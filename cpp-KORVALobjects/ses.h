#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// A solar thermal system feeding a hot-water generator: the header is the whole record.
class SES : public LUMBAObject {
public:
  // The solar heat for the generator: not calculated yet, the system's
  // Q-SES-HW-M and the generator's STORE-VOL-SES stay as they are.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
