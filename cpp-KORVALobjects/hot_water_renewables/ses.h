#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A solar thermal system feeding the hot-water generator before it: the header
// is the whole record, every value lives on the objects.
class SES : public LUMBAObject {
public:
  // Irradiation on the collector plane, then the solar heat for the generator.
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Q-RAD-M and Q-RAD of the record's object from its SES-INCLINATION and
  // SES-ORIENTATION; any record with this header layout may run it.
  void fQ_RAD(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;
  // Monthly solar heat Q-SES-HW-M and pump electricity KWH-SES-AUX-M.
  void fQ_SES(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  void Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &source, RUVO &target,
                int object);
};
