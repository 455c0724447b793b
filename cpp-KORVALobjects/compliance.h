#pragma once
#include <string>

#include "LUMBAObject.h"
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "ruvo.h"
#include "zulkeys.h"

// The building's COMPLIANCE object: run types and regulation results.
class COMPLIANCE : public LUMBAObject {
public:
  ZULKEYS keys; // filled at set-up

  void Init(PROJECTTables &tables, RUVO &ruvo);
  // The compliance pass: U-value statistics, overheating and solar-gain checks.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
            const std::string &inputFile);
  // Appends the notional COMPLIANCE object to the notional store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot);
  // Q50-INF-AVE: area-weighted air permeability of every ZONE object.
  void fCalcInf(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // The compliance program's input file with its key file.
  void fWriteInputFile_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                          const std::string &fileName, const std::string &actualAudit,
                          const std::string &referenceAudit);
};
