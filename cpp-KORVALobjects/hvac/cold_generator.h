#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A cold generator named by zones. The run calls only Calc and
// Recommendation, which do nothing; the other operations are kept for the
// cooling method but no step calls them.
class COLD_GENERATOR : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);

  // AREA-COOLED m2: AREA x MULTIPLIER of every zone whose COLD-GENERATOR
  // list names this generator, once for each time it is named.
  void fAREA(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // GEN-EFF by TYPE id 1 to 5 from T029, D018 and T001; nothing for another id.
  void fGEN_EFF(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // GEN-COP (D045 for TYPE id 5, else D043, when not given) and GEN-CAP-NORM
  // W/m2; nothing when AREA-COOLED is 0 or the TYPE id is not 1 to 5.
  void fGEN_CAP_NORM(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Appends a copy with GEN-CAP and MULTIPLIER to the notional store;
  // position is the actual object's index in the input store.
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot,
                int position);
};
