#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A fan of a zone: the header is the whole record. No step of the run calls
// its operations.
class FAN : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // P-EFF-CONNECT W: P-SHAFT x the flow-control factor of T019 (row the
  // zone's SYSTEM-TYPE id, column FLOW-CTRL-TYPE id) over the motor
  // efficiency 1000 x P-SHAFT / (FAN-U-ELE x FAN-I x k), 1 without electrical
  // power; k is POWER-FACTOR for FAN-TYPE id 2, POWER-FACTOR x sqrt 3 for id
  // 3, else 1.
  void fP_EFF_CONNECT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Appends a copy with P-SHAFT and MULTIPLIER to the notional store;
  // position is the actual object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);
};
