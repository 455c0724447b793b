#pragma once
#include <vector>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "meter.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// Metered energy data with its meters. They are kept with the building and
// change none of its results.
class METERED_DATA : public LUMBAObject {
public:
  std::vector<METER> meters;

  // Nothing to set up or calculate; Calc leaves the meters alone.
  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // Empties the meter list; nothing calls it.
  void Reset();
  // Does nothing.
  void DtoV();
};
