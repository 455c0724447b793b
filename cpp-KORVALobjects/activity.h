#pragma once
#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"

// An activity: the standard keywords of a use, filled from the activity library.
class ACTIVITY : public LUMBAObject {
public:
  // Fills the activity keywords from the activity library; with GD-TYPE code id 2
  // on the COMPLIANCE object, applies the user's overrides.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity, RUVO &ruvo);
};
