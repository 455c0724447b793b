/*
 * Keeps a metered-data record's meters by value and declares two steps, Init and Calc, whose
 * bodies do nothing.
 */
#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "meter.h"
#include "ruvo.h"

// Metered energy data with its meters.
class METERED_DATA : public LUMBAObject {
public:
  std::vector<METER> meters;

  void Init(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
