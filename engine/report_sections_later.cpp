// Sections of the result text files still to be written: each gives no text
// until its own file takes its place.
#include "PROJECT.h"

std::string PROJECT::Report_PEPS(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_END_USES(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_BEPS(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_RENEWABLES(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_KGCO2_DISP(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_BR_CHECK(PROJECTDefaults &, PROJECTTables &, PROJECT &) {
  return std::string();
}

std::string PROJECT::Report_FUEL(PROJECTDefaults &, PROJECTTables &) { return std::string(); }

std::string PROJECT::Report_HVAC_END_USES(PROJECTDefaults &, PROJECTTables &) {
  return std::string();
}

std::string PROJECT::Report_HVAC_FUEL(PROJECTDefaults &, PROJECTTables &) { return std::string(); }
