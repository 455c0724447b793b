// Builders of the compliance input file's fabric, services and solar objects.
// Each stays empty until its pass is written.
#include "compliance.h"

std::string COMPLIANCE::fCHECK2_IR(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}

std::string COMPLIANCE::fCHECK3_IR(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return std::string();
}
