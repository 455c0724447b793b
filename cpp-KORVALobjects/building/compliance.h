#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/zulkeys.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// The building's COMPLIANCE object: run types and regulation results.
class COMPLIANCE : public LUMBAObject {
public:
  ZULKEYS keys; // filled at set-up

  // Nothing to set up.
  void Init(PROJECTTables &tables, RUVO &ruvo);
  // The compliance pass, in this order: the envelope U-value statistics, the
  // overheating flag and the solar-gain flag. The input file is not used.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
            const std::string &inputFile);
  // Appends the notional COMPLIANCE object to the notional store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot);
  // Q50-INF-AVE: area-weighted air permeability of every ZONE object.
  void fCalcInf(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // The 63 envelope U-value statistics by element class and orientation.
  void fU_VALUES_INF(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // OVERHEAT-RISK "YES" when some zone is at risk of overheating.
  void fOVERHEAT_CHECK(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // SOLAR-GAIN-CHECK "YES" when some zone's SOLAR-GAIN-CHECK holds code id 1.
  void fSOLAR_GAIN_CHECK(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Does nothing; nothing calls it.
  void fIF_RB_CHECK(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // The compliance program's input file with its key file: the banner, the
  // objects below, then the two audit texts, written only when complete.
  void fWriteInputFile_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                          const std::string &fileName, const std::string &actualAudit,
                          const std::string &referenceAudit);
  // Its GENERAL object "TOLVEK-PROJECT" with the edition stamps and its
  // COMPLIANCE object "KORVALIE".
  std::string fINIT_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // CHECK1: CO2 and primary energy per m2 of the actual and 2017 reference
  // buildings with the coefficients and the renewable energy ratio.
  std::string fCHECK1_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // The fabric and services objects and the per-zone solar objects.
  std::string fCHECK2_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  std::string fCHECK3_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // CHECK4 and CHECK5 without keywords; CHECK6 with the stored renewable
  // energy items unchanged.
  std::string fCHECK4_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  std::string fCHECK5_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  std::string fCHECK6_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};
