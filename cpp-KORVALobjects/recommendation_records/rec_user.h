#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// An assessor's recommendation (a REC-USER object): the header is the whole record.
class REC_USER : public LUMBAObject {
public:
  // Turns an entry that names a catalogue code into its six-number code list
  // on the object it concerns (the REC-PROJECT object for the whole
  // building): { 1, -1, -1, -1, -1, n } for an exclusion, { 3, energy
  // impact, CO2 impact, payback, grade, n } for an inclusion, -1 for a value
  // not stated, n this entry's store index. A payback taken from tPayBacks
  // is written back as PAY-BACK-NUM. An entry in the assessor's own words
  // (CODE USER) is left alone.
  void CheckZUL(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store, int recProjectIndex);
  // Does nothing.
  void Check(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store);
};

// Store index of the object that a REC-USER entry's REF-OBJECT names; a name
// that resolves to no object of the class REF-OBJECT-TYPE gives is a fatal
// stop naming the entry.
int RecUserReference(const RUVO &store, int entry);
